/*
 * Prepares and runs the initial loads from lists the routing window passes in. The marked rows of
 * a product or vehicle list are written under numbered keys through gravaClausulaIn, so the load
 * queries can read them; the user is then asked to confirm, and the writer for the layout produces
 * the file. A refusal shows an error, hides the progress panel and throws SilentAbort to end the
 * load. The marking helpers step the panel row by row, and the client load opens its list again
 * for the period however the write ends.
 */
#include "InitialLoads.h"

#include "GridColumns.h"
#include "RoutingLayout.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "routing/writers/RemessaQueries.h"
#include "routing/writers/RemessaWriters.h"

#include <QCoreApplication>

namespace norda::routing {

namespace {

constexpr const char *kContexto = "InitialLoads";

QString texto(const char *source) { return QCoreApplication::translate(kContexto, source); }

const QString kSelecionado = QStringLiteral("SELECIONADO");

// Rows of the whole list whose mark is 1, in list order.
QList<int> linhasMarcadas(const db::Dataset &lista)
{
    QList<int> marcadas;
    // A closed list yields no rows, so the gravar functions return 0 and the loads refuse. A null
    // mark reads as 0 through toInt and counts as unmarked.
    if (!lista.isOpen())
        return marcadas;
    const int marca = lista.fieldIndex(kSelecionado);
    for (int linha = 0; linha < lista.rowCount(); ++linha)
        if (lista.value(linha, marca).toInt() == 1)
            marcadas << linha;
    return marcadas;
}

// Nothing here clears the key; callers call limpaClausulaIn first. A value shared by two marked
// rows, such as one family on two groups, is passed once per row.
void listaInteiros(int chave, const db::Dataset &lista, const QList<int> &linhas, const QString &campo)
{
    for (int linha : linhas)
        gravaClausulaIn(chave, lista.value(linha, campo).toInt());
}

// Shows a refusal, hides the panel and ends the load.
[[noreturn]] void recusa(const QString &mensagem, writers::ExportProgress &progress)
{
    // Being [[noreturn]], recusa leaves its caller through the throw, so the calls that follow it
    // are never reached after a refusal.
    ui::Dialogs::instance().error(mensagem);
    progress.finish();
    throw SilentAbort();
}

ui::DataGrid::Column coluna(const char *field, const char *caption)
{
    // Field names are taken as Latin-1; captions are QT_TRANSLATE_NOOP texts translated in the
    // InitialLoads context.
    return textColumn(QString::fromLatin1(field), texto(caption));
}

} // namespace

db::Dataset *createInitialLoadQuery(InitialLoadQuery query, QObject *parent)
{
    QString name;
    switch (query) {
    case InitialLoadQuery::Produtos: name = QStringLiteral("qryProdutos"); break;
    case InitialLoadQuery::Veiculos: name = QStringLiteral("qryVeiculos"); break;
    case InitialLoadQuery::Clientes: name = QStringLiteral("Q_CargaIinicialCliente"); break;
    case InitialLoadQuery::ProdutosDaCarga: name = QStringLiteral("qryCargaInicialProduto"); break;
    }
    // The statement is the SQL resource under routing/ that has the dataset's own name, e.g.
    // routing/qryVeiculos.
    return new db::Dataset(name, db::sqlResource(QStringLiteral("routing/") + name), parent);
}

QList<ui::DataGrid::Column> productGroupColumns()
{
    return {markColumn(), coluna("FAMILIA", QT_TRANSLATE_NOOP("InitialLoads", "Família")),
            coluna("GRUPO", QT_TRANSLATE_NOOP("InitialLoads", "Grupo"))};
}

QList<ui::DataGrid::Column> initialClientColumns()
{
    return {coluna("CODIGO_CLIENTE", QT_TRANSLATE_NOOP("InitialLoads", "Código")),
            coluna("RAZAO_SOCIAL", QT_TRANSLATE_NOOP("InitialLoads", "Razão Social")),
            coluna("ENDERECO", QT_TRANSLATE_NOOP("InitialLoads", "Endereço")),
            coluna("CEP", QT_TRANSLATE_NOOP("InitialLoads", "CEP")),
            coluna("MUNICIPIO", QT_TRANSLATE_NOOP("InitialLoads", "Cidade")),
            coluna("ESTADO", QT_TRANSLATE_NOOP("InitialLoads", "UF"))};
}

void marcaRegistros(db::Dataset &lista, const QList<int> &linhas, SelectionAction acao,
                    writers::ExportProgress &progress)
{
    // Clear and Select have their own captions; every other action takes the invert caption.
    const char *legenda = acao == SelectionAction::Clear    ? QT_TRANSLATE_NOOP("InitialLoads", "Desmarcando registros...")
                        : acao == SelectionAction::Select ? QT_TRANSLATE_NOOP("InitialLoads", "Selecionando registros...")
                                                          : QT_TRANSLATE_NOOP("InitialLoads", "Invertendo seleção de registros...");
    try {
        // The maximum is the last step index, because the steps run from 0 to size-1: for 3 rows
        // the panel steps 0, 1, 2 of 2. An empty list starts at -1, takes no step and finishes at
        // once.
        progress.start(texto(legenda), int(linhas.size()) - 1);
        for (int i = 0; i < linhas.size(); ++i) {
            // Each row gets its own markRows call, so the panel can advance between rows.
            markRows(lista, {linhas.at(i)}, acao);
            progress.step(i);
        }
        progress.finish();
    } catch (const std::exception &e) {
        progress.finish();
        ui::Dialogs::instance().error(texto("Ocorreu o seguinte erro: ") + errorMessage(e));
    }
}

int marcadosOcultos(const db::Dataset &lista, const QList<int> &linhasExibidas)
{
    // Example: marked rows 2, 5 and 9 with shown rows 0 to 5 give 1, for row 9.
    const QList<int> marcadas = linhasMarcadas(lista);
    int ocultos = 0;
    for (int linha : marcadas)
        if (!linhasExibidas.contains(linha))
            ++ocultos;
    return ocultos;
}

int gravaFamiliasGruposMarcados(const db::Dataset &qryProdutos)
{
    // Both keys are cleared before any row is listed; families and groups come from the same
    // marked rows, in the same order.
    limpaClausulaIn(kChaveFamiliasMarcadas);
    limpaClausulaIn(kChaveGruposMarcados);
    const QList<int> marcadas = linhasMarcadas(qryProdutos);
    listaInteiros(kChaveFamiliasMarcadas, qryProdutos, marcadas, QStringLiteral("CODIGO_FAMILIA"));
    listaInteiros(kChaveGruposMarcados, qryProdutos, marcadas, QStringLiteral("CODIGO_GRUPO"));
    // The count is of marked rows, not of distinct families or groups.
    return int(marcadas.size());
}

int gravaVeiculosMarcados(const db::Dataset &qryVeiculos)
{
    limpaClausulaIn(kChaveVeiculosMarcados);
    const QList<int> marcadas = linhasMarcadas(qryVeiculos);
    listaInteiros(kChaveVeiculosMarcados, qryVeiculos, marcadas, QStringLiteral("CODIGO"));
    return int(marcadas.size());
}

void abreClientesDoPeriodo(db::Dataset &clientes, const QVariant &codigoEmpresa, const QDate &de, const QDate &ate)
{
    // Closing first makes the new parameters apply when the list opens; an invalid date, such as a
    // default-constructed QDate, binds a null parameter.
    clientes.close();
    clientes.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    clientes.setParam(QStringLiteral("DATA_FATURAMENTO_INICIAL"), de.isValid() ? QVariant(de) : QVariant());
    clientes.setParam(QStringLiteral("DATA_FATURAMENTO_FINAL"), ate.isValid() ? QVariant(ate) : QVariant());
    clientes.open();
}

QString cargaProdutos(int layout, const QString &pasta, int codigoEmpresa, const db::Dataset &qryProdutos,
                      db::Dataset &qryCargaInicialProduto, writers::ExportProgress &progress, const QString &titulo)
{
    // Refused before anything is asked: nothing marked.
    if (gravaFamiliasGruposMarcados(qryProdutos) < 1)
        recusa(texto("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique."),
               progress);
    // Declining returns an empty path, and the panel is never started.
    if (!ui::Dialogs::instance().question(texto("Deseja gerar a carga inicial dos produtos selecionados?"), titulo))
        return {};
    // The panel starts with no caption and a range of 0, and is then handed to the writer.
    progress.start(QString(), 0);
    // Every layout value other than Roadnet takes the generic writer.
    if (layout == RoutingLayout::Roadnet)
        return writers::geraRemessaProdutoRoadnet(pasta, codigoEmpresa, true, qryCargaInicialProduto, progress);
    return writers::geraRemessaProduto(pasta, codigoEmpresa, true, qryCargaInicialProduto, progress);
}

namespace {

// The vehicle load's check, then its question; false when the user declined.
bool confirmaVeiculosMarcados(const db::Dataset &qryVeiculos, writers::ExportProgress &progress, const QString &titulo)
{
    // cargaVeiculos and veiculosParaEnvio share this check, so both refuse and ask alike; the
    // marked vehicles are listed under key 2 before the question, so they stay listed even when
    // the user declines.
    if (gravaVeiculosMarcados(qryVeiculos) < 1)
        recusa(texto("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique."),
               progress);
    if (!ui::Dialogs::instance().question(texto("Deseja gerar a carga inicial dos veículos selecionados?"), titulo))
        return false;
    progress.start(QString(), 0);
    return true;
}

} // namespace

QString cargaVeiculos(const QString &pasta, const db::Dataset &qryVeiculos, writers::ExportProgress &progress,
                      const QString &titulo)
{
    if (!confirmaVeiculosMarcados(qryVeiculos, progress, titulo))
        return {};
    // consultas is the parent of the remessa query created here and deletes it when the function
    // returns, after the writer is done with it.
    QObject consultas;
    return writers::geraRemessaVeiculo(
        pasta, *writers::createRemessaQuery(writers::RemessaQuery::Veiculo, &consultas), progress);
}

QList<int> veiculosParaEnvio(const db::Dataset &qryVeiculos, writers::ExportProgress &progress, const QString &titulo)
{
    QList<int> codigos;
    if (!confirmaVeiculosMarcados(qryVeiculos, progress, titulo))
        return codigos;
    // The codes are read again from the marked rows, in list order, not from the key 2 list.
    for (int linha : linhasMarcadas(qryVeiculos))
        codigos << qryVeiculos.value(linha, QStringLiteral("CODIGO")).toInt();
    return codigos;
}

QString cargaClientes(int layout, const QString &pasta, int codigoEmpresa, db::Dataset &clientes, const QDate &de,
                      const QDate &ate, writers::ExportProgress &progress)
{
    // The list is opened for the period first, so the emptiness check and the writer see the same
    // rows.
    abreClientesDoPeriodo(clientes, codigoEmpresa, de, ate);
    if (clientes.isEmpty()) {
        ui::Dialogs::instance().warning(
            texto("Não existem clientes com faturamento no período informado. Nenhum arquivo foi gerado."));
        return {};
    }
    // The writer closes the list; it is shown again for the period however the load ends.
    QString arquivo;
    // On any failure the list is reopened and the same exception is rethrown, so the caller still
    // handles it.
    try {
        arquivo = layout == RoutingLayout::Roadnet
            ? writers::geraRemessaClienteRoadnet(pasta, codigoEmpresa, clientes, progress)
            : writers::geraRemessaCliente(pasta, codigoEmpresa, clientes, progress);
    } catch (...) {
        abreClientesDoPeriodo(clientes, codigoEmpresa, de, ate);
        throw;
    }
    abreClientesDoPeriodo(clientes, codigoEmpresa, de, ate);
    return arquivo;
}

} // namespace norda::routing
