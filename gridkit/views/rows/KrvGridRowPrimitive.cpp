/*
 * Gives row primitives their shared geometry, borders, group indent, selection look and click
 * handling. The row, its view and its neighbour are all reached through m_rowLayoutItem, and most
 * steps swap their axes with the layout's orientation. updateBorder stores the border widths that
 * the paint methods read later, so it has to run after a change of grid lines or group row style.
 * paintEvent draws the border first and the group indent over it. The two free functions at the
 * end answer questions about a row without painting.
 */
#include "KrvGridRowPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridClickFocus_p.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridTableView.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPixmapTexture.h"

#include <QCoreApplication>
#include <QListView>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace Korvan {

namespace {

// Null until the first selection is drawn in the style's look, then one view shared by all rows.
QListView *selectionLookListView = nullptr;

// The pointer returns to null with the delete, so the freed view cannot be handed out again, and
// an application created later in the same process gets a view and a registration of its own.
void deleteSelectionLookView()
{
    delete selectionLookListView;
    selectionLookListView = nullptr;
}

/// The hidden item view whose look the selection borrows from the style. It goes while the application is being
/// destroyed, not at program exit, when there is no application left to destroy a widget.
QListView *selectionLookView()
{
    if (!selectionLookListView) {
        selectionLookListView = new QListView;
        qAddPostRoutine(deleteSelectionLookView);
    }
    return selectionLookListView;
}

} // namespace

// A row starts hidden and stays so until its visibility is set elsewhere.
GridRowPrimitiveAbstract::GridRowPrimitiveAbstract(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : ScrollableGraphicPrimitive(parent), m_rowLayoutItem(item)
{
    setVisibility(false);
}

// A primitive without a control counts as unfocused and gets the inactive colours.
QPalette::ColorGroup GridRowPrimitiveAbstract::colorGroup() const
{
    return control() && control()->hasFocus() ? QPalette::Active : QPalette::Inactive;
}

// Left empty because paintSrollableBorder draws the lines instead, at the scrolled size and past
// the next row's indent.
void GridRowPrimitiveAbstract::drawBorder(QPainter &) {}

void GridRowPrimitiveAbstract::updateBorder()
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    int right = 0;
    int bottom = 0;
    bool has2D = false;
    krv_get_cell_border_lines(view, right, bottom, has2D);
    // The extra pixel goes on the edge that faces the next row: with lines of 1, the bottom border
    // becomes 2 in a vertical layout, and the right border becomes 2 when rows lie side by side.
    if (view->optionsref()->groupRowStyle() == GridViewOptions::GroupRowOffice11) {
        if (view->layout()->orientation() == Qt::Vertical)
            bottom += KrvGridOffice11GroupRowBorderIncrement;
        else
            right += KrvGridOffice11GroupRowBorderIncrement;
    }
    setBorder(0, right, 0, bottom);
    setBorderPen(view->optionsref()->gridLinePen());
}

// The two fixed indents act independently. With a width of 500 scrolled by 30, a left one gives
// 470, a right one 530, and both together cancel out to 500.
QSize GridRowPrimitiveAbstract::scrolledSize() const
{
    GridViewPrimitiveBase *layout = m_rowLayoutItem->viewBase()->layout();
    int w = width();
    int h = height();
    if (layout->leftFixedIndent() > 0) {
        w -= scrollX();
        h -= scrollY();
    }
    if (layout->rightFixedIndent() > 0) {
        w += scrollX();
        h += scrollY();
    }
    return {w, h};
}

// Starts after the group indent and moves the far edges by the scroll offset as scrolledSize does.
// For a selection it also leaves out the strip towards the next row, so that the highlight does
// not cover doubled lines or the splitter.
QRect GridRowPrimitiveAbstract::paintContentRect(bool forSelection) const
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    GridViewPrimitiveBase *layout = view->layout();
    const bool vertical = layout->orientation() == Qt::Vertical;
    QRect rect = boundedRect();
    const QRect &indent = m_rowLayoutItem->indentRect();
    // QRect edges are inclusive: an indent 20 wide ends at 19, so the content starts at 20.
    if (!indent.isNull()) {
        if (vertical)
            rect.setLeft(indent.right() + 1);
        else
            rect.setTop(indent.bottom() + 1);
    }
    if (layout->leftFixedIndent() > 0) {
        rect.setRight(rect.right() - scrollX());
        rect.setBottom(rect.bottom() - scrollY());
    }
    if (layout->rightFixedIndent() > 0) {
        rect.setRight(rect.right() + scrollX());
        rect.setBottom(rect.bottom() + scrollY());
    }
    if (forSelection) {
        // The header layout may be null, and then no doubled lines are taken off.
        GridColumnHeaderLayout *header = layout->headerLayout();
        const int doubled =
            header && header->gridLinesHas2D() ? header->gridLinesHeight() + KrvGridDoubleLinesIndent : 0;
        // Splitter and doubled lines share the strip, so the larger wins: lines of 1 take 2, a
        // splitter of 5 takes 5. Without a bottom border only the splitter counts.
        if (vertical)
            rect.setBottom(rect.bottom() - qMax(layout->rowSplitterSize(), borderBottom() > 0 ? doubled : 0));
        else if (borderRight() > 0)
            rect.setRight(rect.right() - doubled);
    }
    return rect;
}

void GridRowPrimitiveAbstract::paintSrollableBorder(QPainter &painter)
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    const bool vertical = view->layout()->orientation() == Qt::Vertical;
    const bool office = view->optionsref()->groupRowStyle() == GridViewOptions::GroupRowOffice11;
    QPen pen = borderPen();
    if (office)
        pen.setColor(Grid::themeManager()->shadeColor());
    const QSize size = scrolledSize();
    const int w = size.width();
    const int h = size.height();
    GridRowLayoutItem *next = m_rowLayoutItem->nextRowLayoutItem();
    const QRect nextIndent = next ? next->indentRect() : QRect();

    const int right = borderRight();
    // Outside the Office11 style, the line towards the next row skips that row's indent, so the
    // group levels run on without a cut. In a vertical layout, a next indent of 40 and a right
    // border of 1 start the bottom line at 39. Without a next row the line starts at 0.
    if (right > 0) {
        int s = 0;
        if (!vertical && !office && !nextIndent.isEmpty())
            s = nextIndent.height() - borderBottom();
        pen.setWidth(right);
        // Half the pen width is kept clear at the ends and the outer edge, because a line is drawn
        // around its centre. A width of 1 halves to 0, which puts the line on the last pixel.
        painter.setPen(pen);
        painter.drawLine(w - right / 2 - 1, right / 2 + s, w - right / 2 - 1, h - right / 2 - 1);
    }
    const int bottom = borderBottom();
    if (bottom >= 1) {
        int s = 0;
        if (vertical && !office && !nextIndent.isEmpty())
            s = nextIndent.width() - borderRight();
        pen.setWidth(bottom);
        painter.setPen(pen);
        painter.drawLine(s + bottom / 2, h - bottom / 2 - 1, w - bottom / 2 - 1, h - bottom / 2 - 1);
    }
}

// Paints one strip per group level, from level 0 up to the row's depth, each in the palette of its
// level. New rows, frozen rows and rows with a negative depth have no indent to paint.
void GridRowPrimitiveAbstract::paintGroupIndent(QPainter &painter)
{
    const int type = m_rowLayoutItem->type();
    const GridRow &row = m_rowLayoutItem->gridRowValue();
    if (type == GridRowLayoutItem::NewRowItem || type == GridRowLayoutItem::FrozenRowItem || row.depth() < 0)
        return;
    GridViewBase *view = m_rowLayoutItem->viewBase();
    GridViewOptions *options = view->optionsref();
    const bool vertical = view->layout()->orientation() == Qt::Vertical;
    const bool office = options->groupRowStyle() == GridViewOptions::GroupRowOffice11;
    int lineWidth = 0;
    int lineHeight = 0;
    bool has2D = false;
    krv_get_cell_border_lines(view, lineWidth, lineHeight, has2D);
    const int across = vertical ? lineWidth : lineHeight;
    const LinesStyle lines = options->gridLines();
    const bool separated =
        vertical
            ? (lines == LinesBoth || lines == LinesBoth2D || lines == LinesVertical || lines == LinesVertical2D)
            : (lines == LinesBoth || lines == LinesBoth2D || lines == LinesHorizontal || lines == LinesHorizontal2D);
    QPen pen = options->gridLinePen();
    pen.setWidth(options->gridLineWidth());
    GridRowLayoutItem *next = m_rowLayoutItem->nextRowLayoutItem();
    const QRect nextIndent = next ? next->indentRect() : QRect();
    // Counts the levels that carry on into the next row. If this row has depth 1 and the next is
    // indented by one level, level 0 runs on through the border while level 1 stops short of it.
    // With no next row the count is 0 and every level stops.
    const int nextLevels =
        vertical ? nextIndent.width() / KrvGridGroupRowIndent : nextIndent.height() / KrvGridGroupRowIndent;
    const QRect bounds = boundedRect();

    for (int level = 0; level <= row.depth(); ++level) {
        if (office && level == row.depth())
            break;
        QRect cell;
        const int start = level * KrvGridGroupRowIndent;
        const bool stops = level >= nextLevels;
        if (vertical) {
            cell = QRect(start, 0, KrvGridGroupRowIndent - across, height() - (stops ? borderBottom() : 0));
        } else {
            cell = QRect(0, start, width() - (stops ? borderRight() : 0), KrvGridGroupRowIndent - across);
        }
        // The clip adds the border widths to the bounds, so a level that carries on can still
        // cover the row's own line.
        cell = cell.intersected(QRect(QPoint(0, 0), bounds.size() + QSize(borderRight(), borderBottom())));
        QPalette palette = options->groupPalette(level);
        painter.fillRect(cell, palette.color(colorGroup(), QPalette::Dark));
        // A group row's own level is filled but gets no separator after it. At depth 1, level 0
        // has a line and level 1 has none.
        if (row.type() == GridRow::GroupRowType && level == row.depth())
            break;
        if (separated && across > 0) {
            painter.setPen(pen);
            if (vertical) {
                // The strip gave up the line's thickness when it was sized, so the line fits
                // within the level's step: with a step of g and a line of 1, the strip ends at g -
                // 2 and the line takes g - 1.
                const int x = cell.right() + 1 + across / 2;
                painter.drawLine(x, cell.top(), x, cell.bottom());
            } else {
                const int y = cell.bottom() + 1 + across / 2;
                painter.drawLine(cell.left(), y, cell.right(), y);
            }
        }
    }
}

// Has two looks: the style's item view panel when focus decoration is on, else the plain highlight
// with a pixmap over it. The palette and the hot flag matter only to the first.
void GridRowPrimitiveAbstract::paintSelectedRect(QPainter &painter, const QPalette &palette, const QRect &rect,
                                                 bool hot)
{
    GridViewBase *view = m_rowLayoutItem->viewBase();
    Grid *grid = view->grid();
    if (view->optionsref()->showFocusDecoration()) {
        painter.fillRect(rect, Qt::white);
        QStyleOptionViewItem item;
        item.initFrom(grid);
        // This replaces the state that initFrom filled in, so the enabled flag has to be added
        // again below. The panel is drawn as active whether or not the grid has focus.
        item.state = QStyle::State_Selected | QStyle::State_Active;
        if (grid->isEnabled())
            item.state |= QStyle::State_Enabled;
        if (hot)
            item.state |= QStyle::State_MouseOver;
        item.palette = palette;
        item.showDecorationSelected = true;
        item.rect = rect;
        QStyle *style = grid->style();
        // A style sheet style finds its rules through the widget, so it gets the grid itself.
        // Other styles get a real item view, as some of them check the widget's type before
        // drawing this panel.
        const QWidget *widget = qstrcmp(style->metaObject()->className(), "QStyleSheetStyle") == 0
                                    ? static_cast<QWidget *>(grid)
                                    : selectionLookView();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, widget);
        return;
    }
    painter.fillRect(rect, m_highlight);
    static const QPixmap glass(QStringLiteral(":res/glass_background.png"));
    krv_draw_pixmap_texture(&painter, rect, glass, 2, 2, 2, 2);
}

void GridRowPrimitiveAbstract::paintEvent(QPainter &painter)
{
    paintSrollableBorder(painter);
    // Only the first item paints the indent. It has to follow the border, so that levels which
    // carry on cover the line.
    if (m_rowLayoutItem->isFirstItem())
        paintGroupIndent(painter);
}

void GridRowPrimitiveAbstract::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    // A refused press returns before the find box loses the keyboard or the focused row moves.
    if (!checkClickEvent(event))
        return;
    krv_take_keys_from_find_box(m_rowLayoutItem->viewBase());
    m_rowLayoutItem->viewBase()->setFocusedRowIndex(m_rowLayoutItem->rowIndex(), event->modifiers(),
                                                    GridEditor::ActivationPolicyFlag(0));
    event->accept();
}

// Repaints on entry, and mouseOutEvent on leaving, so that a look that depends on the mouse
// neither lags nor stays behind.
void GridRowPrimitiveAbstract::mouseOverEvent(const QPoint &)
{
    update();
}

void GridRowPrimitiveAbstract::mouseOutEvent()
{
    update();
}

// A collapsed group row counts because no child rows come between it and its summary; an expanded
// one does not. A data row counts only when it is the last, and other row types never do.
bool krv_is_next_summary(const GridRow &row)
{
    if (row.type() == GridRow::DataRowType)
        return row.last();
    if (row.type() == GridRow::GroupRowType)
        return !row.isExpanded();
    return false;
}

// A caption "City" with the value "Oslo" gives " City: Oslo", with the leading space. The editor
// repository formats the value if the column has one. An invalid row, or one whose group column
// has no view column, gives an empty string.
QString grid_group_row_plain_text(GridRowLayoutItem *item)
{
    const GridRow &row = item->gridRowValue();
    if (!row.isValid())
        return {};
    GridViewBase *view = item->viewBase();
    GridColumn *column = view->getColumnByModelColumn(row.groupColumn());
    if (!column)
        return {};
    GridEditorRepository *repository = column->editorRepository();
    const QString value = repository ? repository->valueToDisplayText(row.groupValue()) : row.groupValue().toString();
    // One pass: a "%1" in the caption or the value stays as it is.
    return QLatin1Char(' ') + column->caption() + QLatin1String(": ") + value;
}

} // namespace Korvan
