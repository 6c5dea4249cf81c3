#pragma once

#include "vedadographrenderer.h"

#include <QPointer>
#include <QWidget>

/// Paints a widget of the host into a graph item. The widget is resized to the item for as long as that takes.
class VedadoWidgetRenderer : public VedadoGraphRenderer
{
public:
    QWidget *widget() const { return m_widget; }
    /// Not owned.
    void setWidget(QWidget *widget) { m_widget = widget; }
    Qt::AspectRatioMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(Qt::AspectRatioMode mode) { m_scaleMode = mode; }
    /// Kept for the host; painting does not use it.
    int getDPI() const { return m_dpi; }
    void setDPI(unsigned dpi) { m_dpi = static_cast<int>(dpi); }
    /// The size in pixels that counts while there is no widget.
    QSizeF baseSize() const { return m_baseSize; }
    void setBaseSize(const QSizeF &size) { m_baseSize = size; }

    void paintItem(QPainter *painter, VedadoOutput *output, const QRectF &rect, const QString &text) override;
    qreal calculateHeightMM(VedadoOutput *output) const override;
    using VedadoGraphRenderer::calculateSizeMM;
    QSizeF calculateSizeMM(VedadoOutput *output, const QSizeF &sizeMM) const override;

private:
    QPointer<QWidget> m_widget;
    Qt::AspectRatioMode m_scaleMode = Qt::IgnoreAspectRatio;
    int m_dpi = -1;
    QSizeF m_baseSize{-1, -1};
};
