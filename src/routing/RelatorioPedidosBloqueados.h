#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class QPrinter;

namespace norda::routing {

// The printed list of the orders blocked at SEFAZ: the grid as shown (its visible columns and the
// rows that pass its filter, texts as displayed), on A4 landscape, columns fitted to the page
// width, headings and every other row shaded grey, a title at the top and the page number at the
// foot of every page.
class RelatorioPedidosBloqueados {
public:
    RelatorioPedidosBloqueados(const QAbstractItemModel *grade, QString titulo)
        : m_grade(grade), m_titulo(std::move(titulo))
    {
    }

    // A4 landscape; margins 12.7 mm, title and page number 6.35 mm from the page's edges.
    static void preparaImpressora(QPrinter &printer);
    // Draws every page on a prepared printer; returns the number of rows drawn on each page.
    QList<int> imprime(QPrinter *printer) const;

private:
    const QAbstractItemModel *m_grade;
    QString m_titulo;
};

} // namespace norda::routing
