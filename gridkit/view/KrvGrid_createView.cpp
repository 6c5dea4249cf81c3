/*
 * Maps a view type to the matching class's create function, passing this grid along.
 */
#include "KrvGrid.h"

#include "KrvGridBandedTableView.h"
#include "KrvGridCardView.h"
#include "KrvGridTableView.h"

namespace Korvan {

GridViewBase *Grid::createView(GridViewType type)
{
    switch (type) {
    case TableView:
        return GridTableView::create(this);
    case BandedTableView:
        return GridBandedTableView::create(this);
    case CardView:
        return GridCardView::create(this);
    // Falls out to the shared nullptr return, as does a value outside the cases.
    case UndefinedView:
        break;
    }
    return nullptr;
}

} // namespace Korvan
