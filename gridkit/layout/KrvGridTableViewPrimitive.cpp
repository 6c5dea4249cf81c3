#include "KrvGridTableViewPrimitive.h"

#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableView.h"

namespace Korvan {

GridTableViewPrimitive::GridTableViewPrimitive(GraphicControl *control) : GridViewPrimitiveBase(control) {}

GridTableViewPrimitive::~GridTableViewPrimitive() = default;

void GridTableViewPrimitive::init(GridViewBase *view)
{
    GridViewPrimitiveBase::init(view);
    m_columnHeader = createHeaderPanel(columnsArea());
}

void GridTableViewPrimitive::updateLayout()
{
    GridViewPrimitiveBase::updateLayout();
}

void GridTableViewPrimitive::columnCreated(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnCreated(column);
}

void GridTableViewPrimitive::columnDestroying(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnDestroying(column);
}

void GridTableViewPrimitive::columnChanged(GridColumnBase *) {}

void GridTableViewPrimitive::columnEditorChanged(GridColumnBase *, GridColumnEditor *) {}

void GridTableViewPrimitive::columnVisibleChanged(GridColumnBase *, bool) {}

int GridTableViewPrimitive::getViewWidth() const
{
    return 0;
}

int GridTableViewPrimitive::getViewHeight() const
{
    return 0;
}

int GridTableViewPrimitive::getQuickButtonIndent() const
{
    return 0;
}

int GridTableViewPrimitive::leftFixedIndent() const
{
    return headerLayout() ? headerLayout()->indentAtBeginning() : 0;
}

int GridTableViewPrimitive::rightFixedIndent() const
{
    return headerLayout() ? headerLayout()->indentAtEnd() : 0;
}

bool GridTableViewPrimitive::compareColumnOrder(GridColumn *, GridColumn *)
{
    return false;
}

void GridTableViewPrimitive::calculateGridRowAutoHeight(const GridRow &, unsigned short *) const {}

int GridTableViewPrimitive::calculateLineCountInRow() const
{
    return 0;
}

GridDragDropObject *GridTableViewPrimitive::createDragDropColumnObject(GridColumnBase *, const QPoint &,
                                                                       GraphicPrimitive *)
{
    return nullptr;
}

int GridTableViewPrimitive::calculateGridRowLength(const GridRow &row, bool summaries) const
{
    return GridViewPrimitiveBase::calculateGridRowLength(row, summaries);
}

int GridTableViewPrimitive::calculateGridSummaryRowLength(const GridRow &) const
{
    return 0;
}

int GridTableViewPrimitive::calculateNewRowLength()
{
    return 0;
}

void GridTableViewPrimitive::setColumnMask(const QRect &) {}

void GridTableViewPrimitive::calcColumnsScreenScrollRect(QRect &rect) const
{
    GridViewPrimitiveBase::calcColumnsScreenScrollRect(rect);
}

void GridTableViewPrimitive::calcRowsScreenScrollRect(QRect &rect) const
{
    GridViewPrimitiveBase::calcRowsScreenScrollRect(rect);
}

QSize GridTableViewPrimitive::calculateColumnBestSizeHint(const GridColumnBase *, BestFitMode)
{
    return {-1, -1};
}

GridRowsPrimitiveAbstract *GridTableViewPrimitive::createRowsGraphic(GraphicPrimitive *parent)
{
    return new GridTableRowsPrimitive(view(), parent);
}

GridFooterSummaryPrimitive *GridTableViewPrimitive::createFooterSummaryPanel(GraphicPrimitive *parent)
{
    return new GridTableFooterSummaryPrimitive(static_cast<GridTableView *>(view()), parent);
}

void GridTableViewPrimitive::updateScrollBars()
{
    GridViewPrimitiveBase::updateScrollBars();
}

bool GridTableViewPrimitive::checkColumnsScrollBar(int &min, int &max, int &page, int &step)
{
    min = max = page = step = 0;
    return false;
}

GridTableHeaderGraphic *GridTableViewPrimitive::createHeaderPanel(GraphicPrimitive *)
{
    return nullptr;
}

void GridTableViewPrimitive::orientationChanged()
{
    GridViewPrimitiveBase::orientationChanged();
}

QRect GridTableViewPrimitive::columnsScreenMask() const
{
    return {};
}

GridBandedTableViewPrimitive::GridBandedTableViewPrimitive(GraphicControl *control) : GridTableViewPrimitive(control) {}

GridTableHeaderGraphic *GridBandedTableViewPrimitive::createHeaderPanel(GraphicPrimitive *)
{
    return nullptr;
}

GridDragDropObject *GridBandedTableViewPrimitive::createDragDropColumnObject(GridColumnBase *, const QPoint &,
                                                                             GraphicPrimitive *)
{
    return nullptr;
}

} // namespace Korvan
