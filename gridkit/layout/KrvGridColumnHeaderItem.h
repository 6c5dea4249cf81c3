#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace Korvan {

class GridColumnBase;
class GridColumnHeaderLayout;
class GridGroupColumnHeaderItem;

/// The width a column header starts with, before zoom.
inline constexpr int KrvGridDefColumnWidth = 65;
/// The room added around a summary cell.
inline constexpr int KrvGridSummaryCellBorder = 4;
/// The width of a summary cell in a transposed header.
inline constexpr int KrvGridSummaryCellWidth = 80;

/// The place of one column in a GridColumnHeaderLayout: its rectangle, its width before zoom, its limits and the
/// rectangles of its data and summary cells inside a row. The layout owns it.
class GridColumnHeaderItem
{
public:
    GridColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column);
    virtual ~GridColumnHeaderItem();

    virtual bool isGroupItem() const;

    GridColumnBase *column() const { return m_column; }
    GridColumnHeaderLayout *layout() const { return m_layout; }
    GridGroupColumnHeaderItem *parent() const { return m_parent; }
    /// Moves the item into a band, or to the top level for null. Columns always end up in a bottom band.
    virtual void setParent(GridGroupColumnHeaderItem *band);
    /// The list that holds this item: its band's items, or the layout's top-level items.
    QList<GridColumnHeaderItem *> &parentChildList() const;

    const QRect &rect() const { return m_rect; }
    /// Also forgets the cell rectangles.
    virtual void setRect(const QRect &rect);

    int row() const { return m_row; }
    /// A negative row is stored as 0.
    void setRow(int row) { m_row = qMax(0, row); }
    virtual int rowSpan() const;
    /// Stores 1 for a span of 0 or less.
    void setRowSpan(int span);
    double widthF() const { return m_widthF; }
    /// The width before zoom, as a stored layout gives it. False, and nothing changes, for a width that the column
    /// could never be given, which the header's sums of widths could not hold.
    bool setWidthF(double width);
    int layoutRowIndex() const { return m_layoutRowIndex; }
    int itemRowIndex() const { return m_itemRowIndex; }

    int visualIndex() const;
    void setVisualIndex(int index);

    bool isVisible();
    bool isColumnFirstAtView();
    /// Recomputes the cached visibility, first-at-view flag and limits after they were marked dirty.
    void recalcValues();
    void markValuesDirty() { m_valuesDirty = true; }

    /// Zoomed and rounded.
    int width();
    int minWidth();
    int maxWidth();
    /// Clamps to the limits, the maximum winning; false when the width stays as it is.
    bool setWidth(int width);
    virtual QSize sizeHint();
    virtual bool isBottom();
    bool isDescendant(const GridGroupColumnHeaderItem *band) const;
    GridColumnHeaderItem *firstSibling(bool visibleOnly) const;
    GridColumnHeaderItem *lastSibling(bool visibleOnly) const;

    /// In the coordinates of a row; cached until the next setRect().
    QRect cellRect();
    QRect summaryCellRect();
    QRect groupSummaryCellRect();

    /// A copy for another layout, with no parent and, for a band, no children.
    virtual GridColumnHeaderItem *clone(GridColumnHeaderLayout *layout) const;

    /// Whether spreading the width of a row must leave this item's width as it is.
    bool ignore();

protected:
    virtual void calcMinMaxWidth();
    /// The limits of a column, or of a band's own column, in the layout's current mode.
    void calcColumnMinMaxWidth();
    void copyFields(const GridColumnHeaderItem &other);

private:
    friend class GridColumnHeaderLayout;
    friend class GridGroupColumnHeaderItem;

    GridColumnHeaderLayout *m_layout;
    GridColumnBase *m_column;
    GridGroupColumnHeaderItem *m_parent = nullptr;
    bool m_valuesDirty = true;
    bool m_columnFirstAtView = false;
    QRect m_rect;
    QRect m_cellRect;
    QRect m_summaryCellRect;
    QRect m_groupSummaryCellRect;
    double m_widthF = KrvGridDefColumnWidth;
    double m_savedWidthF = KrvGridDefColumnWidth;
    int m_maxWidth;
    int m_minWidth;
    int m_adjustedWidth = -1;
    int m_rowSpan = 1;
    int m_row = 0;
    bool m_visible = true;
    int m_layoutRowIndex = -1;
    int m_itemRowIndex = -1;
};

/// A band: a header over a tree of columns or of further bands. Its children stand in rows under it, or in strips
/// beside it in the transposed layout.
class GridGroupColumnHeaderItem : public GridColumnHeaderItem
{
public:
    GridGroupColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column);

    bool isGroupItem() const override;
    void setParent(GridGroupColumnHeaderItem *band) override;
    void setRect(const QRect &rect) override;
    int rowSpan() const override;
    GridColumnHeaderItem *clone(GridColumnHeaderLayout *layout) const override;
    QSize sizeHint() override;
    bool isBottom() override;

    /// In visual order; the layout owns them.
    QList<GridColumnHeaderItem *> &items() { return m_items; }
    const QList<GridColumnHeaderItem *> &items() const { return m_items; }
    int childRowCount() const { return m_childRowCount; }
    /// 1 for a band at the top level.
    int level() const;
    GridColumnHeaderItem *getItem(const GridColumnBase *column) const;
    bool removeItem(const GridColumnBase *column);
    /// Moves every child into `band`, first child first.
    void setChildrenParent(GridGroupColumnHeaderItem *band);
    /// Spreads the band's width over each row of its children; the last overflow that is not 0.
    int adjustHorizontaly(int width);
    void realignChildren();

    /// The first bottom band down the first children of a list that starts with a band.
    static GridGroupColumnHeaderItem *findBottomItem(const QList<GridColumnHeaderItem *> &list);

protected:
    void calcMinMaxWidth() override;

private:
    friend class GridColumnHeaderLayout;

    QList<GridColumnHeaderItem *> m_items;
    int m_childRowCount = 0;
};

} // namespace Korvan
