#pragma once

#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

/// The layout primitive of the banded table view: the table's layout with the band headers above the columns.
class GridBandedTableViewPrimitive : public GridTableViewPrimitive
{
    Q_OBJECT
public:
    explicit GridBandedTableViewPrimitive(GraphicControl *control);

    GridTableHeaderGraphic *createHeaderPanel(GraphicPrimitive *parent) override;
    GridDragDropObject *createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                   GraphicPrimitive *source) override;
};

} // namespace Korvan
