#include "KrvGridViewPrimitiveBase.h"

namespace Korvan {

QSize GridViewPrimitiveBase::centralAreaSize() const
{
    return {};
}

QRect GridViewPrimitiveBase::rowsScrollAreaRect() const
{
    return {};
}

QRect GridViewPrimitiveBase::columnsRect() const
{
    return {};
}

void GridViewPrimitiveBase::updateScrollBars() {}

void GridViewPrimitiveBase::setColumnsScrollBarRange(int, int, int, int) {}

void GridViewPrimitiveBase::setRowsScrollBarRange(int, int, int, int) {}

bool GridViewPrimitiveBase::setColumnsScrollBarVisible(bool)
{
    return false;
}

bool GridViewPrimitiveBase::setRowsScrollBarVisible(bool)
{
    return false;
}

bool GridViewPrimitiveBase::checkRowsScrollBar(int &min, int &max, int &page, int &step)
{
    min = max = page = 0;
    step = KrvGridWebScrollStep;
    return false;
}

int GridViewPrimitiveBase::calculateRowIndexByScrollPos(int &offset)
{
    offset = 0;
    return -1;
}

int GridViewPrimitiveBase::calculateViewLengthInPixels()
{
    return 0;
}

int GridViewPrimitiveBase::getModelHeight()
{
    return 0;
}

int GridViewPrimitiveBase::getRowScrollPos(int row) const
{
    return row >= 0 && row < m_rowScrollPositions.size() ? m_rowScrollPositions.at(row) : -1;
}

void GridViewPrimitiveBase::setRowScrollPos(int row, int pos)
{
    if (row >= 0 && row < m_rowScrollPositions.size())
        m_rowScrollPositions[row] = pos;
}

int GridViewPrimitiveBase::alignGridRowIndex(int index, int *count) const
{
    if (count)
        *count = 1;
    return index;
}

bool GridViewPrimitiveBase::iterateToNextLine(int, bool, int &next, int &length, int &count) const
{
    next = -1;
    length = 0;
    count = 0;
    return false;
}

int GridViewPrimitiveBase::calculateNextPageRowIndex(int, bool, int *)
{
    return -1;
}

void GridViewPrimitiveBase::updateRows(bool) {}

void GridViewPrimitiveBase::doScrollRows() {}

void GridViewPrimitiveBase::updateRowsScrollTimeout() {}

void GridViewPrimitiveBase::scrollXEvent(int x)
{
    GridViewLayoutPrimitive::scrollXEvent(x);
}

void GridViewPrimitiveBase::scrollYEvent(int y)
{
    GridViewLayoutPrimitive::scrollYEvent(y);
}

void GridViewPrimitiveBase::setScrollAreaClipping() {}

int GridViewPrimitiveBase::rowsAxisLength(const QRect &rect) const
{
    return orientation() == Qt::Vertical ? rect.height() : rect.width();
}

int GridViewPrimitiveBase::lineLength(int, int) const
{
    return 0;
}

bool GridViewPrimitiveBase::rowLengthsUniform() const
{
    return false;
}

int GridViewPrimitiveBase::uniformRowLength() const
{
    return 0;
}

} // namespace Korvan
