/*
 * Lays out and paints the transposed table: source columns run down the side, records run across,
 * and records that find no room continue in another band. paint() swaps in the pivot if there is
 * one, beginPass() counts the records and resets `m_pass`, and paintBands() repeats header, data
 * and footer rows until the table is finished or cannot go on. The three row painters share
 * paintGridRow(), which walks the source and hands its cells to paintCell(). Totals grow as data
 * cells are painted, so a band's footer must follow its data rows.
 */
#include "vedadocrosstabitem.h"

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadogridsupport_p.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadosection.h"

#include <numeric>

using namespace VedadoGridSupport;

namespace {

constexpr int regionsPerSide = 3;

// Numbers the nine cell types row by row. DataRow (4) with TotalColumn (2) gives 3 * (4 - 3) + 2 =
// 5, which is SideSummaryData. paintCell() splits the type into its two regions again with / and
// %, so the enums must stay in step.
VedadoCrossTabItemCell::CellType cellTypeAt(VedadoCrossTabItem::TableRegion row, VedadoCrossTabItem::TableRegion column)
{
    return VedadoCrossTabItemCell::CellType(regionsPerSide * (row - VedadoCrossTabItem::HeaderRow) + column);
}

/// Whether the report goes on with the source's records after the item. A cross-tab in a detail uses them up instead,
/// which is what makes it print once.
bool isStillNeeded(const VedadoDataSource *source, const VedadoItem &item)
{
    const VedadoSection *section = item.engineSection();
    return item.director() && item.director()->currentDataSource() == source && source->isValid() && section
           && section->type() != VedadoSection::Detail;
}

/// Moves the source to its end, since it cannot be asked where it stands.
int findCurrentRecord(VedadoDataSource *source)
{
    // Counts the steps left to the end, then those from the first record, and takes the
    // difference. With ten records and the source on record 3 that is 9 - 6 = 3.
    const auto stepsToEnd = [source] {
        int steps = 0;
        while (source->next())
            ++steps;
        return steps;
    };
    const int ahead = stepsToEnd();
    source->first();
    return stepsToEnd() - ahead;
}

} // namespace

void VedadoCrossTabItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintPlaceholder(painter, currentSize(), QPen(Qt::black, 1, Qt::DotLine), QObject::tr("CROSS TABLE"));
    paintSelection(painter);
}

void VedadoCrossTabItem::dummyPaint(VedadoOutput *output, const QPointF &origin)
{
    // Takes the same path as real painting, since the layout is what tells where pages break and
    // how far the table reaches. Cells draw nothing unless the output is painting.
    paint(output, origin);
}

void VedadoCrossTabItem::paint(VedadoOutput *output, const QPointF &origin)
{
    // Holds on to the item's own source while that of the pivot takes its place.
    const QPointer<VedadoDataSource> source = dataSource();
    if (!isLaidOut(output) || !source || !source->isOpened() || dataSourceRowCount() == 0)
        return;

    // Has to be found before beginPass() walks the source away from it. With -1 the source is not
    // moved back afterwards.
    const int record = isStillNeeded(source, *this) ? findCurrentRecord(source) : -1;
    if (createPivotTable(source))
        setDataSource(crossTabData()->pivotDataSource.get());
    if (beginPass(output)) {
        const VedadoScale *scale = output->scale();
        paintBands(output, QRectF(scale->mmToPoint(metricPosition() + origin), scale->mmToSize(metricSize())));
    }
    if (deletePivotTable())
        setDataSource(source);
    if (record >= 0)
        source->seek(record);
}

/// False when the source has no records, which not every kind can tell by its count.
bool VedadoCrossTabItem::beginPass(VedadoOutput *output)
{
    VedadoDataSource *source = dataSource();
    source->first();
    if (!source->isValid())
        return false;

    m_pass = Pass();
    m_pass.cellSpacingPx = output->scale()->mmToRealPixel(crossTabData()->cellSpacing);
    // Sized for hidden columns too, so that a source column's number is its index here. Hidden
    // ones stay 0 and add nothing to the grand total.
    m_pass.rowTotals.resize(std::max(0, dataSourceColumnCount()));
    for (int column = 0; column < m_pass.rowTotals.size(); ++column) {
        if (!isHiddenDataColumn(column))
            m_pass.shownColumns.append(column);
    }
    // Makes one total per record by walking the source. This leaves it at its end, and
    // prepareDataSource() positions it anew for each row.
    do {
        m_pass.columnTotals.append(0);
    } while (source->next());
    return true;
}

void VedadoCrossTabItem::paintBands(VedadoOutput *output, const QRectF &origin)
{
    const VedadoCrossTabItemData *data = crossTabData();
    const double tableSpacingPx = output->scale()->mmToRealPixel(data->tableSpacing);
    const double tableHeight = bandHeight(output);
    QRectF cellRect(origin.topLeft(), output->scale()->mmToSize(QSizeF(data->colWidth, data->rowHeight)));

    while (tableHeight > 0) {
        double top = cellRect.top();
        // The band moves as a whole, so its full height is compared before its first cell is
        // painted. A bottom noted on the page before no longer holds and gives way to the new top.
        if (!data->breakTable && spaceToBottom(output, cellRect) < tableHeight && breakPage(*this, output, top))
            m_pass.bottom = top;
        cellRect.moveTopLeft(QPointF(origin.left(), top));

        // A copy, because `lastIndex` moves on with the cells while the band's rows must begin at
        // the same record. With eight records and room for four, the bands start from -1 and 3. If
        // the side summary then has no room, a third starts from 7 and shows only row headers and
        // summary.
        const VedadoCrossTabIndex start = m_pass.lastIndex;
        paintTableHeaderRow(output, cellRect, origin, start);
        paintTableDataRow(output, cellRect, origin, start);
        paintTableFooterRow(output, cellRect, origin, start);
        if (m_pass.finished || isRunStopped(*this))
            break;
        // A band that reached no further column would be repeated without end, for example when a
        // column is wider than the page.
        if (m_pass.lastIndex.column == start.column) {
            qCWarning(lcVedado, "Cross-tab %s is cut short: its next column has no room.", qUtf8Printable(id()));
            break;
        }
        cellRect.translate(0, tableSpacingPx);
    }

    // With nothing painted the section keeps its own height.
    if (m_pass.bottom)
        continueAt(*this, output, *m_pass.bottom);
    output->renderItem(this, cellRect);
}

/// 0 when no row is shown.
double VedadoCrossTabItem::bandHeight(VedadoOutput *output) const
{
    // Counts a spacing after each row, and the last one is taken off at the end. With heights of
    // 7, a spacing of 1, three shown columns, a header and a summary, that is 5 * 8 - 1 = 39.
    const auto heightOf = [&](TableRegion region, int rows) {
        return rows * (regionPixels(output, region) + m_pass.cellSpacingPx);
    };
    const double height = heightOf(HeaderRow, crossTabData()->showColHeader)
                          + heightOf(DataRow, m_pass.shownColumns.size())
                          + heightOf(TotalRow, crossTabData()->showBottomSummary);
    return height > 0 ? height - m_pass.cellSpacingPx : 0;
}

/// Paints as much of a row as has room in the band. `valueOf(region, record)` gives the value of each cell, with the
/// source standing on the record. False when not even the row's header has room.
template <typename ValueOf>
bool VedadoCrossTabItem::paintGridRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                                      const VedadoCrossTabIndex &start, TableRegion region, int row, ValueOf valueOf)
{
    const auto paintNext = [&](TableRegion columnRegion, int column) {
        const QVariant value = valueOf(columnRegion, column);
        if (!paintCell(output, cellTypeAt(region, columnRegion), value, cellRect, origin, {row, column}))
            return false;
        // Added only after the cell is painted, so a record without room here counts once, in the
        // band that shows it. Values that are not numbers add 0.
        if (region == DataRow && columnRegion == DataColumn) {
            const double number = value.toDouble();
            m_pass.rowTotals[row] += number;
            if (column < m_pass.columnTotals.size())
                m_pass.columnTotals[column] += number;
        }
        nextCell(output, cellRect, origin, MoveRight);
        return true;
    };

    int record = 0;
    prepareDataSource(record, start);
    if (crossTabData()->showRowHeader && !paintNext(HeaderColumn, -1))
        return false;

    m_pass.sourceEnd = m_pass.sourceEnd || !dataSource()->isValid();
    // Stops at the first record without room. The source's end is then not reached, and the next
    // band goes on with that record.
    while (!m_pass.sourceEnd && paintNext(DataColumn, record++))
        m_pass.sourceEnd = !dataSource()->next();
    // The table is finished only when the side summary, if shown, has found its place too. Its
    // value is asked for after the row's records, so the row's total includes them.
    if (m_pass.sourceEnd && (!crossTabData()->showSideSummary || paintNext(TotalColumn, m_pass.columnTotals.size())))
        m_pass.finished = true;
    nextCell(output, cellRect, origin, NextLine);
    return true;
}

void VedadoCrossTabItem::paintTableHeaderRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                                             const VedadoCrossTabIndex &start)
{
    if (!crossTabData()->showColHeader)
        return;
    const QString titleColumn = crossTabData()->columnTitleSource;
    // Row -1 leaves `lastIndex.row` as it was. A title column is read from the record the source
    // stands on. The corner and the side summary's header get no value, as they show their own
    // text.
    paintGridRow(output, cellRect, origin, start, HeaderRow, -1, [&](TableRegion region, int record) -> QVariant {
        if (region != DataColumn)
            return {};
        return titleColumn.isEmpty() ? dataSource()->rowTitle(record) : dataSource()->value(titleColumn).toString();
    });
}

void VedadoCrossTabItem::paintTableDataRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                                           const VedadoCrossTabIndex &start)
{
    for (const int column : qAsConst(m_pass.shownColumns)) {
        // The row total for the side summary covers earlier bands as well, because `rowTotals`
        // lasts for the whole pass.
        const auto valueOf = [&](TableRegion region, int) -> QVariant {
            if (region == HeaderColumn)
                return dataSource()->columnTitle(column);
            return region == DataColumn ? dataSource()->value(column) : m_pass.rowTotals.at(column);
        };
        if (!paintGridRow(output, cellRect, origin, start, DataRow, column, valueOf))
            break;
    }
}

void VedadoCrossTabItem::paintTableFooterRow(VedadoOutput *output, QRectF &cellRect, const QRectF &origin,
                                             const VedadoCrossTabIndex &start)
{
    if (!crossTabData()->showBottomSummary)
        return;
    const auto valueOf = [this](TableRegion region, int record) -> QVariant {
        if (region == HeaderColumn)
            return {};
        if (region == DataColumn)
            return m_pass.columnTotals.value(record);
        // Asked for once the source's end is reached, after the band's data rows. The 0.0 keeps
        // the sum a double: with an int 0, adding 0.5 and 0.5 would give 0.
        return std::accumulate(m_pass.rowTotals.cbegin(), m_pass.rowTotals.cend(), 0.0);
    };
    paintGridRow(output, cellRect, origin, start, TotalRow, m_pass.rowTotals.size(), valueOf);
}

bool VedadoCrossTabItem::paintCell(VedadoOutput *output, VedadoCrossTabItemCell::CellType type, const QVariant &value,
                                   QRectF &cellRect, const QRectF &origin, const VedadoCrossTabIndex &index)
{
    setCellSize(output, TableRegion(HeaderRow + type / regionsPerSide), TableRegion(type % regionsPerSide), cellRect);
    VedadoCrossTabItemCell &style = cell(type);
    style.value = value;
    // Too wide for the rest of the line, so the row ends here and the cell is left to the next
    // band.
    if (cellRect.width() > spaceToRight(output, cellRect))
        return false;

    // Only a row's first cell may take the row to the next page.
    if (cellRect.height() > spaceToBottom(output, cellRect)) {
        if (!crossTabData()->breakTable)
            return false;
        double top = 0;
        // The exact comparison works because paintBands() and NextLine set the left edge to this
        // very value. A later cell is painted past the bottom instead of being torn from its row.
        if (cellRect.left() == origin.left() && breakPage(*this, output, top))
            cellRect.moveTop(top);
    }
    if (isRunStopped(*this))
        return false;

    // Only the drawing depends on the page. The position and the bottom are noted for the other
    // pages too, so the layout stays the same.
    if (isOnOutputPage(*this, output))
        style.paint(output, cellRect, output->scale()->mmToRealPixel(crossTabData()->cellPadding));
    // Headers pass -1 and leave the position alone. A painted side summary sets the column to the
    // number of records.
    if (index.row >= 0)
        m_pass.lastIndex.row = index.row;
    if (index.column >= 0)
        m_pass.lastIndex.column = index.column;
    m_pass.bottom = cellRect.bottom();
    markPageUsed(*this);
    return true;
}

double VedadoCrossTabItem::regionPixels(VedadoOutput *output, TableRegion region) const
{
    // Regions before HeaderRow are columns and take a width, the others a height.
    const double usual = region < HeaderRow ? crossTabData()->colWidth : crossTabData()->rowHeight;
    return output->scale()->mmToRealPixel(regionSize(region) > 0 ? regionSize(region) : usual);
}

void VedadoCrossTabItem::setCellSize(VedadoOutput *output, TableRegion rowRegion, TableRegion columnRegion,
                                     QRectF &rect) const
{
    rect.setSize(QSizeF(regionPixels(output, columnRegion), regionPixels(output, rowRegion)));
}

void VedadoCrossTabItem::nextCell(VedadoOutput *, QRectF &rect, const QRectF &origin,
                                  CellChangeDirection direction) const
{
    const double right = rect.right() + m_pass.cellSpacingPx;
    const double below = rect.bottom() + m_pass.cellSpacingPx;
    switch (direction) {
    case MoveDown:
        rect.moveTop(below);
        break;
    case MoveRight:
        rect.moveLeft(right);
        break;
    case MoveRightToTop:
        rect.moveTopLeft(QPointF(right, origin.top()));
        break;
    case NextLine:
        rect.moveTopLeft(QPointF(origin.left(), below));
        break;
    }
}

void VedadoCrossTabItem::prepareDataSource(int &sourceRow, const VedadoCrossTabIndex &start)
{
    // The first band starts with record 0, a later one with the record after `start`. With eight
    // records a `start` of 7 gives 8, which is past the end, so only the summary is left to paint.
    // `sourceEnd` is set either way, because the row before has left its own result in it.
    sourceRow = start.column + 1;
    if (start.column < 0) {
        dataSource()->first();
        m_pass.sourceEnd = false;
    } else {
        m_pass.sourceEnd = sourceRow >= m_pass.columnTotals.size() || !dataSource()->seek(sourceRow);
    }
}

double VedadoCrossTabItem::spaceToBottom(VedadoOutput *output, const QRectF &rect) const
{
    return spaceBelow(*this, output, rect.top());
}

double VedadoCrossTabItem::spaceToRight(VedadoOutput *output, const QRectF &rect) const
{
    // Measures from the cell's left edge to the right margin. On a page 210 mm wide with a margin
    // of 10, a cell at 190 mm has 10 mm left, too little for a column of 24.
    const VedadoPageOption *option = reportDef()->option();
    return output->scale()->mmToPixel(option->pageWidthMM() - option->rightMarginMM()) - rect.left();
}
