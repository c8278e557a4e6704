/*
 * Wraps single SQL statements run through db::Statement on the currently attached connection. It
 * reads the server time, the current company, the database user and configuration values, and
 * returns the next sequence value. It also stages values in NORDA.CLAUSULA_IN under a key, and
 * reads then consumes the marked session parameters that dbSync turns into connection parameters.
 * Each call builds, runs and drops its own statement.
 */
#include "SharedRoutines.h"

#include "Errors.h"
#include "db/Decimal.h"
#include "db/Statement.h"

#include <QCoreApplication>

namespace norda {

using db::Statement;

QDateTime dataHoraServidor()
{
    // localtimestamp(0) is the server's local time with the fractional seconds cut off.
    return Statement(QStringLiteral("SELECT localtimestamp(0) \"Data\"")).scalar().toDateTime();
}

QVariant empresaAtual()
{
    const QVariant v = Statement(QStringLiteral("select norda.pkg_norda_get_empresa() EMPRESA")).scalar();
    // A null result, no current company, stays null; otherwise it is returned as a 64-bit integer.
    return v.isNull() ? v : QVariant(v.toLongLong());
}

QString nomeEmpresa(double codigoEmpresa)
{
    // Zero or negative means all companies, and no query is run.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    return Statement(QStringLiteral("select RAZAO_SOCIAL NOME from NORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"))
        .bind(QStringLiteral("empresa"), codigoEmpresa)
        .scalar()
        .toString()
        .toUpper();
}

QString usuarioBanco()
{
    return Statement(QStringLiteral("select current_user \"USER\"")).scalar().toString();
}

int codigoUsuarioBanco()
{
    return Statement(QStringLiteral("select oid::integer \"CODIGO_USER\" from pg_roles where rolname = current_user"))
        .scalar()
        .toInt();
}

QString buscaValorTabelaSql(SqlName table, SqlName column, SqlName keyColumn, SqlFragment extraCondition)
{
    // Names and the extra condition are joined as text; only the key is bound. Table T, column C,
    // key K and extra "X = 1" give "SELECT C FROM T WHERE K = :1\nAND (X = 1)".
    QString sql = QStringLiteral("SELECT ") + column.toString() + QStringLiteral(" FROM ") + table.toString()
        + QStringLiteral(" WHERE ") + keyColumn.toString() + QStringLiteral(" = :1");
    const QString extra = extraCondition.toString();
    if (!extra.isEmpty())
        sql += QStringLiteral("\nAND (") + extra + u')';
    return sql;
}

QVariant buscaValorTabela(SqlName table, SqlName column, SqlName keyColumn, const QVariant &key,
                          SqlFragment extraCondition)
{
    // The key is bound with its own type; the server compares it as the key column's type.
    return Statement(buscaValorTabelaSql(table, column, keyColumn, extraCondition))
        .bind(QStringLiteral("1"), key)
        .scalar();
}

QVariant valorConfiguracao(SqlName column)
{
    return Statement(QStringLiteral("SELECT ") + column.toString() + QStringLiteral(" FROM NORDA.CONFIG_NORDA")).scalar();
}

double proximoSequencial(const QString &sequence)
{
    // Surrounding spaces are dropped before the name is bound and before it appears in the error.
    const QString name = sequence.trimmed();
    try {
        // nextval takes the name as a bound value: nothing of it is glued into the statement.
        return Statement(QStringLiteral("SELECT nextval(CAST(:seq AS text)::regclass) SEQUENCIAL"))
            .bind(QStringLiteral("seq"), name)
            .scalar()
            .toDouble();
    } catch (const std::exception &) {
        // Any failure of the statement is reported as the sequence not existing.
        throw NordaError(QCoreApplication::translate("SharedRoutines", "Sequence %1 não existe!").arg(name));
    }
}

void limpaClausulaIn(int chave)
{
    Statement(QStringLiteral("DELETE FROM NORDA.CLAUSULA_IN WHERE CHAVE = :Chave")).bind(QStringLiteral("Chave"), chave).exec();
}

void gravaClausulaIn(int chave, const QVariant &value)
{
    QString column;
    // A null value maps to UnknownType and falls to the error; a decimal is handled as a number.
    switch (value.isNull() ? QMetaType::UnknownType : db::isDecimal(value) ? QMetaType::Double : value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Char: case QMetaType::UChar:
    case QMetaType::SChar:
        // Each column text also closes the column list of the INSERT.
        column = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate: case QMetaType::QDateTime:
        column = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
        column = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw NordaError(QCoreApplication::translate("SharedRoutines", "Tipo de dado inválido!"));
    }
    QVariant typed = value;
    // A plain date is stored as a timestamp at midnight.
    if (value.typeId() == QMetaType::QDate)
        typed = QDateTime(value.toDate(), QTime(0, 0));
    Statement(QStringLiteral("INSERT INTO NORDA.CLAUSULA_IN ( CHAVE , \n") + column + QStringLiteral("\nVALUES ( :CHAVE , :DADOS )"))
        .bind(QStringLiteral("CHAVE"), chave)
        .bind(QStringLiteral("DADOS"), typed)
        .exec();
}

QString parametrosSessao()
{
    const QString marker = QStringLiteral("*BDE*");
    QSqlQuery rows = Statement(QStringLiteral(
        "select name, c_value from norda.norda_session where name like '*BDE*%' order by n_value")).exec();
    QStringList lines;
    // remove drops every occurrence of the marker: name "*BDE*USER NAME" with value "x" gives
    // "USER NAME=x".
    while (rows.next())
        lines << rows.value(0).toString().remove(marker) + u'=' + rows.value(1).toString();
    // The rows are deleted once read, so a second call returns an empty text.
    Statement(QStringLiteral("delete from norda.norda_session where name like '*BDE*%'")).exec();
    return lines.join(u'\n');
}

} // namespace norda
