/*
 * Lays out a table view by adding the column header graphic and the fixed decor to the panels of
 * the base. A layout pass sets the look, places the areas, repeats that once if the columns area
 * changed its extent, and only then clips and lays out the rows. Column widths and the scroll
 * range come from the header layout, which is given its room in checkColumnsScrollBar(). Row
 * lengths are measured through the header graphic, and a custom height takes precedence when the
 * orientation is Qt::Vertical. The header graphic comes from a virtual factory and may be null, so
 * its users carry a fallback.
 */
#include "KrvGridTableViewPrimitive.h"

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableQueries_p.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewFixedDecorGraphic.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridZoomIndicatorGraphic.h"

namespace Korvan {

GridTableViewPrimitive::GridTableViewPrimitive(GraphicControl *control) : GridViewPrimitiveBase(control) {}

// The decor is constructed from the view alone, without a parent primitive, and is deleted here by
// hand.
GridTableViewPrimitive::~GridTableViewPrimitive()
{
    delete m_fixedDecor;
    m_fixedDecor = nullptr;
}

void GridTableViewPrimitive::init(GridViewBase *view)
{
    // Has to run first: it stores the view that createHeaderPanel() reads through view(), and it
    // creates the header layout and the rows panel.
    GridViewPrimitiveBase::init(view);
    m_columnHeader = createHeaderPanel(columnsArea());
    if (m_columnHeader) {
        ScrollableGraphicPrimitive::setFixedGPX(m_columnHeader, true);
        ScrollableGraphicPrimitive::setFixedGPY(m_columnHeader, true);
    }
    // The cast is unchecked, so this layout must be initialised with a GridTableView.
    m_fixedDecor = new GridTableViewFixedDecorGraphic(static_cast<GridTableView *>(view));
    ScrollableGraphicPrimitive::setFixedGPX(m_fixedDecor, true);
    ScrollableGraphicPrimitive::setFixedGPY(m_fixedDecor, true);
}

GridTableHeaderGraphic *GridTableViewPrimitive::createHeaderPanel(GraphicPrimitive *parent)
{
    return new GridTableHeaderGraphic(view(), parent);
}

GridRowsPrimitiveAbstract *GridTableViewPrimitive::createRowsGraphic(GraphicPrimitive *parent)
{
    return new GridTableRowsPrimitive(view(), parent);
}

GridFooterSummaryPrimitive *GridTableViewPrimitive::createFooterSummaryPanel(GraphicPrimitive *parent)
{
    return new GridTableFooterSummaryPrimitive(static_cast<GridTableView *>(view()), parent);
}

GridDragDropObject *GridTableViewPrimitive::createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                                       GraphicPrimitive *source)
{
    return column ? new GridTableDragColumnObject(point, column, source) : nullptr;
}

void GridTableViewPrimitive::updateLayout()
{
    if (!view())
        return;
    headerLayout()->setVertical(orientation() == Qt::Horizontal);
    // This step settles only borders, the line colour and the visibility of the group panel. The
    // areas are placed by the separate GridViewLayoutPrimitive call further down, so both are
    // needed.
    GridViewPrimitiveBase::updateLayout();
    // With auto width the columns follow the area, and wrapped values are measured at the column
    // width, so row heights from an earlier width are dropped before anything is measured again.
    if (krv_table_column_auto_width(view()))
        resetAutoHeightMode();
    GridViewLayoutPrimitive::updateLayout();
    // The bars were measured against the column headers as they stood; a zoom or a font changes their height.
    if (columnsExtentChanged())
        GridViewLayoutPrimitive::updateLayout();
    // From here on the steps work with the settled areas, which is why they follow the possible
    // second pass.
    setScrollAreaClipping();
    centralRowsArea()->updateLayout();
    if (groupingPanel())
        groupingPanel()->updateFieldChooserLayout();
    if (m_fixedDecor)
        m_fixedDecor->setRect(QRect(QPoint(0, 0), GraphicPrimitive::boundedRect().size()));
    update();
}

void GridTableViewPrimitive::orientationChanged()
{
    // The base opens and closes an update of its own around its layout request; this outer pair
    // stays open until the headers have been fitted for the new orientation.
    view()->beginUpdate();
    GridViewPrimitiveBase::orientationChanged();
    // Stacked headers share one width, which the fit must already measure over the whole stack.
    headerLayout()->setVertical(orientation() == Qt::Horizontal);
    view()->bestFit(BestFitHeader);
    view()->endUpdate();
}

void GridTableViewPrimitive::columnCreated(GridColumnBase *column)
{
    // The order matters: the base enters the column in the header layout, the header graphic then
    // gets its primitive, and only then can the fit measure it. Without that primitive
    // calculateColumnBestSizeHint() answers (-1, -1).
    GridViewPrimitiveBase::columnCreated(column);
    if (m_columnHeader)
        m_columnHeader->columnCreated(column);
    if (auto *tableColumn = qobject_cast<GridTableColumn *>(column))
        tableColumn->bestFit(BestFitHeader);
    else if (auto *band = qobject_cast<GridTableBand *>(column))
        band->bestFit(BestFitHeader);
}

void GridTableViewPrimitive::columnDestroying(GridColumnBase *column)
{
    GridViewPrimitiveBase::columnDestroying(column);
    if (m_columnHeader)
        m_columnHeader->columnDestroying(column);
}

void GridTableViewPrimitive::columnChanged(GridColumnBase *column)
{
    GridColumnPrimitive *header = m_columnHeader ? m_columnHeader->getPrimitiveByColumn(column) : nullptr;
    if (!header)
        return;
    header->updateHTMLDocument();
    header->updateLayout();
}

void GridTableViewPrimitive::columnEditorChanged(GridColumnBase *column, GridColumnEditor *editor)
{
    GridColumnPrimitive *header = m_columnHeader ? m_columnHeader->getPrimitiveByColumn(column) : nullptr;
    if (!header)
        return;
    // The old editor graphic goes even when another editor follows, so a replacement starts
    // afresh; a null editor just removes it.
    header->deleteEditorGraphic();
    if (editor)
        header->createEditorGraphic();
}

void GridTableViewPrimitive::columnVisibleChanged(GridColumnBase *, bool)
{
    // A width given before the update ends spreads over the columns that are shown now.
    if (GridColumnHeaderLayout *header = headerLayout())
        header->markValuesDirty();
}

int GridTableViewPrimitive::getViewWidth() const
{
    return m_columnHeader ? m_columnHeader->viewSize().width() : 0;
}

int GridTableViewPrimitive::getViewHeight() const
{
    return m_columnHeader ? m_columnHeader->viewSize().height() : 0;
}

// The button takes room before the first header, so what counts is its extent along the columns:
// its width in Qt::Vertical, its height otherwise.
int GridTableViewPrimitive::getQuickButtonIndent() const
{
    if (!m_columnHeader || !m_columnHeader->quickButton())
        return 0;
    const QRect button = m_columnHeader->quickButton()->rect();
    return orientation() == Qt::Vertical ? button.width() : button.height();
}

int GridTableViewPrimitive::leftFixedIndent() const
{
    return headerLayout()->indentAtBeginning();
}

int GridTableViewPrimitive::rightFixedIndent() const
{
    return headerLayout()->indentAtEnd();
}

// Compares the header rectangles by top edge first and by left edge only within the same top. With
// a at left 0, top 20 and b at left 200, top 0 the answer is true, although a lies further left.
// Equal positions or a missing header give false whichever way round the two are passed.
bool GridTableViewPrimitive::compareColumnOrder(GridColumn *a, GridColumn *b)
{
    GridColumnPrimitive *first = m_columnHeader ? m_columnHeader->getPrimitiveByColumn(a) : nullptr;
    GridColumnPrimitive *second = m_columnHeader ? m_columnHeader->getPrimitiveByColumn(b) : nullptr;
    if (!first || !second)
        return false;
    const QRect ra = first->rect();
    const QRect rb = second->rect();
    return ra.top() > rb.top() || (ra.top() == rb.top() && ra.left() > rb.left());
}

int GridTableViewPrimitive::calculateGridSummaryRowLength(const GridRow &row) const
{
    return m_columnHeader ? m_columnHeader->calculateGridSummaryRowLength(row) : 0;
}

int GridTableViewPrimitive::calculateNewRowLength()
{
    return m_columnHeader ? m_columnHeader->calculateNewRowLength() : 0;
}

void GridTableViewPrimitive::setColumnMask(const QRect &rect)
{
    if (m_columnHeader)
        m_columnHeader->mask()->setRect(rect);
}

QRect GridTableViewPrimitive::columnsScreenMask() const
{
    if (!m_columnHeader)
        return {};
    const QRect mask = m_columnHeader->mask()->rect();
    // The mask is in header coordinates; only its corner is mapped to the screen, the size is
    // kept.
    return QRect(m_columnHeader->mapToGlobal(mask.topLeft()), mask.size());
}

// Dragging over the rows should scroll the columns too, so the header span is lengthened by the
// rows panel along the rows axis. In Qt::Vertical a mask of 400 x 24 above a panel 300 high gives
// 400 x 324.
void GridTableViewPrimitive::calcColumnsScreenScrollRect(QRect &rect) const
{
    rect = columnsScreenMask();
    if (!rowsPanel())
        return;
    if (orientation() == Qt::Vertical)
        rect.setHeight(rect.height() + rowsPanel()->height());
    else
        rect.setWidth(rect.width() + rowsPanel()->width());
}

void GridTableViewPrimitive::calcRowsScreenScrollRect(QRect &rect) const
{
    const QRect columns = columnsScreenMask();
    if (!rowsPanel()) {
        rect = QRect();
        return;
    }
    const QRect mask = rowsPanel()->mask()->rect();
    rect = QRect(rowsPanel()->mapToGlobal(mask.topLeft()), mask.size());
    // The extent along the rows stays that of the rows mask, while the extent across them is taken
    // from the header mask, so both scroll rectangles cover the same scrollable columns.
    if (orientation() == Qt::Vertical) {
        rect.setLeft(columns.left());
        rect.setRight(columns.right());
    } else {
        rect.setTop(columns.top());
        rect.setBottom(columns.bottom());
    }
}

QSize GridTableViewPrimitive::calculateColumnBestSizeHint(const GridColumnBase *column, BestFitMode flags)
{
    GridTableColumnPrimitive *header = m_columnHeader ? m_columnHeader->getPrimitiveByColumn(column) : nullptr;
    return header ? header->calculateColumnBestSizeHint(flags) : QSize(-1, -1);
}

void GridTableViewPrimitive::updateScrollBars()
{
    // checkColumnsScrollBar() takes the size of this button off the area, so the button has to be
    // up to date before the bars are measured.
    if (m_columnHeader)
        m_columnHeader->updateQuickButtonLayout();
    GridViewPrimitiveBase::updateScrollBars();
}

bool GridTableViewPrimitive::checkColumnsScrollBar(int &min, int &max, int &page, int &step)
{
    GridColumnHeaderLayout *header = headerLayout();
    QSize area = centralAreaSize();
    const int indent = getRowGroupIndent(GridRow());
    const bool vertical = orientation() == Qt::Vertical;
    if (vertical)
        area.setWidth(area.width() - getQuickButtonIndent() - indent);
    else
        area.setHeight(
            area.height()
            - (m_columnHeader && m_columnHeader->quickButton() ? m_columnHeader->quickButton()->sizeHint().height() : 0)
            - indent);
    // The layout must know its room before its extents are read below, since with auto width the
    // headers stretch to it.
    header->setAreaSize(area);
    // Fixed columns do not scroll, so they are taken off both extents. With an area of 780, a view
    // of 1000 and 100 fixed, 680 is visible out of 900, the range is 0 to 220 and the bar is
    // needed. The qMax calls keep the range from going negative when the fixed columns outgrow the
    // area.
    const int fixed = header->indentAtBeginning() + header->indentAtEnd();
    const int areaExtent = vertical ? header->areaSize().width() : header->areaSize().height();
    const int viewExtent = vertical ? header->viewSize().width() : header->viewSize().height();
    const int visible = qMax(0, areaExtent - fixed);
    const int content = qMax(0, viewExtent - fixed);
    min = 0;
    max = qMax(0, content - visible);
    page = visible;
    step = vertical ? visible : 1;
    return visible < content;
}

int GridTableViewPrimitive::calculateLineCountInRow() const
{
    int lines = 0;
    for (GridColumnBase *base : view()->columns()) {
        auto *column = qobject_cast<GridColumn *>(base);
        if (!column || !view()->isColumnVisible(column))
            continue;
        if (column->rowSpan() > 1)
            return 0;
        lines = qMax(lines, view()->getColumnRowIndex(column) + 1);
    }
    return lines;
}

// Raises entries and never lowers them, so the caller has to supply lineCountInRow() entries with
// meaningful starting values, such as 0.
void GridTableViewPrimitive::calculateGridRowAutoHeight(const GridRow &row, unsigned short *lines) const
{
    GridViewOptions *opts = view()->optionsref();
    const int minimum = krv_get_cell_height(view()->grid(), opts);
    const int count = lineCountInRow();
    for (GridColumnBase *base : view()->columns()) {
        auto *column = qobject_cast<GridColumn *>(base);
        if (!column || !view()->isColumnVisible(column))
            continue;
        const int line = view()->getColumnRowIndex(column);
        // The count is the stored one, not a fresh calculation, so a column on a line beyond it is
        // skipped to keep the write inside the array.
        if (line < 0 || line >= count)
            continue;
        int candidate = minimum;
        GridModelDataBinding *binding = column->dataBinding();
        const QVariant value = binding ? binding->value(row.modelRowIndex(), Qt::DisplayRole) : QVariant();
        if (value.isValid()) {
            int height = 0;
            if (GridEditorRepository *repository = column->editorRepository())
                height = repository->heightForWidth(headerLayout()->getWidth(column), value);
            // The repository's height is scaled here, while the minimum is already zoomed. A
            // measured 40 at zoom 1.5 becomes 60, and the minimum wins if it is larger.
            if (height > 0)
                height = qRound(height * opts->zoomFactor());
            candidate = qMax(height, minimum);
        }
        // Entries are 16 bits wide, so the height is capped: 70000 is stored as 65535 instead of
        // wrapping round to 4464.
        lines[line] = ushort(qBound(0, qMax(int(lines[line]), candidate), 0xFFFF));
    }
}

int GridTableViewPrimitive::calculateGridRowLength(const GridRow &row, bool summaries) const
{
    if (!m_columnHeader)
        return GridViewPrimitiveBase::calculateGridRowLength(row, summaries);
    int length;
    if (orientation() == Qt::Horizontal) {
        // When the orientation is Qt::Horizontal the length of a row is its width, so custom
        // heights are not consulted.
        length = m_columnHeader->calculateGridRowWidthEx(row);
    } else {
        const int custom = getGridRowCustomHeight(row);
        if (custom != -1) {
            // The row is still measured, so that its auto height is known when the custom height goes.
            if (lineCountInRow() > 0)
                m_columnHeader->calculateGridRowHeightEx(row, true);
            length = custom;
        } else {
            length = m_columnHeader->calculateGridRowHeightEx(row, lineCountInRow() > 0);
        }
    }
    // A custom height replaces only the row's own part. A custom 60 with 20 of group summaries
    // after it gives 80.
    return length + GridViewPrimitiveBase::calculateGridRowLength(row, summaries);
}

} // namespace Korvan
