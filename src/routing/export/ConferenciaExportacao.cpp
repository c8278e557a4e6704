/*
 * Checks the marked pending orders before an export and lists findings for each order.
 * confereExportacao reads each marked row of the list and completes it with the street and
 * coordinates from one query over all the orders. A second query supplies the company's largest
 * active vehicle capacity and its comma-separated blocking codes. achadosDoPedido then tests each
 * order and compares each of the layout's text fields with what the file would hold. A finding
 * blocks when its code is in the company's list, and Conferencia::bloqueia is true when any
 * finding blocks.
 */
#include "ConferenciaExportacao.h"

#include "frame/Cp1252.h"
#include "frame/TextHelpers.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "routing/Coordenadas.h"
#include "routing/RoutingLayout.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace norda::routing {

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP captions, so tr(campo.legenda) finds their
// translations.
QString tr(const char *text) { return QCoreApplication::translate("ConferenciaExportacao", text); }

// A text field of the files: the list's field, its caption and the width the layout writes.
struct CampoTexto {
    const char *campo;
    const char *legenda;
    int largura;
};

// The texts each layout writes, as the files prepare them: the workbooks keep every character,
// the text files are Windows-1252, and the REMESSA client file drops accents and specials first.
struct TextosDoLayout {
    QList<CampoTexto> campos;
    bool paginaDeCodigo;
    bool removeAcentos;
};

// Layouts not named here get the default: width 30 for Razão Social, Windows-1252, and accents
// removed. Ravex gets no fields, so its orders never get TextoAlterado.
TextosDoLayout textosDoLayout(int layout)
{
    switch (layout) {
    case RoutingLayout::GenericPlanner:
        return {{{"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Razão Social"), 60},
                 {"ENDERECO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Endereço"), 50},
                 {"CIDADE", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Cidade"), 30},
                 {"ESTADO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Estado"), 20}},
                true, false};
    case RoutingLayout::Visilog:
        return {{{"NOME_FANTAZIA", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Nome Fantasia"), 50},
                 {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Razão Social"), 50},
                 {"ENDERECO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Endereço"), 50},
                 {"BAIRRO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Bairro"), 30},
                 {"CIDADE", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Cidade"), 30}},
                false, false};
    case RoutingLayout::Ravex:
        return {{}, false, false};
    default:
        return {{{"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Razão Social"), 30},
                 {"ENDERECO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Endereço"), 50},
                 {"CIDADE", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Cidade"), 30},
                 {"BAIRRO", QT_TRANSLATE_NOOP("ConferenciaExportacao", "Bairro"), 30}},
                true, true};
    }
}


// Two decimals: 1234.5 gives "1234.50".
QString kg(double value) { return QString::number(value, 'f', 2); }

} // namespace

// These codes are what the company's blocking list holds; renaming one stops that finding from
// blocking for every company that listed it.
QString codigoTipoAchado(TipoAchado tipo)
{
    switch (tipo) {
    case TipoAchado::SemCoordenadas: return QStringLiteral("sem_coordenadas");
    case TipoAchado::CepAusente: return QStringLiteral("cep_ausente");
    case TipoAchado::CepInvalido: return QStringLiteral("cep_invalido");
    case TipoAchado::SemRuaOuCidade: return QStringLiteral("sem_rua_ou_cidade");
    case TipoAchado::PesoZero: return QStringLiteral("peso_zero");
    case TipoAchado::VolumeZero: return QStringLiteral("volume_zero");
    case TipoAchado::PesoAcimaCapacidade: return QStringLiteral("peso_acima_capacidade");
    case TipoAchado::TextoAlterado: return QStringLiteral("texto_alterado");
    }
    // Reached only for values outside the enum's cases; the empty code matches no blocking entry,
    // since that list skips empty parts.
    return {};
}

const QList<TipoAchado> &tiposAchado()
{
    // Every TipoAchado, in declaration order.
    static const QList<TipoAchado> tipos{TipoAchado::SemCoordenadas, TipoAchado::CepAusente,
                                         TipoAchado::CepInvalido,    TipoAchado::SemRuaOuCidade,
                                         TipoAchado::PesoZero,       TipoAchado::VolumeZero,
                                         TipoAchado::PesoAcimaCapacidade, TipoAchado::TextoAlterado};
    return tipos;
}

QList<Achado> achadosDoPedido(const PedidoConferido &p, int layout, const QVariant &capacidadeMaxima)
{
    QList<Achado> achados;
    // The checks are independent, so one order can collect several findings.
    const auto achado = [&](TipoAchado tipo, const QString &mensagem) { achados << Achado{p.pedido, tipo, mensagem}; };

    if (!coordenadaDe(p.longitude, p.latitude))
        achado(TipoAchado::SemCoordenadas, tr("Cliente ou local de entrega sem coordenadas"));
    // Only digits count: "12.345-678" gives 8 digits and passes, while "1234-567" gives 7 and is
    // CepInvalido.
    const QString cep = soNumeros(p.cep);
    if (cep.isEmpty())
        achado(TipoAchado::CepAusente, tr("Sem CEP"));
    else if (cep.size() != 8)
        achado(TipoAchado::CepInvalido, tr("CEP \"%1\" não tem 8 dígitos").arg(p.cep.trimmed()));
    if (p.rua.trimmed().isEmpty() || p.cidade.trimmed().isEmpty())
        achado(TipoAchado::SemRuaOuCidade, tr("Sem rua ou cidade"));
    const auto peso = numeroDoTexto(p.peso);
    // An absent or non-numeric weight counts as zero.
    if (!peso || *peso <= 0)
        achado(TipoAchado::PesoZero, tr("Peso zero ou ausente"));
    const auto volume = numeroDoTexto(p.volume);
    if (!volume || *volume <= 0)
        achado(TipoAchado::VolumeZero, tr("Volume zero"));
    const auto capacidade = numeroDoTexto(capacidadeMaxima);
    // Skipped when the weight or the capacity is unknown; a weight of 0 has already given
    // PesoZero.
    if (peso && capacidade && *peso > *capacidade)
        achado(TipoAchado::PesoAcimaCapacidade,
               tr("Peso de %1 kg acima da capacidade do maior veículo ativo (%2 kg)").arg(kg(*peso), kg(*capacidade)));

    const TextosDoLayout layoutTextos = textosDoLayout(layout);
    for (const CampoTexto &campo : layoutTextos.campos) {
        const auto texto = std::find_if(p.textos.cbegin(), p.textos.cend(),
                                        [&](const auto &t) { return t.first == QLatin1String(campo.campo); });
        // A field the order did not bring is not checked.
        if (texto == p.textos.cend())
            continue;
        QString preparado = texto->second.trimmed();
        if (layoutTextos.removeAcentos)
            preparado = removeAcentos(preparado, true);
        // Example, default layout: a 35-character Razão Social keeps its first 30 characters, so
        // cortado is true.
        const QString cabe = primeirosCaracteres(preparado, campo.largura);
        // A round trip through Windows-1252 shows which characters the text files cannot hold;
        // workbooks keep every character.
        const QString gravado = layoutTextos.paginaDeCodigo ? fromCp1252(toCp1252(cabe)) : cabe;
        const bool cortado = cabe.size() < preparado.size();
        const bool trocado = gravado != cabe;
        if (cortado || trocado)
            achado(TipoAchado::TextoAlterado, tr("%1: \"%2\" será gravado como \"%3\"")
                                                  .arg(tr(campo.legenda), texto->second.trimmed(), gravado));
    }
    return achados;
}

bool Conferencia::bloqueia() const
{
    return std::any_of(achados.cbegin(), achados.cend(), [](const Achado &a) { return a.bloqueante; });
}

Conferencia confereExportacao(int codigoEmpresa, int layout, const db::Dataset &lista, const QList<int> &linhas)
{
    Conferencia conferencia;
    // With no rows, no query runs and nothing blocks.
    if (linhas.isEmpty())
        return conferencia;

    QStringList numeros;
    for (int linha : linhas)
        numeros << QString::number(lista.value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong());
    struct Endereco {
        QString rua;
        QVariant latitude, longitude;
    };
    QHash<qint64, Endereco> enderecos;
    // All orders go into one query, bound as a brace-enclosed comma list such as {101,102}.
    QSqlQuery consulta = db::Statement(db::sqlResource(QStringLiteral("routing/export/qryConferenciaPedidos")))
                             .bind(QStringLiteral("PEDIDOS"), QString(u'{' + numeros.join(u',') + u'}'))
                             .exec();
    while (consulta.next())
        enderecos.insert(consulta.value(0).toLongLong(),
                         {consulta.value(1).toString(), consulta.value(2), consulta.value(3)});

    QSqlQuery limites = db::Statement(db::sqlResource(QStringLiteral("routing/export/qryConferenciaLimites")))
                            .bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
                            .exec();
    // The limits query is read as one row: column 0 is the capacity and column 1 the blocking
    // codes.
    limites.next();
    const QVariant capacidade = limites.value(0);
    // SkipEmptyParts makes an empty list block nothing.
    const QStringList bloqueantes = limites.value(1).toString().split(u',', Qt::SkipEmptyParts);

    // All six texts are read for every layout; textosDoLayout decides which of them are checked.
    const QStringList camposTexto{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTAZIA"),
                                  QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"),
                                  QStringLiteral("ESTADO")};
    for (int linha : linhas) {
        PedidoConferido pedido;
        pedido.pedido = lista.value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
        // An order the address query did not return gets an empty street and null coordinates, so
        // it reports SemCoordenadas and SemRuaOuCidade.
        const Endereco endereco = enderecos.value(pedido.pedido);
        pedido.rua = endereco.rua;
        pedido.latitude = endereco.latitude;
        pedido.longitude = endereco.longitude;
        pedido.cep = lista.value(linha, QStringLiteral("CEP")).toString();
        // Unlike the street, CEP and city come from the list row.
        pedido.cidade = lista.value(linha, QStringLiteral("CIDADE")).toString();
        pedido.peso = lista.value(linha, QStringLiteral("TOTAL_PESO"));
        pedido.volume = lista.value(linha, QStringLiteral("TOTAL_QTDE"));
        for (const QString &campo : camposTexto)
            pedido.textos << qMakePair(campo, lista.value(linha, campo).toString());
        for (Achado &achado : achadosDoPedido(pedido, layout, capacidade)) {
            // Blocking is decided per company here, not in achadosDoPedido.
            achado.bloqueante = bloqueantes.contains(codigoTipoAchado(achado.tipo));
            conferencia.achados << achado;
        }
    }
    return conferencia;
}

} // namespace norda::routing
