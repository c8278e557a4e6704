#include "FormataCampo.h"

#include <QList>

namespace norda::routing::writers {

QString formataCampo(const QString &value, Campo kind, int width)
{
    QList<uint> chars = value.trimmed().toUcs4();
    const uint pad = kind == Campo::A ? u' ' : u'0';
    if (chars.size() < width) {
        const qsizetype missing = width - chars.size();
        if (kind == Campo::A)
            chars.insert(chars.size(), missing, pad);
        else
            chars.insert(0, missing, pad);
    }
    chars.resize(qMax(width, 0));
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
}

} // namespace norda::routing::writers
