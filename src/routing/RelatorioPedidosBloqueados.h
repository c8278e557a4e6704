#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QAbstractItemModel;
class QPrinter;

namespace norda::routing {

// The printed list of the orders blocked at SEFAZ: the grid as shown (its visible columns and the
// rows that pass its filter, texts as displayed), on A4 landscape. Every text prints whole: columns
// share the page width by what they hold, long texts wrap between words, and the font shrinks when
// the widest words of all columns do not fit side by side. Every page carries the title, the
// company, the searched period, the print date and "Página n de m"; headings and every other row
// are shaded grey.
class RelatorioPedidosBloqueados {
public:
    struct Cabecalho {
        QString titulo;
        QString empresa;
        QDate inicio;
        QDate fim;
        QDateTime impressoEm;
    };

    RelatorioPedidosBloqueados(const QAbstractItemModel *grade, Cabecalho cabecalho)
        : m_grade(grade), m_cabecalho(std::move(cabecalho))
    {
    }

    // A4 landscape; margins 12.7 mm, header and page number 6.35 mm from the page's edges.
    static void preparaImpressora(QPrinter &printer);
    // Draws every page on a prepared printer; returns the number of rows drawn on each page.
    QList<int> imprime(QPrinter *printer) const;

private:
    const QAbstractItemModel *m_grade;
    Cabecalho m_cabecalho;
};

} // namespace norda::routing
