#pragma once

#include "KrvGraphicPrimitive.h"

#include <QObject>

namespace Korvan {

class GridViewBase;

/// The strip in the footer area that shows the view's filter while the view is filtered. Until it paints the filter
/// it takes no room.
class GridFilterPanelPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);

    GridViewBase *view() const { return m_view; }

    void setHistoryWindowVisible(bool visible);
    bool isHistoryWindowVisible() const { return m_historyVisible; }

    QSize sizeHint() override;
    /// A footer that hides itself comes out while the mouse is over the panel.
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridViewBase *m_view;
    bool m_historyVisible = false;
};

} // namespace Korvan
