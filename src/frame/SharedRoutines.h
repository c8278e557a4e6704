#pragma once

#include "SqlName.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace norda {

// Routines every window calls. Each one that touches the database runs one short statement on
// the module's connection; none keeps state between calls.
QDateTime dataHoraServidor();
QVariant empresaAtual();
QString nomeEmpresa(double codigoEmpresa);
QString usuarioBanco();
int codigoUsuarioBanco();

QString buscaValorTabelaSql(SqlName table, SqlName column, SqlName keyColumn, SqlFragment extraCondition = {});
QVariant buscaValorTabela(SqlName table, SqlName column, SqlName keyColumn, const QVariant &key,
                          SqlFragment extraCondition = {});
QVariant valorConfiguracao(SqlName column);

// Next value of a schema-qualified sequence; blanks around the name are ignored.
// Any failure raises "Sequence <name> não existe!".
double proximoSequencial(const QString &sequence);

void limpaClausulaIn(int chave);
// Adds one value to the scratch list of the key: numbers to NUMERO, dates to DATA, texts to
// CARACTER; anything else (null included) raises "Tipo de dado inválido!".
void gravaClausulaIn(int chave, const QVariant &value);

// Reads and consumes the host's hand-over rows: one "name=value" line per row, in n_value order.
QString parametrosSessao();

} // namespace norda
