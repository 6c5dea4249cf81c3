#pragma once

#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridDragDropObject.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>

namespace Korvan {

class GridBandedTableColumn;
class GridBandedTableView;
class GridColumn;
class GridColumnBase;
class GridColumnPrimitive;
class GridFieldChooserPanel;
class GridGroupPanelPrimitive;
class GridTableBand;
class GridViewBase;

/// Moves a column, or a band, with the mouse: to another place among the column headers, into the group panel to
/// group by it, to another place in the field chooser, or out of the grid to hide it. The drop place found by the last
/// move is what a release applies; each drop check starts by forgetting the previous place.
class GridTableDragColumnObject : public GridDragDropObject
{
    Q_OBJECT
public:
    /// `point` is the press inside `source`, the primitive the column is dragged from.
    GridTableDragColumnObject(const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);
    ~GridTableDragColumnObject() override;

    GridViewBase *view() const;
    /// Null once the column is deleted.
    GridColumnBase *column() const;

    void beginEvent() override;
    void moveEvent(const QPoint &point) override;
    void acceptEvent() override;
    /// Takes the image, the arrows and the field chooser's drop area off the screen, and hides the column when it was
    /// dragged out, whether or not the drop was accepted; a gesture cancelled by Escape hides nothing.
    void endEvent() override;

    /// Whether a drop at `point` of `primitive`, a column header, moves the column; null for the empty header.
    virtual bool checkDropColumnTarget(const QPoint &point, GridColumnPrimitive *primitive);
    /// Whether a drop at `point` of the group panel groups by the column there.
    virtual bool checkDropHeaderTarget(const QPoint &point, GridGroupPanelPrimitive *panel, GridColumn *column);
    /// Whether a drop at `point` of the field chooser's `panel` moves the column among its entries there.
    virtual bool checkDropFieldChooserTarget(const QPoint &point, GridFieldChooserPanel *panel, GridColumn *column);
    /// Forgets the drop place.
    virtual void clear();
    /// The column after which a drop on the header outside every column lands; null when there is none.
    virtual GridColumnBase *getLastColumnForSource();
    /// Whether the headers stand side by side.
    virtual bool hasVerticalLayout();
    virtual void checkScrollToCursor(const QPoint &globalPoint);

    int sourceGroupIndex() const { return m_sourceGroupIndex; }
    void setSourceGroupIndex(int index) { m_sourceGroupIndex = index; }
    int sourceVisualIndex() const { return m_sourceVisualIndex; }
    void setSourceVisualIndex(int index) { m_sourceVisualIndex = index; }
    bool hideColumnFlag() const { return m_hideColumnFlag; }
    void setHideColumnFlag(bool hide) { m_hideColumnFlag = hide; }
    DragColumnWidget *dragColumnWidget() const { return m_dragColumnWidget; }

    /// Shows the field chooser's drop area when `primitive` lies inside the field chooser, hides it otherwise, and
    /// answers whether it does.
    bool updateFieldChooser(GraphicPrimitive *primitive);
    /// Points the arrows at the place before or after `primitive`.
    void showMoveColumnArrows(GraphicPrimitive *primitive, ColumnMovePosition position);

protected:
    ColumnArrowWidget *arrowAbove() const { return m_arrowAbove; }
    ColumnArrowWidget *arrowBelow() const { return m_arrowBelow; }
    ColumnArrowWidget *arrowRight() const { return m_arrowRight; }
    ColumnArrowWidget *arrowLeft() const { return m_arrowLeft; }
    void hideArrows();
    /// Moves an arrow to `place`, a global point, or as near to it as keeps the whole arrow on the grid.
    void placeArrow(ColumnArrowWidget *arrow, const QPoint &place) const;
    /// Applies the column's new visual index or group place, in an update of the view.
    void applyTableDrop();

private:
    void updateHideMark(bool overFieldChooser);

    QPointer<GridViewBase> m_view;
    QPointer<GridColumnBase> m_column;
    QPoint m_hotSpot;
    QPointer<DragColumnWidget> m_dragColumnWidget;
    QCursor m_removeCursor;
    int m_sourceGroupIndex = -1;
    int m_sourceVisualIndex = -1;
    bool m_hideColumnFlag = false;
    QPointer<ColumnArrowWidget> m_arrowAbove;
    QPointer<ColumnArrowWidget> m_arrowBelow;
    QPointer<ColumnArrowWidget> m_arrowRight;
    QPointer<ColumnArrowWidget> m_arrowLeft;
};

/// The column drag of a banded view, which also moves bands, puts a column into another band or column row, and
/// makes new column rows and band levels.
class GridBandedTableDragColumnObject : public GridTableDragColumnObject
{
    Q_OBJECT
public:
    GridBandedTableDragColumnObject(const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);

    GridViewBase *view() const { return GridTableDragColumnObject::view(); }

    void acceptEvent() override;
    bool checkDropColumnTarget(const QPoint &point, GridColumnPrimitive *primitive) override;
    void clear() override;
    GridColumnBase *getLastColumnForSource() override;

    /// The band the column or band would move into, -1 for none.
    int sourceBandIndex() const { return m_sourceBandIndex; }
    void setSourceBandIndex(int index) { m_sourceBandIndex = index; }
    /// The column row inside the band the column would move to, -1 for none.
    int sourceRowIndex() const { return m_sourceRowIndex; }
    void setSourceRowIndex(int index) { m_sourceRowIndex = index; }
    /// Where a new column row would be made for the column, -1 for none.
    int insertedRowIndex() const { return m_insertedRowIndex; }
    void setInsertedRowIndex(int index) { m_insertedRowIndex = index; }
    /// ColumnMoveLevelAbove or ColumnMoveLevelBelow when a band is dropped as a new level.
    ColumnMovePosition bandMovePosition() const { return m_bandMovePosition; }
    void setBandMovePosition(ColumnMovePosition position) { m_bandMovePosition = position; }

    /// Marks the line where a new column row or band level would appear.
    void showMoveColumnRowArrows(GridColumnPrimitive *primitive, ColumnMovePosition position);

private:
    GridBandedTableView *bandedView() const;
    bool dropOnEmptyHeader(GridBandedTableView *banded);
    bool checkBandDrop(const QPoint &point, GridColumnPrimitive *primitive, GridTableBand *band);
    bool checkColumnDrop(const QPoint &point, GridColumnPrimitive *primitive, GridBandedTableColumn *dragged);
    /// The index of the band that holds a column or band, -1 at the top level.
    int parentBandIndex(const GridColumnBase *column) const;

    int m_sourceBandIndex = -1;
    int m_sourceRowIndex = -1;
    int m_insertedRowIndex = -1;
    ColumnMovePosition m_bandMovePosition = ColumnMoveNone;
};

/// The column drag of the card view, whose captions stand one under another and which does not scroll to the cursor.
class GridCardColumnDragObject : public GridTableDragColumnObject
{
    Q_OBJECT
public:
    GridCardColumnDragObject(const QPoint &point, GridColumnBase *column, GraphicPrimitive *source);

    bool hasVerticalLayout() override;
    void checkScrollToCursor(const QPoint &globalPoint) override;
};

} // namespace Korvan
