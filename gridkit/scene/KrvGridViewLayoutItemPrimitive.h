#pragma once

#include "KrvGraphicPrimitive.h"

namespace Korvan {

class GridViewLayoutPrimitive;

/// One of the areas of a GridViewLayoutPrimitive. It stacks its children from the top down.
class GridViewLayoutItemPrimitive : public GraphicPrimitive
{
public:
    explicit GridViewLayoutItemPrimitive(GridViewLayoutPrimitive *layout);

    /// Room for all children, the hidden ones too, each of which is laid out first.
    QSize sizeHint() override;
    /// Gives each visible child its size hint, in which a 0 stands for the area's full width or height.
    virtual void updateChildren();

protected:
    GridViewLayoutPrimitive *layout() const { return m_layout; }

private:
    GridViewLayoutPrimitive *m_layout;
};

/// For the group-by panel and the find panel.
class GridViewHeaderPrimitive : public GridViewLayoutItemPrimitive
{
public:
    explicit GridViewHeaderPrimitive(GridViewLayoutPrimitive *layout);

    void paintEvent(QPainter &painter) override;
};

/// For the column headers.
class GridViewColumnsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    explicit GridViewColumnsPrimitive(GridViewLayoutPrimitive *layout);
};

/// Lies before the rows, and takes no room.
class GridViewTopRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    explicit GridViewTopRowsPrimitive(GridViewLayoutPrimitive *layout);

    QSize sizeHint() override;
};

/// For the rows panel, which fills it.
class GridViewCentralRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    explicit GridViewCentralRowsPrimitive(GridViewLayoutPrimitive *layout);

    void updateChildren() override;
};

/// For the footer summary.
class GridViewBottomRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    explicit GridViewBottomRowsPrimitive(GridViewLayoutPrimitive *layout);
};

/// For the filter panel. When it hides itself, the mouse brings it out.
class GridViewFooterPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;

    void paintEvent(QPainter &painter) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
};

} // namespace Korvan
