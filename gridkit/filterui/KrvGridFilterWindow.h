#pragma once

#include "KrvGraphicControl.h"
#include "KrvScrollableGraphicPrimitive.h"

namespace Korvan {

class GridFilter;
class GridViewBase;

class GridFilterWindow;

/// The root of a GridFilterWindow, bound to the view's filter. It draws nothing of its own.
class GridFilterArea : public ScrollableGraphicPrimitive
{
public:
    GridFilterArea(GridFilterWindow *window, GridFilter *filter);
    ~GridFilterArea() override;

    GridFilter *filter() const { return m_filter; }

private:
    GridFilter *m_filter;
};

/// A painted host for a view's filter. It holds the view and, as its root, an area bound to the view's filter;
/// neither draws nor handles events of its own.
class GridFilterWindow : public GraphicControl
{
    Q_OBJECT
public:
    GridFilterWindow(QWidget *parent, GridViewBase *view);
    ~GridFilterWindow() override;

    GridViewBase *view() const { return m_view; }

private:
    GridViewBase *m_view;
};

} // namespace Korvan
