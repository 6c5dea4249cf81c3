#pragma once

class QComboBox;

namespace Korvan {
class GridViewBase;

/// Appends an entry for every column that shows its filter button, in column order, with the column's index as
/// its Qt::UserRole data. With `selectFocused`, the focused column's entry becomes current.
void krv_fillColumns(GridViewBase *view, QComboBox *combo, bool selectFocused);
} // namespace Korvan

/// Appends the eight value operators, each with its operator number as its Qt::UserRole data.
void krv_add_operator_items(QComboBox *combo);
