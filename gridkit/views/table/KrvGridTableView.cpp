#include "KrvGridTableView.h"

#include "KrvGridFieldChooserProvider.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

GridTableView *GridTableView::create(Grid *grid)
{
    auto *view = new GridTableView(grid);
    view->initialize();
    return view;
}

GridTableView::GridTableView(Grid *grid) : GridViewBase(grid) {}

GridTableViewOptions *GridTableView::options() const
{
    return static_cast<GridTableViewOptions *>(optionsref());
}

GridTableViewPrimitive *GridTableView::layout() const
{
    return static_cast<GridTableViewPrimitive *>(GridViewBase::layout());
}

GridTableColumn *GridTableView::addColumn(int modelColumn, const QString &caption)
{
    return static_cast<GridTableColumn *>(GridViewBase::addColumn(modelColumn, caption));
}

GridTableColumn *GridTableView::addColumn(const QString &name, const QString &caption)
{
    return static_cast<GridTableColumn *>(GridViewBase::addColumn(name, caption));
}

void GridTableView::navigateUp(Qt::KeyboardModifiers) {}

void GridTableView::navigateDown(Qt::KeyboardModifiers) {}

void GridTableView::navigateLeft(Qt::KeyboardModifiers) {}

void GridTableView::navigateRight(Qt::KeyboardModifiers) {}

GridNativeDragObject *GridTableView::createNativeDragDropObject(const QPoint &)
{
    return nullptr;
}

GridColumn *GridTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridTableColumn(this, modelColumn, caption);
}

void GridTableView::initialize()
{
    fieldChooserProviders().prepend(new GridFieldChooserColumnProvider(this));
    GridViewBase::initialize();
}

void GridTableView::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    GridViewBase::setColumnFixedPosition(column, position);
}

void GridTableView::showColumnOnScreen(int, int) {}

GridViewOptions *GridTableView::createOptions()
{
    return new GridTableViewOptions(this);
}

GridViewPrimitiveBase *GridTableView::createLayout()
{
    return new GridTableViewPrimitive(grid());
}

bool GridTableView::printHeader(QPainter &, int &, int &)
{
    return true;
}

void GridTableView::scrollToColumn(int, bool) {}

GridColumnBase *GridTableView::getPreviousResizeColumn(const GridColumnBase *) const
{
    return nullptr;
}

GridColumnBase *GridTableView::getNextResizeColumn(const GridColumnBase *) const
{
    return nullptr;
}

bool GridTableView::isVerticalResizable(const GridColumnBase *) const
{
    return false;
}

bool GridTableView::isHorizontalResizable(const GridColumnBase *) const
{
    return false;
}

bool GridTableView::checkHorSizing(const GridColumnBase *) const
{
    return false;
}

bool GridTableView::isColumnOnScreen(GridColumnBase *) const
{
    return true;
}

int GridTableView::getMaximumVisualIndex(const GridColumnBase *) const
{
    return 0;
}

void GridTableView::collectColumsForSelect(const QRect &, QList<GridColumn *> &) {}

} // namespace Korvan
