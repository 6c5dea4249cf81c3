#pragma once

#include <QVariant>

#include <vector>

namespace Korvan {

class GridModelController;
class GridModelDataBinding;

/// The values of one column at a time, by record. They are read in the order of the model's rows, which most models
/// answer several times faster than the order of the records.
class GridRecordValues
{
public:
    explicit GridRecordValues(const GridModelController *controller);

    /// Reads a column, unless it is the one that is held.
    void load(const GridModelDataBinding *binding, Qt::ItemDataRole role);
    bool holds(const GridModelDataBinding *binding, Qt::ItemDataRole role) const
    {
        return binding == m_binding && role == m_role;
    }

    /// A value that could not be read is invalid.
    const QVariant &at(int record) const { return m_values[record]; }
    bool wasRead(int record) const { return !m_failed[record]; }

private:
    const GridModelDataBinding *m_binding = nullptr;
    Qt::ItemDataRole m_role = Qt::DisplayRole;
    std::vector<int> m_recordByModelRow;
    std::vector<QVariant> m_values;
    std::vector<bool> m_failed;
};

} // namespace Korvan
