/*
 * Builds the two-row filter form, keeps each value field in step with the column chosen beside it,
 * and turns the rows into conditions on OK. A change in a column list runs through
 * setEditorColumn(), which gives the row's value container the grid column behind the entry and
 * then renews the tab order. The second row starts disabled and is switched on by a join button;
 * dialogOk() reads that enabled state to decide whether the row counts. Until OK succeeds,
 * m_condition is not touched.
 */
#include "KrvFilterDialog.h"

#include "KrvFilterValueField_p.h"
#include "KrvGridColumn.h"
#include "KrvGridEditorWidgetContainer.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridFilterLists.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Korvan {

namespace {

// A maximum in pixels, not scaled for the resolution; it leaves the rest of the row to the value
// field.
constexpr int OperatorListWidth = 100;

QString shown(const char *text)
{
    return Grid::tr_compatible(text);
}

// The view's column index travels in the entry's data, since an entry's position in the list need
// not match it.
int entryColumn(const QComboBox *list, int index)
{
    return list->itemData(index).toInt();
}

} // namespace

FilterDialog::FilterDialog(GridViewBase *view, GridFilterGroupCondition *condition, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_view(view),
      m_condition(condition ? condition->clone() : new GridFilterGroupCondition(view->filter()))
{
    m_tabs = new QTabWidget(this);
    m_settingsPage = new QWidget;
    m_tabs->addTab(m_settingsPage, shown(KrvGridSettingsString));
    m_form = new QFormLayout(m_settingsPage);

    m_column1 = new QComboBox(m_settingsPage);
    connect(m_column1, qOverload<int>(&QComboBox::currentIndexChanged), this, &FilterDialog::column1IndexChanged);
    m_value1 = new GridEditorWidgetContainer(m_settingsPage);
    m_operator1 = new QComboBox(m_settingsPage);
    krv_add_operator_items(m_operator1);
    m_column2 = new QComboBox(m_settingsPage);
    connect(m_column2, qOverload<int>(&QComboBox::currentIndexChanged), this, &FilterDialog::column2IndexChanged);
    m_value2 = new GridEditorWidgetContainer(m_settingsPage);
    m_operator2 = new QComboBox(m_settingsPage);
    krv_add_operator_items(m_operator2);

    m_operator1->setMaximumWidth(OperatorListWidth);
    m_operator2->setMaximumWidth(OperatorListWidth);
    // The row layouts get no parent here: addRow() hands them to the form, which then owns them.
    m_row1 = new QHBoxLayout;
    m_row1->addWidget(m_operator1);
    m_row1->addWidget(m_value1);
    m_row2 = new QHBoxLayout;
    m_row2->addWidget(m_operator2);
    m_row2->addWidget(m_value2);

    m_form->addRow(shown(KrvGridFilterColumnString), m_column1);
    m_form->addRow(shown(KrvGridFilterFindWhatString), m_row1);
    auto *joins = new QHBoxLayout;
    // Radio buttons with the same parent exclude one another. None is checked at first, which goes
    // with the disabled second row.
    m_or = new QRadioButton(shown(KrvGridFilterORString), m_settingsPage);
    m_and = new QRadioButton(shown(KrvGridFilterANDString), m_settingsPage);
    m_andNot = new QRadioButton(shown(KrvGridFilterANDNOTString), m_settingsPage);
    // clicked is not emitted by setChecked(), so unchecking the buttons in dialogClicked() does
    // not switch the second row on again.
    connect(m_or, &QRadioButton::clicked, this, &FilterDialog::clickedOR);
    connect(m_and, &QRadioButton::clicked, this, &FilterDialog::clickedAND);
    connect(m_andNot, &QRadioButton::clicked, this, &FilterDialog::clickedANDNOT);
    joins->addWidget(m_or);
    joins->addWidget(m_and);
    joins->addWidget(m_andNot);
    m_form->addRow(joins);
    m_column2Label = new QLabel(shown(KrvGridFilterColumnString), m_settingsPage);
    m_form->addRow(m_column2Label, m_column2);
    m_findWhat2Label = new QLabel(shown(KrvGridFilterFindWhatString), m_settingsPage);
    m_form->addRow(m_findWhat2Label, m_row2);
    m_searchInResults = new QCheckBox(shown(KrvGridFilterSearchInResultsString), m_settingsPage);
    m_form->addRow(m_searchInResults);

    m_buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    m_buttons->button(QDialogButtonBox::RestoreDefaults)->setText(shown(KrvGridResetString));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FilterDialog::dialogOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FilterDialog::dialogCancel);
    // This signal comes for OK and Cancel too, beside accepted and rejected; the slot picks out
    // the reset button.
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FilterDialog::dialogClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    setWindowTitle(shown(KrvGridFilterDialogString));

    setEnabledSecondField(false);
    // A combo box makes the first entry it receives current, so filling a list already runs its
    // column slot and gives the row its first value field.
    krv_fillColumns(view, m_column1, true);
    krv_fillColumns(view, m_column2, true);
    // The dialog opens on its first field, not on the tab above it.
    m_column1->setFocus();
}

FilterDialog::~FilterDialog()
{
    // condition() hands out this same pointer, so a caller must not use it once the dialog is
    // gone.
    delete m_condition;
}

void FilterDialog::showEvent(QShowEvent *event)
{
    // The editors are brought up to date before the base class handles the event. A container
    // without an editor is passed over.
    for (GridEditorWidgetContainer *field : {m_value1, m_value2}) {
        if (GridEditor *editor = field->editor())
            editor->repositoryUpdated();
    }
    QDialog::showEvent(event);
}

// The enabled state is more than looks: dialogOk() takes the second row only while m_column2 is
// enabled. The join buttons are left out because they are what switches the row on.
void FilterDialog::setEnabledSecondField(bool enabled)
{
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_column2, m_column2Label, m_value2, m_operator2, m_findWhat2Label})
        widget->setEnabled(enabled);
}

// The three join slots do the same. The choice itself is not stored; dialogOk() reads it from the
// radio buttons.
void FilterDialog::clickedOR(bool)
{
    setEnabledSecondField(true);
}

void FilterDialog::clickedAND(bool)
{
    setEnabledSecondField(true);
}

void FilterDialog::clickedANDNOT(bool)
{
    setEnabledSecondField(true);
}

void FilterDialog::setEditorColumn(GridEditorWidgetContainer *editor, QComboBox *list, int index)
{
    // The cast gives null when the view has no such column or it is not a GridColumn, and the
    // container is then given null. The tab order must come after this call, which can replace the
    // widget that the order is built from.
    krv_setFilterValueColumn(editor, qobject_cast<GridColumn *>(m_view->getColumn(entryColumn(list, index))));
    orderTabs();
}

void FilterDialog::orderTabs()
{
    // The lists are filled last, once every widget of the form is there.
    if (!m_searchInResults)
        return;
    QWidget *order[] = {m_column1,
                        m_operator1,
                        m_value1->editorWidget(),
                        m_or,
                        m_and,
                        m_andNot,
                        m_column2,
                        m_operator2,
                        m_value2->editorWidget(),
                        m_searchInResults};
    // Each widget is chained behind the last one present, so a missing value editor leaves no
    // break: without the second one, m_operator2 is followed by m_searchInResults. That happens
    // while the first list is being filled and the second row has no column yet.
    QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (!widget)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void FilterDialog::column1IndexChanged(int index)
{
    setEditorColumn(m_value1, m_column1, index);
}

void FilterDialog::column2IndexChanged(int index)
{
    setEditorColumn(m_value2, m_column2, index);
}

// Resets the join and the second row's enabled state only. The chosen columns and operators, the
// typed values and the search box stay as they are.
void FilterDialog::dialogClicked(QAbstractButton *button)
{
    if (button != m_buttons->button(QDialogButtonBox::RestoreDefaults))
        return;
    setEnabledSecondField(false);
    for (QRadioButton *radio : {m_or, m_and, m_andNot}) {
        // The checked button of an exclusive set refuses to be unchecked, so exclusiveness is
        // lifted for the change and put back after it.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void FilterDialog::dialogCancel()
{
    reject();
}

void FilterDialog::dialogOk()
{
    GridColumn *first = m_value1->column();
    GridModelDataBinding *firstBinding = first ? first->dataBinding() : nullptr;
    QVariant firstValue;
    // A first row without a column or data binding stops OK just as an unreadable value does:
    // accept() is not reached and the dialog stays open.
    if (!firstBinding || !m_value1->getEditorValue(firstValue))
        return;
    // Unlike the first row, a second row that is disabled, or has no column or binding, is no
    // obstacle: it is left out and the first row is added alone.
    GridColumn *second = m_column2->isEnabled() ? m_value2->column() : nullptr;
    GridModelDataBinding *secondBinding = second ? second->dataBinding() : nullptr;
    QVariant secondValue;
    if (secondBinding && !m_value2->getEditorValue(secondValue))
        return;

    // Both values are read: only now does the group change.
    if (!m_searchInResults->isChecked())
        m_condition->clear();
    // The condition is addressed by the binding's model column and role, not by the column's place
    // in the view.
    m_condition->addValue(firstBinding->column(), firstBinding->displayRole(), firstValue,
                          GridFilterCondition::ValueOperator(m_operator1->currentData().toInt()));
    if (secondBinding) {
        // setEnabledSecondField() is public, so the row can be enabled with no join chosen; that
        // case joins with AND. The operator belongs to the whole group, so conditions kept by
        // "Search in results" are joined by it as well.
        m_condition->setGroupOperator(m_or->isChecked()       ? GridFilterCondition::OR
                                      : m_andNot->isChecked() ? GridFilterCondition::ANDNOT
                                                              : GridFilterCondition::AND);
        m_condition->addValue(secondBinding->column(), secondBinding->displayRole(), secondValue,
                              GridFilterCondition::ValueOperator(m_operator2->currentData().toInt()));
    }
    accept();
}

} // namespace Korvan
