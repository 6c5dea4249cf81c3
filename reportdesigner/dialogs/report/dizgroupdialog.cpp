/*
 * Edits the groups of a detail in a table model with one row per group, and copies the rows into
 * the definition on request. Choosing a row in the list runs slotItemChanged(), which points the
 * mapper at that row and then loads its reset variables into the check list; edits travel back
 * through the mapper and slotVarListChanged(). A pointer item ties the row to its group, so the
 * link survives reordering. accept() closes the dialog without writing to the definition:
 * applyChanges() and discardChanges() are separate calls.
 */
#include "dizgroupdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizformgeometry.h"
#include "dizlog.h"
#include "dizmapperescape.h"
#include "dizmapperfield_p.h"
#include "dizstandardpointeritem.h"
#include "ui_dizgroupdialog.h"
#include "vedadogroup.h"
#include "vedadoitem.h"
#include "vedadosection.h"
#include "vedadovariable.h"

#include <QCompleter>
#include <QDataWidgetMapper>
#include <QMessageBox>
#include <QStandardItemModel>

namespace {

// Significant digits, not decimals, because heightText() uses the 'g' format: 12.3456789 becomes
// "12.3457".
constexpr int heightPrecision = 6;
// Flags live in the cells as text. The spelling equals what QVariant makes of a bool, so
// applyRow() can compare a cell with trueText whether flagText() filled it or a mapped check box
// wrote to it.
const QString trueText = QStringLiteral("true");
const QString falseText = QStringLiteral("false");
const QString newSectionHeight = QStringLiteral("4.0");
// The group expression of one group over all records.
const QString constantGroup = QStringLiteral("%CONST");

QString flagText(bool on)
{
    return on ? trueText : falseText;
}

// A missing section gives an empty cell, which differs from a section whose height is 0.
QString heightText(const VedadoSection *section)
{
    return section ? QString::number(section->height(), 'g', heightPrecision) : QString();
}

} // namespace

// The detail must not be null: its id goes into the title and its groups fill the table.
DIZGroupDialog::DIZGroupDialog(DIZDocument *document, VedadoSection *detail, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZGroupDialogUI>()), m_document(document), m_detail(detail)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Data grouping [%1]").arg(detail->id()));
    m_ui->listVars->setSortingEnabled(true);
    setupModel();
    // Filled before itemChanged is connected below, so creating the entries cannot write into a
    // row.
    setupListVars();
    m_updating = false;
    m_orderChanged = false;
    m_ui->listGroups->setModel(m_model);
    m_ui->listGroups->setModelColumn(IdColumn);

    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    // A field reaches the model when it loses the focus or Return is pressed in it. Text set from
    // code therefore stays in the field until one of these happens or accept() commits it.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    m_mapper->addMapping(m_ui->groupID, IdColumn);
    m_mapper->addMapping(m_ui->wGroupExp, ExpressionColumn);
    m_mapper->addMapping(m_ui->cbHeader, HeaderColumn);
    m_mapper->addMapping(m_ui->cbFooter, FooterColumn);
    m_mapper->addMapping(m_ui->cbReprint, ReprintColumn);
    m_mapper->addMapping(m_ui->spHeader, HeaderHeightColumn);
    m_mapper->addMapping(m_ui->spFooter, FooterHeightColumn);
    m_mapper->addMapping(m_ui->cbPrintOnNewPage, NewPageColumn);
    m_mapper->addMapping(m_ui->pageBreakCond, PageBreakColumn);
    m_mapper->addMapping(m_ui->cbResetPageNo, ResetPageNumberColumn);

    QStringList words = {constantGroup};
    m_document->loadDataSourceColumnNames(words, nullptr);
    auto completer = new QCompleter(words, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_ui->wGroupExp->setCompleter(completer);

    // The selection model belongs to the model set on the list, so this connection has to follow
    // setModel(); made earlier, it would watch an object that the list no longer uses.
    connect(m_ui->listGroups->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZGroupDialog::slotItemChanged);
    connect(m_ui->listVars, &QListWidget::itemChanged, this, &DIZGroupDialog::slotVarListChanged);
    connect(m_ui->panelButtons->btnAdd, &QAbstractButton::clicked, this, &DIZGroupDialog::add);
    connect(m_ui->panelButtons->btnRemove, &QAbstractButton::clicked, this, &DIZGroupDialog::remove);
    connect(m_ui->panelButtons->btnUp, &QAbstractButton::clicked, this, &DIZGroupDialog::up);
    connect(m_ui->panelButtons->btnDown, &QAbstractButton::clicked, this, &DIZGroupDialog::down);
    connect(m_ui->btnExpBuild, &QAbstractButton::clicked, this, &DIZGroupDialog::openExpressionBuilder);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DIZGroupDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &DIZGroupDialog::reject);

    // With an empty table this has no effect and the mapper keeps the index -1, which the variable
    // list methods check for.
    m_mapper->toFirst();
    DIZMapperEscape::install(m_mapper, this);
    // The list shows which row the fields hold.
    if (m_model->rowCount() > 0)
        m_ui->listGroups->setCurrentIndex(m_model->index(0, IdColumn));
    updateEnable();

    auto geometry = new DIZFormGeometry(this, m_ui->splitter, QString());
    // finished() is emitted for OK and Cancel alike, so both save the geometry.
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

// Defined here because the header only declares the form class, and the unique_ptr needs the
// complete type to delete it.
DIZGroupDialog::~DIZGroupDialog() = default;

// The order of groups() becomes the row order, which applyRow() later turns back into nesting
// levels.
void DIZGroupDialog::setupModel()
{
    const QList<VedadoGroup *> &groups = m_detail->groups();
    m_model = new QStandardItemModel(groups.size(), ColumnCount, this);
    for (int row = 0; row < groups.size(); ++row)
        appendModel(groups.at(row), row, false);
}

// Fills a row that the caller has made: setupModel() sizes the model up front and add() inserts
// the row first. The header and footer flags are simply whether the group has such a section.
void DIZGroupDialog::appendModel(VedadoGroup *group, int row, bool isNew)
{
    const auto set = [this, row](int column, const QString &text) {
        m_model->setItem(row, column, new QStandardItem(text));
    };
    set(IdColumn, group->groupId());
    set(ExpressionColumn, group->expression());
    set(HeaderColumn, flagText(group->header()));
    set(FooterColumn, flagText(group->footer()));
    set(ReprintColumn, flagText(group->repeatHeaderOnNextPage()));
    set(HeaderHeightColumn, heightText(group->header()));
    set(FooterHeightColumn, heightText(group->footer()));
    set(ResetVariablesColumn, group->resetVarList());
    // groupOfRow() and isNewRow() cast this cell without a check, so a row must have this item
    // before either is called on it.
    m_model->setItem(row, PointerColumn, new DIZStandardPointerItem(m_detail, group, isNew));
    set(NewPageColumn, flagText(group->startsOnNewPage()));
    set(PageBreakColumn, group->pageBreakExp());
    set(ResetPageNumberColumn, flagText(group->isResetPageNo()));
}

// Offers the variables of group scope only. The entries start unchecked; updateVarListFromModel()
// sets the checks for the row being shown.
void DIZGroupDialog::setupListVars()
{
    for (const VedadoVariable *variable : m_document->reportDef()->variables()) {
        if (variable->scope() != VedadoVariable::Group)
            continue;
        auto item = new QListWidgetItem(variable->id(), m_ui->listVars);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

VedadoGroup *DIZGroupDialog::groupOfRow(int row) const
{
    return static_cast<DIZStandardPointerItem *>(m_model->item(row, PointerColumn))->group();
}

bool DIZGroupDialog::isNewRow(int row) const
{
    return static_cast<DIZStandardPointerItem *>(m_model->item(row, PointerColumn))->isNew();
}

// Gives -1 when the list has no current entry; remove() and moveCurrentRow() rely on that.
int DIZGroupDialog::currentRow() const
{
    const QModelIndex current = m_ui->listGroups->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A group that has no row leaves the selection as it is.
void DIZGroupDialog::setCurrentGroup(VedadoGroup *group)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (groupOfRow(row) == group) {
            m_ui->listGroups->setCurrentIndex(m_model->index(row, IdColumn));
            return;
        }
    }
}

void DIZGroupDialog::updateEnable()
{
    const bool hasRows = m_model->rowCount() > 0;
    m_ui->gbGroup->setEnabled(hasRows);
    m_ui->gbHF->setEnabled(hasRows);
    m_ui->listVars->setEnabled(hasRows);
}

void DIZGroupDialog::add()
{
    VedadoGroup *group = m_document->reportDef()->addGroup(m_detail);
    qCDebug(lcDesigner, "Add group %p", static_cast<void *>(group));
    const int row = m_model->rowCount();
    // The number is the row count before the insertion: with two groups in the table the new one
    // gets row 2 and the id "Group2".
    group->setId(tr("Group%1").arg(row));
    m_model->insertRow(row);
    appendModel(group, row, true);
    // The new group has no sections yet, so appendModel() wrote "false" and empty heights. These
    // cells replace them, and applyRow() creates the sections from them.
    m_model->item(row, HeaderColumn)->setText(trueText);
    m_model->item(row, FooterColumn)->setText(trueText);
    m_model->item(row, HeaderHeightColumn)->setText(newSectionHeight);
    m_model->item(row, FooterHeightColumn)->setText(newSectionHeight);
    updateEnable();
    // Selecting the row moves the mapper to it through slotItemChanged(). This must precede the
    // focus change, so that the id field already shows the new group.
    m_ui->listGroups->setCurrentIndex(m_model->index(row, IdColumn));
    m_ui->groupID->setFocus();
    m_ui->groupID->selectAll();
}

void DIZGroupDialog::remove()
{
    const int row = currentRow();
    if (m_model->rowCount() == 0 || row < 0)
        return;
    // Read before removeRow(), which deletes the pointer item along with the row.
    VedadoGroup *group = groupOfRow(row);
    if (isNewRow(row)) {
        qCDebug(lcDesigner, "Remove group %p", static_cast<void *>(group));
        m_document->reportDef()->removeGroup(m_detail, group);
    } else {
        // The group stays in the definition for now; removePendingGroups() decides about it when
        // the changes are applied.
        m_removed.append(group);
    }
    m_model->removeRow(row);
    updateEnable();
}

void DIZGroupDialog::moveCurrentRow(int offset)
{
    const int row = currentRow();
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return;
    // The row is taken out before it is inserted, so target counts in the shortened table. With
    // rows A, B, C, moving B down takes it out, leaving A, C, and inserts it at 2: A, C, B.
    m_model->insertRow(target, m_model->takeRow(row));
    m_ui->listGroups->setCurrentIndex(m_model->index(target, IdColumn));
    m_orderChanged = true;
}

void DIZGroupDialog::up()
{
    moveCurrentRow(-1);
}

void DIZGroupDialog::down()
{
    moveCurrentRow(1);
}

void DIZGroupDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &)
{
    // The mapper moves first because updateVarListFromModel() asks it for the row.
    m_mapper->setCurrentIndex(current.row());
    updateVarListFromModel();
    qCDebug(lcDesigner) << "slotItemChanged";
}

void DIZGroupDialog::updateVarListFromModel()
{
    // setCheckState() emits itemChanged for each entry that changes. Without this flag
    // slotVarListChanged() would write the half-updated list back into the row and lose variables
    // not yet checked.
    m_updating = true;
    const int row = m_mapper->currentIndex();
    const QStringList ids = row >= 0 && row < m_model->rowCount()
                                ? m_model->item(row, ResetVariablesColumn)->text().split(QLatin1Char(','))
                                : QStringList();
    for (int i = 0; i < m_ui->listVars->count(); ++i) {
        QListWidgetItem *item = m_ui->listVars->item(i);
        item->setCheckState(ids.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    m_updating = false;
}

void DIZGroupDialog::slotVarListChanged(QListWidgetItem *)
{
    if (!m_updating)
        updateModelFromVarList();
}

// Rebuilds the whole cell from the checked entries. The list is sorted, so checking Total and then
// Count gives "Count,Total".
void DIZGroupDialog::updateModelFromVarList()
{
    const int row = m_mapper->currentIndex();
    if (row < 0 || row >= m_model->rowCount())
        return;
    QStringList checked;
    for (int i = 0; i < m_ui->listVars->count(); ++i)
        if (m_ui->listVars->item(i)->checkState() == Qt::Checked)
            checked.append(m_ui->listVars->item(i)->text());
    m_model->item(row, ResetVariablesColumn)->setText(checked.join(QLatin1Char(',')));
}

void DIZGroupDialog::openExpressionBuilder()
{
    DIZExpressionBuilderDialog builder(m_document, {VedadoItem::DataSource}, VedadoItem::DataSource, parentWidget());
    builder.setExpression(m_ui->wGroupExp->text());
    if (builder.exec() != QDialog::Accepted)
        return;
    m_ui->wGroupExp->setText(builder.expression());
    // Focusing the field makes the mapper store the new text once the focus leaves it, or lets
    // accept() commit it; setText() alone would not reach the model.
    m_ui->wGroupExp->setFocus();
}

void DIZGroupDialog::accept()
{
    // Has to come before the dialog closes, while the edited field still has the focus.
    commitFocusedField(m_mapper);
    QDialog::accept();
}

void DIZGroupDialog::applyRow(int row)
{
    DIZDef *definition = m_document->reportDef();
    VedadoGroup *group = groupOfRow(row);
    const auto text = [this, row](int column) { return m_model->item(row, column)->text(); };
    group->setId(text(IdColumn));
    // The table position is the nesting level: row 0 becomes level 0, the outermost group.
    group->setNestedLevel(static_cast<short>(row));
    group->setGroupExp(text(ExpressionColumn));

    if (text(HeaderColumn) == trueText) {
        // An existing header is reused, so only its height changes; one is created only when the
        // group has none.
        VedadoSection *header = group->header() ? group->header() : definition->addGroupHeader(group);
        header->setHeight(text(HeaderHeightColumn).toDouble());
    } else if (group->header()) {
        // The document drops its section while the group still holds the header; afterwards
        // header() could no longer supply the pointer.
        m_document->removeSection(group->header());
        definition->removeGroupHeader(group);
    }
    if (text(FooterColumn) == trueText) {
        VedadoSection *footer = group->footer() ? group->footer() : definition->addGroupFooter(group);
        footer->setHeight(text(FooterHeightColumn).toDouble());
    } else if (group->footer()) {
        m_document->removeSection(group->footer());
        definition->removeGroupFooter(group);
    }

    group->setReprintHeaderOnNextPage(text(ReprintColumn) == trueText);
    group->setStartsOnNewPage(text(NewPageColumn) == trueText);
    group->setResetVarList(text(ResetVariablesColumn));
    group->setPageBreakExp(text(PageBreakColumn));
    group->setResetPageNo(text(ResetPageNumberColumn) == trueText);
}

void DIZGroupDialog::removePendingGroups()
{
    if (m_removed.isEmpty())
        return;
    QString ids;
    // Each id starts on a line of its own below the question, as in "\nGroup0\nGroup1".
    for (const VedadoGroup *group : qAsConst(m_removed))
        ids += QLatin1Char('\n') + group->groupId();
    const auto answer =
        QMessageBox::warning(this, tr("Remove warning"), tr("Are you sure to remove group(s):%1?").arg(ids),
                             QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        for (VedadoGroup *group : qAsConst(m_removed)) {
            qCDebug(lcDesigner, "Remove group %p", static_cast<void *>(group));
            m_document->removeSection(group->header());
            m_document->removeSection(group->footer());
            m_document->reportDef()->removeGroup(m_detail, group);
        }
    } else {
        // Kept groups nest inside the table's, each on a level of its own, so that the groups can be ordered.
        short level = static_cast<short>(m_model->rowCount());
        // With three rows in the table, levels 0 to 2 are taken and the kept groups get 3, 4 and
        // so on.
        for (VedadoGroup *group : qAsConst(m_removed))
            group->setNestedLevel(level++);
    }
    // Emptied after either answer, so applying again does not repeat the question.
    m_removed.clear();
}

void DIZGroupDialog::applyChanges()
{
    // Rows go first to claim the levels from 0, then the pending groups are removed or placed
    // behind them. sortGroups() needs both steps done.
    for (int row = 0; row < m_model->rowCount(); ++row)
        applyRow(row);
    removePendingGroups();
    // Always: the sections of the groups take their layout order from here, after a removal too.
    m_document->reportDef()->sortGroups(m_detail);
    // Applied groups count as old from here on, so a later discardChanges() leaves them in the
    // definition.
    for (int row = 0; row < m_model->rowCount(); ++row)
        static_cast<DIZStandardPointerItem *>(m_model->item(row, PointerColumn))->setNew(false);
    m_document->updateSectionsByReportDef();
    m_document->setDocumentModified();
}

// Edits to older groups need no undoing, because they exist only in the table until applyChanges()
// runs.
void DIZGroupDialog::discardChanges()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isNewRow(row)) {
            qCDebug(lcDesigner, "Remove group %p", static_cast<void *>(groupOfRow(row)));
            m_document->reportDef()->removeGroup(m_detail, groupOfRow(row));
        }
    }
    // The rows go too, since their pointer items would otherwise refer to removed groups.
    m_model->removeRows(0, m_model->rowCount());
}
