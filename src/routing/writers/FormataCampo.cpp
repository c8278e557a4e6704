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

} // namespace

namespace {

// ajustaLargura of a text without control characters.
QString ajustaLimpo(const QString &texto, qsizetype largura, const QString &pad, bool padNaFrente)
{
    if (temSubstituto(texto) || temSubstituto(pad)) {
        // Characters beyond the 16-bit range count one each: counted and cut as code points.
        QList<uint> chars = texto.toUcs4();
        const QList<uint> padChars = pad.toUcs4();
        while (!padChars.isEmpty() && chars.size() < largura) {
            if (padNaFrente)
                chars = padChars + chars;
            else
                chars += padChars;
        }
        chars.resize(qMin(chars.size(), largura));
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size());
    }
    if (texto.size() >= largura || pad.isEmpty())
        return texto.left(largura);
    if (pad.size() == 1) {
        // The usual case: one allocation, the text at its end or its start.
        QString campo(largura, pad.front());
        std::copy(texto.cbegin(), texto.cend(), campo.begin() + (padNaFrente ? largura - texto.size() : 0));
        return campo;
    }
    // As many whole pads as it takes to reach the width; the cut keeps the first characters.
    const QString enchimento = pad.repeated((largura - texto.size() + pad.size() - 1) / pad.size());
    return QString(padNaFrente ? enchimento + texto : texto + enchimento).left(largura);
}

} // namespace

QString ajustaLargura(const QString &text, int width, const QString &pad, bool padNaFrente)
{
    return ajustaLimpo(semControles(text), qMax(width, 0), pad, padNaFrente);
}

QString formataCampo(const QString &value, Campo kind, int width)
{
    static const QString branco = QStringLiteral(" "), zero = QStringLiteral("0");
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
    return ajustaLimpo(semControles(value).trimmed(), qMax(width, 0), kind == Campo::A ? branco : zero, kind == Campo::N);
}

std::optional<QString> numeroNoCampo(const QString &value, int width)
{
    // ASCII digits with at most one point.
    const QString texto = value.trimmed();
    qsizetype ponto = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'.' && ponto < 0)
            ponto = i;
        else if (texto.at(i) < u'0' || texto.at(i) > u'9')
            return std::nullopt;
    }
    if ((ponto < 0 ? texto.size() : ponto) > width)
        return std::nullopt;
    return formataCampo(texto, Campo::N, width);
}

QString formataNumero(const QString &value, int width, const QString &registro, const QString &campo)
{
    if (std::optional<QString> campoFormatado = numeroNoCampo(value, width))
        return *std::move(campoFormatado);
    throw valorForaDoFormato(registro, campo, value);
}

NordaError valorForaDoFormato(const QString &registro, const QString &campo, const QString &valor)
{
    return NordaError(QCoreApplication::translate("RemessaWriters",
                                                  "O valor \"%1\" do campo %2 (%3) não cabe no formato do arquivo.")
                          .arg(valor, campo, registro));
}

} // namespace norda::routing::writers
