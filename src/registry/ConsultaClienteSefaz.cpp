/*
 * Checks the registration of the clients behind selected pending orders and records each outcome.
 * consultarDadosSefaz first collects the legal-entity clients of the rows that ask for a check and
 * hands them to CadastroSefaz::antecipaConsultas, then walks the rows in order. Non-legal-entity
 * orders are marked enabled without a query. Legal entities go through ConsultaCNPJ, whose result
 * code desfecho maps to history text, block flag, Sintegra code, situation and colour. The
 * occurrence, block history and Sintegra situation are written through SQL resources, and
 * resultado tallies resumo and forwards each row to adicionarResultado.
 */
#include "ConsultaClienteSefaz.h"

#include "CadastroSefaz.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

#include <QCoreApplication>
#include <QDate>
#include <QScopeGuard>
#include <algorithm>
#include <QRegularExpression>

namespace norda::registry {
namespace {

// Resource names live under "registry/": sql("GravaHistoricoBloqueio") loads
// "registry/GravaHistoricoBloqueio".
QString sql(const char *name) { return db::sqlResource(QStringLiteral("registry/") + QLatin1String(name)); }

const QString consultaAutomatica = QStringLiteral("Consulta Automática Sefaz");
const QString semConexao = QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por "
                                          "problemas com conexão na Internet.");
const QString nao = QStringLiteral("NÃO");

// Both conditions must hold: CONSULTA_SEFAZ read as a number above zero and SELECIONADO exactly 1.
// Any other row is skipped both when clients are collected and when rows are judged.
bool pedeConsulta(const db::Dataset &pendentes, int row)
{
    return pendentes.value(row, QStringLiteral("CONSULTA_SEFAZ")).toDouble() > 0 &&
           pendentes.value(row, QStringLiteral("SELECIONADO")).toInt() == 1;
}

// What each outcome of the single query means for the order.
struct Desfecho {
    // Text of the client occurrence: the automatic-query label, or the no-connection notice when
    // there is no verdict.
    QString historico;
    // Drives the block history, "SIM" in the list and unselecting the order.
    bool bloqueia;
    // Code written to the order; "N" marks an outcome without a verdict.
    QString situacaoSintegra;
    QString situacao;
    // "Green" makes resultado count the order as enabled unless it is blocked.
    QString cor;
};

Desfecho desfecho(int resultado)
{
    switch (resultado) {
    case CadastroSefaz::Isento:
        return {consultaAutomatica, false, QStringLiteral("H"), QStringLiteral("ISENTO"), QStringLiteral("Green")};
    case CadastroSefaz::Habilitado:
        return {consultaAutomatica, false, QStringLiteral("H"), QStringLiteral("HABILITADO"), QStringLiteral("Green")};
    case CadastroSefaz::Bloqueado:
        return {consultaAutomatica, true, QStringLiteral("B"), QStringLiteral("BLOQUEADO"), QStringLiteral("Red")};
    case CadastroSefaz::UFSemWebservice:
        return {consultaAutomatica, false, QStringLiteral("H"), QStringLiteral("UF sem Webservice"), QStringLiteral("Green")};
    default:
        // Every code other than the four handled above lands here, so an unknown result is treated
        // like a failed connection.
        return {semConexao, false, QStringLiteral("N"), QStringLiteral("NAO CONSULTADO"), QStringLiteral("clBlack")};
    }
}

} // namespace

bool ConsultaClienteSefaz::possuiPedidoParaConsultar(const db::Dataset &pendentes, const QList<int> &linhas)
{
    return std::any_of(linhas.cbegin(), linhas.cend(), [&](int row) { return pedeConsulta(pendentes, row); });
}

QString ConsultaClienteSefaz::textoFalhas(const ResumoConsulta &resumo)
{
    const int falhas = resumo.naoConsultados;
    // falhas only grows for legal-entity rows, since non-legal-entity rows are always Green. With
    // consultas 5: semResposta 5 gives the unreachable text, falhas 5 with semResposta 3 gives
    // "Todas as 5", and falhas 2 gives "2 de 5".
    if (falhas == 0 || resumo.consultas == 0)
        return {};
    // Checked before falhas == consultas, so a service that answered nothing is reported as
    // unreachable rather than as all queries failing.
    if (resumo.semResposta == resumo.consultas)
        return QCoreApplication::translate("ConsultaClienteSefaz",
                                           "O serviço de consulta da Sefaz (Manager eDoc) não pôde ser alcançado: "
                                           "nenhuma das %1 consultas foi respondida.")
            .arg(resumo.consultas);
    if (falhas == resumo.consultas)
        return QCoreApplication::translate("ConsultaClienteSefaz", "Todas as %1 consultas à Sefaz falharam.")
            .arg(resumo.consultas);
    return QCoreApplication::translate("ConsultaClienteSefaz", "%1 de %2 consultas à Sefaz falharam.")
        .arg(falhas)
        .arg(resumo.consultas);
}

QString ConsultaClienteSefaz::textoResumo(const ResumoConsulta &resumo)
{
    return QCoreApplication::translate("ConsultaClienteSefaz",
                                       "Consultados: %1  ·  Habilitados: %2  ·  Bloqueados: %3  ·  Não consultados: %4")
        .arg(resumo.consultados)
        .arg(resumo.habilitados)
        .arg(resumo.bloqueados)
        .arg(resumo.naoConsultados);
}

void ConsultaClienteSefaz::resultado(double pedido, const QString &cliente, const QString &situacao,
                                     const QString &bloqueadoTexto, const QString &cor, bool veredito)
{
    // veredito only feeds consultados. Each call then adds to exactly one of bloqueados,
    // habilitados or naoConsultados, so the error path (Red, "NÃO") counts as not consulted.
    if (veredito)
        ++resumo.consultados;
    if (bloqueadoTexto == u"SIM")
        ++resumo.bloqueados;
    else if (cor == u"Green")
        ++resumo.habilitados;
    else
        ++resumo.naoConsultados;
    if (adicionarResultado)
        adicionarResultado(ResultadoConsulta{pedido, cliente, situacao, bloqueadoTexto, cor});
}

void ConsultaClienteSefaz::cancelaConsultas() { m_sefaz.cancelaConsultas(); }

bool ConsultaClienteSefaz::consultarDadosSefaz(db::Dataset &pendentes, const QList<int> &linhas)
{
    // Reset first so resumo describes only this run. With no rows, neither antecipaConsultas nor
    // onInicio runs.
    resumo = {};
    if (linhas.isEmpty())
        return true;
    // The clients of the legal-entity orders, asked about before any order is judged.
    QList<CadastroSefaz::Documento> clientes;
    for (int row : linhas)
        if (pedeConsulta(pendentes, row) && pendentes.value(row, QStringLiteral("TIPO_PESSOA")).toString() == u"J")
            clientes.append({pendentes.value(row, QStringLiteral("CGC")).toString(),
                             pendentes.value(row, QStringLiteral("UF")).toString()});
    // Set before antecipaConsultas so that progress arrives while the clients are being asked.
    m_sefaz.onConsultas = onClientes;
    // encerraConsultas runs on every way out: the cancelled return, the normal end, or an
    // exception escaping the loop.
    const auto encerra = qScopeGuard([this] { m_sefaz.encerraConsultas(); });
    // Returning here happens before any row is registered or unselected.
    if (!m_sefaz.antecipaConsultas(clientes))
        return false;
    if (onInicio)
        onInicio(int(linhas.size()));
    for (int row : linhas) {
        pendentes.setRecNo(row);
        // Reset on every row so that bloqueado reflects only the order being verified.
        bloqueado = false;
        // Called for skipped rows too, so the steps match the total given to onInicio.
        if (onPasso)
            onPasso();
        if (!pedeConsulta(pendentes, row))
            continue;
        const double pedido = pendentes.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        if (onPedido)
            onPedido(QCoreApplication::translate("ConsultaClienteSefaz", "Consultando o Pedido... ")
                     + QString::number(pedido, 'f', 0));
        // The client by its code and name, on one line.
        const QString cliente = pendentes.value(row, QStringLiteral("CODIGO_CLIENTE")).toString() + QStringLiteral(" - ")
            + pendentes.value(row, QStringLiteral("RAZAO_SOCIAL")).toString().simplified();
        // Only legal entities are queried; other orders get "H", count as enabled and do not add
        // to consultas.
        if (pendentes.value(row, QStringLiteral("TIPO_PESSOA")).toString() != u"J") {
            atualizarSituacaoSintegra(QStringLiteral("H"), pedido);
            resultado(pedido, cliente, QStringLiteral("HABILITADO"), nao, QStringLiteral("Green"), false);
            continue;
        }
        // Counted before the try, so a query that throws still counts as asked and, through its
        // Red result, as not consulted.
        ++resumo.consultas;
        try {
            consultaPessoaJuridica(pendentes, row, pedido, cliente);
        } catch (const std::exception &) {
            resultado(pedido, cliente, QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), nao, QStringLiteral("Red"), false);
        }
    }
    // linhas is not empty here, so the current record ends on the last given row.
    pendentes.setRecNo(linhas.last());
    return true;
}

void ConsultaClienteSefaz::consultaPessoaJuridica(db::Dataset &pendentes, int row, double pedido, const QString &cliente)
{
    const QString cgc = pendentes.value(row, QStringLiteral("CGC")).toString();
    const int r = m_sefaz.ConsultaCNPJ(pendentes.value(row, QStringLiteral("CODIGO_EMPRESA")).toDouble(), cgc,
                                       pendentes.value(row, QStringLiteral("UF")).toString());
    // Splits on CRLF, LF or CR alike.
    const QStringList retorno = m_sefaz.XMLCadastro.XML.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const Desfecho d = desfecho(r);
    const double codigoCliente = pendentes.value(row, QStringLiteral("CODIGO_CLIENTE")).toDouble();
    // An empty reply is passed as an empty list, because splitting an empty string yields one
    // empty line, which would store an empty file.
    gravarOcorrenciaCliente(cgc, d.historico, QStringLiteral("Z"), m_sefaz.XMLCadastro.XML.isEmpty() ? QStringList() : retorno,
                            codigoCliente);
    if (d.bloqueia)
        gravarHistoricoBloqueio(codigoCliente);
    atualizarSituacaoSintegra(d.situacaoSintegra, pedido);
    // Only the default outcome carries "N", so every other result counts as a verdict.
    const bool veredito = d.situacaoSintegra != u"N";
    if (!veredito && m_sefaz.semResposta())
        ++resumo.semResposta;
    resultado(pedido, cliente, d.situacao, d.bloqueia ? QStringLiteral("SIM") : nao, d.cor, veredito);
    bloqueado = d.bloqueia;
    // Unselecting happens only in memory, which keeps the export from taking a blocked client's
    // order.
    if (bloqueado)
        pendentes.setValue(row, QStringLiteral("SELECIONADO"), 0);
}

void ConsultaClienteSefaz::gravarOcorrenciaCliente(const QString &cnpj, const QString &historico,
                                                   const QString &tipoConsulta, const QStringList &retorno,
                                                   double codigoCliente)
{
    QString arquivo;
    // Every line, the last included, gets a CRLF terminator.
    for (const QString &line : retorno)
        arquivo += line + QStringLiteral("\r\n");
    const bool vazio = retorno.isEmpty();
    db::Statement(sql("GravaOcorrenciaCliente"))
        .bind(QStringLiteral("CODIGO_CLIENTE"), qlonglong(codigoCliente))
        .bind(QStringLiteral("TIPO_CONSULTA"), tipoConsulta)
        .bind(QStringLiteral("HISTORICO"), historico)
        .bind(QStringLiteral("NOME_ARQUIVO"),
              vazio ? QVariant() : QVariant(cnpj + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml")))
        .bind(QStringLiteral("ARQUIVO"), vazio ? QVariant() : QVariant(arquivo))
        .exec();
}

void ConsultaClienteSefaz::gravarHistoricoBloqueio(double codigoCliente)
{
    db::Statement(sql("GravaHistoricoBloqueio")).bind(QStringLiteral("CODIGO_CLIENTE"), qlonglong(codigoCliente)).exec();
}

void ConsultaClienteSefaz::atualizarSituacaoSintegra(const QString &situacao, double pedido)
{
    // The order number arrives as a double and is bound as an integer.
    db::Statement(sql("AtualizaSituacaoSintegra"))
        .bind(QStringLiteral("SITUACAO"), situacao)
        .bind(QStringLiteral("PEDIDO"), qlonglong(pedido))
        .exec();
}

} // namespace norda::registry
