#pragma once

#include <QString>
#include <cstddef>

namespace norda {

// A table, column or sequence name, or an SQL fragment, that may be glued into SQL text. The
// constructor is consteval: only string literals of the code can make one, never outside input.
class SqlName {
public:
    template <std::size_t N>
    consteval SqlName(const char (&text)[N]) : m_text(text)
    {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const char c = text[i];
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '_' || c == '.' || c == ' ';
            if (!ok)
                throw "SqlName: only letters, digits, '_', '.' and blanks";
        }
    }
    QString toString() const { return QString::fromLatin1(m_text); }

private:
    const char *m_text;
};

// An SQL condition written in the code (it may hold operators and quotes, never outside input).
class SqlFragment {
public:
    consteval SqlFragment() : m_text("") {}
    template <std::size_t N>
    consteval SqlFragment(const char (&text)[N]) : m_text(text) {}
    QString toString() const { return QString::fromUtf8(m_text); }

private:
    const char *m_text;
};

} // namespace norda
