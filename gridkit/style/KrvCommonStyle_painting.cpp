/*
 * Holds the painting helpers shared by the style: scaling by screen resolution, highlight panels,
 * outlines, small icons and arrows, and the shortening of texts that do not fit. An arrow is one
 * upward image that is turned and then fitted into its rectangle by drawIconDp(). Text is
 * shortened in two passes: layOutLines() breaks it into lines and notes where the room ends, and
 * calculateElidedText() then joins the visible lines and puts in the ellipsis.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvDpi.h"
#include "KrvStyleSupport_p.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QTextLayout>

namespace Korvan {

using namespace StyleSupport;

namespace {

constexpr QChar Ellipsis(0x2026);

// Pressed and merely hovered items differ only in the flag handed to buttonHighlightColor().
void drawHighlight(const CommonStylePrivate *d, const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    const bool pressed = isSunken(option);
    drawInsetPanel(painter, option->rect, d->buttonHighlightColor(option->palette, pressed, false, widget),
                   d->buttonHighlightColor(option->palette, pressed, true, widget));
}

struct TextBlock
{
    qreal height = 0;
    /// The last line that fits, when further ones do not.
    int lastVisibleLine = -1;
};

/// A negative \a maxHeight lays out all the lines.
TextBlock layOutLines(QTextLayout &layout, int width, int maxHeight)
{
    TextBlock block;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, block.height));
        block.height += line.height();
        // Takes the next line to be as high as this one. With 40 pixels and lines of 15, the
        // second line ends at 30, a third would need 45, and the loop stops. The first line is
        // kept even if it is too high itself.
        if (maxHeight >= 0 && block.height + line.height() > maxHeight) {
            // Creating one more line shows whether text is left. That line stays in the layout and
            // is counted by lineCount(), but its height is not added to the block.
            if (layout.createLine().isValid())
                block.lastVisibleLine = line.lineNumber();
            break;
        }
    }
    layout.endLayout();
    return block;
}

} // namespace

bool CommonStylePrivate::isUse96Dpi()
{
    return QCoreApplication::testAttribute(Qt::AA_Use96Dpi);
}

int CommonStylePrivate::dpiScaled(int value, const QWidget *widget)
{
    return krv_DPIScaled(value, widget);
}

double CommonStylePrivate::dpiScaled(double value, const QStyleOption *option)
{
    // A value of 10 becomes 15 when the option's font is at 144 dpi. It stays 10 without an option
    // or when the application is fixed at 96 dpi.
    return isUse96Dpi() || !option ? value : option->fontMetrics.fontDpi() * value / 96;
}

double CommonStylePrivate::dpiScaledF(double value, const QWidget *widget)
{
    return krv_DPIScaledF(value, widget);
}

void CommonStylePrivate::drawHighlightButton(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (isEnabled(option) && (isSunken(option) || isHovered(option)))
        drawHighlight(this, option, painter, widget);
}

void CommonStylePrivate::drawHighlightItemGallery(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    // A checked item is highlighted even without the mouse over it, but in the hover colours, as
    // drawHighlight() looks only at the pressed state.
    if (isEnabled(option) && (isSunken(option) || isChecked(option) || isHovered(option)))
        drawHighlight(this, option, painter, nullptr);
}

void CommonStylePrivate::drawRectDPI(QPainter *painter, const QRect &rect)
{
    // Moves the outline by half the pen so that the stroke stays inside. A pen of 1 on a 10 by 10
    // rectangle at the origin runs from 0.5 to 9.5 and covers exactly 0 to 10.
    const qreal width = painter->pen().widthF();
    painter->drawRect(QRectF(rect.left() + width / 2, rect.top() + width / 2, rect.width() - (1 + width) / 2,
                             rect.height() - (1 + width) / 2));
}

void CommonStylePrivate::drawLineDPI(QPainter *painter, const QRect &rect, bool left, bool top, bool right, bool bottom)
{
    const qreal half = painter->pen().widthF() / 2;
    const qreal x1 = rect.left() + half;
    const qreal y1 = rect.top() + half;
    const qreal x2 = rect.width() - half;
    const qreal y2 = rect.height() - half;
    if (left)
        painter->drawLine(QLineF(x1, y1, x1, y2));
    if (top)
        painter->drawLine(QLineF(rect.left() - half, y1, x2, y1));
    if (right)
        painter->drawLine(QLineF(x2, y1, x2, y2));
    if (bottom)
        painter->drawLine(QLineF(x1, y2, rect.width() + half, y2));
}

void CommonStylePrivate::roundedAngle(QPainterPath &path, const QRectF &rect, bool topOnly, qreal xRadius,
                                      qreal yRadius)
{
    const QRectF box = rect.normalized();
    if (box.isNull())
        return;

    // The radii are limited to half the box, so opposite corners cannot overlap. A box of 20 by 10
    // with radii of 8 gets corner ellipses of 16 by 10, which leaves dx at 4 and dy at 0.
    const QSizeF size(2 * qMin(xRadius, box.width() / 2), 2 * qMin(yRadius, box.height() / 2));
    const QRectF topLeft(box.topLeft(), size);
    const qreal dx = box.width() - size.width();
    const qreal dy = box.height() - size.height();
    path.arcMoveTo(topLeft, 180);
    // Negative sweeps run clockwise from the left edge, and arcTo() joins the arcs with straight
    // lines.
    path.arcTo(topLeft, 180, -90);
    path.arcTo(topLeft.translated(dx, 0), 90, -90);
    // The path stays open at the right edge, so the caller has to finish the outline.
    if (topOnly)
        return;
    path.arcTo(topLeft.translated(dx, dy), 0, -90);
    path.arcTo(topLeft.translated(0, dy), 270, -90);
    path.closeSubpath();
}

void CommonStylePrivate::drawIcon(const QPixmap &pixmap, QPainter *painter, const QRect &rect)
{
    painter->drawPixmap(rect.topLeft(), pixmap);
}

void CommonStylePrivate::drawIconDp(const QPixmap &pixmap, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget)
{
    const QRect &rect = option->rect;
    const int side = std::min({rect.width(), rect.height(), dpiScaled(12, widget)});
    // Has to come before the size is computed, which divides by the pixmap's width or height.
    if (pixmap.isNull() || side <= 0)
        return;

    // The longer side gets the full length and the other keeps the proportion: a 16 by 8 pixmap
    // with a side of 12 is drawn 12 by 6.
    const QSize size = pixmap.width() > pixmap.height() ? QSize(side, side * pixmap.height() / pixmap.width())
                                                        : QSize(side * pixmap.width() / pixmap.height(), side);
    // In a rectangle 20 wide, a pixmap 12 wide starts at 9 - 5 = 4 and leaves 4 pixels on both
    // sides.
    const QPoint corner = rect.center() - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2);
    const PainterState state(painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(corner, size), pixmap);
}

bool CommonStylePrivate::drawIndicatorArrowDp(QStyle::PrimitiveElement element, const QStyleOption *option,
                                              QPainter *painter, const QWidget *widget) const
{
    // Returns true although nothing is painted: a rectangle this small counts as done, while false
    // below means there was no image.
    if (option->rect.width() <= 1 || option->rect.height() <= 1)
        return true;
    const QPixmap up = proxy()->standardPixmap(QStyle::SP_ArrowUp, option, widget);
    if (up.isNull())
        return false;

    QTransform turn;
    if (element == QStyle::PE_IndicatorArrowDown)
        turn.rotate(180);
    else if (element == QStyle::PE_IndicatorArrowLeft)
        turn.rotate(-90);
    else if (element == QStyle::PE_IndicatorArrowRight)
        turn.rotate(90);
    drawIconDp(up.transformed(turn), option, painter, widget);
    return true;
}

bool CommonStylePrivate::canWordWrap(const QRect &rect, const QFontMetrics &metrics, const QString &text,
                                     int *lineHeight)
{
    const int height = metrics.height();
    if (height == 0)
        return false;
    if (lineHeight)
        *lineHeight = height;
    const QRect bounds =
        metrics.boundingRect(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, text);
    // True only for a text that takes two lines, not one or three. Rounding absorbs extra line
    // spacing: 35 pixels at a line height of 16 still count as two. The line height is handed back
    // even when the answer is false.
    return qRound(qreal(bounds.height()) / height) == 2;
}

// Returns the visible part of the text as one string. Lines broken by width are joined without a
// separator, so the result must be drawn with the same wrapping and width. paintStart may be null;
// if given, it receives the point where the first visible line starts.
QString CommonStylePrivate::calculateElidedText(const QString &text, const QTextOption &textOption, const QFont &font,
                                                const QRect &rect, Qt::Alignment verticalAlignment,
                                                Qt::TextElideMode elideMode, int flags, bool elideLastVisibleLine,
                                                QPointF *paintStart)
{
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    // A centred text that is too high shows its beginning, not its middle.
    const bool stopAtBottom = paintStart && verticalAlignment.testFlag(Qt::AlignVCenter);
    const TextBlock block = layOutLines(layout, rect.width(), stopAtBottom ? qMax(0, rect.height()) : -1);
    const int blockTop =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, verticalAlignment, QSize(rect.width(), int(block.height)), rect)
            .top();
    if (paintStart)
        *paintStart = QPointF(rect.left(), blockTop);

    QString result;
    qreal height = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        // Bottom-aligned text can begin above the rectangle. Three lines of 15 in a height of 30
        // start at -15, so the first is dropped and the start moves down to 0.
        if (blockTop + height <= rect.top()) {
            if (paintStart)
                paintStart->ry() += line.height();
            continue;
        }

        const bool hasNext = i + 1 < layout.lineCount();
        // The next line counts as hidden if its middle lies below the rectangle. With lines of 15
        // after two lines, the middle rounds to 38: hidden in a height of 35, but not in 40.
        const bool nextIsMostlyHidden =
            elideLastVisibleLine && hasNext
            && qRound(height + layout.lineAt(i + 1).height() / 2) + blockTop > rect.bottom() + 1;
        const bool lastVisible = i == block.lastVisibleLine || nextIsMostlyHidden;
        QString part = text.mid(line.textStart(), line.textLength());
        if (lastVisible) {
            // The separator goes first, or the ellipsis would land on a line of its own.
            if (part.endsWith(QChar::LineSeparator))
                part.chop(1);
            part += Ellipsis;
        }
        if (lastVisible || line.naturalTextWidth() > rect.width()) {
            part = QFontMetrics(font).elidedText(part, elideMode, rect.width(), flags);
            // Shortening may have cut off the separator, and without it the next line would run on
            // in this one.
            if (hasNext && i != block.lastVisibleLine && !part.endsWith(QChar::LineSeparator))
                part += QChar::LineSeparator;
        }
        result += part;

        if (blockTop + height >= rect.bottom() || i == block.lastVisibleLine)
            break;
    }
    return result;
}

QString CommonStylePrivate::toolButtonElideText(const QStyleOptionToolButton *option, const QRect &rect, int flags)
{
    // The label is drawn in the option's font, which need not be the widget's.
    if (QFontMetrics(option->font).horizontalAdvance(option->text) <= rect.width())
        return option->text;

    QTextOption textOption;
    // Breaks only at separators, never by width, so each line of the label is shortened by itself.
    // QTextLayout does not break at a newline character, hence the replacement below.
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option->direction);
    const QString text = QString(option->text).replace(QLatin1Char('\n'), QChar::LineSeparator);
    return calculateElidedText(text, textOption, option->font, rect, Qt::AlignTop, Qt::ElideRight, flags, false,
                               nullptr);
}

} // namespace Korvan
