/*
 * Header-only copies of the read-back helpers, declared inline so that each test source can
 * include the header without multiple-definition errors at link time. qFatal ends the test process
 * on any file, workbook or script failure. DUMP_XLSX must be defined at build time as a string
 * literal naming the dump script.
 */
#pragma once

// What the export tests read back: files, workbooks (through DUMP_XLSX) and the registers.

#include "frame/db/Statement.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace norda::test {

inline QByteArray conteudo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A file's name without its time stamp: PED15122026_130509.txt → PED.txt,
// REMESSA_PEDIDO-15-12-2026.txt → REMESSA_PEDIDO.txt.
inline QString semCarimbo(const QString &nome)
{
    // The lookahead keeps the dot, and a stamp anywhere else in the name stays.
    static const QRegularExpression carimbo(QStringLiteral("(\\d{8}(_\\d{6})?|-\\d\\d-\\d\\d-\\d{4})(?=\\.)"));
    return QString(nome).remove(carimbo);
}

inline QByteArray planilhaComoTexto(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(DUMP_XLSX), path});
    // Waits at most 30 seconds; a timeout or a nonzero exit stops the test with the script's error
    // output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qFatal("cannot read workbook %s: %s", qPrintable(path), python.readAllStandardError().constData());
    return python.readAllStandardOutput();
}

inline QStringList linhasSql(const QString &sql)
{
    // Each row contributes its first column as text, in query order.
    QSqlQuery query = db::Statement(sql).exec();
    QStringList linhas;
    while (query.next())
        linhas << query.value(0).toString();
    return linhas;
}

inline QStringList registroPedidos()
{
    return linhasSql(QStringLiteral(
        "SELECT concat_ws(' ', sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
        " FROM norda_ven.pedido_integracao ORDER BY sequencial_pedido"));
}

inline QStringList registroClientes()
{
    return linhasSql(QStringLiteral(
        "SELECT concat_ws(' ', codigo_cliente, situacao_integracao, nome_arquivo)"
        " FROM norda_ven.cliente_integracao ORDER BY codigo_cliente"));
}

} // namespace norda::test
