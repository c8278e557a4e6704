#pragma once

#include "frame/Errors.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace norda {

// A search the windows cannot turn into a condition: an operator outside their lists, a word that
// is not a number or a date for such a column, no column chosen.
class ErroFiltro : public NordaError {
public:
    ErroFiltro();
};

// How a column compares: as text, or by value as a number, a date or a date and time.
enum class TipoCampo { Texto, Numero, Data, DataHora };
TipoCampo tipoCampo(QMetaType type);

// Letter-case mode of a search: "&Maiúsculas", "Mi&núsculas", "&Idêntico".
enum class ModoLetra { Maiusculas, Minusculas, Identico };

// A name quoted for SQL, inner double quotes doubled.
QString nomeQuoted(const QString &nome);

// A condition with the placeholder of its one bound value.
struct Condicao {
    QString texto;
    QVariant valor;
};

// Name of the placeholder that carries the typed word.
inline constexpr const char *kParametroPalavra = "PESQUISA_PALAVRA";

// The word with LIKE's wildcards "%", "_" and its escape "\" escaped, so that each matches itself.
QString semCuringas(const QString &palavra);

// What follows the column for an operator of the lists ("Contendo", "Iniciado", "Finalizado", "=",
// "<", "<=", ">", ">=", "<>") and the typed word without surrounding blanks. The LIKE operators
// and text columns compare text in the letter-case mode; the others compare a number or a date
// typed dd/mm/yyyy with the column's own type. An empty word compares with null. Throws
// ErroFiltro for any other operator and for a word that does not convert.
Condicao Predicado(const QString &operador, const QString &valor, TipoCampo tipo = TipoCampo::Texto,
                   ModoLetra modo = ModoLetra::Identico);

// The search line: "WHERE " + the column expression + " " + Predicado.
Condicao clausulaWhere(const QString &campoServidor, TipoCampo tipo, const QString &operador,
                       const QString &palavra, ModoLetra modo);

// The active filter line: " AND <field> = 1 " with only the active rows, " = 0 " with only the
// inactive ones, empty with both.
QString clausulaAtivo(const QString &campoServidor, TipoCampo tipo, bool ativos, bool inativos);

// The search statement around a base SELECT (its final ";" dropped), as lines: the wrapper, the base statement, and the
// two marker lines where the condition and the ordering go.
class ConsultaPesquisa {
public:
    static const QString MarcaWhere;
    static const QString MarcaOrdem;

    explicit ConsultaPesquisa(const QString &sql = {});

    // Replaces the lines after the WHERE marker (up to the ORDER BY marker).
    void defineCondicao(const QStringList &linhas);
    // Replaces the ORDER BY marker and everything after it by the marker and the line.
    void defineOrdem(const QString &linha);
    QString texto() const { return m_linhas.join(u'\n'); }
    const QStringList &linhas() const { return m_linhas; }

private:
    QStringList m_linhas;
};

} // namespace norda
