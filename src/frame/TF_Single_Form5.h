#pragma once

#include "TF_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

namespace norda {

// Frame of the working windows: "&Sair" first on the tool bar, Esc closes the window exactly as
// "&Sair" does, and Enter moves from field to field (the window sees every key first).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    // Adds a tool-bar button after a divider, to the right of the buttons already there.
    QToolButton *addToolButton(const QString &objectName, const QString &caption, const QString &hint);

public Q_SLOTS:
    void B_SairClick();
    void Sair1Click();

protected:
    void FormCreate();
    // Handles Enter; returns true when the key is swallowed.
    bool FormKeyPress(QKeyEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

private:
    bool m_escapeDePopup = false;  // the Esc being handled was meant for an open popup
};

} // namespace norda
