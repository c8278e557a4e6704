// The committed translations against the texts the code looks up: lupdate extracts every tr() and
// translate() of src/ into a scratch .ts in the build folder, and each language must translate
// exactly those (context, source) pairs. A text under a context the code never asks for (a class
// moved into a namespace) is as lost as a text with no translation at all.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;  // disambiguation
    QString where;    // source file and line, for the report
    bool translated = false;
};

QString key(const Message &m) { return m.context + QChar(0x1f) + m.source + QChar(0x1f) + m.comment; }

QString shown(const Message &m)
{
    QString text = QStringLiteral("context \"%1\", source \"%2\"").arg(m.context, m.source);
    if (!m.comment.isEmpty())
        text += QStringLiteral(" (disambiguation \"%1\")").arg(m.comment);
    return text;
}

// The text of the current element, its children's included; lupdate writes a control character
// such as "\r" as <byte value="xd"/>.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        depth += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
    }
    return text;
}

// Every message of a .ts file but the obsolete ones, keyed by context, source and disambiguation.
QHash<QString, Message> readTs(const QString &path, QString *error)
{
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool obsolete = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context") {
                context.clear();
            } else if (name == u"name") {
                context = readText(xml);
            } else if (name == u"message") {
                message = Message{context, {}, {}, {}, false};
                obsolete = false;
            } else if (name == u"source") {
                message.source = readText(xml);
            } else if (name == u"comment") {
                message.comment = readText(xml);
            } else if (name == u"location" && message.where.isEmpty()) {
                message.where = QStringLiteral("%1:%2").arg(xml.attributes().value(QLatin1String("filename")),
                                                            xml.attributes().value(QLatin1String("line")));
            } else if (name == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                obsolete = type == u"obsolete" || type == u"vanished";
                const bool unfinished = type == u"unfinished";
                const QString text = readText(xml);
                message.translated = !unfinished && !text.trimmed().isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !obsolete) {
            messages.insert(key(message), message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// A copy of src/ in which the file-local helpers that look texts up under a fixed context, such as
//   QString tr(const char *text) { return QCoreApplication::translate("RouteImport", text); }
// are replaced at every call on a literal by QCoreApplication::translate("RouteImport", "..."),
// which lupdate reads; a QT_TR_NOOP of a file with a tr() helper becomes a QT_TRANSLATE_NOOP of
// the helper's context.
bool copySources(const QString &from, const QString &to, QString *error)
{
    static const QRegularExpression helper(QStringLiteral(
        "(\\w+)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\(const char \\*(\\w+)\\)\\s*(?:->\\s*QString\\s*)?\\{\\s*return\\s+"
        "QCoreApplication::translate\\(\\s*(\"[^\"]+\"|\\w+)\\s*,\\s*\\2\\s*\\)\\s*;\\s*\\}"));
    QDirIterator files(from, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = path + QStringLiteral(": ") + in.errorString();
            return false;
        }
        QString text = QString::fromUtf8(in.readAll());
        const QList<QRegularExpressionMatch> helpers = [&] {
            QList<QRegularExpressionMatch> found;
            for (auto it = helper.globalMatch(text); it.hasNext();)
                found << it.next();
            return found;
        }();
        for (const QRegularExpressionMatch &m : helpers) {
            QString context = m.captured(3);
            if (!context.startsWith(u'"')) {  // a named constant of the file
                const QRegularExpression constant(QStringLiteral("\\b%1\\b[^=;]*=\\s*(\"[^\"]+\")").arg(context));
                const QRegularExpressionMatch value = constant.match(text);
                if (!value.hasMatch()) {
                    *error = QStringLiteral("%1: the context %2 of %3() is no string constant of the file")
                                 .arg(path, context, m.captured(1));
                    return false;
                }
                context = value.captured(1);
            }
            const QString definition = m.captured(0);
            const QString placeholder = QStringLiteral("@@helper@@");
            text.replace(definition, placeholder);
            // Only calls on a literal: a helper handed a QT_TRANSLATE_NOOP is read by lupdate as it is.
            text.replace(QRegularExpression(QStringLiteral("(?<![\\w:.>])%1\\(\\s*\"").arg(m.captured(1))),
                         QStringLiteral("QCoreApplication::translate(%1, \"").arg(context));
            text.replace(placeholder, definition);
            // A QT_TR_NOOP text of such a file is looked up by its tr() helper.
            if (m.captured(1) == u"tr")
                text.replace(QRegularExpression(QStringLiteral("(?<!\\w)QT_TR_NOOP\\(")),
                             QStringLiteral("QT_TRANSLATE_NOOP(%1, ").arg(context));
        }
        const QString target = to + path.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0) {
            *error = target + QStringLiteral(": ") + out.errorString();
            return false;
        }
    }
    return true;
}

} // namespace

class TranslationContextsTest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch{QDir::currentPath() + QStringLiteral("/translation-check-XXXXXX")};
    QHash<QString, Message> lookedUp;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        QString error;
        const QString copy = scratch.filePath(QStringLiteral("src"));
        QVERIFY2(copySources(QStringLiteral(NORDA_SOURCE_DIR "/src"), copy, &error), qPrintable(error));
        const QString extracted = scratch.filePath(QStringLiteral("extracted.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("absolute"), copy,
                       QStringLiteral("-ts"), extracted});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        lookedUp = readTs(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(lookedUp.size() > 100);
    }

    void eachLanguageTranslatesWhatTheCodeLooksUp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Spanish") << "norda_es.ts";
        QTest::newRow("English") << "norda_en.ts";
    }
    void eachLanguageTranslatesWhatTheCodeLooksUp()
    {
        QFETCH(QString, file);
        QString error;
        const QHash<QString, Message> committed = readTs(QStringLiteral(NORDA_SOURCE_DIR "/translations/") + file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList problems;
        for (const Message &m : committed)
            if (!lookedUp.contains(key(m)))
                problems << QStringLiteral("%1: %2 is never looked up by the code (stale, or under the wrong context)")
                                .arg(file, shown(m));
        for (const Message &m : std::as_const(lookedUp)) {
            const auto found = committed.constFind(key(m));
            if (found == committed.cend())
                problems << QStringLiteral("%1: %2 is missing (%3)").arg(file, shown(m), m.where);
            else if (!found->translated)
                problems << QStringLiteral("%1: %2 has no finished translation (%3)").arg(file, shown(m), m.where);
        }
        // One line each (a failure message would be cut short), then the count.
        problems.sort();
        for (const QString &problem : std::as_const(problems))
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 translation problems, listed above").arg(problems.size())));
    }
};

QTEST_GUILESS_MAIN(TranslationContextsTest)
#include "tst_translation_contexts.moc"
