/*
 * Runs one condition row of the filter editor, turning a value condition into the state of its
 * widgets and back into a new condition. A change in the column list sets the value field up for
 * that column and then lays the editor out again; a change in the operator list only lays out.
 * applyCondition goes through the same lists, so the column must be chosen before the value is
 * written into the field. The kept column, role and value stand in for a column that the list has
 * no entry for, and createCondition prefers the kept column and role to the field's own.
 */
#include "KrvFilterEditorValueWidget.h"

#include "KrvFilterEditor.h"
#include "KrvFilterEditorGroupWidget.h"
#include "KrvFilterValueField_p.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridEditorWidgetContainer.h"
#include "KrvGridFilterLists.h"
#include "KrvGridFilterValueCondition.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvTextLink.h"

namespace Korvan {

namespace {

constexpr int RowPadding = 8;
constexpr int Gap = 4;

// Null without a view, and also when the view's column at that index is not a GridColumn.
GridColumn *viewColumn(const GridViewBase *view, int index)
{
    return view ? qobject_cast<GridColumn *>(view->getColumn(index)) : nullptr;
}

} // namespace

FilterEditorValueWidget::FilterEditorValueWidget(FilterEditor *editor, FilterEditorGroupWidget *group)
    : QWidget(group), m_editor(editor), m_columns(new TextLinkComboBox(this)), m_operators(new TextLinkComboBox(this)),
      m_value(new GridEditorWidgetContainer(this)), m_removeButton(new RemoveButton(this))
{
    m_columns->setUseQuotes(true);
    m_columns->setTextColor(Grid::themeManager()->shadePen().color());
    if (editor->view())
        krv_fillColumns(editor->view(), m_columns, false);
    // Connected once filled: the first condition applied sets the value field up.
    connect(m_columns, qOverload<int>(&QComboBox::currentIndexChanged), this, &FilterEditorValueWidget::columnsChanged);

    m_operators->setTextColor(editor->operatorColor());
    krv_add_operator_items(m_operators);
    // Connected after the entries are added too, so that filling the list does not lay out the
    // editor.
    connect(m_operators, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterEditorValueWidget::operatorChanged);

    m_removeButton->setToolTip(Grid::tr_compatible(KrvGridFilterEditorRemoveConditionString));
    connect(m_removeButton, &QAbstractButton::clicked, this, &FilterEditorValueWidget::removeClicked);
}

FilterEditorGroupWidget *FilterEditorValueWidget::parentGroupWidget() const
{
    return qobject_cast<FilterEditorGroupWidget *>(parentWidget());
}

void FilterEditorValueWidget::columnsChanged(int index)
{
    GridViewBase *view = m_editor->view();
    // An index of 0 or more is a real choice and drops the kept column. With index -1 and a kept
    // column of 7, the field is set up for the view's column on model column 7.
    if (index >= 0 || m_keptColumn < 0) {
        m_keptColumn = -1;
        krv_setFilterValueColumn(m_value, viewColumn(view, m_columns->itemData(index).toInt()));
    } else {
        krv_setFilterValueColumn(m_value, view ? view->getColumnByModelColumn(m_keptColumn) : nullptr);
    }
    m_editor->updateLayout();
}

void FilterEditorValueWidget::operatorChanged(int)
{
    m_editor->updateLayout();
}

void FilterEditorValueWidget::removeClicked()
{
    // The group hides the row now and deletes it later, so the row outlives the click of its own
    // button.
    if (FilterEditorGroupWidget *group = parentGroupWidget())
        group->removeValueWidget(this);
}

void FilterEditorValueWidget::applyCondition(const GridFilterValueCondition *condition, const QVariant &value)
{
    if (!condition) {
        columnsChanged(m_columns->currentIndex());
        return;
    }
    const GridViewBase *view = m_editor->view();
    int entry = -1;
    // An entry's data is a view column index, so it is the model column of its binding that is
    // compared with the condition's. The first match ends the loop.
    for (int i = 0; i < m_columns->count() && entry < 0; ++i) {
        const GridColumn *column = viewColumn(view, m_columns->itemData(i).toInt());
        const GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        if (binding && binding->column() == condition->modelColumn())
            entry = i;
    }
    // Stored before the list moves to -1, because columnsChanged reads m_keptColumn to find the
    // field's column.
    if (entry < 0) {
        m_keptColumn = condition->modelColumn();
        m_keptRole = condition->modelRole();
        m_keptValue = value;
    }
    // setCurrentIndex emits nothing when the index stays the same, so the field is then set up by
    // a direct call.
    if (entry == m_columns->currentIndex())
        columnsChanged(entry);
    else
        m_columns->setCurrentIndex(entry);
    m_operators->setCurrentIndex(m_operators->findData(int(condition->valueOperator())));
    // Written last, once columnsChanged has given the field its column; setting the column
    // afterwards would set the field up anew.
    if (m_value->editor() && m_value->dataBinding())
        krv_setFilterValue(m_value, value);
}

GridFilterValueCondition *FilterEditorValueWidget::createCondition() const
{
    const GridModelDataBinding *binding = m_value->dataBinding();
    // The kept value is used only when the field has no binding. With one, the field must supply
    // the value, and a failed read gives no condition.
    QVariant value = m_keptValue;
    if (binding && !m_value->getEditorValue(value))
        return nullptr;
    int modelColumn = m_keptColumn;
    Qt::ItemDataRole role = Qt::ItemDataRole(m_keptRole);
    if (m_keptColumn < 0) {
        if (!binding)
            return nullptr;
        modelColumn = binding->column();
        role = binding->displayRole();
    }
    auto *condition = new GridFilterValueCondition(nullptr);
    condition->setModelColumn(modelColumn);
    condition->setModelRole(role);
    condition->setValueOperator(GridFilterCondition::ValueOperator(m_operators->currentData().toInt()));
    condition->addValue(value);
    return condition;
}

void FilterEditorValueWidget::updateLayout()
{
    QWidget *const parts[] = {m_columns, m_operators, m_value, m_removeButton};
    int tallest = 0;
    for (const QWidget *part : parts)
        tallest = qMax(tallest, part->sizeHint().height());
    // All parts are centred on one line: with a tallest hint of 22 the middle is (22 + 8) / 2 =
    // 15, and a part 16 high starts at 15 - 8 = 7.
    const int middle = (tallest + RowPadding) / 2;
    int left = 0;
    for (QWidget *part : parts) {
        const QSize hint = part->sizeHint();
        part->setGeometry(left, middle - hint.height() / 2, hint.width(), hint.height());
        left += hint.width() + Gap;
    }
    setGeometry(0, 0, m_removeButton->geometry().right(), tallest + RowPadding);
}

void FilterEditorValueWidget::appendTabStops(QList<QWidget *> &stops) const
{
    stops.append(m_columns);
    stops.append(m_operators);
    // Without a field widget, Tab goes from the operator straight to the remove button.
    if (QWidget *field = m_value->editorWidget())
        stops.append(field);
    stops.append(m_removeButton);
}

void FilterEditorValueWidget::paintEvent(QPaintEvent *) {}

} // namespace Korvan
