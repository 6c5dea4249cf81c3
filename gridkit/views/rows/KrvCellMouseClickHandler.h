#pragma once

#include "KrvGridEditor.h"
#include "KrvGridRow.h"

#include <Qt>

class QMouseEvent;

namespace Korvan {

class GridPersistentRow;
class GridViewBase;

/// Follows one press and release, or one double click, on a cell: moves the focus, opens the editor when its
/// activation policy asks for it, and reports the clicks. The view owns the current one.
class CellMouseClickHandler
{
public:
    CellMouseClickHandler(GridViewBase *view, const GridRow &row, int columnIndex);
    virtual ~CellMouseClickHandler();

    /// \a control is true when Ctrl is held or the cell has no column. False ends the handling of the press.
    bool mousePress(QMouseEvent *event, bool control);
    bool mouseRelease(QMouseEvent *event, bool control);
    bool mouseDblClick(QMouseEvent *event, bool control);
    bool isPressed() const { return m_pressed; }
    bool isDblClicked() const { return m_doubleClicked; }
    /// Whether the last release counted a press held back for a drag, and that press opened the editor.
    bool deferredPressOpenedEditor() const { return m_deferredPressOpenedEditor; }

private:
    GridViewBase *m_view;
    GridPersistentRow *m_row;
    int m_columnIndex;
    bool m_pressed = false;
    bool m_doubleClicked = false;
    bool m_wasFocused = false;
    /// The press waited for the release, as it may have begun a drag of the cells.
    bool m_pressDeferred = false;
    bool m_deferredPressOpenedEditor = false;
    Qt::KeyboardModifiers m_pressModifiers;
    GridEditor::ActivationPolicyFlag m_pressPolicy = GridEditor::MousePress;
};

} // namespace Korvan
