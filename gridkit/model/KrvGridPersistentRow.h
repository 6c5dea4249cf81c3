#pragma once

#include "KrvGridRow.h"

#include <QHash>

namespace Korvan {

/// The identity of a row. Its controller keeps it on that row through sorting, grouping, filtering and changes of the
/// model, empties it when the row is removed, and detaches it when the controller itself goes.
class GridPersistentRow
{
public:
    explicit GridPersistentRow(GridModelController *controller);
    explicit GridPersistentRow(const GridRow &row);
    /// Copies name the same row; the attached values are not copied.
    GridPersistentRow(const GridPersistentRow &other);
    GridPersistentRow &operator=(const GridPersistentRow &other);
    virtual ~GridPersistentRow();

    GridModelController *controller() const { return m_controller; }

    /// Takes another row and keeps the column index.
    void set(const GridRow &row);
    bool equal(const GridRow &row) const;
    /// Forgets the row and the column index, and keeps the attached values.
    void clear() { m_place = {}; }
    bool isValid() const { return m_place.modelRow >= 0; }

    int columnIndex() const { return m_place.columnIndex; }
    void setColumnIndex(int columnIndex) { m_place.columnIndex = columnIndex; }
    int record() const { return m_place.record; }
    void setRecord(int record);
    int modelRowIndex() const { return m_place.modelRow; }
    /// The grouped model column for a group row, -1 for a data row.
    int groupModelColumn() const { return m_place.groupModelColumn; }

    /// -1 and an invalid row while the row is filtered out or hidden in a collapsed group.
    int rowIndex() const;
    GridRow row() const;

    /// An invalid value removes the role.
    void setValue(int role, const QVariant &value);
    const QVariant &getValue(int role) const;
    bool hasValue(int role) const { return m_values.contains(role); }
    bool hasValues() const { return !m_values.isEmpty(); }

private:
    friend class GridModelController;

    struct Place
    {
        int columnIndex = -1;
        int record = -1;
        int modelRow = -1;
        mutable int cachedRowIndex = -1;
        int groupModelColumn = -1;
    };

    void setController(GridModelController *controller);

    GridModelController *m_controller = nullptr;
    Place m_place;
    QHash<int, QVariant> m_values;
};

} // namespace Korvan
