/*
 * Measures the cards of a card view and tells the layout and the scroll bars how many of them
 * stand on a line. Most of it starts from the nominal card size, asked for with an invalid
 * GridRow(): that size gives the cards per line, and the count gives the view's extent, the first
 * row of a line and the scroll step. In the vertical orientation cards line up across the width
 * and lines follow down the height; in the horizontal one the two swap. Card backgrounds live in
 * the application-wide QPixmapCache, and the view keeps their keys so that it can remove them.
 */
#include "KrvGridCardViewPrimitive.h"

#include "KrvGrid.h"
#include "KrvGridCardColumnPrimitive.h"
#include "KrvGridCardRows.h"
#include "KrvGridCardView.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFieldChooserPrimitive.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSummary.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableDragColumnObject.h"

#include <QBrush>
#include <QGradient>
#include <QPixmap>
#include <QPixmapCache>

namespace Korvan {

namespace {

// Applied before zooming: at a zoom of 0.5 the value column may be laid out 35 pixels wide.
constexpr int minimumItemCellWidth = 70;
/// The length of a group summary row without a group, and of one in the horizontal orientation.
constexpr int plainSummaryLength = 40;
constexpr int horizontalSummaryLength = 100;
constexpr int newRowLengthAtRest = 50;

/// Calls `work` with every row item of the rows panel that has a card for the column, the new-row card last.
template <typename Work>
void forEachCard(GridViewPrimitiveBase *layout, Work &&work)
{
    // Without an engine there are no cards yet, and the callers' work is skipped. The casts below
    // are unchecked, so each row item of this layout has to be a GridCardRowLayoutItem.
    GridRowsLayoutEngine *engine = layout->rowsLayoutEngine();
    if (!engine)
        return;
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i)
        work(static_cast<GridCardRowLayoutItem *>(engine->getVirtualRowByIndex(i)));
    if (GridRowLayoutItem *item = engine->newRowLayoutItem())
        work(static_cast<GridCardRowLayoutItem *>(item));
}

} // namespace

GridCardViewPrimitive::GridCardViewPrimitive(GraphicControl *control) : GridViewPrimitiveBase(control) {}

GridCardViewPrimitive::~GridCardViewPrimitive()
{
    // The pixmap cache belongs to the application and outlives this object, so the entries have to
    // be taken out here.
    clearItemBackgroundPixmapCache();
}

GridCardView *GridCardViewPrimitive::view() const
{
    return static_cast<GridCardView *>(GridViewPrimitiveBase::view());
}

void GridCardViewPrimitive::init(GridViewBase *view)
{
    GridViewPrimitiveBase::init(view);
    if (GridFieldChooserPrimitive *chooser = fieldChooser())
        chooser->setVisualOrderControlEnabled(true);
}

// The order matters. The captions' layout is made vertical first, because the card width and the
// line count are read from it; the count is checked next, so that stale row heights are gone
// before the base classes lay the rows out.
void GridCardViewPrimitive::updateLayout()
{
    if (!view())
        return;
    headerLayout()->setVertical(true);
    checkItemsPerLine();
    GridViewPrimitiveBase::updateLayout();
    GridViewLayoutPrimitive::updateLayout();
    setScrollAreaClipping();
    centralRowsArea()->updateLayout();
    if (groupingPanel())
        groupingPanel()->updateFieldChooserLayout();
    update();
}

void GridCardViewPrimitive::columnCreated(GridColumnBase *column)
{
    // The base class gets the column first; only then is a card column fitted to its caption.
    // Columns of other types keep the width they have.
    GridViewPrimitiveBase::columnCreated(column);
    if (auto *card = qobject_cast<GridCardColumn *>(column))
        card->bestFit(BestFitHeader);
}

void GridCardViewPrimitive::columnChanged(GridColumnBase *column)
{
    forEachCard(this, [column](GridCardRowLayoutItem *item) {
        if (GridCardColumnPrimitive *caption = item->primitiveForColumn(column))
            caption->updateHTMLDocument();
    });
}

void GridCardViewPrimitive::columnEditorChanged(GridColumnBase *column, GridColumnEditor *editor)
{
    forEachCard(this, [column, editor](GridCardRowLayoutItem *item) {
        GridCardColumnPrimitive *caption = item->primitiveForColumn(column);
        if (!caption)
            return;
        // The old editor graphic goes in either case, so a null editor just removes it and a new
        // editor never stands beside the previous one.
        caption->deleteEditorGraphic();
        if (editor)
            caption->createEditorGraphic();
    });
}

void GridCardViewPrimitive::columnVisibleChanged(GridColumnBase *, bool) {}

void GridCardViewPrimitive::columnSizeChanged(GridColumnBase *) {}

// The extent of one full line, which checkColumnsScrollBar() compares with the area. With an area
// of 500, cards of 300, no indent and a minimum of 2 cards, the line is 600 wide although only one
// card fits. In the horizontal orientation lines run down the height, so the width is 0 here and
// getViewHeight() gives the extent.
int GridCardViewPrimitive::getViewWidth() const
{
    if (orientation() == Qt::Horizontal)
        return 0;
    const int cards = getRowGroupIndent(GridRow()) + calculateGridRowSize(GridRow()) * getItemsPerLine();
    return qMax(centralAreaSize().width(), cards);
}

int GridCardViewPrimitive::getViewHeight() const
{
    if (orientation() == Qt::Vertical)
        return 0;
    const int cards = getRowGroupIndent(GridRow()) + calculateGridRowSize(GridRow()) * getItemsPerLine();
    return qMax(centralAreaSize().height(), cards);
}

int GridCardViewPrimitive::getQuickButtonIndent() const
{
    return 0;
}

int GridCardViewPrimitive::leftFixedIndent() const
{
    return 0;
}

int GridCardViewPrimitive::rightFixedIndent() const
{
    return 0;
}

bool GridCardViewPrimitive::compareColumnOrder(GridColumn *a, GridColumn *b)
{
    // A card's lines stand in the header order. Answering true for every pair would turn each range of columns
    // round, so that selecting a card took its last line alone.
    int place = 0;
    // -1 marks a column that the walk over the view's columns does not meet; a pair with such a
    // column answers false, and so does a column compared with itself. In the order A, B, C the
    // pair (C, A) gives true and (A, C) false.
    int placeOfA = -1;
    int placeOfB = -1;
    for (GridColumn *column = view()->getFirstColumn(); column; column = view()->getNextColumn(column), ++place) {
        if (column == a)
            placeOfA = place;
        if (column == b)
            placeOfB = place;
    }
    return placeOfA >= 0 && placeOfB >= 0 && placeOfA > placeOfB;
}

int GridCardViewPrimitive::itemCellWidth() const
{
    return qMax(minimumItemCellWidth, view()->optionsref()->cellWidth());
}

int GridCardViewPrimitive::zoomedItemCellWidth() const
{
    return qRound(itemCellWidth() * view()->optionsref()->zoomFactor());
}

int GridCardViewPrimitive::getItemsPerLine() const
{
    const QSize area = centralAreaSize();
    const int room = (orientation() == Qt::Vertical ? area.width() : area.height()) - getRowGroupIndent(GridRow());
    const int size = calculateGridRowSize(GridRow());
    // Whole cards only: a room of 1000 with cards of 300 gives 3. A size of 0 gives 0 here instead
    // of a division by zero, and the limits below settle the count.
    int count = size > 0 ? room / size : 0;
    const GridCardViewOptions *options = view()->options();
    count = qMax(count, options->minimumItemCount());
    // The maximum is applied last, so it wins over a larger minimum. A maximum of 0 or -1 pulls
    // the count below 1, which the return turns into one card; alignGridRowIndex() divides by this
    // count and relies on it not being 0.
    count = qMin(count, options->maximumItemCount());
    return count > 0 ? count : 1;
}

void GridCardViewPrimitive::checkItemsPerLine()
{
    const int count = getItemsPerLine();
    // The stored count starts at 0 and getItemsPerLine() gives at least 1, so the first call
    // always resets the heights.
    if (count == m_lastItemsPerLine)
        return;
    m_lastItemsPerLine = count;
    resetAutoHeightMode();
}

int GridCardViewPrimitive::calculateGridDataRowWidth(const GridRow &) const
{
    // Captions, value column, then padding and margin on both sides. With captions of 100, a value
    // column of 150 and both spacings at 10, a card takes 100 + 150 + 20 + 20 = 290. The spacings
    // are not zoomed.
    const GridCardViewOptions *options = view()->options();
    return headerLayout()->columnsViewSize().width() + zoomedItemCellWidth() + 2 * options->itemPadding()
           + 2 * options->itemMargin();
}

int GridCardViewPrimitive::calculateGridDataRowHeight(const GridRow &row) const
{
    const GridCardViewOptions *options = view()->options();
    int lines;
    // The measured heights exist only while rows have lines, which is with auto row height.
    if (lineCountInRow() >= 1 && row.isValid())
        lines = getGridRowAutoHeight(row);
    else
        lines = krv_get_cell_height(view()->grid(), view()->optionsref()) * headerLayout()->itemRowCount();
    // Five lines of 20 with a padding and margin of 10 and a title of 30 at zoom 1 give 100 + 20 +
    // 20 + 30 = 170. The zoom factor may leave a fraction, which the cast drops.
    return int(lines + 2 * options->itemPadding() + 2 * options->itemMargin()
               + options->zoomFactor() * options->itemTitleHeight());
}

int GridCardViewPrimitive::calculateGridRowSize(const GridRow &row) const
{
    // The extent along the line; calculateGridRowLength() takes the other one, across the lines.
    // The two have to stay opposite, or the count per line and the position of the lines would no
    // longer match.
    return orientation() == Qt::Vertical ? calculateGridDataRowWidth(row) : calculateGridDataRowHeight(row);
}

// Writes one height for each visible GridColumn, in the order of the view's columns. The array
// needs room for calculateLineCountInRow() entries, and since nothing checks this here, the test
// that skips a column has to stay the same in both methods.
void GridCardViewPrimitive::calculateGridRowAutoHeight(const GridRow &row, unsigned short *lines) const
{
    GridViewBase *base = view();
    const int cellHeight = krv_get_cell_height(base->grid(), base->optionsref());
    int line = 0;
    for (GridColumnBase *columnBase : base->columns()) {
        auto *column = qobject_cast<GridColumn *>(columnBase);
        if (!column || !base->isColumnVisible(column))
            continue;
        // A span below 1 counts as one line. A column spanning several lines keeps this height, as
        // its value is not measured below.
        int height = cellHeight * qMax(1, column->rowSpan());
        GridModelDataBinding *binding = column->dataBinding();
        const QVariant value =
            binding && column->rowSpan() <= 1 ? binding->value(row.modelRowIndex(), Qt::DisplayRole) : QVariant();
        if (value.isValid()) {
            // The repositories measure in their zoomed font already, so they measure in the zoomed cell.
            GridEditorRepository *repository = column->editorRepository();
            const int measured = repository ? repository->heightForWidth(zoomedItemCellWidth(), value) : -1;
            // A measured height can only raise the line: without a repository, or with a result of
            // 0 or less, the plain cell height stays.
            if (measured > 0)
                height = qMax(height, measured);
        }
        // Clamped because the entries are 16 bits wide: a height of 70000 is stored as 65535,
        // where a bare cast would wrap it to 4464.
        lines[line++] = ushort(qBound(0, height, 0xFFFF));
    }
}

int GridCardViewPrimitive::calculateLineCountInRow() const
{
    int count = 0;
    for (GridColumnBase *column : view()->columns()) {
        if (qobject_cast<GridColumn *>(column) && view()->isColumnVisible(column))
            ++count;
    }
    return count;
}

GridDragDropObject *GridCardViewPrimitive::createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                                      GraphicPrimitive *source)
{
    return column ? new GridCardColumnDragObject(point, column, source) : nullptr;
}

int GridCardViewPrimitive::calculateGridRowLength(const GridRow &row, bool summaries) const
{
    const bool vertical = orientation() == Qt::Vertical;
    int length;
    // An invalid row is measured like a data row, which gives the nominal card; valid rows of
    // other types are measured as group rows.
    if (row.isValid() && row.type() != GridRow::DataRowType) {
        int lineWidth = 0;
        int lineHeight = 0;
        bool has2D = false;
        krv_get_cell_border_lines(view(), lineWidth, lineHeight, has2D);
        const int thickness = vertical ? lineHeight : lineWidth;
        length = krv_get_group_height(view()->grid(), view()->optionsref()) + thickness;
        // A summary under the caption adds its length, one in the row's cells only needs the row
        // to be long enough. With a group height of 24, a border of 1 and a summary of 30, the
        // first gives 55 and the second max(25, 31) = 31. Other places leave the length as it is.
        const GridViewOptions::GroupSummaryPlace place = view()->optionsref()->groupSummaryPlace();
        if (place == GridViewOptions::SummaryUnderCaptionPlace)
            length += calculateGridSummaryRowLength(row);
        else if (place == GridViewOptions::SummaryRowCellsPlace)
            length = qMax(length, thickness + calculateGridSummaryRowLength(row));
    } else {
        length = vertical ? calculateGridDataRowHeight(row) : calculateGridDataRowWidth(row);
    }
    return length + GridViewPrimitiveBase::calculateGridRowLength(row, summaries);
}

int GridCardViewPrimitive::calculateGridSummaryRowLength(const GridRow &row) const
{
    GridViewBase *base = view();
    GridViewOptions *options = base->optionsref();
    const bool ownRow = options->groupSummaryPlace() == GridViewOptions::SummaryOwnRowPlace;
    int lineWidth = 0;
    int lineHeight = 0;
    bool has2D = false;
    krv_get_cell_border_lines(base, lineWidth, lineHeight, has2D);
    const int b = KrvGridSummaryCellBorder;
    // Here the length is a width, which does not depend on the number of summaries.
    if (orientation() == Qt::Horizontal)
        return horizontalSummaryLength + 2 * b + (row.isValid() && ownRow ? lineWidth : 0);

    GridSummary *summary = base->modelController()->summary();
    int length;
    if (row.isValid()) {
        GridModelGroup *group = row.modelGroup();
        if (!group) {
            length = plainSummaryLength;
        } else {
            const int count =
                qMax(1, summary->defaultGroupSettingsCount() + summary->groupSettingsCount(group->binding));
            // Cells are stacked with a border before, between and after them: 3 cells of 20 with a
            // border of 2 would take 2 + 3 * 22 = 68. At least one cell is counted, so a group
            // without summaries still gets a row.
            length = b + count * (krv_get_summary_cell_height(base->grid(), options, true) + b);
        }
        if (ownRow)
            length += lineHeight;
    } else {
        // An invalid row stands for the footer, which counts its own settings and adds no grid
        // line.
        const int count = qMax(1, summary->footerSettingsCount());
        length = b + count * (krv_get_summary_cell_height(base->grid(), options, false) + b);
    }
    return length;
}

int GridCardViewPrimitive::calculateNewRowLength()
{
    return view()->isNewRowEditing() ? calculateGridDataRowHeight(GridRow()) : newRowLengthAtRest;
}

QSize GridCardViewPrimitive::calculateColumnBestSizeHint(const GridColumnBase *column, BestFitMode)
{
    GridRowsLayoutEngine *engine = rowsLayoutEngine();
    // The new-row card has captions even when the grid holds no data, so it serves as the sample.
    // Without an engine, a card or a caption the answer is the invalid size (-1, -1).
    auto *item = engine ? static_cast<GridCardRowLayoutItem *>(engine->newRowLayoutItem()) : nullptr;
    GridCardColumnPrimitive *caption = item ? item->primitiveForColumn(column) : nullptr;
    return caption ? caption->sizeHint() : QSize(-1, -1);
}

int GridCardViewPrimitive::alignGridRowIndex(int index, int *count) const
{
    const GridRow row = view()->getRow(index);
    // Rows that are not data rows, and indexes without a row, fill a line alone and are their own
    // start.
    if (!row.isValid() || row.type() != GridRow::DataRowType) {
        if (count)
            *count = 1;
        return index;
    }
    const int perLine = getItemsPerLine();
    // The data rows of a group follow its group row; without groups they count from the first row.
    const GridModelGroup *group = row.modelGroup();
    const int first = group ? group->rowIndex + 1 : 0;
    const int end =
        group ? first + group->lastRecord - group->firstRecord + 1 : view()->modelController()->getGridRowCount();
    // Integer division rounds down to the start of the line. With a group row at 10, 7 records and
    // 3 cards per line, first is 11 and end 18: index 15 gives 11 + 3 * 1 = 14 with a count of 3,
    // and index 17 starts the last line, with a count of 1.
    const int start = first + perLine * ((index - first) / perLine);
    if (count)
        *count = qMax(1, qMin(perLine, end - start));
    return start;
}

bool GridCardViewPrimitive::alternatingRowColors(const GridRow &) const
{
    return false;
}

GridRowsPrimitiveAbstract *GridCardViewPrimitive::createRowsGraphic(GraphicPrimitive *parent)
{
    return new GridCardRowsPrimitive(view(), parent);
}

GridFooterSummaryPrimitive *GridCardViewPrimitive::createFooterSummaryPanel(GraphicPrimitive *parent)
{
    return new GridCardFooterSummaryPrimitive(view(), parent);
}

bool GridCardViewPrimitive::checkRowsScrollBar(int &min, int &max, int &page, int &step)
{
    const bool needed = GridViewPrimitiveBase::checkRowsScrollBar(min, max, page, step);
    if (!needed || view()->optionsref()->scrollRowStyle() == ScrollByPixel)
        return needed;
    // Each card counts one step, and the first row shown is the first of its line: a step of one card would land on
    // the line it started from. Groups end in shorter lines, which a step of a whole line could pass over, so there a
    // line counts as one row, the least it holds.
    const int rowsInLine = view()->modelController()->hasGrouping() ? 1 : getItemsPerLine();
    // Cards of one size fill the page by whole lines; cards that grow with their values may all be taller than that
    // size, so a page of them is a line, which passes over none.
    const int line =
        orientation() == Qt::Vertical ? calculateGridDataRowHeight(GridRow()) : calculateGridDataRowWidth(GridRow());
    // At least one line, so that a card taller than the page can still be paged past. With 3 cards
    // per line, a page of 600 and lines of 170, 3 lines fit: the step is 3 rows and the page 9.
    // The range stays as the base class set it.
    const int lines = line > 0 && !view()->optionsref()->rowAutoHeight() ? qMax(1, page / line) : 1;
    step = KrvGridNormalScrollStep * rowsInLine;
    page = step * lines;
    return true;
}

bool GridCardViewPrimitive::checkColumnsScrollBar(int &min, int &max, int &page, int &step)
{
    GridColumnHeaderLayout *header = headerLayout();
    // The area is handed to the header first, because it is read back from there below. A view
    // extent of 600 in an area of 500 gives a range of 0 to 100, a page of 500 and a step of 166;
    // equal extents need no bar.
    header->setAreaSize(centralAreaSize());
    const bool vertical = orientation() == Qt::Vertical;
    const int viewExtent = qMax(0, vertical ? getViewWidth() : getViewHeight());
    const int area = qMax(0, vertical ? header->areaSize().width() : header->areaSize().height());
    min = 0;
    max = qMax(0, viewExtent - area);
    page = area;
    step = area / 3;
    return area < viewExtent;
}

QString GridCardViewPrimitive::backgroundKey(const QRect &rect, const QBrush &brush) const
{
    // The brush and the margin take part, so that another grid's colours or margins never show here.
    QString key = QStringLiteral("bg_key_%1_%2_%3_%4_%5")
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(view()->options()->itemMargin())
                      .arg(int(brush.style()))
                      .arg(brush.color().rgba(), 0, 16);
    // A texture or a gradient is not described by the brush's colour, so its picture or its stops
    // are added; otherwise different brushes would share one background.
    if (brush.style() == Qt::TexturePattern)
        key += QStringLiteral("_t%1").arg(brush.texture().cacheKey());
    if (const QGradient *gradient = brush.gradient()) {
        for (const QGradientStop &stop : gradient->stops())
            key += QStringLiteral("_g%1:%2").arg(stop.first).arg(stop.second.rgba(), 0, 16);
    }
    return key;
}

bool GridCardViewPrimitive::getItemBackgroundPixmap(const QRect &rect, const QBrush &brush, QPixmap &pixmap) const
{
    // The cache may drop entries at any time to make room, so a background added before can be
    // missing: callers have to be ready to paint it again.
    return QPixmapCache::find(backgroundKey(rect, brush), &pixmap);
}

void GridCardViewPrimitive::addItemBackgroundPixmap(const QRect &rect, const QBrush &brush, const QPixmap &pixmap)
{
    const QString key = backgroundKey(rect, brush);
    // The insertion fails for a pixmap larger than the cache takes; only keys that went in are
    // kept.
    if (QPixmapCache::insert(key, pixmap))
        m_backgroundKeys.insert(key);
}

void GridCardViewPrimitive::clearItemBackgroundPixmapCache()
{
    // Some of the keys may have been dropped by the cache already; removing a missing key does
    // nothing.
    for (const QString &key : qAsConst(m_backgroundKeys))
        QPixmapCache::remove(key);
    m_backgroundKeys.clear();
}

} // namespace Korvan
