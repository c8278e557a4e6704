#pragma once

#include "RelatorioInconsistencias.h"
#include "frame/TF_Single_Form5.h"

class QLabel;

namespace norda {

namespace db {
class Dataset;
}
namespace ui {
class DataGrid;
}

// Lists the accounting inconsistencies recorded for the connection and prints them. Opened by
// the error window for accounting errors; writes nothing.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Renders the report to a PDF file (no printer needed); returns the number of pages.
    int gravaRelatorioPdf(const QString &path);

    db::Dataset *Q_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

public Q_SLOTS:
    void B_ImprimeClick();

private:
    void FormCreate();
    void RelatorioBeforePrint();
    void mostraTotal();

    QToolButton *B_Imprime;
    ui::DataGrid *cxGrid1DBTableView1;
    QLabel *LabelTotal;
    RelatorioInconsistencias Relatorio;
};

} // namespace norda
