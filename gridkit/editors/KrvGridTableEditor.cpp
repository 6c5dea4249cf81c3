/*
 * Edits a cell whose value is a key into a second model, the binding's relation model, by showing
 * that model as a grid in a drop-down. The repository measures cells and turns text into a key,
 * while the editor builds the drop-down, shows the cell's value in it and reports changes back
 * through focusChanged(). The binding's relation mode decides the path: a lookup focuses the row
 * that has the key, a detail filters the rows by it. Code that changes the drop-down itself does
 * so under a GridEditorContextUpdate, so that focusChanged() does not take the change for the
 * user's.
 */
#include "KrvGridTableEditor.h"

#include "KrvEditorResources_p.h"
#include "KrvGridFilter.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvTableComboBox.h"

namespace Korvan {

GridTableEditorRepository::GridTableEditorRepository()
{
    setIcon(krv_masked_picture_icon(QStringLiteral(":/res/Grid/combobox_table_icon.png")));
}

GridEditor *GridTableEditorRepository::createEditor()
{
    return new GridTableEditor;
}

int GridTableEditorRepository::widthForHeight(int height, const QVariant &value)
{
    // A negative width from the base class is passed on as it is, since adding the icon could turn
    // it into a plausible size.
    const int width = GridEditorRepository::widthForHeight(height, value);
    if (width < 0 || height <= 0 || icon().isNull())
        return width;
    // As the cell paints it: no larger than the cell is high, and the usual gap before the text.
    return width + icon().actualSize(QSize(height, height)).width() + KrvGridDefHeaderWidthIndent;
}

bool GridTableEditorRepository::textToValue(const QString &text, QVariant &value)
{
    GridModelDataBinding *binding = dataBinding();
    value = QVariant();
    // A detail cell shows no text of its own.
    if (binding && binding->relationMode() == GridModelDataBinding::RelationDetail)
        return true;
    // The search below is needed only when the cell shows text from the relation model but stores
    // the key itself. In the other cases the base class converts the text.
    if (!binding || !binding->isLookedUp(binding->displayRole()) || binding->isLookedUp(binding->editRole()))
        return GridEditorRepository::textToValue(text, value);
    // Empty text is accepted and leaves the value invalid, which clears the cell.
    if (text.isEmpty())
        return true;
    QAbstractItemModel *relation = binding->relationModel();
    const int shown = binding->getColumnMapping(binding->displayRole());
    if (!relation || shown < 0)
        return false;
    const Qt::ItemDataRole shownRole = binding->getRoleMapping(binding->displayRole());
    const QModelIndex parent = binding->relationParentIndex();
    // The text must match exactly, including case, and the first matching row wins when several
    // rows show the same text.
    for (int row = 0; row < relation->rowCount(parent); ++row) {
        if (relation->index(row, shown, parent).data(shownRole).toString() != text)
            continue;
        // Without a key column the row number is the key. Text found in the third row gives 2, or,
        // with a key column, whatever that row holds there, such as 17.
        value = binding->foreignKeyColumn() == -1
                    ? QVariant(row)
                    : relation->index(row, binding->foreignKeyColumn(), parent).data(binding->foreignKeyRole());
        return true;
    }
    return false;
}

GridTableEditor::~GridTableEditor()
{
    // The widget is deleted here because the base destructor can no longer reach this class's
    // override of destroyEditModeContext().
    destroyEditModeContext();
    m_detailKey = QVariant();
}

GridModelDataBinding *GridTableEditor::binding() const
{
    // The site's binding takes precedence over the repository's. The result is null when neither
    // has one, so callers must check it.
    if (site() && site()->dataBinding())
        return site()->dataBinding();
    return editorRepository() ? editorRepository()->dataBinding() : nullptr;
}

QWidget *GridTableEditor::getCellWidget()
{
    return m_comboBox;
}

void GridTableEditor::createEditModeContext()
{
    m_comboBox = new TableComboBox(site() ? site()->parent() : nullptr);
    connect(m_comboBox, &CustomComboBox::dataChanged, this, &GridTableEditor::focusChanged);
    GridModelDataBinding *binding = this->binding();
    QAbstractItemModel *relation = binding ? binding->relationModel() : nullptr;
    if (relation && binding->relationMode() == GridModelDataBinding::RelationLookup)
        setupLookupColumns(binding);
    else if (relation && binding->relationMode() == GridModelDataBinding::RelationDetail)
        setupDetailColumns(binding);
    // Comes after the widget is made, because repositoryUpdated() returns at once without one.
    repositoryUpdated();
}

void GridTableEditor::setupLookupColumns(GridModelDataBinding *binding)
{
    m_comboBox->setModel(binding->relationModel());
    m_comboBox->setModelColumn(binding->getColumnMapping(Qt::DisplayRole));
    // The focused row is the pick that focusChanged() reads, so pointing at a row is enough to
    // choose it.
    m_comboBox->tableView()->options()->setFocusFollowsMouse(true);
    m_comboBox->setPopupButtons(EditorPopup::OkButton | EditorPopup::CancelButton);
    addRelationColumns(binding, true);
}

void GridTableEditor::setupDetailColumns(GridModelDataBinding *binding)
{
    m_comboBox->setModel(binding->relationModel());
    m_comboBox->tableView()->options()->setNewRowPlace(TopPosition);
    m_comboBox->setPopupButtons(EditorPopup::CrossButton);
    // The columns keep their own editors and stay editable, since detail rows are changed in place
    // rather than picked.
    addRelationColumns(binding, false);
}

void GridTableEditor::addRelationColumns(GridModelDataBinding *binding, bool pickList)
{
    QAbstractItemModel *relation = binding->relationModel();
    GridTableView *view = m_comboBox->tableView();
    const int decorationColumn = binding->getColumnMapping(Qt::DecorationRole);
    const QString keyName = binding->foreignKeyColumnName();
    GridViewUpdateScope update(view);
    for (int i = 0; i < relation->columnCount(); ++i) {
        const QString caption = relation->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        // The key column is recognised by its header caption. With no key column (-1), no column
        // is left out.
        if (binding->foreignKeyColumn() != -1 && caption == keyName)
            continue;
        // The relation model's column number is passed on, so skipping the key column does not
        // shift the columns after it.
        GridColumn *column = view->addColumn(i, caption);
        if (!column || !pickList)
            continue;
        if (i == decorationColumn)
            column->setEditorType(GridEditor::Picture);
        if (GridEditorRepository *repository = column->editorRepository())
            repository->setEditable(false);
    }
}

void GridTableEditor::destroyEditModeContext()
{
    // Deleting null does nothing, so this may run again from the destructor after editing has
    // ended. The null pointer also tells the other methods that there is no widget.
    delete m_comboBox;
    m_comboBox = nullptr;
}

void GridTableEditor::setValueToWidget(const QVariant &value)
{
    if (!m_comboBox)
        return;
    // Moving the focus or refiltering below can make the drop-down report a change. While this
    // guard lives, focusChanged() ignores it and the cell's value is not written back.
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_comboBox);
    GridModelDataBinding *binding = this->binding();
    if (!binding || !m_comboBox->tableView() || !binding->relationModel())
        return;
    if (binding->relationMode() == GridModelDataBinding::RelationLookup)
        showKey(binding, value);
    else if (binding->relationMode() == GridModelDataBinding::RelationDetail)
        showDetailRows(binding, value);
}

void GridTableEditor::showKey(GridModelDataBinding *binding, const QVariant &key)
{
    GridTableView *view = m_comboBox->tableView();
    Qt::ItemDataRole relationRole = binding->displayRole();
    const QModelIndex index = binding->findRelationModelIndex(key, binding->displayRole(), relationRole);
    if (index.isValid()) {
        const GridRow row = view->getRow(index);
        if (row.isValid())
            view->setFocusedRowIndex(row.rowIndex(), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    } else {
        // A key that no relation row has leaves no row focused, so that the row of an earlier
        // value does not pass for the current pick.
        krv_unfocus_rows(view);
    }
    // Comes last, because focusing a row to show the value is not an edit by the user.
    m_comboBox->setModified(false);
}

void GridTableEditor::showDetailRows(GridModelDataBinding *binding, const QVariant &key)
{
    GridTableView *view = m_comboBox->tableView();
    GridModelController *controller = view->modelController();
    // With a key of 7, a row added in the drop-down starts with 7 in its key column, and so passes
    // the filter set below.
    const int keyColumn = binding->foreignKeyColumn();
    // The key column is not one of the drop-down's columns, so its binding is the controller's own.
    if (GridModelDataBinding *keyBinding = controller->getDataBinding(keyColumn))
        keyBinding->setDefaultValue(key, Qt::EditRole);

    GridFilter *filter = controller->relationFilter();
    // The condition for the previous cell's key has to go first, as the same filter serves each
    // value shown. The refresh at the end applies the new one.
    filter->clear();
    auto *group = new GridFilterGroupCondition;
    filter->setCondition(group, false);
    group->addValue(keyColumn, binding->foreignKeyRole(), key, GridFilterCondition::Equal);
    filter->setActive(true);
    controller->refresh();
    // Kept for resolveValue(), which must give back the cell's own key and not something read from
    // a detail row.
    m_detailKey = key;
}

void GridTableEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    // The widget is touched only in edit mode, but the base class gets the value either way.
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridTableEditor::repositoryUpdated()
{
    if (!m_comboBox || !editorRepository())
        return;
    GridEditorContextUpdate update(this);
    GridEditorRepository *repository = editorRepository();
    m_comboBox->setIcon(repository->icon());
    m_comboBox->setAlignment(repository->alignment());
    m_comboBox->setIconAlignment(repository->iconAlignment());
    applyTransparentBackground(m_comboBox);
}

void GridTableEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridModelDataBinding *binding = this->binding();
    if (binding && binding->relationMode() == GridModelDataBinding::RelationDetail) {
        // The empty string keeps the key from being painted as text.
        paintSimpleText(painter, option, QString());
        return;
    }
    GridEditorBase::paintEvent(painter, option);
}

void GridTableEditor::resolveValue(int rowIndex, QVariant &value)
{
    // On this and the other early returns the value stays as the caller passed it in.
    if (!m_comboBox || rowIndex < 0)
        return;
    GridModelDataBinding *binding = this->binding();
    if (!binding)
        return;
    if (binding->relationMode() == GridModelDataBinding::RelationLookup) {
        QAbstractItemModel *relation = binding->relationModel();
        if (!relation)
            return;
        // Mirrors textToValue(), so picking a row and entering its text store the same key.
        if (binding->foreignKeyColumn() == -1)
            value = rowIndex;
        else
            value = relation->index(rowIndex, binding->foreignKeyColumn(), binding->relationParentIndex())
                        .data(binding->foreignKeyRole());
    } else if (binding->relationMode() == GridModelDataBinding::RelationDetail) {
        // Whichever detail row has the focus, the cell keeps its key: moving between rows must not
        // change it.
        value = m_detailKey;
    }
}

void GridTableEditor::focusChanged()
{
    if (isContextUpdating())
        return;
    GridTableView *view = m_comboBox ? m_comboBox->tableView() : nullptr;
    const GridRow row = view ? view->focusedRow() : GridRow();
    QVariant value;
    // Takes the row's number in the model, not in the view, because resolveValue() indexes the
    // relation model directly.
    resolveValue(row.isValid() ? row.modelRowIndex() : -1, value);
    editingValueUpdated(value, true);
}

} // namespace Korvan
