#pragma once

namespace Korvan {

class GridColumn;
class GridEditorWidgetContainer;

/// Sets the filter windows' value field up for a column, which may be null. A column of whole numbers is offered
/// whole numbers, as its cells show them, and not the field's usual two decimals.
void krv_setFilterValueColumn(GridEditorWidgetContainer *field, GridColumn *column);

} // namespace Korvan
