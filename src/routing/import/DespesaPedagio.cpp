/*
 * Reads a company's toll expense configuration with one query and lists which required parts are
 * missing. registra records a batch of tolls through one SQL statement, which gets the batch as
 * compact JSON together with the configuration values.
 */
#include "DespesaPedagio.h"

#include "frame/db/Statement.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSqlQuery>

namespace norda::routing::import {

namespace {
QString sql(const char *name) { return db::sqlResource(QStringLiteral("routing/import/") + QLatin1String(name)); }
} // namespace

DespesaPedagio DespesaPedagio::le(int codigoEmpresa, int tipoDespesa)
{
    QSqlQuery query = db::Statement(sql("qryConfiguracaoPedagio"))
                          .bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa)
                          .bind(QStringLiteral("SEQUENCIAL_TIPO_DESPESA"), tipoDespesa)
                          .exec();
    DespesaPedagio despesa;
    despesa.tipoDespesa = tipoDespesa;
    // When there is no row, every field except tipoDespesa stays null, so faltas reports both the
    // category and the supplier.
    if (query.next()) {
        despesa.categoriaViagem = query.value(0);
        despesa.grupoDespesa = query.value(1);
        // Only the value 1 requires approval. registra turns that into status "P", and any other
        // value into "A".
        despesa.necessitaAprovacao = query.value(2).toInt() == 1;
        despesa.fornecedor = query.value(3);
    }
    return despesa;
}

QStringList DespesaPedagio::faltas() const
{
    QStringList mensagens;
    // Only the category and the supplier are checked. A null grupoDespesa is not reported.
    if (categoriaViagem.isNull())
        mensagens << QCoreApplication::translate("DespesaPedagio",
                                                 "Não foi configurado a Categoria de Viagem no Parametros de Vendas.");
    if (fornecedor.isNull())
        mensagens << QCoreApplication::translate("DespesaPedagio", "Não Existe nenhuma Fornecedor vinculados a Empresa.");
    return mensagens;
}

void DespesaPedagio::registra(const QJsonArray &despesas, const QDate &data) const
{
    // The whole array is bound as a single text parameter, which the statement unpacks; one call
    // covers every load in the batch.
    db::Statement(sql("qryDespesasPedagio"))
        .bind(QStringLiteral("DESPESAS"), QString::fromUtf8(QJsonDocument(despesas).toJson(QJsonDocument::Compact)))
        .bind(QStringLiteral("DATA"), data)
        .bind(QStringLiteral("ID_CATEGORIA_VIAGEM"), categoriaViagem)
        .bind(QStringLiteral("SEQUENCIAL_TIPO_DESPESA"), tipoDespesa)
        .bind(QStringLiteral("ID_GRUPO_DESPESA"), grupoDespesa)
        .bind(QStringLiteral("CODIGO_FORNECEDOR"), fornecedor)
        .bind(QStringLiteral("SITUACAO_APROVACAO"), necessitaAprovacao ? QStringLiteral("P") : QStringLiteral("A"))
        .exec();
}

} // namespace norda::routing::import
