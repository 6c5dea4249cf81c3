#pragma once

#include "KrvGridRow.h"

#include <QRect>

namespace Korvan {

class GraphicPrimitive;
class GridColumn;
class GridDataRowPrimitive;
class GridGroupRowPrimitive;
class GridRowsLayoutEngine;
class GridSummaryLayoutEngine;
class GridSummaryRowPrimitive;
class GridTableCellPrimitive;
class GridTableQuickRowButtonPrimitive;
class GridViewBase;

/// One reusable row slot of a GridRowsLayoutEngine: the primitives that paint one grid row (its indicator button,
/// a data row, a group row and a group summary row), of which it shows the one that suits the row it is bound to.
/// The engine owns it. The views derive their own item, which creates the row primitives and lays out the cells.
class GridRowLayoutItem
{
public:
    enum Type : int {
        FreeItem = 0,
        NewRowItem = 1,
        FrozenRowItem = 2,
        DataRowItem = 3,
        GroupRowItem = 4,
        GroupSummaryRowItem = 5
    };

    explicit GridRowLayoutItem(GridRowsLayoutEngine *engine);
    virtual ~GridRowLayoutItem();

    /// False only for the cards after the first of a line.
    virtual bool isFirstItem() const;
    /// Creates the primitives; called once, before the item is used.
    virtual void create();
    /// Parents the summary cells to the summary row or the group row, as the group summary place asks.
    virtual void updateSummaryLayoutParent();
    virtual void columnCreated(const GridColumn *column) = 0;
    virtual void columnDestroying(const GridColumn *column) = 0;
    /// Show or hide the primitive of each kind of row.
    virtual void updateDataRowLayout(bool show);
    virtual void updateGroupRowLayout(bool show);
    virtual void updateGroupSummaryLayout(bool show);

    GridRowsLayoutEngine *engine() const { return m_engine; }
    GridViewBase *viewBase() const { return m_view; }
    Type type() const { return m_type; }
    /// The new row and the data rows, frozen or not.
    bool isDataType() const { return m_type >= NewRowItem && m_type <= DataRowItem; }
    int rowIndex() const { return m_rowIndex; }
    const GridRow &gridRowValue() const { return m_row; }
    /// In the coordinates of the rows parent.
    const QRect &rect() const { return m_rect; }
    double opacity() const { return m_opacity; }
    /// Relative to the row; null without grouping indent.
    const QRect &indentRect() const { return m_indentRect; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    /// Whether the item was bound afresh in the last pass, rather than keeping the row it showed.
    bool isJustShowed() const { return m_justShowed; }
    void setJustShowed(bool justShowed) { m_justShowed = justShowed; }
    GridRowLayoutItem *nextRowLayoutItem() const { return m_next; }
    void setNextRowLayoutItem(GridRowLayoutItem *next) { m_next = next; }

    GridTableQuickRowButtonPrimitive *quickRowButtonGP() const { return m_quickRowButtonGP; }
    GridDataRowPrimitive *dataRowGP() const { return m_dataRowGP; }
    GridGroupRowPrimitive *groupRowGP() const { return m_groupRowGP; }
    GridSummaryRowPrimitive *summaryRowGP() const { return m_summaryRowGP; }
    GridSummaryLayoutEngine *summarylayoutEngine() const { return m_summaryLayoutEngine; }

    /// Binds the item to a row; a free item (type 0) hides everything.
    void initialize(int rowIndex, Type type);
    /// Lays the primitives out when the rectangle changed, or always with `force`.
    void setRect(const QRect &rect, bool force);
    void setRectLayout();
    void setRowMask(const QRect &rect);
    /// Passes a changed opacity on to the data row.
    void setOpacity(double opacity);
    /// Reloads what the primitive of its type shows.
    void updateModelData();
    /// Repaints the visible primitives.
    void update();
    /// The rectangle in site coordinates.
    QRect mapToSite() const;
    bool isRowFocused() const;
    bool isRowSelected() const;
    bool isCellSelected(int columnIndex) const;
    void expandGroupToggle();
    GridTableCellPrimitive *getCellGraphic(int columnIndex) const;
    void updateCellButtons(const GridColumn *column);
    void editorChanging(const GridColumn *column, bool reset);
    /// Frozen rows and the new row are kept out of the rows panel's clip; scrolling rows are clipped to it.
    void checkMasked(GraphicPrimitive *primitive);
    void updateGroupIndentRect();
    /// Calls columnCreated() for every data column of the view.
    void registrColumns();
    void createQuickRowButtonGraphic();

protected:
    // The views' items create these three kinds and store them in the members below, which the base then owns.
    virtual void createDataRowGraphic() = 0;
    virtual void createGroupGraphic() = 0;
    /// Creates the summary layout engine, then the summary row.
    virtual void createSummaryPanelGraphic() = 0;

    GridTableQuickRowButtonPrimitive *m_quickRowButtonGP = nullptr;
    GridDataRowPrimitive *m_dataRowGP = nullptr;
    GridGroupRowPrimitive *m_groupRowGP = nullptr;
    GridSummaryRowPrimitive *m_summaryRowGP = nullptr;
    GridSummaryLayoutEngine *m_summaryLayoutEngine = nullptr;

private:
    Q_DISABLE_COPY(GridRowLayoutItem)

    GridRowsLayoutEngine *m_engine;
    GridViewBase *m_view;
    Type m_type = FreeItem;
    int m_rowIndex = -1;
    GridRow m_row;
    QRect m_rect;
    bool m_locked = false;
    bool m_justShowed = true;
    double m_opacity = 1.0;
    GridRowLayoutItem *m_next = nullptr;
    QRect m_indentRect;
};

} // namespace Korvan
