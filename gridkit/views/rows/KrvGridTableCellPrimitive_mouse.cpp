/*
 * Turns mouse input on grid cells into focus, selection, editor and drag actions. A press, release
 * or double click first goes to the view's click handler, which may open or close an editor, and
 * then on to the handler_ method of the cell under the pointer. A press installs the click handler
 * that the later release and double click use. Handlers called on the way may delete the cell, so
 * a guard is tested before members are touched again. Moves and hover reach the editor directly,
 * and a drag becomes either a cell drag or a selection.
 */
#include "KrvCellMouseClickHandler.h"
#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridCellDragObject.h"
#include "KrvGridClickFocus_p.h"
#include "KrvGridDropZones.h"
#include "KrvGridModelController.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableView.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvGridViewSelectionObject.h"

#include <QMouseEvent>

namespace Korvan {

namespace {

/// Whether a handler that ran meanwhile deleted the primitive.
bool gone(const GraphicPrimitiveGuard &guard)
{
    return static_cast<GraphicPrimitive *>(guard) == nullptr;
}

} // namespace

// A cell without a column reports the control flag for a plain click too, so the click handler
// treats both alike.
bool GridTableCellPrimitiveAbstract::controlFlag(QMouseEvent *event) const
{
    return event->modifiers().testFlag(Qt::ControlModifier) || !m_column;
}

// Repeats the hit test, because the click handler may have changed what lies under the pointer
// since the event was dispatched. When another cell is hit, it becomes the pressed one and the
// point is mapped into its coordinates. When nothing or the same cell is hit, the pressed
// primitive and the point stay as they were.
void GridTableCellPrimitiveAbstract::setNewPressedCellPrimitive(QMouseEvent *event, QPoint &point)
{
    GraphicControl *host = control();
    GraphicPrimitive *hit = krv_query_cell_abstract_primitive(host->hitTest(event->localPos().toPoint()));
    if (hit && hit != host->pressedGP()) {
        host->setPressedGP(hit);
        point = hit->mapFromSite(event->localPos().toPoint());
    }
}

// The point is taken by value, so retargeting it to another cell does not alter the caller's copy.
// The event is accepted only after a cell's handler has run; the early returns leave it ignored,
// as the callers set it.
void GridTableCellPrimitiveAbstract::forwardToPressedCell(
    QMouseEvent *event, QPoint point, void (GridTableCellPrimitiveAbstract::*handler)(const QPoint &, QMouseEvent *))
{
    GraphicPrimitiveGuard guard(this);
    setNewPressedCellPrimitive(event, point);
    // The activation policy matters only when this event changed the editor state. A click into an
    // editor that was already open passes whatever the policy says.
    if (m_view->editorStateChanged() && !m_view->checkActivationEditorPolicy(GridEditor::ForwardMouseEvent))
        return;
    auto *cell =
        static_cast<GridTableCellPrimitiveAbstract *>(krv_query_cell_abstract_primitive(control()->pressedGP()));
    if (!cell)
        return;
    (cell->*handler)(point, event);
    event->accept();
}

void GridTableCellPrimitiveAbstract::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    event->ignore();
    krv_take_keys_from_find_box(m_view);
    // Each press installs a new handler. A cell without a column falls back to its own column
    // index.
    m_view->setClickHandler(new CellMouseClickHandler(m_view, gridRow(), m_column ? m_column->index() : columnIndex()));
    // Cleared before the handler runs, so that afterwards the flag speaks of this event alone.
    m_view->setEditorStateChanged(false);
    GraphicPrimitiveGuard guard(this);
    // The order of the test counts: the handler runs first, and only then can the guard tell
    // whether it deleted this cell. Going on after that would read members of a dead object.
    if (!m_view->clickHandler()->mousePress(event, controlFlag(event)) || gone(guard))
        return;
    forwardToPressedCell(event, point, &GridTableCellPrimitiveAbstract::handler_mousePressEvent);
}

void GridTableCellPrimitiveAbstract::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    CellMouseClickHandler *handler = m_view->clickHandler();
    if (!handler)
        return;
    event->ignore();
    m_view->setEditorStateChanged(false);
    GraphicPrimitiveGuard guard(this);
    handler->mouseRelease(event, controlFlag(event));
    if (gone(guard))
        return;
    // A press held back for a drag reaches the editor it opened only now, ahead of its release.
    if (handler->deferredPressOpenedEditor() && m_view->checkActivationEditorPolicy(GridEditor::ForwardMouseEvent)) {
        // The press is rebuilt from the release. A release no longer lists its own button in
        // buttons(), so it is added back: a lone left release has no buttons held, while the press
        // made from it reports the left one.
        QMouseEvent press(QEvent::MouseButtonPress, event->localPos(), event->windowPos(), event->screenPos(),
                          event->button(), event->buttons() | event->button(), event->modifiers());
        forwardToPressedCell(&press, point, &GridTableCellPrimitiveAbstract::handler_mousePressEvent);
        if (gone(guard))
            return;
    }
    forwardToPressedCell(event, point, &GridTableCellPrimitiveAbstract::handler_mouseReleaseEvent);
}

void GridTableCellPrimitiveAbstract::mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    CellMouseClickHandler *handler = m_view->clickHandler();
    if (!handler)
        return;
    event->ignore();
    m_view->setEditorStateChanged(false);
    GraphicPrimitiveGuard guard(this);
    if (!handler->mouseDblClick(event, controlFlag(event)) || gone(guard))
        return;
    forwardToPressedCell(event, point, &GridTableCellPrimitiveAbstract::handler_mouseDoubleClickEvent);
}

// Moves a point from the cell's coordinates to those of the editor's area. With an area that
// starts at (4, 2), the cell point (10, 12) becomes (6, 10).
QPoint GridTableCellPrimitive::editorPoint(const QPoint &point) const
{
    return point - getWidgetGeometry().topLeft();
}

void GridTableCellPrimitive::handler_mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    GraphicPrimitiveGuard guard(this);
    if (m_editor)
        m_editor->mousePressEvent(editorPoint(point));
    if (!gone(guard))
        GridTableCellPrimitiveAbstract::handler_mousePressEvent(point, event);
}

void GridTableCellPrimitive::handler_mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    GraphicPrimitiveGuard guard(this);
    if (m_editor)
        m_editor->mouseDblClickEvent(editorPoint(point));
    if (!gone(guard))
        GridTableCellPrimitiveAbstract::handler_mouseDoubleClickEvent(point, event);
}

void GridTableCellPrimitive::handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    GraphicPrimitiveGuard guard(this);
    if (m_editor) {
        // The editor hears of the click before the release. Its click handling may delete the cell
        // or just drop the editor, hence both the guard and m_editor are tested again before the
        // release is sent.
        if (checkClickEvent(event, false))
            m_editor->mouseClickEvent(editorPoint(point));
        if (gone(guard))
            return;
        if (m_editor)
            m_editor->mouseReleaseEvent(editorPoint(point));
    }
    if (!gone(guard))
        GridTableCellPrimitiveAbstract::handler_mouseReleaseEvent(point, event);
}

void GridTableCellPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    GraphicPrimitiveGuard guard(this);
    GridTableCellPrimitiveAbstract::mouseMoveEvent(point, event);
    if (gone(guard))
        return;
    if (m_editor && !widget())
        m_editor->mouseMoveEvent(editorPoint(point));
    if (gone(guard))
        return;

    GridViewBase *base = view();
    if (!base->optionsref()->isFocusFollowsMouse())
        return;
    const GridRow row = gridRow();
    const int column = columnIndex();
    GridModelController *controller = base->modelController();
    // Without this exit, each move inside the focused cell would set the same focus again.
    if (row.isValid() && controller->focusedRowIndex() == row.rowIndex() && controller->focusedColumnIndex() == column)
        return;
    // While the new row is edited, hovering moves the focus between columns only and leaves the
    // row alone.
    if (base->isNewRowEditing())
        base->setFocusedColumnIndex(column, Qt::NoModifier, GridEditor::HoverFocus);
    else
        base->setCellFocus(row.rowIndex(), column, Qt::NoModifier, GridEditor::HoverFocus);
}

void GridTableCellPrimitive::mouseOverEvent(const QPoint &point)
{
    GraphicPrimitiveGuard guard(this);
    updateButtonLayout();
    if (m_editor && !widget())
        m_editor->mouseOverEvent(editorPoint(point));
    if (gone(guard))
        return;
    GridTableCellPrimitiveAbstract::mouseOverEvent(point);
    // The whole row item is repainted, not just this cell.
    if (!gone(guard) && rowLayoutItem())
        rowLayoutItem()->update();
}

void GridTableCellPrimitive::mouseOutEvent()
{
    GraphicPrimitiveGuard guard(this);
    updateButtonLayout();
    if (m_editor && !widget())
        m_editor->mouseOutEvent();
    if (gone(guard))
        return;
    GridTableCellPrimitiveAbstract::mouseOutEvent();
    if (!gone(guard) && rowLayoutItem())
        rowLayoutItem()->update();
}

// Accepts only drags of grid cells. The drop zone depends on the direction of the rows and on
// whether the policy selects whole rows or single cells.
bool GridTableCellPrimitive::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    auto *drag = qobject_cast<GridCellDragObject *>(object);
    if (!drag || !view())
        return false;
    const GridViewOptions::SelectionPolicy policy = view()->optionsref()->selectionPolicy();
    const bool rows = policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
    const int zone = krv_get_cell_layout_zone(this, point, view()->layout()->orientation(), rows);
    return drag->checkDragDropEvent(ColumnMovePosition(zone), true, this);
}

// Picks what a drag from this cell does. A selected cell, or a selected row under a row policy, is
// dragged itself; otherwise a table view with multiple selection starts selecting by drag. Nothing
// starts during editing, and the result is null when neither case applies.
GridDragDropObject *GridTableCellPrimitive::createDragDropObject(const QPoint &point)
{
    GridViewBase *base = view();
    if (!base || base->isEditing() || base->isNewRowEditing())
        return nullptr;
    auto *table = qobject_cast<GridTableView *>(base);
    GridViewOptions *options = base->optionsref();
    const GridRow row = gridRow();
    // An invalid row gives a cell with row -1. Such a cell cannot be dragged, but it can still
    // begin a selection below.
    const GridCell cell(base->modelController(), row.isValid() ? row.rowIndex() : -1, base->getColumnIndex(column()));
    if (options->dragEnabled() && row.isValid()) {
        const GridViewOptions::SelectionPolicy policy = options->selectionPolicy();
        const bool rows = policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
        const bool selected =
            rows ? base->modelController()->isRowSelected(row) : base->modelController()->isCellSelected(cell);
        if (selected) {
            auto *drag = new GridCellDragObject(base, this, point);
            // A drag that does not start is deleted here, and the code falls through to the
            // selection object.
            if (drag->startDrag())
                return drag;
            delete drag;
        }
    }
    if (table && options->isMultiSelect())
        return new GridTableViewSelectionObject(table, cell, point);
    return nullptr;
}

} // namespace Korvan
