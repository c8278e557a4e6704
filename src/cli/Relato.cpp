/*
 * Renders one run's Relato in two ways: json() builds one indented JSON document with English keys
 * for scripts, and resumo() builds translated lines for a reader. Both only read the fields, which
 * the caller fills first. The helpers numeros and juntos turn the id lists into a JSON array or a
 * comma-joined text.
 */
#include "Relato.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace norda::cli {

namespace {

// Uses the "norda-routing" context, the same one main.cpp's tr uses, so both share one set of
// translations; a text with no translation stays as written.
QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

// Keeps the order and any duplicates. An empty list gives [] rather than null, so every list key
// appears in the JSON even when nothing happened.
QJsonArray numeros(const QList<qint64> &valores)
{
    QJsonArray array;
    for (qint64 v : valores)
        array.append(v);
    return array;
}

// For example {12, 7} gives "12, 7". An empty list gives an empty text, which is why resumo checks
// isEmpty before writing each of these lines.
QString juntos(const QList<qint64> &valores)
{
    QStringList textos;
    for (qint64 v : valores)
        textos << QString::number(v);
    return textos.join(QStringLiteral(", "));
}

} // namespace

// QJsonObject keeps its keys sorted, so the written keys come out in alphabetical order rather
// than in the order they are listed below.
QByteArray Relato::json() const
{
    QJsonArray files;
    // A negative count becomes JSON null. A workbook gives "lines": null, and a 40-line text file
    // gives 40.
    for (const Arquivo &a : arquivos)
        files.append(QJsonObject{{QStringLiteral("path"), a.caminho},
                                 {QStringLiteral("lines"), a.linhas < 0 ? QJsonValue() : QJsonValue(a.linhas)}});
    QJsonArray inconsistencies;
    for (const Inconsistencia &i : inconsistencias)
        inconsistencies.append(QJsonObject{{QStringLiteral("order"), i.pedido},
                                           {QStringLiteral("plate"), i.placa},
                                           {QStringLiteral("load"), i.romaneio},
                                           {QStringLiteral("message"), i.mensagem}});
    QJsonArray findings;
    // "kind" holds the code from codigoTipoAchado rather than the translated text, so scripts can
    // match on it.
    for (const routing::Achado &a : achados)
        findings.append(QJsonObject{{QStringLiteral("order"), a.pedido},
                                    {QStringLiteral("kind"), routing::codigoTipoAchado(a.tipo)},
                                    {QStringLiteral("blocking"), a.bloqueante},
                                    {QStringLiteral("message"), a.mensagem}});
    QJsonArray previewed;
    // capacity, distance and toll go through QJsonValue::fromVariant, so each one's JSON type
    // follows what its variant holds. over_capacity is computed by acimaDaCapacidade rather than
    // stored.
    for (const routing::import::CargaConferida &c : cargasConferidas)
        previewed.append(QJsonObject{{QStringLiteral("plate"), c.placa},
                                     {QStringLiteral("orders"), numeros(c.pedidos)},
                                     {QStringLiteral("weight"), c.peso},
                                     {QStringLiteral("volumes"), c.volumes},
                                     {QStringLiteral("capacity"), QJsonValue::fromVariant(c.capacidade)},
                                     {QStringLiteral("over_capacity"), c.acimaDaCapacidade()},
                                     {QStringLiteral("distance"), QJsonValue::fromVariant(c.distancia)},
                                     {QStringLiteral("toll"), QJsonValue::fromVariant(c.pedagio)}});
    // "return_id" is the first return or null. For example, retornos {31, 32} gives return_id 31
    // and return_ids [31, 32].
    QJsonObject raiz{{QStringLiteral("command"), comando},
                     {QStringLiteral("status"), status},
                     {QStringLiteral("company"), empresa},
                     {QStringLiteral("files"), files},
                     {QStringLiteral("orders_registered"), numeros(pedidosRegistrados)},
                     {QStringLiteral("orders_removed_by_sefaz"), numeros(pedidosRemovidosSefaz)},
                     {QStringLiteral("loads_created"), numeros(romaneios)},
                     {QStringLiteral("loads_previewed"), previewed},
                     {QStringLiteral("return_id"), retornos.isEmpty() ? QJsonValue() : QJsonValue(retornos.first())},
                     {QStringLiteral("return_ids"), numeros(retornos)},
                     {QStringLiteral("inconsistencies"), inconsistencies},
                     {QStringLiteral("findings"), findings},
                     {QStringLiteral("messages"), QJsonArray::fromStringList(mensagens)}};
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

// Lines come in a fixed order: messages, files, id lists, previewed loads, inconsistencies, then
// findings. They are joined by newlines with no trailing newline, so the caller adds the last one.
QString Relato::resumo() const
{
    QStringList linhas;
    for (const QString &m : mensagens)
        linhas << m;
    // A negative count, as for workbooks, leaves out the "(n linhas)" part.
    for (const Arquivo &a : arquivos)
        linhas << (a.linhas < 0 ? tr("Arquivo %1").arg(a.caminho) : tr("Arquivo %1 (%2 linhas)").arg(a.caminho).arg(a.linhas));
    // Each id list gets its line only when it is non-empty.
    if (!pedidosRegistrados.isEmpty())
        linhas << tr("Pedidos registrados: %1").arg(juntos(pedidosRegistrados));
    if (!pedidosRemovidosSefaz.isEmpty())
        linhas << tr("Pedidos removidos pela SEFAZ: %1").arg(juntos(pedidosRemovidosSefaz));
    if (!retornos.isEmpty())
        linhas << tr("Retorno %1").arg(juntos(retornos));
    if (!romaneios.isEmpty())
        linhas << tr("Romaneios criados: %1").arg(juntos(romaneios));
    // The template is chosen by acimaDaCapacidade. The multi-argument arg fills %1 to %7 in a
    // single pass, so a plate or order text that contains "%2" is not substituted again.
    for (const routing::import::CargaConferida &c : cargasConferidas)
        linhas << (c.acimaDaCapacidade() ? tr("Romaneio previsto: placa %1, pedidos %2, %3 kg (acima da capacidade de %4 kg), "
                                              "%5 volumes, %6 km, pedágio %7")
                                         : tr("Romaneio previsto: placa %1, pedidos %2, %3 kg (capacidade %4 kg), %5 volumes, "
                                              "%6 km, pedágio %7"))
                      .arg(c.placa, juntos(c.pedidos), QString::number(c.peso), c.capacidade.toString(),
                           QString::number(c.volumes), c.distancia.toString(), c.pedagio.toString());
    for (const routing::import::CargaConferida &c : cargasConferidas)
        linhas << (c.acimaDaCapacidade() ? tr("Romaneio previsto: placa %1, pedidos %2, %3 kg (acima da capacidade de %4 kg), "
                                              "%5 volumes, %6 km, pedágio %7")
                                         : tr("Romaneio previsto: placa %1, pedidos %2, %3 kg (capacidade %4 kg), %5 volumes, "
                                              "%6 km, pedágio %7"))
                      .arg(c.placa, juntos(c.pedidos), QString::number(c.peso), c.capacidade.toString(),
                           QString::number(c.volumes), c.distancia.toString(), c.pedagio.toString());
    for (const Inconsistencia &i : inconsistencias)
        linhas << tr("Inconsistência: pedido %1, placa %2: %3").arg(QString::number(i.pedido, 'g', 17), i.placa, i.mensagem);
    for (const routing::Achado &a : achados)
        linhas << (a.bloqueante ? tr("Pedido %1: %2 (bloqueante)") : tr("Pedido %1: %2")).arg(a.pedido).arg(a.mensagem);
    return linhas.join(u'\n');
}

} // namespace norda::cli
