#include "KrvGridRecordValues_p.h"

#include "KrvGridModelController.h"

namespace Korvan {

GridRecordValues::GridRecordValues(const GridModelController *controller) : m_values(controller->getRecordCount())
{
    int lastModelRow = -1;
    for (int record = 0; record < controller->getRecordCount(); ++record)
        lastModelRow = qMax(lastModelRow, controller->getModelRowIndexByRecord(record));
    m_recordByModelRow.assign(lastModelRow + 1, -1);
    for (int record = 0; record < controller->getRecordCount(); ++record)
        m_recordByModelRow[controller->getModelRowIndexByRecord(record)] = record;
}

void GridRecordValues::load(const GridModelDataBinding *binding, Qt::ItemDataRole role)
{
    if (holds(binding, role))
        return;
    m_binding = binding;
    m_role = role;
    m_failed.assign(m_values.size(), false);
    for (size_t row = 0; row < m_recordByModelRow.size(); ++row) {
        const int record = m_recordByModelRow[row];
        if (record != -1 && !binding->getValue(int(row), role, m_values[record])) {
            m_values[record].clear();
            m_failed[record] = true;
        }
    }
}

} // namespace Korvan
