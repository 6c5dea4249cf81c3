/*
 * Draws the separator lines beside the left and right fixed columns. Each paint asks the layout
 * for the current indents and the view's options for the pen, so no geometry is kept here between
 * paints.
 */
#include "KrvGridTableViewFixedDecorGraphic.h"

#include "KrvGridRow.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"

#include <QPainter>

namespace Korvan {

namespace {

/// Above the header area, whose panels the lines cross.
constexpr int DecorAboveHeader = 10;

} // namespace

GridTableViewFixedDecorGraphic::GridTableViewFixedDecorGraphic(GridTableView *view)
    : GraphicPrimitive(view->layout()), m_view(view)
{
    setTransparent(true);
    setZIndex(view->layout()->headerArea()->zIndex() + DecorAboveHeader);
}

void GridTableViewFixedDecorGraphic::paintEvent(QPainter &painter)
{
    GridTableViewPrimitive *layout = m_view->layout();
    const int group = layout->getRowGroupIndent(GridRow());
    const int quick = layout->getQuickButtonIndent();
    const int left = layout->leftFixedIndent();
    const int right = layout->rightFixedIndent();
    const QRect columns = layout->columnsArea()->rect();
    const bool vertical = layout->orientation() == Qt::Vertical;

    painter.save();
    painter.setPen(m_view->options()->fixedSeparatorPen());
    // Computed even when nothing is fixed on the left, since the right line is checked against it.
    // In a vertical layout, a group indent of 20, no quick button and 100 of left columns give 20
    // + 0 + 100 - 2 = 118.
    const int leftLine = (vertical ? 0 : columns.top()) + group + quick + left - 2;
    if (left > 0) {
        if (vertical)
            painter.drawLine(leftLine, columns.top(), leftLine, layout->height());
        else
            painter.drawLine(columns.left(), leftLine, layout->width(), leftLine);
    }
    if (right != 0) {
        if (vertical) {
            // The smaller extent counts, which keeps the line in view when the columns are wider:
            // left 20, columns 500, view 400 and right 80 give 20 + 400 - 80 + 1 = 341.
            const int x = columns.left() + qMin(columns.width(), layout->getViewWidth()) - right + 1;
            if (x > leftLine)
                painter.drawLine(x, columns.top(), x, layout->height());
        } else {
            const int y = columns.top() + qMin(columns.height(), layout->getViewHeight()) - right + 1;
            if (y > leftLine)
                painter.drawLine(columns.left(), y, layout->width(), y);
        }
    }
    painter.restore();
}

} // namespace Korvan
