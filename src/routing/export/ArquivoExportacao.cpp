/*
 * Writes the route planners' export files: fixed-width text files of orders and clients, and
 * workbooks of orders and clients. Each public overload goes through caminhoArquivo, which checks
 * the folder, creates it, builds the stamped name and starts the progress panel. gravaTexto then
 * writes one line per record through a line function, while gravaPlanilhaRegistros hands a column
 * table to the workbook writer. Progress steps once per record on both paths, and a failure while
 * naming the file is reported through writers::nomeiaFalha with the best path known at that
 * moment.
 */
#include "ArquivoExportacao.h"

#include "frame/Errors.h"
#include "frame/FormatSettings.h"
#include "frame/SharedRoutines.h"
#include "frame/TextHelpers.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/XlsxWriter.h"
#include "routing/writers/FormataCampo.h"
#include "routing/writers/RemessaFile.h"
#include "routing/writers/WriterFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

namespace norda::routing {

namespace {


// One workbook column: its header text, its width as given to the workbook writer, and a function
// that reads the cell value from a record.
template <typename Registro>
struct Coluna {
    const char *titulo;
    double largura;
    QVariant (*valor)(const Registro &);
};

// A column's value: the record's field (texts become text cells, numbers numeric, dates date cells).
#define CAMPO(T, campo) [](const T &r) -> QVariant { return r.campo; }

using P = TPedidoRastreador;
// Order workbook columns, in the order they appear on the sheet, so moving an entry moves its
// column. The CAMPO lambdas capture nothing, so each converts to the plain function pointer that
// Coluna::valor expects.
const Coluna<P> kColunasPedidos[] = {
    {"Documento", 12, CAMPO(P, FDocumento)},
    {"CNPJ Cliente", 15, CAMPO(P, FCNPJCliente)},
    {"Nome", 7, CAMPO(P, FNome)},
    {"Dt. Registro", 15, CAMPO(P, FDTRegistro)},
    {"Dt Prevista de Operacao", 26, CAMPO(P, FDTPrevistaOperacao)},
    {"Peso", 7, CAMPO(P, FPeso)},
    {"Volume", 9, CAMPO(P, FVolume)},
    {"Valor", 8, CAMPO(P, FValor)},
    {"Tempo Servico", 16, CAMPO(P, FTempoServico)},
    {"Inicio Janela", 16, CAMPO(P, FInicioJanela)},
    {"Fim Janela", 13, CAMPO(P, FFimJanela)},
    {"Endereco", 11, CAMPO(P, FEndereco)},
    {"Numero", 9, CAMPO(P, FNumero)},
    {"Bairro", 9, CAMPO(P, FBairro)},
    {"Cidade", 9, CAMPO(P, FCidade)},
    {"Estado (UF)", 14, CAMPO(P, FEstadoUF)},
    {"CEP", 6, CAMPO(P, FCEP)},
    {"Complemento", 14, CAMPO(P, FComplemento)},
    {"Referencia", 13, CAMPO(P, FReferencia)},
    {"Longitude", 12, CAMPO(P, FLongitude)},
    {"Latitude", 11, CAMPO(P, FLatitude)},
    {"Obs.", 7, CAMPO(P, FObs)},
    {"Tipo Trans (D,I)", 19, CAMPO(P, FTipoTrans)},
    {"Tipo Operacao", 16, CAMPO(P, FTipoOperacao)},
};

using C = TClienteRastreador;
// Client workbook columns, kept by the same rules as kColunasPedidos, with the transport address
// after the client's own.
const Coluna<C> kColunasClientes[] = {
    {"ID_Entrada", 13, CAMPO(C, FIDEntrada)},
    {"CNPJ", 7, CAMPO(C, FCNPJ)},
    {"Nome", 7, CAMPO(C, FNome)},
    {"Endereco", 11, CAMPO(C, FEndereco)},
    {"Numero", 9, CAMPO(C, FNumero)},
    {"Referencia", 13, CAMPO(C, FReferencia)},
    {"Bairro", 9, CAMPO(C, FBairro)},
    {"Cidade", 9, CAMPO(C, FCidade)},
    {"Estado (UF)", 14, CAMPO(C, FEstadoUF)},
    {"CEP", 6, CAMPO(C, FCEP)},
    {"Interface", 12, CAMPO(C, FInterface)},
    {"Complemento", 14, CAMPO(C, FComplemento)},
    {"Latitude", 11, CAMPO(C, FLatitude)},
    {"Longitude", 12, CAMPO(C, FLongitude)},
    {"Tipo Transp (D,I)", 20, CAMPO(C, FTipoTransp)},
    {"Dt. Registro", 15, CAMPO(C, FDTRegistro)},
    {"Inicio Janela", 16, CAMPO(C, FInicioJanela)},
    {"Fim Janela", 13, CAMPO(C, FFimJanela)},
    {"Tempo Servico", 16, CAMPO(C, FTempoServico)},
    {"Cod. Setor", 13, CAMPO(C, FCodSetor)},
    {"Descr. Setor", 15, CAMPO(C, FDescSetor)},
    {"Cod. SubSetor", 16, CAMPO(C, FCodSubSetor)},
    {"Descr. SubSetor", 18, CAMPO(C, FDescSubSetor)},
    {"Cod Regiao", 13, CAMPO(C, FCodRegiao)},
    {"Descr. Regiao", 16, CAMPO(C, FDescRegiao)},
    {"Obs.", 7, CAMPO(C, FObs)},
    {"Endere. Transp", 17, CAMPO(C, FEndereTransp)},
    {"Num. Transp", 14, CAMPO(C, FNumTransp)},
    {"CEP Transp", 13, CAMPO(C, FCepTransp)},
    {"Bairro Transp", 16, CAMPO(C, FBairroTransp)},
    {"Cidade Transp", 16, CAMPO(C, FCidadeTransp)},
    {"Estado (UF) Transp", 21, CAMPO(C, FEstadoUFTransp)},
    {"Complemento Transp", 21, CAMPO(C, FComplemTransp)},
    {"Nome Transp", 14, CAMPO(C, FNomeTransp)},
    {"Latitude Transp", 18, CAMPO(C, FLatitudeTransp)},
    {"Longitude Transp", 19, CAMPO(C, FLongitudeTransp)},
};

#undef CAMPO

// Full path of a new export file in the folder, which is created when missing; announces it on the
// progress panel. The file takes the first free numbered form of it (NewFileName::FirstFree).
QString caminhoArquivo(const QString &pasta, const QString &prefixo, const QString &extensao, int registros,
                       ExportProgress &progress)
{
    // The folder check comes first, so an empty folder throws before anything is created or
    // announced.
    exigePastaExportacao(pasta, progress);
    // The panel is already showing while the folder is created and the server moment is read; the
    // second start then replaces the caption with the file name.
    progress.start(QStringLiteral("..."), registros);
    writers::criaPasta(pasta);
    // The stamp uses the server's moment from dataHoraServidor, giving PED, then the stamp, then
    // .txt for an order text file.
    const QString nome = prefixo + carimboExportacao(dataHoraServidor()) + extensao;
    progress.start(QCoreApplication::translate("OrderExport", "Gerando Arquivo ") + nome + QStringLiteral("..."), registros);
    // Only the intended path is returned; the name actually used may differ, which is why callers
    // read the path back from the writer.
    return QDir(pasta).filePath(nome);
}

template <typename Registro>
QString gravaTexto(const QString &pasta, const QString &prefixo, const QList<Registro> &registros,
                   ExportProgress &progress, QString (*linha)(const Registro &))
{
    // Until caminhoArquivo succeeds, the only known path is folder/prefix, so a failure there is
    // named by it.
    QString path = QDir(pasta).filePath(prefixo);
    writers::nomeiaFalha(path, [&] {
        writers::RemessaFile arquivo(caminhoArquivo(pasta, prefixo, QStringLiteral(".txt"), int(registros.size()), progress));
        // The writer's own path replaces the intended one, since the two may differ.
        path = arquivo.path();
        for (int i = 0; i < registros.size(); ++i) {
            // Progress steps before each line is written, by the zero-based record index.
            progress.step(i);
            // The line function may throw (see numeroNoFormato), which ends the loop before
            // commit.
            arquivo.writeLine(linha(registros.at(i)));
        }
        // commit runs only after every record has been written.
        arquivo.commit();
    });
    return path;
}

template <typename Registro, std::size_t N>
QString gravaPlanilhaRegistros(const QString &pasta, const QString &prefixo, const QString &nomePlanilha,
                               const Coluna<Registro> (&colunas)[N], const QList<Registro> &registros,
                               ExportProgress &progress)
{
    // As in gravaTexto, folder/prefix names a failure that happens before a stamped name exists;
    // here only the name computation runs under nomeiaFalha.
    QString path = QDir(pasta).filePath(prefixo);
    writers::nomeiaFalha(path,
                         [&] { path = caminhoArquivo(pasta, prefixo, QStringLiteral(".xlsx"), int(registros.size()), progress); });
    ui::XlsxSheet planilha;
    planilha.name = nomePlanilha;
    // Headers are Latin-1 literals; the third field of each column is left empty.
    for (const Coluna<Registro> &coluna : colunas)
        planilha.columns.append({QString::fromLatin1(coluna.titulo), coluna.largura, QString()});
    planilha.rowCount = int(registros.size());
    // value and rowWritten capture locals by reference, so planilha must only be used within this
    // call.
    planilha.value = [&](int linha, int coluna) { return colunas[coluna].valor(registros.at(linha)); };
    planilha.rowWritten = [&](int linha) { progress.step(linha); };
    try {
        // With FirstFree the writer picks a free numbered name, and its return value is the path
        // actually written.
        path = ui::writeXlsx(path, planilha, NewFileName::FirstFree);
    } catch (const NordaError &e) {
        qWarning("workbook %s not written: %s", qPrintable(path), qPrintable(e.message()));
        ui::Dialogs::instance().warning(QCoreApplication::translate("OrderExport", "Erro ao Salvar o arquivo no caminho ") + path);
        throw FailureTold();
    }
    return path;
}

// A weight or volume of the order line: its picture "000000000.000000" has no sign and 16 places; a
// value that does not fit it is refused, never written mangled.
const QString &numeroNoFormato(const TPedidoRoteirizador &r, const char *campo, const QString &valor)
{
    // Example: "000000012.500000" (16 characters) is returned unchanged; "12.5" or
    // "-00000012.500000" throws valorForaDoFormato, naming the trimmed order number and the field.
    if (valor.size() != 16 || valor.startsWith(u'-'))
        throw writers::valorForaDoFormato(
            QCoreApplication::translate("RemessaWriters", "pedido %1").arg(r.FNumeroPedido.trimmed()),
            QString::fromLatin1(campo), valor);
    return valor;
}

// Fields are joined with no separator, so the line's columns rest on each field already having its
// width. Weight and volume are checked first and throw rather than shift the columns after them.
QString linhaPedido(const TPedidoRoteirizador &r)
{
    return r.FIdCliente + r.FNumeroPedido + r.FPedidoInativo + numeroNoFormato(r, "TOTAL_PESO", r.FPeso)
        + numeroNoFormato(r, "TOTAL_QTDE", r.FVolume);
}

// The eight fields are concatenated in file order, with no separator and no check.
QString linhaCliente(const TClienteRoteirizador &r)
{
    return r.FId + r.FNome + r.FEndereco + r.FCidade + r.FEstado + r.FCep + r.FTelefone + r.FFax;
}

} // namespace

void exigePastaExportacao(const QString &pasta, ExportProgress &progress)
{
    // A folder made only of blanks counts as empty.
    if (!pasta.trimmed().isEmpty())
        return;
    ui::Dialogs::instance().error(
        QCoreApplication::translate("OrderExport", "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda "
           "aba \"Roteirização\". Por favor verifique."));
    // The progress is finished here because SilentAbort leaves with no further message.
    progress.finish();
    throw SilentAbort();
}

QString carimboExportacao(const QDateTime &momentoServidor)
{
    // The text is formatted with the current date-time settings, then '/' and ':' are dropped and
    // blanks become '_', so the stamp's shape follows FormatSettings.
    QString texto = FormatSettings::current().formatDateTime(momentoServidor);
    texto = substituiTexto(texto, QStringLiteral("/"), QString());
    texto = substituiTexto(texto, QStringLiteral(":"), QString());
    return substituiTexto(texto, QStringLiteral(" "), QStringLiteral("_"));
}

QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRoteirizador> &pedidos,
                              ExportProgress &progress)
{
    // The record type picks the format: planner records give PED/CLI text files, tracker records
    // give PED/CLI workbooks.
    return gravaTexto(pasta, QStringLiteral("PED"), pedidos, progress, &linhaPedido);
}

QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRoteirizador> &clientes,
                              ExportProgress &progress)
{
    return gravaTexto(pasta, QStringLiteral("CLI"), clientes, progress, &linhaCliente);
}

QString geraArquivoExportacao(const QString &pasta, const QList<TPedidoRastreador> &pedidos,
                              ExportProgress &progress)
{
    return gravaPlanilhaRegistros(pasta, QStringLiteral("PED"), QStringLiteral("Pedidos_xls"), kColunasPedidos,
                                  pedidos, progress);
}

QString geraArquivoExportacao(const QString &pasta, const QList<TClienteRastreador> &clientes,
                              ExportProgress &progress)
{
    return gravaPlanilhaRegistros(pasta, QStringLiteral("CLI"), QStringLiteral("Clientes_xls"), kColunasClientes,
                                  clientes, progress);
}

} // namespace norda::routing
