#pragma once

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace Korvan {

class GridEditorWidgetContainer;
class GridFilterGroupCondition;
class GridViewBase;

/// The "Custom Filter" dialog: two rows of column, operator and value, joined by OR, AND or AND NOT. It edits a
/// group of its own, a copy of the one it is given; OK adds the rows to it, replacing what it held unless "Search in
/// results" is ticked. Both values are read before the group changes, so a value that cannot be read keeps the dialog
/// open and the group as it was.
class FilterDialog : public QDialog
{
    Q_OBJECT
public:
    /// Without a condition the dialog edits a new AND group of the view's filter.
    FilterDialog(GridViewBase *view, GridFilterGroupCondition *condition, QWidget *parent);
    ~FilterDialog() override;

    /// The edited group, which the dialog keeps.
    GridFilterGroupCondition *condition() const { return m_condition; }
    void setEnabledSecondField(bool enabled);

protected:
    /// A dialog kept between uses takes up again what its columns' editing settings say now, such as their
    /// alignment; what was typed stays.
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void dialogOk();
    void dialogCancel();
    void dialogClicked(QAbstractButton *button);
    void clickedOR(bool checked);
    void clickedAND(bool checked);
    void clickedANDNOT(bool checked);
    void column1IndexChanged(int index);
    void column2IndexChanged(int index);

private:
    void setEditorColumn(GridEditorWidgetContainer *editor, QComboBox *list, int index);
    /// Tab goes through the form as it is read: each row's column, operator and value, the joins between the rows,
    /// then the search box. A value field's widget is made anew for each column.
    void orderTabs();

    GridViewBase *m_view;
    GridFilterGroupCondition *m_condition;
    QTabWidget *m_tabs;
    QWidget *m_settingsPage;
    QComboBox *m_column1;
    QComboBox *m_column2;
    QComboBox *m_operator1;
    QComboBox *m_operator2;
    GridEditorWidgetContainer *m_value1;
    GridEditorWidgetContainer *m_value2;
    QHBoxLayout *m_row1;
    QHBoxLayout *m_row2;
    QCheckBox *m_searchInResults = nullptr;
    QRadioButton *m_or;
    QRadioButton *m_and;
    QRadioButton *m_andNot;
    QDialogButtonBox *m_buttons;
    QFormLayout *m_form;
    QLabel *m_column2Label = nullptr;
    QLabel *m_findWhat2Label = nullptr;
};

} // namespace Korvan
