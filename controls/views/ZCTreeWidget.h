#pragma once

#include "ZCTreeView.h"

#include <QTreeWidget>

/// An item-based tree in which Tab goes from one editable cell to the next, as in ZCTreeView.
class ZCTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ZCTreeWidget(QWidget *pParent = nullptr);

    /// A number kept for the host. The widget does not read it.
    int GetUserValue() const { return m_userValue; }
    void SetUserValue(int nValue) { m_userValue = nValue; }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    int m_userValue = ZCTreeView::DefaultUserValue;
};
