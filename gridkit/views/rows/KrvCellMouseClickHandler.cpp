#include "KrvCellMouseClickHandler.h"

#include "KrvGridPersistentRow.h"
#include "KrvGridViewBase.h"

namespace Korvan {

CellMouseClickHandler::CellMouseClickHandler(GridViewBase *view, const GridRow &row, int columnIndex)
    : m_view(view), m_row(row.isValid() ? new GridPersistentRow(row) : new GridPersistentRow(view->modelController())),
      m_columnIndex(columnIndex)
{}

CellMouseClickHandler::~CellMouseClickHandler()
{
    delete m_row;
}

bool CellMouseClickHandler::mousePress(QMouseEvent *, bool)
{
    m_pressed = true;
    return false;
}

bool CellMouseClickHandler::mouseRelease(QMouseEvent *, bool)
{
    m_pressed = false;
    m_doubleClicked = false;
    return false;
}

bool CellMouseClickHandler::mouseDblClick(QMouseEvent *, bool)
{
    m_doubleClicked = true;
    return false;
}

} // namespace Korvan
