#include "KrvFilterValueField_p.h"

#include "KrvGridColumn.h"
#include "KrvGridEditorWidgetContainer.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridNumericEditor.h"
#include "KrvGridViewBase.h"

namespace Korvan {

namespace {

/// Whether the column's first row holds an integer: the value field chose its kind of editor by that value.
bool holdsWholeNumbers(const GridColumn *column)
{
    const GridViewBase *view = column->view();
    const GridModelDataBinding *binding = column->dataBinding();
    if (!view || !binding)
        return false;
    const GridRow first = view->modelController()->getGridRow(0);
    if (!first.isValid())
        return false;
    switch (int(binding->value(first.modelRowIndex(), binding->displayRole()).type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

void krv_setFilterValueColumn(GridEditorWidgetContainer *field, GridColumn *column)
{
    field->setColumn(column);
    GridEditor *editor = field->editor();
    auto *numbers = editor ? qobject_cast<GridNumericEditorRepository *>(editor->editorRepository()) : nullptr;
    if (!numbers || !holdsWholeNumbers(column))
        return;
    numbers->setDecimals(0);
    editor->repositoryUpdated();
}

} // namespace Korvan
