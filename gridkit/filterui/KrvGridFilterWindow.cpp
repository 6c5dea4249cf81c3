/*
 * Binds a view's filter to a graphic control: the window fetches the filter from the view's model
 * controller and gives it to a new root area. The destructors delete neither the view nor the
 * filter.
 */
#include "KrvGridFilterWindow.h"

#include "KrvGridModelController.h"
#include "KrvGridViewBase.h"

namespace Korvan {

GridFilterArea::GridFilterArea(GridFilterWindow *window, GridFilter *filter)
    : ScrollableGraphicPrimitive(window, nullptr), m_filter(filter)
{}

GridFilterArea::~GridFilterArea()
{
    m_filter = nullptr;
}

GridFilterWindow::GridFilterWindow(QWidget *parent, GridViewBase *view) : GraphicControl(parent), m_view(view)
{
    setRoot(new GridFilterArea(this, view->modelController()->filter()));
}

GridFilterWindow::~GridFilterWindow()
{
    // The control leaves its root to its owner.
    setRoot(nullptr);
    m_view = nullptr;
}

} // namespace Korvan
