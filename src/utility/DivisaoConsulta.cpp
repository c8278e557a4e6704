/*
 * Splits a SELECT into head, condition and ordering by scanning it once with Varredura. Varredura
 * records where the top-level WHERE and ORDER BY sit, and clears its limpa flag on anything that
 * makes the split unreliable. divideConsulta turns those positions into PartesConsulta.
 * ordenaConsultaPorCampo rebuilds the statement from the parts with a new ORDER BY on one field,
 * and switches to descending when the old ordering is exactly the ascending text it writes itself.
 */
#include "DivisaoConsulta.h"

#include "frame/db/NamedSql.h"

namespace norda {

namespace {

// Letters, digits, '_' and '$' make up one word, so "x_where" or "a$order" is never read as a
// keyword.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Walks a statement the way the server reads it (db::sqlPieceAt): quotes, dollar quotes and
// comments are skipped; words outside parentheses are reported with their position.
struct Varredura {
    // Start and end offsets of the first top-level WHERE and of the ORDER BY (the end is past BY);
    // -1 while not seen.
    qsizetype ondeWhere = -1, fimWhere = -1;
    qsizetype ondeOrdem = -1, fimOrdem = -1;
    // Cleared as soon as the statement cannot be split; the loop stops at that point.
    bool limpa = true;
    bool terminaEmComentario = false;  // the text ends inside a "--" comment

    explicit Varredura(const QString &s)
    {
        const qsizetype n = s.size();
        int profundidade = 0;
        qsizetype i = 0;
        while (i < n && limpa) {
            const QChar c = s[i];
            // A quote, dollar quote or comment starting at i is skipped whole. A "--" comment that
            // runs to the end of the text still counts as complete and is only recorded. Any other
            // unclosed piece refuses the split.
            if (const std::optional<db::SqlPiece> piece = db::sqlPieceAt(s, i)) {
                if (!piece->closed && piece->lineComment)
                    terminaEmComentario = true;
                else if (!piece->closed)
                    limpa = false;
                i = piece->end;
            } else if (c == u'(') {
                ++profundidade;
                ++i;
            } else if (c == u')') {
                // A ')' with no open '(' refuses the split.
                if (--profundidade < 0)
                    limpa = false;
                ++i;
            } else if (c == u';') {
                if (profundidade == 0)
                    limpa = false;
                ++i;
            } else if (isWordChar(c)) {
                const qsizetype j = db::sqlWordEnd(s, i);
                // Only words at depth zero count, so a WHERE or ORDER BY inside a subquery or
                // window stays part of the head or condition.
                if (profundidade == 0)
                    palavra(s, i, j);
                i = j;
            } else {
                ++i;
            }
        }
        // Parentheses still open at the end, as in "select (a", also refuse the split.
        if (profundidade != 0)
            limpa = false;
    }

    void palavra(const QString &s, qsizetype inicio, qsizetype fim)
    {
        const QStringView w = QStringView(s).mid(inicio, fim - inicio);
        auto is = [&](const char *k) { return w.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
        if (is("where")) {
            // Only the first top-level WHERE is recorded.
            if (ondeWhere < 0) {
                ondeWhere = inicio;
                fimWhere = fim;
            }
        } else if (is("order")) {
            // ORDER followed by blanks and BY.
            qsizetype j = fim;
            while (j < s.size() && s[j].isSpace())
                ++j;
            qsizetype k = j;
            while (k < s.size() && isWordChar(s[k]))
                ++k;
            // ORDER is taken as a clause only when blanks follow it and the next word is BY;
            // otherwise it is an ordinary word.
            if (j == fim || QStringView(s).mid(j, k - j).compare(QLatin1String("by"), Qt::CaseInsensitive) != 0)
                return;
            // A second top-level ORDER BY refuses the split, though the offsets move to the latest
            // one.
            if (ondeOrdem >= 0)
                limpa = false;
            ondeOrdem = inicio;
            fimOrdem = k;
        } else if (is("limit") || is("offset") || is("fetch") || is("for")) {
            limpa = false;
        }
    }
};

} // namespace

std::optional<PartesConsulta> divideConsulta(const QString &sql)
{
    const Varredura v(sql);
    // Also refused when the ORDER BY comes before the WHERE.
    if (!v.limpa || (v.ondeWhere >= 0 && v.ondeOrdem >= 0 && v.ondeOrdem < v.ondeWhere))
        return std::nullopt;
    PartesConsulta partes;
    partes.temWhere = v.ondeWhere >= 0;
    partes.temOrdem = v.ondeOrdem >= 0;
    // The head ends at the WHERE, else at the ORDER BY, else at the end. For "select * from t
    // where a=1 order by b" the head is "select * from t ", the condition " a=1 " and the ordering
    // " b".
    const qsizetype fimCabeca = partes.temWhere ? v.ondeWhere : partes.temOrdem ? v.ondeOrdem : sql.size();
    partes.cabeca = sql.left(fimCabeca);
    if (partes.temWhere)
        partes.condicao = sql.mid(v.fimWhere, (partes.temOrdem ? v.ondeOrdem : sql.size()) - v.fimWhere);
    if (partes.temOrdem)
        partes.ordem = sql.mid(v.fimOrdem);
    return partes;
}

std::optional<QString> ordenaConsultaPorCampo(const QString &sql, const QString &campoQuoted)
{
    const std::optional<PartesConsulta> partes = divideConsulta(sql);
    if (!partes)
        return std::nullopt;
    // The trimmed condition is put back after " where "; an empty condition drops the WHERE
    // entirely.
    QString texto = partes->cabeca;
    const QString condicao = partes->condicao.trimmed();
    if (!condicao.isEmpty())
        texto += QStringLiteral(" where ") + condicao;
    const QString ordemAntiga = partes->ordem.trimmed();
    // When the old ordering is just the quoted field, the statement comes back with no ORDER BY at
    // all.
    if (ordemAntiga == campoQuoted)
        return texto;
    const QString ascendente = campoQuoted + QStringLiteral(" ASC /* ORDER ASC */");
    // What comes before the new ordering must not end inside a "--" comment.
    if (Varredura(texto).terminaEmComentario)
        texto += u'\n';
    texto += QStringLiteral(" order by ")
        + (ordemAntiga == ascendente ? campoQuoted + QStringLiteral(" DESC /* ORDER DESC */") : ascendente);
    return texto;
}

} // namespace norda
