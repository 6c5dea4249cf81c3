#include "KrvGridViewPrimitiveBase.h"

#include "KrvGridPersistentRow.h"

namespace Korvan {

GridViewPrimitiveBase::GridViewPrimitiveBase(GraphicControl *control) : GridViewLayoutPrimitive(control)
{
    m_rowsScrollTimer.setSingleShot(true);
    m_autoScrollTimer.setSingleShot(true);
    connect(&m_rowsScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::updateRowsScrollTimeout);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &GridViewPrimitiveBase::autoScrollToCursorTimeout);
}

GridViewPrimitiveBase::~GridViewPrimitiveBase()
{
    updateCustomValuesCache(true);
}

GridRowsLayoutEngine *GridViewPrimitiveBase::rowsLayoutEngine() const
{
    return nullptr;
}

GridFieldChooserPrimitive *GridViewPrimitiveBase::fieldChooser() const
{
    return nullptr;
}

void GridViewPrimitiveBase::updateLayout() {}

void GridViewPrimitiveBase::resizeEvent(const QRect &rect)
{
    GridViewLayoutPrimitive::resizeEvent(rect);
}

void GridViewPrimitiveBase::paintHeaderBackground(QPainter &, const QRect &) {}

QSize GridViewPrimitiveBase::sizeHint()
{
    return {};
}

void GridViewPrimitiveBase::init(GridViewBase *view)
{
    m_view = view;
    m_headerLayout = std::make_unique<GridColumnHeaderLayout>(view);
}

void GridViewPrimitiveBase::columnCreated(GridColumnBase *) {}

void GridViewPrimitiveBase::columnDestroying(GridColumnBase *) {}

void GridViewPrimitiveBase::columnSizeChanged(GridColumnBase *) {}

int GridViewPrimitiveBase::getVisualIndex(const GridColumnBase *column) const
{
    return m_headerLayout ? m_headerLayout->getVisualIndex(column) : -1;
}

void GridViewPrimitiveBase::setVisualIndex(const GridColumnBase *column, int index)
{
    if (m_headerLayout)
        m_headerLayout->setVisualIndex(column, index);
}

void GridViewPrimitiveBase::setColumnMask(const QRect &) {}

void GridViewPrimitiveBase::calcColumnsScreenScrollRect(QRect &rect) const
{
    rect = QRect();
}

void GridViewPrimitiveBase::calcRowsScreenScrollRect(QRect &rect) const
{
    rect = QRect();
}

void GridViewPrimitiveBase::drawBorder(QPainter &) {}

void GridViewPrimitiveBase::paintEvent(QPainter &) {}

void GridViewPrimitiveBase::keyPressEvent(QKeyEvent *) {}

void GridViewPrimitiveBase::showContextMenuEvent(const QPoint &, QContextMenuEvent *) {}

void GridViewPrimitiveBase::wheelEvent(const QPoint &point, QWheelEvent *event)
{
    ScrollableGraphicPrimitive::wheelEvent(point, event);
}

bool GridViewPrimitiveBase::panTriggered(QPanGesture *)
{
    return true;
}

bool GridViewPrimitiveBase::pinchTriggered(QPinchGesture *)
{
    return false;
}

void GridViewPrimitiveBase::startZooming() {}

void GridViewPrimitiveBase::updateZooming()
{
    updateLayout();
}

void GridViewPrimitiveBase::orientationChanged() {}

GridViewOptions *GridViewPrimitiveBase::options() const
{
    return nullptr;
}

bool GridViewPrimitiveBase::startsEditingWith(const QString &) const
{
    return false;
}

void GridViewPrimitiveBase::checkAutoScrollToCursor(const QPoint &) {}

void GridViewPrimitiveBase::autoScrollToCursorTimeout() {}

} // namespace Korvan
