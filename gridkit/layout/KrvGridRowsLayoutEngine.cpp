#include "KrvGridRowsLayoutEngine.h"

#include "KrvScrollableGraphicPrimitive.h"

namespace Korvan {

GridRowsLayoutEngine::GridRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsParent)
    : m_view(view), m_rowsParent(rowsParent), m_printLayout(rowsParent == nullptr)
{
    m_flashTimer.setSingleShot(true);
    connect(&m_flashTimer, &QTimer::timeout, this, &GridRowsLayoutEngine::updateNewRowOpacity);
}

GridRowsLayoutEngine::~GridRowsLayoutEngine() = default;

void GridRowsLayoutEngine::initialize() {}

void GridRowsLayoutEngine::beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force)
{
    m_rowLength = rowLength;
    m_areaLength = areaLength;
    m_firstRowOffset = firstRowOffset;
    m_force = force;
    m_waitingCount = 0;
}

void GridRowsLayoutEngine::endUpdate() {}

bool GridRowsLayoutEngine::isRowVisible(int)
{
    return false;
}

bool GridRowsLayoutEngine::appendNextGridRow(const GridRow &, bool, ItemPosition)
{
    return false;
}

bool GridRowsLayoutEngine::appendGridRow(const GridRow &row)
{
    return appendNextGridRow(row, false, NonePosition);
}

bool GridRowsLayoutEngine::appendFrozenGridRow(const GridRow &row, bool top)
{
    return appendNextGridRow(row, false, top ? TopPosition : BottomPosition);
}

GridRowLayoutItem *GridRowsLayoutEngine::findVirtualRow(int, bool) const
{
    return nullptr;
}

GridRowLayoutItem *GridRowsLayoutEngine::editLayoutItem() const
{
    return m_focusedItem;
}

int GridRowsLayoutEngine::firstGridRowIndex() const
{
    return m_chainHead ? m_chainHead->rowIndex() : -1;
}

int GridRowsLayoutEngine::lastGridRowIndex() const
{
    return m_chainTail ? m_chainTail->rowIndex() : -1;
}

GridTableCellPrimitive *GridRowsLayoutEngine::getCellGraphic(int, int) const
{
    return nullptr;
}

void GridRowsLayoutEngine::resetVirtualRows() {}

void GridRowsLayoutEngine::updateSummaryLayoutParent() {}

void GridRowsLayoutEngine::columnCreated(const GridColumn *) {}

void GridRowsLayoutEngine::columnDestroying(const GridColumn *) {}

bool GridRowsLayoutEngine::fastScrollEffect() const
{
    return false;
}

void GridRowsLayoutEngine::printer_setRowsPageSize(int, int) {}

QVector<GridRowLayoutItem *> GridRowsLayoutEngine::printer_rows() const
{
    return {};
}

void GridRowsLayoutEngine::render(QPainter *, int &) {}

void GridRowsLayoutEngine::updateNewRowOpacity() {}

void GridRowsLayoutEngine::createVirtualRows(int) {}

void GridRowsLayoutEngine::deleteVirtualRows() {}

GridRowLayoutItem *GridRowsLayoutEngine::takeFreeItem(int &)
{
    return nullptr;
}

void GridRowsLayoutEngine::linkIntoChain(GridRowLayoutItem *, const WaitingRowParam &) {}

} // namespace Korvan
