/*
 * Paints the grid's panel buttons and turns an accepted mouse release into clicked(). The mouse
 * handlers keep no state here: they ask for a repaint, and paintEvent() reads hover and press
 * anew. It takes its colours from getButtonPalette() and hands the chosen one to paintTexture(),
 * two virtual steps that let the push button change its look and keep the painting itself. The
 * close cross and the pin replace paintEvent() whole, so they draw no glass and no caption.
 */
#include "KrvGridShadeButtonPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridTableConstants.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvPaintHelpers.h"
#include "KrvPixmapPool_p.h"
#include "KrvPixmapTexture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Korvan {

namespace {

struct GlassTexture
{
    const char *path;
    int left, top, right, bottom;
};

constexpr GlassTexture ShadeGlass{":res/grid_glass_bg.png", 6, 6, 5, 5};
constexpr GlassTexture PushGlass{":res/glass_background.png", 2, 2, 2, 2};

// Lightness apart below which a caption no longer reads against its glass.
constexpr int MinCaptionContrast = 96;

void paintGlass(QPainter &painter, const GlassTexture &glass, const QColor &color, const QRect &rect)
{
    krv_draw_pixmap_texture(&painter, rect, krv_tinted_texture(QString::fromLatin1(glass.path), color), glass.left,
                            glass.top, glass.right, glass.bottom);
}

} // namespace

GridShadeButtonPrimitive::GridShadeButtonPrimitive(GraphicPrimitive *parent) : GraphicPrimitive(parent) {}

// An icon adds a square of the caption's height plus 6 pixels, and the height stays the caption's:
// a caption of 60 by 20 gives 86 by 20 with an icon.
QSize GridShadeButtonPrimitive::shadeSizeHint()
{
    const QSize caption = krv_get_column_sizeHint(nullptr, control(), control()->font(), 1.0, m_text, nullptr);
    const int iconRoom = m_icon.isNull() ? 0 : caption.height() + 6;
    return {caption.width() + iconRoom, caption.height()};
}

QSize GridShadeButtonPrimitive::sizeHint()
{
    return shadeSizeHint();
}

void GridShadeButtonPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    update();
    if (m_subButton && parentGP())
        parentGP()->mouseMoveEvent(point, event);
}

void GridShadeButtonPrimitive::mouseOverEvent(const QPoint &point)
{
    update();
    if (m_subButton && parentGP())
        parentGP()->mouseOverEvent(point);
}

void GridShadeButtonPrimitive::mouseOutEvent()
{
    update();
    if (m_subButton && parentGP())
        parentGP()->mouseOutEvent();
}

void GridShadeButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridShadeButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    update();
    if (checkClickEvent(event, true))
        doClick(event);
}

// Emits nothing, because clicks are decided in mouseReleaseEvent() and Qt sends another release
// after the double click.
void GridShadeButtonPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridShadeButtonPrimitive::doClick(QMouseEvent *)
{
    Q_EMIT clicked();
}

QPalette GridShadeButtonPrimitive::getButtonPalette() const
{
    QPalette palette = control()->palette();
    const QPalette &shade = Grid::themeManager()->shadePalette();
    // Just these three roles come from the theme. Text stays the control's, so captions follow the
    // widget's palette, and the change is made on a copy that leaves the control as it was.
    for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Light, QPalette::Dark})
        palette.setBrush(role, QBrush(shade.color(role)));
    return palette;
}

void GridShadeButtonPrimitive::paintTexture(QPainter &painter, const QColor &color, const QRect &rect)
{
    paintGlass(painter, ShadeGlass, color, rect);
}

// Lightness runs from 0 to 255. White (255) on glass of 200 is 55 apart, below the limit of 96,
// and turns black; on glass of 150 it is 105 apart and stays. The black or white fallback is at
// least 128 from the glass, so it meets the limit itself. Glass with zero alpha is not painted, so
// the caption keeps its colour.
QColor GridShadeButtonPrimitive::readableCaption(const QColor &caption, const QColor &glass)
{
    if (glass.alpha() == 0 || qAbs(caption.lightness() - glass.lightness()) >= MinCaptionContrast)
        return caption;
    return glass.lightness() > 127 ? QColor(Qt::black) : QColor(Qt::white);
}

void GridShadeButtonPrimitive::paintEvent(QPainter &painter)
{
    painter.save();
    const QPalette palette = getButtonPalette();
    const bool over = isMouseOverRecursive();
    QColor background = Qt::transparent;
    // A press alone does not darken the button: with the mouse dragged away it falls back to Mid,
    // or to no background when auto-raised.
    if (isPressed() && over)
        background = palette.color(QPalette::Dark);
    else if (over)
        background = palette.color(QPalette::Light);
    else if (!m_autoRaise)
        background = palette.color(QPalette::Mid);

    const QRect own(0, 0, width(), height());
    if (background.alpha() != 0)
        paintTexture(painter, background, own);

    const int margin = krv_getPixelMetric(QStyle::PM_HeaderMargin, control());
    const QRect content = own.adjusted(margin, 0, -margin, 0);
    painter.setFont(control()->font());
    painter.setPen(readableCaption(palette.color(QPalette::Text), background));
    // Must follow the background, so that icon and caption move by a pixel while the glass stays
    // in place.
    if (isPressed() && isMouseOver())
        painter.translate(1, 1);

    // A square as wide as the button would not fit a button that is wider than high.
    const int side = qMin(width(), height());
    const QPixmap pixmap = m_icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
    const Qt::Alignment iconAlignment = m_text.isEmpty() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    krv_paint_icon_and_text(painter, Qt::LeftToRight, palette, content, pixmap, iconAlignment, m_text, Qt::AlignCenter,
                            Qt::ElideRight, 5, nullptr, QString(), Qt::CaseInsensitive);
    painter.restore();
}

GridPushButtonPrimitive::GridPushButtonPrimitive(GraphicPrimitive *parent) : GridShadeButtonPrimitive(parent) {}

QSize GridPushButtonPrimitive::sizeHint()
{
    return shadeSizeHint();
}

void GridPushButtonPrimitive::paintTexture(QPainter &painter, const QColor &color, const QRect &rect)
{
    paintGlass(painter, PushGlass, color, rect);
}

QPalette GridPushButtonPrimitive::getButtonPalette() const
{
    QPalette palette = GridShadeButtonPrimitive::getButtonPalette();
    palette.setBrush(QPalette::Text, QBrush(Qt::white));
    return palette;
}

GridCloseButtonPrimitive::GridCloseButtonPrimitive(GraphicPrimitive *parent) : GridShadeButtonPrimitive(parent) {}

QSize GridCloseButtonPrimitive::sizeHint()
{
    return krv_DPIScaled(KrvGridCloseButtonSize, control());
}

void GridCloseButtonPrimitive::paintEvent(QPainter &painter)
{
    paint(painter, boundedRect(), isPressed(), isMouseOver(), control());
}

// The pressed picture wins over the hover one and stays while the mouse is off the cross, but the
// shift needs both flags.
void GridCloseButtonPrimitive::paint(QPainter &painter, const QRect &rect, bool pressed, bool mouseOver,
                                     QWidget *widget, double zoom)
{
    const char *path = ":res/grid_header_tab_close.png";
    if (pressed)
        path = ":res/grid_header_tab_close_press.png";
    else if (mouseOver)
        path = ":res/grid_header_tab_close_over.png";
    const QPixmap cross = krv_dpi_scaled_picture(QString::fromLatin1(path), widget, zoom);

    painter.save();
    if (pressed && mouseOver) {
        const int shift = krv_DPIScaled(1, widget);
        painter.translate(shift, shift);
    }
    // A pixmap's size counts device pixels, so it is divided by the ratio before centring: 26 by
    // 26 pixels at ratio 2 take up 13 by 13. Undivided, the cross would sit too far up and left.
    const QSize size = cross.size() / cross.devicePixelRatio();
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect).topLeft(), cross);
    painter.restore();
}

// The view must not be null and must outlive the button, which keeps a bare pointer and reads it
// on each paint.
GridPinButtonPrimitive::GridPinButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridShadeButtonPrimitive(parent), m_view(view)
{}

QSize GridPinButtonPrimitive::sizeHint()
{
    return krv_DPIScaled(QSize(13, 13), control());
}

void GridPinButtonPrimitive::paintEvent(QPainter &painter)
{
    painter.save();
    if (isPressed() && isMouseOver())
        painter.translate(1, 1);
    // The option is read at paint time, so the pin holds no state that could differ from it; a
    // change shows with the next repaint.
    const auto kind =
        m_view->optionsref()->filterAutoHide() ? GridThemeManager::PinOffIcon : GridThemeManager::PinOnIcon;
    const QRect area = boundedRect();
    // Asks for a picture two pixels smaller each way: an area of 13 by 13 requests 11 by 11, which
    // leaves an edge of one pixel when centred.
    const QPixmap pin = krv_theme_icon(kind, area.size() - QSize(2, 2), m_view->grid());
    const QSize size = pin.size() / pin.devicePixelRatio();
    painter.drawPixmap(QStyle::alignedRect(control()->layoutDirection(), Qt::AlignCenter, size, area), pin);
    painter.restore();
}

} // namespace Korvan
