#pragma once

#include <QModelIndex>
#include <QVariant>

namespace Korvan {

class GridCell;
class GridModelController;
class GridModelDataBinding;

/// A run of records with one value in a grouped column. The controller lists its groups depth first.
struct GridModelGroup
{
    /// The value that the group's first record displays now.
    QVariant getGroupValue() const;

    GridModelDataBinding *binding = nullptr;
    int depth = 0;
    int rowIndex = -1;    ///< A hidden group has that of its outermost collapsed ancestor.
    int index = -1;       ///< In the controller's list of groups.
    int parentIndex = -1; ///< -1 at depth 0.
    bool last = false;    ///< The last child of its parent; always true at depth 0.
    int firstRecord = -1;
    int lastRecord = -1;
    bool expanded = false;
    QVariant value; ///< As read when the groups were built.
};

/// A data row or a group row of the grid. It holds until the controller rebuilds its rows; to keep a row for longer,
/// use GridPersistentRow.
class GridRow
{
public:
    enum Type { DataRowType = 0, GroupRowType = 1 };

    static const GridRow &empty();

    void initialize(GridModelController *controller, Type type, GridModelGroup *group, int rowIndex);
    void reset() { *this = GridRow(); }

    bool isValid() const { return m_controller != nullptr; }
    GridModelController *controller() const { return m_controller; }
    Type type() const { return m_type; }
    int rowIndex() const { return m_rowIndex; }

    /// For a group row, those of the group's first record.
    int record() const;
    int modelRowIndex() const;

    GridCell cell(int columnIndex) const;

    /// The group of a group row, or the innermost one around a data row. Null for a pinned row and without grouping.
    GridModelGroup *modelGroup() const { return m_group; }
    int depth() const { return m_group ? m_group->depth : -1; }
    /// Whether a data row ends its group, or a group row is the last child of its parent.
    bool last() const;
    int groupColumn() const;
    QVariant groupValue() const;
    GridRow groupRow() const;
    GridRow parentGroupRow() const;

    bool isExpanded() const { return !m_group || m_group->expanded; }
    void setExpanded(bool expanded) const;

    bool isFrozen() const;
    /// Pins a data row at the controller's default place, or releases it.
    void setFrozen(bool frozen) const;

    /// Whether \a record lies before that of a grid row of \a controller, a GridModelController.
    static bool compareByRecord(int rowIndex, int record, void *controller);

private:
    GridModelController *m_controller = nullptr;
    Type m_type = DataRowType;
    int m_rowIndex = -1;
    GridModelGroup *m_group = nullptr;
};

/// A grid row index and a column index of the view, resolved anew on every use.
class GridCell
{
public:
    GridCell() = default;
    GridCell(const GridRow &row, int columnIndex) : GridCell(row.controller(), -1, columnIndex)
    {
        if (row.isValid())
            m_rowIndex = row.rowIndex();
    }
    GridCell(GridModelController *controller, int rowIndex, int columnIndex)
        : m_controller(controller), m_rowIndex(rowIndex), m_columnIndex(columnIndex)
    {}

    int rowIndex() const { return m_rowIndex; }
    int columnIndex() const { return m_columnIndex; }
    GridRow row() const;
    QModelIndex modelIndex() const;

private:
    GridModelController *m_controller = nullptr;
    int m_rowIndex = -1;
    int m_columnIndex = -1;
};

} // namespace Korvan

Q_DECLARE_TYPEINFO(Korvan::GridModelGroup, Q_MOVABLE_TYPE);
