#pragma once

#include <QDialog>

class QFrame;
class QToolBar;
class QVBoxLayout;

namespace norda {

// Root frame of the module's windows: a white tool bar across the top and a work area below it.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    QToolBar *toolBar() const { return ToolBar1; }
    // Layout of the area under the tool bar, where derived windows put their controls.
    QVBoxLayout *workLayout() const { return m_workLayout; }

protected:
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

private:
    QVBoxLayout *m_workLayout;
};

} // namespace norda
