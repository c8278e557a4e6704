/*
 * Prints the inconsistencies report with QPainter. PageWriter opens the painter on the printer,
 * draws the first header, and keeps a running vertical position m_y. Each row call lays out the
 * wrapping description, draws the fixed cells and moves m_y down. ensureRoom starts a new page
 * with a fresh header whenever the next line would pass the bottom of the printable area. imprime
 * drives a PageWriter over the data set's rows and returns its page count; gravaPdf does the same
 * on a high-resolution PDF printer set up by preparaImpressora.
 */
#include "RelatorioInconsistencias.h"

#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/ui/CellText.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace norda {

namespace {

constexpr const char *context = "RelatorioInconsistencias";

QString translated(const char *text) { return QCoreApplication::translate(context, text); }

// Positions and widths are in millimetres; PageWriter::mm converts them to device pixels at the
// printer's resolution.
struct ReportColumn {
    const char *field;
    const char *caption;
    double left;   // mm from the left margin
    double width;  // mm; 0 = up to the right margin
    Qt::Alignment alignment;
};

// The last column is the error text, which wraps.
const ReportColumn reportColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Empresa"), 0, 14, Qt::AlignLeft},
    {"DATA", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Data"), 15, 20, Qt::AlignLeft},
    {"CHAVE", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Chave"), 36, 20, Qt::AlignRight},
    {"ESPECIE", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Espécie"), 59, 32, Qt::AlignLeft},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Documento"), 93, 38, Qt::AlignLeft},
    {"DESCRICAO_ERRO", QT_TRANSLATE_NOOP("RelatorioInconsistencias", "Descrição"), 133, 0, Qt::AlignLeft},
};
// Index of DESCRICAO_ERRO, the one column drawn through QTextLayout; the fixed-cell loop stops
// before it.
constexpr int descriptionColumn = std::size(reportColumns) - 1;

QFont reportFont(int points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Sans Serif"), points);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Draws page by page; coordinates are device pixels inside the printable area.
class PageWriter {
public:
    // The painter begins on the printer in the initializer list; if it is not active, the
    // constructor throws before anything is drawn.
    PageWriter(QPrinter *printer, const RelatorioInconsistencias &report)
        : m_printer(printer), m_report(report), m_painter(printer)
    {
        if (!m_painter.isActive())
            throw NordaError(QCoreApplication::translate("RelatorioInconsistencias",
                                                         "Não foi possível iniciar a impressão do relatório."));
        // Only the size is used: the painter's origin is the top-left of the printable area, so
        // m_y runs from 0 to m_bottom.
        const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
        m_width = area.width();
        m_bottom = area.height();
        m_detail = reportFont(8);
        // One line of the 8-point detail font; it is the height of every fixed cell and the
        // minimum height of a row.
        m_lineHeight = QFontMetricsF(m_detail, printer).height();
        header();
    }

    int pages() const { return m_pages; }

    void row(const db::Dataset &rows, int r)
    {
        // The description is laid out before drawing so its line count is known. Newlines become
        // QChar::LineSeparator so they break lines within one paragraph. Every line gets the width
        // from the column's left edge to the right margin.
        QTextLayout description(QString(), m_detail, m_printer);
        QString text = rows.value(r, QString::fromLatin1(reportColumns[descriptionColumn].field)).toString();
        description.setText(text.replace(u'\n', QChar::LineSeparator));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        description.setTextOption(option);
        const ReportColumn &last = reportColumns[descriptionColumn];
        description.beginLayout();
        for (QTextLine line = description.createLine(); line.isValid(); line = description.createLine())
            line.setLineWidth(m_width - mm(last.left));
        description.endLayout();

        // Only the first line's room is checked here, so the fixed cells and the first description
        // line land on the same page; later lines are checked one by one below.
        ensureRoom(m_lineHeight);
        m_painter.setFont(m_detail);
        for (int c = 0; c < descriptionColumn; ++c) {
            const ReportColumn &column = reportColumns[c];
            const QString cell = ui::cellText(rows.value(r, QString::fromLatin1(column.field)));
            const QRectF box(mm(column.left), m_y, mm(column.width), m_lineHeight);
            // Each value is elided on the right to its box width so that it cannot run into the
            // next column.
            m_painter.drawText(box, int(column.alignment | Qt::AlignTop),
                               QFontMetricsF(m_detail, m_printer).elidedText(cell, Qt::ElideRight, box.width()));
        }
        const qreal rowTop = m_y;
        for (int i = 0; i < description.lineCount(); ++i) {
            const QTextLine line = description.lineAt(i);
            if (i > 0)
                ensureRoom(line.height());
            // Subtracting line.y(), the line's offset inside the layout, draws each line at the
            // current m_y, which may have been reset by a page break.
            line.draw(&m_painter, QPointF(mm(last.left), m_y - line.y()));
            m_y += line.height();
        }
        // An empty description still takes one line height, and 1 mm separates rows.
        if (m_y < rowTop + m_lineHeight)
            m_y = rowTop + m_lineHeight;
        m_y += mm(1);
    }

private:
    // 25.4 mm is one inch: at 600 dpi, 10 mm gives about 236 pixels.
    qreal mm(double millimetres) const { return millimetres * m_printer->resolution() / 25.4; }

    void ensureRoom(qreal height)
    {
        // A page break draws a new header, which sets m_y back to 0, and adds to the page count.
        if (m_y + height <= m_bottom)
            return;
        m_printer->newPage();
        ++m_pages;
        header();
    }

    void rule()
    {
        m_painter.drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
        m_y += mm(1);
    }

    qreal textLine(const QFont &font, const QString &text, Qt::Alignment alignment, qreal left = 0)
    {
        m_painter.setFont(font);
        const qreal height = QFontMetricsF(font, m_printer).height();
        m_painter.drawText(QRectF(left, m_y, m_width - left, height), int(alignment | Qt::AlignVCenter), text);
        return height;
    }

    void header()
    {
        m_y = 0;
        const QString title = QCoreApplication::translate("RelatorioInconsistencias",
                                                          "Relação Inconsistências Contabilização");
        const QString empresa = QCoreApplication::translate("RelatorioInconsistencias", "Empresa:");
        const QString periodo = QCoreApplication::translate("RelatorioInconsistencias", "Período:");
        m_y += textLine(reportFont(14, true), title, Qt::AlignRight) + mm(2);
        const QFont italic = reportFont(9, false, true);
        m_y += textLine(italic, empresa + u' ' + m_report.empresa, Qt::AlignLeft);
        m_y += textLine(italic, periodo + u' ' + m_report.periodo, Qt::AlignLeft) + mm(1);
        rule();
        const QFont headings = reportFont(8);
        m_painter.setFont(headings);
        for (const ReportColumn &column : reportColumns) {
            // A width of 0 in the table runs to the right margin.
            const qreal width = column.width > 0 ? mm(column.width) : m_width - mm(column.left);
            m_painter.drawText(QRectF(mm(column.left), m_y, width, m_lineHeight),
                               int(column.alignment | Qt::AlignVCenter), translated(column.caption));
        }
        m_y += m_lineHeight + mm(0.5);
        rule();
    }

    QPrinter *m_printer;
    const RelatorioInconsistencias &m_report;
    QPainter m_painter;
    QFont m_detail;
    qreal m_lineHeight = 0;
    qreal m_width = 0;
    qreal m_bottom = 0;
    qreal m_y = 0;
    // Starts at 1 for the page open at construction.
    int m_pages = 1;
};

} // namespace

void RelatorioInconsistencias::preparaImpressora(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter));
}

int RelatorioInconsistencias::imprime(QPrinter *printer) const
{
    PageWriter writer(printer, *this);
    // A null or closed data set prints only the header page, and 1 is returned.
    if (m_rows && m_rows->isOpen())
        for (int r = 0; r < m_rows->rowCount(); ++r)
            writer.row(*m_rows, r);
    return writer.pages();
}

int RelatorioInconsistencias::gravaPdf(const QString &path) const
{
    // Prepared the same way as a paper printer, so the PDF has the same pages and page count.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    preparaImpressora(printer);
    return imprime(&printer);
}

} // namespace norda
