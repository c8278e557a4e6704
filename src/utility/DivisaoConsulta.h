#pragma once

#include <QString>
#include <optional>

namespace norda {

// A SELECT statement split at its own WHERE and ORDER BY, the ones outside parentheses, quotes and
// comments: a subquery or a window function keeps its clauses inside the condition or the head.
struct PartesConsulta {
    QString cabeca;    // up to the WHERE (or up to the ORDER BY when there is no WHERE)
    QString condicao;  // between WHERE and ORDER BY (or the end); empty without WHERE
    QString ordem;     // after ORDER BY; empty without ORDER BY
    bool temWhere = false;
    bool temOrdem = false;
};

// No value when the statement has no clean split: an unterminated quote or comment, unbalanced
// parentheses, a second ORDER BY or one before the WHERE, or a clause that must follow the
// ordering (LIMIT, OFFSET, FETCH, FOR, or a ';').
std::optional<PartesConsulta> divideConsulta(const QString &sql);

// The statement ordered by a quoted field: ascending, or descending when it was ordered ascending
// by that field; the condition stays. No value when the statement has no clean split.
std::optional<QString> ordenaConsultaPorCampo(const QString &sql, const QString &campoQuoted);

} // namespace norda
