/*
 * Attaches an event filter to a QDateEdit and to its inner line edit so that clicks and typed
 * digits act on one date section at a time. The filter is parented to the date edit, so it lives
 * as long as the edit does. It never consumes an event and only adjusts the selection before Qt
 * handles the event.
 */
#include "DateTyping.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace norda::ui {

namespace {

class DateTyping : public QObject {
public:
    DateTyping(QDateEdit *edit, QLineEdit *text) : QObject(edit), m_edit(edit), m_text(text)
    {
        edit->installEventFilter(this);
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A release with nothing selected means a plain click, so selecting the current section
        // makes the next digit replace it.
        if (watched == m_text && event->type() == QEvent::MouseButtonRelease && !m_text->hasSelectedText()) {
            m_edit->setSelectedSection(m_edit->currentSection());
        } else if (watched == m_edit && event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent *>(event)->text();
            // Only a single digit typed over a selection wider than one section moves the
            // selection to the first section, before the edit applies the key.
            if (typed.size() == 1 && typed.at(0).isDigit() && spansSections())
                m_edit->setSelectedSection(m_edit->sectionAt(0));
        }
        return false;
    }

private:
    // More selected than the part the cursor is in.
    bool spansSections() const
    {
        return m_text->hasSelectedText() && m_text->selectedText().size() > m_edit->sectionText(m_edit->currentSection()).size();
    }

    QDateEdit *m_edit;
    QLineEdit *m_text;
};

} // namespace

void takeTypedDigits(QDateEdit *edit)
{
    // Does nothing when the edit has no QLineEdit child.
    if (auto *text = edit->findChild<QLineEdit *>())
        new DateTyping(edit, text);
}

} // namespace norda::ui
