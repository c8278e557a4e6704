/*
 * Builds the common window skeleton. A white tool-bar panel stacks a 5-pixel top strip, the
 * 30-pixel tool bar and a sunken 3-pixel line, and the work layout sits below it. Derived windows
 * add buttons to ToolBar1 and controls to m_workLayout.
 */
#include "TF_Global_Form5.h"

#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace norda {

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    Panel_ToolBar->setPalette(white);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));

    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    // This 1-pixel separator is the tool bar's first action. TF_Single_Form5 inserts B_Sair before
    // action 0, so its button comes ahead of this separator.
    ToolBar1->addWidget(Panel_Separator_1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);

    auto *bar = new QVBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(Panel_TopToolBar);
    bar->addWidget(ToolBar1);
    bar->addWidget(Bevel_Panel);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(Panel_ToolBar);
    m_workLayout = new QVBoxLayout;
    m_workLayout->setContentsMargins(4, 4, 4, 4);
    // Stretch 1 gives the work area all spare height, so the tool-bar panel keeps its fixed height
    // when the window grows.
    root->addLayout(m_workLayout, 1);
}

} // namespace norda
