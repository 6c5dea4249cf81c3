/*
 * Paints the parts of a column header: the section behind, then the sort mark and the caption.
 * initStyleOption() collects the state, doPaintColumnHeader() draws the section and
 * doPaintContent() works out the room beside the inner buttons. The two static painters do the
 * drawing and also work without a header primitive, in which case the section is drawn as a tool
 * box tab. Painting a rich-text caption also stores where its text went, for the link search.
 */
#include "KrvGridColumnPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnEditorPrimitive.h"
#include "KrvGridColumnHeaderButtons.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridEmbedControlPrimitives.h"
#include "KrvGridScaling.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvStyleOption.h"

#include <QHash>
#include <QPainter>
#include <QStyleOptionToolBox>

namespace Korvan {

namespace {

constexpr double EditorImageOpacity = 0.7;

int scaledMetric(QStyle::PixelMetric metric, const QWidget *widget, double zoom)
{
    return qRound(krv_getPixelMetric(metric, widget) * zoom);
}

/// The theme's sort mark in another colour. The theme draws its marks in the shade colour, which is the colour of the
/// column tabs' glass itself: on a tab the mark takes the caption's colour instead. Kept per mark and colour, as the
/// theme keeps its own.
const QPixmap &markInColour(const QPixmap &mark, const QColor &colour)
{
    constexpr int kept = 32;
    static QHash<QPair<qint64, QRgb>, QPixmap> made;
    // The cache key changes with the pixmap's content, so a changed mark is not mistaken for the
    // old one.
    const QPair<qint64, QRgb> key(mark.cacheKey(), colour.rgba());
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    // When full, the cache is emptied as a whole; entries still in use are made again on demand.
    if (made.size() >= kept)
        made.clear();
    // The size is in device pixels, so the ratio of the mark has to be copied too, or it would be
    // drawn at the wrong scale.
    QPixmap coloured(mark.size());
    coloured.setDevicePixelRatio(mark.devicePixelRatio());
    coloured.fill(Qt::transparent);
    QPainter painter(&coloured);
    painter.drawPixmap(0, 0, mark);
    // SourceIn keeps the alpha already there and replaces the colour, so the smooth edges of the
    // mark survive: a half transparent pixel becomes the new colour, half transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(coloured.rect(), colour);
    painter.end();
    // The reference points into the hash and holds only until the next insertion or clearing, so a
    // caller has to copy the pixmap.
    return *made.insert(key, coloured);
}

} // namespace

void GridColumnPrimitive::initStyleOption(QStyleOptionHeader &option)
{
    // The column fills the option first; the state flags are added to it, and the rectangle is set
    // last, in the header's own coordinates.
    m_column->initStyleOption(option);
    const GraphicControl *host = control();
    // While a drag runs, the pressed and hovered states of the headers are not asked: they are
    // drawn raised, and only the dragged one is marked as hovered.
    if (host->dragDropState() == GraphicControl::Dragging) {
        option.state |= QStyle::State_Raised;
        const GridDragDropObject *drag = host->getDragDropObject();
        if (drag && drag->source() == this)
            option.state |= QStyle::State_MouseOver;
    } else {
        option.state |= isPressed() ? QStyle::State_Sunken : QStyle::State_Raised;
        // Only the primitive right under the mouse counts as hovered, so each inner one is asked.
        const bool hovered = isMouseOver() || (m_editorGraphic && m_editorGraphic->isMouseOver())
                             || (m_menuButton && m_menuButton->isMouseOver())
                             || (m_filterButton && m_filterButton->isMouseOver())
                             || (m_checkBox && m_checkBox->isMouseOver());
        if (hovered)
            option.state |= QStyle::State_MouseOver;
    }
    option.rect = QRect(0, 0, width(), height());
}

// Must be the colour that doPaintColumnHeader() fills with, since the cached picture is redrawn
// when this value changes.
QColor GridColumnPrimitive::backgroundDecoration() const
{
    return m_column->decorationColor();
}

void GridColumnPrimitive::doPaintColumnHeader(QPainter &painter, QStyleOptionHeader &option)
{
    paint_column_header_background(view()->grid(), this, &painter, option, m_column->decorationColor());
}

void GridColumnPrimitive::doPaintContent(QPainter &painter, QStyleOptionHeader &option)
{
    const double zoom = zoomFactor();
    const int margin = scaledMetric(QStyle::PM_HeaderMargin, control(), zoom);
    // The content painter adds one more margin on either side. With a margin of 4 and a button of
    // 16 the indent is 20 and the caption ends 24 before the edge, the same reserve that
    // updateLayout() keeps for the editor.
    const int rightIndent = m_filterButton ? margin + m_filterButton->width() : 0;
    const int leftIndent =
        (m_menuButton ? m_menuButton->rect().right() + 1 : 0) + (m_checkBox ? m_checkBox->width() : 0);
    // The plain text goes when the caption is hidden, or when the rich-text document takes its
    // place.
    if (!m_column->isCaptionVisible() || m_document)
        option.text.clear();

    const QPen pen = view()->getColumnPen(m_column);
    option.palette.setBrush(QPalette::ButtonText, pen.brush());
    painter.setPen(pen);
    // The font is passed on without zoom, because paint_column_header_contents() scales it;
    // getFont() would have it scaled twice.
    const QFont font = view()->getColumnFont(m_column);
    option.fontMetrics = QFontMetrics(font);
    painter.setFont(font);
    // The editor is not drawn as an image in a normal paint, so a header with an editor gets only
    // its sort mark here.
    paint_column_header_contents(view()->grid(), this, &painter, option, m_column->textElideMode(), false, leftIndent,
                                 rightIndent, zoom);
}

void GridColumnPrimitive::paint_column_header_background(Grid *grid, GridColumnPrimitive *primitive, QPainter *painter,
                                                         const QStyleOptionHeader &option, const QColor &decoration)
{
    painter->save();
    if (primitive) {
        grid->style()->drawControl(QStyle::CE_HeaderSection, &option, painter, grid);
    } else {
        QStyleOptionToolBox tab;
        tab.initFrom(grid);
        tab.state = option.state;
        tab.rect = option.rect;
        tab.palette = option.palette;
        tab.direction = option.direction;
        // The two enumerations count the same places in the same order.
        tab.position = static_cast<QStyleOptionToolBox::TabPosition>(option.position);
        tab.selectedPosition = static_cast<QStyleOptionToolBox::SelectedPosition>(option.selectedPosition);
        grid->style()->drawControl(QStyle::CE_ToolBoxTabShape, &tab, painter, grid);
    }
    // Goes over the finished section, so a colour with alpha tints it and an opaque one covers it.
    if (decoration != QColor(Qt::transparent))
        painter->fillRect(option.rect, decoration);
    painter->restore();
}

void GridColumnPrimitive::paint_column_header_contents(Grid *grid, GridColumnPrimitive *primitive, QPainter *painter,
                                                       const QStyleOptionHeader &option, Qt::TextElideMode elideMode,
                                                       bool paintEditor, int leftIndent, int rightIndent,
                                                       double zoomFactor)
{
    const int margin = scaledMetric(QStyle::PM_HeaderMargin, grid, zoomFactor);
    const int iconSize = scaledMetric(QStyle::PM_SmallIconSize, grid, zoomFactor);
    // In a section of 200 x 30 with indents of 18 and 20 and a margin of 4, x runs from 22 to 175
    // and y from 4 to 25.
    QRect area = option.rect.adjusted(leftIndent + margin, margin, -(rightIndent + margin), -margin);

    if (option.sortIndicator != QStyleOptionHeader::None) {
        const auto kind = option.sortIndicator == QStyleOptionHeader::SortUp ? GridThemeManager::SortAscendingIcon
                                                                             : GridThemeManager::SortDescendingIcon;
        QPixmap mark = krv_theme_icon(kind, QSize(iconSize, iconSize), grid);
        if (!primitive && !mark.isNull())
            mark = markInColour(mark, option.palette.color(QPalette::ButtonText));
        const bool horizontal = option.orientation == Qt::Horizontal;
        const Qt::Alignment place = horizontal ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignHCenter | Qt::AlignTop);
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, place, QSize(iconSize, iconSize), area), mark);
        // The caption starts after the mark: from 22 with an icon of 16 and a margin of 4 it moves
        // to 42. In a vertical header the mark stands on top and the caption loses height instead.
        if (horizontal)
            area.setLeft(area.left() + margin + iconSize);
        else
            area.setTop(area.top() + margin + iconSize);
    }

    if (primitive && primitive->editorGraphic()) {
        // The editor takes the caption's place, so no text position is kept.
        primitive->m_textRect = QRect();
        if (!paintEditor)
            return;
        GridColumnEditorPrimitive *editor = primitive->editorGraphic();
        painter->save();
        painter->setOpacity(EditorImageOpacity);
        // The editor paints in its own coordinates, so the origin is moved to its corner.
        painter->translate(editor->rect().topLeft());
        editor->paintEvent(*painter);
        editor->drawBorder(*painter);
        painter->restore();
        return;
    }
    // Indents and margins can use up a narrow header; there is no caption to draw then.
    if (area.right() < area.left() || area.bottom() < area.top())
        return;

    painter->save();
    if (option.orientation == Qt::Vertical) {
        painter->rotate(-90);
        // After the turn x runs up the header and y to the right, so the rectangle is rewritten to
        // cover the same pixels. An area of x 10 to 29 and y 5 to 104 becomes x -105 to -6 and y
        // 10 to 29, which is 100 long and 20 high. The -1 is there because right and bottom are
        // the last pixels inside.
        area = QRect(QPoint(-area.bottom() - 1, area.left()), QPoint(-area.top() - 1, area.right()));
    }
    if (zoomFactor != 1.0)
        painter->setFont(krv_font_apply_scale(painter->font(), zoomFactor));

    GridHeaderStyleOption label(option);
    label.textElideMode = elideMode;
    label.scaleFactor = zoomFactor;
    label.rect = area;
    label.textDocument = primitive ? primitive->m_document.get() : nullptr;
    // The label is handed over as a bare pointer in a property of the grid. It lives on this
    // stack, so the property must be cleared right after the drawing, or it would be left pointing
    // at a dead object.
    grid->setProperty("krv_header_style_option", QVariant::fromValue(static_cast<void *>(&label)));
    grid->style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, grid);
    grid->setProperty("krv_header_style_option", QVariant());
    // The style tells where it put the text, which is where links are looked for.
    if (primitive && primitive->m_document)
        primitive->m_textRect = label.rect;
    painter->restore();
}

} // namespace Korvan
