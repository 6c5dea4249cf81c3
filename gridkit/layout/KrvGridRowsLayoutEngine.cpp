/*
 * Fits the visible grid rows onto reusable row slots, one layout pass at a time. beginUpdate()
 * sizes the pool and unlocks its slots, the append calls queue rows with their rectangles and
 * claim slots that already show them, and endUpdate() binds the remaining rows to free slots and
 * hides what is left over. A slot's lock means it is claimed for the current pass, so the three
 * steps must run in that order. The queue filled by a pass stays readable until the next one
 * begins, and printing walks it to paint the rows. An edited new row gets a slot outside the pool,
 * while the focused row's pooled slot fades in and out on a timer.
 */
#include "KrvGridRowsLayoutEngine.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridModelController.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridTableQuickRowButtonPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPaintHelpers.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QPainter>

namespace Korvan {

namespace {

/// Beyond this one pass places no more rows, which only rows pinned by the thousand would reach.
constexpr int MaxWaitingRows = 4096;
/// The opacity steps of a flashing new row, and its upper end.
constexpr double FlashStep = 0.07;
constexpr double FlashTop = 0.8;

} // namespace

GridRowsLayoutEngine::GridRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsParent)
    : m_view(view), m_rowsParent(rowsParent), m_printLayout(rowsParent == nullptr)
{
    // The flag comes from the constructor argument, so it still tells a print layout apart after
    // m_rowsParent is pointed at the engine's own parent.
    if (m_printLayout) {
        m_ownRowsParent = std::make_unique<ScrollableGraphicPrimitive>(view->grid(), nullptr);
        m_rowsParent = m_ownRowsParent.get();
    }
    // Single shot, because updateNewRowOpacity() starts it again after each step; flashing
    // therefore ends by itself once there is no flash slot or the effect changes.
    m_flashTimer.setSingleShot(true);
    connect(&m_flashTimer, &QTimer::timeout, this, &GridRowsLayoutEngine::updateNewRowOpacity);
}

GridRowsLayoutEngine::~GridRowsLayoutEngine()
{
    // The slots go first, so that an own rows parent is still alive while the slots laid out on it
    // are destroyed.
    m_newRowItem.reset();
    deleteVirtualRows();
    m_ownRowsParent.reset();
}

void GridRowsLayoutEngine::initialize()
{
    // createItem() is pure virtual in this class, so the slot cannot be made in the constructor;
    // it starts out free, showing no row.
    m_newRowItem.reset(createItem());
    m_newRowItem->create();
    m_newRowItem->initialize(-1, GridRowLayoutItem::FreeItem);
}

void GridRowsLayoutEngine::createVirtualRows(int count)
{
    // Keeps one slot more than the rows asked for, since the reserved slot of an off-screen
    // focused row takes part in no binding. A request for 33 rows gives 34 slots. Neither the pool
    // nor the queue is ever cut down here.
    count = qMin(count, MaxWaitingRows);
    if (int(m_pool.size()) >= count + 1)
        return;
    m_pool.reserve(count + 1);
    while (int(m_pool.size()) < count + 1) {
        std::unique_ptr<GridRowLayoutItem> item(createItem());
        item->create();
        m_pool.push_back(std::move(item));
    }
    if (m_waitingRows.size() < count)
        m_waitingRows.resize(count);
}

void GridRowsLayoutEngine::deleteVirtualRows()
{
    // These raw pointers refer to slots in the pool and must be cleared along with it. With no
    // flash slot, a timer shot still pending returns without doing anything.
    m_chainHead = m_chainTail = m_lastLinked = nullptr;
    m_focusedItem = nullptr;
    m_flashItem = nullptr;
    m_pool.clear();
    m_waitingRows.clear();
    m_waitingCount = 0;
}

void GridRowsLayoutEngine::beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force)
{
    if (areaLength > 0) {
        // Sized for the shortest rows the pass can meet; a pass that meets shorter ones grows it further.
        GridViewPrimitiveBase *layout = m_view->layout();
        // With an area of 600, group rows of 24 and data rows of 20, the shortest is 20, and 600 /
        // 20 + 3 asks for 33 rows. Without a view layout the group height alone decides.
        int shortest = krv_get_group_height(m_view->grid(), m_view->optionsref());
        if (layout)
            shortest = qMin(shortest, layout->calculateGridRowLength(GridRow(), false));
        // Rows that measure nothing give no estimate; the pass grows the pool as it meets them.
        createVirtualRows(shortest > 0 ? areaLength / shortest + 3 : 3);
    }
    m_rowLength = rowLength;
    m_areaLength = areaLength;
    m_firstRowOffset = firstRowOffset;
    m_force = force;
    m_chainHead = m_chainTail = m_lastLinked = nullptr;
    m_waitingCount = 0;

    // The slot may be bound to another row in this pass, so it goes back to full opacity. Its
    // value is kept for endUpdate(), which lets the flash continue where it was instead of jumping
    // at each layout.
    if (m_flashItem) {
        m_savedOpacity = m_flashItem->opacity();
        m_flashItem->setOpacity(1.0);
        m_flashItem = nullptr;
    } else {
        m_savedOpacity = 1.0;
    }
    m_focusedRowIndex = m_view->modelController() ? m_view->modelController()->focusedRowIndex() : -1;
    // Unlocking does not unbind: the slots still carry their old row index and type, which is how
    // findVirtualRow() recognises rows that stay on screen.
    for (auto &item : m_pool)
        item->setLocked(false);
    if (m_newRowItem)
        m_newRowItem->setLocked(false);
}

bool GridRowsLayoutEngine::appendNextGridRow(const GridRow &row, bool summary, ItemPosition position)
{
    if (!row.isValid())
        return false;
    if (m_waitingCount >= m_waitingRows.size()) {
        if (m_waitingRows.size() >= MaxWaitingRows)
            return false;
        // Doubles the queue from at least 8 entries up to the limit, for example from 33 to 66.
        // This must come before the reference below is taken, as resizing can move the entries.
        m_waitingRows.resize(qMin(MaxWaitingRows, qMax(8, m_waitingRows.size() * 2)));
    }
    WaitingRowParam &param = m_waitingRows[m_waitingCount];
    // Entries are reused from pass to pass, so the old rectangle is cleared before the derived
    // engine writes the new one.
    param.rect = QRect();
    // The count goes up only after the row is accepted, so a refused row is not part of the pass,
    // and during the call waitingRowsCount() gives the number of rows placed before this one.
    if (!appendNextGridRowRect(row, summary, position, param.rect))
        return false;
    ++m_waitingCount;
    param.row = row;
    if (summary)
        param.type = GridRowLayoutItem::GroupSummaryRowItem;
    else if (row.type() == GridRow::GroupRowType)
        param.type = GridRowLayoutItem::GroupRowItem;
    else
        param.type = position == NonePosition ? GridRowLayoutItem::DataRowItem : GridRowLayoutItem::FrozenRowItem;
    // A group summary row carries the row index of its group, so the type range keeps it from
    // being taken for the focused row as well.
    param.focused = row.rowIndex() == m_focusedRowIndex && param.type >= GridRowLayoutItem::FrozenRowItem
                    && param.type <= GridRowLayoutItem::GroupRowItem;
    param.item = nullptr;

    GridRowLayoutItem *item = findVirtualRow(row.rowIndex(), summary);
    // The focused row has no slot showing it, but one is held in reserve, so that slot is used. It
    // is bound and loaded here because endUpdate() merely sets the rectangle of rows that already
    // have a slot.
    if (!item && m_focusedItem && param.focused) {
        item = m_focusedItem;
        item->initialize(row.rowIndex(), GridRowLayoutItem::Type(param.type));
        item->setJustShowed(false);
        item->updateModelData();
    }
    if (item) {
        item->setLocked(true);
        item->setJustShowed(false);
        param.item = item;
        // Focus has moved to another row while the old one is still on screen. The slot stays with
        // its row and stops being the reserved one; endUpdate() then picks the slot of the newly
        // focused row.
        if (item == m_focusedItem && !param.focused)
            m_focusedItem = nullptr;
    }
    return true;
}

bool GridRowsLayoutEngine::appendGridRow(const GridRow &row)
{
    if (!appendNextGridRow(row, false, NonePosition))
        return false;
    GridViewOptions *options = m_view->optionsref();
    if (options->groupSummaryPlace() != GridViewOptions::SummaryOwnRowPlace || !krv_is_next_summary(row))
        return true;
    // Closes groups from the inside out. If a row ends group B, and B is the last group of A, the
    // summary of B is placed and then that of A; if B is not the last, the loop stops after B. A
    // false result can still leave the row itself, and the summaries that fitted, in the queue.
    GridRow current = row.type() == GridRow::GroupRowType ? row : row.groupRow();
    while (current.isValid()) {
        if (!appendNextGridRow(current, true, NonePosition))
            return false;
        // The parent's summary follows when the group just closed is the last one of its parent.
        if (!current.last())
            break;
        current = current.parentGroupRow();
    }
    return true;
}

bool GridRowsLayoutEngine::appendFrozenGridRow(const GridRow &row, bool top)
{
    return appendNextGridRow(row, false, top ? TopPosition : BottomPosition);
}

GridRowLayoutItem *GridRowsLayoutEngine::takeFreeItem(int &from)
{
    // The caller keeps `from` across calls and locks each slot it gets, so everything before the
    // cursor is already claimed and a pass scans the pool just once.
    for (; from < int(m_pool.size()); ++from) {
        GridRowLayoutItem *item = m_pool[from].get();
        if (!item->isLocked())
            return item;
    }
    // Rows shorter than the pool was sized for: one more slot for each.
    if (int(m_pool.size()) > MaxWaitingRows)
        return nullptr;
    // The pool can reach 4097 slots, which covers a full queue of 4096 rows plus the reserved
    // focused slot.
    std::unique_ptr<GridRowLayoutItem> item(createItem());
    item->create();
    m_pool.push_back(std::move(item));
    from = int(m_pool.size()) - 1;
    return m_pool.back().get();
}

void GridRowsLayoutEngine::linkIntoChain(GridRowLayoutItem *item, const WaitingRowParam &param)
{
    // The chain holds scrolling rows, so frozen ones stay out. Summary rows skip that test because
    // their index is that of the group row.
    GridModelController *controller = m_view->modelController();
    if (param.type != GridRowLayoutItem::GroupSummaryRowItem && controller
        && controller->frozenPlace(param.row.rowIndex()) != NonePosition)
        return;
    if (!m_chainHead) {
        m_chainHead = m_chainTail = m_lastLinked = item;
        return;
    }
    // Every item becomes the tail, but of a card line only the first card is linked.
    m_chainTail = item;
    GridViewPrimitiveBase *layout = m_view->layout();
    // If rows 3, 4 and 5 share a line and align to 3, row 3 is linked after row 0, while 4 and 5
    // fail the test 3 > 3 and merely become the tail.
    const int aligned = layout ? layout->alignGridRowIndex(param.row.rowIndex()) : param.row.rowIndex();
    if (param.type == GridRowLayoutItem::GroupSummaryRowItem || aligned > m_lastLinked->rowIndex()) {
        m_lastLinked->setNextRowLayoutItem(item);
        m_lastLinked = item;
    }
}

void GridRowsLayoutEngine::endUpdate()
{
    // The focused row was not placed, so its slot is hidden but locked. That keeps takeFreeItem()
    // from handing it out, and appendNextGridRow() can give it back when the row returns.
    if (m_focusedItem && !m_focusedItem->isLocked()) {
        m_focusedItem->initialize(-1, GridRowLayoutItem::FreeItem);
        m_focusedItem->setLocked(true);
    }

    const bool newRowEditing = m_view->isNewRowEditing();
    if (m_newRowItem) {
        if (newRowEditing) {
            m_newRowItem->initialize(m_focusedRowIndex, GridRowLayoutItem::NewRowItem);
            // The rectangle comes from the new row panel; where the rows parent has no such panel,
            // as setRect() is not called, the slot gets no rectangle here.
            auto *rows = dynamic_cast<GridRowsPrimitiveAbstract *>(m_rowsParent);
            if (auto *panel = rows ? dynamic_cast<GridNewRowPrimitive *>(rows->newRowPanel()) : nullptr)
                m_newRowItem->setRect(panel->getLayoutItemRect(), true);
            m_newRowItem->setRowMask(m_rowMask);
            m_newRowItem->setLocked(true);
            m_newRowItem->setJustShowed(false);
            m_newRowItem->updateModelData();
        } else {
            m_newRowItem->initialize(-1, GridRowLayoutItem::FreeItem);
        }
    }

    GridRowLayoutItem *flashCandidate = nullptr;
    int from = 0;
    bool bound = true;
    for (int i = 0; i < m_waitingCount; ++i) {
        WaitingRowParam &param = m_waitingRows[i];
        GridRowLayoutItem *item = param.item;
        if (item) {
            // A kept slot is laid out again if its rectangle changed or the pass is forced, and
            // its data is not reloaded. A freshly taken slot needs both.
            item->setRect(param.rect, m_force);
        } else {
            item = takeFreeItem(from);
            if (!item) {
                bound = false;
                break;
            }
            item->setLocked(true);
            param.item = item;
            item->initialize(param.row.rowIndex(), GridRowLayoutItem::Type(param.type));
            item->setRect(param.rect, true);
            item->updateModelData();
        }
        item->setRowMask(m_rowMask);
        if (param.focused) {
            m_focusedItem = item;
            if (!flashCandidate)
                flashCandidate = item;
        }
        linkIntoChain(item, param);
    }

    if (bound) {
        // Hides slots whose rows have left the screen. Doing this after the loop lets the waiting
        // rows take over such slots first.
        for (auto &item : m_pool)
            if (!item->isLocked())
                item->initialize(-1, GridRowLayoutItem::FreeItem);
        m_force = false;
        // While the new row is edited, the pooled slot of the focused row is the one that flashes.
        // It resumes from the saved opacity and moves one step at once.
        if (newRowEditing && flashCandidate) {
            m_flashItem = flashCandidate;
            m_flashItem->setOpacity(m_savedOpacity);
            updateNewRowOpacity();
        }
    }
    if (GraphicControl *control = m_rowsParent ? m_rowsParent->control() : nullptr)
        control->geometryChanged();
}

bool GridRowsLayoutEngine::isRowVisible(int rowIndex)
{
    GridRowLayoutItem *item = findVirtualRow(rowIndex, false);
    GridViewPrimitiveBase *layout = m_view->layout();
    if (!item || !layout)
        return false;
    QRect area = layout->rowsScrollAreaRect();
    // The area is stretched to the row's own extent across the scroll direction, so the test
    // concerns the scroll direction alone: a row wider than the area still counts as visible if
    // its top and bottom are inside.
    if (layout->orientation() == Qt::Vertical) {
        area.setLeft(item->rect().left());
        area.setRight(item->rect().right());
    } else {
        area.setTop(item->rect().top());
        area.setBottom(item->rect().bottom());
    }
    return area.contains(item->rect());
}

GridRowLayoutItem *GridRowsLayoutEngine::findVirtualRow(int rowIndex, bool summary) const
{
    if (rowIndex == -1)
        return nullptr;
    for (const auto &item : m_pool) {
        if (item->type() == GridRowLayoutItem::FreeItem || item->rowIndex() != rowIndex)
            continue;
        // A group row and its summary row have the same index, so the flag decides which of the
        // two slots is meant.
        if ((item->type() == GridRowLayoutItem::GroupSummaryRowItem) == summary)
            return item.get();
    }
    return nullptr;
}

GridRowLayoutItem *GridRowsLayoutEngine::editLayoutItem() const
{
    return m_view->isNewRowEditing() ? m_newRowItem.get() : m_focusedItem;
}

int GridRowsLayoutEngine::firstGridRowIndex() const
{
    return m_chainHead ? m_chainHead->rowIndex() : -1;
}

int GridRowsLayoutEngine::lastGridRowIndex() const
{
    // The tail is the last row laid out, which in a line of cards may be a card that is not linked
    // into the chain.
    return m_chainTail ? m_chainTail->rowIndex() : -1;
}

GridTableCellPrimitive *GridRowsLayoutEngine::getCellGraphic(int rowIndex, int columnIndex) const
{
    if (rowIndex == -1 || columnIndex == -1)
        return nullptr;
    // Searches pooled slots showing data or frozen rows; the new-row slot is not among them and is
    // reached through newRowLayoutItem().
    for (const auto &item : m_pool)
        if ((item->type() == GridRowLayoutItem::DataRowItem || item->type() == GridRowLayoutItem::FrozenRowItem)
            && item->rowIndex() == rowIndex)
            return item->getCellGraphic(columnIndex);
    return nullptr;
}

void GridRowsLayoutEngine::resetVirtualRows()
{
    // Freed slots match no row in findVirtualRow(), so the next pass binds and loads every row
    // afresh. The reserved focused slot remains reserved.
    for (auto &item : m_pool)
        item->initialize(-1, GridRowLayoutItem::FreeItem);
    if (m_newRowItem)
        m_newRowItem->initialize(-1, GridRowLayoutItem::FreeItem);
}

void GridRowsLayoutEngine::updateSummaryLayoutParent()
{
    for (auto &item : m_pool)
        item->updateSummaryLayoutParent();
    if (m_newRowItem)
        m_newRowItem->updateSummaryLayoutParent();
}

void GridRowsLayoutEngine::columnCreated(const GridColumn *column)
{
    // Free slots are told too: create() runs once per slot, so a slot bound later must already
    // know the current columns.
    for (auto &item : m_pool)
        item->columnCreated(column);
    if (m_newRowItem)
        m_newRowItem->columnCreated(column);
}

void GridRowsLayoutEngine::columnDestroying(const GridColumn *column)
{
    for (auto &item : m_pool)
        item->columnDestroying(column);
    if (m_newRowItem)
        m_newRowItem->columnDestroying(column);
}

bool GridRowsLayoutEngine::fastScrollEffect() const
{
    return !m_printLayout && m_view->optionsref()->fastScrollEffect();
}

void GridRowsLayoutEngine::printer_setRowsPageSize(int width, int height)
{
    m_rowsParent->setRect(QRect(0, 0, width, height));
}

QVector<GridRowLayoutItem *> GridRowsLayoutEngine::printer_rows() const
{
    // Complete after endUpdate(); before that, rows still waiting for a slot are left out. The
    // pointers belong to the engine.
    QVector<GridRowLayoutItem *> rows;
    rows.reserve(m_waitingCount);
    for (int i = 0; i < m_waitingCount; ++i)
        if (m_waitingRows.at(i).item)
            rows.append(m_waitingRows.at(i).item);
    return rows;
}

namespace {

void print_gp(QPainter *painter, GraphicPrimitive *primitive)
{
    const KrvPainterStateKeeper state(*painter);
    painter->translate(primitive->rect().topLeft());
    primitive->print(*painter);
}

/// Whether the page cuts off the far end of an item that shares its line with items before it, such as a card after
/// the first of its line. The page after this one starts with it and prints it whole; an item at the start of the page
/// is printed even when cut, as no page could hold it whole.
bool continuesOnTheNextPage(const QPainter &painter, const GridRowLayoutItem *item, bool vertical)
{
    if (item->isFirstItem() || !painter.hasClipping())
        return false;
    const QRectF page = painter.clipBoundingRect();
    const QRectF rect(item->rect());
    // On a page from 0 to 500, a later card from 400 to 600 starts past the page's start and ends
    // beyond its end, so it is left for the next page.
    return vertical ? rect.left() > page.left() && rect.right() > page.right()
                    : rect.top() > page.top() && rect.bottom() > page.bottom();
}

} // namespace

void GridRowsLayoutEngine::render(QPainter *painter, int &length)
{
    const bool vertical = !m_view->layout() || m_view->layout()->orientation() == Qt::Vertical;
    for (GridRowLayoutItem *item : printer_rows()) {
        const KrvPainterStateKeeper state(*painter);
        // The first item alone adds to the length, so a line of three cards 80 high adds 80, not
        // 240.
        if (item->isFirstItem())
            length += vertical ? item->rect().height() : item->rect().width();
        if (continuesOnTheNextPage(*painter, item, vertical))
            continue;
        if (item->quickRowButtonGP() && item->quickRowButtonGP()->visibility())
            print_gp(painter, item->quickRowButtonGP());
        switch (item->type()) {
        case GridRowLayoutItem::GroupRowItem:
            print_gp(painter, item->groupRowGP());
            break;
        case GridRowLayoutItem::GroupSummaryRowItem:
            print_gp(painter, item->summaryRowGP());
            break;
        case GridRowLayoutItem::DataRowItem:
            print_gp(painter, item->dataRowGP());
            break;
        default:
            break;
        }
    }
}

void GridRowsLayoutEngine::updateNewRowOpacity()
{
    if (!m_flashItem)
        return;
    GridViewOptions *options = m_view->optionsref();
    const double low = options->newRowOpacity();
    if (options->newRowHighlightEffect() != FlashEffect) {
        m_flashItem->setOpacity(low);
        m_flashItem->update();
        return;
    }
    double opacity = m_flashItem->opacity();
    // With a low end of 0.35, a slot at 1.0 falls by 0.07 a step to 0.30, which turns the
    // direction; it then climbs to 0.86, past the upper end, and falls again. Both ends can thus
    // be overshot by part of a step.
    if (opacity >= FlashTop) {
        m_falling = true;
        opacity -= FlashStep;
        if (opacity <= low)
            m_falling = false;
    } else if (m_falling) {
        opacity -= FlashStep;
        if (opacity <= low)
            m_falling = false;
    } else {
        opacity += FlashStep;
        if (opacity >= FlashTop)
            m_falling = true;
    }
    m_flashItem->setOpacity(opacity);
    m_flashItem->update();
    // A layout pass also calls this method, and a timer already running is left alone so that
    // frequent passes do not keep postponing the next step.
    if (!m_flashTimer.isActive())
        m_flashTimer.start(options->newRowFlashInterval());
}

} // namespace Korvan
