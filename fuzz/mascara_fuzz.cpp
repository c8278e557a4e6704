// Feeds arbitrary texts and secrets to the masking of log rows and lines: the first byte gives the
// secret's length, the secret follows, then the text (a peer's answer, a message). The masked text
// never holds the secret, as written, fully percent-encoded or JSON-escaped; never a crash. Secrets holding "*"
// are left out (the mask itself could rebuild them).

#include "monitoring/Mascara.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t tamanho = data[0] % 16 + 1;
    if (size < 1 + tamanho)
        return 0;
    const QString segredo = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(tamanho));
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data + 1 + tamanho), qsizetype(size - 1 - tamanho));
    if (segredo.isEmpty() || segredo.contains(u'*'))
        return 0;
    const QString mascarado = norda::monitoring::mascaraSegredos(texto, {segredo});
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray{segredo}).toJson(QJsonDocument::Compact)).mid(2).chopped(2);
    if (mascarado.contains(segredo) || mascarado.contains(QString::fromLatin1(QUrl::toPercentEncoding(segredo))) ||
        mascarado.contains(json))
        std::abort();
    return 0;
}
