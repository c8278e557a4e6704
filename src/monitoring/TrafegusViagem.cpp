/*
 * Registers the load's trip at Trafegus through a chain of lookups and registrations. Each request
 * is a RequestStep built by passoTrafegus, with the load key as its log key, and run by the
 * integration's passo. envia needs the load and its trip row. It then finds or registers the
 * vehicle, the driver, the helper when there is one, and the carrier. Last it inserts the trip and
 * effectivates it. A step marked marcaErro sets vErro, which envia checks before going on. resolve
 * re-runs the effectivation and cancela the cancellation, each gated on the load's monitoring
 * status.
 */
#include "TrafegusViagem.h"

#include "IntegracaoMonitoramento.h"
#include "LeituraResposta.h"
#include "Linhas.h"
#include "frame/Errors.h"

#include <QJsonArray>
#include <QTimeZone>

namespace norda::monitoring {
namespace {

// A column of the row read by name and turned into text by textoJson.
QString t(const QVariantMap &row, const char *campo) { return textoJson(row.value(QString::fromLatin1(campo))); }

// Wraps one object as a one-element array: registro("veiculo", o) gives {"veiculo": [o]}.
QJsonObject registro(const char *membro, const QJsonObject &objeto)
{
    return {{QString::fromLatin1(membro), QJsonArray{objeto}}};
}

// ISO 8601 with milliseconds and the local offset ("Z" when there is none).
QString dataHoraIso(const QDateTime &quando)
{
    const int offset = quando.offsetFromUtc();
    QString texto = quando.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (offset == 0)
        return texto + u'Z';
    // Offset in whole minutes split into hours and minutes. Example: -10800 s gives 180 minutes,
    // so "-03:00"; 19800 s gives 330, so "+05:30".
    const int minutos = qAbs(offset) / 60;
    return texto + (offset < 0 ? u'-' : u'+') + QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// Place object of a row; the city, state and coordinate columns differ per query, so their names
// are passed in. complemento and pais are always sent empty.
QJsonObject local(const QVariantMap &row, const char *cidade, const char *estado, const char *latitude, const char *longitude)
{
    return {{QStringLiteral("vloc_descricao"), t(row, "NOME_FANTASIA")},
            {QStringLiteral("logradouro"), t(row, "ENDERECO")},
            {QStringLiteral("complemento"), QString()},
            {QStringLiteral("cep"), t(row, "CEP")},
            {QStringLiteral("numero"), t(row, "NUMERO")},
            {QStringLiteral("bairro"), t(row, "BAIRRO")},
            {QStringLiteral("cida_descricao_ibge"), t(row, cidade)},
            {QStringLiteral("sigla_estado"), t(row, estado)},
            {QStringLiteral("pais"), QString()},
            {QStringLiteral("refe_latitude"), t(row, latitude)},
            {QStringLiteral("refe_longitude"), t(row, longitude)}};
}

// One request query per CTe fetches its invoices, which are nested under the CTe entry.
QJsonArray conhecimentos(const QList<QVariantMap> &ctes)
{
    QJsonArray out;
    for (const QVariantMap &cte : ctes) {
        QJsonArray notas;
        for (const QVariantMap &nota : consultaSql("Q_NFeConhecimentosTrafegus", {{QStringLiteral("id_cte"), cte.value(QStringLiteral("ID_CTE"))}}))
            notas << QJsonObject{{QStringLiteral("vnfi_numero"), t(nota, "VNFI_NUMERO")},
                                 {QStringLiteral("vnfi_pedido"), t(nota, "VNFI_PEDIDO")},
                                 {QStringLiteral("vnfi_valor"), t(nota, "VNFI_VALOR")}};
        out << QJsonObject{{QStringLiteral("vlco_numero"), t(cte, "NUMERO_DOCUMENTO")},
                           {QStringLiteral("vlco_valor"), t(cte, "VALOR_PRESTACAO_SERVICO_TOTAL")},
                           {QStringLiteral("notas_fiscais"), notas}};
    }
    return out;
}

} // namespace

// A person to look up and, when not found, to register. It holds the driver or the helper, so both
// share buscarPessoa and enviarPessoa.
struct TrafegusViagem::Pessoa {
    QString busca, envio;              // resource names
    QString progressoBusca, progressoEnvio;
    QString encontrado, naoEncontrado;  // lines after the lookup
    CorLog corEncontrado, corNaoEncontrado;
    QString falhaBusca, falhaEnvio;
    QString descricaoBusca, descricaoEnvio;
    const char *membro;                // registration body's member and its fields
    const char *campoCpf;
    QString cpf, nome;
    QVariant idEntidade;
    QString campoId;                   // id field of the registration's answer
    bool falhaParaViagem;              // a failed registration keeps the trip from being inserted
};

QVariantMap TrafegusViagem::parametrosRomaneio() const
{
    // The double sequence number is sent to SQL as an integer.
    return {{QStringLiteral("codigo_empresa"), m.vCodigoEmpresa}, {QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio)}};
}

// Each call queries again, so a later call sees what earlier steps of the run wrote to the load.
// It throws when the load does not exist in the company.
QVariantMap TrafegusViagem::romaneio() const
{
    const QList<QVariantMap> rows = consultaSql("Q_Romaneio", parametrosRomaneio());
    if (rows.isEmpty())
        throw NordaError(tr("Romaneio %1 não encontrado na empresa %2.").arg(m.chaveRomaneio()).arg(m.vCodigoEmpresa));
    return rows.first();
}

// The failure label is the resource name, and the log key defaults to the load key; callers
// override either.
RequestStep TrafegusViagem::passoTrafegus(const QString &recurso, const QString &progresso, const QString &pendente) const
{
    RequestStep s;
    s.recurso = s.rotulo = recurso;
    s.progresso = progresso;
    s.pendente = pendente;
    s.chaveLog = m.chaveRomaneio();
    return s;
}

void TrafegusViagem::envia()
{
    // Throws before any request when the load is missing.
    const QVariantMap r = romaneio();
    const QList<QVariantMap> viagem = consultaSql("Q_InserirViagemTrafegus", parametrosRomaneio());
    if (viagem.isEmpty()) {
        // A cancelled load, or one without invoices, has no trip to register.
        m.exibirLog(tr("Atenção, romaneio cancelado ou sem notas fiscais: nada foi enviado."), CorLog::Vermelho);
        m.vErro = true;
        return;
    }
    // The result is not read. A failed registration sets vErro through marcaErro, and a failed
    // lookup aborts by its default Erro.
    buscarVeiculo(r);
    if (m.vErro)
        return;
    const QList<QVariantMap> ajudantes = consultaSql("Q_BuscaAjudanteRomaneio", parametrosRomaneio());
    // With no helper row, value(0) is an empty map: POSSUI_ENTREGADOR reads 0 and only the driver
    // is handled.
    const QVariantMap ajudante = ajudantes.value(0);
    // The helper's found/not-found colours are the reverse of the driver's. The helper's
    // registration answers its id in codigo_embarcador, and its failure does not stop the trip.
    const Pessoa pessoas[] = {
        {QStringLiteral("BuscarMotorista"), QStringLiteral("EnviarMotorista"), tr("Buscando motorista"), tr("Enviando Motorista"),
         tr("Motorista encontrado, iniciando atualização do motorista"), tr("Motorista não encontrado, iniciando inclusão do motorista"),
         CorLog::Verde, CorLog::Preto, tr("Atenção! Falha na Busca de Motorista - %1"), tr("Atenção! Falha no Envio do Motorista - %1"),
         QStringLiteral("BuscarMotorista Romaneio: ") + m.chaveRomaneio(), QStringLiteral("EnviarMotorista Romaneio: ") + m.chaveRomaneio(),
         "motorista", "cpf_motorista", t(r, "CPF_CNPJ_MOTORISTA"), t(r, "NOME"), r.value(QStringLiteral("ID_ENTIDADE_MOTORISTA")),
         QStringLiteral("codigo_motorista"), true},
        {QStringLiteral("BuscarAjudante"), QStringLiteral("EnviarAjudante"), tr("Buscando Ajudante"), tr("Enviando ajudante"),
         tr("Ajudante encontrado, iniciando atualização do ajudante"), tr("Ajudante não encontrado, iniciando inclusão do ajudante"),
         CorLog::Preto, CorLog::Verde, tr("Atenção! Falha na Busca do Ajudante - %1"), tr("Atenção! Falha no Envio do Ajudante - %1"),
         QStringLiteral("BuscarAjudante Romaneio:") + m.chaveRomaneio(), QStringLiteral("EnviarAjudante Romaneio: ") + m.chaveRomaneio(),
         "ajudante", "cpf_ajudante", t(ajudante, "CPF_CNPJ_ENTREGADOR"), t(ajudante, "ENTREGADOR_NOME"),
         ajudante.value(QStringLiteral("ID_ENTIDADE_ENTREGADOR")), QStringLiteral("codigo_embarcador"), false},
    };
    const bool temAjudante = ajudante.value(QStringLiteral("POSSUI_ENTREGADOR")).toInt() == 1;
    // One pass (driver only) or two (driver and helper).
    for (int i = 0; i < (temAjudante ? 2 : 1); ++i) {
        const Pessoa &p = pessoas[i];
        if (p.cpf.trimmed().isEmpty()) {
            // Without a CPF a lookup would fetch the whole collection: the trip goes without the person.
            m.exibirLog(qstrcmp(p.membro, "motorista") == 0 ? tr("Motorista sem CPF: a viagem segue sem ele.")
                                                               : tr("Ajudante sem CPF: a viagem segue sem ele."),
                        CorLog::Destaque);
            continue;
        }
        // For the driver a failed registration returns false; for the helper buscarPessoa still
        // returns true.
        if (!buscarPessoa(p) || m.vErro)
            return;
    }
    // The carrier comes from the first trip row.
    buscarTransportador(viagem.first());
    if (!m.vErro)
        inserirViagem();
    // The effectivation runs only after the trip was inserted without error, and it stores status
    // 2.
    if (!m.vErro)
        mudaStatusViagem(QStringLiteral("AtualizarViagem"), 2);
}

void TrafegusViagem::resolve()
{
    // Only a load at monitoring status 1 is effectivated; the effectivation moves it to 2.
    if (romaneio().value(QStringLiteral("STATUS_MONITORAMENTO")).toInt() == 1)
        mudaStatusViagem(QStringLiteral("AtualizarViagem"), 2);
}

void TrafegusViagem::cancela()
{
    const int status = romaneio().value(QStringLiteral("STATUS_MONITORAMENTO")).toInt();
    // Statuses 1 and 2 are cancelled (stored as 3); any other status sends nothing.
    if (status == 1 || status == 2)
        mudaStatusViagem(QStringLiteral("cancelarViagem"), 3);
}

bool TrafegusViagem::buscarVeiculo(const QVariantMap &r)
{
    const QString placa = t(r, "PLACA_VEICULO");
    // A load vehicle without a plate stops envia before any request.
    if (placa.isEmpty()) {
        m.exibirLog(tr("Atenção, veículo do romaneio sem placa: nada foi enviado."), CorLog::Vermelho);
        m.vErro = true;
        return false;
    }
    // GET by plate in the path. The NaoEncontrado refusal makes passo return true with
    // encontrado() false, which leads to registration; a found vehicle's codigo is written to its
    // row.
    RequestStep s = passoTrafegus(QStringLiteral("BuscarVeiculo"), tr("Buscando veículo"), QStringLiteral("Busca de Veículo Pendente"));
    s.metodo = "GET";
    s.sufixo = placa;
    s.campoId = QStringLiteral("codigo");
    s.gravaId = gravaIdSql("GravaIdTrafegusEquipamento", r.value(QStringLiteral("CODIGO_VEICULO")));
    s.mensagemSucesso = tr("Veículo encontrado, iniciando atualização do veículo");
    s.mensagemFalha = tr("Atenção! Falha na Busca de Veículo - %1");
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.tipoLog = 2;
    // The lookup's log row is written for any answer, found or not.
    s.registraResposta = true;
    s.descricaoLog = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    if (!m.passo(s))
        return false;
    if (m.encontrado())
        return true;
    m.exibirLog(tr("Veículo não encontrado, iniciando inclusão do veículo"), CorLog::Preto);
    return enviarVeiculo(r);
}

bool TrafegusViagem::enviarVeiculo(const QVariantMap &r)
{
    const QString placa = t(r, "PLACA_VEICULO");
    RequestStep s = passoTrafegus(QStringLiteral("EnviarVeiculo"), tr("Enviando veículo"), QStringLiteral("Envio de Veículo Pendente"));
    s.corpo = registro("veiculo", {{QStringLiteral("placa"), placa}, {QStringLiteral("tipo_veiculo"), t(r, "TIPO_RODADO")}});
    s.campoId = QStringLiteral("codigo_veiculo");
    s.gravaId = gravaIdSql("GravaIdTrafegusEquipamento", r.value(QStringLiteral("CODIGO_VEICULO")));
    s.mensagemSucesso = tr("Veículo enviado com sucesso!");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Veículo - %1");
    s.mensagemRecusa = tr("Falha! %1");
    // The refusal's text comes from erroTrafegus; if it yields nullopt, the refusal is treated as
    // a failure without a usable answer.
    s.detalheRecusa = [](const RespostaPasso &resposta) { return erroTrafegus(resposta, true); };
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.marcaErro = true;
    s.descricaoLog = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    return m.passo(s);
}

bool TrafegusViagem::buscarPessoa(const Pessoa &p)
{
    // The failure identifier is the resource plus " Pendente", for example "BuscarMotorista
    // Pendente".
    RequestStep s = passoTrafegus(p.busca, p.progressoBusca, p.busca + QStringLiteral(" Pendente"));
    s.metodo = "GET";
    s.sufixo = p.cpf.trimmed();
    s.campoId = QStringLiteral("codigo");
    // The driver and the helper both write their Trafegus code to the person's entity through the
    // same statement.
    s.gravaId = gravaIdSql("GravaIdMotoristaTrafegus", p.idEntidade);
    s.mensagemFalha = p.falhaBusca;
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.tipoLog = 2;
    s.registraResposta = true;
    s.descricaoLog = p.descricaoBusca;
    // The log key is the person's entity id instead of the load key.
    s.chaveLog = textoJson(p.idEntidade);
    if (!m.passo(s))
        return false;
    if (m.encontrado()) {
        m.exibirLog(p.encontrado, p.corEncontrado);
        return true;
    }
    m.exibirLog(p.naoEncontrado, p.corNaoEncontrado);
    // For the driver the result is the registration's; for the helper it is always true, so envia
    // goes on without it.
    return enviarPessoa(p) || !p.falhaParaViagem;
}

bool TrafegusViagem::enviarPessoa(const Pessoa &p)
{
    RequestStep s = passoTrafegus(p.envio, p.progressoEnvio, p.envio + QStringLiteral(" Pendente"));
    s.corpo = registro(p.membro, {{QString::fromLatin1(p.campoCpf), p.cpf}, {QStringLiteral("nome"), p.nome}});
    s.campoId = p.campoId;
    s.gravaId = gravaIdSql("GravaIdMotoristaTrafegus", p.idEntidade);
    s.mensagemSucesso = qstrcmp(p.membro, "motorista") == 0 ? tr("Motorista enviado com sucesso!") : tr("Ajudante enviado com sucesso!");
    s.mensagemFalha = p.falhaEnvio;
    s.mensagemRecusa = tr("Falha! %1");
    const bool lista = p.falhaParaViagem;
    // The flag passed to erroTrafegus follows falhaParaViagem: true for the driver, false for the
    // helper.
    s.detalheRecusa = [lista](const RespostaPasso &resposta) { return erroTrafegus(resposta, lista); };
    s.recusa = RequestStep::Recusa::RetornaFalso;
    // Only the driver's failed registration sets vErro and keeps the trip from being inserted.
    s.marcaErro = p.falhaParaViagem;
    s.descricaoLog = p.descricaoEnvio;
    s.chaveLog = textoJson(p.idEntidade);
    return m.passo(s);
}

bool TrafegusViagem::buscarTransportador(const QVariantMap &viagem)
{
    const QString documento = t(viagem, "DOCUMENTO_TRANSPORTADOR");
    // Without the carrier's document the lookup would have no path value, so envia stops with
    // vErro.
    if (documento.trimmed().isEmpty()) {
        m.exibirLog(tr("Atenção, romaneio sem transportadora com CNPJ: viagem não enviada."), CorLog::Vermelho);
        m.vErro = true;
        return false;
    }
    RequestStep s = passoTrafegus(QStringLiteral("BuscarTransportador"), tr("Buscando Transportador"),
                                  QStringLiteral("Busca de Transportador Pendente"));
    s.metodo = "GET";
    s.sufixo = documento.trimmed();
    s.campoId = QStringLiteral("codigo");
    // A found carrier counts as a success without an id; there is no gravaId, so its code is not
    // stored.
    s.exigeId = false;
    s.mensagemSucesso = tr("Transportador encontrado");
    s.mensagemFalha = tr("Atenção! Falha na Busca do Transportador - %1");
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.tipoLog = 2;
    s.registraResposta = true;
    s.descricaoLog = QStringLiteral("BuscarTransportador Romaneio: ") + m.chaveRomaneio();
    s.chaveLog = documento;
    if (!m.passo(s))
        return false;
    if (m.encontrado())
        return true;
    m.exibirLog(tr("Transportador não encontrado, iniciando inclusão do transportador"), CorLog::Verde);
    return enviarTransportador(viagem);
}

bool TrafegusViagem::enviarTransportador(const QVariantMap &viagem)
{
    const QString documento = t(viagem, "DOCUMENTO_TRANSPORTADOR");
    RequestStep s = passoTrafegus(QStringLiteral("EnviarTransportador"), tr("Enviando Transportador"),
                                  QStringLiteral("Envio de Transportador Pendente"));
    s.corpo = registro("transportador", {{QStringLiteral("documento_transportador"), documento},
                                         {QStringLiteral("tipo_pessoa"), QStringLiteral("pjur")},
                                         {QStringLiteral("nome"), t(viagem, "RAZAO_SOCIAL")},
                                         {QStringLiteral("razao_social"), t(viagem, "RAZAO_SOCIAL")}});
    s.campoId = QStringLiteral("codigo_transportador");
    s.exigeId = false;
    s.mensagemSucesso = tr("Transportador enviado com sucesso!");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Transportador - %1");
    s.mensagemRecusa = tr("Falha! %1");
    s.detalheRecusa = [](const RespostaPasso &resposta) { return erroTrafegus(resposta, false); };
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.marcaErro = true;
    s.descricaoLog = QStringLiteral("EnviarTransportador Romaneio: ") + m.chaveRomaneio();
    s.chaveLog = documento;
    return m.passo(s);
}

QJsonObject TrafegusViagem::documentoViagem(const QDateTime &agora) const
{
    const QVariantMap parametros = parametrosRomaneio();
    const QList<QVariantMap> viagens = consultaSql("Q_InserirViagemTrafegus", parametros);
    const QVariantMap r = romaneio();
    QJsonObject viagem;
    // Each trip row overwrites the same fields, so with several rows the last row's values are
    // sent.
    for (const QVariantMap &v : viagens) {
        viagem.insert(QStringLiteral("viag_codigo_externo"), t(v, "VIAG_CODIGO_EXTERNO"));
        viagem.insert(QStringLiteral("viag_ttra_codigo"), t(v, "VIAG_TTRA_CODIGO"));
        viagem.insert(QStringLiteral("viag_pgpg_codigo"), t(v, "VIAG_PGPG_CODIGO"));
        viagem.insert(QStringLiteral("documento_transportador"), t(v, "DOCUMENTO_TRANSPORTADOR"));
        // Two decimals with "." and no grouping, whatever the machine's locale.
        viagem.insert(QStringLiteral("viag_valor_carga"), QString::number(v.value(QStringLiteral("VIAG_VALOR_CARGA")).toDouble(), 'f', 2));
    }
    QJsonArray veiculos;
    for (const QVariantMap &v : consultaSql("Q_VeiculoTrafegus", parametros))
        veiculos << QJsonObject{{QStringLiteral("placa"), t(v, "PLACA")}};
    QJsonArray motoristas;
    for (const QVariantMap &v : consultaSql("Q_MotoristaTrafegus", parametros))
        if (!t(v, "CPF_MOTO").trimmed().isEmpty())
            motoristas << QJsonObject{{QStringLiteral("cpf_moto"), t(v, "CPF_MOTO")}};
    viagem.insert(QStringLiteral("veiculos"), veiculos);
    viagem.insert(QStringLiteral("motoristas"), motoristas);
    // The start is forecast 10 minutes (600 s) from now and the end 24 hours from now, both with
    // the machine's offset.
    viagem.insert(QStringLiteral("viag_previsao_inicio"), dataHoraIso(agora.addSecs(600)));
    viagem.insert(QStringLiteral("viag_previsao_fim"), dataHoraIso(agora.addSecs(24 * 3600)));
    viagem.insert(QStringLiteral("coordenadas"), t(r, "POLYLINE_ROTEIRIZADOR"));
    const QList<QVariantMap> origem = consultaSql("Q_OrigemEmpresaTrafegus", parametros);
    // With no origin row, value(0) gives an empty map to local.
    viagem.insert(QStringLiteral("origem"), local(origem.value(0), "CIDADE", "UF", "REFE_LATITUDE", "REFE_LONGITUDE"));

    // The CTe queries take only the load's sequence number, without the company.
    const QVariantMap romaneioSo{{QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio)}};
    const QList<QVariantMap> lugares = consultaSql("Q_LocalEntregaTrafegus", parametros);
    QJsonArray locais;
    for (const QVariantMap &l : lugares) {
        QJsonObject lugar = local(l, "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE");
        QVariantMap porCliente = romaneioSo;
        porCliente.insert(QStringLiteral("codigo_cliente"), l.value(QStringLiteral("CODIGO_CLIENTE")));
        const QList<QVariantMap> ctes = consultaSql("Q_ConhecimentosTrafegus", porCliente);
        // A place with no CTe for its client is sent without the "conhecimentos" member.
        if (!ctes.isEmpty())
            lugar.insert(QStringLiteral("conhecimentos"), conhecimentos(ctes));
        locais << lugar;
    }
    viagem.insert(QStringLiteral("locais"), locais);
    // The destination is the place delivered last: the lowest loading order.
    QJsonObject destino = local(lugares.value(0), "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE");
    const QList<QVariantMap> ultimo = consultaSql("Q_ConhecimentoUltimaEntregaTrafegus", romaneioSo);
    if (!ultimo.isEmpty())
        destino.insert(QStringLiteral("conhecimentos"), conhecimentos(ultimo));
    viagem.insert(QStringLiteral("destino"), destino);
    // The body is {"viagem": [trip]}.
    return {{QStringLiteral("viagem"), QJsonArray{viagem}}};
}

bool TrafegusViagem::inserirViagem()
{
    RequestStep s = passoTrafegus(QStringLiteral("InserirViagem"), tr("Enviando Viagem"), QStringLiteral("Envio de Viagem Pendente"));
    s.corpo = documentoViagem(QDateTime::currentDateTime());
    s.campoId = QStringLiteral("cod_viagem");
    // Trafegus has no lookup for trips, so a send whose answer was lost leaves the load's outcome
    // unknown rather than being retried blindly.
    s.semConsulta = true;
    s.gravaId = gravaIdSql("GravaViagemTrafegus", qlonglong(m.vSequencialRomaneio));
    s.mensagemSucesso = tr("Viagem enviado com sucesso!");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Viagem - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.detalheRecusa = [](const RespostaPasso &resposta) { return erroTrafegus(resposta, true); };
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.marcaErro = true;
    s.descricaoLog = QStringLiteral("InserirViagem Romaneio: ") + m.chaveRomaneio();
    const bool resultado = m.passo(s);
    // Never cleared here. It becomes true only when the step succeeded and encontrado() reports
    // true.
    m.vViagemFaturada = m.vViagemFaturada || (resultado && m.encontrado());
    return resultado;
}

bool TrafegusViagem::mudaStatusViagem(const QString &recurso, int novoStatus)
{
    const bool cancela = novoStatus == 3;
    const QString viagem = t(romaneio(), "ID_VIAGEM_TRAFEGUS");
    // The id "0" is treated like a missing one.
    if (viagem.isEmpty() || viagem == u"0") {
        // The trip's id is its place in the path: without it the request would miss the trip.
        m.exibirLog(tr("Atenção, romaneio sem viagem Trafegus registrada: nada foi enviado."), CorLog::Vermelho);
        return false;
    }
    RequestStep s = cancela ? passoTrafegus(recurso, tr("CancelarViagem"), QStringLiteral("Cancelamento de Viagem Pendente"))
                            : passoTrafegus(recurso, tr("Efetivando Viagem"), QStringLiteral("Efetivação de Viagem Pendente"));
    // The label is fixed per kind, whatever the resource name: cancellation uses "cancelarViagem"
    // as the resource but "CancelarViagem" as the label.
    s.rotulo = cancela ? QStringLiteral("CancelarViagem") : QStringLiteral("AtualizarViagem");
    s.metodo = "PUT";
    s.substituicoes = {{QStringLiteral(":id_viagem"), viagem}};
    // The service's status code differs from the one stored: effectivation sends 1 and stores 2,
    // and cancellation sends 2 and stores 3.
    s.corpo = {{QStringLiteral("status_viagem"), QJsonObject{{QStringLiteral("id_novo_status"), cancela ? 2 : 1}}}};
    s.exigeId = false;
    // Only HTTP 201 counts as success; the reply's fields are not tested.
    s.teste = [](const RespostaPasso &resposta) { return resposta.status == 201; };
    // With exigeId false the write-back gets 0 and stores only the new monitoring status.
    s.gravaId = gravaStatusMonitoramento(qlonglong(m.vSequencialRomaneio), novoStatus);
    s.mensagemSucesso = cancela ? tr("Viagem Cancelada com sucesso!") : tr("Viagem Efetivada com sucesso!");
    s.mensagemFalha = cancela ? tr("Atenção! Falha no cancelamento da viagem - %1, verique no console de integração")
                              : tr("Atenção! Falha na efetivação da viagem - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.recusa = RequestStep::Recusa::RetornaFalso;
    // A failed cancellation returns false, while a failed effectivation aborts the operation.
    s.erro = cancela ? RequestStep::Erro::RetornaFalso : RequestStep::Erro::Aborta;
    s.descricaoLog = cancela ? QStringLiteral("Cancelamento viagem") : QStringLiteral("Efetivando viagem");
    return m.passo(s);
}

} // namespace norda::monitoring
