/*
 * Draws a borrowed image inside a frame. setImage() keeps just the pointer and asks for a new
 * layout and a repaint; sizeHint() and paintEvent() read the image through it each time.
 */
#include "ZImageWidget.h"

#include "ZCDrawer.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

ZImageWidget::ZImageWidget(QWidget *pParent) : QFrame(pParent)
{
    setAutoFillBackground(true);
    setFrameShadow(QFrame::Sunken);
}

void ZImageWidget::setImage(const QImage *pImage)
{
    m_image = pImage;
    updateGeometry();
    update();
}

bool ZImageWidget::hasImage() const
{
    // A null pointer and an empty image both count as no image.
    return m_image && !m_image->isNull();
}

QSize ZImageWidget::sizeHint() const
{
    return hasImage() ? m_image->size() : QFrame::sizeHint();
}

void ZImageWidget::paintEvent(QPaintEvent *pEvent)
{
    // The frame comes first, and the image then fills only the contents rectangle inside it.
    QFrame::paintEvent(pEvent);

    QStylePainter painter(this);
    if (hasImage())
        ZCDrawer::DrawPixmapHdpi(&painter, contentsRect(), EMIAspectoDibujoGeneric(m_viewMode),
                                 QPixmap::fromImage(*m_image));

    if (m_focusFrame && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Active, QPalette::Highlight);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}
