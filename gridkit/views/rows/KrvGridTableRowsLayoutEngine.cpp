/*
 * Places the rows of a table view one after another and lays out the contents of each row. A pass
 * starts with beginUpdate(), which sets up three empty bands: scrolling, frozen top and frozen
 * bottom rows. appendNextGridRowRect() then cuts a row's rectangle from its band and moves the
 * band on, so the order of the calls decides the order of the rows. The row slot's update methods
 * start from that rectangle, move it past the quick button and place cells, preview, branch button
 * or summary cells. When the view's orientation is not vertical, the same steps run with the axes
 * swapped.
 */
#include "KrvGridTableRowsLayoutEngine.h"

#include "KrvGridColumnHeaderItem.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTablePreviewRowPrimitive.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QStyle>

namespace Korvan {

namespace {

GridTableViewPrimitive *tableLayout(GridViewBase *view)
{
    return static_cast<GridTableViewPrimitive *>(view->layout());
}

bool isVerticalRows(GridViewBase *view)
{
    return view->layout()->orientation() == Qt::Vertical;
}

/// Moves the start of a rectangle across the rows by `indent`.
QRect startMovedAcross(QRect rect, int indent, bool vertical)
{
    // Only the starting edge moves, so the rectangle shrinks: with an indent of 20, a left to
    // right span of 0..99 becomes 20..99, which is 80 wide.
    if (vertical)
        rect.setLeft(rect.left() + indent);
    else
        rect.setTop(rect.top() + indent);
    return rect;
}

} // namespace

GridTableRowLayoutItem::GridTableRowLayoutItem(GridTableRowsLayoutEngine *engine) : GridRowLayoutItem(engine) {}

GridTableView *GridTableRowLayoutItem::view() const
{
    return static_cast<GridTableView *>(viewBase());
}

void GridTableRowLayoutItem::columnCreated(const GridColumn *column)
{
    // Both the row primitive and the summary engine may be null here, as each is made by its own
    // create method.
    if (m_dataRowGP)
        m_dataRowGP->registrColumnGraphic(column);
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->columnCreated(column);
}

void GridTableRowLayoutItem::columnDestroying(const GridColumn *column)
{
    if (m_dataRowGP)
        m_dataRowGP->unregistrColumnGraphic(column);
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->columnDestroying(column);
}

void GridTableRowLayoutItem::createDataRowGraphic()
{
    m_dataRowGP = new GridTableDataRowPrimitive(engine()->getRowsParent(), this);
}

void GridTableRowLayoutItem::createGroupGraphic()
{
    m_groupRowGP = new GridTableGroupRowPrimitive(engine()->getRowsParent(), this);
}

void GridTableRowLayoutItem::createSummaryPanelGraphic()
{
    m_summaryLayoutEngine = new GridTableSummaryLayoutEngine(view(), this);
    m_summaryRowGP = new GridTableSummaryRowPrimitive(engine()->getRowsParent(), this);
}

void GridTableRowLayoutItem::updateDataRowLayout(bool show)
{
    GridRowLayoutItem::updateDataRowLayout(show);
    // A hidden row needs only what the base does; its cells keep their old rectangles until it is
    // shown again.
    if (!show || !m_dataRowGP)
        return;

    GridViewBase *base = viewBase();
    GridTableViewPrimitive *layout = tableLayout(base);
    GridViewOptions *options = base->optionsref();
    GridColumnHeaderLayout *header = layout->headerLayout();
    const bool vertical = isVerticalRows(base);
    const int quickIndent = layout->getQuickButtonIndent();
    const int groupIndent = layout->getRowGroupIndent(GridRow());
    const int lineHeight = header->gridLinesHeight();
    const int lineWidth = header->gridLinesWidth();
    const bool preview = options->isPreviewRowEnabled() && (type() == DataRowItem || type() == FrozenRowItem);

    m_dataRowGP->setRect(startMovedAcross(rect(), quickIndent, vertical));

    // Space kept free at the end of a vertical row. The double grid lines and the row splitter
    // share it, so the larger one counts: with plain lines and a splitter of 4, the bottom cells
    // end 4 pixels before the row does.
    int reserve = 0;
    if (vertical) {
        reserve = qMax(header->gridLinesHas2D() ? lineHeight + KrvGridDoubleLinesIndent : 0, layout->rowSplitterSize());
    }
    const int lineCount = layout->lineCountInRow();
    const unsigned short *lineHeights = nullptr;
    if (lineCount >= 1 && (type() == DataRowItem || type() == FrozenRowItem)) {
        const QVector<unsigned short> &cache = layout->autoHeightInfo();
        // The cached heights lie in one flat array with lineCount entries per row: with 2 lines,
        // row 3 uses entries 6 and 7. A row whose entries are not all there, or whose index is
        // negative, leaves lineHeights null, and its cells keep the heights of the header layout.
        const int start = rowIndex() * lineCount;
        if (start >= 0 && start + lineCount <= cache.size())
            lineHeights = cache.constData() + start;
    }

    // The preview starts past the indent on one axis; on the other it starts at 0 and is pushed on
    // by the cells in the loop below.
    int previewX = vertical ? indentRect().width() : 0;
    int previewY = vertical ? 0 : indentRect().height();
    const int expandStyle = options->previewRowExpandStyle();
    GridTablePreviewRowPrimitive *previewGP = m_dataRowGP->previewGP();
    GridTableCellPrimitive *firstCell = nullptr;

    const QRect dataRect = m_dataRowGP->rect();
    for (GridTableCellPrimitive *cell : m_dataRowGP->dataCells()) {
        GridColumnHeaderItem *item = cell->columnLayoutItem();
        const bool visible = item && item->isVisible();
        cell->setVisibility(visible);
        if (!visible) {
            cell->updateButtonLayout();
            continue;
        }
        // The header's layout gives the cell its place, which keeps cells in line with their
        // columns; the group indent then shifts it by the row's nesting.
        QRect cellRect = item->cellRect();
        if (vertical)
            cellRect.translate(groupIndent, 0);
        else
            cellRect.translate(0, groupIndent);
        cell->setExpandButtonIndent(0);
        if (item->isColumnFirstAtView()) {
            // With the in-cell style this cell later becomes the parent of the preview's expand
            // button, so room for the button is reserved in it.
            firstCell = cell;
            if (expandStyle == GridViewOptions::PreviewExpandInCell && previewGP)
                cell->setExpandButtonIndent(previewGP->expandButton()->sizeHint().width());
        }
        if (lineHeights) {
            const int line = base->getColumnRowIndex(cell->column());
            int start = 0;
            for (int i = 0; i < line && i < lineCount; ++i)
                start += lineHeight + lineHeights[i];
            const int own = line >= 0 && line < lineCount ? lineHeights[line] : 0;
            if (vertical) {
                cellRect.setTop(start);
                cellRect.setBottom(start + lineHeight + own - 1);
            } else {
                cellRect.setLeft(start);
                cellRect.setRight(start + lineWidth + own - 1);
            }
        }
        // Takes back the group shift at the starting edge only, so the cell grows by groupIndent
        // while its far edge stays in line with the column.
        if (base->hasGroupingIndent(cell->column()) && (type() == FrozenRowItem || type() == NewRowItem)) {
            if (vertical)
                cellRect.setLeft(cellRect.left() - groupIndent);
            else
                cellRect.setTop(cellRect.top() - groupIndent);
        }
        // Without a preview the bottom cells stretch to the end of the row; with one, that space
        // belongs to the preview.
        if (vertical && !preview && item->isBottom())
            cellRect.setBottom(dataRect.height() - 1 - reserve);
        cell->setRect(cellRect);
        if (vertical) {
            // Keeps the preview past the furthest cell so far: bottoms of 19 and then 39 move it
            // to 20 and then 40, and a later cell ending at 19 changes nothing.
            if (previewY < cellRect.bottom())
                previewY = cellRect.bottom() + 1;
        } else if (previewX < cellRect.right()) {
            previewX = cellRect.right() + 1;
        }
        cell->updateButtonLayout();
        cell->updateFont();
        krv_do_update_fixed(vertical, cell->column()->fixedKind() != NonePosition, cell);
    }

    if (!previewGP)
        return;
    // Without a visible first cell the preview stays hidden too, so firstCell is not null where
    // the button is given its parent below.
    const bool previewVisible = preview && firstCell;
    previewGP->setVisibility(previewVisible);
    if (!previewVisible)
        return;
    GraphicPrimitive *button = previewGP->expandButton();
    // Set on each pass, since both the style and the cell that comes first can differ from those
    // of the last pass.
    if (expandStyle == GridViewOptions::PreviewExpandInCell)
        button->setParentGP(firstCell);
    else
        button->setParentGP(previewGP);

    if (vertical) {
        previewGP->setBorder(0, 0, 0, lineHeight);
        previewGP->setRect(
            QRect(QPoint(previewX, previewY), QPoint(dataRect.width() - 1, dataRect.height() - 1 - reserve)));
    } else {
        // A vertical row's preview fills what the cells left of the row, whereas here its length
        // is worked out from the row's value.
        const int length = GridTablePreviewRowPrimitive::calculateSize(base, gridRowValue(), lineWidth);
        previewGP->setBorder(0, lineWidth, 0, 0);
        previewGP->setRect(QRect(QPoint(previewX, previewY), QPoint(previewX + length - 1, dataRect.height() - 1)));
    }
    previewGP->setBorderPen(m_dataRowGP->borderPen());
    previewGP->updateLayout();
}

void GridTableRowLayoutItem::updateGroupRowLayout(bool show)
{
    GridRowLayoutItem::updateGroupRowLayout(show);
    if (!show || !m_groupRowGP)
        return;
    GridViewBase *base = viewBase();
    GridTableViewPrimitive *layout = tableLayout(base);
    const bool vertical = isVerticalRows(base);

    checkMasked(m_groupRowGP);
    // The branch button stays put across the rows only while the left fixed columns take up some
    // space.
    krv_do_update_fixed(vertical, layout->leftFixedIndent() > 0, m_groupRowGP->branchButon());
    m_groupRowGP->setRect(startMovedAcross(rect(), layout->getQuickButtonIndent(), vertical));

    const int groupHeight = krv_get_group_height(base->grid(), base->optionsref());
    QRect strip;
    Qt::Alignment alignment;
    if (vertical) {
        // A strip one indent wide right after the row's own indent, so the button of a deeper
        // group sits further in; the square button is centred in it.
        strip = QRect(indentRect().width(), 0, KrvGridGroupRowIndent, groupHeight);
        alignment = Qt::AlignCenter;
    } else {
        strip = QRect(0, indentRect().height(), groupHeight, KrvGridGroupRowIndent);
        // With no horizontal flag, alignedRect() uses the leading edge: left, or right in a
        // right-to-left layout.
        alignment = Qt::AlignVCenter;
    }
    const QSize side(KrvGridGroupRowIndent, KrvGridGroupRowIndent);
    m_groupRowGP->branchButon()->setRect(QStyle::alignedRect(base->grid()->layoutDirection(), alignment, side, strip));
}

void GridTableRowLayoutItem::updateGroupSummaryLayout(bool show)
{
    GridRowLayoutItem::updateGroupSummaryLayout(show);
    if (!show || !m_summaryRowGP)
        return;
    GridViewBase *base = viewBase();
    checkMasked(m_summaryRowGP);
    m_summaryRowGP->setRect(startMovedAcross(rect(), tableLayout(base)->getQuickButtonIndent(), isVerticalRows(base)));
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->updateCellsLayout();
}

GridTableRowsLayoutEngine::GridTableRowsLayoutEngine(GridTableView *view, GraphicPrimitive *rowsParent)
    : GridRowsLayoutEngine(view, rowsParent)
{}

GridTableView *GridTableRowsLayoutEngine::view() const
{
    return static_cast<GridTableView *>(GridRowsLayoutEngine::view());
}

void GridTableRowsLayoutEngine::beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force)
{
    GridRowsLayoutEngine::beginUpdate(rowLength, areaLength, firstRowOffset, force);

    GridTableViewPrimitive *layout = tableLayout(GridRowsLayoutEngine::view());
    const QRect area = layout->rowsScrollAreaRect();
    const int length = rowLength;
    const bool print = isPrintLayout();
    int topStart = 0;
    // Frozen top rows start after the new row when that is shown at the top; a print layout leaves
    // no room for it.
    if (!print && GridRowsLayoutEngine::view()->optionsref()->newRowPlace() == TopPosition)
        topStart = KrvGridNewRowIndent + layout->columnHeader()->calculateNewRowLength();

    QRect &scroll = m_scrollRowsRect;
    QRect &top = m_topRowsRect;
    QRect &bottom = m_bottomRowsRect;
    if (isVerticalRows(GridRowsLayoutEngine::view())) {
        const int scrollTop = (print ? 0 : area.top()) - firstRowOffset;
        // Each band starts empty, its end one pixel before its start. The scrolling band starts
        // firstRowOffset before the area, so that the first row can be partly scrolled out: an
        // area top of 30 and an offset of 12 give 18.
        scroll = QRect(QPoint(0, scrollTop), QPoint(length - 1, scrollTop - 1));
        top = QRect(QPoint(0, topStart), QPoint(length - 1, topStart - 1));
        // QRect::bottom() is the last pixel inside the area, hence the extra 1 to get past it.
        bottom = QRect(QPoint(0, area.bottom() + KrvGridNewRowIndent + 1),
                       QPoint(length - 1, area.bottom() + KrvGridNewRowIndent));
    } else {
        const int scrollLeft = (print ? 0 : area.left()) - firstRowOffset;
        scroll = QRect(QPoint(scrollLeft, 0), QPoint(scrollLeft - 1, length - 1));
        top = QRect(QPoint(topStart, 0), QPoint(topStart - 1, length - 1));
        bottom = QRect(QPoint(area.right() + KrvGridNewRowIndent + 1, 0),
                       QPoint(area.right() + KrvGridNewRowIndent, length - 1));
    }
}

bool GridTableRowsLayoutEngine::appendNextGridRowRect(const GridRow &row, bool summary, ItemPosition position,
                                                      QRect &rect)
{
    GridTableViewPrimitive *layout = tableLayout(GridRowsLayoutEngine::view());
    const int length =
        summary ? layout->calculateGridSummaryRowLength(row) : layout->calculateGridRowLength(row, false);
    // A reference, so the move made below is where the next row of the same band begins.
    QRect &band = position == TopPosition      ? m_topRowsRect
                  : position == BottomPosition ? m_bottomRowsRect
                                               : m_scrollRowsRect;
    if (isVerticalRows(GridRowsLayoutEngine::view())) {
        // A band starting at 18 and a row of 25 give the rectangle 18..42, and the band moves on
        // to 43.
        band.setBottom(band.top() + length - 1);
        rect = band;
        band.translate(0, length);
    } else {
        band.setRight(band.left() + length - 1);
        rect = band;
        band.translate(length, 0);
    }
    if (position != NonePosition)
        return true;
    // Tested before this row's length is taken off, so a row that only partly fits still counts.
    // The offset is added because the first row starts that much before the area. With an area of
    // 50, an offset of 10 and rows of 25, the sums are 60, 35, 10 and -15: three rows are taken
    // and the fourth ends the pass.
    const bool taken = areaLength() + firstRowOffset() > 0;
    setAreaLength(areaLength() - length);
    return taken;
}

GridRowLayoutItem *GridTableRowsLayoutEngine::getVirtualRowByPos(const QPoint &point) const
{
    GraphicPrimitive *panel = getRowsParent();
    const bool vertical = isVerticalRows(GridRowsLayoutEngine::view());
    for (GridRowLayoutItem *item = firstRowLayoutItem(); item; item = item->nextRowLayoutItem()) {
        QRect rect = item->mapToSite();
        if (panel) {
            const QPoint origin = panel->mapToSite(QPoint(0, 0));
            if (vertical) {
                // The edge goes first: setLeft() keeps the right edge and so changes the width,
                // which setWidth() then corrects.
                rect.setLeft(origin.x());
                rect.setWidth(panel->width());
            } else {
                rect.setTop(origin.y());
                rect.setHeight(panel->height());
            }
        }
        if (rect.contains(point))
            return item;
    }
    // Reached by a point that no row contains, before the first row as well as after the last.
    return lastRowLayoutItem();
}

void GridTableRowsLayoutEngine::editorChanging(const GridColumn *column, bool reset)
{
    for (int i = 0; i < getVirtualRowsCount(); ++i)
        getVirtualRowByIndex(i)->editorChanging(column, reset);
    // The new row's slot is asked for separately and is null when there is none.
    if (GridRowLayoutItem *item = newRowLayoutItem())
        item->editorChanging(column, reset);
}

void GridTableRowsLayoutEngine::updateCellButtons(const GridColumn *column)
{
    for (int i = 0; i < getVirtualRowsCount(); ++i)
        getVirtualRowByIndex(i)->updateCellButtons(column);
    if (GridRowLayoutItem *item = newRowLayoutItem())
        item->updateCellButtons(column);
}

GridRowLayoutItem *GridTableRowsLayoutEngine::createItem()
{
    // Through this override the base engine gets slots that can build the table's primitives.
    return new GridTableRowLayoutItem(this);
}

void krv_do_update_fixed(bool vertical, bool fixed, GraphicPrimitive *primitive)
{
    if (!primitive)
        return;
    // Along the rows the primitive is pinned either way; `fixed` decides the other axis alone.
    if (vertical) {
        ScrollableGraphicPrimitive::setFixedGPX(primitive, fixed);
        ScrollableGraphicPrimitive::setFixedGPY(primitive, true);
    } else {
        ScrollableGraphicPrimitive::setFixedGPX(primitive, true);
        ScrollableGraphicPrimitive::setFixedGPY(primitive, fixed);
    }
    // The mask belongs to the current parent; a primitive without one gets just the two flags.
    if (GraphicPrimitive *parent = primitive->parentGP()) {
        if (fixed)
            parent->mask()->removeGP(primitive);
        else
            parent->mask()->addGP(primitive);
    }
}

} // namespace Korvan
