#include "KrvGridViewBase.h"

#include "KrvCellMouseClickHandler.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvGridViewSelectionHandler.h"

namespace Korvan {

bool GridViewBase::isModified() const
{
    return m_activeEditor && m_activeEditor->isContextModified();
}

bool GridViewBase::validateEditor()
{
    return m_activeEditor && m_activeEditor->validate();
}

bool GridViewBase::showEditor(GridEditor::ActivationPolicyFlag)
{
    return false;
}

bool GridViewBase::showEditorInternal(GridEditor::ActivationPolicyFlag)
{
    return false;
}

bool GridViewBase::closeEditor()
{
    GridViewUpdateScope scope(this);
    return closeEditorInternal();
}

bool GridViewBase::closeEditorInternal()
{
    return !m_activeEditor;
}

void GridViewBase::cancelEditing() {}

void GridViewBase::hideEditor()
{
    if (!m_controller)
        return;
    GridViewUpdateScope scope(this);
    cancelEditing();
}

bool GridViewBase::postEditor()
{
    return false;
}

bool GridViewBase::checkActivationEditorPolicy(GridEditor::ActivationPolicyFlag)
{
    return false;
}

void GridViewBase::editorChanging(const GridColumn *column, bool reset)
{
    if (m_layout && m_layout->rowsLayoutEngine())
        m_layout->rowsLayoutEngine()->editorChanging(column, reset);
}

void GridViewBase::editorRepositoryChanged(GridEditorRepository *repository)
{
    if (!repository || !m_layout || !m_layout->rowsLayoutEngine())
        return;
    for (GridColumnBase *column : qAsConst(m_columns)) {
        auto *data = qobject_cast<GridColumn *>(column);
        if (data && isColumnVisible(data) && data->m_editorRepository == repository)
            m_layout->rowsLayoutEngine()->editorChanging(data, false);
    }
}

bool GridViewBase::showNewRowEditor()
{
    return false;
}

bool GridViewBase::closeNewRowEditor()
{
    return !isNewRowEditing();
}

void GridViewBase::hideNewRowEditor() {}

bool GridViewBase::setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers,
                                GridEditor::ActivationPolicyFlag policy)
{
    const GridRow row = getRow(rowIndex);
    if (row.isValid()) {
        GridViewUpdateScope scope(this);
        m_selectionHandler->setKeyboardModifiers(modifiers);
        m_selectionHandler->setActivationPolicy(policy);
        m_controller->setCellFocus(row, columnIndex);
    }
    m_selectionHandler->setKeyboardModifiers(Qt::NoModifier);
    m_selectionHandler->setActivationPolicy(GridEditor::ActivationPolicyFlag(0));
    m_editorStateChanged = false;
    return true;
}

bool GridViewBase::setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers,
                                      GridEditor::ActivationPolicyFlag policy)
{
    return setCellFocus(rowIndex, focusedColumnIndex(), modifiers, policy);
}

bool GridViewBase::setFocusedColumnIndex(int columnIndex, Qt::KeyboardModifiers modifiers,
                                         GridEditor::ActivationPolicyFlag policy)
{
    return setCellFocus(focusedRowIndex(), columnIndex, modifiers, policy);
}

void GridViewBase::updateFocusedGP() {}

void GridViewBase::doNavigatePrevRow(Qt::KeyboardModifiers) {}

void GridViewBase::doNavigateNextRow(Qt::KeyboardModifiers) {}

void GridViewBase::doNavigatePrevColumn(Qt::KeyboardModifiers) {}

void GridViewBase::doNavigateNextColumn(Qt::KeyboardModifiers) {}

void GridViewBase::navigatePageUp(Qt::KeyboardModifiers) {}

void GridViewBase::navigatePageDown(Qt::KeyboardModifiers) {}

void GridViewBase::navigateTab(Qt::KeyboardModifiers) {}

void GridViewBase::navigateBacktab(Qt::KeyboardModifiers) {}

void GridViewBase::scrollToRow(const GridRow &, bool) {}

void GridViewBase::scrollToIndex(const QModelIndex &index, bool toTop)
{
    const GridRow row = getRow(index);
    if (row.isValid())
        scrollToRow(row, toTop);
}

void GridViewBase::showRowOnScreen(int, int) {}

void GridViewBase::setClickHandler(CellMouseClickHandler *handler)
{
    if (handler == m_clickHandler)
        return;
    delete m_clickHandler;
    m_clickHandler = handler;
}

} // namespace Korvan
