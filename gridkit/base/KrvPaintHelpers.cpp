/*
 * Draws an icon with a text beside it, and offers guards that put a painter's state back.
 * krv_paint_icon_and_text() takes the icon's width off the rectangle, elides the text to the rest
 * through a cache kept in function statics, then lets QPainter draw it or, when there are matches
 * to highlight, lays it out here. The guards save in the constructor and restore in the
 * destructor, so they must end before their painter does, and nested ones in reverse order. The
 * other helpers search object trees and draw frames and arrows.
 */
#include "KrvPaintHelpers.h"

#include "KrvStyleHelper.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace Korvan {
namespace {

using FormatRanges = QVector<QTextLayout::FormatRange>;

void paintIcon(QPainter &painter, Qt::LayoutDirection direction, const QRect &rect, const QPixmap &pixmap,
               Qt::Alignment alignment)
{
    // Alignment works in logical pixels and the source rectangle in the pixmap's own: a 32-pixel
    // icon at ratio 2 takes up 16.
    const qreal ratio = pixmap.devicePixelRatioF();
    const QRect aligned = QStyle::alignedRect(direction, alignment, pixmap.size() / ratio, rect);
    const QRect visible = aligned & rect;
    if (visible.isEmpty())
        return;
    // When the icon's left or top is cut off, the source starts as far in: 3 logical pixels at
    // ratio 2 skip 6 of the pixmap's.
    const QRectF source(QPointF(visible.topLeft() - aligned.topLeft()) * ratio, pixmap.size());
    painter.drawPixmap(QPointF(visible.topLeft()), pixmap, source);
}

FormatRanges highlightRanges(const QString &text, const QString &highlight, Qt::CaseSensitivity sensitivity,
                             const QPalette &palette)
{
    FormatRanges ranges;
    // An empty string is found at every position, so the loop below would never move on.
    if (highlight.isEmpty())
        return ranges;
    // The search resumes behind each match, so ranges never overlap: "aa" in "aaaa" is found at 0
    // and 2.
    for (int start = text.indexOf(highlight, 0, sensitivity); start >= 0;
         start = text.indexOf(highlight, start + highlight.size(), sensitivity)) {
        QTextCharFormat format;
        format.setBackground(palette.highlight());
        format.setForeground(palette.highlightedText());
        ranges.append({start, highlight.size(), format});
    }
    return ranges;
}

void paintHighlightedText(QPainter &painter, const QRect &rect, QString text, const QTextOption &option,
                          const FormatRanges &ranges)
{
    // QPainter::drawText() does the same, so the lines stay put when a highlight appears.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(text, painter.font(), painter.device());
    layout.setTextOption(option);
    const int leading = painter.fontMetrics().leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    const qreal spare = rect.height() - height;
    // Bottom is tested first because the caller adds AlignVCenter to whatever alignment it got, so
    // both flags can be set. With 14 pixels to spare the text moves down 14 for bottom, else 7.
    const int top = rect.top() + static_cast<int>(option.alignment().testFlag(Qt::AlignBottom) ? spare : spare / 2);
    layout.draw(&painter, QPointF(rect.left(), top), ranges);
}

/// The text that fits a width, elided when the whole does not.
struct FittedText
{
    QString shown;
    bool whole;
};

/// A text fits by the room its characters take as they are laid out, not by their ink, which can be narrower: the
/// ink of "6 Dec 2006" begins after its first digit's bearing, and the whole would be drawn past the area's edge.
FittedText fitText(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode elideMode, int width)
{
    QString shown = metrics.elidedText(text, elideMode, width);
    const bool whole = shown == text;
    return {std::move(shown), whole};
}

struct FitKey
{
    QString text;
    int width;
    Qt::TextElideMode elideMode;

    bool operator==(const FitKey &other) const
    {
        return width == other.width && elideMode == other.elideMode && text == other.text;
    }
};

// QHash finds this overload through FitKey's namespace, so it has to stay beside the type. Inside
// it, Qt's own overloads are hidden and need the leading "::".
uint qHash(const FitKey &key, uint seed = 0)
{
    // The elide modes run from 0 to 3, so width * 4 leaves room for them and no two pairs share a
    // number: width 50 with ElideRight (1) gives 201.
    return ::qHash(key.text, seed) ^ ::qHash(key.width * 4 + int(key.elideMode), seed);
}

/// fitText() for the painter's font, kept for the texts of the last font used: cells of one column often show the
/// same values, and measuring shapes the whole text again each time.
FittedText fitTextOnPainter(const QPainter &painter, const QString &text, Qt::TextElideMode elideMode, int width)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The statics below have no lock, so only the application's own thread may use them. Other
    // threads, and calls made before the application object exists, measure afresh.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return fitText(metrics, text, elideMode, width);

    constexpr int kept = 8192;
    static QFont font;
    static int dpi = 0;
    static QHash<FitKey, FittedText> fitted;
    const QFont &current = painter.font();
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // The keys hold neither font nor resolution, so a change of either makes every entry stale. A
    // full cache is dropped whole as well, which bounds its memory. isCopyOf() is the cheap test
    // and spares the full comparison when the font is shared.
    if (deviceDpi != dpi || !(current.isCopyOf(font) || current == font) || fitted.size() >= kept) {
        fitted.clear();
        font = current;
        dpi = deviceDpi;
    }
    const FitKey key{text, width, elideMode};
    auto found = fitted.constFind(key);
    if (found == fitted.constEnd())
        found = fitted.insert(key, fitText(metrics, text, elideMode, width));
    // Returned by value, since a later call may clear the table.
    return found.value();
}

bool hasDescendant(const QObject *parent, const char *className)
{
    const QObjectList &children = parent->children();
    return std::any_of(children.begin(), children.end(), [className](const QObject *child) {
        // inherits() compares names, namespace included, and accepts subclasses too.
        return child && (child->inherits(className) || hasDescendant(child, className));
    });
}

} // namespace

// Returns the room left for the text, even when nothing is written there. Without such room *fits
// stays false, while an empty text that has room counts as fitting.
QRect krv_paint_icon_and_text(QPainter &painter, Qt::LayoutDirection direction, const QPalette &palette,
                              const QRect &rect, const QPixmap &pixmap, Qt::Alignment iconAlignment,
                              const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode,
                              int spacing, bool *fits, const QString &highlight, Qt::CaseSensitivity highlightCase)
{
    if (fits)
        *fits = false;

    QRect textRect = rect;
    if (!pixmap.isNull()) {
        paintIcon(painter, direction, rect, pixmap, iconAlignment);
        // The icon's room comes off the side where reading starts, whatever iconAlignment says. A
        // 32-pixel pixmap at ratio 2 with a spacing of 4 takes 20.
        const int taken = static_cast<int>(pixmap.width() / pixmap.devicePixelRatioF()) + spacing;
        if (direction == Qt::LeftToRight)
            textRect.setLeft(textRect.left() + taken);
        else
            textRect.setRight(textRect.right() - taken);
    }
    if (textRect.isEmpty())
        return textRect;

    const FittedText fitted = fitTextOnPainter(painter, text, elideMode, textRect.width());
    if (fits)
        *fits = fitted.whole;
    const QString &shown = fitted.shown;
    if (shown.isEmpty())
        return textRect;

    QTextOption option(textAlignment | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    // The search runs over the elided text, so the positions suit what is drawn, and a match lost
    // to the ellipsis is not marked.
    const FormatRanges ranges = highlightRanges(shown, highlight, highlightCase, palette);
    if (ranges.isEmpty())
        painter.drawText(QRectF(textRect), shown, option);
    else
        paintHighlightedText(painter, textRect, shown, option, ranges);
    return textRect;
}

void krv_paint_keyboard_focus(QPainter *painter, const QRect &rect, const QColor &color)
{
    // The pen stays on the painter afterwards, and drawRect() also fills with whatever brush is
    // set, so the caller has to see to both.
    painter->setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen reaches one pixel to either side of its line, and drawRect() ends at left + width.
    // For a width of 100 from 0 the lines run at 1 and 98 and cover 0 to 99, just inside.
    painter->drawRect(rect.adjusted(1, 1, -2, -2));
}

KrvPen::KrvPen(QPainter *painter, const QColor &color, int width) : m_painter(painter), m_previous(painter->pen())
{
    painter->setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

KrvPen::~KrvPen()
{
    m_painter->setPen(m_previous);
}

KrvBrush::KrvBrush(QPainter *painter, const QColor &color, Qt::BrushStyle style)
    : m_painter(painter), m_previous(painter->brush())
{
    painter->setBrush(QBrush(color, style));
}

KrvBrush::~KrvBrush()
{
    m_painter->setBrush(m_previous);
}

// The clip is not among the saved parts, so one set while the guard lives outlasts it.
KrvPainterStateKeeper::KrvPainterStateKeeper(QPainter &painter)
    : m_painter(painter), m_transform(painter.worldTransform()), m_pen(painter.pen()), m_brush(painter.brush()),
      m_font(painter.font()), m_background(painter.background()), m_brushOrigin(painter.brushOrigin()),
      m_opacity(painter.opacity()), m_hints(painter.renderHints()), m_composition(painter.compositionMode()),
      m_backgroundMode(painter.backgroundMode()), m_direction(painter.layoutDirection()),
      m_worldMatrixEnabled(painter.worldMatrixEnabled())
{}

KrvPainterStateKeeper::~KrvPainterStateKeeper()
{
    // Most setters mark their part as changed even when given the same value, and a printer writes out every change.
    if (m_painter.worldMatrixEnabled() != m_worldMatrixEnabled)
        m_painter.setWorldMatrixEnabled(m_worldMatrixEnabled);
    if (m_painter.worldTransform() != m_transform)
        m_painter.setWorldTransform(m_transform);
    if (m_painter.pen() != m_pen)
        m_painter.setPen(m_pen);
    if (m_painter.brush() != m_brush)
        m_painter.setBrush(m_brush);
    if (!m_painter.font().isCopyOf(m_font) && m_painter.font() != m_font)
        m_painter.setFont(m_font);
    if (m_painter.background() != m_background)
        m_painter.setBackground(m_background);
    if (m_painter.brushOrigin() != m_brushOrigin)
        m_painter.setBrushOrigin(m_brushOrigin);
    if (m_painter.opacity() != m_opacity)
        m_painter.setOpacity(m_opacity);
    if (m_painter.renderHints() != m_hints) {
        // setRenderHints() touches only the hints it is given. Those switched on since are
        // therefore cleared first, then the saved ones are set again.
        m_painter.setRenderHints(m_painter.renderHints() & ~m_hints, false);
        m_painter.setRenderHints(m_hints, true);
    }
    if (m_painter.compositionMode() != m_composition)
        m_painter.setCompositionMode(m_composition);
    if (m_painter.backgroundMode() != m_backgroundMode)
        m_painter.setBackgroundMode(m_backgroundMode);
    if (m_painter.layoutDirection() != m_direction)
        m_painter.setLayoutDirection(m_direction);
}

namespace KrvPrivate {

bool krv_isExistWindowTitleBar(const QWidget *widget)
{
    return widget && widget->isWindow() && hasDescendant(widget, "Korvan::WindowTitleBar");
}

QWindow *krv_getWindow(const QWidget *widget)
{
    // Also null for a widget whose window has no native window yet.
    return widget ? widget->window()->windowHandle() : nullptr;
}

QWidget *krv_findChild(const QObject *parent, const char *className)
{
    if (!parent || !className)
        return nullptr;
    // Direct children are all tried before any is searched deeper, so a near match wins over one
    // nested under an earlier sibling.
    for (QObject *child : parent->children()) {
        if (child && child->inherits(className))
            return qobject_cast<QWidget *>(child);
    }
    for (const QObject *child : parent->children()) {
        if (QWidget *found = krv_findChild(child, className))
            return found;
    }
    return nullptr;
}

void draw3dRect(QPainter &painter, int x, int y, int w, int h, const QColor &topLeft, const QColor &bottomRight)
{
    StyleHelper::draw3dRectEx(painter, x, y, w, h, topLeft, bottomRight);
}

void drawArrow(const QStyle *style, const QStyleOptionToolButton *option, const QRect &rect, QPainter *painter,
               const QWidget *widget)
{
    QStyle::PrimitiveElement element = QStyle::PE_IndicatorArrowUp;
    switch (option->arrowType) {
    case Qt::UpArrow:
        break;
    case Qt::DownArrow:
        element = QStyle::PE_IndicatorArrowDown;
        break;
    case Qt::LeftArrow:
        element = QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::RightArrow:
        element = QStyle::PE_IndicatorArrowRight;
        break;
    default:
        // NoArrow ends here, and nothing is drawn.
        return;
    }
    // A fresh option confines the arrow to rect, where the button's own option would bring the
    // whole button's rectangle. The state is carried over so that the style can show a disabled or
    // pressed arrow.
    QStyleOption arrow;
    arrow.rect = rect;
    arrow.palette = option->palette;
    arrow.state = option->state;
    style->drawPrimitive(element, &arrow, painter, widget);
}

} // namespace KrvPrivate
} // namespace Korvan
