#pragma once

#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderItem.h"

#include <QFlags>
#include <QHash>
#include <QString>

class QFont;
class QTextDocument;
class QWidget;

namespace Korvan {

class GridViewBase;

/// Arranges the column headers of one view: a tree of columns and bands from which it computes every header
/// rectangle, the cell rectangles of each column inside a row, the widths of all columns, the indents of the fixed
/// columns and the neighbours of each column.
///
/// Items stand side by side, and the rows of columns inside a band one under another. In the vertical mode the header
/// is transposed: items are stacked, each row of a band is a strip, and all items of one row share one width, which
/// the first of them found depth-first owns.
///
/// Widths are kept before zoom. A width change only changes stored widths; the rectangles follow at the next
/// realign(), which setAreaSize() runs.
class GridColumnHeaderLayout
{
public:
    explicit GridColumnHeaderLayout(GridViewBase *view);
    virtual ~GridColumnHeaderLayout();

    GridViewBase *view() const { return m_view; }

    /// Marks the view's columns changed, so that it lays itself out at the end of the current update. The items'
    /// visibility, limits and band line counts are measured again on next use, since widths set before the update ends
    /// read them.
    void changed();
    /// Every item measures its visibility, limits and band lines again on next use; for a change that the items
    /// cannot see, such as a column shown or hidden.
    void markValuesDirty();

    void addItem(GridColumnBase *column);
    /// A band. Leaves marking the change to the caller.
    void addGroupItem(GridColumnBase *column);
    /// A band's children move to the top level.
    void removeItem(const GridColumnBase *column);

    GridColumnHeaderItem *getItem(const GridColumnBase *column) const;
    int getWidth(const GridColumnBase *column) const;
    int getVisualIndex(const GridColumnBase *column) const;
    void setVisualIndex(const GridColumnBase *column, int index);
    int getRowIndex(const GridColumnBase *column) const;
    void setRowIndex(const GridColumnBase *column, int row);
    GridColumnBase *getParent(const GridColumnBase *column) const;
    /// Into a band, or to the top level for null.
    void setParent(const GridColumnBase *column, const GridColumnBase *band);
    /// The columns after it on its row give or take the difference; in a band that cannot absorb it, the band grows.
    bool setWidth(const GridColumnBase *column, int width);
    void setChangedColumn(const GridColumnBase *column);

    /// None of these realigns.
    void bestFit(BestFitMode flags);
    bool bestFit(const GridColumnBase *column, BestFitMode flags);
    bool bestFit(GridColumnHeaderItem *item, BestFitMode flags);
    int calculateBestFitSize(GridColumnHeaderItem *item, BestFitMode flags);

    const QSize &areaSize() const { return m_areaSize; }
    /// Realigns.
    void setAreaSize(const QSize &size);
    void realign();
    /// Spreads the top-level items over the width when the view's columns fill it; the overflow.
    int adjustHorizontaly(int available);
    int adjustHorizontaly(const QList<GridColumnHeaderItem *> &list, int available, int total, int row, bool noSpread);
    int calculateRowWidth(const QList<GridColumnHeaderItem *> &list, int row);
    /// After the view's controller changed: the cached values are recomputed on next use.
    void updateMetrics();

    int rowItemHeight() const;
    int rowGroupItemHeight() const;
    double zoomFactor() const;
    bool isColumnsVisible() const;
    bool isGroupsVisible() const;
    bool ignoreRowSpanForCells() const;

    /// The item that owns the width of this item's row or level: itself outside the vertical mode.
    GridColumnHeaderItem *alignementItem(GridColumnHeaderItem *item) const;
    GridColumnHeaderItem *alignementItem(bool isGroup, int key, bool visibleOnly) const;

    GridColumnBase *firstSibling(const GridColumnBase *column) const;
    GridColumnBase *lastSibling(const GridColumnBase *column) const;
    GridColumnBase *getPrevious(const GridColumnBase *column) const;
    GridColumnBase *getNext(const GridColumnBase *column) const;
    /// Among the visible columns of the lowest level, in display order.
    GridColumnBase *getPrevColumn(const GridColumnBase *column) const;
    GridColumnBase *getNextColumn(const GridColumnBase *column) const;
    bool isShowingFirst(const GridColumnBase *column) const;
    bool isShowingLast(const GridColumnBase *column) const;
    void getFixedColumns(GridColumnBase *&left, GridColumnBase *&right) const;

    /// A copy of the whole tree for the same view, on which a width can be tried out.
    GridColumnHeaderLayout *clone() const;
    void saveState();
    void restoreState();

    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    const QList<GridColumnHeaderItem *> &items() const { return m_items; }
    QList<GridColumnHeaderItem *> &items() { return m_items; }
    const QHash<const GridColumnBase *, GridColumnHeaderItem *> &allItems() const { return m_allItems; }
    /// The columns shown, in header order. Between a metrics update and the realignment after it, while the rows are
    /// rebuilt and filtered, the order is taken from the items as the realignment will place them.
    const QList<GridColumnBase *> &columnsOrdered() const;
    const QSize &viewSize() const { return m_viewSize; }
    const QSize &groupsViewSize() const { return m_groupsViewSize; }
    const QSize &columnsViewSize() const { return m_columnsViewSize; }
    int indentAtBeginning() const { return m_indentAtBeginning; }
    int indentAtEnd() const { return m_indentAtEnd; }
    int groupLevelCount() const { return m_groupLevelCount; }
    int layoutRowCount() const { return qMax(1, m_layoutRowCount); }
    int itemRowCount() const { return qMax(1, m_itemRowCount); }
    const QSize &defaultCellSize() const { return m_defaultCellSize; }
    const QSize &defaultSummaryCellSize() const { return m_defaultSummaryCellSize; }
    const QSize &defaultGroupSummaryCellSize() const { return m_defaultGroupSummaryCellSize; }
    int gridLinesWidth() const { return m_gridLinesWidth; }
    int gridLinesHeight() const { return m_gridLinesHeight; }
    bool gridLinesHas2D() const { return m_gridLinesHas2D; }

private:
    friend class GridColumnHeaderItem;
    friend class GridGroupColumnHeaderItem;

    void insertItem(GridColumnHeaderItem *item);
    /// In the vertical mode: whether the item is the first visible one of the strip it shares a width with.
    bool isFirstShownOfStrip(GridColumnHeaderItem *item) const;

    QHash<const GridColumnBase *, GridColumnHeaderItem *> m_allItems;
    QList<GridColumnHeaderItem *> m_items;
    QList<GridColumnBase *> m_columnsOrdered;
    GridViewBase *m_view;
    QSize m_viewSize{-1, -1};
    QSize m_groupsViewSize{-1, -1};
    QSize m_columnsViewSize{-1, -1};
    bool m_vertical = false;
    int m_groupLevelCount = 0;
    int m_layoutRowCount = 0;
    int m_itemRowCount = 0;
    QSize m_areaSize{-1, -1};
    int m_indentAtBeginning = 0;
    int m_indentAtEnd = 0;
    GridColumnHeaderItem *m_changedItem = nullptr;
    QSize m_defaultCellSize{-1, -1};
    QSize m_defaultSummaryCellSize{-1, -1};
    QSize m_defaultGroupSummaryCellSize{-1, -1};
    int m_gridLinesWidth = 0;
    int m_gridLinesHeight = 0;
    bool m_gridLinesHas2D = false;
    bool m_rebuildColumnsOrdered = false;
    /// The order that columnsOrdered() gives while the realignment has yet to rebuild m_columnsOrdered.
    mutable QList<GridColumnBase *> m_pendingColumnsOrdered;
    mutable bool m_pendingColumnsOrderedValid = false;
};

/// The size of a header caption: margins, the column's icon, the text (or the document's ideal width) and, for a
/// sortable column, room for the sort mark. The font is zoomed here; the result is in zoomed pixels.
QSize krv_get_column_sizeHint(const GridColumnBase *column, const QWidget *widget, const QFont &font, double zoom,
                              const QString &text, const QTextDocument *document);

/// The first item of the list when it is a band.
GridGroupColumnHeaderItem *krv_get_group_item(const QList<GridColumnHeaderItem *> &list);
/// The first entry with the item's column, or -1.
int krv_get_index(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item);
GridColumnBase *krv_get_previous(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item);
GridColumnBase *krv_get_next(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item);
GridColumnHeaderItem *krv_alignement_item(const QList<GridColumnHeaderItem *> &list, bool isGroup, int key,
                                          bool visibleOnly);
/// Fits every visible item row by row; the widest row's sum.
int krv_bestFit(GridColumnHeaderLayout *layout, const QList<GridColumnHeaderItem *> &list, BestFitMode flags);
bool krv_remove_item(QList<GridColumnHeaderItem *> &list, const GridColumnBase *column);
QRect krv_create_summary_rect(GridColumnHeaderItem *item, bool group);

} // namespace Korvan
