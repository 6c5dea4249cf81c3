/*
 * Gives a banded column access to its place in the header without storing that place. The line is
 * read and written through the view, the parent band is looked up through GridTableBand, and a
 * change of band goes to the view's column header layout. Only the sizing switch is held by the
 * column itself.
 */
#include "KrvGridBandedTableColumn.h"

#include "KrvGridBandedTableView.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

GridBandedTableColumn::GridBandedTableColumn(GridBandedTableView *view, int modelColumn, const QString &caption)
    : GridTableColumn(view, modelColumn, caption)
{}

GridBandedTableView *GridBandedTableColumn::view() const
{
    return static_cast<GridBandedTableView *>(GridTableColumn::view());
}

int GridBandedTableColumn::rowIndex() const
{
    return view()->getColumnRowIndex(this);
}

void GridBandedTableColumn::setRowIndex(int row)
{
    view()->setColumnRowIndex(this, row);
}

GridTableBand *GridBandedTableColumn::parentBand() const
{
    return GridTableBand::getParentBand(this);
}

bool GridBandedTableColumn::isDescendant(GridTableBand *band) const
{
    GridColumnHeaderLayout *layout = view()->layout()->headerLayout();
    const GridColumnHeaderItem *item = layout->getItem(this);
    // A null band, or a column or band without a header item, answers false. The group check is
    // what makes the static cast below valid.
    const GridColumnHeaderItem *bandItem = band ? layout->getItem(band) : nullptr;
    if (!item || !bandItem || !bandItem->isGroupItem())
        return false;
    return item->isDescendant(static_cast<const GridGroupColumnHeaderItem *>(bandItem));
}

int GridBandedTableColumn::bandIndex() const
{
    return view()->getBandIndex(parentBand());
}

void GridBandedTableColumn::setBandIndex(int index)
{
    GridViewUpdateScope scope(view());
    // getBand() gives null for an index outside the list, and a null parent puts the column at the
    // top level.
    view()->layout()->headerLayout()->setParent(this, view()->getBand(index));
}

} // namespace Korvan
