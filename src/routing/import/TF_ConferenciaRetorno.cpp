/*
 * Builds a read-only preview window for a checked return. It shows a summary label, a table with
 * one row per load and a table of the inconsistencies. The constructor reads the
 * ConferenciaRetorno once and copies its values into widget text, so the window keeps no reference
 * to it. The helpers in the anonymous namespace create the two tables and turn the values into
 * text through the current format settings.
 */
#include "TF_ConferenciaRetorno.h"

#include "frame/FormatSettings.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>

namespace norda {

using routing::import::CargaConferida;
using routing::import::Inconsistency;

namespace {

// Creates a table with its row and column counts fixed up front, read-only cells, whole-row
// selection, no row header and a stretched last column; the caller fills every item.
QTableWidget *tabela(QWidget *parent, const QString &nome, const QStringList &titulos, qsizetype linhas)
{
    auto *grade = new QTableWidget(int(linhas), int(titulos.size()), parent);
    grade->setObjectName(nome);
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    return grade;
}

// A null value gives empty text, so a missing weight or capacity leaves its cell blank instead of
// showing 0. Any other value is formatted as a double with the given picture.
QString numero(const QVariant &valor, const QString &figura)
{
    return valor.isNull() ? QString() : FormatSettings::current().formatFloat(figura, valor.toDouble());
}

// Joins the numbers with ", " in list order, so {12, 7} gives "12, 7" and an empty list gives an
// empty string.
QString pedidos(const QList<qint64> &numeros)
{
    QStringList textos;
    for (qint64 n : numeros)
        textos << QString::number(n);
    return textos.join(QStringLiteral(", "));
}

// An order number as the return gives it: whole numbers without decimals.
QString pedido(double numero) { return numero == 0 ? QString() : QString::number(numero, 'f', 0); }

} // namespace

TF_ConferenciaRetorno::TF_ConferenciaRetorno(const routing::import::ConferenciaRetorno &conferencia, QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConferenciaRetorno"));
    setWindowTitle(tr("Conferência do Retorno"));
    resize(900, 520);

    // Counts the orders of every load for the summary; for example, loads with 3 and 4 orders give
    // 7.
    qsizetype quantidadePedidos = 0;
    for (const CargaConferida &carga : conferencia.cargas)
        quantidadePedidos += carga.pedidos.size();
    lblResumo = new QLabel(this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    // When gravaria is false, the summary says nothing would be written and adds the return's end
    // message on its own line if it has one.
    lblResumo->setText(conferencia.gravaria
                           ? tr("A importação criaria %1 romaneio(s) com %2 pedido(s), abaixo. Nada foi gravado.")
                                 .arg(conferencia.cargas.size())
                                 .arg(quantidadePedidos)
                           : tr("O retorno tem inconsistências: a importação não gravaria nada. Nada foi gravado.")
                                 + (conferencia.mensagemFinal.isEmpty() ? QString() : u'\n' + conferencia.mensagemFinal));
    workLayout()->addWidget(lblResumo);

    // The orders come last and take the room left, wrapped, so that no number is cut.
    cxGridCargas = tabela(this, QStringLiteral("cxGridCargas"),
                          {tr("Placa"), tr("Peso (kg)"), tr("Capacidade (kg)"), tr("Volumes"), tr("Distância (km)"),
                           tr("Pedágio"), tr("Pedidos")},
                          conferencia.cargas.size());
    cxGridCargas->setWordWrap(true);
    // One row per load, in list order. The cells follow the header order: plate, weight, capacity,
    // volumes, distance, toll, orders.
    for (int linha = 0; linha < conferencia.cargas.size(); ++linha) {
        const CargaConferida &carga = conferencia.cargas.at(linha);
        const QStringList celulas{carga.placa,
                                  numero(carga.peso, QStringLiteral("#,##0.000")),
                                  numero(carga.capacidade, QStringLiteral("#,##0.000")),
                                  numero(carga.volumes, QStringLiteral("#,##0.###")),
                                  numero(carga.distancia, QStringLiteral("#,##0.00")),
                                  numero(carga.pedagio, QStringLiteral("#,##0.00")),
                                  pedidos(carga.pedidos)};
        for (int coluna = 0; coluna < celulas.size(); ++coluna) {
            auto *item = new QTableWidgetItem(celulas.at(coluna));
            // Only the columns between the plate and the order list are right-aligned; with 7
            // cells, these are columns 1 to 5.
            const bool numerica = coluna > 0 && coluna < celulas.size() - 1;
            item->setTextAlignment(Qt::AlignVCenter | (numerica ? Qt::AlignRight : Qt::AlignLeft));
            // A load above its capacity turns every cell of its row red and gives each one the
            // tooltip, not only the weight cell.
            if (carga.acimaDaCapacidade()) {
                item->setForeground(Qt::red);
                item->setToolTip(tr("O peso da carga passa da capacidade do veículo."));
            }
            cxGridCargas->setItem(linha, coluna, item);
        }
    }
    // Columns are first sized to their content, and then the last one is set to stretch into the
    // remaining width. Rows follow their content, so a wrapped order list shows in full.
    cxGridCargas->resizeColumnsToContents();
    cxGridCargas->horizontalHeader()->setSectionResizeMode(cxGridCargas->columnCount() - 1, QHeaderView::Stretch);
    cxGridCargas->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With stretch factors 2 and 1, the loads table gets two thirds of the spare height whenever
    // the inconsistency table is shown.
    workLayout()->addWidget(cxGridCargas, 2);

    cxGridInconsistencias = tabela(this, QStringLiteral("cxGridInconsistencias"),
                                   {tr("Pedido"), tr("Placa"), tr("Mensagem")}, conferencia.inconsistencias.size());
    for (int linha = 0; linha < conferencia.inconsistencias.size(); ++linha) {
        const Inconsistency &i = conferencia.inconsistencias.at(linha);
        // pedido() leaves the cell empty for order 0.
        cxGridInconsistencias->setItem(linha, 0, new QTableWidgetItem(pedido(i.order)));
        cxGridInconsistencias->setItem(linha, 1, new QTableWidgetItem(i.plate));
        cxGridInconsistencias->setItem(linha, 2, new QTableWidgetItem(i.message));
    }
    // With no inconsistencies the table is hidden, and the layout gives its room to the loads
    // table.
    cxGridInconsistencias->setVisible(!conferencia.inconsistencias.isEmpty());
    workLayout()->addWidget(cxGridInconsistencias, 1);
}

} // namespace norda
