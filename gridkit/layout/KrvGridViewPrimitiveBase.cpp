/*
 * Builds the panels and the header layout that grid views share, and passes each new or departing
 * column on to them. init() has to run before columns arrive, because they are entered straight
 * into the header layout it creates. updateLayout() here settles only the look; a subclass
 * continues with the placing of the areas. The look and the painting follow the view's options,
 * and those steps do nothing while there is no view.
 */
#include "KrvGridViewPrimitiveBase.h"

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridFieldChooserPrimitive.h"
#include "KrvGridFilterPanelPrimitive.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridSummaryLayoutEngine.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridZoomIndicatorGraphic.h"

#include <QContextMenuEvent>

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>

namespace Korvan {

namespace {

/// The alpha of the grid lines of the office group row style.
constexpr int OfficeGridLineAlpha = 78;
/// Rows that the preferred size makes room for.
constexpr int PreferredRowCount = 20;

void fixInPlace(GraphicPrimitive *primitive)
{
    ScrollableGraphicPrimitive::setFixedGPX(primitive, true);
    ScrollableGraphicPrimitive::setFixedGPY(primitive, true);
}

} // namespace

GridViewPrimitiveBase::GridViewPrimitiveBase(GraphicControl *control) : GridViewLayoutPrimitive(control)
{
    // Single shot, so isRowsScrollPending() turns false once the timer has fired; a repeating
    // timer would stay active.
    m_rowsScrollTimer.setSingleShot(true);
    m_autoScrollTimer.setSingleShot(true);
    connect(&m_rowsScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::updateRowsScrollTimeout);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::autoScrollToCursorTimeout);
}

GridViewPrimitiveBase::~GridViewPrimitiveBase()
{
    // The hash holds plain pointers, which it would not delete by itself, so the custom values are
    // cleared before it goes.
    updateCustomValuesCache(true);
    m_headerLayout.reset();
}

GridViewOptions *GridViewPrimitiveBase::options() const
{
    return m_view ? m_view->optionsref() : nullptr;
}

GridRowsLayoutEngine *GridViewPrimitiveBase::rowsLayoutEngine() const
{
    return m_rowsPanel ? m_rowsPanel->layoutEngine() : nullptr;
}

GridFieldChooserPrimitive *GridViewPrimitiveBase::fieldChooser() const
{
    if (!m_groupingPanel || !m_groupingPanel->fieldChooserButton())
        return nullptr;
    return m_groupingPanel->fieldChooserButton()->fieldChooser();
}

void GridViewPrimitiveBase::init(GridViewBase *view)
{
    // The view is stored before the panels are made because overrides of the two create functions
    // may read view(). Those functions are virtual, which is also why this work is done here:
    // called from the constructor, they would not reach a subclass.
    m_view = view;
    m_headerLayout = std::make_unique<GridColumnHeaderLayout>(view);
    m_groupingPanel = new GridGroupPanelPrimitive(headerArea(), view);
    m_findPanel = new GridFindPanelPrimitive(headerArea(), view);
    m_rowsPanel = createRowsGraphic(centralRowsArea());
    m_summaryPanel = createFooterSummaryPanel(bottomRowsArea());
    m_filterPanel = new GridFilterPanelPrimitive(footerArea(), view);
    for (GraphicPrimitive *panel :
         {static_cast<GraphicPrimitive *>(m_groupingPanel), static_cast<GraphicPrimitive *>(m_findPanel),
          static_cast<GraphicPrimitive *>(m_rowsPanel), static_cast<GraphicPrimitive *>(m_summaryPanel),
          static_cast<GraphicPrimitive *>(m_filterPanel)})
        if (panel)
            fixInPlace(panel);
}

void GridViewPrimitiveBase::columnCreated(GridColumnBase *column)
{
    auto *dataColumn = qobject_cast<GridColumn *>(column);
    // A column that holds no data, such as a band, only groups headers. It enters the header
    // layout as a group item, and the rows and summary engines are not told of it.
    if (!dataColumn) {
        m_headerLayout->addGroupItem(column);
        return;
    }
    m_headerLayout->addItem(column);
    if (GridRowsLayoutEngine *engine = rowsLayoutEngine())
        engine->columnCreated(dataColumn);
    if (m_summaryPanel && m_summaryPanel->layoutEngine())
        m_summaryPanel->layoutEngine()->columnCreated(dataColumn);
}

// Runs the other way round from columnCreated(): the column stays in the header layout until the
// rows, the summaries and the group panel have let go of it.
void GridViewPrimitiveBase::columnDestroying(GridColumnBase *column)
{
    if (auto *dataColumn = qobject_cast<GridColumn *>(column)) {
        if (GridRowsLayoutEngine *engine = rowsLayoutEngine())
            engine->columnDestroying(dataColumn);
        if (m_summaryPanel && m_summaryPanel->layoutEngine())
            m_summaryPanel->layoutEngine()->columnDestroying(dataColumn);
        if (m_groupingPanel)
            m_groupingPanel->removeColumnAt(m_view->columnGroupIndex(column));
    }
    m_headerLayout->removeItem(column);
}

void GridViewPrimitiveBase::columnSizeChanged(GridColumnBase *) {}

int GridViewPrimitiveBase::getVisualIndex(const GridColumnBase *column) const
{
    return m_headerLayout->getVisualIndex(column);
}

void GridViewPrimitiveBase::setVisualIndex(const GridColumnBase *column, int index)
{
    m_headerLayout->setVisualIndex(column, index);
}

void GridViewPrimitiveBase::setColumnMask(const QRect &) {}

void GridViewPrimitiveBase::updateLayout()
{
    GridViewOptions *opts = options();
    if (!opts)
        return;
    // This style takes its line colour from the theme on every layout pass, so a grid line colour
    // set by other means does not last while the style is on.
    if (opts->groupRowStyle() == GridViewOptions::GroupRowOffice11) {
        QColor shade = Grid::themeManager()->shadeColor();
        shade.setAlpha(OfficeGridLineAlpha);
        opts->setGridLineColor(shade);
    }
    const QPen pen = opts->groupsHeaderBorderPen();
    for (GraphicPrimitive *area :
         {static_cast<GraphicPrimitive *>(headerArea()), static_cast<GraphicPrimitive *>(footerArea())}) {
        area->setBorder(pen.width());
        area->setBorderPen(pen);
    }
    // Without a border around the header and footer areas, the footer still gets a grid line on
    // one side. This must follow the loop, which has just set its border to zero.
    if (pen.width() == 0) {
        footerArea()->setBorder(0, 0, opts->gridLinePen().width(), 0);
        footerArea()->setBorderPen(opts->gridLinePen());
    }
    if (m_groupingPanel)
        m_groupingPanel->setVisibility(opts->groupsHeader());
}

void GridViewPrimitiveBase::resizeEvent(const QRect &rect)
{
    GridViewLayoutPrimitive::resizeEvent(rect);
}

void GridViewPrimitiveBase::orientationChanged()
{
    m_view->beginUpdate();
    m_view->requestUpdateLayout();
    m_view->endUpdate();
}

void GridViewPrimitiveBase::paintHeaderBackground(QPainter &painter, const QRect &rect)
{
    GridViewOptions *opts = options();
    if (!opts)
        return;
    if (opts->isWindowsAirSupported()) {
        // The gradient starts above the rectangle and ends 15 below it, so neither edge shows a
        // pure end colour. For a rectangle at the origin 40 high it runs from -40 to 55: the top
        // is about 42% of the way to the header colour, the bottom about 84%.
        QLinearGradient gradient(10, -rect.height(), 10, rect.height() + 15);
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(1, opts->groupsHeaderColor());
        painter.fillRect(rect, gradient);
        return;
    }
    QWidget *host = control();
    // The window brush goes underneath, so that a translucent header brush blends with the window
    // colour and not with earlier content.
    painter.fillRect(rect, host->palette().brush(host->palette().currentColorGroup(), QPalette::Window));
    QStyle *style = host->style();
    if (style->inherits("Korvan::OfficeStyle")) {
        QStyleOptionSlider option;
        option.initFrom(host);
        option.rect = rect;
        option.state |= QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        // With no subcontrols requested, the style is not asked for arrows or a slider, and the
        // scroll bar serves as a plain background.
        option.subControls = QStyle::SC_None;
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, host);
    } else {
        painter.fillRect(rect, opts->groupsHeaderBrush());
    }
}

void GridViewPrimitiveBase::drawBorder(QPainter &painter)
{
    GridViewOptions *opts = options();
    if (!opts)
        return;
    QWidget *host = control();
    QStyleOptionFrame option;
    option.initFrom(host);
    const QBrush windowText(opts->borderColor());
    option.palette.setBrush(QPalette::WindowText, windowText);
    // The style draws its own shaped frame only when both the grid and the options allow it;
    // otherwise a panel frame in the border colour is drawn.
    const bool native = krv_check_native_border(m_view->grid()) && opts->borderStyled();
    if (native) {
        option.frameShape = QFrame::StyledPanel;
    } else {
        option.frameShape = QFrame::Panel;
        // Styles differ in the palette role they use for a frame, so these roles get the border
        // colour too.
        option.palette.setBrush(QPalette::Base, windowText);
        option.palette.setBrush(host->foregroundRole(), windowText);
    }
    option.rect = QRect(QPoint(0, 0), rect().size());
    option.lineWidth = opts->borderWidth();
    option.midLineWidth = 0;
    if (native)
        host->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, host);
    else
        host->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, host);
}

void GridViewPrimitiveBase::paintEvent(QPainter &painter)
{
    GridViewOptions *opts = options();
    if (opts && !opts->isTransparentBackground())
        painter.fillRect(QRect(QPoint(0, 0), rect().size()), opts->backgroundColor());
}

QSize GridViewPrimitiveBase::sizeHint()
{
    // A reserved height of -1 means that the areas have not been laid out yet, so a layout is run
    // first.
    if (footerReservedHeight() == -1)
        updateLayout();
    // One length, measured for an empty row, stands for all rows, so the hint is an estimate that
    // ignores individual heights. In Qt::Vertical, with a header area of 30, a reserved 22,
    // columns of 24 and 100 rows of 20, only 20 rows count and the height is 30 + 22 + 24 + 400 =
    // 476.
    const int length = calculateGridRowLength(GridRow(), false);
    const int rows = m_view ? qMin(m_view->getRowCount(), PreferredRowCount) : 0;
    const int reserved = qMax(0, footerReservedHeight());
    if (orientation() == Qt::Vertical)
        return {headerArea()->width(), headerArea()->height() + reserved + columnsArea()->height() + rows * length};
    return {headerArea()->width() + columnsArea()->width() + rows * length, headerArea()->height() + reserved};
}

void GridViewPrimitiveBase::startZooming()
{
    GridViewOptions *opts = options();
    if (!opts || !opts->isZoomIndicatorActive())
        return;
    // Created on first use and kept, so later zoom steps restart the same indicator.
    if (!m_zoomIndicator)
        m_zoomIndicator = new GridZoomIndicatorGraphic(this, m_view);
    m_zoomIndicator->start();
}

void GridViewPrimitiveBase::updateZooming()
{
    // Cell and group heights include the zoom factor, so a repaint would not do and the whole
    // layout runs again.
    updateLayout();
}

void GridViewPrimitiveBase::showContextMenuEvent(const QPoint &, QContextMenuEvent *event)
{
    GridViewOptions *opts = options();
    // With the main menu disabled the event is left untouched and no menu is requested from the
    // view.
    if (opts && !opts->isMainMenuDisabled())
        m_view->showContextMenu(event->pos());
}

} // namespace Korvan
