/*
 * A band keeps no links of its own: its parent, child bands and columns are looked up in the
 * header layout's item tree on each call. Two helpers reach that tree and give null while there is
 * no layout or no group item, which the queries turn into null, false or an empty list. Moving a
 * band is therefore a change of parent in the layout, and its index in the view's band list serves
 * to name it.
 */
#include "KrvGridTableBand.h"

#include "KrvGrid.h"
#include "KrvGridBandedTableColumn.h"
#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridBandedTableView.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumn_p.h"
#include "KrvGridTableViewPrimitive.h"

#include <QStyleOptionHeader>

namespace Korvan {

namespace {

/// The rectangle of a band's style option while it has no header.
const QRect PlaceholderBandRect(0, 0, 30, 24);

GridColumnHeaderLayout *headerLayoutOf(const GridBandedTableView *view)
{
    return view->layout() ? view->layout()->headerLayout() : nullptr;
}

// Only a group item can have children; isGroupItem() is what makes the cast valid.
GridGroupColumnHeaderItem *bandItemOf(const GridTableBand *band)
{
    GridColumnHeaderLayout *layout = headerLayoutOf(band->view());
    GridColumnHeaderItem *item = layout ? layout->getItem(band) : nullptr;
    return item && item->isGroupItem() ? static_cast<GridGroupColumnHeaderItem *>(item) : nullptr;
}

} // namespace

GridTableBand::GridTableBand(GridBandedTableView *view, const QString &caption) : GridColumnBase(view, caption) {}

GridBandedTableView *GridTableBand::view() const
{
    return static_cast<GridBandedTableView *>(GridColumnBase::view());
}

GridTableBand *GridTableBand::parentBand() const
{
    GridColumnHeaderLayout *layout = headerLayoutOf(view());
    return layout ? qobject_cast<GridTableBand *>(layout->getParent(this)) : nullptr;
}

bool GridTableBand::isRootBand() const
{
    return !parentBand();
}

int GridTableBand::bandIndex() const
{
    return view()->getBandIndex(parentBand());
}

void GridTableBand::setBandIndex(int index)
{
    // The scope lasts to the end of the method, so the move happens inside one view update.
    GridViewUpdateScope scope(view());
    headerLayoutOf(view())->setParent(this, view()->getBand(index));
}

bool GridTableBand::isBottomBand() const
{
    GridGroupColumnHeaderItem *item = bandItemOf(this);
    return item && item->isBottom();
}

bool GridTableBand::isDescendant(GridTableBand *band) const
{
    GridGroupColumnHeaderItem *item = bandItemOf(this);
    GridGroupColumnHeaderItem *other = band ? bandItemOf(band) : nullptr;
    return item && other && item->isDescendant(other);
}

QList<GridTableBand *> GridTableBand::bands() const
{
    QList<GridTableBand *> list;
    if (GridGroupColumnHeaderItem *item = bandItemOf(this)) {
        for (GridColumnHeaderItem *child : item->items()) {
            // The children of a bottom band are columns, which the cast drops, so its list stays
            // empty.
            if (auto *band = qobject_cast<GridTableBand *>(child->column()))
                list.append(band);
        }
    }
    return list;
}

QList<GridColumn *> GridTableBand::columns() const
{
    QList<GridColumn *> list;
    GridGroupColumnHeaderItem *item = bandItemOf(this);
    // A band above further bands gives an empty list; the columns of its descendants are not
    // gathered.
    if (!item || !item->isBottom())
        return list;
    for (GridColumnHeaderItem *child : item->items()) {
        if (auto *column = qobject_cast<GridColumn *>(child->column()))
            list.append(column);
    }
    return list;
}

int GridTableBand::depth() const
{
    int depth = 0;
    // A root band has depth 0 and a band inside it 1. Each step looks the parent up in the layout
    // again.
    for (const GridTableBand *band = parentBand(); band; band = band->parentBand())
        ++depth;
    return depth;
}

// The cast of a null column gives null as well, so null is a valid argument and yields null.
GridTableBand *GridTableBand::getParentBand(const GridColumnBase *column)
{
    if (const auto *band = qobject_cast<const GridTableBand *>(column))
        return band->parentBand();
    if (const auto *banded = qobject_cast<const GridBandedTableColumn *>(column)) {
        GridColumnHeaderLayout *layout = headerLayoutOf(banded->view());
        return layout ? qobject_cast<GridTableBand *>(layout->getParent(banded)) : nullptr;
    }
    return nullptr;
}

GridTableBandPrimitive *GridTableBand::columnGP() const
{
    GridBandedTableHeaderGraphic *header = view()->columnHeader();
    // The cast relies on the header pairing a band with a band primitive; the result is null while
    // the view has no header.
    return header ? static_cast<GridTableBandPrimitive *>(header->getPrimitiveByColumn(this)) : nullptr;
}

void GridTableBand::bestFit(BestFitMode mode)
{
    if (GridColumnHeaderLayout *layout = headerLayoutOf(view()))
        layout->bestFit(this, mode);
    view()->requestUpdateLayout();
}

void GridTableBand::bestFit()
{
    bestFit(BestFitHeader);
}

void GridTableBand::click(QMouseEvent *) {}

QString GridTableBand::getToolTipText() const
{
    return view()->options()->bandHeaderHints() ? toolTip() : QString();
}

void GridTableBand::initStyleOption(QStyleOptionHeader &option)
{
    initHeaderStyleOption(option);
    // Cleared after the common set-up, so that no sort arrow from there reaches a band.
    option.sortIndicator = QStyleOptionHeader::None;
    if (GridTableBandPrimitive *primitive = columnGP()) {
        if (primitive->isMouseOver())
            option.state |= QStyle::State_MouseOver;
        if (primitive->isPressed())
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        const QRect content = primitive->boundedRect();
        // Only the size is taken and the origin is dropped: a content rectangle of 100 by 24 at x
        // 40 becomes (0, 0, 100, 24).
        option.rect = QRect(0, 0, content.width(), content.height());
    } else {
        option.rect = PlaceholderBandRect;
    }
}

} // namespace Korvan
