/*
 * Helpers that let export tests read back what an export produced: raw files, workbooks turned
 * into text by an external Python script, and the order and client integration registers read as
 * text lines. Every failure to read calls qFatal, which ends the whole test process rather than
 * returning an error. linhasArquivo enforces the CR LF line ends and feeds confereLinhas, which
 * then checks each line's width or field count by the file's name prefix.
 */
#include "ExportChecks.h"

#include "frame/db/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

namespace norda::test {

QByteArray conteudo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QString semCarimbo(const QString &nome)
{
    // Only a stamp directly before a dot is removed and the dot is kept, so PED123.txt stays
    // unchanged because three digits match neither form; the expression is static so it is
    // compiled once.
    static const QRegularExpression carimbo(QStringLiteral("(\\d{8}(_\\d{6})?|-\\d\\d-\\d\\d-\\d{4})(?=\\.)"));
    return QString(nome).remove(carimbo);
}

QStringList linhasSql(const QString &sql)
{
    // Yields the first column of each row as text, in the order the query returns them.
    QSqlQuery query = db::Statement(sql).exec();
    QStringList linhas;
    while (query.next())
        linhas << query.value(0).toString();
    return linhas;
}

QStringList registroPedidos()
{
    return linhasSql(QStringLiteral(
        "SELECT concat_ws(' ', sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
        " FROM norda_ven.pedido_integracao ORDER BY sequencial_pedido"));
}

QStringList registroClientes()
{
    return linhasSql(QStringLiteral(
        "SELECT concat_ws(' ', codigo_cliente, situacao_integracao, nome_arquivo)"
        " FROM norda_ven.cliente_integracao ORDER BY codigo_cliente"));
}

QByteArray planilhaComoTexto(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(DUMP_XLSX), path});
    // A run longer than 30 seconds or any nonzero exit stops the test and prints the script's
    // error output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        qFatal("cannot read workbook %s: %s", qPrintable(path), python.readAllStandardError().constData());
    return python.readAllStandardOutput();
}

QStringList arquivosDaPasta(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QList<QByteArray> linhasArquivo(const QString &path)
{
    QByteArray texto = conteudo(path);
    // Fails on an empty file too; a file holding only CR LF gives one empty line.
    if (!texto.endsWith("\r\n"))
        qFatal("%s does not end with CR LF", qPrintable(path));
    texto.chop(2);
    QList<QByteArray> linhas = texto.split('\n');
    for (QByteArray &linha : linhas) {
        // Every line but the last must still carry its CR, since the final CR LF was chopped
        // before the split.
        if (&linha != &linhas.last()) {
            if (!linha.endsWith('\r'))
                qFatal("%s: a LF without CR", qPrintable(path));
            linha.chop(1);
        }
        if (linha.contains('\r'))
            qFatal("%s: a CR inside a line", qPrintable(path));
    }
    return linhas;
}

QString confereLinhas(const QString &path)
{
    const QString nome = QFileInfo(path).fileName();
    const QList<QByteArray> linhas = linhasArquivo(path);
    for (int i = 0; i < linhas.size(); ++i) {
        const QByteArray &l = linhas.at(i);
        bool certo = false;
        // The checks are case-sensitive, so a Pedido file never matches the PED prefix.
        if (nome.startsWith(u"REMESSA_CLIENTE"))
            certo = l.size() == 237;
        else if (nome.startsWith(u"REMESSA_PRODUTO"))
            certo = l.size() == 153;
        else if (nome.startsWith(u"REMESSA_PEDIDO"))
            certo = l.size() >= 118 + 68 && (l.size() - 118) % 68 == 0;
        else if (nome.startsWith(u"CLI"))
            certo = l.size() == 225;
        else if (nome.startsWith(u"PED"))
            certo = l.size() == 63;
        else if (nome.startsWith(u"Pedido"))
            certo = l.count(';') == 6;
        else if (nome.startsWith(u"Produto"))
            certo = l.count(';') == 5;
        // A name matching no prefix leaves certo false, so its first line is reported.
        if (!certo)
            return QStringLiteral("%1, line %2 (%3 bytes): %4").arg(nome).arg(i + 1).arg(l.size()).arg(QString::fromLatin1(l));
    }
    return {};
}

} // namespace norda::test
