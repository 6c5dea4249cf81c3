#pragma once

class QVariant;

namespace Korvan {

class GridColumn;
class GridEditorWidgetContainer;

/// Sets the filter windows' value field up for a column, which may be null. A column of whole numbers is offered
/// whole numbers, as its cells show them, and not the field's usual two decimals.
void krv_setFilterValueColumn(GridEditorWidgetContainer *field, GridColumn *column);

/// Shows a condition's value in the value field set up for its column. A number is shown with all its decimals,
/// more than the field offers where it must: rounded, it would stand for another condition, and become one as soon
/// as the field is touched.
void krv_setFilterValue(GridEditorWidgetContainer *field, const QVariant &value);

} // namespace Korvan
