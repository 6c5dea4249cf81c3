/*
 * Asks ZCTreeView first where the cursor goes, and falls back on QTreeWidget when that index is
 * invalid.
 */
#include "ZCTreeWidget.h"

ZCTreeWidget::ZCTreeWidget(QWidget *pParent) : QTreeWidget(pParent) {}

QModelIndex ZCTreeWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cell = ZCTreeView::moveCursor(this, action, modifiers);
    return cell.isValid() ? cell : QTreeWidget::moveCursor(action, modifiers);
}
