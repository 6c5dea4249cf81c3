/*
 * Selects rows or cells while the mouse is dragged from a pressed cell, with or without a visible
 * rubber band. Each move first scrolls if the pointer is outside, then stretches the band from the
 * press place to the pointer, and then selects, unless the band is shown, in which case selecting
 * waits for the end. The order matters, because the table's selection reads its columns from the
 * band's rectangle, which is kept current even while hidden. A timer repeats the last move as long
 * as scrolling makes progress. Cancelling brings back the ranges saved at the beginning.
 */
#include "KrvGridViewSelectionObject.h"

#include "KrvGrid.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridModelController.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableRowsLayoutEngine.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewOptions.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionRubberBand>
#include <QTimerEvent>

namespace Korvan {

namespace {

constexpr int RubberBandZIndex = 180;
constexpr int ScrollStepInterval = 25;
/// The far corner of a columns rectangle that covers every column.
constexpr int WholeExtent = 9999;

GraphicPrimitive *rowsPanelOf(GridViewBase *view)
{
    return view && view->layout() ? view->layout()->rowsPanel() : nullptr;
}

/// Moves the bar by one step; whether its value changed.
bool stepBar(QScrollBar *bar, int direction)
{
    if (!bar || direction == 0)
        return false;
    // setValue() keeps the value within the bar's range, so comparing is the way to notice the
    // end. With a maximum of 95 and a step of 20, a bar at 90 moves to 95 and reports true, then
    // reports false.
    const int before = bar->value();
    bar->setValue(before + direction * bar->singleStep());
    return bar->value() != before;
}

GridTableSelectionRubberBand *createRubberBand(GridViewBase *view)
{
    auto *band = new GridTableSelectionRubberBand(view->layout());
    ScrollableGraphicPrimitive::setFixedGPX(band, true);
    ScrollableGraphicPrimitive::setFixedGPY(band, true);
    band->setZIndex(RubberBandZIndex);
    band->setVisibility(false);
    return band;
}

} // namespace

GridTableSelectionRubberBand::GridTableSelectionRubberBand(GraphicPrimitive *parent)
    : GraphicPrimitive(parent->control(), parent)
{
    setTransparent(true);
}

void GridTableSelectionRubberBand::paintEvent(QPainter &painter)
{
    QStyleOptionRubberBand option;
    option.rect = boundedRect();
    option.shape = QRubberBand::Rectangle;
    option.opaque = true;
    QWidget *widget = control();
    // Styles draw the band opaque when it is a window of its own, which they take a window given here for; this band
    // lies over the cells, also in a grid that is a window.
    widget->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, widget->isWindow() ? nullptr : widget);
}

// `point` is relative to the pressed primitive, unlike the points given to moveEvent(), which are
// in site coordinates; anchorInLayout() does the conversion.
GridViewSelectionObject::GridViewSelectionObject(GridViewBase *view, const GridCell &cell, const QPoint &point)
    : GridDragDropObject(rowsPanelOf(view)), m_view(view), m_rubberBand(createRubberBand(view)), m_startCell(cell),
      m_currentCell(cell), m_startPoint(point)
{}

GridViewSelectionObject::~GridViewSelectionObject()
{
    m_scrollTimer.stop();
    if (GridTableSelectionRubberBand *band = rubberBand()) {
        GraphicPrimitive *layout = band->parentGP();
        // The parent and rectangle are read before the delete, since the area the band covered has
        // to be repainted once it is gone.
        const QRect old = band->rect();
        delete band;
        if (layout)
            layout->update(old.translated(layout->borderLeft(), layout->borderTop()));
    }
}

GridViewBase *GridViewSelectionObject::view() const
{
    return m_view;
}

GridTableSelectionRubberBand *GridViewSelectionObject::rubberBand() const
{
    return static_cast<GridTableSelectionRubberBand *>(static_cast<GraphicPrimitive *>(m_rubberBand));
}

bool GridViewSelectionObject::event(QEvent *event)
{
    // Only this object's own timer is handled here. Replaying the last point lets a pointer
    // resting outside the rows go on scrolling and extending the selection without any mouse
    // movement.
    if (event->type() == QEvent::Timer && static_cast<QTimerEvent *>(event)->timerId() == m_scrollTimer.timerId()) {
        moveEvent(m_lastPoint);
        event->accept();
        return true;
    }
    return GridDragDropObject::event(event);
}

void GridViewSelectionObject::beginEvent()
{
    if (!m_view)
        return;
    m_startRanges = m_view->modelController()->selection()->ranges();
    if (GridTableSelectionRubberBand *band = rubberBand()) {
        band->setVisibility(m_view->optionsref()->rubberBandSelection());
        band->update();
    }
}

void GridViewSelectionObject::moveEvent(const QPoint &point)
{
    if (!m_view || !m_view->layout())
        return;
    // The timer and endEvent() both work from this point, so it is stored before scrollTo() can
    // start the timer. Scrolling comes before the band, whose anchor depends on where the rows now
    // lie.
    m_lastPoint = point;
    scrollTo(point);
    setRubberBandRect(point);
    if (m_view && !m_view->optionsref()->rubberBandSelection())
        selectTo(point);
}

void GridViewSelectionObject::endEvent()
{
    m_scrollTimer.stop();
    // The band goes with the object, later: after a menu that the press ending the gesture opens.
    if (GridTableSelectionRubberBand *band = rubberBand(); band && band->visibility()) {
        band->setVisibility(false);
        if (GraphicPrimitive *layout = band->parentGP())
            layout->update(band->rect().translated(layout->borderLeft(), layout->borderTop()));
    }
    if (!m_view || !m_view->layout())
        return;
    if (!isCancelled()) {
        // With a visible band this is the gesture's only selection; without one it repeats the
        // selection of the last move.
        selectTo(m_lastPoint);
        return;
    }
    m_view->selectCurrentRanges(m_startRanges, SelectionOperators(Clear) | Select);
    m_view->layout()->update();
}

void GridViewSelectionObject::scrollTo(const QPoint &point)
{
    GridViewPrimitiveBase *layout = m_view->layout();
    GraphicPrimitive *rows = layout->rowsPanel();
    if (!rows)
        return;
    const QPoint p = rows->mapFromSite(point);
    const int horizontal = p.x() < 0 ? -1 : (p.x() > layout->boundedRect().width() ? 1 : 0);
    const int vertical = p.y() < 0 ? -1 : (p.y() > rows->boundedRect().height() ? 1 : 0);
    const bool movedX = stepBar(layout->scrollHor(), horizontal);
    const bool movedY = stepBar(layout->scrollVer(), vertical);
    // The timer stops when the pointer is back inside and also when the bars have reached their
    // ends. A running timer is left alone, because restarting it at each mouse move would keep
    // putting off its next tick.
    if (!movedX && !movedY)
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start(ScrollStepInterval, this);
}

QPoint GridViewSelectionObject::anchorInLayout() const
{
    GridViewPrimitiveBase *layout = m_view->layout();
    GridRowsLayoutEngine *engine = layout->rowsLayoutEngine();
    const int startRow = m_startCell.rowIndex();
    GridRowLayoutItem *item = engine ? engine->findVirtualRow(startRow, false) : nullptr;
    GraphicPrimitive *pressed = nullptr;
    if (item) {
        if (m_startCell.columnIndex() == -1)
            pressed = item->groupRowGP();
        else
            pressed = item->getCellGraphic(m_startCell.columnIndex());
    }
    if (pressed)
        return layout->mapFromSite(pressed->mapToSite(m_startPoint));
    // The pressed cell has no graphic now, for instance after being scrolled away, so each
    // coordinate is found separately: x from the column's header if there is one, y from the row.
    QPoint anchor(m_startPoint.x(), 0);
    auto *table = qobject_cast<GridTableView *>(m_view);
    GridColumnBase *column = m_view->getColumn(m_startCell.columnIndex());
    if (table && column && table->layout()->columnHeader()) {
        if (GridTableColumnPrimitive *header = table->layout()->columnHeader()->getPrimitiveByColumn(column))
            anchor.setX(layout->mapFromSite(header->mapToSite(m_startPoint)).x());
    }
    // For a row that is not laid out, only the side it lies on counts. With the first laid-out row
    // at 50, a start row of 10 puts the anchor at -1, just above the layout; otherwise it goes
    // just below the bottom.
    if (item && item->dataRowGP())
        anchor.setY(layout->mapFromSite(item->dataRowGP()->mapToSite(m_startPoint)).y());
    else if (engine && startRow < engine->firstGridRowIndex())
        anchor.setY(-1);
    else
        anchor.setY(layout->height() + 1);
    return anchor;
}

void GridViewSelectionObject::setRubberBandRect(const QPoint &point)
{
    GridTableSelectionRubberBand *band = rubberBand();
    if (!band)
        return;
    GridViewPrimitiveBase *layout = m_view->layout();
    const QPoint a = anchorInLayout();
    const QPoint c = layout->mapFromSite(point);
    // Taking the minimum and maximum allows dragging in any direction. QRect corners are
    // inclusive, hence the - 1: an anchor at (10, 10) and a pointer at (50, 30) give a band of 40
    // by 20.
    const QRect rect(QPoint(qMin(c.x(), a.x()), qMin(c.y(), a.y())),
                     QPoint(qMax(c.x(), a.x()) - 1, qMax(c.y(), a.y()) - 1));
    // The old area is repainted together with the new one, or a shrinking band would leave traces.
    const QRect old = band->rect();
    band->setRect(rect);
    layout->update(old.united(rect).translated(layout->borderLeft(), layout->borderTop()));
}

GridTableViewSelectionObject::GridTableViewSelectionObject(GridTableView *view, const GridCell &cell,
                                                           const QPoint &point)
    : GridViewSelectionObject(view, cell, point)
{}

GridTableView *GridTableViewSelectionObject::view() const
{
    return static_cast<GridTableView *>(GridViewSelectionObject::view());
}

void GridTableViewSelectionObject::selectTo(const QPoint &point)
{
    GridTableView *table = view();
    if (!table)
        return;
    auto *engine = static_cast<GridTableRowsLayoutEngine *>(table->layout()->rowsLayoutEngine());
    GridRowLayoutItem *item = engine ? engine->getVirtualRowByPos(point) : nullptr;
    if (!item)
        return;
    GridModelController *controller = table->modelController();
    // Only the row of the current cell is used; the columns come from the rectangle below.
    setCurrentCell(GridCell(controller, item->rowIndex(), -1));
    QRect columnsRect(QPoint(0, 0), QPoint(WholeExtent, WholeExtent));
    const GridViewOptions::SelectionPolicy policy = table->optionsref()->selectionPolicy();
    const bool rows = policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
    if (!rows) {
        GridTableSelectionRubberBand *band = rubberBand();
        const QRect bandRect = band ? band->rect() : QRect();
        const QPoint v = table->layout()->mapViewportFromSite(band ? band->mapToSite(QPoint(0, 0)) : QPoint());
        // The band limits the columns along one axis only, and the other runs to WholeExtent. In a
        // vertical layout, a band at x = 120 and 80 wide covers x from 120 to 199.
        if (table->layout()->orientation() == Qt::Vertical)
            columnsRect = QRect(QPoint(v.x(), 0), QPoint(v.x() + bandRect.width() - 1, WholeExtent));
        else
            columnsRect = QRect(QPoint(0, v.y()), QPoint(WholeExtent, v.y() + bandRect.height() - 1));
    }
    QList<GridColumn *> columns;
    table->collectColumsForSelect(columnsRect, columns);
    // Clear with Select replaces the selection each time, so rows the pointer has moved back over
    // are deselected again.
    table->selectColumnRange(startCell().row(), currentCell().row(), columns, SelectionOperators(Clear) | Select);
    table->layout()->update();
}

} // namespace Korvan
