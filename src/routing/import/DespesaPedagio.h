#pragma once

#include <QDate>
#include <QJsonArray>
#include <QStringList>
#include <QVariant>

namespace norda::routing::import {

// How a company records route tolls as fleet expenses: the trip category of its sales parameters,
// the expense type's group and approval rule, and the supplier registered under the company's own
// tax number.
struct DespesaPedagio {
    int tipoDespesa = 0;
    QVariant categoriaViagem;   // null when the parameters name none
    QVariant grupoDespesa;
    bool necessitaAprovacao = false;
    QVariant fornecedor;        // null when the company has no supplier of its own

    // Reads them for the company and expense type.
    static DespesaPedagio le(int codigoEmpresa, int tipoDespesa);

    // What keeps a toll from being recorded, one message each, in the order they are checked.
    QStringList faltas() const;

    // Records the tolls, inside the caller's transaction: for each load its expense header (updated
    // when the load has one) and the header's item of this expense type (the same), dated `data`.
    // `despesas` is a JSON array of {"sequencial_romaneio", "codigo_equipamento",
    // "quantidade_entrega", "km_final", "valor_despesa"}. Throws DatabaseError.
    void registra(const QJsonArray &despesas, const QDate &data) const;
};

} // namespace norda::routing::import
