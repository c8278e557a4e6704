/*
 * Builds the SQL of a search window: a WHERE line that compares one column with a typed word bound
 * to one placeholder, an optional active or inactive filter, and a wrapper statement kept as
 * lines. Predicado chooses between a LIKE pattern, a text comparison and a typed comparison.
 * clausulaWhere puts a matching column expression in front of that choice. ConsultaPesquisa keeps
 * marker lines so the condition and the ordering can each be replaced on their own. A bad operator
 * or a word that does not convert throws ErroFiltro.
 */
#include "PesquisaSql.h"

#include "frame/FormatSettings.h"
#include "frame/db/NamedSql.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace norda {

ErroFiltro::ErroFiltro() : NordaError(QCoreApplication::translate("Pesquisa", "Erro no filtro!")) {}

// Integer and floating types compare as numbers, and QDate and QDateTime by value; every other
// type id, strings and booleans included, compares as text.
TipoCampo tipoCampo(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return TipoCampo::Numero;
    case QMetaType::QDate:
        return TipoCampo::Data;
    case QMetaType::QDateTime:
        return TipoCampo::DataHora;
    default:
        return TipoCampo::Texto;
    }
}

QString nomeQuoted(const QString &nome)
{
    QString doubled = nome;
    // Doubling keeps an inner quote inside the name: my"col becomes "my""col".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

namespace {

const QStringList &operadoresComparacao()
{
    static const QStringList list{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                  QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    return list;
}

// Text columns, and the LIKE operators on any column, compare as text; only the six comparison
// operators on a number or date column compare values.
bool comparaComoTexto(const QString &operador, TipoCampo tipo)
{
    return tipo == TipoCampo::Texto || !operadoresComparacao().contains(operador);
}

QString comModo(const QString &expressao, ModoLetra modo)
{
    switch (modo) {
    case ModoLetra::Maiusculas:
        return QStringLiteral("Upper(") + expressao + u')';
    case ModoLetra::Minusculas:
        return QStringLiteral("Lower(") + expressao + u')';
    case ModoLetra::Identico:
        break;
    }
    return expressao;
}

// The number typed with a decimal comma or point, as the server reads it ("-12.5").
QString numeroCanonico(const QString &palavra)
{
    // Accepts an optional sign with digits and one comma or point, or a leading separator: "12",
    // "-12,5", ",5" and "12." pass, while "1.234,5" and "1e3" throw.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!numero.match(palavra).hasMatch())
        throw ErroFiltro();
    QString texto = palavra;
    texto.replace(u',', u'.');
    return texto;
}

QString dataCanonica(const QString &palavra, bool comHora)
{
    // The word is read in the short date format from FormatSettings. For a date-and-time column, a
    // time with seconds is tried first, then one without; a bare date is returned as "yyyy-MM-dd".
    const QString formato = FormatSettings::current().shortDateFormat;
    if (comHora) {
        for (const QString &hora : {QStringLiteral(" HH:mm:ss"), QStringLiteral(" HH:mm")}) {
            const QDateTime dataHora = QDateTime::fromString(palavra, formato + hora);
            if (dataHora.isValid())
                return dataHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
    }
    const QDate data = QDate::fromString(palavra, formato);
    if (!data.isValid())
        throw ErroFiltro();
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

// An empty word is null, as the suite's database takes an empty text: nothing compares equal to it.
QVariant textoOuNulo(const QString &texto)
{
    // A null QString variant, so the bound parameter is SQL NULL.
    return texto.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

} // namespace

QString semCuringas(const QString &palavra)
{
    QString texto = palavra;
    // The backslash is escaped first so that the backslashes added for % and _ are not doubled
    // again: "50%_a\b" becomes "50\%\_a\\b".
    texto.replace(u'\\', QStringLiteral("\\\\"));
    texto.replace(u'%', QStringLiteral("\\%"));
    texto.replace(u'_', QStringLiteral("\\_"));
    return texto;
}

Condicao Predicado(const QString &operador, const QString &valor, TipoCampo tipo, ModoLetra modo)
{
    const QString v = valor.trimmed();
    // Every condition uses the one placeholder ":PESQUISA_PALAVRA"; the word travels in
    // Condicao::valor and is never spliced into the text.
    const QString parametro = u':' + QLatin1String(kParametroPalavra);
    // In a letter-case mode the pattern side is wrapped too, e.g. "LIKE Upper(:PESQUISA_PALAVRA)",
    // to match clausulaWhere's wrapped column.
    const auto like = [&](const QString &padrao) { return Condicao{QStringLiteral("LIKE ") + comModo(parametro, modo), padrao}; };
    if (operador == QLatin1String("Contendo"))
        return like(u'%' + semCuringas(v) + u'%');
    if (operador == QLatin1String("Iniciado"))
        return like(semCuringas(v) + u'%');
    if (operador == QLatin1String("Finalizado"))
        return like(u'%' + semCuringas(v));
    // Any name other than the three LIKE names and the six operators throws.
    if (!operadoresComparacao().contains(operador))
        throw ErroFiltro();
    if (comparaComoTexto(operador, tipo))
        return {operador + u' ' + comModo(parametro, modo), textoOuNulo(v)};
    // What remains is a comparison operator on a Numero, Data or DataHora column, and the
    // parameter is cast to the column's kind. For example, ">=" with "1,5" on a number gives ">=
    // CAST(:PESQUISA_PALAVRA AS numeric)" bound to "1.5".
    const char *tipoSql = tipo == TipoCampo::Numero ? "numeric" : tipo == TipoCampo::Data ? "date" : "timestamp";
    // An empty word binds null instead of failing conversion.
    QVariant tipado = textoOuNulo({});
    if (!v.isEmpty())
        tipado = tipo == TipoCampo::Numero ? numeroCanonico(v) : dataCanonica(v, tipo == TipoCampo::DataHora);
    return {operador + QStringLiteral(" CAST(") + parametro + QStringLiteral(" AS ") + QLatin1String(tipoSql) + u')',
            tipado};
}

Condicao clausulaWhere(const QString &campoServidor, TipoCampo tipo, const QString &operador,
                       const QString &palavra, ModoLetra modo)
{
    if (campoServidor.isEmpty())
        throw ErroFiltro();
    Condicao condicao = Predicado(operador, palavra, tipo, modo);
    const QString campo = nomeQuoted(campoServidor);
    QString expressao = campo;
    // Same test as in Predicado, so both sides are text together. Dates become text in the grid's
    // day/month/year form, and everything else through CAST AS text.
    if (comparaComoTexto(operador, tipo)) {
        // Dates compare as the grid shows them.
        const QString texto = tipo == TipoCampo::Data ? QStringLiteral("to_char(") + campo + QStringLiteral(", 'DD/MM/YYYY')")
            : tipo == TipoCampo::DataHora ? QStringLiteral("to_char(") + campo + QStringLiteral(", 'DD/MM/YYYY HH24:MI:SS')")
                                          : QStringLiteral("CAST(") + campo + QStringLiteral(" AS text)");
        expressao = comModo(texto, modo);
    }
    // For example, NOME with "Contendo", "ab" and Maiusculas gives 'WHERE Upper(CAST("NOME" AS
    // text)) LIKE Upper(:PESQUISA_PALAVRA)' bound to "%ab%".
    condicao.texto = QStringLiteral("WHERE ") + expressao + u' ' + condicao.texto;
    return condicao;
}

QString clausulaAtivo(const QString &campoServidor, TipoCampo tipo, bool ativos, bool inativos)
{
    // Both boxes checked or neither: no filter.
    if (ativos == inativos)
        return {};
    const QString campo = nomeQuoted(campoServidor);
    const QString valor = ativos ? QStringLiteral("1") : QStringLiteral("0");
    // A numeric column compares with a bare 1 or 0; any other column compares its text with '1' or
    // '0'.
    if (tipo == TipoCampo::Numero)
        return QStringLiteral(" AND ") + campo + QStringLiteral(" = ") + valor + u' ';
    return QStringLiteral(" AND CAST(") + campo + QStringLiteral(" AS text) = '") + valor + QStringLiteral("' ");
}

const QString ConsultaPesquisa::MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString ConsultaPesquisa::MarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// The base statement is one entry even when it spans several lines; only the marker entries are
// looked up later.
ConsultaPesquisa::ConsultaPesquisa(const QString &sql)
    : m_linhas{QStringLiteral("SELECT T.*  FROM ("), db::withoutFinalSeparator(sql), QStringLiteral(") T "), MarcaWhere,
               MarcaOrdem}
{
}

void ConsultaPesquisa::defineCondicao(const QStringList &linhas)
{
    // Both markers are found again on each call. With the initial lines, where is 3 and ordem is
    // 4, so nothing is removed and the new lines go in from index 4.
    const qsizetype where = m_linhas.indexOf(MarcaWhere);
    const qsizetype ordem = m_linhas.indexOf(MarcaOrdem);
    m_linhas.remove(where + 1, ordem - where - 1);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        m_linhas.insert(where + 1 + i, linhas.at(i));
}

void ConsultaPesquisa::defineOrdem(const QString &linha)
{
    const qsizetype ordem = m_linhas.indexOf(MarcaOrdem);
    // Truncating just after the marker drops the previous ordering line before the new one is
    // appended.
    m_linhas.resize(ordem + 1);
    m_linhas << linha;
}

} // namespace norda
