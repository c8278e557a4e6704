#pragma once

#include "RouteImport.h"
#include "frame/TF_Single_Form5.h"

#include <functional>

class QToolButton;

namespace norda {

namespace db {
class Dataset;
}
namespace ui {
class DataGrid;
}

// The window every route importer is: it runs one import and lists its inconsistencies ("Pedido",
// "Placa", "Mensagem") for the user to read and export. The importers differ in how they read
// their return and in their import profile.
class TF_ImportacaoRotas : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImportacaoRotas(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    db::Dataset *qryInconsistencias;
    ui::DataGrid *cxGridPendentes;
    QToolButton *btnExportarExcel;

    // Set by the dispatch for the file importers.
    QVariant idTipoDespesaPedagio;

public Q_SLOTS:
    void btnExportarExcelClick();

protected:
    // Runs the import of the return that read() gives: the new return's number when every order
    // was placed (told in one message with the return, its loads and counts, and, for the file at
    // path, the folder with "Abrir pasta"; path is empty for a service import), 0 when
    // inconsistencies were found (listed in the window), -1 after an error or when
    // the return's own end message replaces the list's (the list is filled all the same); each
    // outcome told to the user. An error of read() counts as an import error; a SilentAbort of it
    // (the user was told already) gives -1 without a further message. When the database cannot say
    // whether the import was committed, the user is told so and the result is -1.
    int importa(const routing::import::ImportProfile &profile, const std::function<routing::import::ReturnImport()> &read,
                const QString &path = {});

private:
    void listaInconsistencias(const routing::import::ImportProfile &profile,
                              const QList<routing::import::Inconsistency> &inconsistencies);
};

} // namespace norda
