#include "KrvBufferedGraphicPrimitive.h"

namespace Korvan {

PaintBuffer::PaintBuffer()
{
    reset();
}

void PaintBuffer::setSize(const QSize &size)
{
    if (size == m_image.size())
        return;
    m_image = QImage(size, QImage::Format_RGB32);
    reset();
}

void PaintBuffer::reset()
{
    m_image.fill(Qt::transparent);
    m_empty = true;
}

QPainter *PaintBuffer::begin()
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    return &m_painter;
}

void PaintBuffer::end()
{
    m_painter.end();
    m_empty = false;
}

BufferedGraphicPrimitive::BufferedGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent)
    : GraphicPrimitive(control, parent)
{}

void BufferedGraphicPrimitive::update(const QRect &rect)
{
    m_buffer.reset();
    GraphicPrimitive::update(rect);
}

void BufferedGraphicPrimitive::resizeEvent(const QRect &rect)
{
    m_buffer.setSize(boundedRect().size());
    GraphicPrimitive::resizeEvent(rect);
}

void BufferedGraphicPrimitive::paintEvent(QPainter &painter)
{
    const QRect content = boundedRect();
    if (content.isEmpty())
        return;
    // Neither the first rectangle nor new borders come with a resize event.
    m_buffer.setSize(content.size());
    if (m_buffer.empty()) {
        paintToBuffer(*m_buffer.begin());
        m_buffer.end();
    }
    painter.drawImage(content, m_buffer.buffer());
}

} // namespace Korvan
