#pragma once

#include "KrvGraphicPrimitive.h"

namespace Korvan {

class GridViewBase;

/// The floating window that lists the columns the user can drag back into the view, primitive id 2. It is hidden
/// until it is asked for and takes no room.
class GridFieldChooserPrimitive : public GraphicPrimitive
{
public:
    GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    GridViewBase *view() const { return m_view; }

    void setFieldChooserVisible(bool visible);
    bool isFieldChooserVisible() const;
    /// Refreshes the list after the columns changed.
    void columnsUpdated();
    /// Only on a change.
    void showDropTargetArea(bool show);
    bool isDropTargetAreaShown() const { return m_dropTarget; }
    /// Whether it lists every column in visual order and lets them be reordered.
    bool isVisualOrderControlEnabled() const { return m_visualOrderControl; }
    void setVisualOrderControlEnabled(bool enabled) { m_visualOrderControl = enabled; }

    QSize sizeHint() override;

private:
    GridViewBase *m_view;
    bool m_dropTarget = false;
    bool m_visualOrderControl = false;
};

/// The button at the end of the group-by panel that opens the field chooser, whose parent is the view layout.
class GridFieldChooserButtonPrimitive : public GraphicPrimitive
{
public:
    GridFieldChooserButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    GridViewBase *view() const { return m_view; }
    GridFieldChooserPrimitive *fieldChooser() const { return m_fieldChooser; }

    QSize sizeHint() override;

private:
    GridViewBase *m_view;
    GridFieldChooserPrimitive *m_fieldChooser;
};

} // namespace Korvan
