/*
 * Moves the pinned rows to their new numbers when the model's rows change.
 */
#include "KrvGridFilterFrozenValueCondition.h"

#include <utility>

namespace Korvan {

const QString GridFilterFrozenValueCondition::xml_name = QStringLiteral("FrozenValueCondition");

void GridFilterFrozenValueCondition::renumberRows(const Renumbering &newRow)
{
    // Emptying the hash first keeps old and new numbers apart: with 3 becoming 4 and 4 becoming 5,
    // changing it in place could overwrite the pin of 4.
    const QHash<int, bool> oldRows = std::exchange(m_rows, {});
    for (auto pin = oldRows.begin(); pin != oldRows.end(); ++pin) {
        // A row that has gone loses its pin.
        if (const int row = newRow(pin.key()); row != -1)
            m_rows.insert(row, pin.value());
    }
}

} // namespace Korvan
