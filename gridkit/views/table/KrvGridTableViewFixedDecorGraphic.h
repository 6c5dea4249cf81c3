#pragma once

#include "KrvGraphicPrimitive.h"

namespace Korvan {

class GridTableView;

/// The lines between the pinned columns and the scrolling ones, across the header and the rows.
class GridTableViewFixedDecorGraphic : public GraphicPrimitive
{
public:
    explicit GridTableViewFixedDecorGraphic(GridTableView *view);

    void paintEvent(QPainter &painter) override;

private:
    GridTableView *m_view;
};

} // namespace Korvan
