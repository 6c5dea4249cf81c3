/*
 * Shows one recorded page by playing its picture onto white paper at the scale rate. Up to a limit
 * of pixels the result is kept in m_rendering, and later paints only copy it; new content, another
 * page size or another rate releases it. Widgets can pass the memory of that pixmap on through
 * takeRendering() and reuseRendering(). The mouse handlers look up clickable areas in the pixels
 * of the recorded page and emit elementClicked() on release, if the press has armed it.
 */
#include "vedadopreviewpage.h"

#include "vedadoscale.h"

#include <QBuffer>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>

#include <utility>

namespace {

constexpr int shadowRoom = 5;
/// A4 at 200 % is within this many pixels. Larger pages are drawn afresh, as far as they are exposed.
constexpr qint64 largestKeptRendering = 8'000'000;

/// The shadow of an opaque rectangle. The base class would render and blur the whole page for every repaint.
class PaperShadow : public QGraphicsDropShadowEffect
{
public:
    PaperShadow()
    {
        // The base class derives the area of the effect from radius and offset, and draw() has to
        // stay within it. Its rings reach 3 pixels past the offset rectangle.
        setBlurRadius(7);
        setColor(Qt::darkGray);
        setOffset(4, 4);
    }

protected:
    void draw(QPainter *painter) override
    {
        const int rings = qRound(blurRadius());
        // One pixel less each way, because drawRect() with a thin pen covers one more than the
        // given width and height.
        QRect ring = sourceBoundingRect().translated(offset()).toRect().adjusted(0, 0, -1, -1);
        ring -= QMargins() + rings / 2;

        painter->save();
        painter->setBrush(Qt::NoBrush);
        // With a radius of 7 the first ring lies 3 pixels inside the shadow's edge with an opacity
        // of 49/64, and the last one 3 pixels outside with 1/64. The page is drawn last, over the
        // rings that lie beneath it.
        for (int left = rings; left > 0; --left, ring += QMargins() + 1) {
            QColor shade = color();
            shade.setAlphaF(double(left * left) / ((rings + 1) * (rings + 1)));
            painter->setPen(shade);
            painter->drawRect(ring);
        }
        painter->restore();
        drawSource(painter);
    }
};

} // namespace

VedadoPreviewPage::VedadoPreviewPage(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::NoRole);
    // Without tracking, moves would arrive only while a button is held, and the cursor would not
    // change over clickable areas.
    setMouseTracking(true);
    setDropShadow(true);
}

void VedadoPreviewPage::setContent(const QByteArray &content)
{
    m_content = content;
    releaseRendering();
    update();
}

void VedadoPreviewPage::setPageSizeMM(const QSizeF &size)
{
    m_pageSizeMM = size;
    // Sets the same rate again for its side effects: the widget gets its new fixed size and the
    // old rendering is released.
    setScaleRate(m_scaleRate);
}

void VedadoPreviewPage::setScaleRate(double rate)
{
    m_scaleRate = qBound(MinimumRate, rate, MaximumRate);
    releaseRendering();
    setFixedSize(sizeFor(m_pageSizeMM, m_scaleRate));
    update();
}

QSize VedadoPreviewPage::sizeFor(const QSizeF &pageSizeMM, double rate)
{
    // The size of a page that does not exist is -1 x -1, which is raised to zero before it is
    // scaled.
    return VedadoScale().mmToSize(pageSizeMM.expandedTo({0, 0}) * rate).toSize() + QSize(shadowRoom, shadowRoom);
}

void VedadoPreviewPage::setDropShadow(bool on)
{
    // The widget owns its effect and deletes the former one when another, or null, is set.
    if (on != dropShadow())
        setGraphicsEffect(on ? new PaperShadow : nullptr);
}

void VedadoPreviewPage::savePicture(QPicture &picture, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    picture.save(&buffer);
}

void VedadoPreviewPage::loadPicture(QPicture &picture, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    picture.load(&buffer);
}

void VedadoPreviewPage::drawPage(QPainter &painter, const QByteArray &bytes, double rate)
{
    if (bytes.isEmpty())
        return;
    QPicture picture;
    loadPicture(picture, bytes);

    // A picture scales itself from the screen's resolution to the device's, which has to be undone.
    const QPaintDevice *device = painter.device();
    painter.save();
    // For a picture of 96 dpi on a device of 300 dpi, Qt enlarges by 300/96 and this shrinks by
    // 96/300, so that only the rate is left.
    painter.scale(rate * picture.logicalDpiX() / device->logicalDpiX(),
                  rate * picture.logicalDpiY() / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

void VedadoPreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The limit counts device pixels: a widget of 1600 x 2300 at a ratio of 2 needs 14.7 million
    // and is painted directly.
    const QSize pixels = size() * devicePixelRatioF();
    if (qint64(pixels.width()) * pixels.height() > largestKeptRendering) {
        paintPaper(painter);
        return;
    }

    // Memory taken over from another page is used if its size fits; otherwise it is replaced.
    if (m_rendering.size() != pixels) {
        m_rendering = QPixmap(pixels);
        m_rendered = false;
    }
    if (!m_rendered) {
        // The paper covers the whole widget, so nothing shows of a page that painted into this memory before.
        m_rendering.setDevicePixelRatio(devicePixelRatioF());
        QPainter renderer(&m_rendering);
        paintPaper(renderer);
        m_rendered = true;
    }
    painter.drawPixmap(0, 0, m_rendering);
}

QPixmap VedadoPreviewPage::takeRendering()
{
    m_rendered = false;
    return std::exchange(m_rendering, {});
}

void VedadoPreviewPage::reuseRendering(QPixmap memory)
{
    // A page that has its own rendering keeps it, and the offered memory is dropped.
    if (!m_rendered)
        m_rendering = std::move(memory);
}

void VedadoPreviewPage::paintPaper(QPainter &painter) const
{
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, width() - 2, height() - 2);
    painter.setPen(Qt::black);
    drawPage(painter, m_content, m_scaleRate);
}

bool VedadoPreviewPage::isClickableArea(const QPoint &pos, QString &id) const
{
    // At a rate of 2 the widget's point (300, 100) is (150, 50) on the page. The rate is at least
    // MinimumRate, so this never divides by zero. When no area is hit, id stays as it was.
    const QPoint pagePos = pos / m_scaleRate;
    for (auto area = m_clickables.cbegin(); area != m_clickables.cend(); ++area) {
        if (area->contains(pagePos)) {
            id = area.key();
            return true;
        }
    }
    return false;
}

void VedadoPreviewPage::mouseMoveEvent(QMouseEvent *event)
{
    QString id;
    const bool overArea = isClickableArea(event->pos(), id);
    setCursor(overArea ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Leaving the area calls the click off; coming back before the release does not arm it again.
    if (!overArea)
        m_clickArmed = false;
}

void VedadoPreviewPage::mousePressEvent(QMouseEvent *event)
{
    // The area of the last click can have left without a move of the pointer, when the page was turned or scrolled.
    m_clickArmed = isClickableArea(event->pos(), m_clickedId);
}

void VedadoPreviewPage::mouseReleaseEvent(QMouseEvent *)
{
    if (m_clickArmed)
        emit elementClicked(QString(m_clickedId)); // A receiver may replace the pages.
}

void VedadoPreviewPage::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit pageDoubleClicked(event->pos());
}
