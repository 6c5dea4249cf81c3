#pragma once

#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridRow.h"
#include "KrvGridViewLayoutPrimitive.h"

#include <QCursor>
#include <QHash>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <memory>

namespace Korvan {

class GraphicControl;
class GraphicPrimitive;
class GridColumn;
class GridColumnBase;
class GridColumnEditor;
class GridDragDropObject;
class GridFieldChooserPrimitive;
class GridFilterPanelPrimitive;
class GridFindPanelPrimitive;
class GridFooterSummaryPrimitive;
class GridGroupPanelPrimitive;
class GridPersistentRow;
class GridRowsLayoutEngine;
class GridRowsPrimitiveAbstract;
class GridViewBase;
class GridViewOptions;
class GridZoomIndicatorGraphic;
class Grid;

/// One step of the rows bar: per row when rows scroll by whole rows, and per click when they scroll by pixels.
inline constexpr int KrvGridNormalScrollStep = 24;
inline constexpr int KrvGridWebScrollStep = 24;
/// Pixels of indent per grouping level.
inline constexpr int KrvGridGroupRowIndent = 20;
/// The depth of the strips along the edges in which a drag scrolls the view.
inline constexpr int KrvGridAutoScrollIndent = 50;
inline constexpr int KrvGridAutoScrollWaitInterval = 500;

/// The layout primitive of every grid view. On the six areas of its base it creates and owns the panels that fill
/// them (group-by, find, rows, footer summary and filter panels), the column header layout and the caches of row
/// geometry. The view's keyboard, wheel, gesture and context-menu input arrives here.
///
/// It maps the scroll position to the first visible row in two styles: by whole rows, each one step of the bar, or
/// by pixels. It measures row lengths: a fixed cell height, a measured text line, the tallest wrapped value with row
/// auto height, or a height the user dragged; and it keeps per-row values that survive sorting and model changes.
class GridViewPrimitiveBase : public GridViewLayoutPrimitive
{
    Q_OBJECT
public:
    explicit GridViewPrimitiveBase(GraphicControl *control);
    ~GridViewPrimitiveBase() override;

    GridViewBase *view() const { return m_view; }
    GridFindPanelPrimitive *findPanel() const { return m_findPanel; }
    GridGroupPanelPrimitive *groupingPanel() const { return m_groupingPanel; }
    GridFilterPanelPrimitive *filterPanel() const { return m_filterPanel; }
    GridRowsPrimitiveAbstract *rowsPanel() const { return m_rowsPanel; }
    GridFooterSummaryPrimitive *summaryPanel() const { return m_summaryPanel; }
    GridColumnHeaderLayout *headerLayout() const { return m_headerLayout.get(); }
    GridRowsLayoutEngine *rowsLayoutEngine() const;
    GridFieldChooserPrimitive *fieldChooser() const;

    // The area look; the table view layout continues with the area layout.
    void updateLayout() override;
    void resizeEvent(const QRect &rect) override;
    void paintHeaderBackground(QPainter &painter, const QRect &rect) override;

    QSize sizeHint() override;
    /// Called once by the view right after it made the layout.
    virtual void init(GridViewBase *view);
    virtual void columnCreated(GridColumnBase *column);
    virtual void columnDestroying(GridColumnBase *column);
    virtual void columnChanged(GridColumnBase *column) = 0;
    virtual void columnEditorChanged(GridColumnBase *column, GridColumnEditor *editor) = 0;
    virtual void columnVisibleChanged(GridColumnBase *column, bool visible) = 0;
    virtual void columnSizeChanged(GridColumnBase *column);
    virtual int getVisualIndex(const GridColumnBase *column) const;
    virtual void setVisualIndex(const GridColumnBase *column, int index);
    virtual int getViewWidth() const = 0;
    virtual int getViewHeight() const = 0;
    /// The room of the row indicators before the cells.
    virtual int getQuickButtonIndent() const = 0;
    virtual int leftFixedIndent() const = 0;
    virtual int rightFixedIndent() const = 0;
    /// Whether a comes after b in reading order.
    virtual bool compareColumnOrder(GridColumn *a, GridColumn *b) = 0;
    /// Measures the lines of a row into `lines`, lineCountInRow() entries.
    virtual void calculateGridRowAutoHeight(const GridRow &row, unsigned short *lines) const = 0;
    virtual int calculateLineCountInRow() const = 0;
    virtual GridDragDropObject *createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                           GraphicPrimitive *source) = 0;
    /// The length of a row along the rows axis; with `summaries` also of the group summary rows after it. The base
    /// gives only those.
    virtual int calculateGridRowLength(const GridRow &row, bool summaries) const;
    virtual int calculateGridSummaryRowLength(const GridRow &row) const = 0;
    virtual int calculateNewRowLength() = 0;
    virtual void setColumnMask(const QRect &rect);
    /// The screen rectangles in which a drag near an edge scrolls the view.
    virtual void calcColumnsScreenScrollRect(QRect &rect) const;
    virtual void calcRowsScreenScrollRect(QRect &rect) const;
    virtual QSize calculateColumnBestSizeHint(const GridColumnBase *column, BestFitMode flags) = 0;
    /// The first row of the line that holds `index`, and how many rows that line has.
    virtual int alignGridRowIndex(int index, int *count = nullptr) const;
    virtual bool alternatingRowColors(const GridRow &row) const;
    virtual GridRowsPrimitiveAbstract *createRowsGraphic(GraphicPrimitive *parent) = 0;
    virtual GridFooterSummaryPrimitive *createFooterSummaryPanel(GraphicPrimitive *parent) = 0;
    void drawBorder(QPainter &painter) override;
    void updateScrollBars() override;
    virtual bool checkColumnsScrollBar(int &min, int &max, int &page, int &step) = 0;
    virtual bool checkRowsScrollBar(int &min, int &max, int &page, int &step);
    /// The first scrolling row at the scroll position and, scrolling by pixels, how far it starts above the area;
    /// -1 for none.
    virtual int calculateRowIndexByScrollPos(int &offset);
    void scrollXEvent(int x) override;
    void scrollYEvent(int y) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showContextMenuEvent(const QPoint &point, QContextMenuEvent *event) override;
    void wheelEvent(const QPoint &point, QWheelEvent *event) override;
    void paintEvent(QPainter &painter) override;
    bool panTriggered(QPanGesture *gesture) override;
    bool pinchTriggered(QPinchGesture *gesture) override;

    /// Called by the options when the zoom factor changes.
    void startZooming();
    void updateZooming();

    // Scrolling.
    /// The room of the rows.
    QSize centralAreaSize() const;
    /// The scrolling part of the rows area, in rows-panel coordinates.
    QRect rowsScrollAreaRect() const;
    /// The span of the scrollable column headers along the columns axis.
    QRect columnsRect() const;
    void setColumnsScrollBarRange(int min, int max, int page, int step);
    void setRowsScrollBarRange(int min, int max, int page, int step);
    /// Whether the visibility changed. The overflow setting of that direction decides first.
    bool setColumnsScrollBarVisible(bool visible);
    bool setRowsScrollBarVisible(bool visible);
    /// The length of all scrolling rows in pixels; also lays out the row positions.
    int calculateViewLengthInPixels();
    int getModelHeight();
    /// The pixel offset of a row from the first scrolling row, or -1 outside the rows.
    int getRowScrollPos(int row) const;
    void setRowScrollPos(int row, int pos);
    /// Steps over the line that holds `index`; false at the end of the rows or of their frozen place.
    bool iterateToNextLine(int index, bool backward, int &next, int &length, int &count) const;
    /// The row a page away from `index`, -1 when `index` does not scroll; `rest` receives the room left over.
    int calculateNextPageRowIndex(int index, bool backward, int *rest = nullptr);
    /// Binds the rows layout engine to the rows now on screen.
    void updateRows(bool force);
    void doScrollRows();
    void setScrollAreaClipping();
    /// Whether the columns area has changed its extent along the rows since the bars were measured, which the area
    /// layout settles only after measuring them.
    bool columnsExtentChanged() const;

    // Row heights and custom row values.
    int lineCountInRow() const { return m_lineCountInRow; }
    /// lineCountInRow() line heights per grid row, 0 while not measured.
    const QVector<unsigned short> &autoHeightInfo() const { return m_autoHeightInfo; }
    int getRowGroupIndent(const GridRow &row) const;
    int getGridRowAutoHeight(const GridRow &row) const;
    /// Forgets every measured length; for when the rows or their heights change.
    void resetAutoHeightMode();
    int rowSplitterSize() const;
    const QVariant &getRowCustomValue(const GridRow &row, int key) const;
    void setRowCustomValue(const GridRow &row, int key, const QVariant &value);
    /// Zoomed, or -1 without one.
    int getGridRowCustomHeight(const GridRow &row) const;
    void setGridRowCustomHeight(const GridRow &row, int height);
    bool isPreviewRowExpanded(const GridRow &row) const;
    void setPreviewRowExpanded(const GridRow &row, bool expanded);
    /// Keeps the values whose feature is on, under their rows' current model rows; deletes the rest.
    void updateCustomValuesCache(bool clear);

    // Scrolling by itself while dragging.
    bool isAutoScrollActive() const { return m_autoScrollActive; }
    /// Arms or disarms the wait; the point is the cursor on the screen.
    void checkAutoScrollToCursor(const QPoint &globalPoint);

    /// Keys of the custom row values.
    enum RowCustomValueKey : int { PreviewExpandedKey = 1, CustomHeightKey = 2 };

    /// Whether scroll steps are waiting to rebuild the rows.
    bool isRowsScrollPending() const { return m_rowsScrollTimer.isActive(); }

public Q_SLOTS:
    void updateRowsScrollTimeout();
    void autoScrollToCursorTimeout();

protected:
    void orientationChanged() override;
    GridViewOptions *options() const;

private:
    int rowsAxisLength(const QRect &rect) const;
    void repaintColumnsSpan();
    /// The row length that lines and pages measure: with auto height the tallest of the line's rows.
    int lineLength(int index, int count) const;
    bool rowLengthsUniform() const;
    int uniformRowLength() const;
    bool startsEditingWith(const QString &text) const;

    GridViewBase *m_view = nullptr;
    GridGroupPanelPrimitive *m_groupingPanel = nullptr;
    GridFindPanelPrimitive *m_findPanel = nullptr;
    GridRowsPrimitiveAbstract *m_rowsPanel = nullptr;
    GridFooterSummaryPrimitive *m_summaryPanel = nullptr;
    GridFilterPanelPrimitive *m_filterPanel = nullptr;
    std::unique_ptr<GridColumnHeaderLayout> m_headerLayout;
    GridZoomIndicatorGraphic *m_zoomIndicator = nullptr;
    QTimer m_rowsScrollTimer;
    QTimer m_autoScrollTimer;
    QCursor m_autoScrollCursor;
    bool m_autoScrollActive = false;
    /// The extent of the columns area along the rows when the bars were last measured.
    int m_barsColumnsExtent = -1;
    /// While the rows are being rebuilt, which a scroll bar that moves meanwhile must not start again.
    bool m_updatingRows = false;
    mutable int m_modelHeight = -1;
    int m_lineCountInRow = 0;
    mutable QVector<unsigned short> m_autoHeightInfo;
    mutable QVector<int> m_rowScrollPositions;
    /// Scrolling by pixels over rows of one length: the positions follow from it, and the vector stays empty.
    mutable int m_uniformRowLength = -1;
    QHash<int, GridPersistentRow *> m_rowCustomValues;
};

/// Whether the point lies in one of the two edge strips of the rectangle along the orientation; `distance` receives
/// how far it is from that edge, and `atStart` whether that is the leading edge, which wins where the two overlap.
bool krv_checkCursorOverRect(Qt::Orientation orientation, const QRect &rect, const QPoint &point, int &distance,
                             bool &atStart);
/// Whether the view is a table view whose rows can be sized by dragging.
bool krv_hasRowSizing(GridViewBase *view);
/// Zoomed sizes of cells, group rows and summary cells, measured from "Ag" in their fonts where no size is set.
int krv_get_cell_height(Grid *grid, GridViewOptions *options);
int krv_get_cell_width(Grid *grid, GridViewOptions *options);
QFont krv_get_group_font(GridViewOptions *options);
int krv_get_group_height(Grid *grid, GridViewOptions *options);
int krv_get_summary_cell_height(Grid *grid, GridViewOptions *options, bool group);
/// The room of the lines between columns and between rows, and whether the lines are two-dimensional.
void krv_get_cell_border_lines(GridViewBase *view, int &width, int &height, bool &has2D);

} // namespace Korvan
