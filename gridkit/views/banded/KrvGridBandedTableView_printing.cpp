#include "KrvGridBandedTableView.h"

#include "KrvGridBandedTableColumn.h"
#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableViewPrimitive.h"

#include <QPainter>

#include <algorithm>

// Printing the banded header page by page across the columns: the corner buttons, then the bands and, under each
// bottom band, its columns line by line, up to the first column that does not fit.

namespace Korvan {

namespace {

/// Along the columns: the start and the length of a rectangle.
int startAlong(const QRect &rect, bool vertical)
{
    return vertical ? rect.left() : rect.top();
}

int lengthAlong(const QRect &rect, bool vertical)
{
    return vertical ? rect.width() : rect.height();
}

int startAcross(const QRect &rect, bool vertical)
{
    return vertical ? rect.top() : rect.left();
}

} // namespace

void GridBandedTableView::printAtPlace(QPainter &painter, GraphicPrimitive *primitive) const
{
    const bool vertical = layout()->orientation() == Qt::Vertical;
    const QRect rect = primitive->rect();
    painter.save();
    painter.translate(vertical ? rect.left() - m_printStart : rect.left(),
                      vertical ? rect.top() : rect.top() - m_printStart);
    primitive->print(painter);
    painter.restore();
}

bool GridBandedTableView::printHeader(QPainter &painter, int &length, int &column)
{
    GridBandedTableHeaderGraphic *header = columnHeader();
    if (!header)
        return true;
    const bool vertical = layout()->orientation() == Qt::Vertical;
    GraphicPrimitive *bandButton = header->quickBandButton();
    GraphicPrimitive *columnButton = header->quickButton();
    painter.save();

    GridBandedTableColumn *start = nullptr;
    if (column == -1) {
        // The header's own coordinates, corner buttons included, are the page's.
        m_printStart = 0;
        m_printEnd = length;
        if (bandButton->visibility())
            bandButton->print(painter);
        painter.save();
        painter.translate(vertical ? 0 : bandButton->width(), vertical ? bandButton->height() : 0);
        if (columnButton->visibility())
            columnButton->print(painter);
        painter.restore();
        length -= vertical ? bandButton->width() : bandButton->height();
    } else {
        start = qobject_cast<GridBandedTableColumn *>(getColumn(column));
        GridTableColumnPrimitive *primitive = start ? start->columnGP() : nullptr;
        if (!primitive) {
            painter.restore();
            return true;
        }
        // The start column lands at the page's edge.
        m_printStart = startAlong(primitive->rect(), vertical);
        m_printEnd = m_printStart + length;
    }
    const int pageLength = length;
    GridTableBand *startBand = start ? getTopLevelBand(start) : nullptr;
    bool ended = true;
    bool reached = !startBand;
    for (GridTableBand *band : rootBands()) {
        reached = reached || band == startBand;
        if (!reached || !isColumnVisible(band))
            continue;
        if (!printBandHeader(painter, length, pageLength, band, start)) {
            if (start) {
                column = start->index();
                ended = false;
            }
            break;
        }
    }
    painter.restore();
    const int cross =
        vertical ? bandButton->height() + columnButton->height() : bandButton->width() + columnButton->width();
    painter.translate(vertical ? 0 : cross, vertical ? cross : 0);
    return ended;
}

bool GridBandedTableView::printBandHeader(QPainter &painter, int &length, int pageLength, GridTableBand *band,
                                          GridBandedTableColumn *&start)
{
    if (start && !start->isDescendant(band))
        return true;
    if (GridTableBandPrimitive *primitive = band->columnGP())
        printAtPlace(painter, primitive);
    if (band->isBottomBand())
        return printBottomBand(painter, length, pageLength, band, start);
    for (GridTableBand *child : band->bands()) {
        if (isColumnVisible(child) && !printBandHeader(painter, length, pageLength, child, start))
            return false;
    }
    return true;
}

bool GridBandedTableView::printBottomBand(QPainter &painter, int &length, int pageLength, GridTableBand *band,
                                          GridBandedTableColumn *&start)
{
    const bool vertical = layout()->orientation() == Qt::Vertical;
    // Line by line, each line in header order.
    QList<GridBandedTableColumn *> columns;
    for (GridColumn *column : band->columns()) {
        auto *banded = qobject_cast<GridBandedTableColumn *>(column);
        if (banded && isColumnVisible(banded) && banded->columnGP())
            columns.append(banded);
    }
    std::stable_sort(columns.begin(), columns.end(), [vertical](GridBandedTableColumn *a, GridBandedTableColumn *b) {
        return startAcross(a->columnGP()->rect(), vertical) < startAcross(b->columnGP()->rect(), vertical);
    });

    GridBandedTableColumn *breakColumn = nullptr;
    for (GridBandedTableColumn *column : qAsConst(columns)) {
        if (start) {
            if (column != start)
                continue;
            start = nullptr;
        }
        GridTableColumnPrimitive *primitive = column->columnGP();
        const int from = startAlong(primitive->rect(), vertical);
        const int to = from + lengthAlong(primitive->rect(), vertical);
        if (from < m_printEnd && to > m_printStart)
            printAtPlace(painter, primitive);
        if (to <= m_printEnd) {
            if (!breakColumn)
                length = qMin(length, m_printEnd - to);
            continue;
        }
        if (!breakColumn)
            breakColumn = column;
    }
    if (!breakColumn)
        return true;

    GridBandedTableColumn *next = breakColumn;
    if (lengthAlong(breakColumn->columnGP()->rect(), vertical) > pageLength) {
        // A column that no page can take is printed cut once; the next page goes on with the next column of its
        // line, or else with the next column of the view.
        const auto lineOf = [vertical](GridColumn *column) {
            GridTableColumnPrimitive *header = static_cast<GridTableColumn *>(column)->columnGP();
            return header ? startAcross(header->rect(), vertical) : -1;
        };
        const int line = lineOf(breakColumn);
        GridColumn *candidate = getNextColumn(breakColumn);
        while (candidate && lineOf(candidate) != line)
            candidate = getNextColumn(candidate);
        if (!candidate)
            candidate = getNextColumn(breakColumn);
        next = qobject_cast<GridBandedTableColumn *>(candidate);
        if (!next || !next->columnGP())
            return true;
    }
    start = next;
    // What this page took ends where the next one starts, so that the rows follow the header.
    length = m_printEnd - startAlong(next->columnGP()->rect(), vertical);
    return false;
}

} // namespace Korvan
