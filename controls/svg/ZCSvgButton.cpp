/*
 * Records each SVG document once as a picture of size 1 by 1, then paints by stretching the one
 * for the current state over the button's image area. The normal document's size alone sets the
 * size hint and proportions.
 */
#include "ZCSvgButton.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

/// Returns the document's default size, which is invalid when it does not load.
QSize record(QPicture &picture, const QByteArray &svg)
{
    picture = QPicture();
    QSvgRenderer renderer;
    if (!renderer.load(svg))
        return {};
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, 1, 1));
    return renderer.defaultSize();
}

} // namespace

ZCSvgButton::ZCSvgButton(QWidget *pParent) : QPushButton(pParent)
{
    // Makes Qt repaint when the mouse enters or leaves, without which the hovered picture would
    // not follow it.
    setAttribute(Qt::WA_Hover);
}

void ZCSvgButton::SetSvg(const QByteArray &normal, const QByteArray &pressed, const QByteArray &hovered)
{
    m_preferredSize = record(m_pictureNormal, normal);
    record(m_picturePressed, pressed);
    record(m_pictureHovered, hovered);
    updateGeometry();
    update();
}

QSize ZCSvgButton::sizeHint() const
{
    return m_preferredSize.isEmpty() ? QSize(100, 24) : m_preferredSize;
}

QRect ZCSvgButton::buttonRect() const
{
    const QSize fitted = m_preferredSize.scaled(size(), Qt::KeepAspectRatio);
    // A 100 by 50 image in a 300 by 100 button becomes 200 by 100 and starts at x = 50.
    return {QPoint(qMax(0, (width() - fitted.width()) / 2), 0), fitted};
}

void ZCSvgButton::paintEvent(QPaintEvent *)
{
    // Pressed outranks hovered, as the mouse is usually over a pressed button.
    const QPicture &picture = isDown() ? m_picturePressed : underMouse() ? m_pictureHovered : m_pictureNormal;
    const QRect target = buttonRect();
    QPainter painter(this);
    painter.translate(target.topLeft());
    painter.scale(target.width(), target.height());
    // A picture is played scaled from the default resolution to that of the widget's screen.
    painter.scale(double(picture.logicalDpiX()) / logicalDpiX(), double(picture.logicalDpiY()) / logicalDpiY());
    painter.drawPicture(0, 0, picture);
}
