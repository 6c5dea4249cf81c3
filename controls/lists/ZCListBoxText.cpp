#include "ZCListBoxText.h"

#include <QListWidget>
#include <QTimer>

#include <memory>
#include <utility>

ZCListBoxText::ZCListBoxText(QWidget *pParent, bool bSorted) : ZCListBoxString(pParent, bSorted)
{
    setSorted(true);
    setEditableInPlace(true);

    const QListWidget *list = GetListWidget();
    connect(list->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &ZCListBoxText::removeAbandonedRows);
    // A change of row closes the editor without the delegate's signal, and rows must stay put while it is under way.
    connect(list, &QListWidget::currentItemChanged, this, &ZCListBoxText::removeAbandonedRows, Qt::QueuedConnection);
}

ZCListBoxText::~ZCListBoxText()
{
    // An editor that is still open closes while the widget is taken down.
    GetListWidget()->itemDelegate()->disconnect(this);
    GetListWidget()->disconnect(this);
}

void ZCListBoxText::AddStrings(const QStringList &strings)
{
    for (const QString &text : strings)
        addItem(text, true, true);
}

bool ZCListBoxText::isItemValido(const QListWidgetItem *pItem) const
{
    return pItem && !pItem->text().isEmpty() && GetListWidget()->findItems(pItem->text(), Qt::MatchExactly).size() < 2;
}

bool ZCListBoxText::editItem(int nRow)
{
    QListWidget *list = GetListWidget();
    QListWidgetItem *item = list->item(nRow);
    if (item && item->flags().testFlag(Qt::ItemIsEditable) && !list->isPersistentEditorOpen(item)) {
        if (item->text().isEmpty())
            m_newRows.append(list->model()->index(nRow, 0));
        list->editItem(item);
    }
    return true;
}

void ZCListBoxText::removeAbandonedRows()
{
    QListWidget *list = GetListWidget();
    for (const QPersistentModelIndex &index : std::exchange(m_newRows, {})) {
        QListWidgetItem *item = list->item(index.row());
        if (item && list->isPersistentEditorOpen(item))
            m_newRows.append(index);
        else if (item && item->text().isEmpty())
            delete list->takeItem(index.row());
    }
}

void ZCListBoxText::delItem(int nRow)
{
    const QListWidgetItem *item = GetListWidget()->item(nRow);
    if (item && !item->text().isEmpty())
        ZCListBoxString::delItem(nRow);
}

void ZCListBoxText::changedItem(QListWidgetItem *pItem)
{
    if (!isItemValido(pItem)) {
        // The row goes at once, but its item must outlive the signal, which may have further receivers.
        const std::shared_ptr<QListWidgetItem> removed(GetListWidget()->takeItem(GetListWidget()->row(pItem)));
        QTimer::singleShot(0, this, [removed] {});
    }
    ZCListBoxString::changedItem(pItem);
}
