#pragma once

#include <QString>

class QPrinter;

namespace norda {

namespace db {
class Dataset;
}

// The printed list of accounting inconsistencies: a header band on every page (title, company,
// period, column headings) and one detail band per row, whose error text wraps and grows downward
// across pages as far as it needs. Drawn with QPainter on A4 portrait.
class RelatorioInconsistencias {
public:
    // The rows are read when printing (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO).
    explicit RelatorioInconsistencias(const db::Dataset *rows) : m_rows(rows) {}

    // The header's company and period labels.
    QString empresa;
    QString periodo;

    // A4 portrait, margins 6.35 mm at the top, left and right and 19.05 mm at the bottom.
    static void preparaImpressora(QPrinter &printer);
    // Draws every page on a prepared printer; returns the number of pages.
    int imprime(QPrinter *printer) const;
    // Writes the report to a PDF file; returns the number of pages.
    int gravaPdf(const QString &path) const;

private:
    const db::Dataset *m_rows;
};

} // namespace norda
