#pragma once

#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridDragDropObject.h"

#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>

class QDrag;

namespace Korvan {

class GridDataRowPrimitive;
class GridTableCellPrimitive;
class GridViewBase;

/// Carries the platform's drag and drop of model data for a table view. Created on a press it starts a drag of the
/// selected cells or rows; created for a drag that enters, and also for its own drag while that passes over the
/// grid, it finds the drop place (between two rows, or onto a cell), marks it with arrows and drops the data into
/// the model. Rows moved inside the same grid move whole, hidden columns and every role included, or not at all.
class GridCellDragObject : public GridNativeDragObject
{
    Q_OBJECT
public:
    /// `cell` is the pressed cell, null for a drag that enters the grid; `point` the press inside it.
    GridCellDragObject(GridViewBase *view, GridTableCellPrimitive *cell, const QPoint &point);
    ~GridCellDragObject() override;

    GridViewBase *view() const;

    /// Prepares the outgoing drag at press time; false when there is nothing that may be dragged.
    bool startDrag();
    QDrag *createDrag();

    void beginEvent() override;
    void moveEvent(const QPoint &point) override;
    void acceptEvent() override;
    void endEvent() override;

    /// Whether a drop may go where `primitive` asks: `position` before or after a row, or onto a cell with `onCell`.
    bool checkDragDropEvent(ColumnMovePosition position, bool onCell, GraphicPrimitive *primitive);
    /// A drop between rows; `row` null for the empty space of the rows.
    bool checkRow(ColumnMovePosition position, GridDataRowPrimitive *row);
    bool checkCell(ColumnMovePosition position, GridTableCellPrimitive *cell);
    /// Removes the model rows of the dragged cells and answers them, ascending.
    QList<int> removeDraggedContent();
    QPixmap selectedCellsToPixmap();
    QPixmap selectedRowsToPixmap();

    bool isDragStarted() const { return m_dragStarted; }
    const QList<QModelIndex> &draggedIndexes() const { return m_draggedIndexes; }
    /// The drop place: a parent index for a drop onto a cell, else a model row and column under the root.
    const QModelIndex &parentModelIndex() const { return m_parentModelIndex; }
    void setParentModelIndex(const QModelIndex &index) { m_parentModelIndex = index; }
    int modelRow() const { return m_modelRow; }
    void setModelRow(int row) { m_modelRow = row; }
    int modelColumn() const { return m_modelColumn; }
    void setModelColumn(int column) { m_modelColumn = column; }

private:
    bool isFromThisGrid() const;
    void hideArrows();
    QMimeData *createDragData() const;
    /// The model columns whose grid columns show their values masked.
    QSet<int> maskedColumns() const;
    /// Moves the dragged rows inside this grid; nothing changes unless the model takes them all.
    void moveRowsInGrid();
    void dropIntoModel(Qt::DropAction action);
    /// Tells the view's error signal of a refused drop once control is back in the event loop.
    void tellLater(const QString &failure);

    QPointer<GridViewBase> m_view;
    bool m_dragStarted = false;
    QPoint m_pressPoint;
    QPointer<ColumnArrowWidget> m_arrowBelow;
    QPointer<ColumnArrowWidget> m_arrowAbove;
    QPointer<ColumnArrowWidget> m_arrowRight;
    QPointer<ColumnArrowWidget> m_arrowLeft;
    QModelIndex m_parentModelIndex;
    int m_modelRow = -1;
    int m_modelColumn = -1;
    QPersistentModelIndex m_pressedIndex;
    QMimeData *m_dragMimeData = nullptr;
    QList<QModelIndex> m_draggedIndexes;
};

} // namespace Korvan
