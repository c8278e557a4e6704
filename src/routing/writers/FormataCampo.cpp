#include "FormataCampo.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <array>

namespace norda::routing::writers {

namespace {
bool controle(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
} // namespace

QString semControles(const QString &text)
{
    const auto primeiro = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return controle(c.unicode()); });
    if (primeiro == text.cend())
        return text;  // the usual case: shared, not copied
    QString out = text;
    for (QChar &c : out)
        if (controle(c.unicode()))
            c = u' ';
    return out;
}

QString campoSeparado(const QString &text) { return semControles(text).replace(u';', u','); }

namespace {

bool temSubstituto(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

// Appends the text without control characters, padded and cut to the width (see ajustaLargura).
void acrescentaLimpo(QString &linha, const QString &texto, qsizetype largura, const QString &pad, bool padNaFrente)
{
    if (pad.size() != 1 || temSubstituto(texto) || pad.front().isSurrogate()) {
        // Characters beyond the 16-bit range count one each, and a pad may be longer than one
        // character: counted and cut as code points, whole pads added until the width is reached.
        QList<uint> chars = texto.toUcs4();
        const QList<uint> padChars = pad.toUcs4();
        while (!padChars.isEmpty() && chars.size() < largura) {
            if (padNaFrente)
                chars = padChars + chars;
            else
                chars += padChars;
        }
        chars.resize(qMin(chars.size(), largura));
        linha += QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
        return;
    }
    // The usual case: the field's place made at once in the pad, the text copied into it.
    const qsizetype n = qMin(texto.size(), largura);
    const qsizetype inicio = linha.size();
    linha.resize(inicio + largura, pad.front());
    std::copy_n(texto.cbegin(), n, linha.begin() + inicio + (padNaFrente ? largura - n : 0));
}

const QString &enchimentoDe(Campo kind)
{
    static const QString branco = QStringLiteral(" "), zero = QStringLiteral("0");
    return kind == Campo::A ? branco : zero;
}

} // namespace

QString ajustaLargura(const QString &text, int width, const QString &pad, bool padNaFrente)
{
    QString campo;
    acrescentaLimpo(campo, semControles(text), qMax(width, 0), pad, padNaFrente);
    return campo;
}

void acrescentaCampo(QString &linha, const QString &value, Campo kind, int width)
{
    acrescentaLimpo(linha, semControles(value).trimmed(), qMax(width, 0), enchimentoDe(kind), kind == Campo::N);
}

QString formataCampo(const QString &value, Campo kind, int width)
{
    // Fillers (empty fields) come on every line: made once per kind and width, then shared.
    constexpr int kLarguraEnchimento = 64;
    static const auto enchimentos = [] {
        std::array<std::array<QString, kLarguraEnchimento + 1>, 2> e;
        for (int w = 0; w <= kLarguraEnchimento; ++w) {
            e[0][w] = QString(w, u' ');
            e[1][w] = QString(w, u'0');
        }
        return e;
    }();
    if (value.isEmpty() && width >= 0 && width <= kLarguraEnchimento)
        return enchimentos[kind == Campo::A ? 0 : 1][width];
    QString campo;
    acrescentaCampo(campo, value, kind, width);
    return campo;
}

namespace {

// ASCII digits with at most one point, no more integer digits than the width.
bool numeroCabe(const QString &value, int width)
{
    const QString texto = value.trimmed();
    qsizetype ponto = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'.' && ponto < 0)
            ponto = i;
        else if (texto.at(i) < u'0' || texto.at(i) > u'9')
            return false;
    }
    return (ponto < 0 ? texto.size() : ponto) <= width;
}

} // namespace

void acrescentaNumero(QString &linha, const QString &value, int width, const std::function<Refusal()> &recusa)
{
    if (!numeroCabe(value, width))
        throw recusa();
    acrescentaCampo(linha, value, Campo::N, width);
}

Refusal valorForaDoFormato(const QString &registro, const QString &campo, const QString &valor)
{
    return Refusal(QCoreApplication::translate("RemessaWriters",
                                                  "O valor \"%1\" do campo %2 (%3) não cabe no formato do arquivo.")
                          .arg(valor, campo, registro));
}

} // namespace norda::routing::writers
