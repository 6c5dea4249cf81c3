/*
 * Keeps the card view's layout settings, where the integer setters normalise their input if needed
 * and pass it to one helper that requests a layout only on a real change.
 */
#include "KrvGridCardViewOptions.h"

#include "KrvGrid.h"

namespace Korvan {

namespace {

// Only marked for extraction here; the lookup happens once per options object, in the constructor.
constexpr const char *KrvGridCardItemTitleRecordString = QT_TRANSLATE_NOOP("Korvan::Grid", "Record");
/// The width of a card's value column.
constexpr int cardCellWidth = 100;

} // namespace

GridCardViewOptions::GridCardViewOptions(GridViewBase *view)
    : GridViewOptions(view), m_itemTitleText(Grid::tr_compatible(KrvGridCardItemTitleRecordString))
{
    setCellWidth(cardCellWidth);
}

void GridCardViewOptions::store(int &field, int value)
{
    // Compares the already clamped value, so setting a minimum of 0 while 1 is stored costs no
    // layout.
    if (field == value)
        return;
    field = value;
    requestLayout();
}

void GridCardViewOptions::setMinimumItemCount(int count)
{
    store(m_minimumItemCount, qMax(1, count));
}

void GridCardViewOptions::setMaximumItemCount(int count)
{
    // Any negative count collapses to -1, while 0 is kept as given.
    store(m_maximumItemCount, count < 0 ? -1 : count);
}

void GridCardViewOptions::setItemAlignment(Qt::Alignment alignment)
{
    // Repeats the helper's check because alignment flags cannot bind to its int reference.
    if (m_itemAlignment == alignment)
        return;
    m_itemAlignment = alignment;
    requestLayout();
}

void GridCardViewOptions::setItemMargin(int margin)
{
    store(m_itemMargin, margin);
}

void GridCardViewOptions::setItemPadding(int padding)
{
    store(m_itemPadding, padding);
}

void GridCardViewOptions::setItemWidth(int width)
{
    store(m_itemWidth, width);
}

void GridCardViewOptions::setItemTitleHeight(int height)
{
    store(m_itemTitleHeight, height);
}

void GridCardViewOptions::setItemTitleText(const QString &text)
{
    m_itemTitleText = text;
}

} // namespace Korvan
