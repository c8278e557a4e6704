#include "Tour.h"

#include "frame/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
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

    void snap(const QString &step)
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QString file = QDir(m_dir).filePath(QStringLiteral("%1-%2.png").arg(m_written.size() + 1, 2, 10, QChar(u'0')).arg(step));
        if (!m_window->grab().save(file))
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
