#pragma once

#include <QDialog>
#include <QSize>

class QAbstractButton;
class QDialogButtonBox;
class QScrollArea;
class QTabWidget;

namespace Korvan {

class FilterEditor;
class GridViewBase;

/// The "Filter Editor" dialog. Apply and OK make the editor's tree the filter's condition, each time with an entry
/// in the filter's history, and show the view's filter panel. The dialog grows with the editor's conditions, as far as
/// the screen allows, and scrolls them beyond that; it never shrinks below a size the user chose. It opens with the
/// keyboard in the conditions, and Tab goes through them before the buttons.
class FilterEditorDialog : public QDialog
{
    Q_OBJECT
public:
    FilterEditorDialog(GridViewBase *view, QWidget *parent);

    FilterEditor *filterEditor() const { return m_editor; }
    void applyFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private Q_SLOTS:
    void dialogOk();
    void dialogCancel();
    void dialogClicked(QAbstractButton *button);

private:
    /// Grows the dialog to its conditions within the screen. After a move only the right and bottom edges are kept
    /// on the screen: the window manager reports passing places while it frames the window.
    void growToEditor(bool moved = false);

    QTabWidget *m_tabs;
    QScrollArea *m_scroller;
    FilterEditor *m_editor;
    // Made after the editor, so that Tab reaches the buttons after the conditions.
    QDialogButtonBox *m_buttons;
    /// The window frame's share of the size when the dialog last fitted itself; the frame is known only once shown.
    QSize m_frame;
};

} // namespace Korvan
