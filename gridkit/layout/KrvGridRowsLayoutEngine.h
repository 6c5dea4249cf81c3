#pragma once

#include "KrvGridGlobal.h"
#include "KrvGridRow.h"
#include "KrvGridRowLayoutItem.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <QVector>
#include <memory>
#include <vector>

class QPainter;

namespace Korvan {

class GraphicPrimitive;
class GridColumn;
class GridTableCellPrimitive;
class GridViewBase;
class ScrollableGraphicPrimitive;

/// Binds a pool of reusable row slots to the grid rows on screen. On every layout pass the view layout hands it the
/// visible rows in order; it places each one, keeps the slot that already showed that row, and gives the others a
/// free slot. The slot of the focused row stays reserved while that row is off screen, since cell editing works in
/// it. The pool holds only the rows that fit and never shrinks.
///
/// The engine is abstract: the views derive their own, which computes each row's rectangle and creates the slots.
/// Created without a rows parent, it lays rows out for printing on a parent of its own.
class GridRowsLayoutEngine : public QObject
{
    Q_OBJECT
public:
    /// One row placed in the current pass.
    struct WaitingRowParam
    {
        QRect rect; ///< in rows-parent coordinates, written by the derived engine
        int type = GridRowLayoutItem::FreeItem;
        GridRow row;
        bool focused = false;
        GridRowLayoutItem *item = nullptr;
    };

    GridRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsParent);
    ~GridRowsLayoutEngine() override;

    /// Creates the new-row slot; called once by the owner right after construction.
    void initialize();

    /// One pass: beginUpdate(), then any number of the append calls, then endUpdate().
    virtual void beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force);
    virtual void endUpdate();
    /// Whether the row's slot lies wholly inside the rows scroll area.
    virtual bool isRowVisible(int rowIndex);
    virtual void editorChanging(const GridColumn *column, bool reset) = 0;
    virtual void updateCellButtons(const GridColumn *column) = 0;

    /// False for an invalid row, when the pass is full or when the derived engine finds no room.
    bool appendNextGridRow(const GridRow &row, bool summary, ItemPosition position);
    /// A scrolling row and the group summary rows that follow it.
    bool appendGridRow(const GridRow &row);
    bool appendFrozenGridRow(const GridRow &row, bool top);

    GridRowLayoutItem *findVirtualRow(int rowIndex, bool summary) const;
    int getVirtualRowsCount() const { return int(m_pool.size()); }
    GridRowLayoutItem *getVirtualRowByIndex(int index) const { return m_pool[index].get(); }
    GridRowLayoutItem *newRowLayoutItem() const { return m_newRowItem.get(); }
    /// The new-row slot while the view edits its new row, else the slot of the focused row.
    GridRowLayoutItem *editLayoutItem() const;
    /// The chain of laid-out scrolling rows.
    GridRowLayoutItem *firstRowLayoutItem() const { return m_chainHead; }
    GridRowLayoutItem *lastRowLayoutItem() const { return m_chainTail; }
    int firstGridRowIndex() const;
    int lastGridRowIndex() const;
    GridTableCellPrimitive *getCellGraphic(int rowIndex, int columnIndex) const;
    /// For the next pass.
    void setRowMask(const QRect &rect) { m_rowMask = rect; }
    const QRect &rowMask() const { return m_rowMask; }
    /// Frees every slot; for when the rows must be rebuilt.
    void resetVirtualRows();
    void updateSummaryLayoutParent();
    void columnCreated(const GridColumn *column);
    void columnDestroying(const GridColumn *column);
    GraphicPrimitive *getRowsParent() const { return m_rowsParent; }
    bool isPrintLayout() const { return m_printLayout; }
    bool fastScrollEffect() const;
    GridViewBase *view() const { return m_view; }

    void printer_setRowsPageSize(int width, int height);
    QVector<GridRowLayoutItem *> printer_rows() const;
    /// Prints the slots of the pass; adds the length of each line to `length`.
    void render(QPainter *painter, int &length);

protected:
    /// A new slot of the derived kind, not yet created.
    virtual GridRowLayoutItem *createItem() = 0;
    /// Writes the rectangle of the next row; false when it does not fit.
    virtual bool appendNextGridRowRect(const GridRow &row, bool summary, ItemPosition position, QRect &rect) = 0;

    // The arguments of the current pass. The derived engines decrease the area length as they place scrolling rows.
    int rowLength() const { return m_rowLength; }
    int areaLength() const { return m_areaLength; }
    void setAreaLength(int length) { m_areaLength = length; }
    int firstRowOffset() const { return m_firstRowOffset; }
    bool isForced() const { return m_force; }
    const QVector<WaitingRowParam> &waitingRows() const { return m_waitingRows; }
    /// For engines that move the rows of a line once the line is complete.
    QVector<WaitingRowParam> &waitingRowsRef() { return m_waitingRows; }
    int waitingRowsCount() const { return m_waitingCount; }

protected Q_SLOTS:
    void updateNewRowOpacity();

private:
    void createVirtualRows(int count);
    void deleteVirtualRows();
    GridRowLayoutItem *takeFreeItem(int &from);
    void linkIntoChain(GridRowLayoutItem *item, const WaitingRowParam &param);

    GridViewBase *m_view;
    GraphicPrimitive *m_rowsParent;
    std::unique_ptr<ScrollableGraphicPrimitive> m_ownRowsParent;
    bool m_printLayout;
    std::unique_ptr<GridRowLayoutItem> m_newRowItem;
    std::vector<std::unique_ptr<GridRowLayoutItem>> m_pool;
    QVector<WaitingRowParam> m_waitingRows;
    int m_waitingCount = 0;
    int m_focusedRowIndex = -1;
    GridRowLayoutItem *m_focusedItem = nullptr;
    GridRowLayoutItem *m_flashItem = nullptr;
    double m_savedOpacity = 0.0;
    bool m_falling = false;
    GridRowLayoutItem *m_chainHead = nullptr;
    GridRowLayoutItem *m_chainTail = nullptr;
    GridRowLayoutItem *m_lastLinked = nullptr;
    QRect m_rowMask;
    int m_rowLength = 0;
    int m_areaLength = 0;
    int m_firstRowOffset = 0;
    bool m_force = false;
    QTimer m_flashTimer;
};

} // namespace Korvan
