#pragma once

namespace Korvan {

class GridBandedTableViewOptions;
class GridViewBase;

// What the layout reads of the table view's own options; a view of another kind answers with the defaults.

/// The top-level headers stretch to the width of the area.
bool krv_table_column_auto_width(const GridViewBase *view);
/// The column headers are shown.
bool krv_table_columns_header(const GridViewBase *view);
/// The rows can be sized by dragging.
bool krv_table_row_sizing(const GridViewBase *view);
bool krv_is_table_view(const GridViewBase *view);
/// The options of a banded table view; null for a view of another kind.
const GridBandedTableViewOptions *krv_banded_options(const GridViewBase *view);

} // namespace Korvan
