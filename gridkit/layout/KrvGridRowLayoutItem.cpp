/*
 * Ties one displayed row to the primitives that draw it: a row button, a data row, a group row and
 * a group summary row. One item can serve rows of different types in turn, so the primitives stay
 * alive and only their visibility changes. create() must come first, then initialize() binds the
 * row index and type, and setRect() places the item and shows the primitive that fits the type.
 * Binding the item as FreeItem hides everything and clears the rectangle, which makes it ready for
 * another row.
 */
#include "KrvGridRowLayoutItem.h"

#include "KrvGridColumn.h"
#include "KrvGridModelController.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableQuickRowButtonPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

namespace Korvan {

// The engine is dereferenced here, so it must not be null.
GridRowLayoutItem::GridRowLayoutItem(GridRowsLayoutEngine *engine) : m_engine(engine), m_view(engine->view()) {}

GridRowLayoutItem::~GridRowLayoutItem()
{
    // The summary engine goes first, because its parent primitive may be the summary row or the
    // group row deleted below.
    delete m_summaryLayoutEngine;
    delete m_summaryRowGP;
    delete m_quickRowButtonGP;
    delete m_dataRowGP;
    delete m_groupRowGP;
}

bool GridRowLayoutItem::isFirstItem() const
{
    return true;
}

void GridRowLayoutItem::create()
{
    createQuickRowButtonGraphic();
    createDataRowGraphic();
    createGroupGraphic();
    createSummaryPanelGraphic();
    // This has to follow the graphics above: it hands the summary row or the group row to the
    // summary engine as parent, and earlier those pointers would not be set yet.
    updateSummaryLayoutParent();
    registrColumns();
}

void GridRowLayoutItem::createQuickRowButtonGraphic()
{
    m_quickRowButtonGP = new GridTableQuickRowButtonPrimitive(m_engine->getRowsParent(), this);
}

void GridRowLayoutItem::registrColumns()
{
    // Entries that are not a GridColumn are passed over, so they get no columnCreated() call.
    for (GridColumnBase *column : m_view->columns())
        if (auto *dataColumn = qobject_cast<GridColumn *>(column))
            columnCreated(dataColumn);
}

// The parent follows the summary place option only when this runs, so a change of the option needs
// another call. With a place not listed here the engine gets no parent.
void GridRowLayoutItem::updateSummaryLayoutParent()
{
    if (!m_summaryLayoutEngine)
        return;
    switch (m_view->optionsref()->groupSummaryPlace()) {
    case GridViewOptions::SummaryOwnRowPlace:
        m_summaryLayoutEngine->setParentPrimitive(m_summaryRowGP);
        break;
    case GridViewOptions::SummaryRowCellsPlace:
    case GridViewOptions::SummaryUnderCaptionPlace:
        m_summaryLayoutEngine->setParentPrimitive(m_groupRowGP);
        break;
    default:
        m_summaryLayoutEngine->setParentPrimitive(nullptr);
        break;
    }
}

// Showing repeats its work even when the row is already visible, since the item may now stand for
// another row: the border is refreshed and the mask membership decided again from the current
// type. Hiding acts only on a visible row.
void GridRowLayoutItem::updateDataRowLayout(bool show)
{
    if (!m_dataRowGP)
        return;
    if (show) {
        m_dataRowGP->setVisibility(true);
        m_dataRowGP->updateBorder();
        checkMasked(m_dataRowGP);
    } else if (m_dataRowGP->visibility()) {
        m_dataRowGP->setVisibility(false);
    }
}

void GridRowLayoutItem::updateGroupRowLayout(bool show)
{
    if (!m_groupRowGP)
        return;
    if (show) {
        m_groupRowGP->setVisibility(true);
        m_groupRowGP->updateBorder();
    } else if (m_groupRowGP->visibility()) {
        m_groupRowGP->setVisibility(false);
    }
}

void GridRowLayoutItem::updateGroupSummaryLayout(bool show)
{
    if (!m_summaryRowGP)
        return;
    if (show) {
        m_summaryRowGP->setVisibility(true);
        m_summaryRowGP->updateBorder();
    } else if (m_summaryRowGP->visibility()) {
        m_summaryRowGP->setVisibility(false);
    }
}

void GridRowLayoutItem::setLocked(bool locked)
{
    m_locked = locked;
    // Only unlocking resets anything: it drops the link to the next item and marks this one as
    // just shown. Locking leaves both as they are.
    if (!locked) {
        m_next = nullptr;
        m_justShowed = true;
    }
}

void GridRowLayoutItem::initialize(int rowIndex, Type type)
{
    // The row is fetched before the early return, because the same index can stand for a different
    // row once the model has changed.
    m_row = m_view->getRow(rowIndex);
    if (rowIndex == m_rowIndex && type == m_type)
        return;
    m_rowIndex = rowIndex;
    m_type = type;
    // For other types nothing visible changes yet; setRectLayout() does the switch. If the type
    // changes while the rectangle stays the same, setRect() has to be called with force, or the
    // old primitive remains shown.
    if (type != FreeItem)
        return;
    // With the rectangle emptied, the next setRect() with a real one sees a difference and lays
    // the item out, even at the place it had before.
    m_rect = QRect();
    if (m_quickRowButtonGP)
        m_quickRowButtonGP->setVisibility(false);
    updateGroupRowLayout(false);
    updateDataRowLayout(false);
    updateGroupSummaryLayout(false);
}

void GridRowLayoutItem::setRect(const QRect &rect, bool force)
{
    if (rect == m_rect && !force)
        return;
    m_rect = rect;
    setRectLayout();
}

void GridRowLayoutItem::setRectLayout()
{
    GridViewPrimitiveBase *layout = m_view->layout();
    // Without a layout the indent is 0, which hides the row button, and the orientation counts as
    // vertical.
    const int indent = layout ? layout->getQuickButtonIndent() : 0;
    const bool vertical = !layout || layout->orientation() == Qt::Vertical;
    if (m_quickRowButtonGP)
        m_quickRowButtonGP->setVisibility(indent > 0);
    updateGroupIndentRect();
    if (indent > 0 && m_quickRowButtonGP) {
        // The button fills the indent strip beside the row. QRect corners are inclusive, hence
        // indent - 1: for an indent of 16 and a row with top 40 and height 20, the corners are (0,
        // 40) and (15, 59), which gives 16 by 20. The horizontal layout swaps the axes.
        if (vertical)
            m_quickRowButtonGP->setRect(QRect(QPoint(0, m_rect.top()), QPoint(indent - 1, m_rect.bottom())));
        else
            m_quickRowButtonGP->setRect(QRect(QPoint(m_rect.left(), 0), QPoint(m_rect.right(), indent - 1)));
        m_quickRowButtonGP->updateLayout();
        checkMasked(m_quickRowButtonGP);
    }
    switch (m_type) {
    case NewRowItem:
    case FrozenRowItem:
    case DataRowItem:
        updateGroupRowLayout(false);
        updateDataRowLayout(true);
        updateGroupSummaryLayout(false);
        break;
    case GroupRowItem: {
        updateDataRowLayout(false);
        updateGroupSummaryLayout(false);
        updateGroupRowLayout(true);
        const auto place = m_view->optionsref()->groupSummaryPlace();
        // In these two places the summary cells have the group row as their parent, so they are
        // laid out again along with it.
        if (m_summaryLayoutEngine
            && (place == GridViewOptions::SummaryRowCellsPlace || place == GridViewOptions::SummaryUnderCaptionPlace))
            m_summaryLayoutEngine->updateCellsLayout();
        break;
    }
    case GroupSummaryRowItem:
        updateGroupRowLayout(false);
        updateDataRowLayout(false);
        updateGroupSummaryLayout(true);
        break;
    // FreeItem has no case of its own and ends here, with all three row primitives hidden.
    default:
        updateGroupRowLayout(false);
        updateDataRowLayout(false);
        updateGroupSummaryLayout(false);
        break;
    }
}

// The row button is left out, so this rectangle does not apply to it.
void GridRowLayoutItem::setRowMask(const QRect &rect)
{
    for (GraphicPrimitive *primitive :
         {static_cast<GraphicPrimitive *>(m_dataRowGP), static_cast<GraphicPrimitive *>(m_groupRowGP),
          static_cast<GraphicPrimitive *>(m_summaryRowGP)})
        if (primitive)
            primitive->mask()->setRect(rect);
}

// Only the data row takes the opacity. The fuzzy comparison skips values that differ by rounding
// alone.
void GridRowLayoutItem::setOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    if (m_dataRowGP)
        m_dataRowGP->setOpacity(opacity);
}

void GridRowLayoutItem::updateModelData()
{
    if (isDataType()) {
        if (m_dataRowGP)
            m_dataRowGP->updateCellsData();
    } else if (m_type == GroupSummaryRowItem) {
        if (m_summaryLayoutEngine)
            m_summaryLayoutEngine->updateSummaryCellsData();
    }
}

void GridRowLayoutItem::update()
{
    for (GraphicPrimitive *primitive :
         {static_cast<GraphicPrimitive *>(m_quickRowButtonGP), static_cast<GraphicPrimitive *>(m_dataRowGP),
          static_cast<GraphicPrimitive *>(m_groupRowGP), static_cast<GraphicPrimitive *>(m_summaryRowGP)})
        if (primitive && primitive->visibility())
            primitive->update();
}

QRect GridRowLayoutItem::mapToSite() const
{
    GraphicPrimitive *parent = m_engine->getRowsParent();
    // Only the top left corner is mapped and the size is kept. Without a rows parent the rectangle
    // comes back unchanged.
    return QRect(parent ? parent->mapToSite(m_rect.topLeft()) : m_rect.topLeft(), m_rect.size());
}

bool GridRowLayoutItem::isRowFocused() const
{
    GridModelController *controller = m_view->modelController();
    return controller && m_rowIndex == controller->focusedRowIndex();
}

bool GridRowLayoutItem::isRowSelected() const
{
    GridModelController *controller = m_view->modelController();
    // The range test depends on the order of the Type values: a type added between FrozenRowItem
    // and GroupRowItem becomes selectable here and in isCellSelected().
    return m_row.isValid() && controller && controller->isRowSelected(m_row) && m_type >= FrozenRowItem
           && m_type <= GroupRowItem;
}

bool GridRowLayoutItem::isCellSelected(int columnIndex) const
{
    GridModelController *controller = m_view->modelController();
    return controller && m_type >= FrozenRowItem && m_type <= GroupRowItem
           && controller->isCellSelected(m_view->getRow(m_rowIndex).cell(columnIndex));
}

void GridRowLayoutItem::expandGroupToggle()
{
    const GridRow row = m_view->getRow(m_rowIndex);
    if (row.isValid())
        row.setExpanded(!row.isExpanded());
}

GridTableCellPrimitive *GridRowLayoutItem::getCellGraphic(int columnIndex) const
{
    if (!m_dataRowGP)
        return nullptr;
    // The cells are keyed by column, not by index, so finding one by index means walking through
    // them; null means that no cell has it.
    const auto &cells = m_dataRowGP->dataCells();
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (it.value()->columnIndex() == columnIndex)
            return it.value();
    return nullptr;
}

void GridRowLayoutItem::updateCellButtons(const GridColumn *column)
{
    if (!m_dataRowGP)
        return;
    GridTableCellPrimitive *cell = m_dataRowGP->dataCells().value(column);
    if (!cell)
        return;
    // The old buttons go first, otherwise each call would add another set: a column with two
    // buttons would show four after the second call.
    cell->removeButtons();
    for (GridCellButtonInfo *button : column->buttons())
        cell->createButton(button);
}

void GridRowLayoutItem::editorChanging(const GridColumn *column, bool reset)
{
    if (m_dataRowGP)
        m_dataRowGP->editorChanging(column, reset);
}

void GridRowLayoutItem::checkMasked(GraphicPrimitive *primitive)
{
    GraphicPrimitive *parent = m_engine->getRowsParent();
    if (!parent || !primitive)
        return;
    // New and frozen rows are taken out of the parent's mask and the others are put in. Both
    // directions are needed, because the same primitive may have served a row of the other kind
    // before.
    if (m_type == NewRowItem || m_type == FrozenRowItem)
        parent->mask()->removeGP(primitive);
    else
        parent->mask()->addGP(primitive);
}

void GridRowLayoutItem::updateGroupIndentRect()
{
    // Cleared first, so that an early return leaves no indent from the previous row.
    m_indentRect = QRect();
    GridViewPrimitiveBase *layout = m_view->layout();
    if (!layout || !isFirstItem() || m_type == NewRowItem || m_type == FrozenRowItem)
        return;
    const int indent = layout->getRowGroupIndent(m_row);
    if (indent <= 0)
        return;
    // The rectangle is relative to the item, not to the rows area: an indent of 40 on a row 22
    // high gives (0, 0, 40, 22) wherever the row stands. It reads m_row and m_rect, so both must
    // be current.
    if (layout->orientation() == Qt::Vertical)
        m_indentRect = QRect(0, 0, indent, m_rect.height());
    else
        m_indentRect = QRect(0, 0, m_rect.width(), indent);
}

} // namespace Korvan
