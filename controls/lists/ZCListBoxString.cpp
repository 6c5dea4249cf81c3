#include "ZCListBoxString.h"

#include "ZCIcon.h"

#include <QAction>
#include <QBoxLayout>
#include <QListWidget>
#include <QToolBar>

#include <algorithm>

ZCListBoxString::ZCListBoxString(QWidget *pParent, bool bSorted)
    : QWidget(pParent), m_list(new QListWidget(this)), m_toolBar(new QToolBar(this)), m_sorted(bSorted)
{
    m_list->setFocusPolicy(Qt::StrongFocus);
    // A pop-up gives its focus to the list box as a whole.
    setFocusProxy(m_list);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_list);
    fillToolBar();

    connect(m_list, &QListWidget::itemDoubleClicked, this, &ZCListBoxString::onEditItemSelected);
    if (bSorted)
        connect(m_list, &QListWidget::itemChanged, this, &ZCListBoxString::onItemChanged);
}

void ZCListBoxString::fillToolBar()
{
    const auto add = [this](const QString &text, const QString &icon, int key, void (ZCListBoxString::*slot)()) {
        QAction *action = m_toolBar->addAction(ZCIcon(icon), text, this, slot);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        m_list->addAction(action);
    };

    add(tr("Nuevo"), ":/Resources/tg_add.png", Qt::Key_Insert, &ZCListBoxString::onNuevoItem);
    if (!m_sorted) {
        add(tr("Insertar"), ":/Resources/insert.png", Qt::CTRL + Qt::Key_Insert,
            &ZCListBoxString::onInsertItemOnSelected);
    }
    add(tr("Editar"), ":/Resources/tg_edit.png", Qt::Key_Space, &ZCListBoxString::onEditItemSelected);
    add(tr("Eliminar"), ":/Resources/tg_delete.png", Qt::Key_Delete, &ZCListBoxString::onDelItemSelected);
    if (!m_sorted) {
        m_toolBar->addSeparator();
        add(tr("Subir"), ":/Resources/tg_arrow_up.png", Qt::CTRL + Qt::Key_Up, &ZCListBoxString::onSubirItemSelected);
        add(tr("Bajar"), ":/Resources/tg_arrow_down.png", Qt::CTRL + Qt::Key_Down,
            &ZCListBoxString::onBajarItemSelected);
    }
}

void ZCListBoxString::addItem(const QString &szText, bool bEditable, bool bEnabled)
{
    addItem(QIcon(), szText, bEditable, bEnabled);
}

void ZCListBoxString::addItem(const QIcon &icon, const QString &szText, bool bEditable, bool bEnabled)
{
    auto *item = new QListWidgetItem(szText);
    if (!icon.isNull())
        item->setIcon(icon);
    if (!bEnabled)
        item->setFlags(Qt::ItemIsSelectable);
    else if (bEditable)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_list->addItem(item);
}

QListWidgetItem *ZCListBoxString::insertEmptyRow(int nRow)
{
    auto *item = new QListWidgetItem;
    if (m_editableInPlace)
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    m_list->insertItem(nRow, item);
    m_list->setCurrentItem(item);
    return item;
}

bool ZCListBoxString::editNewRow(QListWidgetItem *pItem)
{
    // The edit may move the row, or delete it.
    const QPersistentModelIndex index = m_list->model()->index(m_list->row(pItem), 0);
    if (editItem(index.row()))
        return true;
    delete m_list->takeItem(index.row());
    return false;
}

bool ZCListBoxString::addNewItem()
{
    QListWidgetItem *item = insertEmptyRow(0);
    if (m_sorted)
        m_list->sortItems(Qt::AscendingOrder);
    return editNewRow(item);
}

bool ZCListBoxString::insertNewItem(int nRow)
{
    return m_list->item(nRow) && editNewRow(insertEmptyRow(nRow));
}

bool ZCListBoxString::editItem(int)
{
    return false;
}

void ZCListBoxString::delItem(int nRow)
{
    if (!m_list->item(nRow))
        return;
    delete m_list->takeItem(nRow);
    m_list->setCurrentRow(std::max(0, nRow - 1));
}

void ZCListBoxString::moveRow(int nFrom, int nTo)
{
    if (!m_list->item(nFrom) || !m_list->item(nTo))
        return;
    // Unlike taking the item out and putting it back, this keeps an open editor and its text.
    m_list->model()->moveRow(QModelIndex(), nFrom, QModelIndex(), nTo > nFrom ? nTo + 1 : nTo);
    m_list->setCurrentRow(nTo);
}

void ZCListBoxString::bajarItem(int nRow)
{
    moveRow(nRow, nRow + 1);
}

void ZCListBoxString::subirItem(int nRow)
{
    moveRow(nRow, nRow - 1);
}

void ZCListBoxString::changedItem(QListWidgetItem *)
{
    QListWidgetItem *current = m_list->currentItem();
    m_list->sortItems(Qt::AscendingOrder);
    m_list->setCurrentItem(current);
    m_list->viewport()->update();
}

void ZCListBoxString::onNuevoItem()
{
    addNewItem();
}

void ZCListBoxString::onInsertItemOnSelected()
{
    insertNewItem(m_list->currentRow());
}

void ZCListBoxString::onDelItemSelected()
{
    delItem(m_list->currentRow());
}

void ZCListBoxString::onEditItemSelected()
{
    editItem(m_list->currentRow());
}

void ZCListBoxString::onBajarItemSelected()
{
    bajarItem(m_list->currentRow());
}

void ZCListBoxString::onSubirItemSelected()
{
    subirItem(m_list->currentRow());
}

void ZCListBoxString::onItemChanged(QListWidgetItem *pLWI)
{
    changedItem(pLWI);
}
