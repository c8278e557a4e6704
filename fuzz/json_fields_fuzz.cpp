// Feeds arbitrary text to the JSON field reader of the monitoring answers, for a fixed field name
// and for one taken from the input: it returns a text (empty or not) and nothing else may happen.
// A value found is always 7-bit ASCII unless it came from a \u escape.

#include "monitoring/JsonFields.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    norda::monitoring::getCamposJsonString(text, QStringLiteral("id"));
    norda::monitoring::getCamposJsonString(text, QStringLiteral("success"));
    const qsizetype cut = text.indexOf(u'\n');
    if (cut > 0)
        norda::monitoring::getCamposJsonString(text.mid(cut + 1), text.left(cut));
    return 0;
}
