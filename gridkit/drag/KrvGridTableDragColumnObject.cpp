/*
 * Runs the drag of a column, a band or a card caption from the first movement to the drop. The
 * check methods turn a point into a pending place, kept as indexes where -1 means none, and show
 * arrows there; the accept step later reads those indexes and changes the column. Each check
 * therefore starts by clearing them, so that a refused place leaves nothing to apply. Hiding a
 * column by dragging it away takes another path: a flag set while moving and acted on at the end.
 * The banded variant adds band and row indexes to the same scheme, and the card variant changes
 * only arrow direction and scrolling.
 */
#include "KrvGridTableDragColumnObject.h"

#include "KrvGrid.h"
#include "KrvGridBandedTableColumn.h"
#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridBandedTableView.h"
#include "KrvGridCardColumnPrimitive.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFieldChooserPrimitive.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridTabColumnPrimitive.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace Korvan {

namespace {

/// The primitive id of the field chooser.
constexpr int FieldChooserId = 2;

QCursor makeRemoveCursor()
{
    QPixmap pixmap(QStringLiteral(":res/Grid/remove_cursor.png"));
    if (pixmap.isNull())
        return QCursor(Qt::ForbiddenCursor);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::magenta, Qt::MaskInColor));
    return QCursor(pixmap, -1, -1);
}

QRect globalRect(const GraphicPrimitive *primitive)
{
    const QRect bounds = primitive->boundedRect();
    return QRect(primitive->mapToGlobal(bounds.topLeft()), bounds.size());
}

/// The image of a dragged band: its header as the header row draws it, caption and all, framed like a column's.
class BandDragImage : public DragColumnWidget
{
public:
    BandDragImage(QWidget *parent, GridTableBand *band, const QSize &size) : DragColumnWidget(parent, band, size) {}

protected:
    // Looks the header up again at each paint instead of keeping a pointer, so a header that has
    // gone leaves the image blank rather than dangling.
    void paintEvent(QPaintEvent *) override
    {
        auto *band = qobject_cast<GridTableBand *>(column());
        auto *view = band ? qobject_cast<GridBandedTableView *>(band->view()) : nullptr;
        GridTableColumnPrimitive *header =
            view && view->columnHeader() ? view->columnHeader()->getPrimitiveByColumn(band) : nullptr;
        if (!header)
            return;
        Grid *grid = view->grid();
        // Qt lets a widget be painted only while it is in its paint event, and here it is the
        // image that is being painted, not the grid. The grid is marked as painting while its
        // header prints, and the former value is put back because the grid may really be in a
        // paint event.
        const bool wasInPaint = grid->testAttribute(Qt::WA_WState_InPaintEvent);
        grid->setAttribute(Qt::WA_WState_InPaintEvent, true);
        QPainter painter(this);
        header->print(painter);
        painter.setPen(QPen(Grid::themeManager()->shadePen().color(), 1));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so without
        // the adjustment the right and bottom lines would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        grid->setAttribute(Qt::WA_WState_InPaintEvent, wasInPaint);
    }
};

/// The image of a dragged card caption: the caption as its card shows it, on the card's own background, framed like a
/// column's. The card draws no header behind its captions, so a header section would put the text where the caption
/// has none.
class CaptionDragImage : public DragColumnWidget
{
public:
    // The widget is sized in logical pixels: a grab of 200 by 40 at a device pixel ratio of 2
    // gives an image of 100 by 20.
    CaptionDragImage(QWidget *parent, GridColumnBase *column, const QPixmap &caption)
        : DragColumnWidget(parent, column, caption.size() / caption.devicePixelRatio()), m_caption(caption)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_caption);
        painter.setPen(QPen(Grid::themeManager()->shadePen().color(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QPixmap m_caption;
};

} // namespace

// `column` must not be null, since its view is read here. The image and arrow widgets stay null
// until the drag begins, which is why the methods below test them before use.
GridTableDragColumnObject::GridTableDragColumnObject(const QPoint &point, GridColumnBase *column,
                                                     GraphicPrimitive *source)
    : GridDragDropObject(source), m_view(column->view()), m_column(column), m_hotSpot(point),
      m_removeCursor(makeRemoveCursor())
{}

// Passing null takes the drop mark off the field chooser in case the drag is destroyed while over
// it. Deleting the widgets is harmless when the drag never began, as they are still null then.
GridTableDragColumnObject::~GridTableDragColumnObject()
{
    updateFieldChooser(nullptr);
    delete m_dragColumnWidget;
    delete m_arrowAbove;
    delete m_arrowBelow;
    delete m_arrowRight;
    delete m_arrowLeft;
}

GridViewBase *GridTableDragColumnObject::view() const
{
    return m_view;
}

GridColumnBase *GridTableDragColumnObject::column() const
{
    return m_column;
}

void GridTableDragColumnObject::beginEvent()
{
    // The windows of the image and the arrows are made once the gesture starts: a click needs none.
    if (m_view && m_column) {
        QWidget *grid = m_view->grid();
        // Without a source the size is empty; the caption branch then does not apply, and the
        // plain column image is used.
        const QSize size = source() ? source()->boundedRect().size() : QSize();
        if (auto *band = qobject_cast<GridTableBand *>(m_column.data())) {
            m_dragColumnWidget = new BandDragImage(grid, band, size);
        } else if (dynamic_cast<GridCardColumnPrimitive *>(source()) && !size.isEmpty()) {
            // Taken before anything of the drag is drawn, as the card shows the caption now.
            const QRect bounds = source()->boundedRect();
            // The source's position goes through global coordinates because grab() expects a
            // rectangle in the grid's own.
            const QRect onGrid(grid->mapFromGlobal(source()->mapToGlobal(bounds.topLeft())), size);
            m_dragColumnWidget = new CaptionDragImage(grid, m_column, grid->grab(onGrid));
        } else {
            m_dragColumnWidget = new DragColumnWidget(grid, m_column, size);
        }
        const QColor shade = Grid::themeManager()->shadeColor();
        // The kind of each arrow is the opposite of where it stands: the one placed above gets the
        // level below, and the one placed right of a header gets before.
        m_arrowAbove = new ColumnArrowWidget(grid, shade, ColumnMoveLevelBelow);
        m_arrowBelow = new ColumnArrowWidget(grid, shade, ColumnMoveLevelAbove);
        m_arrowRight = new ColumnArrowWidget(grid, shade, ColumnMoveBefore);
        m_arrowLeft = new ColumnArrowWidget(grid, shade, ColumnMoveAfter);
    }
    GridDragDropObject::beginEvent();
    if (m_dragColumnWidget) {
        // Moved before it is shown, so it does not flash up elsewhere first. Subtracting the press
        // point keeps the same spot under the cursor: cursor 500, 300 with press point 10, 5 puts
        // the image at 490, 295.
        m_dragColumnWidget->move(QCursor::pos() - m_hotSpot);
        m_dragColumnWidget->show();
    }
}

void GridTableDragColumnObject::moveEvent(const QPoint &point)
{
    // The view or the column can disappear during the drag. The target is dropped and the arrows
    // hidden, but the base class still gets the move.
    if (!m_view || !m_column) {
        setTarget(nullptr);
        hideArrows();
        GridDragDropObject::moveEvent(point);
        return;
    }
    // A point negative in both coordinates skips the hit test and counts as being over nothing.
    GraphicPrimitive *under = point.x() < 0 && point.y() < 0 ? nullptr : m_view->grid()->hitTest(point);
    const bool overFieldChooser = updateFieldChooser(under);
    const QPoint cursor = QCursor::pos();
    if (m_dragColumnWidget) {
        m_dragColumnWidget->update();
        m_dragColumnWidget->move(cursor - m_hotSpot);
    }
    // With no target the indexes of an earlier place must go, or a later accept would apply a
    // place the cursor has left.
    if (!target()) {
        clear();
        hideArrows();
    }
    updateHideMark(overFieldChooser);
    checkScrollToCursor(cursor);
    GridDragDropObject::moveEvent(point);
}

// Keeps the remove cursor and m_hideColumnFlag in step; endEvent hides the column by that flag.
// The flag also stops the cursor from being set again on every move. A column that is already
// hidden never gets the mark, as there is nothing to remove.
void GridTableDragColumnObject::updateHideMark(bool overFieldChooser)
{
    const bool visible = m_column->isVisible();
    GridFieldChooserPrimitive *chooser = m_view->layout() ? m_view->layout()->fieldChooser() : nullptr;
    // A chooser that controls the visual order takes the drop as a reordering, so being over it
    // must not count as removing the column.
    if (overFieldChooser && chooser && chooser->isVisualOrderControlEnabled()) {
        if (visible && m_hideColumnFlag) {
            m_hideColumnFlag = false;
            setDefaultCursor();
        }
        return;
    }
    const bool outside = !m_view->layout() || !globalRect(m_view->layout()).contains(QCursor::pos());
    if ((overFieldChooser || outside) && m_view->checkRemove(m_column)) {
        if (visible && !m_hideColumnFlag) {
            setCursor(m_removeCursor);
            m_hideColumnFlag = true;
        }
    } else if (visible && m_hideColumnFlag) {
        m_hideColumnFlag = false;
        setDefaultCursor();
    }
}

void GridTableDragColumnObject::acceptEvent()
{
    applyTableDrop();
}

// Applies the pending place, trying the kinds in order: a visual index first, then simply showing
// an ungrouped column, then a change of grouping. A band has no group index and counts as
// ungrouped.
void GridTableDragColumnObject::applyTableDrop()
{
    if (!m_view || !m_column)
        return;
    const GridViewUpdateScope update(m_view);
    GridFieldChooserPrimitive *chooser = m_view->layout() ? m_view->layout()->fieldChooser() : nullptr;
    auto *column = qobject_cast<GridColumn *>(m_column);
    const int groupIndex = column ? column->groupIndex() : -1;
    if (m_sourceVisualIndex != -1) {
        m_column->setVisualIndex(m_sourceVisualIndex);
        // When the chooser controls the order, moving an entry leaves its visibility as it is.
        if (!(chooser && chooser->isVisualOrderControlEnabled()))
            m_column->setVisible(true);
    } else if (m_sourceGroupIndex == -1 && groupIndex == -1) {
        m_column->setVisible(true);
    } else if (column) {
        // Reached with a group place, or with none for a grouped column. In the second case
        // m_sourceGroupIndex is -1 and the column is ungrouped, so it must not be hidden here.
        if (m_sourceGroupIndex != -1 && m_view->optionsref()->isColumnHidingOnGroupingEnabled()
            && column->isHidingOnGroupingEnabled())
            column->setVisible(false);
        // The group place was counted with the column still in its old position. Moving group 0 to
        // place 2 gives 1, because the groups behind it move up once it leaves; moving group 2 to
        // place 0 needs no correction and gives 0.
        if (groupIndex == -1 || groupIndex >= m_sourceGroupIndex)
            column->setGroupIndex(m_sourceGroupIndex);
        else
            column->setGroupIndex(m_sourceGroupIndex - 1);
    }
}

void GridTableDragColumnObject::endEvent()
{
    GridDragDropObject::endEvent();
    // The object is deleted later, and a menu opened by the press that ended the drag runs before that.
    if (m_dragColumnWidget)
        m_dragColumnWidget->hide();
    hideArrows();
    updateFieldChooser(nullptr);
    // A cancelled drag keeps the column visible even if the remove cursor was showing when it
    // ended.
    if (m_hideColumnFlag && m_column && !isCancelled())
        m_column->setVisible(false);
}

// Records the visual index for a drop on a header and answers whether it would change anything. A
// null `primitive` stands for a header without columns: the place is then index 0, and the arrows
// stand at the quick button.
bool GridTableDragColumnObject::checkDropColumnTarget(const QPoint &point, GridColumnPrimitive *primitive)
{
    clear();
    if (!m_view || !m_column)
        return false;
    if (!primitive) {
        auto *table = qobject_cast<GridTableView *>(m_view);
        if (!table)
            return false;
        m_sourceVisualIndex = 0;
        auto *layout = static_cast<GridTableViewPrimitive *>(table->layout());
        if (layout->columnHeader())
            showMoveColumnArrows(layout->columnHeader()->quickButton(), ColumnMoveAfter);
        return true;
    }
    auto *dragged = qobject_cast<GridColumn *>(m_column);
    auto *targetColumn = qobject_cast<GridColumn *>(primitive->column());
    // Fixed and scrolling columns do not mix: the target must have the same fixed kind as the
    // dragged column.
    if (!dragged || !targetColumn || dragged == targetColumn || dragged->fixedKind() != targetColumn->fixedKind())
        return false;
    const ColumnMovePosition position = primitive->getMovePositionByPoint(point, false);
    if (position != ColumnMoveBefore && position != ColumnMoveAfter)
        return false;
    // The index is the one the column will have after it has left its old place. Dragging column 1
    // to after column 3 gives 3 + 1 - 1 = 3, and to before column 3 gives 2.
    int index = targetColumn->visualIndex() + (position == ColumnMoveAfter ? 1 : 0);
    if (dragged->visualIndex() < targetColumn->visualIndex())
        --index;
    // Landing on its own index is no move, unless the visibility differs: a hidden column dropped
    // at its old index still has to be shown.
    if (index == dragged->visualIndex() && dragged->isVisible() == targetColumn->isVisible())
        return false;
    m_sourceVisualIndex = index;
    showMoveColumnArrows(primitive, position);
    return true;
}

// Finds the group place for a drop on the group panel. `column` may be null, and then no place is
// refused as being the column's own.
bool GridTableDragColumnObject::checkDropHeaderTarget(const QPoint &point, GridGroupPanelPrimitive *panel,
                                                      GridColumn *column)
{
    clear();
    if (!m_view || !panel || !m_arrowAbove)
        return false;
    const int indent = KrvGridDefHeaderWidthIndent;
    // Each tab is kept with its group index, because a grouped column without a tab is skipped and
    // the list position would no longer match the group.
    QVector<QPair<GraphicPrimitive *, int>> tabs;
    for (GridColumnBase *grouped : m_view->groupColumns())
        if (GraphicPrimitive *tab = panel->getGraphicPrimitiveForColumn(grouped))
            tabs.append({tab, m_view->columnGroupIndex(grouped)});
    // A panel too narrow for all its tabs stands them in several staircases, each starting again at the left below
    // the one before; the point falls into the lowest staircase that starts above it, and is placed among its tabs.
    int first = 0;
    for (int i = 1; i < tabs.size(); ++i)
        if (tabs[i].first->left() < tabs[i - 1].first->left()
            && point.y() >= tabs[i].first->top() - KrvGridDefHeaderHeightIndent)
            first = i;
    m_sourceGroupIndex = first < tabs.size() ? tabs[first].second : 0;
    // Later tabs override earlier ones as long as the point reaches them. With tabs of width 80 at
    // 10 and 100, x = 120 passes the middle of the first, giving 1, but not the second's at 140,
    // so the place stays 1; x = 150 gives 2. The loop stops where the next staircase begins.
    for (int i = first; i < tabs.size(); ++i) {
        if (i > first && tabs[i].first->left() < tabs[i - 1].first->left())
            break;
        const int x = tabs[i].first->left();
        const int w = tabs[i].first->width();
        if (point.x() >= x - indent)
            m_sourceGroupIndex = tabs[i].second;
        if (x + w / 2 < point.x())
            m_sourceGroupIndex = tabs[i].second + 1;
    }
    const int current = column ? column->groupIndex() : -1;
    // A grouped column has two places that change nothing: before itself and right after itself.
    // For group 1 these are 1 and 2.
    if (m_sourceGroupIndex == -1
        || (current != -1 && (m_sourceGroupIndex == current || m_sourceGroupIndex == current + 1))) {
        m_sourceGroupIndex = -1;
        return false;
    }
    // The tab now at that place, which the dropped column would push back. It is null for a place
    // behind the last tab.
    GraphicPrimitive *at = panel->getGraphicPrimitiveForColumn(m_view->groupColumnByIndex(m_sourceGroupIndex));
    QPoint place;
    int h = panel->height();
    if (at) {
        place = at->mapToGlobal(QPoint(0, 0));
        place.rx() -= 1;
        // Half the indent to the left puts the arrows in the gap between two tabs; the first tab
        // has no gap before it.
        if (m_sourceGroupIndex != 0)
            place.rx() -= indent / 2;
        h = at->height();
    } else if (m_sourceGroupIndex <= 0) {
        place = panel->mapToGlobal(QPoint(0, 0));
    } else {
        // Behind the last tab there is none to stand before, so the arrows go to the right edge of
        // the tab before the place.
        GraphicPrimitive *before =
            panel->getGraphicPrimitiveForColumn(m_view->groupColumnByIndex(m_sourceGroupIndex - 1));
        if (before) {
            place = before->mapToGlobal(QPoint(before->width(), 0));
            h = before->height();
        } else {
            place = panel->mapToGlobal(QPoint(0, 0));
        }
    }
    // The arrows stay inside the panel: over an empty panel, or a tab at its edge, they would stand over whatever is
    // next to the grid.
    const QSize arrow = m_arrowAbove->size();
    const QRect inside = globalRect(panel);
    // QRect::right() is the last pixel inside, hence the + 1. For a panel from 100 to 499 and an
    // arrow 10 wide, the largest x is 490, which covers 490 to 499.
    const int x = qBound(inside.left(), place.x() - arrow.width() / 2 + 1, inside.right() + 1 - arrow.width());
    m_arrowAbove->move(x, qMax(inside.top(), place.y() - arrow.height()));
    m_arrowBelow->move(x, qMin(inside.bottom() + 1 - arrow.height(), place.y() + h));
    m_arrowAbove->show();
    m_arrowBelow->show();
    m_arrowLeft->hide();
    m_arrowRight->hide();
    return true;
}

// Finds the entry under the point by its vertical extent alone and takes the nearer half as before
// or after. The first matching entry wins, so a point on the border of two adjoining entries
// belongs to the earlier one.
bool GridTableDragColumnObject::checkDropFieldChooserTarget(const QPoint &point, GridFieldChooserPanel *panel,
                                                            GridColumn *)
{
    clear();
    if (!panel || !m_column)
        return false;
    for (GridColumnBase *field : panel->provider()->fields()) {
        GridTabColumnPrimitiveBase *entry = panel->tabOf(field);
        if (!entry || !entry->visibility())
            continue;
        const QRect rect = entry->rect();
        // An entry at top 10 with height 20 has its middle at 20: y from 10 to 20 is before it, 21
        // to 30 after it.
        const int middle = rect.top() + rect.height() / 2;
        ColumnMovePosition position = ColumnMoveNone;
        if (point.y() >= rect.top() && point.y() <= middle)
            position = ColumnMoveBefore;
        else if (point.y() > middle && point.y() <= rect.bottom() + 1)
            position = ColumnMoveAfter;
        if (position == ColumnMoveNone)
            continue;
        const int entryIndex = field->visualIndex();
        int index = entryIndex + (position == ColumnMoveAfter ? 1 : 0);
        // Taking the dragged column out moves the entries behind it up by one, so the index is
        // lowered when it comes from before this entry.
        if (m_column->visualIndex() < entryIndex)
            --index;
        m_sourceVisualIndex = index;
        showMoveColumnArrows(entry, position);
        return true;
    }
    return false;
}

void GridTableDragColumnObject::clear()
{
    m_sourceGroupIndex = -1;
    m_sourceVisualIndex = -1;
}

GridColumnBase *GridTableDragColumnObject::getLastColumnForSource()
{
    return m_view ? m_view->getLastColumn() : nullptr;
}

bool GridTableDragColumnObject::hasVerticalLayout()
{
    return m_view && m_view->layout() && m_view->layout()->orientation() == Qt::Vertical;
}

void GridTableDragColumnObject::checkScrollToCursor(const QPoint &globalPoint)
{
    if (m_view && m_view->layout())
        m_view->layout()->checkAutoScrollToCursor(globalPoint);
}

// Climbs from `primitive` through its parents until it meets the field chooser, so hitting one of
// its entries counts too. The drop mark is set on every call, not just when the chooser is found;
// that is how it goes off once the cursor leaves.
bool GridTableDragColumnObject::updateFieldChooser(GraphicPrimitive *primitive)
{
    GraphicPrimitive *found = primitive;
    while (found && found->id() != FieldChooserId)
        found = found->parentGP();
    if (m_view && m_view->layout()) {
        if (GridFieldChooserPrimitive *chooser = m_view->layout()->fieldChooser())
            chooser->showDropTargetArea(found != nullptr);
    }
    return found != nullptr;
}

// Marks the line between two columns with a pair of arrows pointing out its ends: above and below
// the header in a vertical layout, left and right of it otherwise. The other pair is hidden, as it
// may still show from a row or level place.
void GridTableDragColumnObject::showMoveColumnArrows(GraphicPrimitive *primitive, ColumnMovePosition position)
{
    if (!primitive || !m_view || !m_view->layout() || !m_arrowAbove)
        return;
    const bool vertical = hasVerticalLayout();
    QPoint place = primitive->mapToGlobal(QPoint(0, 0));
    if (position == ColumnMoveAfter) {
        if (vertical)
            place.rx() += primitive->width();
        else
            place.ry() += primitive->height();
    }
    QRect clip;
    // The line is kept within the scrolling area of the columns, so for a header partly scrolled
    // out the arrows stand at the area's edge.
    m_view->layout()->calcColumnsScreenScrollRect(clip);
    const QSize arrow = m_arrowAbove->size();
    if (vertical) {
        const int x = qBound(clip.left(), place.x(), clip.right() + 1);
        // Centres the arrow on the line: a header at 200 and 80 wide has its after line at 280,
        // and an arrow 10 wide goes to 274.
        placeArrow(m_arrowAbove, QPoint(x - arrow.width() / 2 - 1, place.y() - arrow.height()));
        placeArrow(m_arrowBelow, QPoint(x - arrow.width() / 2 - 1, place.y() + primitive->height()));
        m_arrowAbove->show();
        m_arrowBelow->show();
        m_arrowLeft->hide();
        m_arrowRight->hide();
    } else {
        const int y = qBound(clip.top(), place.y(), clip.bottom() + 1);
        placeArrow(m_arrowLeft, QPoint(place.x() - arrow.width(), y - arrow.height() / 2 - 1));
        placeArrow(m_arrowRight, QPoint(place.x() + primitive->width(), y - arrow.height() / 2 - 1));
        m_arrowLeft->show();
        m_arrowRight->show();
        m_arrowAbove->hide();
        m_arrowBelow->hide();
    }
}

void GridTableDragColumnObject::placeArrow(ColumnArrowWidget *arrow, const QPoint &place) const
{
    // Where the header is the grid's edge, an arrow beyond it would stand over whatever is next to the grid, or be cut
    // by the screen.
    QPoint inside = place;
    if (m_view) {
        const QWidget *grid = m_view->grid();
        const QRect bounds(grid->mapToGlobal(QPoint(0, 0)), grid->size());
        inside.setX(qBound(bounds.left(), place.x(), bounds.right() + 1 - arrow->width()));
        inside.setY(qBound(bounds.top(), place.y(), bounds.bottom() + 1 - arrow->height()));
    }
    arrow->move(inside);
}

void GridTableDragColumnObject::hideArrows()
{
    for (ColumnArrowWidget *arrow :
         {m_arrowAbove.data(), m_arrowBelow.data(), m_arrowRight.data(), m_arrowLeft.data()}) {
        if (arrow)
            arrow->hide();
    }
}

GridBandedTableDragColumnObject::GridBandedTableDragColumnObject(const QPoint &point, GridColumnBase *column,
                                                                 GraphicPrimitive *source)
    : GridTableDragColumnObject(point, column, source)
{}

// Applies a banded place from the outside in: band, then row, then the position within it. The
// indexes were counted inside the new band or row, so setting the position first would apply it in
// the old one.
void GridBandedTableDragColumnObject::acceptEvent()
{
    GridBandedTableView *banded = bandedView();
    if (!banded || !column())
        return;
    const GridViewUpdateScope update(banded);
    if (auto *band = qobject_cast<GridTableBand *>(column())) {
        band->setVisible(true);
        // A new level is complete once the band row is created; no visual index was recorded for
        // it, so the steps below must not run.
        if (m_bandMovePosition == ColumnMoveLevelAbove || m_bandMovePosition == ColumnMoveLevelBelow) {
            banded->createBandRow(band, m_sourceBandIndex, m_bandMovePosition);
            return;
        }
        int visual = sourceVisualIndex();
        // The recorded parent is the dragged band itself when it is let go among its own children.
        // The index then counts from the band's own place: child place 1 in a band at 2 gives 3.
        if (band->index() == m_sourceBandIndex)
            visual += band->visualIndex();
        band->setBandIndex(m_sourceBandIndex);
        band->setVisualIndex(visual);
        return;
    }
    if (auto *bandedColumn = qobject_cast<GridBandedTableColumn *>(column())) {
        bandedColumn->setVisible(true);
        // Each index of -1 means that part stays as it is. A check records either a row to insert
        // or an existing row to join, not both.
        if (m_sourceBandIndex != -1)
            bandedColumn->setBandIndex(m_sourceBandIndex);
        if (m_insertedRowIndex != -1)
            banded->createColumnRow(m_insertedRowIndex, bandedColumn);
        if (m_sourceRowIndex != -1)
            bandedColumn->setRowIndex(m_sourceRowIndex);
    }
    // Sets the visual index if one was recorded. For a drop into a new row there is none, and this
    // step then shows the column or, if it was grouped, ungroups it.
    applyTableDrop();
}

GridBandedTableView *GridBandedTableDragColumnObject::bandedView() const
{
    return qobject_cast<GridBandedTableView *>(view());
}

bool GridBandedTableDragColumnObject::checkDropColumnTarget(const QPoint &point, GridColumnPrimitive *primitive)
{
    clear();
    GridBandedTableView *banded = bandedView();
    if (!banded || !column())
        return false;
    if (!primitive)
        return dropOnEmptyHeader(banded);
    if (auto *band = qobject_cast<GridTableBand *>(column()))
        return checkBandDrop(point, primitive, band);
    if (auto *dragged = qobject_cast<GridBandedTableColumn *>(column()))
        return checkColumnDrop(point, primitive, dragged);
    return false;
}

// With no band index recorded, a band dropped here becomes the first one at the top level.
bool GridBandedTableDragColumnObject::dropOnEmptyHeader(GridBandedTableView *banded)
{
    const bool band = qobject_cast<GridTableBand *>(column()) != nullptr;
    setSourceVisualIndex(0);
    if (GridBandedTableHeaderGraphic *header = banded->columnHeader())
        showMoveColumnArrows(band ? header->quickBandButton() : header->quickButton(), ColumnMoveAfter);
    return true;
}

bool GridBandedTableDragColumnObject::checkBandDrop(const QPoint &point, GridColumnPrimitive *primitive,
                                                    GridTableBand *band)
{
    const ColumnMovePosition position =
        primitive->getMovePositionByPoint(point, bandedView()->options()->changeNestedBandOnMoving());
    GridColumnBase *target = primitive->column();
    auto *targetBand = qobject_cast<GridTableBand *>(target);
    const bool sameZone = target->fixedKind() == band->fixedKind();
    if (position == ColumnMoveLevelAbove || position == ColumnMoveLevelBelow) {
        // Columns stand below the bands, so next to a column a new band level can go only above
        // it.
        if (!sameZone || (!targetBand && position != ColumnMoveLevelAbove))
            return false;
        if (targetBand) {
            m_sourceBandIndex = targetBand->index();
        } else {
            auto *targetColumn = qobject_cast<GridBandedTableColumn *>(target);
            if (!targetColumn)
                return false;
            m_sourceBandIndex = targetColumn->bandIndex();
        }
        m_bandMovePosition = position;
        showMoveColumnRowArrows(primitive, position);
        return true;
    }
    // A band moves only among the bands of its own pinned or scrolling area, as a column does: a pinned band let go
    // among the scrolling ones would keep its side and take the others' room.
    if ((position != ColumnMoveBefore && position != ColumnMoveAfter) || target == band || !sameZone)
        return false;
    // Visual indexes of bands count within one parent, so the correction for leaving the old place
    // applies just when the parent stays the same. A band at 0 dropped after its sibling at 2 gets
    // 2; one from another parent gets 3.
    const int targetParent = parentBandIndex(target);
    int index = target->visualIndex() + (position == ColumnMoveAfter ? 1 : 0);
    if (targetParent == band->bandIndex()) {
        if (band->visualIndex() < target->visualIndex())
            --index;
        if (index == band->visualIndex() && band->isVisible() == target->isVisible())
            return false;
    }
    m_sourceBandIndex = targetParent;
    setSourceVisualIndex(index);
    showMoveColumnArrows(primitive, position);
    return true;
}

bool GridBandedTableDragColumnObject::checkColumnDrop(const QPoint &point, GridColumnPrimitive *primitive,
                                                      GridBandedTableColumn *dragged)
{
    const ColumnMovePosition position =
        primitive->getMovePositionByPoint(point, bandedView()->options()->changeColumnRowOnMoving());
    GridColumnBase *target = primitive->column();
    if (target->fixedKind() != dragged->fixedKind())
        return false;
    if (auto *targetBand = qobject_cast<GridTableBand *>(target)) {
        // A band takes a column only as a new first row beneath it, and only if it is a bottom
        // band.
        if (!targetBand->isBottomBand() || position != ColumnMoveLevelBelow)
            return false;
        m_insertedRowIndex = 0;
        m_sourceBandIndex = targetBand->index();
        showMoveColumnRowArrows(primitive, position);
        return true;
    }
    auto *targetColumn = qobject_cast<GridBandedTableColumn *>(target);
    if (!targetColumn)
        return false;
    const bool sameBand = targetColumn->bandIndex() == dragged->bandIndex();
    switch (position) {
    case ColumnMoveLevelAbove:
    case ColumnMoveLevelBelow:
        // The band is recorded just when it changes; -1 tells acceptEvent to leave it.
        if (!sameBand)
            m_sourceBandIndex = targetColumn->bandIndex();
        // Below row 1 the new row is 2; above it the new row is 1 and takes that row's place.
        m_insertedRowIndex = targetColumn->rowIndex() + (position == ColumnMoveLevelBelow ? 1 : 0);
        showMoveColumnRowArrows(primitive, position);
        return true;
    case ColumnMoveBefore:
    case ColumnMoveAfter: {
        // Refused here but not for the level places above: a column dropped on its own edge leaves
        // its row for a new one, which is a real change.
        if (targetColumn == dragged)
            return false;
        const bool sameRow = sameBand && targetColumn->rowIndex() == dragged->rowIndex();
        int index = targetColumn->visualIndex() + (position == ColumnMoveAfter ? 1 : 0);
        // The correction looks at the whole band and not just the row, unlike the test for an
        // unchanged place below, where another row is a move even at the same index.
        if (sameBand && dragged->visualIndex() < targetColumn->visualIndex())
            --index;
        if (sameRow && index == dragged->visualIndex() && dragged->isVisible() == targetColumn->isVisible())
            return false;
        if (!sameBand)
            m_sourceBandIndex = targetColumn->bandIndex();
        if (!sameRow)
            m_sourceRowIndex = targetColumn->rowIndex();
        setSourceVisualIndex(index);
        showMoveColumnArrows(primitive, position);
        return true;
    }
    default:
        return false;
    }
}

int GridBandedTableDragColumnObject::parentBandIndex(const GridColumnBase *column) const
{
    GridTableBand *parent = GridTableBand::getParentBand(column);
    return parent ? parent->index() : -1;
}

// Must reset the base indexes as well, or a visual index from an earlier place would be applied
// together with a new row or level.
void GridBandedTableDragColumnObject::clear()
{
    GridTableDragColumnObject::clear();
    m_bandMovePosition = ColumnMoveNone;
    m_sourceBandIndex = -1;
    m_sourceRowIndex = -1;
    m_insertedRowIndex = -1;
}

// For a band this is the last visible top-level band; if none is visible, it falls back to the
// answer for columns.
GridColumnBase *GridBandedTableDragColumnObject::getLastColumnForSource()
{
    GridBandedTableView *banded = bandedView();
    if (banded && qobject_cast<GridTableBand *>(column())) {
        const QList<GridTableBand *> roots = banded->rootBands();
        for (auto it = roots.crbegin(); it != roots.crend(); ++it) {
            if (banded->isColumnVisible(*it))
                return *it;
        }
    }
    return GridTableDragColumnObject::getLastColumnForSource();
}

// Marks the line between two rows or levels, so it uses the pair of arrows that
// showMoveColumnArrows hides: left and right in a vertical layout, above and below otherwise.
void GridBandedTableDragColumnObject::showMoveColumnRowArrows(GridColumnPrimitive *primitive,
                                                              ColumnMovePosition position)
{
    if (!primitive || !view() || !view()->layout() || !arrowLeft())
        return;
    const bool vertical = hasVerticalLayout();
    QPoint start = primitive->mapToGlobal(QPoint(0, 0));
    if (position == ColumnMoveLevelBelow) {
        if (vertical)
            start.ry() += primitive->height();
        else
            start.rx() += primitive->width();
    }
    QRect clip;
    view()->layout()->calcColumnsScreenScrollRect(clip);
    // A new column row spans the band that holds the column; a new band level spans the band itself.
    QRect extent = clip;
    if (qobject_cast<GridTableBand *>(primitive->column()))
        extent = globalRect(primitive);
    else if (GridTableBand *band = GridTableBand::getParentBand(primitive->column()))
        extent = band->columnGP() ? globalRect(band->columnGP()) : clip;
    const QSize arrow = arrowLeft()->size();
    if (vertical) {
        // Band and column area are intersected: for a band from 100 and an area from 150, an arrow
        // 10 wide goes to 140 and ends where the visible part starts.
        placeArrow(arrowLeft(),
                   QPoint(qMax(extent.left(), clip.left()) - arrow.width(), start.y() - arrow.height() / 2 - 1));
        placeArrow(arrowRight(),
                   QPoint(qMin(extent.right() + 1, clip.right() + 1), start.y() - arrow.height() / 2 - 1));
        arrowLeft()->show();
        arrowRight()->show();
        arrowAbove()->hide();
        arrowBelow()->hide();
    } else {
        placeArrow(arrowAbove(),
                   QPoint(start.x() - arrow.width() / 2 - 1, qMax(extent.top(), clip.top()) - arrow.height()));
        placeArrow(arrowBelow(),
                   QPoint(start.x() - arrow.width() / 2 - 1, qMin(extent.bottom() + 1, clip.bottom() + 1)));
        arrowAbove()->show();
        arrowBelow()->show();
        arrowLeft()->hide();
        arrowRight()->hide();
    }
}

GridCardColumnDragObject::GridCardColumnDragObject(const QPoint &point, GridColumnBase *column,
                                                   GraphicPrimitive *source)
    : GridTableDragColumnObject(point, column, source)
{}

// Fixed to false whatever the layout's orientation, so the arrows stand left and right of a
// caption and a drop after it is marked at its lower edge.
bool GridCardColumnDragObject::hasVerticalLayout()
{
    return false;
}

// Left empty so that dragging a card caption does not scroll the view.
void GridCardColumnDragObject::checkScrollToCursor(const QPoint &) {}

} // namespace Korvan
