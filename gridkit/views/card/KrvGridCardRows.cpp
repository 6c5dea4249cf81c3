/*
 * Lays out and paints the rows of a card view. The engine packs cards into lines, starts a new
 * line when one is full, and then stretches and aligns the cards of the finished line. Each row
 * slot next places the title bar's button, the captions and the cells inside its rectangle, and
 * the primitives paint the result. The slot's align offset and auto row offset link the two
 * halves: the slot works them out, and the card's paintContentRect takes them off its rectangle.
 * With vertical orientation lines run left to right and stack downwards; otherwise both axes swap.
 */
#include "KrvGridCardRows.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridCardColumnPrimitive.h"
#include "KrvGridCardView.h"
#include "KrvGridCardViewPrimitive.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridScaling.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTablePreviewRowPrimitive.h"
#include "KrvGridThemeManager.h"
#include "KrvPixmapTexture.h"

#include <QBitmap>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QStyle>

namespace Korvan {

namespace {

GridCardViewPrimitive *cardLayout(GridViewBase *view)
{
    return static_cast<GridCardViewPrimitive *>(view->layout());
}

bool isVerticalRows(GridViewBase *view)
{
    return view->layout()->orientation() == Qt::Vertical;
}

// These rows share a line and can be stretched and aligned. Group and summary rows are left out,
// as each fills a line alone.
bool isCardType(int type)
{
    return type == GridRowLayoutItem::DataRowItem || type == GridRowLayoutItem::FrozenRowItem
           || type == GridRowLayoutItem::NewRowItem;
}

int titleHeight(GridViewBase *view)
{
    const auto *options = static_cast<GridCardViewOptions *>(view->optionsref());
    // The cast cuts the fraction off: a title height of 21 at zoom 1.25 gives 26. The layout and
    // the painting both call this function, so the bar and the first field below it stay in step.
    return int(options->zoomFactor() * options->itemTitleHeight());
}

/// The title bar's glass in the shade palette's light colour, made again only when that colour changes.
const QPixmap &tintedGlass(const QColor &light)
{
    static QPixmap tinted;
    static QColor tint;
    if (tinted.isNull() || tint != light) {
        const QPixmap glass(QStringLiteral(":res/glass_background.png"));
        tinted = QPixmap(glass.size());
        tinted.fill(light);
        // The mask limits the flat colour to the shape of the glass, which is then drawn over it.
        // The caller gets a reference to the one static pixmap, whose content changes on a call
        // with another colour.
        tinted.setMask(glass.createHeuristicMask());
        QPainter painter(&tinted);
        painter.drawPixmap(0, 0, glass);
        tint = light;
    }
    return tinted;
}

/// The texture's border, which keeps its rounded corners.
constexpr int glassBorder = 2;
constexpr int shadowBlurRadius = 15;
constexpr QPoint shadowOffset(0, 3);

} // namespace

// The rows panel

GridCardRowsPrimitive::GridCardRowsPrimitive(GridCardView *view, GraphicPrimitive *parent)
    : GridRowsPrimitiveAbstract(view, parent)
{
    auto *panel = new GridCardNewRowPrimitive(view, this);
    panel->setVisibility(false);
    m_newRowPanel = panel;
    auto *engine = new GridCardRowsLayoutEngine(view, this);
    m_layoutEngine = engine;
    engine->initialize();
}

void GridCardRowsPrimitive::updateLayout()
{
    updateFixedLayout();
    GridRowsPrimitiveAbstract::updateLayout();
}

int GridCardRowsPrimitive::scrollX() const
{
    GridViewPrimitiveBase *layout = view()->layout();
    // Reports only the scroll along a line; scrollY() is its counterpart for the other
    // orientation, and one of the two is always 0.
    return layout->orientation() == Qt::Vertical ? layout->scrollX() : 0;
}

int GridCardRowsPrimitive::scrollY() const
{
    GridViewPrimitiveBase *layout = view()->layout();
    return layout->orientation() == Qt::Vertical ? 0 : layout->scrollY();
}

void GridCardRowsPrimitive::calculateFixedRows()
{
    GridRowsPrimitiveAbstract::calculateFixedRows();
    // The same sum is where beginUpdate starts its top band when the new row is on top, so the two
    // places must change together. It is added to the indents the base has just calculated, hence
    // the order.
    const int reserved = view()->layout()->calculateNewRowLength() + KrvGridNewRowIndent;
    const ItemPosition place = view()->optionsref()->newRowPlace();
    if (place == TopPosition)
        m_topFixedIndent += reserved;
    else if (place == BottomPosition)
        m_bottomFixedIndent += reserved;
}

GridRowsLayoutEngine *GridCardRowsPrimitive::createPrinterLayoutEngine() const
{
    // Each call makes a separate engine without a rows parent, so laying out pages does not touch
    // the slots of the engine on screen.
    auto *engine = new GridCardRowsLayoutEngine(static_cast<GridCardView *>(view()), nullptr);
    engine->initialize();
    return engine;
}

// The row slot

GridCardRowLayoutItem::GridCardRowLayoutItem(GridCardRowsLayoutEngine *engine) : GridRowLayoutItem(engine) {}

GridCardView *GridCardRowLayoutItem::view() const
{
    return static_cast<GridCardView *>(viewBase());
}

bool GridCardRowLayoutItem::isFirstItem() const
{
    // The first card of a line is known by its edge at 0. The engine's alignItems keeps this true
    // by widening that card where it moves the others.
    return isVerticalRows(viewBase()) ? rect().left() == 0 : rect().top() == 0;
}

void GridCardRowLayoutItem::createDataRowGraphic()
{
    // The data row made here is a card, which is what the casts of m_dataRowGP in this class rely
    // on.
    m_dataRowGP = new GridCardDataRowPrimitive(engine()->getRowsParent(), this);
}

void GridCardRowLayoutItem::createGroupGraphic()
{
    m_groupRowGP = new GridCardGroupRowPrimitive(engine()->getRowsParent(), this);
}

void GridCardRowLayoutItem::createSummaryPanelGraphic()
{
    m_summaryLayoutEngine = new GridCardSummaryLayoutEngine(view(), this);
    m_summaryRowGP = new GridCardSummaryRowPrimitive(engine()->getRowsParent(), this);
}

void GridCardRowLayoutItem::columnCreated(const GridColumn *column)
{
    if (auto *card = static_cast<GridCardDataRowPrimitive *>(m_dataRowGP)) {
        // An earlier caption of the column is deleted before its entry is replaced, or its pointer
        // would be lost. For a column without one, take() gives null and the delete does nothing.
        delete card->captions().take(column);
        card->captions().insert(column, new GridCardColumnPrimitive(card, const_cast<GridColumn *>(column)));
        card->registrColumnGraphic(column);
    }
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->columnCreated(column);
}

void GridCardRowLayoutItem::columnDestroying(const GridColumn *column)
{
    auto *card = static_cast<GridCardDataRowPrimitive *>(m_dataRowGP);
    if (card && card->captions().contains(column)) {
        // The caption is unregistered while it still exists, and taken out of the map as it is
        // deleted, so the card's destructor does not meet it again.
        card->unregistrColumnGraphic(column);
        delete card->captions().take(column);
    }
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->columnDestroying(column);
}

GridCardColumnPrimitive *GridCardRowLayoutItem::primitiveForColumn(const GridColumnBase *column) const
{
    const auto *card = static_cast<const GridCardDataRowPrimitive *>(m_dataRowGP);
    // Gives null for a slot without a card and for a column base that is not a GridColumn. The
    // engine uses this to tell whether a slot shows the column at all.
    return card ? card->captions().value(qobject_cast<const GridColumn *>(column)) : nullptr;
}

void GridCardRowLayoutItem::updateDataRowLayout(bool show)
{
    // Both offsets are cleared before anything is measured, because paintContentRect takes them
    // off and would otherwise work with those of the previous layout.
    m_alignOffset = 0;
    m_autoRowOffset = 0;
    GridRowLayoutItem::updateDataRowLayout(show);
    auto *card = static_cast<GridCardDataRowPrimitive *>(m_dataRowGP);
    if (!show || !card)
        return;

    GridCardView *cardView = view();
    GridCardViewPrimitive *layout = cardLayout(cardView);
    const GridCardViewOptions *options = cardView->options();
    const bool vertical = isVerticalRows(cardView);
    if (isFirstItem()) {
        const int extent = vertical ? rect().width() : rect().height();
        // What the first card's slot has beyond its group indent and the plain card size is the
        // shift that alignItems added. A slot of 250 with an indent of 20 and a card of 200 gives
        // an offset of 30.
        m_alignOffset = extent - layout->getRowGroupIndent(gridRowValue()) - layout->calculateGridRowSize(GridRow());
    }
    card->setRect(rect());
    if (GridTablePreviewRowPrimitive *preview = card->previewGP())
        preview->setVisibility(false);

    // The auto row offset is still 0 here, so this is the full height of the slot, stretched or
    // not. It is needed whole to find the unused rest at the end. The right side gets no padding,
    // as the fields take their widths from the header items and the cell width.
    QRect content = card->paintContentRect(false);
    content.adjust(options->itemPadding(), options->itemPadding(), 0, -options->itemPadding());
    QRect title = card->titleRect();
    title.setRight(title.right() - krv_getPixelMetric(QStyle::PM_HeaderMargin, cardView->grid()));
    GridCardRowRemoveButtonPrimitive *remove = card->removeButton();
    QSize button = remove->sizeHint();
    // A button taller than the title bar is cut to the bar's height, so it cannot reach into the
    // first field.
    button.setHeight(qMin(button.height(), title.height()));
    remove->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, button, title));
    remove->setVisibility(options->rowRemoveEnabled());

    int y = content.top() + titleHeight(cardView);
    const int lineCount = layout->lineCountInRow();
    const unsigned short *lineHeights = nullptr;
    // The cache is one flat array with lineCount heights for each row: with 4 lines, row 3 owns
    // entries 12 to 15. A new row, or a row whose entries are not all there, goes without and uses
    // the default heights.
    if (lineCount >= 1 && (type() == DataRowItem || type() == FrozenRowItem)) {
        const QVector<unsigned short> &cache = layout->autoHeightInfo();
        const int start = rowIndex() * lineCount;
        if (start >= 0 && start + lineCount <= cache.size())
            lineHeights = cache.constData() + start;
    }
    const int cellHeight = krv_get_cell_height(cardView->grid(), cardView->optionsref());
    const int cellWidth = layout->zoomedItemCellWidth();
    int line = 0;
    for (GridColumnHeaderItem *item : layout->headerLayout()->items()) {
        const auto *column = qobject_cast<const GridColumn *>(item->column());
        GridCardColumnPrimitive *caption = card->captions().value(column);
        GridTableCellPrimitive *cell = card->dataCells().value(column);
        // A field is placed only as a pair; without its caption or its cell it takes no line.
        if (!caption || !cell)
            continue;
        const bool visible = item->isVisible();
        caption->setVisibility(visible);
        cell->setVisibility(visible);
        // A hidden field takes no space and does not advance the line counter, but its cell's
        // buttons still have to follow the new visibility.
        if (!visible) {
            cell->updateButtonLayout();
            continue;
        }
        // A stored height of 0 counts as not measured. The fallback is the row span times the cell
        // height, so a span of 2 with cells of 20 gives 40, and a span below 1 counts as 1.
        const int height = lineHeights && line < lineCount && lineHeights[line] > 0
                               ? lineHeights[line]
                               : qMax(1, column->rowSpan()) * cellHeight;
        // Counts placed fields only, so entry n of the cached heights belongs to the n-th visible
        // field in header order, not to the n-th header item.
        ++line;
        const int captionWidth = item->width();
        caption->setRect(QRect(content.left(), y, captionWidth, height));
        cell->setRect(QRect(content.left() + captionWidth, y, cellWidth, height));
        cell->updateButtonLayout();
        cell->updateFont();
        y += height;
    }
    // Here y is the first free pixel below the fields: with the content ending at 199 and y at
    // 181, 19 pixels are left. paintContentRect lifts the card's bottom by that much, so a card in
    // a stretched slot is drawn at its own height. Fields that overrun the content give 0.
    m_autoRowOffset = qMax(0, content.bottom() - y + 1);
}

void GridCardRowLayoutItem::updateGroupRowLayout(bool show)
{
    GridRowLayoutItem::updateGroupRowLayout(show);
    if (!show || !m_groupRowGP)
        return;
    GridViewBase *base = viewBase();
    m_groupRowGP->setRect(rect());
    const int groupHeight = krv_get_group_height(base->grid(), base->optionsref());
    QRect strip;
    Qt::Alignment alignment;
    // The strip starts right after the group indent and covers the place of the branch button. Its
    // sides are the group indent along the indent and the group height across it, swapped with the
    // orientation.
    if (isVerticalRows(base)) {
        strip = QRect(indentRect().right() + 1, 0, KrvGridGroupRowIndent, groupHeight);
        alignment = Qt::AlignCenter;
    } else {
        strip = QRect(0, indentRect().bottom() + 1, groupHeight, KrvGridGroupRowIndent);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QSize side(KrvGridGroupRowIndent, KrvGridGroupRowIndent);
    // alignedRect mirrors a left alignment in a right-to-left grid; the centred case is the same
    // in both directions.
    m_groupRowGP->branchButon()->setRect(QStyle::alignedRect(base->grid()->layoutDirection(), alignment, side, strip));
}

void GridCardRowLayoutItem::updateGroupSummaryLayout(bool show)
{
    GridRowLayoutItem::updateGroupSummaryLayout(show);
    if (!show || !m_summaryRowGP)
        return;
    // The panel gets its rectangle before its cells are laid out.
    m_summaryRowGP->setRect(rect());
    if (m_summaryLayoutEngine)
        m_summaryLayoutEngine->updateCellsLayout();
}

// The engine

GridCardRowsLayoutEngine::GridCardRowsLayoutEngine(GridCardView *view, GraphicPrimitive *rowsParent)
    : GridRowsLayoutEngine(view, rowsParent)
{}

GridCardView *GridCardRowsLayoutEngine::view() const
{
    return static_cast<GridCardView *>(GridRowsLayoutEngine::view());
}

GridRowLayoutItem *GridCardRowsLayoutEngine::createItem()
{
    // The casts to GridCardRowLayoutItem in editorChanging and updateCellButtons rely on this
    // being the type of the engine's items.
    return new GridCardRowLayoutItem(this);
}

void GridCardRowsLayoutEngine::beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force)
{
    GridRowsLayoutEngine::beginUpdate(rowLength, areaLength, firstRowOffset, force);
    GridCardViewPrimitive *layout = cardLayout(view());
    const QRect area = layout->rowsScrollAreaRect();
    const bool print = isPrintLayout();
    int topStart = 0;
    if (!print && view()->optionsref()->newRowPlace() == TopPosition)
        topStart = KrvGridNewRowIndent + layout->calculateNewRowLength();
    if (isVerticalRows(view())) {
        // Each band starts as a rectangle of full line length and no thickness, and serves as a
        // position only: with a row length of 500 and a top of 40 it runs from (0, 40) to (499,
        // 39). The offset of the first row pulls the start back, so an area top of 40 and an
        // offset of 15 begin at 25. A printed page starts at 0 instead of the area's edge.
        const int scrollTop = (print ? 0 : area.top()) - firstRowOffset;
        m_scrollBand = QRect(QPoint(0, scrollTop), QPoint(rowLength - 1, scrollTop - 1));
        m_topBand = QRect(QPoint(0, topStart), QPoint(rowLength - 1, topStart - 1));
        m_bottomBand = QRect(QPoint(0, area.bottom() + KrvGridNewRowIndent + 1),
                             QPoint(rowLength - 1, area.bottom() + KrvGridNewRowIndent));
    } else {
        const int scrollLeft = (print ? 0 : area.left()) - firstRowOffset;
        m_scrollBand = QRect(QPoint(scrollLeft, 0), QPoint(scrollLeft - 1, rowLength - 1));
        m_topBand = QRect(QPoint(topStart, 0), QPoint(topStart - 1, rowLength - 1));
        m_bottomBand = QRect(QPoint(area.right() + KrvGridNewRowIndent + 1, 0),
                             QPoint(area.right() + KrvGridNewRowIndent, rowLength - 1));
    }
    // appendNextGridRowRect and alignItems carry the open line in these two fields: the index of
    // its first waiting row and its thickness so far. They must start from zero in each pass.
    m_lineStart = 0;
    m_lineExtent = 0;
}

void GridCardRowsLayoutEngine::endUpdate()
{
    // No further row comes to close the last line, so it is aligned here, before the base ends the
    // update.
    alignItems();
    GridRowsLayoutEngine::endUpdate();
}

// Finds the place of the next row and moves the scroll band past it. The band's corner is the
// cursor: along the line it advances by each card, across it by each closed line. The result is
// false when the area is used up; rect is filled even then, but the cursor does not move past the
// row.
bool GridCardRowsLayoutEngine::appendNextGridRowRect(const GridRow &row, bool summary, ItemPosition, QRect &rect)
{
    GridCardViewPrimitive *layout = cardLayout(view());
    const bool vertical = isVerticalRows(view());
    const int breadth = rowLength();
    // The band's position along the line, kept in its left (top) edge while a line fills.
    auto along = [&]() { return vertical ? m_scrollBand.left() : m_scrollBand.top(); };
    // Moves the band to the start of the next line.
    auto closeLine = [&]() {
        if (vertical)
            m_scrollBand.moveTo(0, m_scrollBand.top() + m_lineExtent);
        else
            m_scrollBand.moveTo(m_scrollBand.left() + m_lineExtent, 0);
        setAreaLength(areaLength() - m_lineExtent);
        m_lineExtent = 0;
    };
    const bool card = !summary && row.type() == GridRow::DataRowType;
    int size;
    int length;
    if (summary) {
        size = breadth;
        length = layout->calculateGridSummaryRowLength(row);
    } else if (!card) {
        size = breadth;
        length = layout->calculateGridRowLength(row, false);
    } else {
        size = layout->calculateGridRowSize(row);
        length = layout->calculateGridRowLength(row, false);
    }
    bool newLine = false;
    // The number of waiting rows is the index this row would get, so the difference is the number
    // of cards already in the line. With a line start of 8 and 11 rows waiting, 3 cards stand in
    // it, and a limit of 3 sends the next one to a new line.
    const bool lineFull = waitingRowsCount() - m_lineStart >= layout->getItemsPerLine();
    // At the start of a line nothing is closed, so a card wider than the breadth still gets its
    // place there instead of leaving an empty line before it.
    if (along() > 0 && (!card || lineFull || along() + size > breadth)) {
        closeLine();
        newLine = true;
    }
    // Only the first card of a line carries the group indent. Whether this card is first is known
    // only now, after a possible line break.
    if (card && along() == 0)
        size += layout->getRowGroupIndent(row);
    if (vertical)
        rect = QRect(QPoint(m_scrollBand.left(), m_scrollBand.top()), QSize(size, length));
    else
        rect = QRect(QPoint(m_scrollBand.left(), m_scrollBand.top()), QSize(length, size));
    // The part of the first row scrolled out of sight counts as extra room: with an offset of 50,
    // a remaining length of -20 still leaves 30 pixels to fill.
    const bool taken = areaLength() + firstRowOffset() > 0;
    // The finished line is aligned while m_lineStart still points at its first card, and only then
    // does the start move on. This comes before the early return, so when the row is not taken,
    // endUpdate finds an empty line and does not shift the cards a second time.
    if (newLine) {
        alignItems();
        m_lineStart = waitingRowsCount();
    }
    if (!taken)
        return false;
    if (vertical)
        m_scrollBand.moveLeft(m_scrollBand.left() + size);
    else
        m_scrollBand.moveTop(m_scrollBand.top() + size);
    // The thickest card decides how far the next line is set off.
    m_lineExtent = qMax(m_lineExtent, length);
    // A group row or a summary row fills its line.
    if (!card) {
        closeLine();
        // This row is not yet among the waiting ones, so the next line starts one index past their
        // number.
        m_lineStart = waitingRowsCount() + 1;
    }
    return true;
}

// Adjusts the waiting rows from m_lineStart to the last one, first in thickness and then in
// position. It must run once for each line, since a second run would add to rectangles that have
// already moved.
void GridCardRowsLayoutEngine::alignItems()
{
    QVector<WaitingRowParam> &rows = waitingRowsRef();
    const int first = qMax(0, m_lineStart);
    const int last = waitingRowsCount() - 1;
    // Nothing is done for an empty line or for one that starts with a group or summary row.
    if (first > last || !isCardType(rows[first].type))
        return;
    const GridCardViewOptions *options = view()->options();
    const bool vertical = isVerticalRows(view());
    const Qt::Alignment alignment = options->itemAlignment();
    const bool centre = alignment & (vertical ? Qt::AlignHCenter : Qt::AlignVCenter);
    const bool farEdge = alignment & (vertical ? Qt::AlignRight : Qt::AlignBottom);
    const bool autoHeight = options->rowAutoHeight();
    if (!centre && !farEdge && !autoHeight)
        return;

    if (autoHeight) {
        // The slots of a line all get the thickness of the thickest one. This comes ahead of the
        // test for printing, so it holds for printed lines too.
        int tallest = 0;
        for (int i = first; i <= last; ++i)
            tallest = qMax(tallest, vertical ? rows[i].rect.height() : rows[i].rect.width());
        for (int i = first; i <= last; ++i) {
            if (vertical)
                rows[i].rect.setHeight(tallest);
            else
                rows[i].rect.setWidth(tallest);
        }
    }
    // A printed line is split over pages at whole cards (the view's printHeader), so its cards stay packed from the
    // start: spread over the screen's breadth they would be cut at the page's edge.
    if (isPrintLayout())
        return;
    // The last pixel of the line is inclusive: a row length of 800 and a last card ending at 599
    // leave 200 free. Three centred cards share this as 4 gaps of 50, while alignment to the far
    // edge moves the cards by the whole 200. A line that is full or too long gives no positive
    // shift and stays where it is.
    const int end = vertical ? rows[last].rect.right() : rows[last].rect.bottom();
    const int free = rowLength() - end - 1;
    const int count = last - first + 1;
    const int shift = centre ? free / (count + 1) : farEdge ? free : 0;
    if (shift <= 0)
        return;
    for (int i = last; i >= first; --i) {
        if (!isCardType(rows[i].type))
            break;
        QRect &rect = rows[i].rect;
        // The first card keeps its start at 0 and grows by the shift instead, because isFirstItem
        // looks for that edge. The slot later turns the surplus into its align offset, so the card
        // is drawn as if it had moved.
        if (i == first) {
            if (vertical)
                rect.setRight(rect.right() + shift);
            else
                rect.setBottom(rect.bottom() + shift);
            continue;
        }
        // Each centred card moves by its own gap and those before it: with a shift of 50 the
        // second card moves by 100 and the third by 150.
        const int move = centre ? shift * (i - first + 1) : shift;
        rect.translate(vertical ? move : 0, vertical ? 0 : move);
    }
}

void GridCardRowsLayoutEngine::editorChanging(const GridColumn *column, bool reset)
{
    // Slots without a caption for the column, such as those that hold no card, are passed over.
    // The new row's slot is asked separately after the virtual rows, and may be null.
    const auto hasCard = [column](GridRowLayoutItem *item) {
        return static_cast<GridCardRowLayoutItem *>(item)->primitiveForColumn(column) != nullptr;
    };
    for (int i = 0; i < getVirtualRowsCount(); ++i) {
        if (hasCard(getVirtualRowByIndex(i)))
            getVirtualRowByIndex(i)->editorChanging(column, reset);
    }
    if (GridRowLayoutItem *item = newRowLayoutItem(); item && hasCard(item))
        item->editorChanging(column, reset);
}

void GridCardRowsLayoutEngine::updateCellButtons(const GridColumn *column)
{
    // The same choice of slots as in editorChanging.
    const auto hasCard = [column](GridRowLayoutItem *item) {
        return static_cast<GridCardRowLayoutItem *>(item)->primitiveForColumn(column) != nullptr;
    };
    for (int i = 0; i < getVirtualRowsCount(); ++i) {
        if (hasCard(getVirtualRowByIndex(i)))
            getVirtualRowByIndex(i)->updateCellButtons(column);
    }
    if (GridRowLayoutItem *item = newRowLayoutItem(); item && hasCard(item))
        item->updateCellButtons(column);
}

// The card

GridCardDataRowPrimitive::GridCardDataRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item)
    : GridDataRowPrimitive(parent, item), m_removeButton(new GridCardRowRemoveButtonPrimitive(this))
{}

GridCardDataRowPrimitive::~GridCardDataRowPrimitive()
{
    // The card owns the captions in its map as well as the remove button.
    qDeleteAll(m_captions);
    delete m_removeButton;
}

GridCardView *GridCardDataRowPrimitive::view() const
{
    return static_cast<GridCardView *>(rowLayoutItem()->viewBase());
}

GridCardRowLayoutItem *GridCardDataRowPrimitive::cardItem() const
{
    return static_cast<GridCardRowLayoutItem *>(rowLayoutItem());
}

// The empty body keeps the base class's border set-up from running for a card.
void GridCardDataRowPrimitive::updateBorder() {}

QPalette GridCardDataRowPrimitive::initPalette()
{
    QPalette palette = GridDataRowPrimitive::initPalette();
    // paintBackground fills the card with this brush and also passes it to the layout when it
    // looks for a finished background pixmap.
    m_background = palette.brush(QPalette::AlternateBase);
    return palette;
}

QRect GridCardDataRowPrimitive::paintContentRect(bool forSelection) const
{
    // Takes the card's margin off the base rectangle, then the align offset at the start of the
    // line and the unused rest at the bottom. The title bar and the field layout both build on the
    // result, so the slot's offsets have to be up to date before this is called.
    const int margin = view()->options()->itemMargin();
    QRect rect = GridDataRowPrimitive::paintContentRect(forSelection).adjusted(margin, margin, -margin, -margin);
    if (view()->layout()->orientation() == Qt::Vertical)
        rect.setLeft(rect.left() + cardItem()->alignOffset());
    else
        rect.setTop(rect.top() + cardItem()->alignOffset());
    rect.setBottom(rect.bottom() - cardItem()->autoRowOffset());
    return rect;
}

QRect GridCardDataRowPrimitive::titleRect() const
{
    const int padding = view()->options()->itemPadding();
    // The height is replaced below, so only the top and the sides of the content matter, and the
    // bar does not depend on the auto row offset.
    QRect rect = paintContentRect(false).adjusted(padding, padding, -padding, 0);
    rect.setHeight(titleHeight(view()));
    return rect;
}

void GridCardDataRowPrimitive::paintBackground(QPainter &painter, const QRect &rect, const QPalette &palette,
                                               bool selected)
{
    const int margin = view()->options()->itemMargin();
    // The margin is added back around the card to give the shadow room: a card of 200 by 100 with
    // a margin of 10 is painted into a pixmap of 220 by 120.
    const QRect outer = rect.adjusted(-margin, -margin, margin, margin);
    if (outer.width() <= 0 || outer.height() <= 0)
        return;
    GridCardViewPrimitive *layout = view()->layout();
    QPixmap pixmap;
    // Rendering the blur is costly, so a finished pixmap is asked for first, and a new one is
    // handed to the layout for later paints.
    if (!layout->getItemBackgroundPixmap(outer, m_background, pixmap)) {
        QPixmap card(outer.size());
        // A new pixmap has undefined content. The margin must be transparent, since the shadow is
        // made from the opaque part.
        card.fill(Qt::transparent);
        {
            // The inner block ends this painter before the pixmap is passed on to the effect.
            QPainter fill(&card);
            fill.fillRect(QRect(QPoint(0, 0), outer.size()).adjusted(margin, margin, -margin, -margin), m_background);
        }
        // The scene that renders the shadow takes the effect and deletes it.
        auto *shadow = new QGraphicsDropShadowEffect;
        shadow->setColor(QColor(40, 40, 40, 245));
        shadow->setOffset(shadowOffset);
        shadow->setBlurRadius(shadowBlurRadius);
        pixmap = krv_apply_effect_to_pixmap(card, shadow, 1.0);
        layout->addItemBackgroundPixmap(outer, m_background, pixmap);
    }
    // The selection is drawn only after the plain pixmap went to the layout, so that it is not
    // part of what was handed over. QPixmap is implicitly shared and detaches when it is painted
    // on.
    if (selected) {
        QPainter select(&pixmap);
        paintSelectedRect(select, palette, QRect(QPoint(0, 0), outer.size()).adjusted(margin, margin, -margin, -margin),
                          isMouseOverRecursive());
    }
    painter.drawPixmap(outer, pixmap);
}

void GridCardDataRowPrimitive::paintEvent(QPainter &painter)
{
    // The base paints first, so the title bar and its text lie on top of the card.
    GridDataRowPrimitive::paintEvent(painter);
    const QPalette &shade = Grid::themeManager()->shadePalette();
    const QPalette::ColorGroup group = shade.currentColorGroup();
    // The dark shade set here is also the colour of the title text below.
    painter.setPen(QPen(shade.color(group, QPalette::Dark), 1));
    const QRect title = titleRect();
    if (title.isEmpty())
        return;
    krv_draw_pixmap_texture(&painter, title, tintedGlass(shade.color(group, QPalette::Light)), glassBorder, glassBorder,
                            glassBorder, glassBorder);
    const int margin = krv_getPixelMetric(QStyle::PM_HeaderMargin, control());
    const QString text =
        QStringLiteral("%1 %2").arg(view()->options()->itemTitleText()).arg(rowLayoutItem()->rowIndex());
    // The title grows with the zoom as its bar does.
    painter.setFont(krv_font_apply_scale(painter.font(), view()->options()->zoomFactor()));
    painter.drawText(title.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

GridCardGroupRowPrimitive::GridCardGroupRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item)
    : GridGroupRowPrimitive(parent, item)
{}

GridCardSummaryRowPrimitive::GridCardSummaryRowPrimitive(GraphicPrimitive *parent, GridCardRowLayoutItem *item)
    : GridSummaryRowPrimitive(parent, item)
{}

void GridCardSummaryRowPrimitive::updateBorder()
{
    // Calls the abstract row's version directly and so passes over the one of
    // GridSummaryRowPrimitive.
    GridRowPrimitiveAbstract::updateBorder();
}

GridCardNewRowPrimitive::GridCardNewRowPrimitive(GridCardView *view, GraphicPrimitive *parent)
    : GridNewRowPrimitive(view, parent), m_view(view)
{}

QRect GridCardNewRowPrimitive::getLayoutItemRect() const
{
    GridCardViewPrimitive *layout = m_view->layout();
    // The new row's card has the size calculated for an empty GridRow and stands in the middle of
    // the panel, whatever the panel's size.
    const QSize card(layout->calculateGridDataRowWidth(GridRow()), layout->calculateGridDataRowHeight(GridRow()));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, card, rect());
}

GridCardRowRemoveButtonPrimitive::GridCardRowRemoveButtonPrimitive(GridCardDataRowPrimitive *parent)
    : GridCloseButtonPrimitive(parent), m_card(parent)
{}

QSize GridCardRowRemoveButtonPrimitive::sizeHint()
{
    // The hint grows with the zoom as the title bar does; the slot still limits the height to that
    // of the bar.
    return krv_size_apply_scale(GridCloseButtonPrimitive::sizeHint(), m_card->view()->optionsref()->zoomFactor());
}

void GridCardRowRemoveButtonPrimitive::paintEvent(QPainter &painter)
{
    // Uses the same zoom factor as sizeHint(), so the drawing matches the size the button asked
    // for.
    paint(painter, boundedRect(), isPressed(), isMouseOver(), control(), m_card->view()->optionsref()->zoomFactor());
}

void GridCardRowRemoveButtonPrimitive::doClick(QMouseEvent *)
{
    // The row index is read from the slot at the moment of the click and is not kept in the
    // button, so it is the row the slot shows then.
    m_card->view()->removeRowByIndex(m_card->rowLayoutItem()->rowIndex());
}

} // namespace Korvan
