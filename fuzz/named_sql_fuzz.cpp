// The reading of SQL text changes nothing but what it is asked to: the numbered statement differs
// from the written one only where a ":name" became "$k" (names in order), and dropping the final
// separator only blanks ";" characters at the end of the code.
// Input: the statement.

#include "frame/db/NamedSql.h"

#include <cstdint>
#include <cstdlib>

using namespace norda::db;

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

void checkNumbered(const QString &sql)
{
    const NamedSql parsed = parseNamedSql(sql);
    qsizetype i = 0;
    qsizetype j = 0;
    int placeholders = 0;
    while (i < sql.size() && j < parsed.numbered.size()) {
        if (sql[i] == parsed.numbered[j]) {
            ++i;
            ++j;
            continue;
        }
        if (sql[i] != u':' || parsed.numbered[j] != u'$')
            std::abort();
        const qsizetype name = ++i;
        while (i < sql.size() && isNameChar(sql[i]))
            ++i;
        const qsizetype number = ++j;
        while (j < parsed.numbered.size() && parsed.numbered[j].isDigit())
            ++j;
        ++placeholders;
        if (parsed.numbered.mid(number, j - number).toInt() != placeholders
            || parsed.names.value(placeholders - 1) != sql.mid(name, i - name).toUpper())
            std::abort();
    }
    if (i != sql.size() || j != parsed.numbered.size() || placeholders != parsed.names.size())
        std::abort();
}

void checkSeparator(const QString &sql)
{
    const QString without = withoutFinalSeparator(sql);
    if (without.size() != sql.size())
        std::abort();
    for (qsizetype i = 0; i < sql.size(); ++i)
        if (without[i] != sql[i] && !(sql[i] == u';' && without[i] == u' '))
            std::abort();
    if (withoutFinalSeparator(without) != without || parseNamedSql(without).names != parseNamedSql(sql).names)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    checkNumbered(sql);
    checkSeparator(sql);
    return 0;
}
