/*
 * Paints a model's rows as a table that can run over several pages, and a placeholder in the
 * designer. The output paint sets the table rectangle and then the scale, because row heights and
 * column widths are derived from them. Flat tables go row by row and trees branch by branch; both
 * hand their rows to one routine that breaks the page when needed and a second that lays out the
 * cells. The paint position is passed by reference, so a painted row moves it down for the next
 * one.
 */
#include "vedadotableitem.h"

#include "vedadogridsupport_p.h"
#include "vedadooutput.h"

#include <QPen>
#include <QTreeView>

using namespace VedadoGridSupport;

void VedadoTableItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QString caption = QObject::tr("TABLE\nModel: %1 View: %2").arg(modelID(), tableViewID());
    paintPlaceholder(painter, currentSize(), QPen(Qt::darkGray, 1, Qt::DashLine), caption);
    paintSelection(painter);
}

void VedadoTableItem::dummyPaint(VedadoOutput *output, const QPointF &origin)
{
    paint(output, origin);
}

void VedadoTableItem::paint(VedadoOutput *output, const QPointF &origin)
{
    // Leaves before renderItem() as well, so a table without rows or columns reports no rectangle
    // to the output.
    if (!view() || rowCount() == 0 || columnCount() == 0)
        return;

    m_tableRect = itemRect(output, origin);
    if (isLaidOut(output)) {
        // A view that was never shown has not sized its headers yet.
        if (!view()->isVisible())
            view()->doItemsLayout();
        chooseScale(output);

        QPointF pos = m_tableRect.topLeft();
        m_hasPaintedRow = false;
        if (isHorizontalHeaderVisible())
            paintRow(output, pos, HeaderRow, rowIndexes(0, QModelIndex()), 0);
        if (isTableView())
            paintTableRows(output, pos);
        else if (isTreeView())
            paintTreeRows(output, pos, QModelIndex(), 0);
        // With no row painted the section keeps its own height.
        if (m_hasPaintedRow)
            continueAt(*this, output, pos.y());
    }
    output->renderItem(this, m_tableRect);
}

// Needs m_tableRect. With 600 output pixels for a source table 800 wide, fitting is 0.75; at 300
// dpi against a 96 dpi desktop, natural is 3.125. The smaller one, 0.75, is taken, so a table is
// shrunk to fit but not stretched beyond its natural size unless the aspect ratio is forced.
void VedadoTableItem::chooseScale(const VedadoOutput *output)
{
    // A negative width would move the paint position up and off the page.
    const double fitting = std::max(0.0, m_tableRect.width() / calculateSourceTableWidth());
    const double natural = output->scale()->dpi() / VedadoScale::desktopDpi();
    m_scale = isForcedAspectRatio() ? fitting : std::min(fitting, natural);
}

double VedadoTableItem::rowHeightPixel(RowType type, const QModelIndex &index) const
{
    return (type == HeaderRow ? viewHorizontalHeaderHeight() : viewRowHeight(index)) * m_scale;
}

// A negative column stands for the vertical header; paintRowCells() passes -1 for it.
double VedadoTableItem::columnWidthPixel(int column) const
{
    return (column < 0 ? viewVerticalHeaderWidth() : viewColumnWidth(column)) * m_scale;
}

// Measured from the top of the row, so paintRow() can compare the result directly with the row's
// height.
double VedadoTableItem::spaceToBottom(VedadoOutput *output, const QRectF &rect) const
{
    return spaceBelow(*this, output, rect.y());
}

/// In the order in which the view shows the columns.
QModelIndexList VedadoTableItem::rowIndexes(int row, const QModelIndex &parent) const
{
    const int count = model()->columnCount(parent);
    QModelIndexList indexes;
    indexes.reserve(count);
    for (int visual = 0; visual < count; ++visual)
        indexes.append(model()->index(row, logicalColumnIndex(visual), parent));
    return indexes;
}

void VedadoTableItem::paintTableRows(VedadoOutput *output, QPointF &pos)
{
    for (int row = 0; row < rowCount(); ++row) {
        paintRow(output, pos, DataRow, rowIndexes(row, QModelIndex()), 0);
        if (isRunStopped(*this))
            break;
    }
}

void VedadoTableItem::paintTreeRows(VedadoOutput *output, QPointF &pos, const QModelIndex &parent, int level)
{
    const auto *tree = qobject_cast<QTreeView *>(view());
    m_treeIndentation = tree->indentation();
    // Goes depth first: a row, then its expanded children, then the next sibling. The stop test
    // sits in the loop condition, so a run stopped deep in a branch ends every enclosing loop too.
    for (int row = 0; row < model()->rowCount(parent) && !isRunStopped(*this); ++row) {
        const QModelIndexList indexes = rowIndexes(row, parent);
        if (indexes.value(0).isValid())
            paintRow(output, pos, DataRow, indexes, level);

        // Children hang from the model's first column, wherever the view shows it.
        const QModelIndex branch = model()->index(row, 0, parent);
        if (tree->isExpanded(branch) && !viewIsRowHidden(row, parent))
            paintTreeRows(output, pos, branch, level + 1);
    }
}

void VedadoTableItem::paintRow(VedadoOutput *output, QPointF &pos, RowType type, const QModelIndexList &indexes,
                               int level)
{
    const QModelIndex first = indexes.value(0);
    // Only data rows can be skipped. The header borrows the indexes of row 0 for its column order
    // and must still appear when row 0 is hidden.
    if (type == DataRow && first.isValid()
        && (viewIsRowHidden(first.row(), first.parent()) || tableData()->hiddenRows.contains(first.row())))
        return;

    const QRectF rect(pos, QSizeF(m_tableRect.width(), rowHeightPixel(type, first)));
    if (rect.height() > spaceToBottom(output, rect)) {
        // Passes the y coordinate by reference, so painting goes on from wherever the page break
        // leaves it.
        const bool isOnNewPage = breakPage(*this, output, pos.ry());
        if (isRunStopped(*this))
            return;
        // Repeats the header above the row that did not fit. A header row that itself caused the
        // break is excluded, or it would be painted twice.
        if (isOnNewPage && type == DataRow && isHorizontalHeaderVisible())
            paintRowCells(output, pos, HeaderRow, indexes, 0);
    }
    paintRowCells(output, pos, type, indexes, level);
}

void VedadoTableItem::paintRowCells(VedadoOutput *output, QPointF &pos, RowType type, const QModelIndexList &indexes,
                                    int level)
{
    const QModelIndex first = indexes.value(0);
    // Starts with no width at the left edge; paintNext() then puts a cell at the right edge of the
    // one before. Widths of 30 and 100 from x = 0 give cells at 0 to 30 and 30 to 130. Hidden
    // columns are passed over and leave no gap.
    QRectF cell(pos, QSizeF(0, rowHeightPixel(type, first)));
    const auto paintNext = [&](CellType cellType, const QModelIndex &index, int section, int column) {
        cell = QRectF(cell.topRight(), QSizeF(columnWidthPixel(column), cell.height()));
        paintCell(output, cell, cellType, index, section, column, level);
    };

    if (isVerticalHeaderVisible())
        paintNext(type == HeaderRow ? CornerCell : RowHeaderCell, QModelIndex(), first.row(), -1);
    for (const QModelIndex &index : indexes) {
        const int column = index.column();
        if (column >= 0 && !viewIsColumnHidden(column) && !tableData()->hiddenColumns.contains(column))
            paintNext(type == HeaderRow ? ColumnHeaderCell : DataCell, index, -1, column);
    }
    // Only y moves, so the next row starts at the same left edge.
    pos.ry() += cell.height();
    m_hasPaintedRow = true;
    markPageUsed(*this);
}
