#include "KrvGridFilterPanelPrimitive.h"

#include "KrvGridViewLayoutPrimitive.h"

namespace Korvan {

GridFilterPanelPrimitive::GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{}

void GridFilterPanelPrimitive::setHistoryWindowVisible(bool visible)
{
    m_historyVisible = visible;
}

QSize GridFilterPanelPrimitive::sizeHint()
{
    return {0, 0};
}

namespace {
GridViewLayoutPrimitive *viewLayout(GraphicPrimitive *primitive)
{
    for (GraphicPrimitive *p = primitive; p; p = p->parentGP())
        if (auto *layout = dynamic_cast<GridViewLayoutPrimitive *>(p))
            return layout;
    return nullptr;
}
} // namespace

void GridFilterPanelPrimitive::mouseOverEvent(const QPoint &)
{
    if (GridViewLayoutPrimitive *layout = viewLayout(this))
        layout->showFooter();
}

void GridFilterPanelPrimitive::mouseOutEvent()
{
    if (GridViewLayoutPrimitive *layout = viewLayout(this))
        layout->hideFooter();
}

} // namespace Korvan
