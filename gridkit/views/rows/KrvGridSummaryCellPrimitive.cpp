/*
 * Paints column summaries in the footer band and in group rows, and lets a host rewrite them on
 * the way. A paint begins with loadData, which takes the value and display text from the
 * controller's GridSummary; publish sends them through the view's text-changing signal and stores
 * the answer; one of two painters then draws it, plain inside a group row or framed elsewhere.
 * Colours fall back from the host's answer to the style sheet and then to a theme or row palette.
 * A layout engine creates, places and deletes the cells, and the footer band owns its engine.
 */
#include "KrvGridSummaryCellPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridScaling.h"
#include "KrvGridStyleSheetInfo.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridTableView.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QPainter>

namespace Korvan {

namespace {

constexpr int KrvGridGroupSummaryCellId = 12;
constexpr int KrvGridFooterSummaryCellId = 13;
/// The shade of the frame of a summary that the style sheet does not colour.
constexpr int KrvGridSummaryBackgroundAlpha = 25;

// The style sheet ids of one kind of cell, so that the getters pick a table by isGroupCell and
// share the rest. The members have one type and both tables fill them by position, so two swapped
// entries would still compile and read the wrong property.
struct SummaryProperties
{
    GridStyleSheetInfo::PropID text, background, border, size, style;
};

constexpr SummaryProperties footerProperties = {
    GridStyleSheetInfo::SummaryItemTextColor, GridStyleSheetInfo::SummaryItemBackgroundColor,
    GridStyleSheetInfo::SummaryItemBorderColor, GridStyleSheetInfo::SummaryItemBorderSize,
    GridStyleSheetInfo::SummaryItemBorderStyle};
constexpr SummaryProperties groupProperties = {
    GridStyleSheetInfo::SummaryGroupItemTextColor, GridStyleSheetInfo::SummaryGroupItemBackgroundColor,
    GridStyleSheetInfo::SummaryGroupItemBorderColor, GridStyleSheetInfo::SummaryGroupItemBorderSize,
    GridStyleSheetInfo::SummaryGroupItemBorderStyle};

/// An invalid colour for a value that is set but is no colour.
QColor toColor(const QVariant &value)
{
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

QVariant averaged(const GridSummary::SummaryValue &value)
{
    if (value.type != GridSummary::AvgSummary)
        return value.value;
    // An average over no values has no value.
    if (value.count == 0)
        return {};
    return value.value.toDouble() / value.count;
}

} // namespace

// The parent is whatever the engine has at this moment; setParentPrimitive moves existing cells
// when the engine gets another one. The engine and the column are kept as plain pointers, so the
// cell must be deleted before either goes away.
GridSummaryCellPrimitive::GridSummaryCellPrimitive(GridSummaryLayoutEngine *engine, const GridColumn *column)
    : GraphicPrimitive(engine->view()->grid(), engine->parentGP()), m_engine(engine), m_column(column)
{
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

// The same test by which createSummaryCell chooses the class of the cell. The downcast in publish
// relies on the two agreeing.
bool GridSummaryCellPrimitive::isGroupCell() const
{
    return m_engine->isGroupRow();
}

// Null while the view has no layout or no header layout, so callers must check the result.
GridColumnHeaderItem *GridSummaryCellPrimitive::columnLayoutItem() const
{
    GridViewPrimitiveBase *layout = m_engine->view()->layout();
    return layout && layout->headerLayout() ? layout->headerLayout()->getItem(m_column) : nullptr;
}

// The host's colour wins over the style sheet's. With neither, the result is transparent, which
// both painters compare against to put in a default of their own; a new fallback here would switch
// those defaults off.
QColor GridSummaryCellPrimitive::getTextColor() const
{
    if (m_textColor != Qt::transparent)
        return m_textColor;
    const SummaryProperties &ids = isGroupCell() ? groupProperties : footerProperties;
    const QVariant value = GridStyleSheetInfo::getProperty(m_engine->view()->grid(), ids.text);
    if (value.isValid())
        return toColor(value);
    return m_textColor;
}

QColor GridSummaryCellPrimitive::getBackgroundColor() const
{
    const SummaryProperties &ids = isGroupCell() ? groupProperties : footerProperties;
    const QVariant value = GridStyleSheetInfo::getProperty(m_engine->view()->grid(), ids.background);
    if (value.isValid())
        return toColor(value);
    // Without a style sheet colour the ground is the theme's text colour at alpha 25 of 255, about
    // a tenth opaque, so it tints what lies beneath instead of covering it.
    QColor color = Grid::themeManager()->shadePalette().color(QPalette::WindowText);
    color.setAlpha(KrvGridSummaryBackgroundAlpha);
    return color;
}

// Each property changes the pen only when the style sheet sets it. With none set the result equals
// a default QPen, and paintFramed takes that equality to mean an unstyled frame.
QPen GridSummaryCellPrimitive::getPen() const
{
    Grid *grid = m_engine->view()->grid();
    const SummaryProperties &ids = isGroupCell() ? groupProperties : footerProperties;
    QPen pen;
    const QVariant style = GridStyleSheetInfo::getProperty(grid, ids.style);
    if (style.isValid())
        pen.setStyle(QtCssValue_to_QtPenStyle(style.toInt()));
    const QVariant color = GridStyleSheetInfo::getProperty(grid, ids.border);
    if (color.isValid())
        pen.setColor(toColor(color));
    const QVariant size = GridStyleSheetInfo::getProperty(grid, ids.size);
    if (size.isValid())
        pen.setWidth(size.toInt());
    return pen;
}

// Stores the value and emits the signal that fits the kind of cell. The arguments live on the
// stack and the handlers are expected to have filled them in by the time emit returns, since text
// and colour are read back at once. The column's binding is passed on unchecked here; both
// loadData versions return early when it is null.
void GridSummaryCellPrimitive::publish(const GridSummary::SummaryValue &value, const QString &text)
{
    // The raw value is kept, so for an average getValue still holds the undivided total, while the
    // host receives the result of averaged.
    m_value = value;
    GridViewBase *view = m_engine->view();
    GridModelDataBinding *binding = m_column->dataBinding();
    if (isGroupCell()) {
        // The cast holds because the engine makes group cells of this class alone whenever
        // isGroupCell is true.
        const GridRow row = view->getRow(static_cast<GridTableGroupSummaryCellGraphic *>(this)->rowIndex());
        GridModelDataBinding *grouping = row.modelGroup() ? row.modelGroup()->binding : nullptr;
        SummaryGroupTextEventArgs args(binding, value.type, averaged(value), grouping ? grouping->column() : -1, text);
        emit view->summaryGroupTextChanging(&args);
        m_text = args.text();
        m_textColor = args.textColor();
    } else {
        SummaryTextEventArgs args(binding, value.type, averaged(value), text);
        emit view->summaryFooterTextChanging(&args);
        m_text = args.text();
        m_textColor = args.textColor();
    }
}

void GridSummaryCellPrimitive::paintEvent(QPainter &painter)
{
    // Loading comes first because both painters read m_text and the colour that publish stores. It
    // also means that the host's handler runs inside painting, once per paint of the cell.
    loadData();
    // The value follows recalculated summaries, so the cell reloads at every paint.
    m_dirty = true;
    GridViewBase *view = m_engine->view();
    if (isGroupCell() && view->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace)
        paintInGroupRow(painter);
    else
        paintFramed(painter);
}

// Draws the value at the right, straight over the group row, with no ground or frame. The first
// cell may also carry the row's caption at its left, in the width that the value leaves free.
void GridSummaryCellPrimitive::paintInGroupRow(QPainter &painter)
{
    GridViewBase *view = m_engine->view();
    GridViewOptions *options = view->optionsref();
    GridRowLayoutItem *item = m_engine->rowLayoutItem();
    QColor color = getTextColor();
    if (color == Qt::transparent)
        color = groupRowTextColor();
    painter.setPen(color);
    const QFont font = krv_font_apply_scale(options->groupRowFont(), options->zoomFactor());
    painter.setFont(font);
    // The wider margin at the right keeps the value off the cell's edge: a cell 100 wide leaves 94
    // for text.
    QRect rect = boundedRect().adjusted(1, 1, -5, -1);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(m_text);
    // The value takes precedence over the caption. Of 94 pixels a value of 30 leaves the caption
    // 64, elided if longer; a value of 94 or more drops the caption and may be elided itself.
    if (m_paintGroupText && textWidth < rect.width()) {
        QRect caption = rect;
        caption.setWidth(rect.width() - textWidth);
        const QString text = metrics.elidedText(grid_group_row_plain_text(item), Qt::ElideRight, caption.width());
        krv_draw_text(painter, text, caption, Qt::AlignLeft | Qt::AlignVCenter);
    }
    krv_draw_text(painter, metrics.elidedText(m_text, Qt::ElideRight, rect.width()), rect,
                  Qt::AlignRight | Qt::AlignVCenter);
}

QColor GridSummaryCellPrimitive::groupRowTextColor() const
{
    // The shade's light text colour would vanish on the group row's colour and on the summary row's ground, so a
    // group cell takes the text colour of the row it sits on, as the row's own caption does.
    GridViewBase *view = m_engine->view();
    GridViewOptions *options = view->optionsref();
    GridRowLayoutItem *item = m_engine->rowLayoutItem();
    const bool onGroupRow = options->groupSummaryPlace() != GridViewOptions::SummaryOwnRowPlace;
    QPalette palette =
        onGroupRow ? options->groupPalette(view->getRow(item->rowIndex()).depth()) : options->cellPalette();
    // palette.color with a role alone reads the current colour group, so the group has to be set
    // before the lookups below.
    palette.setCurrentColorGroup(control()->hasFocus() ? QPalette::Active : QPalette::Inactive);
    if (!onGroupRow)
        return palette.color(QPalette::Text);
    return palette.color(item->isRowSelected() ? QPalette::HighlightedText : QPalette::BrightText);
}

void GridSummaryCellPrimitive::paintFramed(QPainter &painter)
{
    // A column without summary text gets no ground and no frame either, so the band shows through.
    if (m_text.isEmpty())
        return;
    GridViewBase *view = m_engine->view();
    const QPalette &shade = Grid::themeManager()->shadePalette();
    painter.setFont(view->getColumnFont(m_column));
    QColor color = getTextColor();
    if (color == Qt::transparent)
        color = isGroupCell() ? groupRowTextColor() : shade.color(QPalette::Dark);
    painter.setPen(color);

    const int border = KrvGridSummaryCellBorder;
    // The gap goes on the left and top and on the far side along the columns: the right in a
    // vertical view, the bottom otherwise.
    QRect frame = boundedRect().adjusted(border, border, 0, 0);
    if (view->layout()->orientation() == Qt::Vertical)
        frame.setRight(frame.right() - border);
    else
        frame.setBottom(frame.bottom() - border);
    painter.fillRect(frame, getBackgroundColor());

    // An unstyled frame is drawn one pixel wide with the pen already set, so it takes the text
    // colour.
    const QPen pen = getPen();
    const bool styled = pen != QPen();
    const int w = styled ? pen.width() : 1;
    // The text stays clear of the line: with a width of 1 it is inset 4 pixels at the sides and 2
    // above and below.
    const QRect text = frame.adjusted(w + 3, w + 1, -(w + 3), -(w + 1));
    // A sum wider than its frame is elided there, as a cell's value is, not cut by the frame's left line.
    const QString shown = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, text.width());
    krv_draw_text(painter, shown, text, Qt::AlignRight | Qt::AlignVCenter);
    if (styled)
        painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // QPainter centres the pen on the outline and reaches past the rectangle at the right and
    // bottom, so the outline is pulled in by half the width, rounded up on those sides. For a
    // width of 3 that is 1 at the left and top and 2 at the right and bottom, which keeps the line
    // inside the frame.
    painter.drawRect(frame.adjusted(w / 2, w / 2, -((w + 1) / 2), -((w + 1) / 2)));
}

// Mouse presses, releases, double clicks and moves go to the parent with the point unchanged, so a
// summary behaves as part of the row or band that holds it. Without a parent they are dropped.
void GridSummaryCellPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    if (GraphicPrimitive *parent = parentGP())
        parent->mousePressEvent(point, event);
}

void GridSummaryCellPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    if (GraphicPrimitive *parent = parentGP())
        parent->mouseReleaseEvent(point, event);
}

void GridSummaryCellPrimitive::mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    if (GraphicPrimitive *parent = parentGP())
        parent->mouseDoubleClickEvent(point, event);
}

void GridSummaryCellPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    if (GraphicPrimitive *parent = parentGP())
        parent->mouseMoveEvent(point, event);
}

void GridSummaryCellPrimitive::showContextMenuEvent(const QPoint &point, QContextMenuEvent *)
{
    GridViewBase *view = m_engine->view();
    if (view->optionsref()->isSummaryMenuDisabled())
        return;
    view->showSummaryContextMenu(mapViewportToSite(point));
}

GridTableFooterSummaryCellGraphic::GridTableFooterSummaryCellGraphic(GridSummaryLayoutEngine *engine,
                                                                     const GridColumn *column)
    : GridSummaryCellPrimitive(engine, column)
{
    setId(KrvGridFooterSummaryCellId);
}

// Does nothing for a column without a binding, since the setting is stored by binding and its
// summary role.
void GridTableFooterSummaryCellGraphic::setSummaryType(GridSummary::SummaryType type)
{
    GridModelDataBinding *binding = tableColumn()->dataBinding();
    if (!binding)
        return;
    engine()->view()->modelController()->summary()->setFooterSetting(binding, binding->summaryRole(), type);
}

// Without a binding nothing is published and the text of the last load stays; it is empty if there
// was none, and then paintFramed draws nothing.
void GridTableFooterSummaryCellGraphic::loadData()
{
    GridModelDataBinding *binding = tableColumn()->dataBinding();
    if (!binding)
        return;
    GridSummary *summary = engine()->view()->modelController()->summary();
    publish(summary->getFooterSummaryValue(binding), summary->getFooterSummaryDisplayText(binding));
}

GridTableGroupSummaryCellGraphic::GridTableGroupSummaryCellGraphic(GridSummaryLayoutEngine *engine,
                                                                   const GridColumn *column)
    : GridSummaryCellPrimitive(engine, column)
{
    setId(KrvGridGroupSummaryCellId);
}

int GridTableGroupSummaryCellGraphic::rowIndex() const
{
    GridRowLayoutItem *item = engine()->rowLayoutItem();
    return item ? item->rowIndex() : -1;
}

// The setting is stored under the binding that the row is grouped by together with the column's
// own, not under this single row. Rows that are invalid or have no group are ignored.
void GridTableGroupSummaryCellGraphic::setSummaryType(GridSummary::SummaryType type)
{
    GridModelDataBinding *binding = tableColumn()->dataBinding();
    const GridRow row = engine()->view()->getRow(rowIndex());
    if (!binding || !row.isValid() || !row.modelGroup())
        return;
    engine()->view()->modelController()->summary()->setGroupSetting(row.modelGroup()->binding, binding,
                                                                    binding->summaryRole(), type);
}

// The row is looked up afresh by index at each load, because the cell keeps no group of its own.
// An index of -1 or a row without a group leaves the last text in place.
void GridTableGroupSummaryCellGraphic::loadData()
{
    GridModelDataBinding *binding = tableColumn()->dataBinding();
    const GridRow row = engine()->view()->getRow(rowIndex());
    if (!binding || !row.isValid() || !row.modelGroup())
        return;
    GridSummary *summary = engine()->view()->modelController()->summary();
    publish(summary->getGroupSummaryValue(row.modelGroup(), binding),
            summary->getGroupSummaryDisplayText(row.modelGroup(), binding));
}

// With summaries inside the group row, the primitive two levels up is repainted as well, since the
// cell is only a part of what is drawn there. mouseOutEvent mirrors this.
void GridTableGroupSummaryCellGraphic::mouseOverEvent(const QPoint &point)
{
    GridSummaryCellPrimitive::mouseOverEvent(point);
    if (engine()->view()->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace && parentGP()
        && parentGP()->parentGP())
        parentGP()->parentGP()->update();
}

void GridTableGroupSummaryCellGraphic::mouseOutEvent()
{
    GridSummaryCellPrimitive::mouseOutEvent();
    if (engine()->view()->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace && parentGP()
        && parentGP()->parentGP())
        parentGP()->parentGP()->update();
}

GridFooterSummaryPrimitive::GridFooterSummaryPrimitive(GraphicPrimitive *parent, GridSummaryLayoutEngine *engine)
    : ScrollableGraphicPrimitive(parent), m_engine(engine)
{
    m_engine->setParentPrimitive(this);
}

// The engine's destructor deletes the cells, so they go while their parent's base part still
// exists.
GridFooterSummaryPrimitive::~GridFooterSummaryPrimitive()
{
    delete m_engine;
}

void GridFooterSummaryPrimitive::updateLayout()
{
    // The view layout places the footer right after, so that the placement always counts as a change.
    GraphicPrimitive::setRect(QRect());
}

// Only the extent across the columns is given; the 0 leaves the other to the view layout. An empty
// GridRow asks for the length of the footer rather than of a group's row.
QSize GridFooterSummaryPrimitive::sizeHint()
{
    GridViewBase *view = m_engine->view();
    if (!view->optionsref()->isFooterSummaryVisible())
        return {0, 0};
    const int length = view->layout()->calculateGridSummaryRowLength(GridRow());
    if (view->layout()->orientation() == Qt::Vertical)
        return {0, length};
    return {length, 0};
}

void GridFooterSummaryPrimitive::paintEvent(QPainter &painter)
{
    m_engine->paintBackgroud(painter, control()->palette(), boundedRect());
}

// The cells are placed anew after the base has handled the resize; the card engine measures from
// this band's width.
void GridFooterSummaryPrimitive::resizeEvent(const QRect &rect)
{
    ScrollableGraphicPrimitive::resizeEvent(rect);
    m_engine->updateCellsLayout();
}

// Follows the view along the columns only: horizontally in a vertical view, and through scrollY
// otherwise. The other direction reports 0, which holds the band still while the rows scroll.
int GridFooterSummaryPrimitive::scrollX() const
{
    GridViewPrimitiveBase *layout = m_engine->view()->layout();
    return layout->orientation() == Qt::Vertical ? layout->scrollX() : 0;
}

int GridFooterSummaryPrimitive::scrollY() const
{
    GridViewPrimitiveBase *layout = m_engine->view()->layout();
    return layout->orientation() == Qt::Vertical ? 0 : layout->scrollY();
}

GridTableFooterSummaryPrimitive::GridTableFooterSummaryPrimitive(GridTableView *view, GraphicPrimitive *parent)
    : GridFooterSummaryPrimitive(parent, new GridTableSummaryLayoutEngine(view))
{}

GridCardFooterSummaryPrimitive::GridCardFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridFooterSummaryPrimitive(parent, new GridCardSummaryLayoutEngine(view))
{}

} // namespace Korvan
