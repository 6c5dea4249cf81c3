#include "KrvCommonStylePrivate.h"

#include "KrvDpi.h"
#include "KrvPaintHelpers.h"
#include "KrvStyleHelper.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

#include <QPainterPath>

namespace Korvan {

using namespace StyleSupport;

namespace {

enum class Placement { Basis, Outer, Cross };
enum class Glyph { None, Left, Right, Top, Bottom, SideBySide, Stacked, Whole };

struct Marker
{
    CommonStyle::DockMarkerType type;
    Placement placement;
    Glyph glyph;
};

constexpr Marker markers[] = {
    {CommonStyle::MarkerBasisCross, Placement::Basis, Glyph::None},
    {CommonStyle::MarkerBasisWideCross, Placement::Basis, Glyph::None},
    {CommonStyle::MarkerOuterLeft, Placement::Outer, Glyph::Left},
    {CommonStyle::MarkerOuterRight, Placement::Outer, Glyph::Right},
    {CommonStyle::MarkerOuterTop, Placement::Outer, Glyph::Top},
    {CommonStyle::MarkerOuterBottom, Placement::Outer, Glyph::Bottom},
    {CommonStyle::MarkerCrossLeft, Placement::Cross, Glyph::Left},
    {CommonStyle::MarkerCrossRight, Placement::Cross, Glyph::Right},
    {CommonStyle::MarkerCrossTop, Placement::Cross, Glyph::Top},
    {CommonStyle::MarkerCrossBottom, Placement::Cross, Glyph::Bottom},
    {CommonStyle::MarkerWideCrossLeft, Placement::Cross, Glyph::Left},
    {CommonStyle::MarkerWideCrossRight, Placement::Cross, Glyph::Right},
    {CommonStyle::MarkerWideCrossTop, Placement::Cross, Glyph::Top},
    {CommonStyle::MarkerWideCrossBottom, Placement::Cross, Glyph::Bottom},
    {CommonStyle::MarkerSplitLeft, Placement::Cross, Glyph::SideBySide},
    {CommonStyle::MarkerSplitRight, Placement::Cross, Glyph::SideBySide},
    {CommonStyle::MarkerSplitTop, Placement::Cross, Glyph::Stacked},
    {CommonStyle::MarkerSplitBottom, Placement::Cross, Glyph::Stacked},
    {CommonStyle::MarkerCenter, Placement::Cross, Glyph::Whole},
};

const Marker *findMarker(const QStyleOption *option)
{
    if (const auto *dock = qstyleoption_cast<const DockMarkerStyleOption *>(option)) {
        for (const Marker &marker : markers) {
            if (marker.type == uint(dock->markerType))
                return &marker;
        }
    }
    return nullptr;
}

/// The outline of the little window, in the units of a marker 40 wide.
QRectF windowOutline(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Left:
        return {8, 8, 11, 23};
    case Glyph::Right:
        return {20, 8, 11, 23};
    case Glyph::Top:
        return {8, 8, 23, 11};
    case Glyph::Bottom:
        return {8, 20, 23, 11};
    default:
        return {8, 8, 23, 23};
    }
}

QPolygonF arrowTriangle(Glyph glyph, const QSize &size, const QWidget *widget)
{
    const qreal unit = krv_DPIScaledF(1.0, widget);
    const qreal depth = 4 * unit;
    const qreal halfBase = 5 * unit;
    const bool pointsBack = glyph == Glyph::Left || glyph == Glyph::Top;
    const qreal base = pointsBack ? 26 * unit + depth : 10 * unit;
    const qreal tip = pointsBack ? base - depth : base + depth;

    if (glyph == Glyph::Left || glyph == Glyph::Right) {
        const qreal y = size.height() / 2.0;
        return QVector<QPointF>{{base, y - halfBase}, {base, y + halfBase}, {tip, y}};
    }
    if (glyph == Glyph::Top || glyph == Glyph::Bottom) {
        const qreal x = size.width() / 2.0;
        return QVector<QPointF>{{x - halfBase, base}, {x + halfBase, base}, {x, tip}};
    }
    return {};
}

void drawMarkerBackground(const QPolygonF &shape, const QPalette &palette, QPainter *painter)
{
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    QColor fill = palette.window().color();
    fill.setAlphaF(0.6);
    painter->fillPath(path, fill);
    painter->strokePath(path, palette.dark().color());
}

QPolygon phantomOutline(const DockPhantomStyleOption *phantom)
{
    const int border = phantom->borderWidth;
    const int half = qRound(border / 2.0);
    const QRect line = phantom->rect.adjusted(half, half, -half, -half);
    const QRect &tab = phantom->tabRect;

    if (tab.isValid() && phantom->tabSide == DockPhantomStyleOption::TabAbove) {
        const int x = line.left() + tab.width() + border;
        const int y = line.top() + tab.height();
        return QVector<QPoint>{line.topLeft(),     {x, line.top()},   {x, y},        {line.right(), y},
                               line.bottomRight(), line.bottomLeft(), line.topLeft()};
    }
    if (tab.isValid() && phantom->tabSide == DockPhantomStyleOption::TabBelow) {
        const int x = line.left() + tab.width();
        const int y = line.bottom() - tab.height() + border;
        return QVector<QPoint>{line.topLeft(),    line.bottomLeft(), {x, line.bottom()}, {x, y},
                               {line.right(), y}, line.topRight(),   line.topLeft()};
    }
    return QVector<QPoint>{line.topLeft(), line.bottomLeft(), line.bottomRight(), line.topRight(), line.topLeft()};
}

void fillPhantom(const DockPhantomStyleOption *phantom, QPainter *painter)
{
    const int border = phantom->borderWidth;
    const QRect &rect = phantom->rect;
    QRect body = rect.adjusted(border, border, -border, -border);
    QRect tab(body.topLeft(), phantom->tabRect.size());
    if (phantom->tabSide == DockPhantomStyleOption::TabAbove) {
        body.setTop(body.top() + tab.height());
    } else if (phantom->tabSide == DockPhantomStyleOption::TabBelow) {
        body.setBottom(rect.bottom() - tab.height());
        tab.moveBottom(rect.bottom() - border);
    } else {
        tab = body;
    }

    const QColor color = phantom->palette.highlight().color();
    if (phantom->tabRect.isValid())
        painter->fillRect(tab, color);
    painter->fillRect(body, color);
}

void drawTitleBackground(const QStyleOption *option, const QColor &activeColor, QPainter *painter)
{
    const QColor window = option->palette.window().color();
    const KrvBrush brush(painter, hasState(option, QStyle::State_Active) ? activeColor : window.darker(110));
    const KrvPen pen(painter, window.darker(130));
    painter->drawRect(option->rect.adjusted(0, 1, -1, -3));
}

void drawDockTitleBar(const QStyle *style, const DockTitleBarStyleOption *bar, QPainter *painter, const QWidget *widget)
{
    const PainterState state(painter);
    drawTitleBackground(bar, StyleHelper::colorMakeLighter(bar->palette.window().color().rgb(), 0.5), painter);
    if (!bar->icon.isNull()) {
        const int side = style->pixelMetric(QStyle::PM_SmallIconSize, bar, widget);
        style->drawItemPixmap(painter, bar->titleIconRect, Qt::AlignCenter, bar->icon.pixmap(side, side));
    }
    const QRect textRect = bar->titleTextRect.adjusted(6, 0, 0, 0);
    const QString title = painter->fontMetrics().elidedText(bar->title, Qt::ElideMiddle, textRect.width());
    style->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, bar->palette, true,
                        title, QPalette::WindowText);
}

} // namespace

bool CommonStylePrivate::drawDockMarker(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    drawHighDpiDockMarker(option, painter, widget);
    return true;
}

bool CommonStylePrivate::drawHighDpiDockMarker(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const Marker *marker = findMarker(option);
    if (!marker)
        return false;
    if (marker->placement == Placement::Basis)
        return drawHighDpiBasisDockMarker(option, painter, widget);

    DockMarkerStyleOption placed = *static_cast<const DockMarkerStyleOption *>(option);
    if (marker->placement == Placement::Outer) {
        drawHighDpiBasisCenterDockMarker(&placed, painter, widget);
        drawHighDpiAreaDockMarker(&placed, painter, widget);
    } else {
        const int side = dpiScaled(40, widget);
        placed.rect = QRect(placed.position.toPoint(), QSize(side, side));
    }
    drawHighDpiWindowDockMarker(&placed, painter, widget);
    drawHighDpiArrowDockMarker(&placed, painter, widget);
    return true;
}

bool CommonStylePrivate::drawHighDpiBasisDockMarker(const QStyleOption *option, QPainter *painter,
                                                    const QWidget *widget) const
{
    const QRectF rect = option->rect;
    const qreal reach = (qMax(rect.width(), rect.height()) - 1) / 2;
    const qreal arm = dpiScaledF(20, widget);
    const qreal bevel = dpiScaledF(30, widget);

    QPolygonF quarter(QVector<QPointF>{{arm, -reach}, {arm, -bevel}, {bevel, -arm}, {reach, -arm}});
    QPolygonF cross;
    for (int i = 0; i < 4; ++i) {
        cross += quarter;
        quarter = QTransform().rotate(90).map(quarter);
    }
    drawMarkerBackground(cross.translated(rect.center()), option->palette, painter);
    return true;
}

bool CommonStylePrivate::drawHighDpiBasisCenterDockMarker(const QStyleOption *option, QPainter *painter,
                                                          const QWidget *) const
{
    const PainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    drawMarkerBackground(QRectF(option->rect), option->palette, painter);
    return true;
}

bool CommonStylePrivate::drawHighDpiWindowDockMarker(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *widget) const
{
    const Marker *marker = findMarker(option);
    if (!marker || marker->glyph == Glyph::None)
        return false;

    const QColor color = option->palette.highlight().color();
    const PainterState state(painter);
    painter->setPen(color);
    drawHighDpiAreaDockMarker(option, painter, widget);
    drawHighDpiWindowClientDockMarker(option, painter, widget);

    // The marker's rectangle is in device pixels already; only the glyph's own lengths are scaled.
    painter->translate(option->rect.topLeft());
    const qreal unit = dpiScaledF(1, widget);
    const QTransform toPixels = QTransform::fromScale(unit, unit);
    const QRectF outline = toPixels.mapRect(windowOutline(marker->glyph));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(outline);
    painter->fillRect(QRectF(outline.topLeft(), QSizeF(outline.width(), 3 * unit)), color);

    painter->setPen(QPen(color, 1, Qt::DashLine));
    if (marker->glyph == Glyph::SideBySide)
        painter->drawLine(toPixels.map(QLineF(19.5, 11, 19.5, 31)));
    else if (marker->glyph == Glyph::Stacked)
        painter->drawLine(toPixels.map(QLineF(8, 21, 31, 21)));
    return true;
}

bool CommonStylePrivate::drawHighDpiArrowDockMarker(const QStyleOption *option, QPainter *painter,
                                                    const QWidget *widget) const
{
    const Marker *marker = findMarker(option);
    if (!marker)
        return false;

    const PainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.mid().color());
    painter->translate(option->rect.topLeft());
    painter->drawPolygon(arrowTriangle(marker->glyph, option->rect.size(), widget));
    return true;
}

bool CommonStylePrivate::drawDockWidgetPhantom(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    const auto *phantom = qstyleoption_cast<const DockPhantomStyleOption *>(option);
    if (!phantom)
        return false;

    if (!phantom->hatchedOnly) {
        fillPhantom(phantom, painter);
        const KrvPen pen(painter, Qt::gray, phantom->borderWidth);
        painter->drawPolyline(phantomOutline(phantom));
    } else if (phantom->rect.isValid()) {
        const KrvBrush brush(painter, Qt::gray, Qt::Dense3Pattern);
        painter->drawRect(phantom->rect.adjusted(0, 0, -1, -1));
    }
    return true;
}

bool CommonStylePrivate::drawDockAutoHideFrameWindow(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *) const
{
    const auto *window = qstyleoption_cast<const AutoHideWindowStyleOption *>(option);
    if (!window)
        return false;

    const QRect &rect = window->rect;
    const QPalette &palette = window->palette;
    const auto column = [&](int x, QPalette::ColorRole role) {
        painter->fillRect(x, rect.top(), 1, rect.height(), palette.color(role));
    };
    const auto row = [&](int y, QPalette::ColorRole role) {
        painter->fillRect(rect.left(), y, rect.width(), 1, palette.color(role));
    };

    painter->fillRect(rect, palette.window().color());
    switch (window->position) {
    case AutoHideWindowStyleOption::RightBorder:
        column(rect.right() - 1, QPalette::Shadow);
        column(rect.right() - 2, QPalette::Dark);
        break;
    case AutoHideWindowStyleOption::LeftBorder:
        column(rect.left() + 1, QPalette::Light);
        break;
    case AutoHideWindowStyleOption::BottomBorder:
        row(rect.bottom() - 1, QPalette::Shadow);
        row(rect.bottom() - 2, QPalette::Dark);
        break;
    case AutoHideWindowStyleOption::TopBorder:
        row(rect.top() + 1, QPalette::Light);
        break;
    default:
        break;
    }
    return true;
}

bool CommonStylePrivate::drawFrameDockWidget(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!qstyleoption_cast<const QStyleOptionFrame *>(option)
        || !(isA(widget, "Korvan::DockTabbedLayoutPanel") || isA(widget, "Korvan::DockBarSite")))
        return false;
    painter->fillRect(option->rect, option->palette.window().color());
    return true;
}

bool CommonStylePrivate::drawDockWidgetTitle(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (isA(widget, "Korvan::DockTitleBar")) {
        // Qt's own dock option has a type of its own and none of the record's fields.
        const auto *bar = qstyleoption_cast<const DockTitleBarStyleOption *>(option);
        if (!bar || bar->type != QStyleOption::SO_Default)
            return false;
        drawDockTitleBar(proxy(), bar, painter, widget);
        return true;
    }

    const auto *dock = qstyleoption_cast<const QStyleOptionDockWidget *>(option);
    if (!dock || !isA(widget, "Korvan::DockTabbedLayoutPanel"))
        return false;
    if (dock->verticalTitleBar) {
        const QRect &rect = dock->rect;
        painter->translate(rect.left() - 1, rect.top() + rect.width());
        painter->rotate(-90);
        painter->translate(1 - rect.left(), -rect.top());
    }
    drawTitleBackground(dock, dock->palette.highlight().color().lighter(150), painter);
    return true;
}

int CommonStylePrivate::dockStyleHint(QStyle::StyleHint hint, const QStyleOption *, const QWidget *,
                                      QStyleHintReturn *) const
{
    if (hint == CommonStyle::SH_DockSysMenuButtonVisible)
        return m_styleConfig.styleHint(QString(), QStringLiteral("DockSysMenuButtonVisible"), 0);
    return hint == CommonStyle::SH_DockFlatFrame;
}

QPixmap CommonStylePrivate::dockStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                               const QWidget *widget) const
{
    if (pixmap != CommonStyle::SP_DockPin && pixmap != CommonStyle::SP_DockPinned)
        return {};
    return m_symbolIcon.standardSymbolPixmap(pixmap, option, widget);
}

} // namespace Korvan
