/*
 * Catches Tab presses before QTextEdit does, and either moves the focus or, with Ctrl held, passes
 * them on as plain tabs.
 */
#include "ZCTextEdit.h"

#include <QKeyEvent>

ZCTextEdit::ZCTextEdit(QWidget *pParent) : QTextEdit(pParent) {}

void ZCTextEdit::setTabChangesFocus(bool bOn)
{
    // Turning on QTextEdit's own setting would take the tab character from Ctrl+Tab too.
    if (!bOn)
        QTextEdit::setTabChangesFocus(false);
    m_tabMovesFocus = bOn;
}

bool ZCTextEdit::event(QEvent *pEvent)
{
    if (m_tabMovesFocus && pEvent->type() == QEvent::KeyPress) {
        auto *press = static_cast<QKeyEvent *>(pEvent);
        if (press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) {
            if (!press->modifiers().testFlag(Qt::ControlModifier)) {
                // QTextEdit's own override refuses to leave an editable text while its tab setting
                // is off, so QWidget's is called.
                QWidget::focusNextPrevChild(!press->modifiers().testFlag(Qt::ShiftModifier));
                press->accept();
                return true;
            }
            press->setModifiers(press->modifiers() & ~Qt::ControlModifier);
        }
    }
    return QTextEdit::event(pEvent);
}
