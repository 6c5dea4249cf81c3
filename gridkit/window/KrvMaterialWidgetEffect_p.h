#pragma once

#include <QGraphicsEffect>
#include <QImage>

namespace Korvan {

class MaterialWidget;

/// Blurs what has been painted beneath a MaterialWidget, paints the widget over it and writes both straight into the
/// window's backing store.
class MaterialWidgetEffect : public QGraphicsEffect
{
public:
    explicit MaterialWidgetEffect(MaterialWidget *widget);

    QRectF boundingRectFor(const QRectF &rect) const override { return rect; }

protected:
    void draw(QPainter *painter) override;

private:
    bool paintsBackingStore(const QPainter *painter) const;
    void blurBackdrop(const QImage &backdrop);
    /// Paints what is stacked above `widget` in `region`. The painter and the region are in window coordinates.
    static void forceRenderSiblings(QWidget *widget, QPainter *painter, const QRegion &region);

    MaterialWidget *const m_widget;
    QImage m_blurred;
};

} // namespace Korvan
