#include "RelatorioPedidosBloqueados.h"

#include "frame/Errors.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <functional>

namespace norda::routing {

namespace {

constexpr double kMargem = 12.7;        // mm, every side
constexpr double kCabecalhoRodape = 6.35;  // mm from the page's top and bottom edges
const QColor kCinzaTitulos(210, 210, 210);
const QColor kCinzaLinhas(240, 240, 240);

QFont fonte(int pontos, bool negrito = false)
{
    QFont font(QStringLiteral("Sans Serif"), pontos);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(negrito);
    return font;
}

} // namespace

void RelatorioPedidosBloqueados::preparaImpressora(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMargem, kMargem, kMargem, kMargem), QPageLayout::Millimeter));
    // The title and the page number sit in the margins: the painter works on the whole page.
    printer.setFullPage(true);
}

QList<int> RelatorioPedidosBloqueados::imprime(QPrinter *printer) const
{
    QPainter painter(printer);
    if (!painter.isActive())
        throw NordaError(QCoreApplication::translate("RelatorioPedidosBloqueados",
                                                     "Não foi possível iniciar a impressão do relatório."));
    const double resolucao = printer->resolution();
    auto mm = [resolucao](double milimetros) { return milimetros * resolucao / 25.4; };
    const QRectF pagina = printer->pageLayout().fullRectPixels(int(resolucao));
    const QRectF area = pagina.adjusted(mm(kMargem), mm(kMargem), -mm(kMargem), -mm(kMargem));

    const QFont detalhe = fonte(8);
    const QFont titulos = fonte(8, true);
    const QFontMetricsF medidaDetalhe(detalhe, printer);
    const QFontMetricsF medidaTitulos(titulos, printer);
    const qreal altura = medidaDetalhe.height() + mm(1);
    const int colunas = m_grade->columnCount();
    const int linhas = m_grade->rowCount();

    // Each column as wide as its widest text, then all scaled to fill the page width.
    QList<qreal> larguras(colunas, 0);
    for (int c = 0; c < colunas; ++c) {
        larguras[c] = medidaTitulos.horizontalAdvance(m_grade->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < linhas; ++r)
            larguras[c] = qMax(larguras[c], medidaDetalhe.horizontalAdvance(m_grade->index(r, c).data().toString()));
        larguras[c] += mm(2);
    }
    qreal total = 0;
    for (qreal largura : std::as_const(larguras))
        total += largura;
    for (qreal &largura : larguras)
        largura *= total > 0 ? area.width() / total : 0;

    auto celulas = [&](qreal y, const QFontMetricsF &medida, const std::function<QString(int)> &texto) {
        qreal x = area.left();
        for (int c = 0; c < colunas; ++c) {
            const QRectF caixa(x + mm(0.5), y, larguras[c] - mm(1), altura);
            const Qt::Alignment alinhamento = m_grade->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).isValid()
                ? Qt::Alignment(m_grade->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                : Qt::AlignLeft;
            painter.drawText(caixa, int((alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                             medida.elidedText(texto(c), Qt::ElideRight, caixa.width()));
            x += larguras[c];
        }
    };

    QList<int> porPagina;
    qreal y = 0;
    auto novaPagina = [&] {
        if (!porPagina.isEmpty() && !printer->newPage())
            throw NordaError(QCoreApplication::translate("RelatorioPedidosBloqueados",
                                                         "Não foi possível iniciar uma nova página do relatório."));
        porPagina << 0;
        painter.setFont(fonte(10, true));
        painter.drawText(QRectF(area.left(), mm(kCabecalhoRodape), area.width(), area.top() - mm(kCabecalhoRodape)),
                         int(Qt::AlignLeft | Qt::AlignTop), m_titulo);
        painter.setFont(detalhe);
        painter.drawText(QRectF(area.left(), area.bottom(), area.width(),
                                pagina.bottom() - mm(kCabecalhoRodape) - area.bottom()),
                         int(Qt::AlignRight | Qt::AlignBottom), QString::number(porPagina.size()));
        y = area.top();
        painter.fillRect(QRectF(area.left(), y, area.width(), altura), kCinzaTitulos);
        painter.setFont(titulos);
        celulas(y, medidaTitulos, [&](int c) { return m_grade->headerData(c, Qt::Horizontal).toString(); });
        y += altura;
        painter.setFont(detalhe);
    };

    novaPagina();
    for (int r = 0; r < linhas; ++r) {
        if (y + altura > area.bottom())
            novaPagina();
        if (r % 2 == 1)
            painter.fillRect(QRectF(area.left(), y, area.width(), altura), kCinzaLinhas);
        celulas(y, medidaDetalhe, [&](int c) { return m_grade->index(r, c).data().toString(); });
        y += altura;
        ++porPagina.last();
    }
    return porPagina;
}

} // namespace norda::routing
