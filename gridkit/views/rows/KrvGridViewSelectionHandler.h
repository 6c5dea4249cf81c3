#pragma once

#include "KrvGridEditor.h"
#include "KrvGridRow.h"

namespace Korvan {

class GridViewBase;

/// Turns every focus move of a view into a change of its selection, by the modifiers and the activation policy of
/// the move, which the view stores here first.
class GridViewSelectionHandler
{
public:
    explicit GridViewSelectionHandler(GridViewBase *view) : m_view(view) {}

    Qt::KeyboardModifiers keyboardModifiers() const { return m_modifiers; }
    void setKeyboardModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }
    GridEditor::ActivationPolicyFlag activationPolicy() const { return m_activationPolicy; }
    void setActivationPolicy(GridEditor::ActivationPolicyFlag policy) { m_activationPolicy = policy; }
    /// While set, a move onto a selected cell keeps the selection, as a right click does.
    bool keepSelected() const { return m_keepSelected; }
    void setKeepSelected(bool keep) { m_keepSelected = keep; }
    /// While set, the focused row and column are not scrolled into view: the move comes from a press whose menu
    /// opens over the cell the pointer is on, and acts on what lies there.
    bool keepScrolled() const { return m_keepScrolled; }
    void setKeepScrolled(bool keep) { m_keepScrolled = keep; }

    bool isSelected(const GridRow &row, int column) const;
    void updateSelection(int row, int column, bool changed);

private:
    GridViewBase *m_view;
    Qt::KeyboardModifiers m_modifiers;
    GridEditor::ActivationPolicyFlag m_activationPolicy = GridEditor::ActivationPolicyFlag(0);
    int m_anchorColumn = -1;
    int m_anchorRow = -1;
    bool m_selectMode = false;
    bool m_keepSelected = false;
    bool m_keepScrolled = false;
};

} // namespace Korvan
