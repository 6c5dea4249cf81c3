/*
 * Scrolls a grid view while the cursor rests near an edge during a drag. checkAutoScrollToCursor
 * arms a timer when the cursor lies in an edge band; autoScrollToCursorTimeout then tests the
 * cursor afresh, moves the scroll bars and restarts the timer for as long as a bar still moves.
 * Both share m_autoScrollActive, which is set once a timeout finds a drag in a band and cleared by
 * the first timeout that moves nothing. A dragged column scrolls along the columns axis alone,
 * other drags along both.
 */
#include "KrvGridViewPrimitiveBase.h"

#include "KrvGrid.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridDropZones.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

namespace Korvan {

namespace {

/// The interval of the steps once scrolling has started, and the divisor of their speed.
constexpr int AutoScrollStepInterval = 30;
constexpr int AutoScrollSpeedDivisor = 7;

bool isColumnDrag(GridDragDropObject *object)
{
    return qobject_cast<GridTableDragColumnObject *>(object) != nullptr;
}

} // namespace

// Tells whether point lies in the band of KrvGridAutoScrollIndent pixels at either end of rect,
// along one axis. The distance runs from 0 on the outermost pixel to n - 1 on the innermost. On a
// false result distance and atStart keep their old values. Example with an indent of 20 and a rect
// 100 wide from x = 200: x = 205 is at the start with distance 5, x = 295 at the end with distance
// 4.
bool krv_checkCursorOverRect(Qt::Orientation orientation, const QRect &rect, const QPoint &point, int &distance,
                             bool &atStart)
{
    if (!rect.contains(point))
        return false;
    const QPoint p = point - rect.topLeft();
    const int n = KrvGridAutoScrollIndent;
    const bool horizontal = orientation == Qt::Horizontal;
    const int along = horizontal ? p.x() : p.y();
    const int extent = horizontal ? rect.width() : rect.height();
    if (along >= 0 && along <= n - 1) {
        atStart = true;
        distance = horizontal ? point.x() - rect.left() : point.y() - rect.top();
        return true;
    }
    // Tested after the start band, so in a rect shorter than two bands the start wins where they
    // overlap. QRect::right() and bottom() name the last pixel inside, which makes the distance
    // there 0.
    if (along >= extent - n && along <= extent - 1) {
        atStart = false;
        distance = horizontal ? rect.right() - point.x() : rect.bottom() - point.y();
        return true;
    }
    return false;
}

// The rect is in screen coordinates because it is compared with QCursor::pos() and other global
// points.
void GridViewPrimitiveBase::calcColumnsScreenScrollRect(QRect &rect) const
{
    const QRect bounds = GraphicPrimitive::boundedRect();
    rect = QRect(mapToGlobal(bounds.topLeft()), bounds.size());
}

void GridViewPrimitiveBase::calcRowsScreenScrollRect(QRect &rect) const
{
    calcColumnsScreenScrollRect(rect);
}

void GridViewPrimitiveBase::checkAutoScrollToCursor(const QPoint &globalPoint)
{
    // Once scrolling runs, the timeout alone drives the timer; a restart from here would replace
    // the step interval with the wait interval.
    if (m_autoScrollActive || !m_view)
        return;
    GridViewOptions *opts = options();
    const bool vertical = orientation() == Qt::Vertical;
    const bool columnsBar = vertical ? isHorScrollBarVisible() : isVerScrollBarVisible();
    const bool rowsBar = vertical ? isVerScrollBarVisible() : isHorScrollBarVisible();
    if (!(opts->columnAutoScroll() && columnsBar) && !(opts->rowsAutoScroll() && rowsBar))
        return;
    const bool columnDrag = isColumnDrag(control()->getDragDropObject());
    QRect rect;
    if (columnDrag)
        calcColumnsScreenScrollRect(rect);
    else
        calcRowsScreenScrollRect(rect);
    int distance = 0;
    bool atStart = false;
    const Qt::Orientation columnsAxis = vertical ? Qt::Horizontal : Qt::Vertical;
    const Qt::Orientation rowsAxis = vertical ? Qt::Vertical : Qt::Horizontal;
    // Only the yes or no counts here, so both tests may share their out parameters. Each call
    // inside a band starts the wait again, and a call outside cancels it.
    if (krv_checkCursorOverRect(columnsAxis, rect, globalPoint, distance, atStart)
        || (!columnDrag && krv_checkCursorOverRect(rowsAxis, rect, globalPoint, distance, atStart)))
        m_autoScrollTimer.start(KrvGridAutoScrollWaitInterval);
    else
        m_autoScrollTimer.stop();
}

void GridViewPrimitiveBase::autoScrollToCursorTimeout()
{
    if (!m_view)
        return;
    const QPoint cursor = QCursor::pos();
    GridDragDropObject *drag = control()->getDragDropObject();
    const bool columnDrag = isColumnDrag(drag);
    QRect rect;
    if (columnDrag)
        calcColumnsScreenScrollRect(rect);
    else
        calcRowsScreenScrollRect(rect);
    const bool vertical = orientation() == Qt::Vertical;
    int distanceA = 0, distanceB = 0;
    bool atStartA = false, atStartB = false;
    const bool overA =
        krv_checkCursorOverRect(vertical ? Qt::Horizontal : Qt::Vertical, rect, cursor, distanceA, atStartA);
    const bool overB =
        !columnDrag
        && krv_checkCursorOverRect(vertical ? Qt::Vertical : Qt::Horizontal, rect, cursor, distanceB, atStartB);
    bool moved = false;
    if (drag && (m_autoScrollActive || overA || overB)) {
        // The cursor is made once, on the step that starts the scrolling, and points to the end
        // being scrolled to. Later steps keep it.
        if (!m_autoScrollActive && columnDrag) {
            m_autoScrollCursor = krv_create_cursor(m_view, atStartA);
            drag->setCursor(m_autoScrollCursor);
            drag->setAcceptedCursor(m_autoScrollCursor);
        }
        m_autoScrollActive = true;
        // Moves one bar and reports whether it still had room. A bar at its limit returns false,
        // which is what finally ends the scrolling.
        const auto step = [](QScrollBar *bar, bool atStart, int amount) {
            if (atStart && bar->value() > bar->minimum()) {
                bar->setValue(bar->value() - amount);
                return true;
            }
            if (!atStart && bar->value() < bar->maximum()) {
                bar->setValue(bar->value() + amount);
                return true;
            }
            return false;
        };
        // The closer to the edge, the faster: with an indent of 21, distance 0 gives 21 / 7 + 1 =
        // 4 and distance 20 gives 1. The added 1 keeps the step from being zero.
        if (overA)
            moved = step(vertical ? scrollHor() : scrollVer(), atStartA,
                         (KrvGridAutoScrollIndent - distanceA) / AutoScrollSpeedDivisor + 1)
                    || moved;
        if (overB) {
            // In pixel mode the amount is not divided: with an indent of 21, distance 0 moves by
            // 22.
            const int amount = options()->scrollRowStyle() == ScrollByPixel
                                   ? KrvGridAutoScrollIndent - distanceB + 1
                                   : (KrvGridAutoScrollIndent - distanceB) / AutoScrollSpeedDivisor + 1;
            // The step stands before "|| moved" so that it runs even when the other axis has moved
            // already.
            moved = step(vertical ? scrollVer() : scrollHor(), atStartB, amount) || moved;
        }
    }
    if (moved) {
        m_autoScrollTimer.start(AutoScrollStepInterval);
    } else {
        // Also reached when the drag has ended or the cursor has left the bands; drag may be null
        // here.
        m_autoScrollActive = false;
        m_autoScrollCursor = QCursor();
        if (drag) {
            drag->setDefaultCursor();
            drag->setDefaultAcceptedCursor();
        }
        m_autoScrollTimer.stop();
    }
    // The content may have moved under a resting cursor, so the grid is sent a move at the same
    // spot. sendEvent delivers it at once and does not take ownership, hence the event on the
    // stack.
    Grid *grid = m_view->grid();
    QMouseEvent move(QEvent::MouseMove, grid->mapFromGlobal(cursor), cursor, Qt::NoButton,
                     Qt::MouseButtons(Qt::AllButtons), Qt::KeyboardModifierMask);
    QCoreApplication::sendEvent(grid, &move);
}

} // namespace Korvan
