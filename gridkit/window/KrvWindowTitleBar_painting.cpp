#include "KrvWindowTitleBar_p.h"

#include "KrvBackstageWidget.h"
#include "KrvCommonStyle.h"
#include "KrvMaterialWidget.h"
#include "KrvPlatform.h"
#include "KrvQtExports_p.h"
#include "KrvStyleOption.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace Korvan {
namespace {

constexpr int inactiveFrameDarkness = 150;
constexpr qreal desktopBlurRadius = 128;

/// The wallpaper as the desktop shows it.
QImage placedWallpaper(QImage wallpaper, int placement, const QSize &size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    switch (placement) {
    case DesktopTiled:
        painter.fillRect(canvas.rect(), QBrush(wallpaper));
        return canvas;
    case DesktopStretched:
        wallpaper = wallpaper.scaled(size, Qt::IgnoreAspectRatio);
        break;
    case DesktopFitted:
        wallpaper = wallpaper.scaled(size, Qt::KeepAspectRatio);
        break;
    case DesktopFilled:
        wallpaper = wallpaper.scaled(size, Qt::KeepAspectRatioByExpanding);
        break;
    default:
        break;
    }
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wallpaper.size(), canvas.rect()),
                      wallpaper);
    return canvas;
}

} // namespace

ExendedView::ExendedView(WindowTitleBarPrivate *frame, QWidget *window) : QWidget(window), m_frame(frame)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A style sheet's background for every QWidget would hide the content.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ExendedView::paintEvent(QPaintEvent *event)
{
    const QRegion region = m_frame->getNonClientRegion() & event->region();
    if (region.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRegion(region);
    m_frame->paintNonClientEvent(&painter, Qt::NoSection);
}

QPalette::ColorGroup WindowTitleBarPrivate::colorGroup() const
{
    return isActive() ? QPalette::Active : QPalette::Inactive;
}

QColor WindowTitleBarPrivate::frameColor() const
{
    return m_window ? m_palette.color(colorGroup(), QPalette::Shadow) : QColor();
}

QString WindowTitleBarPrivate::titleBarText() const
{
    if (!m_window)
        return {};
    QString title = m_window->windowTitle();
    // The native window has the title with Qt's placeholder for the "modified" mark filled in.
    if (title.contains(QLatin1String("[*]")) && m_window->windowHandle())
        title = m_window->windowHandle()->title();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QPalette WindowTitleBarPrivate::optionPalette() const
{
    QPalette palette = m_palette;
    if (options.extendView) {
        palette = m_window->palette();
        palette.setColor(QPalette::Window, Qt::transparent);
        palette.setColor(QPalette::Shadow, frameColor());
    }
    palette.setCurrentColorGroup(colorGroup());

    if (hasCustomBackground()) {
        const QColor &color = options.backgroundColor;
        if (!options.extendView)
            palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Shadow, isActive() ? color : color.darker(inactiveFrameDarkness));
    }
    return palette;
}

void WindowTitleBarPrivate::initTitleBarOption(QStyleOptionTitleBar &option) const
{
    if (!m_window)
        return;
    option.initFrom(m_window);
    option.rect = getTitleBarRect();
    option.palette = optionPalette();
    option.text = titleBarText();
    option.icon = m_windowIcon;
    option.titleBarFlags = m_savedFlags;
    option.titleBarState = static_cast<int>(m_window->windowState()) | (isActive() ? QStyle::State_Active : 0);

    const bool pressed = m_pressedControl != QStyle::SC_None;
    option.subControls = QStyle::SC_All;
    option.activeSubControls = !pressed || m_hoverControl == m_pressedControl ? m_hoverControl : QStyle::SC_None;
    option.state.setFlag(QStyle::State_Active, isActive());
    option.state.setFlag(QStyle::State_Sunken, pressed);
    option.state.setFlag(QStyle::State_MouseOver,
                         m_hoverControl != QStyle::SC_None && m_hoverControl != QStyle::SC_TitleBarLabel);
}

void WindowTitleBarPrivate::initFrameOption(FrameStyleOption &option, Qt::WindowFrameSection section) const
{
    option.initFrom(m_window);
    option.features = QStyleOptionFrame::Flat;
    option.frameShape = QFrame::StyledPanel;
    option.lineWidth = m_window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_window);
    option.midLineWidth = borderThickness() - option.lineWidth;
    option.section = section;
    option.state.setFlag(QStyle::State_Active, isActive());

    option.rect = QRect(QPoint(), m_windowSize);
    if (section == Qt::LeftSection || section == Qt::RightSection)
        option.rect.setWidth(borderThickness());
    else if (section == Qt::BottomSection)
        option.rect.setHeight(borderThickness());
}

void WindowTitleBarPrivate::paintNonClientEvent(QPainter *painter, Qt::WindowFrameSection section)
{
    if (!m_window)
        return;
    QStyleOptionTitleBar option;
    initTitleBarOption(option);
    const bool withTitle = section == Qt::NoSection || section == Qt::TitleBarArea;

    if (withTitle)
        paintCaption(painter, option);
    if (!hasCustomBackground() && section != Qt::TitleBarArea)
        paintBorder(painter, option, section);
    if (withTitle)
        paintCaptionContent(painter, option);
}

/// The background and the caption buttons.
void WindowTitleBarPrivate::paintCaption(QPainter *painter, QStyleOptionTitleBar option) const
{
    if (hasCustomBackground()) {
        // The style paints its background along with the label.
        option.subControls.setFlag(QStyle::SC_TitleBarLabel, false);
        const QColor color =
            isActive() ? options.backgroundColor : m_window->palette().color(QPalette::Inactive, QPalette::Window);
        for (const QRect &rect : painter->clipRegion())
            painter->fillRect(rect, color);
    }
    option.subControls.setFlag(QStyle::SC_TitleBarSysMenu, false);
    option.icon = QIcon();
    option.text.clear();

    painter->save();
    m_window->style()->drawComplexControl(QStyle::CC_TitleBar, &option, painter, m_window);
    painter->restore();
}

void WindowTitleBarPrivate::paintBorder(QPainter *painter, const QStyleOptionTitleBar &titleBar,
                                        Qt::WindowFrameSection section) const
{
    FrameStyleOption option;
    initFrameOption(option, section);
    option.palette = titleBar.palette;

    painter->save();
    if (section == Qt::NoSection)
        painter->setClipRect(option.rect.adjusted(0, titleBar.rect.height(), 0, 0), Qt::IntersectClip);
    m_window->style()->drawPrimitive(QStyle::PE_FrameWindow, &option, painter, m_window);
    painter->restore();
}

/// The custom widget, the system button and the title.
void WindowTitleBarPrivate::paintCaptionContent(QPainter *painter, QStyleOptionTitleBar option)
{
    if (widget()) {
        // A widget cannot be made smaller than its minimum size.
        painter->save();
        painter->setClipRect(m_host->geometry().marginsRemoved(m_host->margins()), Qt::IntersectClip);
        m_host->paintContent(*painter);
        painter->restore();
    }

    if (options.sysButtonKind != WindowTitleBar::NoSysButton) {
        option.rect = getSubControlRect(QStyle::SC_TitleBarSysMenu);
        if (option.activeSubControls != QStyle::SC_TitleBarSysMenu)
            option.state = QStyle::State_None;
        paintTitleBarSysButton(painter, option);
    }

    option.rect = m_labelRect;
    option.titleBarState = 0;
    paintTitleBarText(painter, option);
}

void WindowTitleBarPrivate::paintTitleBarSysButton(QPainter *painter, const QStyleOptionTitleBar &option)
{
    const QStyle *style = m_window->style();
    if (options.sysButtonKind == WindowTitleBar::BackButton) {
        style->drawControl(CommonStyle::CE_NavigationBackButton, &option, painter, m_window);
        return;
    }
    const int side = style->pixelMetric(QStyle::PM_SmallIconSize, &option, m_window);
    const QPixmap pixmap = option.icon.pixmap(QSize(side, side));
    const qreal ratio = pixmap.devicePixelRatio();
    const QSize size(static_cast<int>(pixmap.width() / ratio), static_cast<int>(pixmap.height() / ratio));
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, option.rect), pixmap);
}

void WindowTitleBarPrivate::paintTitleBarText(QPainter *painter, const QStyleOptionTitleBar &option)
{
    if (option.rect.isEmpty())
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const bool fits = metrics.boundingRect(option.text).width() <= option.rect.width();
    QTextOption layout(fits ? Qt::AlignCenter : Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);

    painter->setPen(option.palette.color(colorGroup(), QPalette::WindowText));
    painter->drawText(QRectF(option.rect),
                      fits ? option.text : metrics.elidedText(option.text, Qt::ElideRight, option.rect.width()),
                      layout);
}

void WindowTitleBarPrivate::paintMaterialBehindWindow(QPainter *painter, QWidget *widget)
{
    if (!widget || !krv_blurBehindEnabled(widget))
        return;
    if (!krv_blurBehindSupported()) {
        painter->drawPixmap(QPointF(), behindWindowBackground(), QRectF(widget->mapToGlobal(QPoint()), widget->size()));
        return;
    }
    // The system blurs what shows through.
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Clear);
    painter->fillRect(widget->rect(), Qt::white);
    painter->restore();
}

const QPixmap &WindowTitleBarPrivate::behindWindowBackground()
{
    if (!m_behindWindow.isNull())
        return m_behindWindow;
    m_behindWindow = QPixmap(krv_availableGeometry(nullptr).size());
    m_behindWindow.fill(Qt::transparent);

    const QImage wallpaper = krv_getDesktopImage();
    if (!wallpaper.isNull()) {
        QImage desktop = placedWallpaper(wallpaper, krv_getDesktopAspectStyle(), m_behindWindow.size());
        QPainter painter(&m_behindWindow);
        qt_blurImage(&painter, desktop, desktopBlurRadius, false, false);
    }
    return m_behindWindow;
}

void WindowTitleBarPrivate::updateMaterialWidgets()
{
    if (!options.blurBehind || krv_blurBehindSupported())
        return;
    const QList<MaterialWidget *> materials = m_window->findChildren<MaterialWidget *>();
    for (MaterialWidget *material : materials) {
        if (material->blendType() == MaterialWidget::BackgroundBlend)
            material->repaint();
    }
}

} // namespace Korvan
