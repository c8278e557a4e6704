#include "Tour.h"

#include "frame/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>

namespace norda::host {

namespace {

class Tour {
public:
    explicit Tour(const QString &dir) : m_dir(dir), m_window(routingWindow()) {}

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
                    exportMarked(name);
                }
            }
            QWidget *loads = part<QWidget>("tbCargaInicial");
            if (pages->isTabVisible(pages->indexOf(loads))) {
                pages->setCurrentWidget(loads);
                snap(name + QStringLiteral("-tbCargaInicial"));
            }
        }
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

    // Presses "Gerar" on the marked pending orders, answering every dialog of the export as a
    // user would (Yes, OK, or closing a result window) after taking its picture.
    void exportMarked(const QString &name)
    {
        auto *gerar = part<QAbstractButton>("B_Gerar");
        if (!gerar->isEnabled())
            return;
        QTimer answerer;
        QPointer<QWidget> answered;
        int dialog = 0;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_window || modal == answered || busy(modal))
                return;
            answered = modal;
            snapWidget(modal, QStringLiteral("%1-exportacao-%2").arg(name).arg(++dialog));
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Yes to the question, OK to a message (never the extra "Abrir pasta").
                QAbstractButton *answer = box->button(QMessageBox::Yes);
                if (!answer)
                    answer = box->button(QMessageBox::Ok);
                if (!answer)
                    answer = box->defaultButton();
                if (answer)
                    answer->click();
            } else if (auto *window = qobject_cast<QDialog *>(modal)) {
                window->reject();
            }
        });
        answerer.start(50);
        gerar->click();
        answerer.stop();
        snap(name + QStringLiteral("-exportado"));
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
        const QString file = QDir(m_dir).filePath(QStringLiteral("%1-%2.png").arg(m_written.size() + 1, 2, 10, QChar(u'0')).arg(step));
        if (!widget->grab().save(file))
            throw NordaError(QStringLiteral("Imagem não gravada: ") + file);
        m_written << file;
    }

    QString m_dir;
    QWidget *m_window;
    QStringList m_written;
};

} // namespace

QStringList runTour(const QString &dir) { return Tour(dir).run(); }

} // namespace norda::host
