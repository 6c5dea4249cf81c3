#include "KrvCellMouseClickHandler.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewSelectionHandler.h"

#include <QMouseEvent>

#include <utility>

namespace Korvan {

namespace {

/// Whether the grid holds a cell drag, running or waiting for the mouse to move far enough.
bool isCellDrag(GridViewBase *view)
{
    GridDragDropObject *object = view->grid()->getDragDropObject();
    return object && object->inherits("Korvan::GridCellDragObject");
}

/// Whether the press has made a drag, of cells or of a selection, that starts only once the mouse moves the drag
/// distance.
bool isPendingDrag(GridViewBase *view)
{
    return view->grid()->getDragDropObject() && view->grid()->dragDropState() == GraphicControl::DragPending;
}

} // namespace

CellMouseClickHandler::CellMouseClickHandler(GridViewBase *view, const GridRow &row, int columnIndex)
    : m_view(view), m_row(row.isValid() ? new GridPersistentRow(row) : new GridPersistentRow(view->modelController())),
      m_columnIndex(columnIndex)
{}

CellMouseClickHandler::~CellMouseClickHandler()
{
    delete m_row;
}

bool CellMouseClickHandler::mousePress(QMouseEvent *event, bool control)
{
    m_pressed = true;
    const bool pendingDrag = isPendingDrag(m_view);
    const bool cellDrag = isCellDrag(m_view);
    if (cellDrag && !pendingDrag)
        return false;
    const GridRow row = m_row->row();
    if (event->button() == Qt::LeftButton) {
        m_wasFocused = row.isValid() && m_view->modelController()->focusedRowIndex() == row.rowIndex()
                       && m_view->focusedColumnIndex() == m_columnIndex;
        m_pressModifiers = event->modifiers();
        m_pressPolicy = control        ? GridEditor::ControlSelection
                        : m_wasFocused ? GridEditor::FocusedMousePress
                                       : GridEditor::MousePress;
        // A press on selected cells may begin to drag them, and one on the focused cell a selection by the mouse:
        // such a press leaves the focus, the selection and the editor alone until the release shows that no drag
        // started.
        m_pressDeferred = pendingDrag && (cellDrag || m_wasFocused);
        if (m_pressDeferred)
            return false;
        return m_view->setCellFocus(row.rowIndex(), m_columnIndex, m_pressModifiers, m_pressPolicy);
    }
    if (event->button() == Qt::RightButton) {
        GridViewSelectionHandler *selection = m_view->selectionHandler();
        selection->setKeepSelected(true);
        selection->setKeepScrolled(true);
        const bool result =
            m_view->setCellFocus(row.rowIndex(), m_columnIndex, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        selection->setKeepScrolled(false);
        selection->setKeepSelected(false);
        return result;
    }
    return false;
}

bool CellMouseClickHandler::mouseRelease(QMouseEvent *event, bool control)
{
    const GridRow row = m_row->row();
    m_deferredPressOpenedEditor = false;
    const bool left = event->button() == Qt::LeftButton;
    const bool deferred = left && std::exchange(m_pressDeferred, false);
    // A press held back for a drag counts only when the drag never started; it then moves the focus first.
    const bool dragStarted = deferred && !isPendingDrag(m_view);
    if (row.isValid() && !dragStarted && m_view->grid()->dragDropState() != GraphicControl::Dragging && left
        && !m_doubleClicked) {
        const bool moved =
            !deferred || m_view->setCellFocus(row.rowIndex(), m_columnIndex, m_pressModifiers, m_pressPolicy);
        m_deferredPressOpenedEditor = deferred && moved && m_view->editorStateChanged();
        if (moved && !control) {
            m_view->setCellFocus(row.rowIndex(), m_columnIndex, event->modifiers(),
                                 m_wasFocused ? GridEditor::FocusedMouseClick : GridEditor::MouseClick);
        }
    }
    const GridRow clicked = m_row->row();
    RowClickEventArgs rowArgs(clicked);
    CellClickEventArgs cellArgs(GridCell(clicked, m_columnIndex));
    if (m_doubleClicked) {
        emit m_view->rowDblClicked(&rowArgs);
        emit m_view->cellDblClicked(&cellArgs);
    } else {
        emit m_view->rowClicked(&rowArgs);
        emit m_view->cellClicked(&cellArgs);
    }
    if (GridRowsPrimitiveAbstract *rows = m_view->rowsGraphic())
        rows->update();
    m_pressed = false;
    m_doubleClicked = false;
    return true;
}

bool CellMouseClickHandler::mouseDblClick(QMouseEvent *event, bool control)
{
    m_doubleClicked = true;
    const GridRow row = m_row->row();
    if (isCellDrag(m_view) || event->button() != Qt::LeftButton || !row.isValid())
        return false;
    if (control)
        return true;
    return m_view->setCellFocus(row.rowIndex(), m_columnIndex, event->modifiers(),
                                m_wasFocused ? GridEditor::FocusedMouseDoubleClick : GridEditor::MouseDoubleClick);
}

} // namespace Korvan
