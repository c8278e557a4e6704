/*
 * Shows the accounting inconsistencies that the Q_Inconsistencia dataset loads from its SQL
 * resource in a grid, and prints them through a RelatorioInconsistencias bound to that dataset.
 * The constructor builds the dataset, the print button, the grid and a total label, then
 * FormCreate fills the company name and a one-day period and opens the dataset. Both ways out, the
 * print preview and gravaRelatorioPdf, call RelatorioBeforePrint first so the report header
 * carries those two values. The total label follows the grid through displayedRowsChanged.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "frame/FormatSettings.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QLabel>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norda {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(new db::Dataset(QStringLiteral("Q_Inconsistencia"),
                                       db::sqlResource(QStringLiteral("utility/Q_Inconsistencia")), this)),
      Relatorio(Q_Inconsistencia)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(885, 560);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                       &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    cxGrid1DBTableView1 = new ui::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 76},
        {QStringLiteral("DATA"), tr("Data"), 74},
        {QStringLiteral("CHAVE"), tr("Chave"), 69},
        {QStringLiteral("ESPECIE"), tr("Espécie"), 126},
        {QStringLiteral("DOCUMENTO"), tr("Documento"), 146},
        {QStringLiteral("DESCRICAO"), tr("Descrição"), 0},
    });
    cxGrid1DBTableView1->setDataset(Q_Inconsistencia);
    workLayout()->addWidget(cxGrid1DBTableView1, 1);

    // Footer of the grid: the number of rows shown.
    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    workLayout()->addWidget(LabelTotal);
    connect(cxGrid1DBTableView1, &ui::DataGrid::displayedRowsChanged, this,
            &TF_ProcessarContabilizacaoInconsistencia::mostraTotal);

    FormCreate();
}

// The grid resets while the children go (after this body); by then this window is no longer one.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Without this, a displayedRowsChanged emitted while the children are destroyed would still
    // call mostraTotal on this object.
    disconnect(cxGrid1DBTableView1, nullptr, this, nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The company name is read once, at creation; printing later uses this stored value.
    sEmpresaContabil = nomeEmpresa(empresaAtual().toDouble());
    const QString hoje = FormatSettings::current().formatDate(dataHoraServidor().date());
    // The period is a single day, the server's date written twice with " a " between.
    sPeriodoContabil = hoje + tr(" a ") + hoje;
    Q_Inconsistencia->open();
    // The label is set right after the open rather than waiting for a displayedRowsChanged signal.
    mostraTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::mostraTotal()
{
    // Counts the rows the grid displays, not the dataset's size, so the total follows whatever the
    // grid shows.
    LabelTotal->setText(FormatSettings::current().formatFloat(tr("Total:") + QStringLiteral(",0"),
                                                              cxGrid1DBTableView1->displayedRowCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.empresa = sEmpresaContabil;
    Relatorio.periodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    RelatorioBeforePrint();
    // Each print starts from a new high-resolution printer named after the window; the report then
    // applies its own page settings to it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    RelatorioInconsistencias::preparaImpressora(printer);
    // The preview calls back with the printer to draw on, and the report renders into that target
    // each time.
    ui::Dialogs::instance().printPreview(
        &printer, [this](QPrinter *target) { Relatorio.imprime(target); }, windowTitle());
}

int TF_ProcessarContabilizacaoInconsistencia::gravaRelatorioPdf(const QString &path)
{
    // Without this call the PDF header would keep whatever company and period the last print left.
    RelatorioBeforePrint();
    return Relatorio.gravaPdf(path);
}

} // namespace norda
