#pragma once

#include "KrvGraphicPrimitive.h"

namespace Korvan {

class GridColumnBase;
class GridFieldChooserButtonPrimitive;
class GridViewBase;

/// The group-by panel above the column header, primitive id 1: the grouped columns, in grouping order, and the
/// button that opens the field chooser. For now it keeps the list without showing it, and takes no room.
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
    const QVector<GridColumnBase *> &columns() const { return m_columns; }
    void updateFieldChooserLayout();

    QSize sizeHint() override;
    void resizeEvent(const QRect &rect) override;

private:
    GridViewBase *m_view;
    GridFieldChooserButtonPrimitive *m_fieldChooserButton;
    QVector<GridColumnBase *> m_columns;
};

} // namespace Korvan
