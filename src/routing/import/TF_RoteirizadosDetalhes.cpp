/*
 * Details window of one return. It uses dsrRetorno for the return id and its company, and
 * layoutCode for the column set. When the window is shown by the program, FormShow reopens
 * qryPedidos and qryRomaneios with that id, and preencheGrid builds a tree with one top-level item
 * per load row. Each load has one child row holding a fixed-height table of its orders. The
 * top-level items carry the load number in Qt::UserRole, which romaneioSelecionado reads for the
 * monitoring button. The map button relies on each top-level index matching its row in
 * qryRomaneios.
 */
#include "TF_RoteirizadosDetalhes.h"

#include "MapaCarga.h"
#include "TF_MapaRomaneio.h"

#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/CellText.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"
#include "monitoring/EnvioRavex.h"
#include "routing/RoutingLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace norda {

namespace {

// One grid column: campo is the dataset field, titulo is the header text, idRavex marks a column
// shown only when the layout sends through the API, and formato is passed to cellText.
struct Coluna {
    const char *campo;
    QString titulo;
    bool idRavex = false;
    QString formato = {};
};

// A read-only table of one load's orders, as tall as its rows.
QTableWidget *tabelaPedidos(const db::Dataset &pedidos, const QList<int> &linhas, const QList<Coluna> &colunas,
                            QWidget *parent)
{
    // Each row r of the table shows dataset row linhas[r], so the table has exactly as many rows
    // as the load has orders.
    auto *tabela = new QTableWidget(int(linhas.size()), int(colunas.size()), parent);
    tabela->setObjectName(QStringLiteral("cxGridPedidosDBTableView2"));
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The vertical scroll bar is turned off and the height is fixed below, so the table shows
    // every row inside the tree and never scrolls on its own.
    tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < colunas.size(); ++c) {
        tabela->setHorizontalHeaderItem(c, new QTableWidgetItem(colunas.at(c).titulo));
        for (int r = 0; r < linhas.size(); ++r)
            tabela->setItem(r, c, new QTableWidgetItem(ui::cellText(
                                      pedidos.value(linhas.at(r), QString::fromLatin1(colunas.at(c).campo)),
                                      colunas.at(c).formato)));
    }
    // The height is the header plus two frame widths plus every row height. For example, a header
    // of 24, a frame of 1 and three rows of 30 give 24 + 2 + 90 = 116.
    int altura = tabela->horizontalHeader()->sizeHint().height() + 2 * tabela->frameWidth();
    for (int r = 0; r < tabela->rowCount(); ++r)
        altura += tabela->rowHeight(r);
    tabela->setFixedHeight(altura);
    return tabela;
}

} // namespace

TF_RoteirizadosDetalhes::TF_RoteirizadosDetalhes(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_RoteirizadosDetalhes"));
    setWindowTitle(tr("Pedidos Detalhes"));
    resize(1000, 600);

    qryRomaneios = new db::Dataset(QStringLiteral("qryRomaneios"),
                                   db::sqlResource(QStringLiteral("routing/import/qryRomaneios")), this);
    qryPedidos = new db::Dataset(QStringLiteral("qryPedidos"), db::sqlResource(QStringLiteral("routing/import/qryPedidos")),
                                 this);
    lblRetorno = new QLabel(this);
    lblRetorno->setObjectName(QStringLiteral("lblRetorno"));
    workLayout()->addWidget(lblRetorno);
    cxGridPedidos = new QTreeWidget(this);
    cxGridPedidos->setObjectName(QStringLiteral("cxGridPedidos"));
    cxGridPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridPedidos->header()->setSectionResizeMode(QHeaderView::Stretch);
    workLayout()->addWidget(cxGridPedidos, 1);
    btnMonitoramento = new QPushButton(tr("Monitoramento da Carga"), this);
    btnMonitoramento->setObjectName(QStringLiteral("btnMonitoramento"));
    btnMonitoramento->setToolTip(tr("Operações de monitoramento de viagem da carga selecionada"));
    // Stays disabled until a load is current; the connection below keeps it in step with the
    // selection.
    btnMonitoramento->setEnabled(false);
    workLayout()->addWidget(btnMonitoramento, 0, Qt::AlignRight);

    ui::connectGuarded(btnMonitoramento, &QPushButton::clicked, this, &TF_RoteirizadosDetalhes::btnMonitoramentoClick);
    // A selected order row counts as its load, because romaneioSelecionado climbs to the parent
    // item.
    connect(cxGridPedidos, &QTreeWidget::currentItemChanged, this,
            [this] { btnMonitoramento->setEnabled(romaneioSelecionado() != 0); });
    btnMapaRomaneio = addToolButton(QStringLiteral("btnMapaRomaneio"), tr("Mapa"), tr("Mapa do romaneio selecionado"));
    ui::connectGuarded(btnMapaRomaneio, &QToolButton::clicked, this, &TF_RoteirizadosDetalhes::btnMapaRomaneioClick);
}

// Goes up one level at most, which is enough for the two-level tree. It returns 0 when nothing is
// selected or the load number is null.
qint64 TF_RoteirizadosDetalhes::romaneioSelecionado() const
{
    const QTreeWidgetItem *item = cxGridPedidos->currentItem();
    if (item && item->parent())
        item = item->parent();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void TF_RoteirizadosDetalhes::btnMonitoramentoClick()
{
    const qint64 romaneio = romaneioSelecionado();
    // Returns quietly when no load is selected or dsrRetorno is missing or closed, since the
    // company code comes from dsrRetorno.
    if (romaneio == 0 || !dsrRetorno || !dsrRetorno->isOpen())
        return;
    monitoring::abreOperacoesRomaneio(this, dsrRetorno->fieldByName(QStringLiteral("CODIGO_EMPRESA")).toInt(), romaneio);
}

void TF_RoteirizadosDetalhes::btnMapaRomaneioClick()
{
    // Without loaded loads there is no row to read, so nothing is shown.
    if (!qryRomaneios->isOpen() || qryRomaneios->isEmpty())
        return;
    QTreeWidgetItem *atual = cxGridPedidos->currentItem();
    // Climbs to the load item. Its top-level index is its row in qryRomaneios, because
    // preencheGrid adds one item per row in order. With no current item, row 0 is used, and
    // std::max keeps a -1 index at 0.
    while (atual && atual->parent())
        atual = atual->parent();
    const int carga = atual ? cxGridPedidos->indexOfTopLevelItem(atual) : 0;
    const qint64 romaneio = qryRomaneios->value(std::max(carga, 0), QStringLiteral("SEQUENCIAL_ROMANEIO")).toLongLong();
    // The return id is read back from the parameter that FormShow set on the query.
    const qint64 retorno = qryRomaneios->param(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).toLongLong();
    // Builds every map of the return and shows the one for the chosen load. If no map has that
    // load number, nothing is shown.
    for (const routing::import::MapaCarga &mapa : routing::import::mapasDoRetorno(retorno))
        if (mapa.romaneio == romaneio) {
            // The window can live on the stack because showModal returns before it goes out of
            // scope.
            TF_MapaRomaneio janela(mapa, this);
            ui::Dialogs::instance().showModal(&janela);
            return;
        }
}

void TF_RoteirizadosDetalhes::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Only a show made by the program reloads the data. Spontaneous show events from the window
    // system, such as restoring a minimized window, leave it as it is.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_RoteirizadosDetalhes::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Without an open dsrRetorno the id is a null QVariant, so the label shows that empty value
    // and both queries are opened with a null parameter.
    const QVariant id = dsrRetorno && dsrRetorno->isOpen() ? dsrRetorno->fieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"))
                                                          : QVariant();
    lblRetorno->setText(tr("Retorno: ") + ui::cellText(id));
    // Each query is closed before its parameter changes and then reopened, so both always reflect
    // the current return.
    for (db::Dataset *query : {qryPedidos, qryRomaneios}) {
        query->close();
        query->setParam(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), id);
        query->open();
    }
    // The "ID Ravex" columns appear only when the layout sends through the API.
    preencheGrid(routing::RoutingLayout(layoutCode).sendsThroughApi());
}

void TF_RoteirizadosDetalhes::preencheGrid(bool comIdRavex)
{
    const QList<Coluna> todasCargas{{"SEQUENCIAL_ROMANEIO", tr("Romaneio")},
                                    {"ID_INTEGRACAO_RAVEX", tr("ID Ravex"), true},
                                    {"DATA_SAIDA", tr("Data Saída")},
                                    {"HORA_SAIDA", tr("Hora Saída")},
                                    {"NUMERO_PLACA", tr("Placa")},
                                    {"MODELO", tr("Modelo")},
                                    {"PROPRIETARIO", tr("Proprietário")}};
    const QList<Coluna> todosPedidos{{"SEQUENCIAL_PEDIDO", tr("Pedido")},
                                     {"ID_INTEGRACAO_RAVEX", tr("ID Ravex"), true},
                                     {"DATA_EMISSAO", tr("Emissão")},
                                     {"RAZAO_SOCIAL", tr("Cliente")},
                                     {"VALOR", tr("Valor"), false, QStringLiteral("##,##0.00")},
                                     {"ORDEM_CARREGAMENTO", tr("Ordem")}};
    auto visiveis = [comIdRavex](const QList<Coluna> &colunas) {
        QList<Coluna> out;
        for (const Coluna &c : colunas)
            if (comIdRavex || !c.idRavex)
                out << c;
        return out;
    };
    const QList<Coluna> cargas = visiveis(todasCargas);
    const QList<Coluna> pedidos = visiveis(todosPedidos);

    // Removes the previous return's items before the column count is reset.
    cxGridPedidos->clear();
    QStringList titulos;
    for (const Coluna &c : cargas)
        titulos << c.titulo;
    // setHeaderLabels never drops columns: the count is set first, so a column shown for an earlier
    // return (the "ID Ravex" of layout 4) does not stay behind.
    cxGridPedidos->setColumnCount(int(titulos.size()));
    cxGridPedidos->setHeaderLabels(titulos);
    // One top-level item per qryRomaneios row, in row order; btnMapaRomaneioClick depends on this
    // order.
    for (int carga = 0; carga < qryRomaneios->rowCount(); ++carga) {
        auto *item = new QTreeWidgetItem(cxGridPedidos);
        for (int c = 0; c < cargas.size(); ++c)
            item->setText(c, ui::cellText(qryRomaneios->value(carga, QString::fromLatin1(cargas.at(c).campo))));
        const QVariant romaneio = qryRomaneios->value(carga, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        // Only the load item holds the load number. Its child order row holds none, which is why
        // romaneioSelecionado goes to the parent.
        item->setData(0, Qt::UserRole, romaneio.toLongLong());
        QList<int> linhas;
        // Every order row is compared with each load, matched by QVariant equality on
        // SEQUENCIAL_ROMANEIO, so the work grows with loads times orders.
        for (int p = 0; p < qryPedidos->rowCount(); ++p)
            if (qryPedidos->value(p, QStringLiteral("SEQUENCIAL_ROMANEIO")) == romaneio)
                linhas << p;
        // A load's orders in delivery order (its loading order); orders without one at the end.
        std::stable_sort(linhas.begin(), linhas.end(), [this](int a, int b) {
            const QVariant ordemA = qryPedidos->value(a, QStringLiteral("ORDEM_CARREGAMENTO"));
            const QVariant ordemB = qryPedidos->value(b, QStringLiteral("ORDEM_CARREGAMENTO"));
            // Null orders go last. A non-null before a null returns true, and two nulls return
            // false, so stable_sort keeps their query order. For example, orders 3, null, 1 become
            // 1, 3, null.
            if (ordemA.isNull() || ordemB.isNull())
                return !ordemA.isNull() && ordemB.isNull();
            return ordemA.toDouble() < ordemB.toDouble();
        });
        // The child row spans all columns, and its size hint takes the table's fixed height so the
        // whole table fits.
        auto *detalhe = new QTreeWidgetItem(item);
        detalhe->setFirstColumnSpanned(true);
        QTableWidget *tabela = tabelaPedidos(*qryPedidos, linhas, pedidos, cxGridPedidos);
        detalhe->setSizeHint(0, QSize(0, tabela->height()));
        cxGridPedidos->setItemWidget(detalhe, 0, tabela);
    }
    cxGridPedidos->expandAll();
    // Selecting the first load enables the monitoring button at once when the return has loads.
    if (cxGridPedidos->topLevelItemCount() > 0)
        cxGridPedidos->setCurrentItem(cxGridPedidos->topLevelItem(0));
    btnMonitoramento->setEnabled(romaneioSelecionado() != 0);
    // Without loads, the map button is disabled and its tooltip says why.
    const bool temCargas = cxGridPedidos->topLevelItemCount() > 0;
    btnMapaRomaneio->setEnabled(temCargas);
    btnMapaRomaneio->setToolTip(temCargas ? tr("Mapa do romaneio selecionado") : tr("O retorno não tem romaneios."));
}

} // namespace norda
