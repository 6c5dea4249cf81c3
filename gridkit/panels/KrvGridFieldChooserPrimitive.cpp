#include "KrvGridFieldChooserPrimitive.h"

namespace Korvan {

namespace {
constexpr int FieldChooserId = 2;
}

GridFieldChooserPrimitive::GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{
    setId(FieldChooserId);
    setVisibility(false);
}

void GridFieldChooserPrimitive::setFieldChooserVisible(bool visible)
{
    setVisibility(visible);
}

bool GridFieldChooserPrimitive::isFieldChooserVisible() const
{
    return visibility();
}

void GridFieldChooserPrimitive::columnsUpdated() {}

void GridFieldChooserPrimitive::showDropTargetArea(bool show)
{
    if (m_dropTarget == show)
        return;
    m_dropTarget = show;
    update();
}

QSize GridFieldChooserPrimitive::sizeHint()
{
    return {0, 0};
}

GridFieldChooserButtonPrimitive::GridFieldChooserButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view), m_fieldChooser(nullptr)
{
    // The window floats over the whole view, so it belongs to the view layout.
    GraphicPrimitive *layout = parent;
    while (layout && layout->parentGP())
        layout = layout->parentGP();
    m_fieldChooser = new GridFieldChooserPrimitive(view, layout ? layout : this);
}

QSize GridFieldChooserButtonPrimitive::sizeHint()
{
    return {0, 0};
}

} // namespace Korvan
