#include "KrvCellMouseClickHandler.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewSelectionHandler.h"

#include <QMouseEvent>

namespace Korvan {

namespace {

/// Whether cells are being dragged, in which case presses move no focus.
bool isCellDrag(GridViewBase *view)
{
    GridDragDropObject *object = view->grid()->getDragDropObject();
    return object && object->inherits("Korvan::GridCellDragObject");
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
    if (isCellDrag(m_view))
        return false;
    const GridRow row = m_row->row();
    if (event->button() == Qt::LeftButton) {
        m_wasFocused = row.isValid() && m_view->modelController()->focusedRowIndex() == row.rowIndex()
                       && m_view->focusedColumnIndex() == m_columnIndex;
        const GridEditor::ActivationPolicyFlag policy = control        ? GridEditor::ControlSelection
                                                        : m_wasFocused ? GridEditor::FocusedMousePress
                                                                       : GridEditor::MousePress;
        return m_view->setCellFocus(row.rowIndex(), m_columnIndex, event->modifiers(), policy);
    }
    if (event->button() == Qt::RightButton) {
        GridViewSelectionHandler *selection = m_view->selectionHandler();
        selection->setKeepSelected(true);
        const bool result =
            m_view->setCellFocus(row.rowIndex(), m_columnIndex, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        selection->setKeepSelected(false);
        return result;
    }
    return false;
}

bool CellMouseClickHandler::mouseRelease(QMouseEvent *event, bool control)
{
    const GridRow row = m_row->row();
    if (row.isValid() && m_view->grid()->dragDropState() != GraphicControl::Dragging
        && event->button() == Qt::LeftButton && !m_doubleClicked && !control) {
        m_view->setCellFocus(row.rowIndex(), m_columnIndex, event->modifiers(),
                             m_wasFocused ? GridEditor::FocusedMouseClick : GridEditor::MouseClick);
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
