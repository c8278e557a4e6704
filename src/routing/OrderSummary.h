#pragma once

#include <QList>
#include <QString>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The figures under an order list: how many orders it shows and, of the orders an export would
// take (the marked ones among those shown; every shown one for a list without marks), their
// weight, volumes and value.
struct OrderSummary {
    bool searched = false;  // the list has been searched
    int total = 0;          // orders of the list
    int listed = 0;         // orders shown (passing the grid's filter)
    int marked = 0;         // marked orders shown
    int markedHidden = 0;   // marked orders the filter hides
    double peso = 0;
    double volumes = 0;
    double valor = 0;
};

// Sums the list's rows that the grid shows (`shownRows`); with `withMarks`, only the marked ones.
OrderSummary summarizeOrders(const db::Dataset &list, const QList<int> &shownRows, bool withMarks);

// The summary line: "Pedidos listados: n · Marcados: n · Peso: ... · Volumes: ... · Valor: ...",
// in the lists' number formats; "Nenhum pedido encontrado no período" for a search that found
// nothing; empty before the first search.
QString summaryText(const OrderSummary &summary, bool withMarks);

} // namespace norda::routing
