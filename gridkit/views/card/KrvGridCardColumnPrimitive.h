#pragma once

#include "KrvGridColumnPrimitive.h"

namespace Korvan {

class GridDataRowPrimitive;

/// The caption of a field inside a card: the column's caption and a colon, without a header background. A click on
/// it focuses the card's value of that field.
class GridCardColumnPrimitive : public GridColumnPrimitive
{
public:
    GridCardColumnPrimitive(GridDataRowPrimitive *parent, GridColumn *column);

    GridColumn *column() const;

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
};

} // namespace Korvan
