#include "Tour.h"

#include "frame/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

namespace norda::host {

namespace {

class Tour {
public:
    Tour(const QString &dir, const QString &returns, const QString &connection,
         const std::function<void(int)> &reopenIn)
        : m_dir(dir), m_returns(returns), m_connection(connection), m_reopenIn(reopenIn), m_window(routingWindow())
    {
    }

    QStringList run()
    {
        if (!QDir().mkpath(m_dir))
            throw NordaError(QStringLiteral("Pasta do passeio não criada: ") + m_dir);
        m_window->resize(1280, 720);
        auto *companies = part<QComboBox>("cmbEmpresa");
        auto *pages = part<QTabWidget>("pgPrincipal");
        auto *lists = part<QTabWidget>("pgPedidos");
        for (int company = 0; company < companies->count(); ++company) {
            companies->setCurrentIndex(company);
            Q_EMIT companies->activated(company);
            const QString name = QStringLiteral("empresa%1").arg(companies->itemData(company).toInt());
            pages->setCurrentWidget(part<QWidget>("tabPedidos"));
            for (const char *tab : {"tabPedidoPendente", "tabPedidosInconsistente", "tabPedidoEnviado"}) {
                lists->setCurrentWidget(part<QWidget>(tab));
                part<QAbstractButton>("B_Localizar")->click();
                markSomeRows(lists->currentWidget());
                snap(name + u'-' + QString::fromLatin1(tab));
                if (lists->currentWidget() == part<QWidget>("tabPedidoPendente")) {
                    snapGrouped(name, "cxGridPendentes", "CIDADE");
                    pressAnswering(part<QAbstractButton>("B_Gerar"), name + QStringLiteral("-exportacao"));
                } else if (lists->currentWidget() == part<QWidget>("tabPedidoEnviado")) {
                    pressAnswering(part<QAbstractButton>("B_Gerar"), name + QStringLiteral("-reenvio"));
                } else {
                    pressAnswering(part<QAbstractButton>("SpeedButton3"), name + QStringLiteral("-impressao"));
                }
            }
            QWidget *loads = part<QWidget>("tbCargaInicial");
            if (pages->isTabVisible(pages->indexOf(loads))) {
                pages->setCurrentWidget(loads);
                runInitialLoads(name);
                snap(name + QStringLiteral("-tbCargaInicial"));
            }
        }
        if (!m_returns.isEmpty()) {
            processServiceReturn(2); // Visilog
            processPathfindReturn();
            processServiceReturn(4); // Ravex
            walkTripOperations();
            processReturns();
        }
        if (m_reopenIn)
            for (const auto &[language, prefix] : {std::pair{2, "es"}, std::pair{3, "en"}})
                walkInLanguage(language, QString::fromLatin1(prefix));
        return m_written;
    }

private:
    static QWidget *routingWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == u"F_IntegracaoPedidosRoteirizacao" && window->isVisible())
                return window;
        throw NordaError(QStringLiteral("A janela de roteirização não está aberta."));
    }

    template <typename T>
    T *part(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            throw NordaError(QStringLiteral("Componente %1 não encontrado.").arg(QString::fromLatin1(name)));
        return found;
    }

    // Presses an enabled button, answering every dialog it opens as a user would (Yes, OK, or
    // closing a result or preview window) after taking its picture as <step>-N; then pictures the
    // window as <step>-fim.
    void pressAnswering(QAbstractButton *button, const QString &step)
    {
        if (!button->isEnabled())
            return;
        answering(step, {}, [button] { button->click(); });
        snap(step + QStringLiteral("-fim"));
    }

    // Shows the returns tab of the company, listed; false when the company is not in the combo.
    bool showReturnsOf(int company)
    {
        auto *companies = part<QComboBox>("cmbEmpresa");
        const int index = companies->findData(company);
        if (index < 0)
            return false;
        companies->setCurrentIndex(index);
        Q_EMIT companies->activated(index);
        part<QTabWidget>("pgPrincipal")->setCurrentWidget(part<QWidget>("tabPedidos"));
        part<QTabWidget>("pgPedidos")->setCurrentWidget(part<QWidget>("tabPedidoRoteirizado"));
        part<QAbstractButton>("B_Localizar")->click();
        return true;
    }

    // A service company's routes fetched and imported with "&Processar Retorno" (Visilog's from the
    // route service, Ravex's planned for the orders the tour sent it, the monitoring window's log
    // pictured), then the new load's details.
    void processServiceReturn(int company)
    {
        if (!showReturnsOf(company))
            return;
        const QString prefix = QStringLiteral("empresa%1-").arg(company);
        auto *processar = part<QAbstractButton>("B_ProcessarRetorno");
        answering(prefix + QStringLiteral("retorno"), {}, [processar] { processar->click(); });
        selectLastReturn();
        snap(prefix + QStringLiteral("retorno-importado"));
        auto *detalhes = part<QAbstractButton>("btnDetalhesRota");
        answering(prefix + QStringLiteral("detalhes"), {}, [detalhes] { detalhes->click(); });
    }

    // The Roadnet company's returns: the list, the demo's file previewed ("Conferir") and then
    // processed, its details, a bad file's inconsistency list, and the undo of the return.
    void processReturns()
    {
        if (!showReturnsOf(5))
            return;
        snap(QStringLiteral("empresa5-roteirizados"));
        auto *processar = part<QAbstractButton>("B_ProcessarRetorno");
        const QDir returns(m_returns);
        auto *conferir = part<QAbstractButton>("btnConferirRetorno");
        answering(QStringLiteral("empresa5-conferir"), returns.filePath(QStringLiteral("empresa_5/RetornoRoadnet-demo.txt")),
                  [conferir] { conferir->click(); });
        answering(QStringLiteral("empresa5-retorno"), returns.filePath(QStringLiteral("empresa_5/RetornoRoadnet-demo.txt")),
                  [processar] { processar->click(); });
        selectLastReturn();
        snap(QStringLiteral("empresa5-retorno-importado"));
        auto *detalhes = part<QAbstractButton>("btnDetalhesRota");
        answering(QStringLiteral("empresa5-detalhes"), {}, [detalhes] { detalhes->click(); });
        answering(QStringLiteral("empresa5-retorno-inconsistente"),
                  returns.filePath(QStringLiteral("empresa_5/RetornoRoadnet-inconsistente.txt")), [processar] { processar->click(); });
        selectLastReturn();
        auto *excluir = part<QAbstractButton>("btnExcluirRota");
        answering(QStringLiteral("empresa5-desfazer"), {}, [excluir] { excluir->click(); });
        snap(QStringLiteral("empresa5-desfeito"));
    }

    // The Pathfind company's return: processed from the demo's file, and its loads shown.
    void processPathfindReturn()
    {
        if (!showReturnsOf(3))
            return;
        auto *grid = part<QWidget>("cxGridRotaDBTableView1")->findChild<QTableView *>();
        const int before = grid ? grid->model()->rowCount() : 0;
        auto *processar = part<QAbstractButton>("B_ProcessarRetorno");
        answering(QStringLiteral("empresa3-retorno"),
                  QDir(m_returns).filePath(QStringLiteral("empresa_3/RetornoPathfind-demo.txt")),
                  [processar] { processar->click(); });
        if (!grid || grid->model()->rowCount() != before + 1)
            throw NordaError(QStringLiteral("O retorno Pathfind da demonstração não foi importado."));
        selectLastReturn();
        snap(QStringLiteral("empresa3-retorno-importado"));
        auto *detalhes = part<QAbstractButton>("btnDetalhesRota");
        answering(QStringLiteral("empresa3-detalhes"), {}, [detalhes] { detalhes->click(); });
    }

    // The load-level trip operations of each service: a load of a company's first return opened
    // from the detail window in the monitoring window, where "Envia", "Resolve" and "Cancela" run
    // against the service's stand-in, the log pictured after each. The service is company 1's
    // LAYOUT_INTEGRACAO, set for each walk and given back afterwards.
    void walkTripOperations()
    {
        const struct {
            int company;
            const char *letter;
        } walks[] = {{5, "T"}, {3, "P"}, {2, "X"}};
        const QString before = serviceLetter();
        for (const auto &walk : walks) {
            if (!showReturnsOf(walk.company))
                continue;
            setServiceLetter(QString::fromLatin1(walk.letter));
            if (auto *grid = part<QWidget>("cxGridRotaDBTableView1")->findChild<QTableView *>();
                grid && grid->model()->rowCount() > 0)
                grid->selectRow(0);
            openLoadOperations(QStringLiteral("empresa%1-viagem-%2").arg(walk.company).arg(QLatin1String(walk.letter)));
        }
        setServiceLetter(before);
    }

    QString serviceLetter() const
    {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        if (!q.exec(QStringLiteral("SELECT layout_integracao FROM norda_ven.parametros WHERE codigo_empresa = 1")) || !q.next())
            throw NordaError(QStringLiteral("Parâmetros da empresa 1 não lidos: ") + q.lastError().text());
        return q.value(0).toString();
    }

    void setServiceLetter(const QString &letter) const
    {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.prepare(QStringLiteral("UPDATE norda_ven.parametros SET layout_integracao = ? WHERE codigo_empresa = 1"));
        q.addBindValue(letter);
        if (!q.exec())
            throw NordaError(QStringLiteral("Serviço de monitoramento não escolhido: ") + q.lastError().text());
    }

    // Opens the selected return's details, there the monitoring window of its first load, and
    // presses its three operations, answering their questions Yes; pictures <step>-<operation>.
    void openLoadOperations(const QString &step)
    {
        QTimer driver;
        QList<QPointer<QWidget>> handled;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_window || handled.contains(modal) || busy(modal))
                return;
            handled << modal;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                snapWidget(modal, step + QStringLiteral("-pergunta"));
                if (QAbstractButton *yes = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                                                           : box->button(QMessageBox::Ok))
                    yes->click();
                return;
            }
            auto *window = qobject_cast<QDialog *>(modal);
            if (!window)
                return;
            // The walk runs outside this handler, so that the handler answers the questions it raises.
            if (window->objectName() == u"F_RoteirizadosDetalhes") {
                QTimer::singleShot(0, window, [window] {
                    if (auto *loads = window->findChild<QTreeWidget *>(QStringLiteral("cxGridPedidos"));
                        loads && loads->topLevelItemCount() > 0)
                        loads->setCurrentItem(loads->topLevelItem(0));
                    if (auto *open = window->findChild<QPushButton *>(QStringLiteral("btnMonitoramento")); open && open->isEnabled())
                        open->click();
                    window->reject();
                });
            } else if (window->objectName() == u"F_IntegracaoMonitoramentoViagens") {
                QTimer::singleShot(0, window, [this, window, step] {
                    const struct {
                        const char *button;
                        const char *name;
                    } operations[] = {{"btn_Envia", "envia"}, {"btnCorrige", "resolve"}, {"btnCancela", "cancela"}};
                    for (const auto &operation : operations) {
                        if (auto *button = window->findChild<QPushButton *>(QString::fromLatin1(operation.button)))
                            button->click();
                        snapWidget(window, step + u'-' + QString::fromLatin1(operation.name));
                    }
                    window->reject();
                });
            } else {
                window->reject();
            }
        });
        driver.start(50);
        part<QAbstractButton>("btnDetalhesRota")->click();
        driver.stop();
    }

    void selectLastReturn()
    {
        auto *grid = part<QWidget>("cxGridRotaDBTableView1")->findChild<QTableView *>();
        if (grid && grid->model()->rowCount() > 0)
            grid->selectRow(grid->model()->rowCount() - 1);
    }

    // Runs an action, answering every dialog it opens as a user would after taking its picture:
    // Yes or OK in message boxes, the given file in a file dialog, closing any other window.
    void answering(const QString &name, const QString &file, const std::function<void()> &action)
    {
        QTimer answerer;
        QPointer<QWidget> answered;
        int dialog = 0;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_window || modal == answered || busy(modal))
                return;
            answered = modal;
            snapWidget(modal, QStringLiteral("%1-%2").arg(name).arg(++dialog));
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Yes to the question, OK to a message (never the extra "Abrir pasta").
                QAbstractButton *answer = box->button(QMessageBox::Yes);
                if (!answer)
                    answer = box->button(QMessageBox::Ok);
                if (!answer)
                    answer = box->defaultButton();
                if (answer)
                    answer->click();
            } else if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
                if (file.isEmpty()) {
                    chooser->reject();
                } else {
                    // Typed as a user would: the dialog checks the file exists before it closes.
                    if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(file);
                    else
                        chooser->selectFile(file);
                    static_cast<QDialog *>(chooser)->accept();
                }
            } else if (auto *onward = modal->findChild<QPushButton *>(QStringLiteral("btnExportarAssimMesmo"));
                       onward && onward->isEnabled()) {
                onward->click();  // the export's pre-flight findings, read and accepted
            } else if (auto *leave = modal->findChild<QAbstractButton *>(QStringLiteral("B_Sair"))) {
                leave->click();  // the window's own way out ("&Continuar exportação" on the SEFAZ results)
            } else if (auto *window = qobject_cast<QDialog *>(modal)) {
                window->reject();
            }
        });
        answerer.start(50);
        action();
        answerer.stop();
    }

    // On each shown sub-tab of the initial-load page: marks some product groups or vehicles and
    // writes their load; writes the client load of the period.
    void runInitialLoads(const QString &name)
    {
        auto *subTabs = part<QTabWidget>("pgCargaInicial");
        const struct {
            const char *tab;
            const char *button;
            const char *step;
        } loads[] = {{"tbProdutos", "btnCargaProdutos", "carga-produtos"},
                     {"tbVeiculos", "btnCargaVeiculos", "carga-veiculos"},
                     {"tbCargaClientes", "SpeedButton2", "carga-clientes"}};
        for (const auto &load : loads) {
            QWidget *tab = part<QWidget>(load.tab);
            if (!subTabs->isTabVisible(subTabs->indexOf(tab)))
                continue;
            subTabs->setCurrentWidget(tab);
            markSomeRows(tab);
            pressAnswering(part<QAbstractButton>(load.button), name + u'-' + QString::fromLatin1(load.step));
        }
    }

    // A new window in the language: the Pathfind company's export of marked pending orders (its
    // pre-flight panel, question and result pictured) and the preview of its blocked orders.
    void walkInLanguage(int language, const QString &prefix)
    {
        m_window->hide();  // the marks of the earlier window are not its business
        m_reopenIn(language);
        m_window = routingWindow();
        m_window->resize(1280, 720);
        auto *companies = part<QComboBox>("cmbEmpresa");
        const int pathfind = companies->findData(3);
        if (pathfind < 0)
            return;
        companies->setCurrentIndex(pathfind);
        Q_EMIT companies->activated(pathfind);
        auto *lists = part<QTabWidget>("pgPedidos");
        const QString name = prefix + QStringLiteral("-empresa3");
        lists->setCurrentWidget(part<QWidget>("tabPedidoPendente"));
        part<QAbstractButton>("B_Localizar")->click();
        markSomeRows(lists->currentWidget());
        snap(name + QStringLiteral("-tabPedidoPendente"));
        pressAnswering(part<QAbstractButton>("B_Gerar"), name + QStringLiteral("-exportacao"));
        lists->setCurrentWidget(part<QWidget>("tabPedidosInconsistente"));
        part<QAbstractButton>("B_Localizar")->click();
        pressAnswering(part<QAbstractButton>("SpeedButton3"), name + QStringLiteral("-impressao"));
    }

    // The list grouped by a column, with each group's totals; ungrouped again afterwards.
    void snapGrouped(const QString &name, const char *grid, const char *field)
    {
        auto *groupBy = part<QWidget>(grid)->findChild<QComboBox *>(QStringLiteral("groupColumn"));
        if (!groupBy)
            return;
        groupBy->setCurrentIndex(groupBy->findData(QString::fromLatin1(field)));
        snap(name + QStringLiteral("-agrupado"));
        groupBy->setCurrentIndex(0);
    }

    // A dialog still working (its progress bar short of the end) is answered once it is done.
    static bool busy(QWidget *dialog)
    {
        for (const QProgressBar *bar : dialog->findChildren<QProgressBar *>())
            if (bar->isVisible() && bar->maximum() > 0 && bar->value() < bar->maximum())
                return true;
        return false;
    }

    // Marks every other row among the first dozen, where the list has a mark column.
    static void markSomeRows(QWidget *tab)
    {
        QTableView *grid = tab->findChild<QTableView *>();
        if (!grid)
            return;
        QAbstractItemModel *rows = grid->model();
        for (int row = 0; row < qMin(rows->rowCount(), 12); row += 2) {
            const QModelIndex mark = rows->index(row, 0);
            if (rows->flags(mark) & Qt::ItemIsUserCheckable)
                rows->setData(mark, int(Qt::Checked), Qt::CheckStateRole);
        }
    }

    void snap(const QString &step) { snapWidget(m_window, step); }

    void snapWidget(QWidget *widget, const QString &step)
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QString file = QDir(m_dir).filePath(QStringLiteral("%1-%2.png").arg(m_written.size() + 1, 3, 10, QChar(u'0')).arg(step));
        if (!widget->grab().save(file))
            throw NordaError(QStringLiteral("Imagem não gravada: ") + file);
        m_written << file;
    }

    QString m_dir;
    QString m_returns;
    QString m_connection;
    std::function<void(int)> m_reopenIn;
    QWidget *m_window;
    QStringList m_written;
};

} // namespace

QStringList runTour(const QString &dir, const QString &returns, const QString &connection,
                    const std::function<void(int language)> &reopenIn)
{
    return Tour(dir, returns, connection, reopenIn).run();
}

} // namespace norda::host
