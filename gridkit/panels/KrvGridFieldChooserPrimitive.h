#pragma once

#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridWinShadowedPrimitive.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QHash>

namespace Korvan {

class GridColumnBase;
class GridFieldChooserPanel;
class GridFieldChooserProvider;
class GridTabColumnPrimitiveBase;
class GridViewBase;

/// The indent of the field chooser's lists inside its window, before scaling to the screen.
inline constexpr int KrvGridFieldChooserPanelIndent = 5;

/// The floating window that lists the columns the user can drag back into the view, primitive id 2. In table and
/// banded views it lists the hidden columns (and the hidden bands beside them); with visual-order control, as in card
/// views, it lists every column with a box that shows or hides it, in an order the user changes by dragging. It
/// belongs to the view layout, floats over the view and is drawn as a rounded body with a tab at the top right around
/// the button that opens it.
class GridFieldChooserPrimitive : public GridWinShadowedPrimitive
{
public:
    GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    GridViewBase *view() const { return m_view; }
    /// The list of the view's first provider, the columns.
    GridFieldChooserPanel *firstPanel() const { return m_firstPanel; }
    /// The list of the second provider, the bands of a banded view; null with one provider.
    GridFieldChooserPanel *secondPanel() const { return m_secondPanel; }

    /// Nothing while the view options disable the field chooser.
    void setFieldChooserVisible(bool visible);
    bool isFieldChooserVisible() const;
    /// Refreshes both lists after the columns changed.
    void columnsUpdated();
    /// Only on a change.
    void showDropTargetArea(bool show);
    bool isDropTargetAreaShown() const { return m_dropTarget; }
    /// Whether it lists every column in visual order and lets them be reordered.
    bool isVisualOrderControlEnabled() const { return m_visualOrderControl; }
    void setVisualOrderControlEnabled(bool enabled) { m_visualOrderControl = enabled; }
    /// The indent of the lists, scaled to the screen.
    int getPanelIndent() const;

    /// Computed afresh at every call: the size of the lists side by side.
    QSize sizeHint() override;
    void updateLayout() override;
    void paintBackground(QPainter &painter) override;

private:
    void updateSizeHint();
    /// The size of the button that opens the window; the lists stand below it.
    QSize buttonSize() const;

    GridViewBase *m_view;
    GridFieldChooserPanel *m_firstPanel = nullptr;
    GridFieldChooserPanel *m_secondPanel = nullptr;
    QSize m_sizeHint{-1, -1};
    bool m_dropTarget = false;
    bool m_visualOrderControl = false;
};

/// One list of the field chooser: a tab for each column its provider offers, with the provider's title painted up
/// its left edge and the provider's description while no tab is shown. Tabs outlive refreshes while their column
/// stays, so they keep their state.
class GridFieldChooserPanel : public ScrollableGraphicPrimitive
{
public:
    GridFieldChooserPanel(GridFieldChooserPrimitive *fieldChooser, GridFieldChooserProvider *provider);

    GridFieldChooserProvider *provider() const { return m_provider; }
    GridFieldChooserPrimitive *fieldChooser() const;
    /// The tab of a column the list offers, null for others.
    GridTabColumnPrimitiveBase *tabOf(GridColumnBase *column) const { return m_tabs.value(column); }
    /// Whether no tab is shown.
    bool isEmpty() const { return m_empty; }

    void columnsUpdated();
    /// Places the tabs and answers the list's size; `buttonSize` is the field chooser button's.
    QSize updateColumnViewLayout(const QSize &buttonSize);
    QFont getTitleFont() const;
    QFont getDescriptionFont() const;

    void updateLayout() override;
    void paintEvent(QPainter &painter) override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;

private:
    bool isTabShown(GridColumnBase *column) const;

    GridFieldChooserProvider *m_provider;
    QHash<GridColumnBase *, GridTabColumnPrimitiveBase *> m_tabs;
    bool m_empty = true;
};

/// The button at the right end of the group panel that opens and closes the field chooser. The window it creates
/// belongs to the view layout.
class GridFieldChooserButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridFieldChooserButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    GridViewBase *view() const { return m_view; }
    GridFieldChooserPrimitive *fieldChooser() const { return m_fieldChooser; }

    /// A square of 0.7 times the group panel's height.
    QSize sizeHint() override;
    /// Toggles the window on a click; the release that ends a double click does nothing, and no clicked() is sent.
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;
    QPalette getButtonPalette() const override;

private:
    GridViewBase *m_view;
    GridFieldChooserPrimitive *m_fieldChooser;
};

} // namespace Korvan
