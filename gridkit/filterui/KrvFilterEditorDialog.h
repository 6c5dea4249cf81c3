#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QTabWidget;

namespace Korvan {

class FilterEditor;
class GridViewBase;

/// The "Filter Editor" dialog. Apply and OK make the editor's tree the filter's condition, each time with an entry
/// in the filter's history, and show the view's filter panel.
class FilterEditorDialog : public QDialog
{
    Q_OBJECT
public:
    FilterEditorDialog(GridViewBase *view, QWidget *parent);

    FilterEditor *filterEditor() const { return m_editor; }
    void applyFilter();

private Q_SLOTS:
    void dialogOk();
    void dialogCancel();
    void dialogClicked(QAbstractButton *button);

private:
    QDialogButtonBox *m_buttons;
    QTabWidget *m_tabs;
    FilterEditor *m_editor;
};

} // namespace Korvan
