/*
 * Base form of the route importers. The constructor builds the inconsistency grid bound to
 * qryInconsistencias, with an export button under it. Subclasses call importa with their profile
 * and a reader. importa runs the reader, hands its ReturnImport to RouteImport, and then either
 * reports success from the result alone or fills the grid and reports the inconsistencies. The
 * function returns a number that the callers use as the outcome.
 */
#include "TF_ImportacaoRotas.h"

#include "ImportReport.h"
#include "frame/Errors.h"
#include "frame/GridExport.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"
#include "routing/GridColumns.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace norda {

using routing::import::ImportProfile;
using routing::import::Inconsistency;
using routing::import::ReturnImport;
using routing::import::RouteImport;

namespace {
constexpr int kMessageWidth = 250;  // the file importers list a message cut at this length
}

TF_ImportacaoRotas::TF_ImportacaoRotas(const QString &objectName, const QString &caption, QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(900, 500);

    // The query is loaded from an SQL resource here but not opened; listaInconsistencias opens it.
    qryInconsistencias = new db::Dataset(QStringLiteral("qryInconsistencias"),
                                         db::sqlResource(QStringLiteral("routing/import/qryInconsistencias")), this);
    cxGridPendentes = new ui::DataGrid(this);
    cxGridPendentes->setObjectName(QStringLiteral("cxGridPendentes"));
    cxGridPendentes->setColumns({routing::textColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), tr("Pedido")),
                                 routing::textColumn(QStringLiteral("PLACA"), tr("Placa")),
                                 routing::textColumn(QStringLiteral("DESCRICAO_INCONSISTENCIA"), tr("Mensagem"))});
    cxGridPendentes->setDataset(qryInconsistencias);
    workLayout()->addWidget(cxGridPendentes, 1);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pnlBotoes"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 2, 0, 2);
    btnExportarExcel = new QToolButton(bar);
    btnExportarExcel->setObjectName(QStringLiteral("btnExportarExcel"));
    btnExportarExcel->setText(tr("Exportar"));
    btnExportarExcel->setToolTip(tr("Exportar"));
    layout->addWidget(btnExportarExcel);
    layout->addStretch(1);
    workLayout()->addWidget(bar);

    // The connection goes through connectGuarded, which wraps the click handler.
    ui::connectGuarded(btnExportarExcel, &QToolButton::clicked, this, &TF_ImportacaoRotas::btnExportarExcelClick);
}

// Exports the grid as it is currently shown.
void TF_ImportacaoRotas::btnExportarExcelClick() { exportaGridExcel(cxGridPendentes); }

int TF_ImportacaoRotas::importa(const ImportProfile &profile, const std::function<ReturnImport()> &read,
                                const QString &path)
{
    ui::Dialogs &dialogs = ui::Dialogs::instance();
    try {
        const ReturnImport input = read();
        // A zero count in the result is taken as success; any other count goes to the
        // inconsistency path below.
        const routing::import::ImportResult result = RouteImport(profile).run(input);
        if (result.count == 0) {
            // Nothing to list, and nothing more to ask the database: its connection may be gone
            // after a COMMIT whose answer was lost. The message is built from the result alone.
            const QString report =
                routing::import::importReport(tr("Arquivo importado com sucesso!"), input, result, path);
            // An empty path means a service import, which gets a plain message. A file import
            // offers "Abrir pasta", which opens the file's folder if the user takes it.
            if (path.isEmpty())
                dialogs.information(report);
            else if (dialogs.informationWithAction(report, tr("Abrir pasta")))
                QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
            return int(result.returnId);
        }
        // The grid is filled before either error message appears, so the list is already in place
        // while the user reads it.
        listaInconsistencias(profile, result.inconsistencies);
        // An end message from the input replaces the generic message and changes the result from 0
        // to -1.
        if (!input.endMessage.isEmpty()) {
            dialogs.error(input.endMessage);
            return -1;
        }
        dialogs.error(
            tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique."));
        return 0;
    } catch (const SilentAbort &) {
        return -1;
    } catch (const routing::import::ImportOutcomeUnknown &e) {
        // This case is shown as a warning, not an error, because the outcome is unknown rather
        // than failed.
        dialogs.warning(e.message());
        return -1;
    } catch (const std::exception &e) {
        dialogs.error(tr("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + errorMessage(e));
        return -1;
    }
}

void TF_ImportacaoRotas::listaInconsistencias(const ImportProfile &profile, const QList<Inconsistency> &inconsistencies)
{
    // The query is opened on every call, so a service import lists whatever it reads. Only a file
    // import goes on to append the result's records.
    qryInconsistencias->open();
    if (!profile.fileImport)
        return;
    // A file import keeps its records in the window only.
    QList<QVariantMap> rows;
    rows.reserve(inconsistencies.size());
    // The field names include the grid's three columns (SEQUENCIAL_PEDIDO, PLACA and
    // DESCRICAO_INCONSISTENCIA), and each message is cut to kMessageWidth characters.
    for (const Inconsistency &i : inconsistencies)
        rows << QVariantMap{{QStringLiteral("ID_INCONSISTENCIA"), i.id},
                            {QStringLiteral("SEQUENCIAL_ROMANEIO"), i.load},
                            {QStringLiteral("SEQUENCIAL_PEDIDO"), i.order},
                            {QStringLiteral("DESCRICAO_INCONSISTENCIA"), i.message.left(kMessageWidth)},
                            {QStringLiteral("CODIGO_EMPRESA"), i.company},
                            {QStringLiteral("DATA_IMPORTACAO"), i.date},
                            {QStringLiteral("PLACA"), i.plate}};
    qryInconsistencias->appendRows(rows);
}

} // namespace norda
