#include "KrvFilterValueField_p.h"

#include "KrvGridColumn.h"
#include "KrvGridEditorWidgetContainer.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridNumericEditor.h"
#include "KrvGridViewBase.h"

#include <QAbstractItemModel>

#include <cmath>

namespace Korvan {

namespace {

/// Whether the column's first row holds an integer: the value field chose its kind of editor by that value.
bool holdsWholeNumbers(const GridColumn *column)
{
    const GridViewBase *view = column->view();
    const GridModelDataBinding *binding = column->dataBinding();
    if (!view || !binding)
        return false;
    // The row the field took its kind of value from: the first shown, or the model's first when none is.
    const GridRow first = view->modelController()->getGridRow(0);
    const int sampleRow = first.isValid()                                  ? first.modelRowIndex()
                          : view->model() && view->model()->rowCount() > 0 ? 0
                                                                           : -1;
    if (sampleRow < 0)
        return false;
    switch (int(binding->value(sampleRow, binding->displayRole()).type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

/// The fewest decimals, not fewer than `least`, that write the number so that it reads back the same.
int decimalsOf(double number, int least)
{
    // Beyond this a double has no more digits to show.
    constexpr int mostDecimals = 17;
    for (int decimals = qMax(least, 0); decimals < mostDecimals; ++decimals) {
        if (QString::number(number, 'f', decimals).toDouble() == number)
            return decimals;
    }
    return mostDecimals;
}

} // namespace

void krv_setFilterValue(GridEditorWidgetContainer *field, const QVariant &value)
{
    GridEditor *editor = field->editor();
    if (!editor)
        return;
    auto *numbers = qobject_cast<GridNumericEditorRepository *>(editor->editorRepository());
    if (numbers && value.userType() == QMetaType::Double && std::isfinite(value.toDouble())) {
        const int decimals = decimalsOf(value.toDouble(), numbers->decimals());
        if (decimals != numbers->decimals()) {
            numbers->setDecimals(decimals);
            editor->repositoryUpdated();
        }
    }
    editor->updateContext(value);
}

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
