/*
 * Builds the pre-flight dialog of an export from a Conferencia. It shows a summary line worded by
 * whether any finding blocks, a read-only table of order, message and blocking flag, and two
 * buttons wired to accept and reject. aprova is the entry point: it skips the dialog when there
 * are no findings and otherwise runs it modally. The export goes on only when the dialog was
 * accepted and nothing blocks.
 */
#include "TF_ConferenciaExportacao.h"

#include "frame/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace norda {

TF_ConferenciaExportacao::TF_ConferenciaExportacao(const routing::Conferencia &conferencia, QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ConferenciaExportacao"));
    setWindowTitle(tr("Conferência da Exportação"));
    resize(760, 420);

    // Read once: it chooses the summary wording and whether the accept button works.
    const bool bloqueia = conferencia.bloqueia();
    lblResumo = new QLabel(this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    lblResumo->setText(bloqueia ? tr("Há achados que esta empresa não permite exportar (marcados como bloqueantes). "
                                     "Corrija os pedidos ou desmarque-os.")
                                : tr("Os pedidos marcados têm os achados abaixo. Eles não impedem a exportação."));
    workLayout()->addWidget(lblResumo);

    // One table row per finding, in the order given; the message column takes the spare width.
    cxGridAchados = new QTableWidget(int(conferencia.achados.size()), 3, this);
    cxGridAchados->setObjectName(QStringLiteral("cxGridAchados"));
    cxGridAchados->setHorizontalHeaderLabels({tr("Pedido"), tr("Achado"), tr("Bloqueante")});
    cxGridAchados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridAchados->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridAchados->verticalHeader()->hide();
    cxGridAchados->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int row = 0; row < conferencia.achados.size(); ++row) {
        const routing::Achado &achado = conferencia.achados.at(row);
        cxGridAchados->setItem(row, 0, new QTableWidgetItem(QString::number(achado.pedido)));
        cxGridAchados->setItem(row, 1, new QTableWidgetItem(achado.mensagem));
        cxGridAchados->setItem(row, 2, new QTableWidgetItem(achado.bloqueante ? tr("Sim") : tr("Não")));
        // A blocking finding shows its whole row in red.
        if (achado.bloqueante)
            for (int column = 0; column < 3; ++column)
                cxGridAchados->item(row, column)->setForeground(Qt::red);
    }
    workLayout()->addWidget(cxGridAchados, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnExportarAssimMesmo = new QPushButton(tr("Exportar assim mesmo"), this);
    btnExportarAssimMesmo->setObjectName(QStringLiteral("btnExportarAssimMesmo"));
    // With a blocking finding the accept button is disabled, leaving Cancelar, the default button,
    // or closing the window as the way out.
    btnExportarAssimMesmo->setEnabled(!bloqueia);
    if (bloqueia)
        btnExportarAssimMesmo->setToolTip(tr("A empresa marcou estes achados como bloqueantes."));
    btnCancelar = new QPushButton(tr("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setDefault(true);
    botoes->addWidget(btnExportarAssimMesmo);
    botoes->addWidget(btnCancelar);
    workLayout()->addLayout(botoes);

    connect(btnExportarAssimMesmo, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TF_ConferenciaExportacao::aprova(const routing::Conferencia &conferencia, QWidget *parent)
{
    if (conferencia.achados.isEmpty())
        return true;
    TF_ConferenciaExportacao painel(conferencia, parent);
    // bloqueia is checked again here, so a blocking result never approves, even if the dialog
    // ended as accepted.
    return ui::Dialogs::instance().showModal(&painel) == QDialog::Accepted && !conferencia.bloqueia();
}

} // namespace norda
