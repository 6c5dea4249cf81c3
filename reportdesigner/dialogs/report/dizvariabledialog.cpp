#include "dizvariabledialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizmainwindow.h"
#include "ui_dizvariabledialog.h"
#include "vedadovariable.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardItemModel>

namespace {

constexpr int expressionColumnWidth = 260;
constexpr int idColumnWidth = 150;
constexpr int initValuePrecision = 6;
// The exact initial value, so that an untouched cell gives back what the report stored.
constexpr int storedValueRole = Qt::UserRole + 1;

// The order shown to the user; the stored code follows from the name.
const QStringList functionEntries = {"COUNT", "SUM", "STD", "AVERAGE", "MIN", "MAX"};
const QStringList scopeEntries = {"Report", "Page", "Group"};

QString initValueText(double value)
{
    return QString::number(value, 'g', initValuePrecision);
}

} // namespace

DIZVariableItem::~DIZVariableItem() = default;

DIZVariableItemDelegate::DIZVariableItemDelegate(DIZVariableDialog *dialog, bool useCombos)
    : QItemDelegate(dialog), m_useCombos(useCombos)
{}

DIZVariableItemDelegate::~DIZVariableItemDelegate() = default;

QWidget *DIZVariableItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    switch (index.column()) {
    case DIZVariableDialog::FunctionColumn:
        if (!m_useCombos)
            return m_functionCombo;
        {
            auto combo = new QComboBox(parent);
            combo->addItems(functionEntries);
            return combo;
        }
    case DIZVariableDialog::ScopeColumn:
        if (!m_useCombos)
            return m_scopeCombo;
        {
            auto combo = new QComboBox(parent);
            combo->addItems(scopeEntries);
            return combo;
        }
    default:
        return QItemDelegate::createEditor(parent, option, index);
    }
}

void DIZVariableItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly));
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void DIZVariableItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto combo = qobject_cast<QComboBox *>(editor)) {
        // A combo that shows nothing was not changed: a function it does not list, such as SYSTEM, stays.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

void DIZVariableItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    QItemDelegate::updateEditorGeometry(editor, option, index);
}

void DIZVariableItemDelegate::setComboBoxes(QComboBox *function, QComboBox *scope)
{
    m_functionCombo = function;
    m_scopeCombo = scope;
}

DIZVariableDialog::DIZVariableDialog(DIZDocument *document, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZVariableDialogUI>()), m_document(document)
{
    m_ui->setupUi(this);
    m_ui->tableView->setAlternatingRowColors(true);
    setupModel();

    m_ui->tableView->setModel(m_model);
    m_ui->tableView->setColumnHidden(InitValueColumn, false);
    m_ui->tableView->setColumnHidden(PointerColumn, true);
    m_ui->tableView->setColumnWidth(ExpressionColumn, expressionColumnWidth);
    m_ui->tableView->setColumnWidth(IdColumn, idColumnWidth);
    // The expressions are the long texts, so their column takes the room that the dialog has.
    m_ui->tableView->horizontalHeader()->setSectionResizeMode(ExpressionColumn, QHeaderView::Stretch);
    m_ui->tableView->setItemDelegate(new DIZVariableItemDelegate(this, true));

    connect(m_ui->btnAdd, &QPushButton::clicked, this, &DIZVariableDialog::add);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &DIZVariableDialog::remove);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DIZVariableDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &DIZVariableDialog::reject);
    m_ui->tableView->setFocus();

    auto geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

DIZVariableDialog::~DIZVariableDialog() = default;

void DIZVariableDialog::setupModel()
{
    const QHash<QString, VedadoVariable *> &variables = m_document->reportDef()->variables();
    m_model = new QStandardItemModel(variables.size(), PointerColumn + 1, this);
    m_model->setHorizontalHeaderLabels({tr("ID"), tr("Expression"), tr("Function"), tr("Scope"), tr("Init Value")});
    int row = 0;
    for (VedadoVariable *variable : variables)
        appendModel(variable, row++, false);
    m_model->sort(IdColumn, Qt::AscendingOrder);
}

void DIZVariableDialog::appendModel(VedadoVariable *variable, int row, bool isNew)
{
    m_model->setItem(row, IdColumn, new QStandardItem(variable->id()));
    m_model->setItem(row, ExpressionColumn, new QStandardItem(variable->expression()));
    m_model->setItem(row, FunctionColumn, new QStandardItem(variable->functionToName()));
    m_model->setItem(row, ScopeColumn, new QStandardItem(variable->scopeToName()));
    auto initValue = new QStandardItem(initValueText(variable->initValue()));
    initValue->setData(variable->initValue(), storedValueRole);
    m_model->setItem(row, InitValueColumn, initValue);
    m_model->setItem(row, PointerColumn, new DIZVariableItem(variable, isNew));
}

DIZVariableItem *DIZVariableDialog::pointerItem(int row) const
{
    return static_cast<DIZVariableItem *>(m_model->item(row, PointerColumn));
}

void DIZVariableDialog::setCurrentVariable(const QString &id)
{
    if (id.isEmpty())
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, IdColumn).data(Qt::EditRole).toString() == id) {
            m_ui->tableView->setCurrentIndex(m_model->index(row, IdColumn));
            return;
        }
    }
}

bool DIZVariableDialog::isIdTaken(const QString &id, int exceptRow) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != exceptRow && m_model->item(row, IdColumn)->text() == id)
            return true;
    return false;
}

QString DIZVariableDialog::nextFreeId() const
{
    for (int number = m_model->rowCount();; ++number) {
        const QString id = tr("var%1").arg(number);
        if (!isIdTaken(id, -1))
            return id;
    }
}

void DIZVariableDialog::add()
{
    auto variable = new VedadoVariable;
    variable->setID(nextFreeId());
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    appendModel(variable, row, true);
    m_ui->tableView->setFocus();
    m_ui->tableView->setCurrentIndex(m_model->index(row, IdColumn));
}

void DIZVariableDialog::remove()
{
    const QModelIndex current = m_ui->tableView->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    DIZVariableItem *item = pointerItem(current.row());
    if (item->isNew())
        delete item->variable();
    else
        m_removed.append(item->variable());
    m_model->removeRow(current.row());
}

void DIZVariableDialog::commitOpenEditor()
{
    // Return reaches the default button before the table commits its editor.
    QWidget *focus = QApplication::focusWidget();
    QWidget *viewport = m_ui->tableView->viewport();
    if (focus && focus != viewport && viewport->isAncestorOf(focus)) {
        QWidget *editor = focus;
        while (editor->parentWidget() != viewport)
            editor = editor->parentWidget();
        emit m_ui->tableView->itemDelegate()->commitData(editor);
    }
}

void DIZVariableDialog::accept()
{
    commitOpenEditor();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString id = m_model->item(row, IdColumn)->text();
        if (isIdTaken(id, row)) {
            QMessageBox::warning(this, tr("Duplicate ID"), tr("The ID %1 is already used.").arg(id));
            m_ui->tableView->setFocus();
            m_ui->tableView->setCurrentIndex(m_model->index(row, IdColumn));
            return;
        }
    }
    QDialog::accept();
}

void DIZVariableDialog::applyChanges()
{
    VedadoDef *definition = m_document->reportDef();
    // Removals first, so that a new row may take the id of a removed variable.
    for (VedadoVariable *variable : qAsConst(m_removed))
        definition->removeVariable(variable);
    m_removed.clear();

    // Renamed variables pass through ids no row carries, so that two of them may swap their ids.
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        DIZVariableItem *item = pointerItem(row);
        if (!item->isNew() && item->variable()->id() != m_model->item(row, IdColumn)->text())
            definition->renameVariable(item->variable(), QStringLiteral("\x1f%1").arg(row));
    }

    for (int row = 0; row < rows; ++row) {
        DIZVariableItem *item = pointerItem(row);
        VedadoVariable *variable = item->variable();
        const QString id = m_model->item(row, IdColumn)->text();
        if (item->isNew())
            variable->setID(id);
        else if (variable->id() != id)
            definition->renameVariable(variable, id);
        variable->setExpression(m_model->item(row, ExpressionColumn)->text());
        variable->setFunction(m_model->item(row, FunctionColumn)->text());
        variable->setScope(m_model->item(row, ScopeColumn)->text());
        const QStandardItem *initValue = m_model->item(row, InitValueColumn);
        const QVariant stored = initValue->data(storedValueRole);
        if (stored.isValid() && initValue->text() == initValueText(stored.toDouble()))
            variable->setInitValue(stored.toDouble());
        else
            variable->setInitValue(initValue->text().toDouble());
        if (item->isNew())
            definition->addVariable(variable);
    }
    // The new variables now belong to the definition.
    m_model->removeRows(0, rows);

    m_document->setDocumentModified();
    if (DIZMainWindow *window = m_document->mainWindow())
        m_document->updateDataSourceTree(window->dataSourceTree(), false, true, false, true);
}

void DIZVariableDialog::discardChanges()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (pointerItem(row)->isNew())
            delete pointerItem(row)->variable();
    m_model->removeRows(0, m_model->rowCount());
}
