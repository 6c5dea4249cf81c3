#pragma once

#include "KrvGraphicPrimitive.h"

#include <QList>

namespace Korvan {

class GridColumnBase;
class GridFieldChooserButtonPrimitive;
class GridTabColumnPrimitive;
class GridViewBase;

/// The distance between the top of one grouped column's tab and the next, which stands lower.
inline constexpr int KrvGridDefHeaderHeightIndent = 7;

/// The group-by panel above the column header, primitive id 1: a tab for each grouped column, in grouping order, as
/// a descending staircase, or a hint while nothing is grouped; at its right end the button of the field chooser.
/// The view keeps the tabs in step with its grouped columns.
class GridGroupPanelPrimitive : public GraphicPrimitive
{
public:
    GridGroupPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridGroupPanelPrimitive() override;

    GridViewBase *view() const { return m_view; }
    GridFieldChooserButtonPrimitive *fieldChooserButton() const { return m_fieldChooserButton; }

    /// Nothing when the column has a tab already.
    void insertColumn(int index, GridColumnBase *column);
    void moveColumn(int from, int to);
    /// Ignored outside the list.
    void removeColumnAt(int index);
    /// The tab of a grouped column, null when it has none.
    GraphicPrimitive *getGraphicPrimitiveForColumn(GridColumnBase *column) const;
    const QList<GridTabColumnPrimitive *> &tabs() const { return m_tabs; }
    void updateFieldChooserLayout();

    void updateLayout() override;
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    /// A column header or tab dragged here groups by its column, where the view allows it.
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    virtual bool startDragEvent(const QPoint &point);

private:
    GridTabColumnPrimitive *tabOf(GridColumnBase *column) const;
    /// Where the tabs must end: before the field chooser's button, or one indent inside the panel without it.
    int tabsRightEdge() const;

    GridViewBase *m_view;
    QSize m_sizeHint{-1, -1};
    QList<GridTabColumnPrimitive *> m_tabs;
    GridFieldChooserButtonPrimitive *m_fieldChooserButton;
};

} // namespace Korvan
