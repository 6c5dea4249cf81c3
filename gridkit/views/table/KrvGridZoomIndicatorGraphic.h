#pragma once

#include "KrvGraphicPrimitive.h"

#include <QFont>

namespace Korvan {

class GridViewBase;

/// The zoom in percent, shown large in the middle of the view after each zoom step, fading out.
class GridZoomIndicatorGraphic : public GraphicPrimitive
{
public:
    GridZoomIndicatorGraphic(GraphicPrimitive *parent, GridViewBase *view);

    /// Shows the current zoom again, at full strength.
    void start();
    QFont font() const;

    void paintEvent(QPainter &painter) override;

private:
    GridViewBase *m_view;
    /// A fresh picture is due.
    bool m_running = false;
};

} // namespace Korvan
