#pragma once

#include "KrvGraphicPrimitive.h"

#include <QImage>
#include <QPainter>

namespace Korvan {

/// An opaque image that knows whether it has been painted.
class PaintBuffer
{
public:
    PaintBuffer();

    /// Another size empties the buffer.
    void setSize(const QSize &size);
    void reset();
    bool empty() const { return m_empty; }

    /// A painter on the image, which is made white first.
    QPainter *begin();
    void end();
    const QImage &buffer() const { return m_image; }

private:
    QImage m_image;
    QPainter m_painter;
    bool m_empty = true;
};

/// A primitive that keeps a picture of its content, and paints it anew only after update() or a change of size.
class BufferedGraphicPrimitive : public GraphicPrimitive
{
public:
    BufferedGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent);

    using GraphicPrimitive::update;
    void update(const QRect &rect) override;
    void resizeEvent(const QRect &rect) override;
    void paintEvent(QPainter &painter) override;
    void resetPaintBuffer() { m_buffer.reset(); }

protected:
    /// The painter is in content coordinates.
    virtual void paintToBuffer(QPainter &painter) = 0;

private:
    PaintBuffer m_buffer;
};

} // namespace Korvan
