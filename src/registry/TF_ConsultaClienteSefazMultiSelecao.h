#pragma once

#include "ConsultaClienteSefaz.h"
#include "frame/TF_Single_Form5.h"

#include <QColor>
#include <exception>

class QAction;
class QLabel;
class QProgressBar;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace norda::db {
class Dataset;
}

namespace norda::registry {

class TF_SEFAZ;

// Results window of the registration check run before an export: one row per checked order.
class TF_ConsultaClienteSefazMultiSelecao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaClienteSefazMultiSelecao(QWidget *parent = nullptr);
    ~TF_ConsultaClienteSefazMultiSelecao() override;

    // Entry point before an export: when a selected order among the rows of the pending list (the
    // rows the export takes) needs the check, shows the window modally and the checks run as it
    // opens; otherwise does nothing.
    void gerenciaConsultaClienteSefaz(db::Dataset &pendentes, const QList<int> &linhas);
    void consultarDadosSefaz();
    void limparConsulta();
    bool possuiPedidoParaConsultar() const;
    void adicionarResultado(double pedido, const QString &cliente, const QString &situacao, const QString &bloqueado,
                            const QString &cor);
    // Whether the user may release orders without a check, confirmed by the user's password.
    bool validarPedidosSemConsulta();

    // Text colour of a results row for its COR value.
    static QColor corDoTexto(const QVariant &cor);

    bool bloqueado() const { return m_consulta.bloqueado; }
    // The user left the window with Esc or its title bar's close: the export stops there. Only
    // "&Continuar exportação" (or a window never shown) goes on.
    bool exportacaoCancelada() const { return m_cancelada; }
    QStandardItemModel *memPedidos() const { return m_memPedidos; }
    TF_SEFAZ *F_SEFAZ() const { return m_sefaz; }

    // Stops a check while it asks the document manager about the clients: no more questions,
    // nothing registered, and the export does not go on.
    void cancelarConsulta();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public Q_SLOTS:
    void reject() override;

private:
    void FormShow();
    void mostraCancelar(bool visivel);

    TF_SEFAZ *m_sefaz;
    ConsultaClienteSefaz m_consulta;
    db::Dataset *m_pendentes = nullptr;
    QList<int> m_linhas;
    std::exception_ptr m_falha;  // what stopped the checks, handed on to the caller
    bool m_consultando = false;  // the checks are running
    bool m_cancelada = false;

    QLabel *lblConsultandoPedido;
    QProgressBar *barraProgressoConsulta;
    QLabel *lblResumoConsulta;
    QLabel *lblFalhasConsulta;
    QToolButton *btnCancelar;
    QList<QAction *> m_acoesCancelar;  // the button's and its divider's
    QTableView *cxGridConsulta;
    QStandardItemModel *m_memPedidos;
};

} // namespace norda::registry
