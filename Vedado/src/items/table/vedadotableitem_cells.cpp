/*
 * Paints a single cell in layers: the border and background, then the decoration, then the text.
 * Each layer takes its values from the model by role through cellValue(), and the content
 * rectangle shrinks on the way, so the order of the steps decides where the text lands. Lengths
 * given in the view's pixels are multiplied by m_scale, while the rectangles are already in output
 * pixels. The text ends in one of three painters, for links, elided text or plain wrapped text,
 * which rely on the font and pen set on the shared painter beforehand.
 */
#include "vedadotableitem.h"

#include "vedadodef.h"
#include "vedadogridsupport_p.h"
#include "vedadooutput.h"
#include "vedadoraster_p.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr QRgb headerFill = qRgb(224, 224, 224);
constexpr double fontSizeFactor = 0.88;
constexpr double iconSide = 16;
constexpr double iconAdvance = 1.1 * iconSide;

// Accepts a brush or a colour. An invalid variant, which header cells pass, leaves the pen black.
QPen textPen(const QVariant &foreground)
{
    QPen pen(Qt::black);
    if (foreground.canConvert<QBrush>())
        pen.setBrush(foreground.value<QBrush>());
    else if (const auto color = foreground.value<QColor>(); color.isValid())
        pen.setColor(color);
    return pen;
}

} // namespace

void VedadoTableItem::paintCell(VedadoOutput *output, const QRectF &rect, CellType type, const QModelIndex &index,
                                int section, int column, int level)
{
    if (!VedadoGridSupport::isOnOutputPage(*this, output) || rect.isEmpty())
        return;
    const auto valueOf = [&](int role) {
        // Only a row header is looked up by its row. A data cell is found through its index, and
        // the number is then ignored.
        return cellValue(type, index, type == RowHeaderCell ? section : column, role);
    };
    const bool isData = type == DataCell;
    QPainter *painter = output->painter();

    if (showBorderAndBG()) {
        painter->setPen(isData ? Qt::gray : Qt::darkGray);
        // A data cell without a background gets a default brush, which fills nothing, so only its
        // border is drawn.
        painter->setBrush(isData ? valueOf(Qt::BackgroundRole).value<QBrush>() : QBrush(QColor(headerFill)));
        painter->drawRect(rect);
        // The painter is shared with whatever is drawn next, which would otherwise be filled with
        // this cell's brush.
        painter->setBrush(Qt::NoBrush);
    }

    // A spacing of 2 at a scale of 3 takes 6 output pixels from each side, so a cell of 100 by 30
    // keeps 88 by 18 for its content.
    const double inset = cellSpacing() * m_scale;
    QRectF content = rect.adjusted(inset, inset, -inset, -inset);
    // Only the model's first column shows the tree's depth, wherever the view has placed it. Level
    // 2 with an indentation of 20 at a scale of 0.5 moves the content by 20 pixels.
    if (isData && index.column() == 0)
        content.setLeft(content.left() + level * m_treeIndentation * m_scale);
    // Only an icon pushes the text aside. A pixmap stays beneath the text, which is drawn over it.
    if (paintCellImage(output, content, valueOf(Qt::DecorationRole)) == IconImage)
        content.setLeft(content.left() + iconAdvance * m_scale);

    const QString text = cellText(type, valueOf(Qt::DisplayRole));
    if (text.isEmpty())
        return;
    const QFont font = cellFont(valueOf(Qt::FontRole), content.height());
    const int alignment = valueOf(Qt::TextAlignmentRole).toInt();
    const QString link = isData ? valueOf(reportDef()->itemModelLinkRole()).toString() : QString();
    painter->setFont(font);
    painter->setPen(textPen(isData ? valueOf(Qt::ForegroundRole) : QVariant()));
    // A link comes before the elided mode, so a linked cell is not elided.
    if (!link.isEmpty()) {
        paintHtmlLinkText(painter, text, content, alignment, link, font);
    } else if (isElidedMode()) {
        paintElitedText(painter, text, content, alignment);
    } else {
        QFontMetricsF metrics(font);
        paintSimpleText(painter, text, content, alignment, &metrics);
    }
}

// A corner cell has no values, so it gets its border and fill but neither image nor text. The
// header cases need a model to be set.
QVariant VedadoTableItem::cellValue(CellType type, const QModelIndex &index, int section, int role) const
{
    switch (type) {
    case ColumnHeaderCell:
        return model()->headerData(section, Qt::Horizontal, role);
    case RowHeaderCell:
        return model()->headerData(section, Qt::Vertical, role);
    case DataCell:
        return index.data(role);
    case CornerCell:
        break;
    }
    return {};
}

QString VedadoTableItem::cellText(CellType type, const QVariant &value) const
{
    // Only a variant that holds a double is formatted. With a precision of 2, 3.14159 becomes
    // "3.14", while the integer 7 and the string "3.14159" stay as they are. A precision of 0
    // counts as set.
    if (type == DataCell && precision() >= 0 && value.type() == QVariant::Double)
        return QString::number(value.toDouble(), 'f', precision());
    return value.toString();
}

/// The font follows the table's scale, and never grows taller than the cell.
QFont VedadoTableItem::cellFont(const QVariant &value, double availableHeight) const
{
    auto font = value.value<QFont>();
    // A font 20 high at a scale of 2 gives 35.2, which a cell with 30 pixels of room limits to 30.
    // Fractions are cut off.
    const int pixels =
        truncatedToInt(std::min(QFontMetricsF(font).height() * fontSizeFactor * m_scale, availableHeight));
    // Qt accepts only pixel sizes above 0, so in a cell without room the font keeps its own size.
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

VedadoTableItem::CellImage VedadoTableItem::paintCellImage(VedadoOutput *output, const QRectF &rect,
                                                           const QVariant &decoration)
{
    const QSizeF iconSize = QSizeF(iconSide, iconSide) * m_scale;
    if (decoration.canConvert<QIcon>()) {
        const QPixmap pixmap = decoration.value<QIcon>().pixmap(affordableRaster(iconSize));
        // The target depends on the scaled icon size alone, not on how large a raster was rendered
        // for it.
        output->drawPixmap(QRectF(rect.topLeft(), iconSize), pixmap);
        return IconImage;
    }
    if (!decoration.canConvert<QPixmap>())
        return NoImage;

    const auto pixmap = decoration.value<QPixmap>();
    const QRectF box = rect.adjusted(1, 1, -1, -1);
    // Shrinks or enlarges to fit: 200 by 100 in a box of 98 by 48 becomes 96 by 48. Only when both
    // sides stay below the icon size is that size used instead.
    QSizeF size = QSizeF(pixmap.size()).scaled(box.size(), Qt::KeepAspectRatio);
    if (size.width() < iconSize.width() && size.height() < iconSize.height())
        size = iconSize;
    output->drawPixmap(QRectF(box.topLeft(), size), pixmap);
    return PixmapImage;
}

void VedadoTableItem::paintHtmlLinkText(QPainter *painter, const QString &text, const QRectF &rect, int alignment,
                                        const QString &link, const QFont &font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDefaultTextOption(QTextOption(Qt::Alignment(alignment)));
    document.setDocumentMargin(0);
    // Escaping keeps a quote or an angle bracket in the values from ending the markup early. The
    // two-argument arg() fills both places in one pass. With chained calls, a link containing
    // "%2F" would have the text inserted into it.
    document.setHtml(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), text.toHtmlEscaped()));

    painter->save();
    // The document draws from its own origin, so the painter is moved to the cell, and the clip
    // rectangle starts at zero. Restoring keeps the shift from reaching the next cell.
    painter->translate(rect.topLeft());
    document.drawContents(painter, QRectF(QPointF(), rect.size()));
    painter->restore();
}

void VedadoTableItem::paintElitedText(QPainter *painter, const QString &text, const QRectF &rect, int alignment)
{
    const QFontMetricsF metrics(painter->font(), painter->device());
    // At least 1, so that y moves on with every line.
    const int lineSpacing = std::max(1, int(metrics.lineSpacing()));
    QTextOption option{Qt::Alignment(alignment)};
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, painter->font(), painter->device());
    layout.setTextOption(option);

    layout.beginLayout();
    double y = std::trunc(rect.top());
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), y += lineSpacing) {
        line.setLineWidth(rect.width());
        // A line is drawn as it is only if another fits below it. With a top of 0, a bottom of 35
        // and a spacing of 12, the first line passes (24), the second does not (36) and becomes
        // the last.
        if (rect.bottom() >= y + 2 * lineSpacing) {
            line.draw(painter, QPointF(std::trunc(rect.left()), y));
            continue;
        }
        // The last line that there is room for takes what is left of the text.
        QRectF rest = rect;
        // On the first line the whole cell stays available, so the vertical alignment still works.
        // Later lines are pinned to their own y.
        if (line.lineNumber() > 0) {
            rest.setTop(y);
            rest.setHeight(metrics.height());
        }
        // Takes all the text from this line's start, not just the line, so the ellipsis appears
        // only if the remainder is too wide.
        painter->drawText(rest, metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, rect.width()), option);
        break;
    }
    layout.endLayout();
}

void VedadoTableItem::paintSimpleText(QPainter *painter, const QString &text, const QRectF &rect, int alignment,
                                      QFontMetricsF *metrics)
{
    int flags = alignment | Qt::TextWordWrap;
    // A text that is too tall shows its beginning.
    const bool startsLower = alignment & (Qt::AlignVCenter | Qt::AlignBottom);
    // Centred text 50 high in a cell of 30 would lose 10 at both ends. Aligned to the top, it
    // loses 20 at the bottom only. The old vertical flags are cleared first, as they would compete
    // with the new one.
    if (startsLower && metrics->boundingRect(rect, Qt::TextWordWrap, text).height() > rect.height())
        flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    painter->drawText(rect, flags, text);
}

void VedadoTableItem::indentation(int value, int &level, bool &flag)
{
    constexpr uint levelMask = 0xff;
    // Works on the unsigned value, so negative input is defined too: 0x0103 gives level 3 with the
    // flag set, 5 gives level 5 without it, and -1 gives 255 with it.
    level = int(uint(value) & levelMask);
    flag = uint(value) > levelMask;
}
