/*
 * Shares out the room of each area of a grid view among its child primitives, and hands painting
 * and hovering of the header and footer back to the layout that owns them. The layout asks an area
 * for sizeHint(), sets its rectangle and then calls updateChildren(), which places the children in
 * the area's own coordinates. The subclasses differ in their borders, in the room they ask for and
 * in how they fill it.
 */
#include "KrvGridViewLayoutItemPrimitive.h"

#include "KrvGridViewLayoutPrimitive.h"

namespace Korvan {

GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive(GridViewLayoutPrimitive *layout)
    : GraphicPrimitive(layout), m_layout(layout)
{
    // The parent is itself scrollable, so the area is fixed on both axes to stay in place while
    // the rows scroll.
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

QSize GridViewLayoutItemPrimitive::sizeHint()
{
    int widest = 0;
    int total = 0;
    for (int i = 0; i < childrenGP().size(); ++i) {
        GraphicPrimitive *child = childrenGP().at(i);
        child->updateLayout();
        const QSize hint = child->sizeHint();
        widest = qMax(widest, hint.width());
        // The vertical borders count once for each child, the horizontal ones once in all. With
        // borders of 1, children 20 and 30 high give 54, and an area without children gives 0.
        total += hint.height() + borderTop() + borderBottom();
    }
    return {widest + borderLeft() + borderRight(), total};
}

void GridViewLayoutItemPrimitive::updateChildren()
{
    // A child without a height of its own takes what the others leave, so that it never covers them.
    int claimed = 0;
    for (GraphicPrimitive *child : childrenGP())
        if (child->visibility())
            claimed += child->sizeHint().height();
    // With a height of 100 and hints of 30, 0 and 20, 50 is left over and the children start at 0,
    // 30 and 80.
    const int leftOver = qMax(0, height() - claimed);
    int y = 0;
    for (int i = 0; i < childrenGP().size(); ++i) {
        GraphicPrimitive *child = childrenGP().at(i);
        if (!child->visibility())
            continue;
        const QSize hint = child->sizeHint();
        const QRect place(0, y, hint.width() != 0 ? hint.width() : width(),
                          hint.height() != 0 ? hint.height() : leftOver);
        child->setRect(place);
        y += place.height();
    }
}

GridViewHeaderPrimitive::GridViewHeaderPrimitive(GridViewLayoutPrimitive *layout) : GridViewLayoutItemPrimitive(layout)
{
    setBorderColor(Qt::green);
}

void GridViewHeaderPrimitive::paintEvent(QPainter &painter)
{
    layout()->paintHeaderBackground(painter, boundedRect());
}

GridViewColumnsPrimitive::GridViewColumnsPrimitive(GridViewLayoutPrimitive *layout)
    : GridViewLayoutItemPrimitive(layout)
{
    setBorderColor(Qt::magenta);
}

GridViewTopRowsPrimitive::GridViewTopRowsPrimitive(GridViewLayoutPrimitive *layout)
    : GridViewLayoutItemPrimitive(layout)
{
    setBorder(2);
    setBorderColor(Qt::darkCyan);
}

QSize GridViewTopRowsPrimitive::sizeHint()
{
    return {0, 0};
}

GridViewCentralRowsPrimitive::GridViewCentralRowsPrimitive(GridViewLayoutPrimitive *layout)
    : GridViewLayoutItemPrimitive(layout)
{
    setBorderColor(Qt::red);
}

void GridViewCentralRowsPrimitive::updateChildren()
{
    // Only the first child is placed, whatever its size hint or visibility.
    if (!childrenGP().isEmpty())
        childrenGP().first()->setRect(QRect(0, 0, width(), height()));
}

GridViewBottomRowsPrimitive::GridViewBottomRowsPrimitive(GridViewLayoutPrimitive *layout)
    : GridViewLayoutItemPrimitive(layout)
{
    setBorderColor(Qt::red);
}

void GridViewFooterPrimitive::paintEvent(QPainter &painter)
{
    layout()->paintHeaderBackground(painter, boundedRect());
}

void GridViewFooterPrimitive::mouseOverEvent(const QPoint &)
{
    // Repeated calls do no harm, as the layout acts only on a change between shown and hidden.
    layout()->showFooter();
}

void GridViewFooterPrimitive::mouseOutEvent()
{
    layout()->hideFooter();
}

} // namespace Korvan
