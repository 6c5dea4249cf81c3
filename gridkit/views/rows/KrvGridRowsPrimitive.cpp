/*
 * Lays out and paints the fixed parts of the rows area: the new row panel, the splitter beside it
 * and the splitters next to the frozen rows. calculateFixedRows adds up the space they and the
 * frozen rows take at both ends, and updateFixedLayout places the bands from those two sums, so
 * the sums have to be current first. GridTableRowsPrimitive::updateLayout places the bands and
 * then has the view's layout update the rows. The rows primitive owns the panel, the splitters and
 * the layout engine.
 */
#include "KrvGridRowsPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridCellDragObject.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridScaling.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableRowsLayoutEngine.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace Korvan {

namespace {

constexpr int KrvGridTableRowsPrimitiveId = 16;
/// The thickness of the header section that a splitter squeezes into its band.
constexpr int KrvGridSplitterPictureThickness = 20;

// Tells whether rows follow each other from top to bottom; otherwise they run from left to right
// and lengths along the rows are widths.
bool isVerticalRows(GridViewBase *view)
{
    return view->layout()->orientation() == Qt::Vertical;
}

} // namespace

// The splitters start hidden until updateFixedLayout decides which are needed. The new row panel
// and the layout engine are supplied by the derived constructor, though the destructor here
// deletes them.
GridRowsPrimitiveAbstract::GridRowsPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent)
    : ScrollableGraphicPrimitive(parent), m_newRowSplitter(new GridRowSplitterPrimitive(view, this)),
      m_frozenTopSplitter(new GridRowSplitterPrimitive(view, this)),
      m_frozenBottomSplitter(new GridRowSplitterPrimitive(view, this)), m_view(view)
{
    m_newRowSplitter->setVisibility(false);
    m_frozenTopSplitter->setVisibility(false);
    m_frozenBottomSplitter->setVisibility(false);
}

GridRowsPrimitiveAbstract::~GridRowsPrimitiveAbstract()
{
    delete m_newRowPanel;
    delete m_newRowSplitter;
    delete m_frozenTopSplitter;
    delete m_frozenBottomSplitter;
    delete m_layoutEngine;
}

// Overrides add to these sums, so they call this first; without the reset the indents would grow
// with each calculation.
void GridRowsPrimitiveAbstract::calculateFixedRows()
{
    m_topFixedIndent = 0;
    m_bottomFixedIndent = 0;
}

void GridRowsPrimitiveAbstract::updateLayout()
{
    if (GridViewPrimitiveBase *layout = m_view->layout())
        layout->updateRows(true);
}

// Places the bands from the indents that calculateFixedRows left behind. From the start, the top
// space holds the new row, its splitter, the frozen rows and their splitter; the bottom space
// mirrors this order, with the new row at the very end.
void GridRowsPrimitiveAbstract::updateFixedLayout()
{
    GridViewPrimitiveBase *layout = m_view->layout();
    GridViewOptions *options = m_view->optionsref();
    GridModelController *controller = m_view->modelController();
    const bool vertical = isVerticalRows(m_view);
    const QRect area = layout->rowsScrollAreaRect();
    const int across = vertical ? layout->getViewWidth() : layout->getViewHeight();
    const int newRowLength = layout->calculateNewRowLength();
    const int areaEnd = vertical ? area.bottom() : area.right();
    const int top = m_topFixedIndent;
    const int bottom = m_bottomFixedIndent;

    // Rectangles along the rows from `from` to `to`, across the whole view.
    auto band = [&](int from, int to) {
        return vertical ? QRect(QPoint(0, from), QPoint(across - 1, to))
                        : QRect(QPoint(from, 0), QPoint(to, across - 1));
    };

    const ItemPosition place = options->newRowPlace();
    if (m_newRowPanel) {
        if (place == TopPosition) {
            // The panel makes way for the editor while a new row is being edited, but its splitter
            // stays.
            m_newRowPanel->setVisibility(!m_view->isNewRowEditing());
            m_newRowPanel->setRect(band(0, newRowLength - 1));
            m_newRowSplitter->setVisibility(true);
            m_newRowSplitter->setBorderBrush(options->gridLineBrush());
            m_newRowSplitter->setRect(band(newRowLength, newRowLength + KrvGridNewRowIndent - 1));
        } else if (place == BottomPosition) {
            m_newRowPanel->setVisibility(!m_view->isNewRowEditing());
            // areaEnd is the last pixel of the scrolling part, so areaEnd + bottom is the last
            // pixel of the fixed space. With areaEnd 299, bottom 60 and a new row of 20, the panel
            // runs from 340 to 359 and its splitter ends at 339.
            m_newRowPanel->setRect(band(areaEnd + 1 + bottom - newRowLength, areaEnd + bottom));
            m_newRowSplitter->setVisibility(true);
            m_newRowSplitter->setBorderBrush(options->gridLineBrush());
            m_newRowSplitter->setRect(
                band(areaEnd + 1 + bottom - newRowLength - KrvGridNewRowIndent, areaEnd + bottom - newRowLength));
        } else {
            m_newRowPanel->setVisibility(false);
            m_newRowPanel->setRect(QRect());
            m_newRowSplitter->setVisibility(false);
            m_newRowSplitter->setRect(QRect());
        }
    }
    // Visibility depends on the frozen row count alone; the rectangle is set even when no row is
    // frozen, and then it is simply not shown. The top splitter takes the last pixels of the top
    // space, the bottom one the first pixels after the scrolling part.
    m_frozenTopSplitter->setVisibility(controller->getFrozenTopGridRowCount() > 0);
    m_frozenTopSplitter->setRect(band(top - KrvGridNewRowIndent, top - 1));
    m_frozenBottomSplitter->setVisibility(controller->getFrozenBottomGridRowCount() > 0);
    m_frozenBottomSplitter->setRect(band(areaEnd + 1, areaEnd + KrvGridNewRowIndent));
}

// An open editor is closed before the press is handled any further.
void GridRowsPrimitiveAbstract::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    m_view->closeEditor();
    ScrollableGraphicPrimitive::mousePressEvent(point, event);
}

bool GridRowsPrimitiveAbstract::checkDragDropEvent(const QPoint &, GridDragDropObject *object)
{
    // The empty space after the rows.
    auto *drag = qobject_cast<GridCellDragObject *>(object);
    // No row is passed as the target here, whereas a data row passes itself.
    return drag && drag->checkDragDropEvent(ColumnMoveNone, false, nullptr);
}

// The view must be a GridTableView, as the cast is not checked. The engine is stored in
// m_layoutEngine before initialize runs, so code reached from there already finds it.
GridTableRowsPrimitive::GridTableRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridRowsPrimitiveAbstract(view, parent)
{
    auto *panel = new GridNewRowPrimitive(view, this);
    panel->setVisibility(false);
    m_newRowPanel = panel;
    auto *engine = new GridTableRowsLayoutEngine(static_cast<GridTableView *>(view), this);
    m_layoutEngine = engine;
    engine->initialize();
    setId(KrvGridTableRowsPrimitiveId);
}

// The fixed bands are placed before the rows are updated.
void GridTableRowsPrimitive::updateLayout()
{
    updateFixedLayout();
    GridRowsPrimitiveAbstract::updateLayout();
}

// Goes straight to GraphicPrimitive, past any handling of drags in the classes between.
GridDragDropObject *GridTableRowsPrimitive::createDragDropObject(const QPoint &point)
{
    return GraphicPrimitive::createDragDropObject(point);
}

// Sums lengths along the rows. A new row of 20 at the top and two frozen rows of 18 give 20 + 36 =
// 56 plus two times KrvGridNewRowIndent, one for each splitter. Without a column header the new
// row counts as 0, but its splitter is still included.
void GridTableRowsPrimitive::calculateFixedRows()
{
    GridRowsPrimitiveAbstract::calculateFixedRows();
    GridViewBase *base = view();
    auto *layout = static_cast<GridTableViewPrimitive *>(base->layout());
    GridModelController *controller = base->modelController();
    const int newRowLength = layout->columnHeader() ? layout->columnHeader()->calculateNewRowLength() : 0;
    const ItemPosition place = base->optionsref()->newRowPlace();

    if (place == TopPosition)
        m_topFixedIndent += newRowLength + KrvGridNewRowIndent;
    const int topCount = controller->getFrozenTopGridRowCount();
    for (int i = 0; i < topCount; ++i)
        m_topFixedIndent += layout->calculateGridRowLength(base->getRow(i), false);
    if (topCount > 0)
        m_topFixedIndent += KrvGridNewRowIndent;

    if (place == BottomPosition)
        m_bottomFixedIndent += newRowLength + KrvGridNewRowIndent;
    const int bottomCount = controller->getFrozenBottomGridRowCount();
    const int rowCount = base->getRowCount();
    // Frozen bottom rows are the last ones of the view: with 100 rows and 2 frozen, the indexes
    // are 98 and 99.
    for (int i = rowCount - bottomCount; i < rowCount; ++i)
        m_bottomFixedIndent += layout->calculateGridRowLength(base->getRow(i), false);
    if (bottomCount > 0)
        m_bottomFixedIndent += KrvGridNewRowIndent;
}

// Returns a separate, initialized engine with no rows primitive behind it. It is not stored here,
// so it belongs to the caller.
GridRowsLayoutEngine *GridTableRowsPrimitive::createPrinterLayoutEngine() const
{
    auto *engine = new GridTableRowsLayoutEngine(static_cast<GridTableView *>(view()), nullptr);
    engine->initialize();
    return engine;
}

// The panel is marked as fixed on both axes, so its rectangle stays where updateFixedLayout put it
// while the rows scroll.
GridNewRowPrimitive::GridNewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

QRect GridNewRowPrimitive::getLayoutItemRect() const
{
    return rect();
}

QFont GridNewRowPrimitive::getTitleFont() const
{
    QFont font = m_view->grid()->font();
    font.setWeight(QFont::Bold);
    return krv_font_apply_scale(font, m_view->optionsref()->zoomFactor());
}

// Splits the panel into a header-like strip with the icon, as thick as the quick button indent,
// and the remaining part for the caption. With an indent of 0 the strip and icon are left out and
// the caption gets the whole panel.
void GridNewRowPrimitive::paintEvent(QPainter &painter)
{
    const QRect bounds = boundedRect();
    painter.fillRect(bounds, Qt::white);
    const bool vertical = isVerticalRows(m_view);
    const int quick = m_view->layout()->getQuickButtonIndent();
    QRect strip = bounds;
    QRect text = bounds;
    if (vertical) {
        strip.setWidth(quick);
        text.setLeft(bounds.left() + quick);
    } else {
        strip.setHeight(quick);
        text.setTop(bounds.top() + quick);
    }
    Grid *grid = m_view->grid();
    const double zoom = m_view->optionsref()->zoomFactor();
    if (quick != 0) {
        QStyleOptionHeader header;
        header.initFrom(grid);
        header.state = QStyle::State_Enabled | QStyle::State_Active;
        header.orientation = Qt::Horizontal;
        header.rect = strip;
        grid->style()->drawControl(QStyle::CE_HeaderSection, &header, &painter, grid);
        const int side = qRound(KrvGridNewRowIconSize * zoom);
        const QPixmap icon = krv_theme_icon(GridThemeManager::NewRowIcon, QSize(side, side), grid);
        QRect target(QPoint(0, 0), QSize(side, side));
        target.moveCenter(strip.center());
        painter.drawPixmap(target, icon);
    }
    painter.save();
    if (!vertical) {
        painter.rotate(-90);
        // In the turned system x runs up the panel and y across it, so the rectangle's width is
        // now the panel's former height. The caption is elided against that width, which is why
        // this comes before the elision.
        text = QRect(QPoint(-text.bottom() - 1, text.left()), QPoint(-text.top() - 1, text.right()));
    }
    const QFont font = getTitleFont();
    painter.setFont(font);
    painter.setPen(Grid::themeManager()->shadePalette().color(QPalette::WindowText));
    const QString caption =
        QFontMetrics(font).elidedText(m_view->optionsref()->newRowText(), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignCenter, caption);
    painter.restore();
}

// Opens the new row editor on a plain left click. The release that ends a double click or a drag,
// or one outside the panel, only repaints.
void GridNewRowPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isMouseOverRecursive() && !isDoubleClicked()
        && control()->dragDropState() != GraphicControl::Dragging)
        m_view->showNewRowEditor();
    update();
}

GridRowSplitterPrimitive::GridRowSplitterPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

// Draws a header section into a picture of fixed thickness and squeezes it into the thinner band.
// A band 400 wide uses a 400 by 20 picture scaled to the band's rectangle.
void GridRowSplitterPrimitive::paintEvent(QPainter &painter)
{
    const QRect bounds = boundedRect();
    if (bounds.isEmpty())
        return;
    const bool vertical = isVerticalRows(m_view);
    const QSize size = vertical ? QSize(bounds.width(), KrvGridSplitterPictureThickness)
                                : QSize(KrvGridSplitterPictureThickness, bounds.height());
    // The picture is kept between paints and redrawn only when the band's length or direction
    // changes. The empty check above ensures that it never gets a zero size, which could not be
    // painted on.
    if (m_picture.size() != size) {
        m_picture = QPixmap(size);
        m_picture.fill(Qt::transparent);
        // This painter ends with the block, before the picture is drawn; a pixmap should not be
        // used as a source while a painter is still active on it.
        QPainter into(&m_picture);
        Grid *grid = m_view->grid();
        QStyleOptionHeader header;
        header.initFrom(grid);
        header.palette = grid->palette();
        header.state = QStyle::State_Enabled | QStyle::State_Active;
        header.position = QStyleOptionHeader::OnlyOneSection;
        header.selectedPosition = QStyleOptionHeader::NotAdjacent;
        header.orientation = vertical ? Qt::Horizontal : Qt::Vertical;
        header.rect = QRect(QPoint(0, 0), size);
        grid->style()->drawControl(QStyle::CE_HeaderSection, &header, &into, grid);
    }
    painter.drawPixmap(bounds, m_picture);
}

} // namespace Korvan
