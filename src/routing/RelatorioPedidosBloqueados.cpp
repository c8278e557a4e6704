/*
 * Prints the blocked-orders grid as a paged table, reading headings and cell texts from the model.
 * imprime measures every text at a body font that shrinks until the columns' widest words fit the
 * printable width, then splits that width among the columns. It lays all rows out onto pages
 * before drawing anything, so each page's header can state the total page count. preparaImpressora
 * must run on the printer first: imprime relies on its A4 landscape layout and full-page painting
 * to place the header and page number in the margins. Cells are drawn word-wrapped in their column
 * width, so a row is as tall as its tallest wrapped cell.
 */
#include "RelatorioPedidosBloqueados.h"

#include "frame/Errors.h"
#include "frame/FormatSettings.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>

namespace norda::routing {

namespace {

constexpr double kMargem = 12.7;           // mm, every side
constexpr double kCabecalhoRodape = 6.35;  // mm from the page's top and bottom edges
constexpr double kCorpo = 8;               // points of the table's text before it shrinks to fit
// The floor of the shrinking body font: the loop stops shrinking here even if the widest words
// still do not fit side by side.
constexpr double kCorpoMinimo = 4;
const QColor kCinzaTitulos(210, 210, 210);
const QColor kCinzaLinhas(240, 240, 240);

QString tr(const char *text) { return QCoreApplication::translate("RelatorioPedidosBloqueados", text); }

// Every report text uses this face; the style hint lets Qt fall back to some sans-serif font when
// no font has that family name.
QFont fonte(double pontos, bool negrito = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(pontos);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(negrito);
    return font;
}

// How wide a column wants to be: its widest text on one line, and its widest word (below which a
// text would have to be cut).
struct Medida {
    qreal natural = 0;
    qreal minima = 0;
};

// The natural width is the whole text on one line; the minimum is its widest run between
// whitespace. For example, "Pedido bloqueado" has the width of "bloqueado" as its minimum.
Medida mede(const QFontMetricsF &medida, const QString &texto)
{
    Medida m{medida.horizontalAdvance(texto), 0};
    // Static, so the pattern is compiled once for all the cells measured.
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    for (const QString &palavra : texto.split(espacos, Qt::SkipEmptyParts))
        m.minima = qMax(m.minima, medida.horizontalAdvance(palavra));
    return m;
}

} // namespace

void RelatorioPedidosBloqueados::preparaImpressora(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMargem, kMargem, kMargem, kMargem), QPageLayout::Millimeter));
    // The header and the page number sit in the margins: the painter works on the whole page.
    printer.setFullPage(true);
}

QList<int> RelatorioPedidosBloqueados::imprime(QPrinter *printer) const
{
    // The painter begins on the printer here; an inactive painter means printing could not start,
    // which is raised as an error rather than printing nothing.
    QPainter painter(printer);
    if (!painter.isActive())
        throw NordaError(tr("Não foi possível iniciar a impressão do relatório."));
    const double resolucao = printer->resolution();
    // Millimetres to device pixels: at 1200 dpi, 12.7 mm is 12.7 × 1200 / 25.4 = 600 pixels.
    auto mm = [resolucao](double milimetros) { return milimetros * resolucao / 25.4; };
    // The whole sheet in device pixels, since full-page painting is on; the margins are cut off by
    // hand on the next line.
    const QRectF pagina = printer->pageLayout().fullRectPixels(int(resolucao));
    const QRectF area = pagina.adjusted(mm(kMargem), mm(kMargem), -mm(kMargem), -mm(kMargem));
    const int colunas = m_grade->columnCount();
    const int linhas = m_grade->rowCount();
    auto titulo = [this](int c) { return m_grade->headerData(c, Qt::Horizontal).toString(); };
    auto celula = [this](int r, int c) { return m_grade->index(r, c).data().toString(); };
    const qreal folga = mm(2);  // padding inside each column

    // The body font shrinks until the widest words of all columns fit side by side.
    double pontos = kCorpo;
    QList<Medida> medidas;
    // Each pass measures every heading in bold and every cell in the body font at the current
    // size; both widths of a column include the padding.
    for (;;) {
        const QFontMetricsF medidaDetalhe(fonte(pontos), printer);
        const QFontMetricsF medidaTitulos(fonte(pontos, true), printer);
        medidas = QList<Medida>(colunas);
        qreal minimas = 0;
        for (int c = 0; c < colunas; ++c) {
            Medida &m = medidas[c];
            m = mede(medidaTitulos, titulo(c));
            for (int r = 0; r < linhas; ++r) {
                const Medida texto = mede(medidaDetalhe, celula(r, c));
                m.natural = qMax(m.natural, texto.natural);
                m.minima = qMax(m.minima, texto.minima);
            }
            m.natural += folga;
            m.minima += folga;
            minimas += m.minima;
        }
        if (minimas <= area.width() || pontos <= kCorpoMinimo)
            break;
        // The next size scales by how far the words overflow, less a quarter point so that a
        // result just above the limit still shrinks. For example, at 8 pt with minima 1.25 times
        // the width, the next size is 8 / 1.25 - 0.25 = 6.15 pt, never below the floor.
        pontos = qMax(kCorpoMinimo, pontos * area.width() / minimas - 0.25);
    }
    const QFont detalhe = fonte(pontos);
    const QFont titulos = fonte(pontos, true);

    // The page width goes first to each column's widest word, then the rest to the columns that
    // would wrap, in proportion to what they lack; with room to spare every column widens alike.
    QList<qreal> larguras(colunas, 0);
    qreal naturais = 0, minimas = 0;
    for (const Medida &m : std::as_const(medidas)) {
        naturais += m.natural;
        minimas += m.minima;
    }
    // When the natural widths overflow, each column keeps its minimum and the spare width goes by
    // what it lacks. For example, minima 50 and 50, naturals 150 and 350, on a width of 300: the
    // columns get 50 + 200 × 100 / 400 = 100 and 50 + 200 × 300 / 400 = 200.
    for (int c = 0; c < colunas; ++c) {
        const Medida &m = medidas[c];
        // When everything fits on one line, widths stretch in proportion to natural width:
        // naturals 100 and 300 on a width of 600 become 150 and 450.
        if (naturais <= area.width())
            larguras[c] = m.natural * area.width() / naturais;
        else
            larguras[c] = m.minima + (area.width() - minimas) * (m.natural - m.minima) / (naturais - minimas);
    }

    const int quebra = int(Qt::TextWordWrap | Qt::AlignVCenter);
    auto caixaTexto = [&](qreal x, qreal y, int c, qreal altura) {
        // The text box leaves half the padding on each side of the column.
        return QRectF(x + folga / 2, y, larguras[c] - folga, altura);
    };
    // A row is as tall as its tallest wrapped text in any column, measured in a box of
    // near-unlimited height. It is never less than one text line, and 1 mm is added.
    auto alturaLinha = [&](const QFont &font, const std::function<QString(int)> &texto) {
        const QFontMetricsF medida(font, printer);
        qreal altura = medida.height();
        for (int c = 0; c < colunas; ++c)
            altura = qMax(altura, medida.boundingRect(caixaTexto(0, 0, c, 1e6), quebra, texto(c)).height());
        return altura + mm(1);
    };
    auto desenhaLinha = [&](qreal y, qreal altura, const QFont &font, const std::function<QString(int)> &texto) {
        painter.setFont(font);
        qreal x = area.left();
        for (int c = 0; c < colunas; ++c) {
            // Each column takes the horizontal alignment of the model's heading, or left when the
            // heading gives none; vertical centring and word wrap always apply.
            const QVariant alinhado = m_grade->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
            const Qt::Alignment horizontal = alinhado.isValid()
                ? Qt::Alignment(alinhado.toInt()) & Qt::AlignHorizontal_Mask
                : Qt::Alignment(Qt::AlignLeft);
            painter.drawText(caixaTexto(x, y, c, altura), int(horizontal) | quebra, texto(c));
            x += larguras[c];
        }
    };

    // The header: title and page count on the first line, company, period and print date below.
    const FormatSettings &formatos = FormatSettings::current();
    const QString linhaInformacao =
        tr("Empresa: %1    Período: %2 a %3    Impresso em: %4")
            .arg(m_cabecalho.empresa, m_cabecalho.inicio.toString(formatos.shortDateFormat),
                 m_cabecalho.fim.toString(formatos.shortDateFormat),
                 m_cabecalho.impressoEm.toString(formatos.shortDateFormat + QStringLiteral(" hh:mm")));
    const QFont fonteTitulo = fonte(10, true);
    const QFont fonteInformacao = fonte(8);
    const qreal alturaTitulo = QFontMetricsF(fonteTitulo, printer).height();
    const qreal alturaInformacao =
        QFontMetricsF(fonteInformacao, printer)
            .boundingRect(QRectF(0, 0, area.width(), 1e6), int(Qt::TextWordWrap), linhaInformacao)
            .height();
    // The table starts below the title and information lines, which are placed 6.35 mm from the
    // top edge, but never above the printable area.
    const qreal topoTabela = qMax(area.top(), mm(kCabecalhoRodape) + alturaTitulo + alturaInformacao + mm(1.5));

    // Rows onto pages, so that every page can say how many there are.
    const auto textoTitulo = [&](int c) { return titulo(c); };
    const qreal alturaTitulos = alturaLinha(titulos, textoTitulo);
    QList<qreal> alturas(linhas);
    // Starts with one empty page. A row opens a new page only when it would pass the bottom and
    // the current page already holds a row, so a row taller than a page still lands on a page of
    // its own.
    QList<int> porPagina{0};
    // Every page's rows begin below the heading row, which is repeated on each page.
    qreal y = topoTabela + alturaTitulos;
    for (int r = 0; r < linhas; ++r) {
        alturas[r] = alturaLinha(detalhe, [&](int c) { return celula(r, c); });
        if (y + alturas[r] > area.bottom() && porPagina.last() > 0) {
            porPagina << 0;
            y = topoTabela + alturaTitulos;
        }
        y += alturas[r];
        ++porPagina.last();
    }

    // linha runs across pages, so each row keeps its index into alturas and its shading parity:
    // odd rows of the whole table are shaded, not odd rows of each page.
    int linha = 0;
    for (qsizetype p = 0; p < porPagina.size(); ++p) {
        // The first page is already open from the painter; each further one needs newPage, and a
        // failure stops the print with an error.
        if (p > 0 && !printer->newPage())
            throw NordaError(tr("Não foi possível iniciar uma nova página do relatório."));
        // porPagina always holds at least one entry, so an empty grid still prints one page with
        // its headings and "Página 1 de 1".
        const QString numeroPagina = tr("Página %1 de %2").arg(p + 1).arg(porPagina.size());
        const QRectF cabecalho(area.left(), mm(kCabecalhoRodape), area.width(), alturaTitulo);
        painter.setFont(fonteTitulo);
        // The title on the left and the page number on the right share the title line.
        painter.drawText(cabecalho, int(Qt::AlignLeft | Qt::AlignTop), m_cabecalho.titulo);
        painter.setFont(fonteInformacao);
        painter.drawText(cabecalho, int(Qt::AlignRight | Qt::AlignVCenter), numeroPagina);
        painter.drawText(QRectF(area.left(), cabecalho.bottom(), area.width(), alturaInformacao),
                         int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), linhaInformacao);
        // The page number is repeated in the bottom margin, right-aligned, ending 6.35 mm above
        // the sheet's bottom edge.
        painter.drawText(QRectF(area.left(), area.bottom(), area.width(),
                                pagina.bottom() - mm(kCabecalhoRodape) - area.bottom()),
                         int(Qt::AlignRight | Qt::AlignBottom), numeroPagina);

        y = topoTabela;
        painter.fillRect(QRectF(area.left(), y, area.width(), alturaTitulos), kCinzaTitulos);
        desenhaLinha(y, alturaTitulos, titulos, textoTitulo);
        y += alturaTitulos;
        for (int n = 0; n < porPagina[p]; ++n, ++linha) {
            if (linha % 2 == 1)
                painter.fillRect(QRectF(area.left(), y, area.width(), alturas[linha]), kCinzaLinhas);
            desenhaLinha(y, alturas[linha], detalhe, [&](int c) { return celula(linha, c); });
            y += alturas[linha];
        }
    }
    // One row count per page, in page order.
    return porPagina;
}

} // namespace norda::routing
