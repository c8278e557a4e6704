#include "RespostaCadastro.h"

#include "ReplyText.h"

#include <QXmlStreamReader>

namespace norda::registry {
namespace {

// The document manager writes texts with HTML entities (&Ccedil;), which XML does not declare:
// they are read as the characters they stand for; any other undeclared entity stays an error.
class EntidadesHtml : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString &name) override
    {
        const QString reference = u'&' + name + u';';
        const QString decoded = decodificaHtml(reference);
        return decoded == reference ? QString() : decoded;
    }
};

// One document whose root is retConsCad, without a DTD, read to its end without error.
bool documentoCompleto(const QString &texto)
{
    if (texto.contains(QChar(u'\0')))
        return false;
    EntidadesHtml entidades;
    QXmlStreamReader xml(texto);
    xml.setEntityResolver(&entidades);
    bool raiz = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartElement:
            if (!raiz && xml.name() != u"retConsCad")
                return false;
            raiz = true;
            break;
        default:
            break;
        }
    }
    return raiz && !xml.hasError();
}

// The infCad blocks, by plain text search like the rest of the reading.
QStringList blocos(const QString &texto)
{
    const QString open = QStringLiteral("<infCad>"), close = QStringLiteral("</infCad>");
    QStringList out;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = texto.indexOf(open, from);
        if (start < 0)
            break;
        const qsizetype end = texto.indexOf(close, start);
        if (end < 0)
            break;
        out << texto.mid(start, end + close.size() - start);
        from = end + close.size();
    }
    return out;
}

} // namespace

bool RespostaCadastro::definitiva() const
{
    if (!completa)
        return false;
    if (cStat == u"111" || cStat == u"112")
        return !registros.isEmpty();
    return cStat == u"259" || cStat == u"264";
}

RespostaCadastro leRespostaCadastro(const QString &texto)
{
    RespostaCadastro r;
    if (!documentoCompleto(texto))
        return r;
    r.completa = true;
    r.cStat = GetValueTag(QStringLiteral("cStat"), texto);
    r.xMotivo = GetValueTag(QStringLiteral("xMotivo"), texto);
    r.registros = blocos(texto);
    return r;
}

} // namespace norda::registry
