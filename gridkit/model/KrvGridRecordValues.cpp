/*
 * Loads a model column into a vector indexed by record. The constructor builds the map from model
 * row to record once, and load() walks it in row order, so the object fits the controller's
 * records as they were at construction.
 */
#include "KrvGridRecordValues_p.h"

#include "KrvGridModelController.h"
#include "KrvVariantCompare_p.h"

namespace Korvan {

namespace {

constexpr size_t prefetchDistance = 16;

/// While a column has few different texts, equal ones share one string, which then stays in the processor's cache.
constexpr int mostSharedTexts = 10000;

} // namespace

GridRecordValues::GridRecordValues(const GridModelController *controller) : m_values(controller->getRecordCount())
{
    int lastModelRow = -1;
    for (int record = 0; record < controller->getRecordCount(); ++record)
        lastModelRow = qMax(lastModelRow, controller->getModelRowIndexByRecord(record));
    // Rows without a record stay at -1. With records 0 and 1 at model rows 4 and 1, the map is -1,
    // 1, -1, -1, 0.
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
    QSet<QString> texts;
    const size_t rowCount = m_recordByModelRow.size();
    for (size_t row = 0; row < rowCount; ++row) {
        // A row without a record maps to slot 0 here, which keeps the address inside the vector; a
        // prefetch is only a hint.
        if (row + prefetchDistance < rowCount)
            __builtin_prefetch(&m_values[qMax(0, m_recordByModelRow[row + prefetchDistance])]);
        const int record = m_recordByModelRow[row];
        if (record == -1)
            continue;
        QVariant &value = m_values[record];
        if (!binding->getValue(int(row), role, value)) {
            // The slot may still hold a value of the column loaded before.
            value.clear();
            m_failed[record] = true;
        } else if (texts.size() < mostSharedTexts && valueKind(value) == ValueKind::Text) {
            // insert() returns the element already in the set if an equal one is there, so the
            // value takes over that string. Once the set is full, later texts keep their own
            // strings.
            value = *texts.insert(payload<QString>(value));
        }
    }
}

} // namespace Korvan
