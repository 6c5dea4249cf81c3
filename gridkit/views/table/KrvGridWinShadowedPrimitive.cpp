/*
 * Builds floating windows out of two sibling primitives, the window and its shadow, and keeps them
 * in step. Resizing or showing the window passes its geometry, level and visibility on to the
 * shadow. When the shadow paints, it calls back into the window for the body, blurs the result and
 * keeps it for later paints. A separate guard class ties an override cursor to a scope.
 */
#include "KrvGridWinShadowedPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvGridPaintHelpers.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPainter>

namespace Korvan {

namespace {

constexpr int ShadowRoom = 50;
constexpr QRgb ShadowColor = qRgba(40, 40, 40, 245);
constexpr int ShadowOffset = 5;
constexpr int ShadowBlur = 30;

} // namespace

GridWinShadowedPrimitive::GridWinShadowedPrimitive(GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_shadow(new GridShadowPrimitive(this, parent))
{
    for (GraphicPrimitive *primitive :
         {static_cast<GraphicPrimitive *>(this), static_cast<GraphicPrimitive *>(m_shadow)}) {
        ScrollableGraphicPrimitive::setFixedGPX(primitive, true);
        ScrollableGraphicPrimitive::setFixedGPY(primitive, true);
    }
}

void GridWinShadowedPrimitive::resizeEvent(const QRect &rect)
{
    // The shadow's rectangle is the window's, grown by the shadow's border: a window at (100, 100)
    // of 200 x 150 with a border of 50 gets a shadow at (50, 50) of 300 x 250.
    m_shadow->setRect(rect.adjusted(-m_shadow->borderLeft(), -m_shadow->borderTop(), m_shadow->borderRight(),
                                    m_shadow->borderBottom()));
    m_shadow->setZIndex(zIndex() - 1);
    m_shadow->setVisibility(visibility());
}

void GridWinShadowedPrimitive::setWinVisible(bool visible)
{
    setVisibility(visible);
    m_shadow->setVisibility(visible);
    m_shadow->update();
}

GridShadowPrimitive::GridShadowPrimitive(GridWinShadowedPrimitive *window, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_window(window)
{
    setTransparent(true);
    setBorder(ShadowRoom);
}

void GridShadowPrimitive::paintEvent(QPainter &painter)
{
    // The image is made in device pixels, so that the body stays sharp on dense screens: 300 x 250
    // at a ratio of 2 becomes 600 x 500, still painted in logical units.
    const double ratio = control()->devicePixelRatioF();
    QImage body(rect().size() * ratio, QImage::Format_ARGB32_Premultiplied);
    body.setDevicePixelRatio(ratio);
    body.fill(Qt::transparent);
    QPainter bodyPainter(&body);
    // Skips the border, so the window paints its body from its own top left corner.
    bodyPainter.translate(borderLeft(), borderTop());
    m_window->paintBackground(bodyPainter);
    bodyPainter.end();

    // The body is painted anew each time, as its pixels are what tells whether the blurred picture
    // still fits.
    if (body != m_body || m_shadowed.isNull()) {
        auto *effect = new QGraphicsDropShadowEffect;
        effect->setColor(QColor::fromRgba(ShadowColor));
        effect->setOffset(0, ShadowOffset);
        effect->setBlurRadius(ShadowBlur);
        m_shadowed = krv_apply_effect_to_pixmap(QPixmap::fromImage(body), effect, 1.0);
        m_body = body;
    }
    painter.drawPixmap(0, 0, m_shadowed);
}

// Empty on purpose: the border here is room for the blur, with no frame to draw.
void GridShadowPrimitive::drawBorder(QPainter &) {}

AutoOverrideCursor::AutoOverrideCursor(const QCursor &cursor) : m_installed(true)
{
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore.
    QGuiApplication::setOverrideCursor(cursor);
}

AutoOverrideCursor::~AutoOverrideCursor()
{
    if (m_installed)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Korvan
