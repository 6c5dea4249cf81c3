#include "KrvGridColumnHeaderLayout.h"

#include <QFont>

namespace Korvan {

GridColumnHeaderLayout::GridColumnHeaderLayout(GridViewBase *view) : m_view(view) {}

GridColumnHeaderLayout::~GridColumnHeaderLayout()
{
    qDeleteAll(m_allItems);
}

void GridColumnHeaderLayout::changed() {}

void GridColumnHeaderLayout::insertItem(GridColumnHeaderItem *item)
{
    delete m_allItems.value(item->column());
    m_allItems.insert(item->column(), item);
    m_items.append(item);
}

void GridColumnHeaderLayout::addItem(GridColumnBase *column)
{
    insertItem(new GridColumnHeaderItem(this, column));
    changed();
}

void GridColumnHeaderLayout::addGroupItem(GridColumnBase *column)
{
    insertItem(new GridGroupColumnHeaderItem(this, column));
}

void GridColumnHeaderLayout::removeItem(const GridColumnBase *column)
{
    GridColumnHeaderItem *item = m_allItems.take(column);
    if (!item)
        return;
    item->parentChildList().removeOne(item);
    delete item;
    changed();
}

GridColumnHeaderItem *GridColumnHeaderLayout::getItem(const GridColumnBase *column) const
{
    return m_allItems.value(column);
}

int GridColumnHeaderLayout::getWidth(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->width() : -1;
}

int GridColumnHeaderLayout::getVisualIndex(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->visualIndex() : -1;
}

void GridColumnHeaderLayout::setVisualIndex(const GridColumnBase *, int) {}

int GridColumnHeaderLayout::getRowIndex(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->row() : -1;
}

void GridColumnHeaderLayout::setRowIndex(const GridColumnBase *, int) {}

GridColumnBase *GridColumnHeaderLayout::getParent(const GridColumnBase *) const
{
    return nullptr;
}

void GridColumnHeaderLayout::setParent(const GridColumnBase *, const GridColumnBase *) {}

bool GridColumnHeaderLayout::setWidth(const GridColumnBase *, int)
{
    return false;
}

void GridColumnHeaderLayout::setChangedColumn(const GridColumnBase *column)
{
    m_changedItem = getItem(column);
}

void GridColumnHeaderLayout::bestFit(BestFitMode) {}

bool GridColumnHeaderLayout::bestFit(const GridColumnBase *, BestFitMode)
{
    return false;
}

bool GridColumnHeaderLayout::bestFit(GridColumnHeaderItem *, BestFitMode)
{
    return false;
}

int GridColumnHeaderLayout::calculateBestFitSize(GridColumnHeaderItem *, BestFitMode)
{
    return 0;
}

void GridColumnHeaderLayout::setAreaSize(const QSize &size)
{
    m_areaSize = size;
    realign();
}

void GridColumnHeaderLayout::realign() {}

int GridColumnHeaderLayout::adjustHorizontaly(int)
{
    return 0;
}

int GridColumnHeaderLayout::adjustHorizontaly(const QList<GridColumnHeaderItem *> &, int, int, int, bool)
{
    return 0;
}

int GridColumnHeaderLayout::calculateRowWidth(const QList<GridColumnHeaderItem *> &, int)
{
    return 0;
}

void GridColumnHeaderLayout::updateMetrics() {}

int GridColumnHeaderLayout::rowItemHeight() const
{
    return 0;
}

int GridColumnHeaderLayout::rowGroupItemHeight() const
{
    return 0;
}

double GridColumnHeaderLayout::zoomFactor() const
{
    return 1.0;
}

bool GridColumnHeaderLayout::isColumnsVisible() const
{
    return true;
}

bool GridColumnHeaderLayout::isGroupsVisible() const
{
    return true;
}

bool GridColumnHeaderLayout::ignoreRowSpanForCells() const
{
    return false;
}

GridColumnHeaderItem *GridColumnHeaderLayout::alignementItem(GridColumnHeaderItem *item) const
{
    return item;
}

GridColumnHeaderItem *GridColumnHeaderLayout::alignementItem(bool, int, bool) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::firstSibling(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::lastSibling(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getPrevious(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getNext(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getPrevColumn(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getNextColumn(const GridColumnBase *) const
{
    return nullptr;
}

bool GridColumnHeaderLayout::isShowingFirst(const GridColumnBase *) const
{
    return false;
}

bool GridColumnHeaderLayout::isShowingLast(const GridColumnBase *) const
{
    return false;
}

void GridColumnHeaderLayout::getFixedColumns(GridColumnBase *&left, GridColumnBase *&right) const
{
    left = right = nullptr;
}

GridColumnHeaderLayout *GridColumnHeaderLayout::clone() const
{
    return new GridColumnHeaderLayout(m_view);
}

void GridColumnHeaderLayout::saveState() {}

void GridColumnHeaderLayout::restoreState() {}

QSize krv_get_column_sizeHint(const GridColumnBase *, const QWidget *, const QFont &, double, const QString &,
                              const QTextDocument *)
{
    return {};
}

GridGroupColumnHeaderItem *krv_get_group_item(const QList<GridColumnHeaderItem *> &list)
{
    return list.isEmpty() || !list.first()->isGroupItem() ? nullptr
                                                          : static_cast<GridGroupColumnHeaderItem *>(list.first());
}

int krv_get_index(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->column() == item->column())
            return i;
    return -1;
}

GridColumnBase *krv_get_previous(const QList<GridColumnHeaderItem *> &, const GridColumnHeaderItem *)
{
    return nullptr;
}

GridColumnBase *krv_get_next(const QList<GridColumnHeaderItem *> &, const GridColumnHeaderItem *)
{
    return nullptr;
}

GridColumnHeaderItem *krv_alignement_item(const QList<GridColumnHeaderItem *> &, bool, int, bool)
{
    return nullptr;
}

int krv_bestFit(GridColumnHeaderLayout *, const QList<GridColumnHeaderItem *> &, BestFitMode)
{
    return 0;
}

bool krv_remove_item(QList<GridColumnHeaderItem *> &list, const GridColumnBase *column)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->column() == column) {
            list.removeAt(i);
            return true;
        }
    return false;
}

QRect krv_create_summary_rect(GridColumnHeaderItem *, bool)
{
    return {};
}

} // namespace Korvan
