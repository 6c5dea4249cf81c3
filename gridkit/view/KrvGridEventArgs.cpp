/*
 * Resolves indexes, bindings and rows for event arguments when a handler asks for them, by way of
 * the view's controller, the column or the editor's site. A missing link on the way gives a null
 * binding or an invalid index or row.
 */
#include "KrvGridEventArgs.h"

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridEditor.h"
#include "KrvGridModelController.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

namespace Korvan {

QModelIndex RowRemovingEventArgs::index(int i) const
{
    GridModelController *controller = m_view->modelController();
    // Here i counts the rows to remove, not the grid's rows: with model rows 3 and 7, index(1) is
    // model row 7.
    if (!controller || i < 0 || i >= m_modelRows.size())
        return QModelIndex();
    return controller->modelIndex(m_modelRows.at(i), 0);
}

GridModelDataBinding *EditorEventArgs::dataBinding() const
{
    return m_column ? m_column->dataBinding() : nullptr;
}

EditorValidationEventArgs::EditorValidationEventArgs(GridEditor *editor, const QVariant &editingValue,
                                                     const QVariant &editValue)
    : m_editingValue(editingValue), m_editValue(editValue), m_editor(editor),
      m_errorHint(Grid::tr_compatible(KrvGridValidationErrorString))
{}

void EditorValidationEventArgs::setEditingValue(const QVariant &value)
{
    m_editingValue = value;
    // Set even when the new value equals the old one: the flag tells that a handler called this,
    // not that the value differs.
    m_editingValueReplaced = true;
}

GridModelDataBinding *EditorValidationEventArgs::dataBinding() const
{
    GridEditorSite *site = m_editor ? m_editor->site() : nullptr;
    return site ? site->dataBinding() : nullptr;
}

QModelIndex EditorValidationEventArgs::modelIndex() const
{
    GridEditorSite *site = m_editor ? m_editor->site() : nullptr;
    return site ? site->modelIndex() : QModelIndex();
}

QModelIndex PreviewRowArgs::index() const
{
    GridModelController *controller = m_row.controller();
    if (!controller || !controller->model())
        return QModelIndex();
    return controller->model()->index(m_row.modelRowIndex(), 0, QModelIndex());
}

GridRow GridHitInfo::row() const
{
    // Looked up at the time of the call, so the same hit may give another row once the rows have
    // changed.
    return m_view ? m_view->getRow(m_cell.rowIndex()) : GridRow();
}

} // namespace Korvan
