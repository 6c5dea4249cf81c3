/*
 * Answers the layout's questions about a view by casting it at run time to the table or banded
 * table view and reading that view's own options.
 */
#include "KrvGridTableQueries_p.h"

#include "KrvGridBandedTableView.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"

namespace Korvan {

namespace {

// Null for a null view as well as for another kind, since qobject_cast gives null for both.
const GridTableViewOptions *tableOptions(const GridViewBase *view)
{
    auto *table = qobject_cast<const GridTableView *>(view);
    return table ? table->options() : nullptr;
}

} // namespace

const GridBandedTableViewOptions *krv_banded_options(const GridViewBase *view)
{
    auto *banded = qobject_cast<const GridBandedTableView *>(view);
    return banded ? banded->options() : nullptr;
}

bool krv_is_table_view(const GridViewBase *view)
{
    return qobject_cast<const GridTableView *>(view) != nullptr;
}

bool krv_table_column_auto_width(const GridViewBase *view)
{
    const GridTableViewOptions *options = tableOptions(view);
    return options && options->columnAutoWidth();
}

bool krv_table_columns_header(const GridViewBase *view)
{
    const GridTableViewOptions *options = tableOptions(view);
    // The fallback is reversed here: without table options the headers count as shown, while the
    // other two option queries answer false.
    return !options || options->columnsHeader();
}

bool krv_table_row_sizing(const GridViewBase *view)
{
    const GridTableViewOptions *options = tableOptions(view);
    return options && options->rowSizingEnabled();
}

} // namespace Korvan
