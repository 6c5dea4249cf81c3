/*
 * Paints a grid's data, group and group summary rows and turns mouse input on them into row
 * sizing, selection drags, click signals and expanding or collapsing. A paint enters at the table
 * variant, which shifts the painter by the scroll across the rows, and then runs through the data,
 * group or summary class to GridRowPrimitiveAbstract. initPalette stores brushes in the row that
 * the later fills and texts read, so it has to run before them. View and row state is read through
 * the layout item. A data row owns its cells, keyed by column, and its preview; a group row owns
 * its branch button.
 */
#include "KrvDpi.h"
#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridCellDragObject.h"
#include "KrvGridColumn.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridScaling.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableConstants.h"
#include "KrvGridTablePreviewRowPrimitive.h"
#include "KrvGridTableRowsLayoutEngine.h"
#include "KrvGridTableSizingObjects.h"
#include "KrvGridTableView.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvGridViewSelectionObject.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace Korvan {

namespace {

constexpr int KrvGridDataRowPrimitiveId = 10;
constexpr int KrvGridBranchButtonPrimitiveId = 15;

// True when whole rows are selected, one or several. A data row then paints the selection itself;
// under the other policies it paints only its plain background.
bool isRowSelectionPolicy(GridViewBase *view)
{
    const int policy = view->optionsref()->selectionPolicy();
    return policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
}

// Reads from the palette's current colour group, so callers set that group first; otherwise the
// focused and unfocused looks would not differ. The text role is a parameter because group rows
// take BrightText where the other rows take Text.
void fillBrushes(const QPalette &palette, QBrush &highlight, QBrush &highlightedText, QBrush &text,
                 QPalette::ColorRole textRole)
{
    highlight = palette.brush(QPalette::Highlight);
    highlightedText = palette.brush(QPalette::HighlightedText);
    text = palette.brush(textRole);
}

} // namespace

// Only the preview is created here. Cells come later, one by one, through registrColumnGraphic.
GridDataRowPrimitive::GridDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item),
      m_previewCell(new GridTablePreviewRowPrimitive(item->viewBase(), this, item))
{
    setId(KrvGridDataRowPrimitiveId);
    setOverflow(OverflowHidden);
}

// The row deletes its cells and preview itself, while the base part they have as parent still
// exists.
GridDataRowPrimitive::~GridDataRowPrimitive()
{
    destroyCells();
    delete m_previewCell;
}

// The background is chosen in a fixed order: an alternating row takes AlternateBase even when the
// grid is transparent, then transparency wins over the configured background colour. The returned
// palette has the colour group already set, so paintSelectedRect can use it as it is.
QPalette GridDataRowPrimitive::initPalette()
{
    GridViewBase *view = rowLayoutItem()->viewBase();
    GridViewOptions *options = view->optionsref();
    QPalette palette = options->cellPalette();
    palette.setCurrentColorGroup(colorGroup());
    fillBrushes(palette, m_highlight, m_highlightedText, m_text, QPalette::Text);
    if (view->layout()->alternatingRowColors(rowLayoutItem()->gridRowValue()))
        m_background = palette.brush(QPalette::AlternateBase);
    else if (options->isTransparentBackground())
        m_background = QBrush(Qt::transparent);
    else
        m_background = QBrush(options->backgroundColor());
    return palette;
}

// Only the right and bottom edges get a line; left and top stay 0, so neighbouring rows do not
// double their lines.
void GridDataRowPrimitive::updateBorder()
{
    GridViewBase *view = rowLayoutItem()->viewBase();
    int right = 0;
    int bottom = 0;
    bool has2D = false;
    krv_get_cell_border_lines(view, right, bottom, has2D);
    setBorder(0, right, 0, bottom);
    setBorderPen(view->optionsref()->gridLinePen());
}

// Under a row policy the rectangle leaves out the splitter band whether or not this row is
// selected. Under the other policies the full content is filled and selected is passed as false,
// even if the layout item reports the row as selected.
void GridDataRowPrimitive::paintEvent(QPainter &painter)
{
    const QPalette palette = initPalette();
    GridRowPrimitiveAbstract::paintEvent(painter);
    if (isRowSelectionPolicy(rowLayoutItem()->viewBase()))
        paintBackground(painter, paintContentRect(true), palette, rowLayoutItem()->isRowSelected());
    else
        paintBackground(painter, paintContentRect(false), palette, false);
}

// Virtual, so a subclass can replace the fill without repeating the choice of rectangle and
// selection in paintEvent. The hover state is recursive: the pointer over a cell also counts as
// over the row.
void GridDataRowPrimitive::paintBackground(QPainter &painter, const QRect &rect, const QPalette &palette, bool selected)
{
    if (selected)
        paintSelectedRect(painter, palette, rect, isMouseOverRecursive());
    else
        painter.fillRect(rect, m_background);
}

// The band is the last rowSplitterSize pixels of the height. With a height of 24 and a splitter of
// 4, y from 20 to 23 is inside and 24 is not. A splitter size of 0 or a layout that is not
// vertical gives false, which also turns off sizing, the split cursor and the press filter below.
bool GridDataRowPrimitive::isMouseUnderSplitter(const QPoint &point) const
{
    GridViewPrimitiveBase *layout = rowLayoutItem()->viewBase()->layout();
    if (layout->orientation() != Qt::Vertical)
        return false;
    const int splitter = layout->rowSplitterSize();
    return splitter > 0 && point.y() >= height() - splitter && point.y() < height();
}

// A press on the splitter is accepted here and kept from the base handler, because it may start a
// row resize rather than act on the row.
void GridDataRowPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    if (isMouseUnderSplitter(point)) {
        event->accept();
        return;
    }
    GridRowPrimitiveAbstract::mousePressEvent(point, event);
}

// The cursor is set on every move, since the arrow has to come back once the pointer leaves the
// splitter band.
void GridDataRowPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    GridRowPrimitiveAbstract::mouseMoveEvent(point, event);
    setCursor(isMouseUnderSplitter(point) ? QCursor(Qt::SplitVCursor) : QCursor(Qt::ArrowCursor));
}

// A drag that begins on the splitter resizes the row; anywhere else the row offers no drag of its
// own. The object is newly allocated and handed to the caller.
GridDragDropObject *GridDataRowPrimitive::createDragDropObject(const QPoint &point)
{
    if (!isMouseUnderSplitter(point))
        return nullptr;
    return new GridTableRowSizingObject(this, Qt::Vertical);
}

// Objects of another type fail the cast and are refused. For a cell drag the row passes itself as
// the target.
bool GridDataRowPrimitive::checkDragDropEvent(const QPoint &, GridDragDropObject *object)
{
    auto *drag = qobject_cast<GridCellDragObject *>(object);
    return drag && drag->checkDragDropEvent(ColumnMoveLevelBelow, false, this);
}

// Registering a column again replaces its cell: take removes the old entry, or yields null when
// there is none, and deleting null does nothing. The buttons are created last because they need
// the finished cell.
void GridDataRowPrimitive::registrColumnGraphic(const GridColumn *column)
{
    delete m_cells.take(column);
    auto *cell = new GridTableCellPrimitive(rowLayoutItem()->viewBase(), this, rowLayoutItem(), column);
    m_cells.insert(column, cell);
    for (GridCellButtonInfo *info : column->buttons())
        cell->createButton(info);
}

// A column without a cell is ignored. The entry leaves the hash before the cell is deleted, so no
// dangling pointer can be found there.
void GridDataRowPrimitive::unregistrColumnGraphic(const GridColumn *column)
{
    GridTableCellPrimitive *cell = m_cells.take(column);
    if (!cell)
        return;
    cell->removeButtons();
    delete cell;
}

// Only marks the cells and the preview as dirty; nothing is fetched here.
void GridDataRowPrimitive::updateCellsData()
{
    for (GridTableCellPrimitive *cell : qAsConst(m_cells))
        cell->setDataDirty();
    m_previewCell->setDataDirty();
}

void GridDataRowPrimitive::destroyCells()
{
    // The hash is emptied before the cells are deleted, so code that runs during their destruction
    // and looks into m_cells finds no half-destroyed cell. The copy is cheap because QHash shares
    // its data until one side changes.
    const QHash<const GridColumn *, GridTableCellPrimitive *> cells = m_cells;
    m_cells.clear();
    qDeleteAll(cells);
}

// With reset the cell's editor is reset; without it an existing editor is only told that its
// repository changed. A column with no cell, or a cell with no editor in the second case, is left
// alone.
void GridDataRowPrimitive::editorChanging(const GridColumn *column, bool reset)
{
    GridTableCellPrimitive *cell = m_cells.value(column);
    if (!cell)
        return;
    if (reset)
        cell->resetEditor();
    else if (cell->editor())
        cell->editor()->repositoryUpdated();
}

GridGroupRowPrimitive::GridGroupRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item), m_branchButton(new GridTableGroupBranchButton(this, item))
{}

GridGroupRowPrimitive::~GridGroupRowPrimitive()
{
    delete m_branchButton;
}

// The palette depends on the depth of the row, so nested groups can differ in colour. Dark serves
// as the background role here.
QPalette GridGroupRowPrimitive::initPalette()
{
    const GridRow &row = rowLayoutItem()->gridRowValue();
    QPalette palette = rowLayoutItem()->viewBase()->optionsref()->groupPalette(row.depth());
    palette.setCurrentColorGroup(colorGroup());
    fillBrushes(palette, m_highlight, m_highlightedText, m_text, QPalette::BrightText);
    m_background = palette.brush(QPalette::Dark);
    return palette;
}

// The order is the stacking order: background or selection, then the text, then the focus frame on
// top. The group text is painted only when a summary layout engine exists and asks for it. Frame
// and text share the highlighted colour on a selected row so that they stand out from its fill.
void GridGroupRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowPrimitiveAbstract::paintEvent(painter);
    const QPalette palette = initPalette();
    const QRect rect = paintContentRect(false);
    GridRowLayoutItem *item = rowLayoutItem();
    const bool selected = item->isRowSelected();
    if (selected)
        paintSelectedRect(painter, palette, rect, isMouseOverRecursive());
    else
        painter.fillRect(rect, m_background);
    if (item->summarylayoutEngine() && item->summarylayoutEngine()->needPaintGroupText())
        paintGroupText(painter, rect, selected);

    GridViewBase *view = item->viewBase();
    if (view->optionsref()->focusFrameEnabled() && item->isRowFocused() && view->grid()->hasFocus())
        krv_draw_focus_frame(painter, (selected ? m_highlightedText : m_text).color(), rect, view->grid());
}

// Draws the elided group text beside the branch button: to its right in a vertical layout, below
// it and turned by 90 degrees otherwise. The button must already have its rectangle, since the
// text area starts one pixel past its edge and not at the margin.
void GridGroupRowPrimitive::paintGroupText(QPainter &painter, const QRect &rect, bool selected)
{
    GridViewBase *view = rowLayoutItem()->viewBase();
    GridViewOptions *options = view->optionsref();
    const double zoom = options->zoomFactor();
    painter.setPen((selected ? m_highlightedText : m_text).color());
    const QFont font = krv_font_apply_scale(krv_get_group_font(options), zoom);
    painter.setFont(font);
    const QString text = grid_group_row_plain_text(rowLayoutItem());
    const int margin = qRound(zoom * krv_getPixelMetric(QStyle::PM_HeaderMargin, view->grid()));
    QRect area = rect.adjusted(margin, margin, -margin, -margin);
    const bool office = options->groupRowStyle() == GridViewOptions::GroupRowOffice11;
    const QFontMetrics metrics(font);
    const QRect button = m_branchButton->rect();
    if (view->layout()->orientation() == Qt::Vertical) {
        area.setLeft(button.right() + 1);
        if (office)
            area.setTop(area.top() + KrvGridOffice11GroupRowHeightIncrement);
        krv_draw_text(painter, metrics.elidedText(text, Qt::ElideRight, area.width()), area,
                      Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    area.setTop(button.bottom() + 1);
    if (office)
        area.setLeft(area.left() + KrvGridOffice11GroupRowHeightIncrement);
    // The text will run along the height of the area, so the height limits its length.
    const QString elided = metrics.elidedText(text, Qt::ElideRight, area.height());
    painter.save();
    painter.rotate(-90);
    // After the turn by -90 degrees a point (x, y) is addressed as (-y, x). An area with left 5,
    // top 30, right 24 and bottom 129 becomes x from -130 to -31 and y from 5 to 24, so its height
    // of 100 is now the width. The -1 accounts for QRect's inclusive edges. AlignRight puts the
    // end of the text at the top, next to the button.
    const QRect rotated(QPoint(-area.bottom() - 1, area.left()), QPoint(-area.top() - 1, area.right()));
    krv_draw_text(painter, elided, rotated, Qt::AlignRight | Qt::AlignTop);
    painter.restore();
}

void GridGroupRowPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    GridRowPrimitiveAbstract::mouseMoveEvent(point, event);
    // The index comparison keeps further moves within the focused row from setting the focus
    // again, and an open new row editor keeps the focus where it is.
    GridViewBase *view = rowLayoutItem()->viewBase();
    if (view->optionsref()->isFocusFollowsMouse()
        && view->modelController()->focusedRowIndex() != rowLayoutItem()->rowIndex() && !view->isNewRowEditing())
        view->setFocusedRowIndex(rowLayoutItem()->rowIndex(), Qt::NoModifier, GridEditor::HoverFocus);
}

// A release counts only while the pointer is still over the row or its children. A double click is
// tested first, so one release never emits both signals. The arguments live on the stack, and
// receivers must not keep the pointer after the signal returns.
void GridGroupRowPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    GridRowPrimitiveAbstract::mouseReleaseEvent(point, event);
    if (!isMouseOverRecursive())
        return;
    GridViewBase *view = rowLayoutItem()->viewBase();
    RowClickEventArgs args(rowLayoutItem()->gridRowValue());
    if (isDoubleClicked())
        emit view->rowDblClicked(&args);
    else if (isPressed())
        emit view->rowClicked(&args);
}

// Toggles only for the left button and while no drag is in progress, so a drag cannot expand or
// collapse the group.
void GridGroupRowPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *event)
{
    if (control()->dragDropState() == GraphicControl::NoDrag && event->button() == Qt::LeftButton)
        rowLayoutItem()->expandGroupToggle();
}

// Starts a selection drag from this row, with column -1 because a group row has no single cell. It
// needs a table view with multiple selection and no open editor; a missing layout item or another
// view type makes the cast yield null and ends in no drag.
GridDragDropObject *GridGroupRowPrimitive::createDragDropObject(const QPoint &point)
{
    auto *table = qobject_cast<GridTableView *>(rowLayoutItem() ? rowLayoutItem()->viewBase() : nullptr);
    if (!table || table->isEditing() || table->isNewRowEditing() || !table->optionsref()->isMultiSelect())
        return nullptr;
    return new GridTableViewSelectionObject(table, GridCell(table->modelController(), rowLayoutItem()->rowIndex(), -1),
                                            point);
}

GridSummaryRowPrimitive::GridSummaryRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridRowPrimitiveAbstract(parent, item)
{
    setOverflow(OverflowHidden);
}

QPalette GridSummaryRowPrimitive::initPalette()
{
    GridViewOptions *options = rowLayoutItem()->viewBase()->optionsref();
    QPalette palette = options->cellPalette();
    palette.setCurrentColorGroup(colorGroup());
    fillBrushes(palette, m_highlight, m_highlightedText, m_text, QPalette::Text);
    m_background = options->isTransparentBackground() ? QBrush(Qt::transparent) : QBrush(options->backgroundColor());
    return palette;
}

// Without a summary layout engine only the base painting is done; with one, the engine fills the
// content using the palette prepared here.
void GridSummaryRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowPrimitiveAbstract::paintEvent(painter);
    const QPalette palette = initPalette();
    if (GridSummaryLayoutEngine *engine = rowLayoutItem()->summarylayoutEngine())
        engine->paintBackgroud(painter, palette, paintContentRect(false));
}

namespace {

// A vertical layout scrolls its rows across in x, any other in y. Of tableScrollX and tableScrollY
// one is therefore always 0, and a row never shifts along the direction in which rows follow each
// other.
int tableScrollX(GridRowLayoutItem *item)
{
    GridViewPrimitiveBase *layout = item->viewBase()->layout();
    return layout->orientation() == Qt::Vertical ? layout->scrollX() : 0;
}

int tableScrollY(GridRowLayoutItem *item)
{
    GridViewPrimitiveBase *layout = item->viewBase()->layout();
    return layout->orientation() == Qt::Vertical ? 0 : layout->scrollY();
}

/// Rows move with the view's scroll across them unless columns are pinned on the left.
void translateForScroll(QPainter &painter, GridRowLayoutItem *item, int x, int y)
{
    if (item->viewBase()->layout()->leftFixedIndent() <= 0)
        painter.translate(-x, -y);
}

} // namespace

GridTableDataRowPrimitive::GridTableDataRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item)
    : GridDataRowPrimitive(parent, item)
{}

// The painter is moved before anything is drawn, so background, lines and text shift together. A
// scroll of 40 in a vertical layout draws the row 40 pixels further left.
void GridTableDataRowPrimitive::paintEvent(QPainter &painter)
{
    translateForScroll(painter, rowLayoutItem(), scrollX(), scrollY());
    GridDataRowPrimitive::paintEvent(painter);
}

int GridTableDataRowPrimitive::scrollX() const
{
    return tableScrollX(rowLayoutItem());
}

int GridTableDataRowPrimitive::scrollY() const
{
    return tableScrollY(rowLayoutItem());
}

GridTableGroupRowPrimitive::GridTableGroupRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item)
    : GridGroupRowPrimitive(parent, item)
{}

// As with data rows, the shift comes before the base painting so that the whole row moves as one.
void GridTableGroupRowPrimitive::paintEvent(QPainter &painter)
{
    translateForScroll(painter, rowLayoutItem(), scrollX(), scrollY());
    GridGroupRowPrimitive::paintEvent(painter);
}

int GridTableGroupRowPrimitive::scrollX() const
{
    return tableScrollX(rowLayoutItem());
}

int GridTableGroupRowPrimitive::scrollY() const
{
    return tableScrollY(rowLayoutItem());
}

GridTableSummaryRowPrimitive::GridTableSummaryRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item)
    : GridSummaryRowPrimitive(parent, item)
{}

void GridTableSummaryRowPrimitive::paintEvent(QPainter &painter)
{
    translateForScroll(painter, rowLayoutItem(), scrollX(), scrollY());
    GridSummaryRowPrimitive::paintEvent(painter);
}

int GridTableSummaryRowPrimitive::scrollX() const
{
    return tableScrollX(rowLayoutItem());
}

int GridTableSummaryRowPrimitive::scrollY() const
{
    return tableScrollY(rowLayoutItem());
}

GridTableGroupBranchButton::GridTableGroupBranchButton(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GraphicPrimitive(parent), m_rowLayoutItem(item)
{
    setId(KrvGridBranchButtonPrimitiveId);
}

void GridTableGroupBranchButton::paintEvent(QPainter &painter)
{
    const GridRow &row = m_rowLayoutItem->gridRowValue();
    if (!row.isValid())
        return;
    const int w = width();
    const int h = height();
    GridViewBase *view = m_rowLayoutItem->viewBase();
    if (view->optionsref()->groupRowStyle() == GridViewOptions::GroupRowOffice11) {
        // Loaded once, at the first paint in this style, and then shared by the buttons of all
        // group rows.
        static const QPixmap minus(QStringLiteral(":res/gridoffice11minus.png"));
        static const QPixmap plus(QStringLiteral(":res/gridoffice11plus.png"));
        // The picture sits in the part below the first 13 pixels. With w = 20 and h = 33, x is 10
        // - 5 = 5 and y is 13 + 10 - 7 = 16.
        painter.drawPixmap(QRect(w / 2 - 5, 13 + (h - 13) / 2 - 7, 11, 11), row.isExpanded() ? minus : plus);
        return;
    }
    QStyleOptionViewItem option;
    option.initFrom(view->grid());
    QPalette palette = option.palette;
    palette.setColor(QPalette::Dark, Qt::white);
    option.palette = palette;
    // Both corners are inclusive, which gives a 9 by 9 square around the middle: for w = 20, x
    // runs from 6 to 14.
    option.rect = QRect(QPoint(w / 2 - 4, h / 2 - 4), QPoint(w / 2 + 4, h / 2 + 4));
    // State_Children asks the style for the expander sign; State_Open then selects the expanded
    // form.
    option.state = QStyle::State_Children;
    if (row.isExpanded())
        option.state |= QStyle::State_Open;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    view->grid()->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, nullptr);
}

// Toggles at the press, not at the release, once checkClickEvent takes the event as a click.
void GridTableGroupBranchButton::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    if (checkClickEvent(event))
        m_rowLayoutItem->expandGroupToggle();
}

// The indicator is drawn with a hover state, so entering and leaving the button each need a
// repaint.
void GridTableGroupBranchButton::mouseOverEvent(const QPoint &)
{
    update();
}

void GridTableGroupBranchButton::mouseOutEvent()
{
    update();
}

} // namespace Korvan
