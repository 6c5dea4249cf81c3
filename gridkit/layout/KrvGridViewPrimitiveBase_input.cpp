/*
 * Turns keys, the wheel and touch gestures into calls on the view, its options and its scroll
 * bars. A key event starts out ignored and is accepted by the branch that handles it; a key that
 * no branch accepts may still open an editor at the end of keyPressEvent, if its text and the
 * activation policy allow. Control with the wheel zooms, as does a pinch, while a pan moves the
 * scroll bars directly.
 */
#include "KrvGridViewPrimitiveBase.h"

#include "KrvGridEditor.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>

namespace Korvan {

namespace {

using Policy = GridEditor::ActivationPolicyFlag;

// The match is exact: Control+Shift fails a test for Control. The keypad flag is masked out so
// that keys of the numeric pad count like the others.
bool onlyModifier(const QKeyEvent *event, Qt::KeyboardModifier modifier)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == modifier;
}

} // namespace

// Only the first character is judged. Control characters such as that of Backspace fail all four
// tests, and keys without text, such as the function keys, stop at the empty check.
bool GridViewPrimitiveBase::startsEditingWith(const QString &text) const
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    return c.isLetterOrNumber() || c.isSymbol() || c.isSpace() || c.isPunct();
}

void GridViewPrimitiveBase::keyPressEvent(QKeyEvent *event)
{
    // Qt hands key events over as accepted. Ignoring first lets the unhandled ones travel on to
    // the parent, and lets the end of this method see whether a branch took the key.
    event->ignore();
    if (!m_view)
        return;
    GridViewBase *view = m_view;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const auto allows = [view](Policy policy) { return view->checkActivationEditorPolicy(policy); };

    // Each press closes one thing, the innermost first: the new row editor, an editor, the field
    // chooser, then the find panel. With none of them open the event stays ignored.
    if (event->matches(QKeySequence::Cancel)) {
        if (view->isNewRowEditing())
            view->hideNewRowEditor();
        else if (view->isEditing())
            view->hideEditor();
        else if (view->isFieldChooserVisible())
            view->hideFieldChooser();
        else if (view->isFindPanelVisible())
            view->hideFindPanel(true);
        else
            return;
        event->accept();
        return;
    }

    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        // A plain space is not accepted here, so it goes on to the end of the method, where it can
        // open an editor like any other character.
        if (onlyModifier(event, Qt::ControlModifier)) {
            view->setCellFocus(view->focusedRowIndex(), view->focusedColumnIndex(), modifiers,
                               GridEditor::ControlSelection);
            event->accept();
        }
        break;
    case Qt::Key_A:
        if (onlyModifier(event, Qt::ControlModifier)) {
            if (view->optionsref()->isMultiSelect())
                view->selectAll();
            // Accepted even without multiple selection, so the shortcut does not travel on to a
            // parent.
            event->accept();
        }
        break;
    case Qt::Key_Tab:
        view->navigateTab(modifiers);
        event->accept();
        break;
    case Qt::Key_Backtab:
        view->navigateBacktab(modifiers);
        event->accept();
        break;
    case Qt::Key_Left:
        view->navigateLeft(modifiers);
        event->accept();
        break;
    case Qt::Key_Up:
        view->navigateUp(modifiers);
        event->accept();
        break;
    case Qt::Key_Right:
        view->navigateRight(modifiers);
        event->accept();
        break;
    case Qt::Key_Down:
        view->navigateDown(modifiers);
        event->accept();
        break;
    case Qt::Key_PageUp:
        view->navigatePageUp(modifiers);
        event->accept();
        break;
    case Qt::Key_PageDown:
        view->navigatePageDown(modifiers);
        event->accept();
        break;
    case Qt::Key_Home:
        // Accepted only if the focus was really set; an empty view leaves the key to others.
        if (view->getRowCount() > 0 && view->setFocusedRowIndex(0, modifiers, GridEditor::KeyPress))
            event->accept();
        break;
    case Qt::Key_End:
        if (view->getRowCount() > 0
            && view->setFocusedRowIndex(view->getRowCount() - 1, modifiers, GridEditor::KeyPress))
            event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The find panel comes before the editor: while it is visible, Enter searches on and
        // Shift+Enter closes it and brings the focused row into view, even during editing. Enter
        // with other modifiers falls through to the editor branches.
        if (view->isFindPanelVisible() && onlyModifier(event, Qt::ShiftModifier)) {
            view->hideFindPanel(false);
            view->showRowOnScreen(view->focusedRowIndex(), view->focusedRowIndex());
            event->accept();
        } else if (view->isFindPanelVisible() && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
            view->findNext();
            event->accept();
        } else if (view->isEditing()) {
            GridEditor *editor = view->activeEditor();
            // With validation on Enter, a value that fails keeps the editor open and the event
            // ignored. A missing editor or repository counts as valid.
            const bool invalid = editor && editor->editorRepository() && editor->editorRepository()->validateOnEnter()
                                 && !editor->validate();
            if (!invalid) {
                view->closeEditor();
                event->accept();
            }
        } else {
            if (allows(GridEditor::EnterKey))
                view->showEditor(GridEditor::EnterKey);
            event->accept();
        }
        break;
    case Qt::Key_F2:
        if (!view->isEditing()) {
            if (allows(GridEditor::F2Key))
                view->showEditor(GridEditor::F2Key);
            event->accept();
        }
        break;
    default:
        break;
    }

    // While an editor is open, typed text must not open another one. This also stops the Enter
    // that failed validation, whose carriage return would pass as a space.
    if (event->isAccepted() || view->isEditing() || !allows(GridEditor::KeyPress) || !startsEditingWith(event->text()))
        return;
    // With forwarding, the key that opened the editor is handed to the edited cell as well, so the
    // first typed character is not lost. The cell is asked for only after showEditor has
    // succeeded. Without forwarding the key just opens the editor.
    if (allows(GridEditor::ForwardKeyPress)) {
        if (view->showEditor(Policy(int(GridEditor::KeyPress) | int(GridEditor::ForwardKeyPress)))) {
            if (GridTableCellPrimitive *cell = view->editCell())
                cell->keyPressEvent(event);
            event->accept();
        }
    } else if (view->showEditor(GridEditor::KeyPress)) {
        event->accept();
    }
}

void GridViewPrimitiveBase::wheelEvent(const QPoint &point, QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // The horizontal part counts only when there is no vertical one. Each event zooms by one
        // call, whatever the size of its delta, and is accepted even with a delta of zero, so that
        // Control with the wheel does not scroll.
        const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
        if (delta > 0)
            m_view->zoomIn();
        else if (delta < 0)
            m_view->zoomOut();
        event->accept();
        return;
    }
    GridViewLayoutPrimitive::wheelEvent(point, event);
}

bool GridViewPrimitiveBase::panTriggered(QPanGesture *gesture)
{
    QPointF delta = gesture->delta();
    if (delta.isNull())
        return true;
    // The horizontal movement is mirrored for right-to-left layouts.
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        delta.setX(-delta.x());
    QScrollBar *hor = scrollHor();
    QScrollBar *ver = scrollVer();
    // The content follows the finger: a delta of (10, -20) takes the bars from 100 and 50 to 90
    // and 70. QScrollBar clamps the value to its range. A hidden bar is put back to 0.
    hor->setValue(isHorScrollBarVisible() ? hor->value() - int(delta.x()) : 0);
    ver->setValue(isVerScrollBarVisible() ? ver->value() - int(delta.y()) : 0);
    return true;
}

bool GridViewPrimitiveBase::pinchTriggered(QPinchGesture *gesture)
{
    GridViewOptions *opts = options();
    if (!opts || !opts->zoomEnabled() || !(gesture->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return false;
    // The change of scale is added, not multiplied: a zoom of 1.5 with a scale factor of 1.1 gives
    // 1.6. The bounds hold at either end.
    const double factor =
        qBound(KrvGridMinZoomFactor, opts->zoomFactor() + (gesture->scaleFactor() - 1.0), KrvGridMaxZoomFactor);
    opts->setZoomFactor(factor);
    return true;
}

} // namespace Korvan
