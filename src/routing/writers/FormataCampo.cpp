#include "FormataCampo.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace norda::routing::writers {

namespace {
bool controle(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
} // namespace

QString semControles(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (controle(c.unicode()))
            c = u' ';
    return out;
}

QString campoSeparado(const QString &text) { return semControles(text).replace(u';', u','); }

QString ajustaLargura(const QString &text, int width, const QString &pad, bool padNaFrente)
{
    QList<uint> chars = semControles(text).toUcs4();
    const QList<uint> padChars = pad.toUcs4();
    while (!padChars.isEmpty() && chars.size() < width) {
        if (padNaFrente)
            chars = padChars + chars;
        else
            chars += padChars;
    }
    chars.resize(qMin(chars.size(), qsizetype(qMax(width, 0))));
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
}

QString formataCampo(const QString &value, Campo kind, int width)
{
    return kind == Campo::A ? ajustaLargura(semControles(value).trimmed(), width, QStringLiteral(" "), false)
                            : ajustaLargura(semControles(value).trimmed(), width, QStringLiteral("0"), true);
}

QString formataNumero(const QString &value, int width, const QString &registro, const QString &campo)
{
    static const QRegularExpression numero(QStringLiteral("^\\d*(\\.\\d*)?$"));
    const QString texto = value.trimmed();
    const qsizetype ponto = texto.indexOf(u'.');
    const qsizetype inteiros = ponto < 0 ? texto.size() : ponto;
    if (!numero.match(texto).hasMatch() || inteiros > width)
        throw valorForaDoFormato(registro, campo, value);
    return formataCampo(texto, Campo::N, width);
}

Refusal valorForaDoFormato(const QString &registro, const QString &campo, const QString &valor)
{
    return Refusal(QCoreApplication::translate("RemessaWriters",
                                                  "O valor \"%1\" do campo %2 (%3) não cabe no formato do arquivo.")
                          .arg(valor, campo, registro));
}

} // namespace norda::routing::writers
