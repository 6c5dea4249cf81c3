/*
 * Shows the report's scripts as a list and edits the current one through mapped fields, all on a
 * model that is filled once from the definition. The list's current row drives the mapper, and the
 * mapper writes the fields into the model through a delegate that refuses an empty or duplicate
 * id. Edits set a changed flag, which applyChanges() needs before it writes the rows back to the
 * definition. Fields may hold text that the model lacks, so whatever moves to another row or
 * stores the rows calls commitFields() first.
 */
#include "dizscriptdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizformgeometry.h"
#include "dizmapperescape.h"
#include "diztexteditkeypresseater.h"
#include "scripthighlighter.h"
#include "ui_dizscriptdialog.h"
#include "vedadoscript.h"

#include <QDataWidgetMapper>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <functional>

namespace {

const QString tabSpaces = QStringLiteral("    ");
constexpr int editorPointSize = 10;

// Writes the mapped fields into the model, except an id that the dialog refuses, which the field gives back.
class ScriptFieldDelegate : public QStyledItemDelegate
{
public:
    /// Gives the reason why the id is refused, or an empty text.
    using IdCheck = std::function<QString(const QString &id, int row)>;
    using Warning = std::function<void(const QString &problem)>;

    ScriptFieldDelegate(IdCheck check, Warning warn, QObject *parent)
        : QStyledItemDelegate(parent), m_check(std::move(check)), m_warn(std::move(warn))
    {}

    // The interface returns nothing, so a refused id is reported only through the warning
    // callback; the mapper's submit() cannot tell its caller. Code and arguments pass on
    // unchecked.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (index.column() == DIZScriptDialog::IdColumn) {
            auto *edit = qobject_cast<QLineEdit *>(editor);
            const QString stored = index.data().toString();
            // An id equal to the stored one is not checked, so leaving the field without an edit
            // never warns.
            const QString problem = edit && edit->text() != stored ? m_check(edit->text(), index.row()) : QString();
            if (!problem.isEmpty()) {
                // Given back before the warning takes the focus, which would commit the field again.
                edit->setText(stored);
                m_warn(problem);
                return;
            }
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    IdCheck m_check;
    Warning m_warn;
};

} // namespace

DIZScriptDialog::DIZScriptDialog(DIZDocument *document, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZScriptDialog>()), m_document(document),
      m_mapper(new QDataWidgetMapper(this))
{
    // The order matters: setupModel() gives the mapper its model, which clears all mappings, so
    // the mappings are added after it. It also gives the list its selection model, which must
    // exist before currentChanged is connected.
    m_ui->setupUi(this);
    setupModel();

    m_mapper->setItemDelegate(new ScriptFieldDelegate([this](const QString &id, int row) { return idProblem(id, row); },
                                                      [this](const QString &problem) { warnAboutId(problem); },
                                                      m_mapper));
    m_mapper->addMapping(m_ui->wScripId, IdColumn);
    m_mapper->addMapping(m_ui->wScriptEditor, CodeColumn);
    m_mapper->addMapping(m_ui->wArguments, ArgumentsColumn);
    // With no scripts this has no row to go to and the mapper's index stays -1, which
    // commitFields() and remove() test for.
    m_mapper->toFirst();
    DIZMapperEscape::install(m_mapper, this);

    connect(m_ui->btnAdd, &QPushButton::clicked, this, &DIZScriptDialog::add);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &DIZScriptDialog::remove);
    connect(m_ui->btnExpBuilder, &QPushButton::clicked, this, &DIZScriptDialog::openExpressionBuilder);
    connect(m_ui->listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZScriptDialog::slotItemChanged);
    // Apply emits neither accepted nor rejected, so its button is connected by itself; the form
    // has to contain it.
    connect(m_ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &DIZScriptDialog::applyButtonClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DIZScriptDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &DIZScriptDialog::reject);
    m_ui->listView->setCurrentIndex(m_model->index(0, IdColumn));

    m_ui->wScriptEditor->setFont(QFont(QStringLiteral("Courier"), editorPointSize));
    new ScriptHighlighter(m_ui->wScriptEditor->document());
    m_ui->wScriptEditor->installEventFilter(new DIZTextEditKeyPressEater(m_ui->wScriptEditor, tabSpaces));

    // Connected to finished, which both accepting and rejecting emit, so the geometry is kept
    // either way.
    auto *geometry = new DIZFormGeometry(this, m_ui->splitter, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    updateEnabled();
}

DIZScriptDialog::~DIZScriptDialog()
{
    // A field that still has the focus, as after Escape, would otherwise be written back while the dialog is
    // already half destroyed, and reach its slots or warnings.
    m_mapper->clearMapping();
}

void DIZScriptDialog::setupModel()
{
    // The hash has no defined order, so the rows are sorted by id once they are filled. A script
    // added later goes to the end and stays there.
    const QHash<QString, VedadoScript> &scripts = m_document->reportDef()->scripts();
    m_model = new QStandardItemModel(scripts.size(), ArgumentsColumn + 1, this);
    int row = 0;
    for (const VedadoScript &script : scripts)
        appendModel(row++, &script);
    m_model->sort(IdColumn, Qt::AscendingOrder);
    // Connected after the filling and sorting, so that loading does not count as a change.
    connect(m_model, &QStandardItemModel::itemChanged, this, &DIZScriptDialog::onChanged);
    m_ui->listView->setModel(m_model);
    m_ui->listView->setModelColumn(IdColumn);
    m_mapper->setModel(m_model);
    m_changed = false;
}

// Sets all three cells, which lets the other methods use item(row, column) without a null test. A
// row equal to the row count extends the model by one; the model owns the items.
void DIZScriptDialog::appendModel(int row, const VedadoScript *script)
{
    m_model->setItem(row, IdColumn, new QStandardItem(script->id()));
    m_model->setItem(row, CodeColumn, new QStandardItem(script->function()));
    m_model->setItem(row, ArgumentsColumn, new QStandardItem(script->argumentsToString()));
}

void DIZScriptDialog::updateEnabled()
{
    const bool hasRows = m_model->rowCount() > 0;
    m_ui->wScripId->setEnabled(hasRows);
    m_ui->wScriptEditor->setEnabled(hasRows);
    m_ui->btnExpBuilder->setEnabled(hasRows);
    m_ui->btnRemove->setEnabled(hasRows);
    // Without rows the mapper has nothing to load into the fields, so the last script's text is
    // cleared by hand.
    if (!hasRows) {
        m_ui->wScripId->clear();
        m_ui->wScriptEditor->clear();
    }
}

// Compares case-sensitively, so "Func1" and "func1" are two ids. The excepted row is the one being
// edited; -1 excepts none.
bool DIZScriptDialog::isIdTaken(const QString &id, int exceptRow) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != exceptRow && m_model->item(row, IdColumn)->text() == id)
            return true;
    return false;
}

QString DIZScriptDialog::idProblem(const QString &id, int row) const
{
    if (id.isEmpty())
        return tr("A script needs an ID.");
    if (isIdTaken(id, row))
        return tr("Another script has the ID %1.").arg(id);
    return QString();
}

void DIZScriptDialog::warnAboutId(const QString &problem)
{
    // A dialog that is closing gives the field back without a word.
    if (isVisible())
        QMessageBox::warning(this, tr("Script ID"), problem);
}

QString DIZScriptDialog::nextFreeId() const
{
    // Starts at the row count: with three rows it tries func3 first, then func4 if that is taken.
    // It ends because a finite number of rows can take only so many ids.
    for (int number = m_model->rowCount();; ++number) {
        const QString id = QStringLiteral("func%1").arg(number);
        if (!isIdTaken(id, -1))
            return id;
    }
}

bool DIZScriptDialog::commitFields()
{
    // Checks the id before submit(), since the delegate would put the stored id back without
    // telling this method. Here the refused text is meant to stay selected for correction, and
    // false stops the caller from adding, applying or closing.
    const int row = m_mapper->currentIndex();
    if (row >= 0 && row < m_model->rowCount()) {
        const QString id = m_ui->wScripId->text();
        const QString problem = id != m_model->item(row, IdColumn)->text() ? idProblem(id, row) : QString();
        if (!problem.isEmpty()) {
            warnAboutId(problem);
            m_ui->wScripId->setFocus();
            m_ui->wScripId->selectAll();
            return false;
        }
    }
    m_mapper->submit();
    return true;
}

void DIZScriptDialog::add()
{
    // Selecting the new row reloads the fields, so pending edits of the current row must be in the
    // model before that.
    if (!commitFields())
        return;
    const int row = m_model->rowCount();
    VedadoScript script;
    script.setId(nextFreeId());
    appendModel(row, &script);
    // Before setFocus(), because after an empty list the id field is still disabled and could not
    // take the focus.
    updateEnabled();
    m_ui->listView->setCurrentIndex(m_model->index(row, IdColumn));
    m_ui->wScripId->setFocus();
    m_ui->wScripId->selectAll();
    m_changed = true;
}

void DIZScriptDialog::remove()
{
    // Only a script with code needs a confirmation; an empty one goes at once. The id comes from
    // the model, so it is the committed one.
    const int row = m_mapper->currentIndex();
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QString id = m_model->item(row, IdColumn)->text();
    if (!m_model->item(row, CodeColumn)->text().isEmpty()) {
        const auto answer =
            QMessageBox::warning(this, tr("Remove warning"), tr("Are you sure to remove script %1?").arg(id),
                                 QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    m_removedIds.append(id);
    m_model->removeRow(row);
    m_changed = true;
    updateEnabled();
    if (m_model->rowCount() > 0) {
        // The row that moved up is selected, or the new last one: removing row 1 of three selects
        // row 1, removing row 2 selects qMin(2, 1) = 1. The list emits nothing if it already
        // stands there, so the mapper is moved explicitly too.
        const QModelIndex next = m_model->index(qMin(row, m_model->rowCount() - 1), IdColumn);
        m_ui->listView->setCurrentIndex(next);
        m_mapper->setCurrentModelIndex(next);
    }
}

// Also runs for cells that the mapper writes, so a commit that alters a row is what makes
// applyChanges() act.
void DIZScriptDialog::onChanged()
{
    m_changed = true;
}

void DIZScriptDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_UNUSED(previous)
    m_mapper->setCurrentModelIndex(current);
}

void DIZScriptDialog::openExpressionBuilder()
{
    DIZExpressionBuilderDialog builder(m_document, {VedadoItem::Expression}, VedadoItem::Expression, this);
    builder.setExpression(m_ui->wScriptEditor->toPlainText());
    if (builder.exec() != QDialog::Accepted)
        return;
    // Reaches only the field; the model gets the text with the next commit. Cancelling the builder
    // leaves the field as it was.
    m_ui->wScriptEditor->setPlainText(builder.expression());
    m_ui->wScriptEditor->setFocus();
}

// Closes without storing anything: the rows reach the definition only through applyChanges().
void DIZScriptDialog::accept()
{
    if (commitFields())
        QDialog::accept();
}

void DIZScriptDialog::applyButtonClicked()
{
    // The commit has to come first, since it may be what sets the changed flag that applyChanges()
    // looks at.
    if (commitFields())
        applyChanges();
}

void DIZScriptDialog::applyChanges()
{
    if (!m_changed)
        return;
    DIZDef *definition = m_document->reportDef();
    QStringList rowIds;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rowIds.append(m_model->item(row, IdColumn)->text());

    // Removing first, and every stored script that no row carries, so that renamed scripts go too and a row whose
    // id was removed earlier keeps its code.
    for (const QString &id : qAsConst(m_removedIds))
        definition->removeScript(id);
    // keys() is a copy, so removing while looping is possible. Example: with a and b stored and a
    // renamed to c, the rows are c and b; a is removed here, then c and b are added below.
    for (const QString &id : definition->scripts().keys())
        if (!rowIds.contains(id))
            definition->removeScript(id);
    // Arguments are not stored: a report file keeps none.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        VedadoScript script;
        script.setId(rowIds.at(row));
        script.setFunction(m_model->item(row, CodeColumn)->text());
        definition->addScript(script);
    }
    m_removedIds.clear();
    m_document->setDocumentModified();
    m_changed = false;
}

void DIZScriptDialog::discardChanges() {}
