#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace norda::db {
class Dataset;
}

namespace norda::registry {

class CadastroSefaz;

// One row of the results list.
struct ResultadoConsulta {
    double PEDIDO = 0;
    QString CLIENTE;
    QString SITUACAO;
    QString BLOQUEADO;  // "SIM" or "NÃO"
    QString COR;        // "Green", "Red" or "clBlack"
};

// The outcome of a run of checks at a glance.
struct ResumoConsulta {
    int consultados = 0;     // orders judged by a reply of SEFAZ (verdicts only)
    int habilitados = 0;     // may be served: enabled, exempt, not a legal entity, state without service
    int bloqueados = 0;      // blocked, taken out of the export
    int naoConsultados = 0;  // no verdict: the query or its statements failed
    int consultas = 0;       // orders whose client was asked about (legal entities)
    int semResposta = 0;     // of those, the ones the document manager did not answer at all
};

// The registration check of the clients behind the selected pending orders (no widgets).
// The pending list is the routing window's Dataset with the fields SEQUENCIAL_PEDIDO, SELECIONADO,
// CONSULTA_SEFAZ, CODIGO_EMPRESA, CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, UF and TIPO_PESSOA; only
// SELECIONADO is changed, in memory.
class ConsultaClienteSefaz {
public:
    explicit ConsultaClienteSefaz(CadastroSefaz &sefaz) : m_sefaz(sefaz) {}

    // True when a selected order among the rows asks for the check.
    static bool possuiPedidoParaConsultar(const db::Dataset &pendentes, const QList<int> &linhas);

    // Checks every selected order among the rows (those the export will take) that asks for it, in
    // the rows' order; the outcome of each goes to adicionarResultado. Orders of blocked clients
    // are unselected. The clients are asked about first, several at once and each once; returns
    // false when that was cancelled (cancelaConsultas): then nothing is registered or unselected.
    bool consultarDadosSefaz(db::Dataset &pendentes, const QList<int> &linhas);
    // Stops the questions to the document manager of a running consultarDadosSefaz.
    void cancelaConsultas();

    std::function<void(int feitas, int total)> onClientes;  // clients answered while they are asked
    std::function<void(int rows)> onInicio;               // before the first row
    std::function<void()> onPasso;                         // once per row
    std::function<void(const QString &text)> onPedido;     // "Consultando o Pedido... <n>"
    std::function<void(const ResultadoConsulta &)> adicionarResultado;

    bool bloqueado = false;  // the order under verification was found blocked
    ResumoConsulta resumo;   // of the last run

    // "Consultados: n · Habilitados: n · Bloqueados: n · Não consultados: n"
    static QString textoResumo(const ResumoConsulta &resumo);
    // Why orders are not consulted, in words (the service unreachable, how many queries failed);
    // empty when every query had a verdict.
    static QString textoFalhas(const ResumoConsulta &resumo);

    static void gravarOcorrenciaCliente(const QString &cnpj, const QString &historico, const QString &tipoConsulta,
                                        const QStringList &retorno, double codigoCliente);
    static void gravarHistoricoBloqueio(double codigoCliente);
    static void atualizarSituacaoSintegra(const QString &situacao, double pedido);

private:
    void resultado(double pedido, const QString &cliente, const QString &situacao, const QString &bloqueadoTexto,
                   const QString &cor, bool veredito);
    void consultaPessoaJuridica(db::Dataset &pendentes, int row, double pedido, const QString &cliente);

    CadastroSefaz &m_sefaz;
};

} // namespace norda::registry
