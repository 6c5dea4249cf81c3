/*
 * Works out the scroll bars, the row positions and the visible rows of a view, and clips what
 * scrolls. The rows axis is vertical in a vertical layout and horizontal otherwise, and this
 * choice decides which bar and which dimension is used throughout. A scroll event along that axis
 * goes through doScrollRows and updateRowsScrollTimeout to updateRows, which turns the bar's value
 * into a first row and an offset and feeds rows to the layout engine. Pixel scrolling rests on
 * m_modelHeight; at -1, getModelHeight must run before positions are read.
 */
#include "KrvGridViewPrimitiveBase.h"

#include "KrvGrid.h"
#include "KrvGridModelController.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QScrollBar>

namespace Korvan {

namespace {

/// The mask of the footer summary and of the rows reaches this far along the rows axis.
constexpr int FarEdge = 9999;
/// Scroll steps that come closer together than this rebuild the rows once.
constexpr int RowsScrollInterval = 25;

bool isScrollByPixel(const GridViewOptions *options)
{
    return options->scrollRowStyle() == ScrollByPixel;
}

bool groupSummariesInRows(const GridViewOptions *options)
{
    return options->groupSummaryPlace() == GridViewOptions::SummaryOwnRowPlace;
}

} // namespace

int GridViewPrimitiveBase::rowsAxisLength(const QRect &rect) const
{
    return orientation() == Qt::Vertical ? rect.height() : rect.width();
}

// The space left for the rows once the other areas are taken off. In a vertical layout they all
// stack along the height; in a horizontal one the pinned rows and the columns stand side by side
// and take width, while the header and the footer still take height.
QSize GridViewPrimitiveBase::centralAreaSize() const
{
    const QRect bounds = boundedRect();
    const int w = bounds.width();
    const int h = bounds.height();
    const int reserved = qMax(0, footerReservedHeight());
    if (orientation() == Qt::Vertical)
        return {w, qMax(0, h - headerArea()->height() - columnsArea()->height() - topRowsArea()->height()
                               - bottomRowsArea()->height() - reserved)};
    return {qMax(0, w - topRowsArea()->width() - columnsArea()->width() - bottomRowsArea()->width()),
            qMax(0, h - headerArea()->height() - reserved)};
}

// The central area without the fixed rows at both ends, relative to that area. With a height of
// 300, a top indent of 40 and a bottom indent of 20, it starts at 40 and is 240 high. If the fixed
// rows need more than there is, the length becomes 0, never negative.
QRect GridViewPrimitiveBase::rowsScrollAreaRect() const
{
    const QSize area = centralAreaSize();
    const int topIndent = m_rowsPanel ? m_rowsPanel->topFixedIndent() : 0;
    const int bottomIndent = m_rowsPanel ? m_rowsPanel->bottomFixedIndent() : 0;
    if (orientation() == Qt::Vertical) {
        const int top = qMin(topIndent, area.height());
        return {0, top, area.width(), qMax(0, area.height() - top - bottomIndent)};
    }
    const int left = qMin(topIndent, area.width());
    return {left, 0, qMax(0, area.width() - left - bottomIndent), area.height()};
}

// Only the extent along the columns axis carries meaning. A second corner at -1 makes the other
// dimension 0, because the corners of a QRect are inclusive.
QRect GridViewPrimitiveBase::columnsRect() const
{
    const int q = getQuickButtonIndent();
    const QRect columns = columnsArea()->rect();
    if (orientation() == Qt::Vertical)
        return QRect(QPoint(q, 0), QPoint(columns.right(), -1));
    return QRect(QPoint(0, q), QPoint(-1, columns.bottom()));
}

// The columns bar runs across the rows, so it is the horizontal one in a vertical layout.
void GridViewPrimitiveBase::setColumnsScrollBarRange(int min, int max, int page, int step)
{
    QScrollBar *bar = orientation() == Qt::Vertical ? scrollHor() : scrollVer();
    bar->setRange(min, max);
    bar->setPageStep(page);
    bar->setSingleStep(step);
}

void GridViewPrimitiveBase::setRowsScrollBarRange(int min, int max, int page, int step)
{
    QScrollBar *bar = orientation() == Qt::Vertical ? scrollVer() : scrollHor();
    bar->setRange(min, max);
    bar->setPageStep(page);
    bar->setSingleStep(step);
}

namespace {

// The primitive's overflow setting overrides the wish of the caller: scroll forces the bar on,
// hidden forces it off. The result tells whether the visibility changed, not whether the bar is
// visible.
bool applyBarVisibility(ScrollableGraphicPrimitive *primitive, bool horizontal, bool visible)
{
    const ScrollableGraphicPrimitive::ScrollOverflow overflow =
        horizontal ? primitive->overflowX() : primitive->overflowY();
    if (overflow == ScrollableGraphicPrimitive::OverflowScroll)
        visible = true;
    else if (overflow == ScrollableGraphicPrimitive::OverflowHidden)
        visible = false;
    const bool before = horizontal ? primitive->isHorScrollBarVisible() : primitive->isVerScrollBarVisible();
    if (horizontal)
        primitive->setHorScrollBarVisible(visible);
    else
        primitive->setVerScrollBarVisible(visible);
    return before != visible;
}

} // namespace

bool GridViewPrimitiveBase::setColumnsScrollBarVisible(bool visible)
{
    return applyBarVisibility(this, orientation() == Qt::Vertical, visible);
}

bool GridViewPrimitiveBase::setRowsScrollBarVisible(bool visible)
{
    return applyBarVisibility(this, orientation() != Qt::Vertical, visible);
}

// Compares with the extent noted by the last updateScrollBars. The columns take their space along
// the rows axis, so a different extent means the rows bar was computed for another length.
bool GridViewPrimitiveBase::columnsExtentChanged() const
{
    return rowsAxisLength(columnsArea()->rect()) != m_barsColumnsExtent;
}

void GridViewPrimitiveBase::updateScrollBars()
{
    if (!m_view)
        return;
    m_barsColumnsExtent = rowsAxisLength(columnsArea()->rect());
    // Both bars are hidden first so that each check sees the full space, and so that a change
    // reported below means the rows bar has just appeared.
    setHorScrollBarVisible(false);
    setVerScrollBarVisible(false);
    int cMin = 0, cMax = 0, cPage = 0, cStep = 0;
    int rMin = 0, rMax = 0, rPage = 0, rStep = 0;
    setColumnsScrollBarVisible(checkColumnsScrollBar(cMin, cMax, cPage, cStep));
    const int oldColumnsPage = cPage;
    if (setRowsScrollBarVisible(checkRowsScrollBar(rMin, rMax, rPage, rStep))) {
        // The rows bar takes space from the columns, so their bar is checked again. The rows are
        // then checked once more where the changed width can alter their lengths: in card views,
        // and with automatic heights if the columns page changed. The sequence is fixed and does
        // not loop until stable.
        setColumnsScrollBarVisible(checkColumnsScrollBar(cMin, cMax, cPage, cStep));
        if (m_view->inherits("Korvan::GridCardView")
            || (cPage != oldColumnsPage && m_view->optionsref()->rowAutoHeight()))
            setRowsScrollBarVisible(checkRowsScrollBar(rMin, rMax, rPage, rStep));
    }
    // Ranges are set only after all checks are done, and the position last, since it depends on
    // the ranges.
    setColumnsScrollBarRange(cMin, cMax, cPage, cStep);
    setRowsScrollBarRange(rMin, rMax, rPage, rStep);
    setScrollBarsPosition();
}

// The length of a line of count rows starting at index. With automatic heights the longest row
// decides; otherwise the first one stands for all.
int GridViewPrimitiveBase::lineLength(int index, int count) const
{
    const bool summaries = groupSummariesInRows(m_view->optionsref());
    int length = calculateGridRowLength(m_view->getRow(index), summaries);
    if (m_view->optionsref()->rowAutoHeight())
        for (int i = 1; i < count; ++i)
            length = qMax(length, calculateGridRowLength(m_view->getRow(index + i), summaries));
    return length;
}

bool GridViewPrimitiveBase::checkRowsScrollBar(int &min, int &max, int &page, int &step)
{
    // Comes first because rowsScrollAreaRect reads the panel's fixed indents.
    if (m_rowsPanel)
        m_rowsPanel->calculateFixedRows();
    const int available = rowsAxisLength(rowsScrollAreaRect());
    GridModelController *controller = m_view->modelController();
    const int first = controller->getFrozenTopGridRowCount();
    const int last = controller->getGridRowCount() - controller->getFrozenBottomGridRowCount() - 1;
    min = max = page = 0;
    step = KrvGridNormalScrollStep;
    // No scrolling rows, so no bar; the range stays at 0.
    if (last < first)
        return false;

    int fitting = 0;
    int sum = 0;
    bool needed = false;
    // Counts from the last row backwards how many rows fit on the final page, stopping at the
    // first line that does not. With 100 available and ten rows of 30, three fit and the fourth
    // brings the sum to 120. Only about one page is measured, however many rows there are.
    for (int i = last; i >= first;) {
        const int start = qMax(first, alignGridRowIndex(i));
        sum += lineLength(start, i - start + 1);
        if (sum > available) {
            needed = true;
            break;
        }
        fitting += i - start + 1;
        i = last - fitting;
    }
    if (!needed)
        return false;
    min = 0;
    page = available;
    if (isScrollByPixel(m_view->optionsref())) {
        // In pixel mode the range is the full length minus one page, which needs the length of all
        // scrolling rows.
        max = qMax(0, getModelHeight() - available);
        step = KrvGridWebScrollStep;
    } else {
        // By item, one row is one KrvGridNormalScrollStep. For ten rows of which three fit, the
        // maximum is seven steps, which puts row 7 first and the last row at the end of the page.
        max = KrvGridNormalScrollStep * (last - first + 1 - fitting);
        step = KrvGridNormalScrollStep;
    }
    return true;
}

// True if one length holds for every scrolling row, so that positions can be computed instead of
// stored. Grouping, automatic heights, any entry of custom values and lines of more than one row
// each rule that out.
bool GridViewPrimitiveBase::rowLengthsUniform() const
{
    GridModelController *controller = m_view->modelController();
    if (controller->hasGrouping() || m_lineCountInRow > 0 || !m_rowCustomValues.isEmpty())
        return false;
    const int first = qMax(0, controller->getFrozenTopGridRowCount());
    int count = 1;
    alignGridRowIndex(first, &count);
    return count == 1;
}

int GridViewPrimitiveBase::uniformRowLength() const
{
    GridModelController *controller = m_view->modelController();
    const int first = qMax(0, controller->getFrozenTopGridRowCount());
    return calculateGridRowLength(m_view->getRow(first), groupSummariesInRows(m_view->optionsref()));
}

int GridViewPrimitiveBase::calculateViewLengthInPixels()
{
    GridModelController *controller = m_view->modelController();
    const int rowCount = controller->getGridRowCount();
    const int first = qMax(0, controller->getFrozenTopGridRowCount());
    const int scrolling = qMax(0, rowCount - first - controller->getFrozenBottomGridRowCount());
    m_rowScrollPositions.clear();
    if (rowLengthsUniform()) {
        // Every position follows from one length; nothing is stored per row.
        m_uniformRowLength = scrolling > 0 ? uniformRowLength() : 0;
        return m_uniformRowLength * scrolling;
    }
    // Marks the stored positions as the ones in use; getRowScrollPos chooses by this value.
    m_uniformRowLength = -1;
    m_rowScrollPositions.fill(0, rowCount);
    int length = 0;
    int index = first;
    while (index >= 0 && index < rowCount) {
        int next = 0, line = 0, count = 0;
        // All rows of a line get the same position. The walk begins after the rows pinned at the
        // top and ends where iterateToNextLine reports a change of frozen place.
        const bool more = iterateToNextLine(index, false, next, line, count);
        const int start = alignGridRowIndex(index);
        for (int i = start; i < start + count && i < rowCount; ++i)
            if (i >= 0)
                m_rowScrollPositions[i] = length;
        length += line;
        if (!more)
            break;
        index = next;
    }
    return length;
}

int GridViewPrimitiveBase::getModelHeight()
{
    if (m_modelHeight == -1)
        m_modelHeight = calculateViewLengthInPixels();
    return m_modelHeight;
}

// Only meaningful after getModelHeight. In the uniform case the position is a product: with a
// length of 20 and 2 rows pinned at the top, row 5 stands at 60. Once m_modelHeight is -1 the
// uniform length is stale and must not be used, hence the double test. A row outside the model
// gives -1.
int GridViewPrimitiveBase::getRowScrollPos(int row) const
{
    if (m_uniformRowLength >= 0 && m_modelHeight != -1) {
        GridModelController *controller = m_view->modelController();
        const int rowCount = controller->getGridRowCount();
        if (row < 0 || row >= rowCount)
            return -1;
        const int first = controller->getFrozenTopGridRowCount();
        if (row < first || row >= rowCount - controller->getFrozenBottomGridRowCount())
            return 0;
        return (row - first) * m_uniformRowLength;
    }
    return row >= 0 && row < m_rowScrollPositions.size() ? m_rowScrollPositions.at(row) : -1;
}

// Has no effect while row lengths are uniform, because the vector is then empty.
void GridViewPrimitiveBase::setRowScrollPos(int row, int pos)
{
    if (row >= 0 && row < m_rowScrollPositions.size())
        m_rowScrollPositions[row] = pos;
}

// Gives the first row of the line that holds index, and the number of rows in it. Here each row is
// a line of its own; the callers are written for longer lines too.
int GridViewPrimitiveBase::alignGridRowIndex(int index, int *count) const
{
    if (count)
        *count = 1;
    return index;
}

// Measures the line that holds index and finds where the neighbouring one begins. For a line of
// rows 4 to 6, next is 7 forwards and 3 backwards. The result is false at either end of the model
// and where pinned and scrolling rows meet; next is set all the same and may then lie outside the
// model.
bool GridViewPrimitiveBase::iterateToNextLine(int index, bool backward, int &next, int &length, int &count) const
{
    next = alignGridRowIndex(index, &count);
    length = lineLength(index, count);
    next = backward ? next - 1 : next + count;
    GridModelController *controller = m_view->modelController();
    if (next < 0 || next >= controller->getGridRowCount())
        return false;
    return controller->frozenPlace(index) == controller->frozenPlace(next);
}

// Walks line by line from index until a page is used up, and returns the row where that happens.
// With 100 available and rows of 30, starting at row 0, the fourth row no longer fits, so row 3 is
// returned with a rest of -20. If the rows end first, the last line reached is returned and the
// rest is what remains free. Pinned rows give -1.
int GridViewPrimitiveBase::calculateNextPageRowIndex(int index, bool backward, int *rest)
{
    GridModelController *controller = m_view->modelController();
    if (index < 0 || index >= controller->getGridRowCount() || controller->frozenPlace(index) != NonePosition)
        return -1;
    int available = rowsAxisLength(rowsScrollAreaRect());
    int current = index;
    for (;;) {
        int next = 0, length = 0, count = 0;
        const bool more = iterateToNextLine(current, backward, next, length, count);
        available -= length;
        if (available < 0 || !more)
            break;
        current = next;
    }
    if (rest)
        *rest = available;
    return alignGridRowIndex(current);
}

// Turns the value of the rows bar into the first row to show. By item the value is divided by the
// step and offset stays 0. By pixel, offset says how far that row is already scrolled out: with
// rows of 20 and a value of 50, the result is the third scrolling row and an offset of 10.
int GridViewPrimitiveBase::calculateRowIndexByScrollPos(int &offset)
{
    offset = 0;
    const bool vertical = orientation() == Qt::Vertical;
    const int value = vertical ? scrollY() : scrollX();
    GridModelController *controller = m_view->modelController();
    const int first = controller->getFrozenTopGridRowCount();
    if (!isScrollByPixel(m_view->optionsref()))
        return alignGridRowIndex(first + value / KrvGridNormalScrollStep);

    // Called for its side effect: the positions and the uniform length used below are current only
    // afterwards.
    getModelHeight();
    // Only the scrolling rows take part: the pinned ones all stand at position 0.
    const int last = controller->getGridRowCount() - controller->getFrozenBottomGridRowCount() - 1;
    if (last < first)
        return -1;
    int lo;
    // Tests for more than 0, as a uniform length of 0 must not be divided by; that case takes the
    // search.
    if (m_uniformRowLength > 0) {
        lo = qMin(last, first + value / m_uniformRowLength);
    } else {
        // Binary search for the last row whose position is not past value. The row at lo is at or
        // before it and the row at hi is after it; both start just outside the scrolling rows and
        // are never read there.
        lo = first - 1;
        int hi = last + 1;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (getRowScrollPos(mid) <= value)
                lo = mid;
            else
                hi = mid;
        }
        if (lo < first)
            return -1;
    }
    // Rows of one line share a position, so the search ends on the last of them; this steps back
    // to the first.
    lo = alignGridRowIndex(lo);
    const GridRow row = m_view->getRow(lo);
    if (!row.isValid())
        return lo;
    int count = 1;
    alignGridRowIndex(lo, &count);
    const int length = lineLength(lo, count);
    // A position past the end of the row found (past the last row, or stale) shows that row at its end.
    offset = qBound(0, value - getRowScrollPos(lo), length);
    return lo;
}

// Rebuilds the visible rows between beginUpdate and endUpdate of the engine. First and offset are
// worked out beforehand, since beginUpdate already takes the offset. Does nothing without a model
// or an engine, or while the view is updating.
void GridViewPrimitiveBase::updateRows(bool force)
{
    GridRowsLayoutEngine *engine = rowsLayoutEngine();
    if (!m_view || !m_view->model() || !engine || m_view->isUpdating())
        return;
    const int area = rowsAxisLength(rowsScrollAreaRect());
    const int length = orientation() == Qt::Vertical ? getViewWidth() : getViewHeight();
    int offset = 0;
    const int first = calculateRowIndexByScrollPos(offset);
    GridModelController *controller = m_view->modelController();
    const int rowCount = controller->getGridRowCount();
    const int top = controller->getFrozenTopGridRowCount();
    const int bottom = controller->getFrozenBottomGridRowCount();
    engine->beginUpdate(length, area, offset, force);
    // The pinned rows show even when no row scrolls.
    for (int i = 0; i < top; ++i)
        if (!engine->appendFrozenGridRow(m_view->getRow(i), true))
            break;
    for (int i = rowCount - bottom; i < rowCount; ++i)
        if (!engine->appendFrozenGridRow(m_view->getRow(i), false))
            break;
    // Each loop ends at the first append that returns false, so the cost follows the rows the
    // engine accepts and not the size of the model. Starting no lower than top keeps pinned rows
    // from being added twice.
    if (first != -1)
        for (int i = qMax(first, top); i < rowCount - bottom; ++i)
            if (!engine->appendGridRow(m_view->getRow(i)))
                break;
    engine->endUpdate();
}

// Rebuilds at once for pixel scrolling, for the fast scroll effect and while dragging. Otherwise
// steps are gathered by the timer.
void GridViewPrimitiveBase::doScrollRows()
{
    GridViewOptions *opts = options();
    if (!opts)
        return;
    const bool dragging = control() && control()->dragDropState() == GraphicControl::Dragging;
    if (opts->scrollRowStyle() != ScrollByItem || opts->fastScrollEffect() || dragging) {
        updateRowsScrollTimeout();
        return;
    }
    // A running timer is not restarted, so steady scrolling still shows new rows at each interval
    // instead of waiting for a pause.
    if (!m_rowsScrollTimer.isActive())
        m_rowsScrollTimer.start(RowsScrollInterval);
}

void GridViewPrimitiveBase::updateRowsScrollTimeout()
{
    // Stopped first, so a direct call also covers a rebuild that is still pending, and one start
    // leads to one rebuild.
    m_rowsScrollTimer.stop();
    if (!m_view || !m_rowsPanel || m_updatingRows)
        return;
    if (m_view->applyingState()) {
        // A row shown while the view applies its changes is rebuilt as soon as they are applied.
        m_rowsScrollTimer.start(0);
        return;
    }
    // Guards against re-entry: updateRows may lead to another scroll event, which would otherwise
    // start a second rebuild inside the first.
    m_updatingRows = true;
    updateRows(false);
    m_updatingRows = false;
    m_rowsPanel->update();
}

void GridViewPrimitiveBase::scrollXEvent(int x)
{
    GridViewLayoutPrimitive::scrollXEvent(x);
    // Scrolling along the rows axis changes which rows are visible and needs a rebuild; scrolling
    // along the columns axis only shifts what is there, and a repaint is enough.
    if (orientation() == Qt::Horizontal)
        doScrollRows();
    else
        repaintColumnsSpan();
}

void GridViewPrimitiveBase::scrollYEvent(int y)
{
    GridViewLayoutPrimitive::scrollYEvent(y);
    if (orientation() == Qt::Vertical)
        doScrollRows();
    else
        repaintColumnsSpan();
}

void GridViewPrimitiveBase::repaintColumnsSpan()
{
    columnsArea()->update();
    if (m_rowsPanel)
        m_rowsPanel->update();
    if (m_summaryPanel)
        m_summaryPanel->update();
}

// Limits the scrolling columns to the span between the fixed ones, and the scrolling rows to the
// space between the pinned ones. The same column span is used for the column headers, the footer
// summary and the rows, so that they are cut at the same place.
void GridViewPrimitiveBase::setScrollAreaClipping()
{
    const QRect columns(QPoint(0, 0), columnsArea()->boundedRect().size());
    const QRect rows = m_rowsPanel ? QRect(QPoint(0, 0), m_rowsPanel->boundedRect().size()) : QRect();
    const int q = getQuickButtonIndent();
    // With columns fixed on the left, the group indents stand before them and are added; the
    // invalid row asks for the full grouping depth.
    int lf = leftFixedIndent();
    if (lf > 0)
        lf += getRowGroupIndent(GridRow());
    const int rf = rightFixedIndent();
    const int s = lf + q;
    const int topIndent = m_rowsPanel ? m_rowsPanel->topFixedIndent() : 0;
    const int bottomIndent = m_rowsPanel ? m_rowsPanel->bottomFixedIndent() : 0;
    GridRowsLayoutEngine *engine = rowsLayoutEngine();

    if (orientation() == Qt::Vertical) {
        const QRect span(s, columns.top(), qMax(0, columns.width() - rf - s), columns.height());
        setColumnMask(span);
        // The summary and the rows take the span of the columns but not their height, so it is
        // stretched along the rows axis up to FarEdge.
        const QRect stretched(span.left(), 0, span.width(), FarEdge + 1);
        if (m_summaryPanel)
            m_summaryPanel->mask()->setRect(stretched);
        // The rows start without the quick button indent, so their mask is shifted back by q.
        if (engine)
            engine->setRowMask(stretched.translated(-q, 0));
        if (m_rowsPanel) {
            // QRect::bottom() is inclusive, hence the added 1: a panel 100 high with indents of 20
            // and 10 gets a mask from 20 that is 99 - 10 - 20 + 1 = 70 high.
            const int y = rows.top() + topIndent;
            m_rowsPanel->mask()->setRect(
                QRect(rows.left(), y, rows.width(), qMax(0, rows.bottom() - bottomIndent - y + 1)));
        }
    } else {
        // The same with the axes exchanged: the fixed columns now cut the span at its top and
        // bottom, and the pinned rows cut the panel at its left and right.
        const QRect span(columns.left(), s, columns.width(), qMax(0, columns.height() - rf - s));
        setColumnMask(span);
        const QRect stretched(0, span.top(), FarEdge + 1, span.height());
        if (m_summaryPanel)
            m_summaryPanel->mask()->setRect(stretched);
        if (engine)
            engine->setRowMask(stretched.translated(0, -q));
        if (m_rowsPanel) {
            const int x = rows.left() + topIndent;
            m_rowsPanel->mask()->setRect(
                QRect(x, rows.top(), qMax(0, rows.right() - bottomIndent - x + 1), rows.height()));
        }
    }
}

} // namespace Korvan
