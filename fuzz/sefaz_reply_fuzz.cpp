// The registration reply reader: whatever the document manager sends, no crash, no sanitizer
// report, and a verdict only from one complete retConsCad document.
#include "registry/ReplyText.h"
#include "registry/RespostaCadastro.h"

#include <cstdint>
#include <cstdlib>

using namespace norda::registry;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const RespostaCadastro r = leRespostaCadastro(texto);
    if (!r.completa) {
        if (!r.cStat.isEmpty() || !r.registros.isEmpty() || r.definitiva())
            std::abort();  // something read from a reply that is no complete document
        return 0;
    }
    if (texto.contains(QChar(u'\0')))
        std::abort();
    // The same document cut before its last tag ends is no longer complete.
    const qsizetype last = texto.lastIndexOf(u'<');
    if (last < 0 || leRespostaCadastro(texto.left(last)).completa)
        std::abort();
    for (const QString &bloco : r.registros) {
        if (!bloco.startsWith(QStringLiteral("<infCad>")) || !bloco.endsWith(QStringLiteral("</infCad>")))
            std::abort();
        for (const char *tag : {"cSit", "xNome", "xFant", "IE", "xLgr", "xMun", "CEP"})
            decodificaHtml(GetValueTag(QString::fromLatin1(tag), bloco));
    }
    return 0;
}
