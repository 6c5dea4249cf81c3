/*
 * Edits the report's detail sections through a model with one row per section and one text column
 * per property. The list picks the current row, and the widget mapper ties the fields to it.
 * Edits, moves and removals of existing sections wait in the model until applyChanges(); accept()
 * only checks the rows and closes, so writing is a separate call. Adding is different: the section
 * enters the report at once and its row is flagged as new, so undoChanges() must run on cancelling
 * to take it out again.
 */
#include "dizdetaildialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizgroupdialog.h"
#include "dizlog.h"
#include "dizmapperescape.h"
#include "dizmapperfield_p.h"
#include "dizstandardpointeritem.h"
#include "ui_dizdetaildialog.h"
#include "vedadosection.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QMessageBox>
#include <QStandardItemModel>

namespace {

// Significant digits, not decimals, for the 'g' format: 12.3456789 becomes 12.3457.
constexpr int heightPrecision = 6;
constexpr double newDetailHeight = 10.0;
// A bool stored in the model by an editor also reads back as "true" or "false", so loaded and
// edited flags compare alike in applyChanges().
const QString trueText = QStringLiteral("true");

QString flagText(bool on)
{
    return on ? trueText : QStringLiteral("false");
}

bool isDataSourceColumn(int column)
{
    return column == DIZDetailDialog::DataSourceColumn || column == DIZDetailDialog::SecondaryDataSourceColumn;
}

} // namespace

DIZDetailItemDelegate::DIZDetailItemDelegate(DIZDetailDialog *dialog) : QItemDelegate(dialog) {}

QWidget *DIZDetailItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    return QItemDelegate::createEditor(parent, option, index);
}

void DIZDetailItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto combo = qobject_cast<QComboBox *>(editor);
    if (combo && isDataSourceColumn(index.column())) {
        // An id that the combo does not list gives -1 and clears the selection, so the previous
        // row's source does not stay on show. setModelData() relies on that -1 to leave the model
        // alone.
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly));
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void DIZDetailItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto combo = qobject_cast<QComboBox *>(editor);
    if (combo && isDataSourceColumn(index.column())) {
        // Nothing shown, nothing picked: a disabled or missing data source stays.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

DIZDetailDialog::DIZDetailDialog(DIZDocument *document, VedadoSection *detail, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZDetailDialogUI>()), m_document(document)
{
    m_ui->setupUi(this);
    setupModel();
    m_ui->listView->setModel(m_model);
    m_ui->listView->setModelColumn(IdColumn);

    const QStringList ids = m_document->reportDef()->dataSourceIdList();
    m_ui->comboDataSource->addItems(ids);
    m_ui->comboDataSource2->addItems(ids);
    // Stands for no secondary data source.
    m_ui->comboDataSource2->addItem(QString());

    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(new DIZDetailItemDelegate(this));
    m_mapper->addMapping(m_ui->leDetailID, IdColumn);
    m_mapper->addMapping(m_ui->spHeight, HeightColumn);
    m_mapper->addMapping(m_ui->comboDataSource, DataSourceColumn);
    m_mapper->addMapping(m_ui->comboDataSource2, SecondaryDataSourceColumn);
    m_mapper->addMapping(m_ui->pageBreakCond, PageBreakColumn);
    m_mapper->addMapping(m_ui->cbNewPage, NewPageColumn);
    // Mapped by property, so the mapper bypasses the delegate and exchanges the combo's index.
    // appendModel() writes the enum value as that number and applyChanges() casts it back, so the
    // entries must stand in the order of the enum's values.
    m_mapper->addMapping(m_ui->comboAlternateMode, AlternateModeColumn, "currentIndex");
    m_mapper->addMapping(m_ui->cbAlternateDefaultColor, DefaultColorColumn);
    m_mapper->addMapping(m_ui->alternateColor, AlternateColorColumn);
    m_mapper->addMapping(m_ui->parentDetailId, ParentIdColumn);
    m_mapper->toFirst();
    DIZMapperEscape::install(m_mapper, this);

    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(m_ui->listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZDetailDialog::slotItemChanged);
    connect(m_ui->panelButtons->btnAdd, &QAbstractButton::clicked, this, &DIZDetailDialog::add);
    connect(m_ui->panelButtons->btnRemove, &QAbstractButton::clicked, this, &DIZDetailDialog::remove);
    connect(m_ui->panelButtons->btnUp, &QAbstractButton::clicked, this, &DIZDetailDialog::up);
    connect(m_ui->panelButtons->btnDown, &QAbstractButton::clicked, this, &DIZDetailDialog::down);
    connect(m_ui->btnGrouping, &QAbstractButton::clicked, this, &DIZDetailDialog::doGrouping);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &DIZDetailDialog::apply);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DIZDetailDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &DIZDetailDialog::reject);

    if (detail)
        setCurrentDetail(detail);
    // With a null detail, or one that is not in the model, nothing is current yet; the first row
    // is then chosen, so that the list and the fields agree.
    if (!m_ui->listView->currentIndex().isValid() && m_model->rowCount() > 0)
        m_ui->listView->setCurrentIndex(m_model->index(0, IdColumn));

    auto geometry = new DIZFormGeometry(this, m_ui->splitter, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

DIZDetailDialog::~DIZDetailDialog()
{
    // A field that still has the focus, as after Escape, would otherwise be written back while the dialog is
    // already half destroyed, and reach its slots or warnings.
    m_mapper->clearMapping();
}

QComboBox *DIZDetailDialog::comboDS() const
{
    return m_ui->comboDataSource;
}

QComboBox *DIZDetailDialog::comboDS2() const
{
    return m_ui->comboDataSource2;
}

QComboBox *DIZDetailDialog::comboAltMode() const
{
    return m_ui->comboAlternateMode;
}

void DIZDetailDialog::setupModel()
{
    const QList<VedadoSection *> &details = m_document->reportDef()->details();
    m_model = new QStandardItemModel(details.size(), ColumnCount, this);
    for (int row = 0; row < details.size(); ++row)
        appendModel(details.at(row), row, false);
    // Connected after the rows are filled, so that loading them does not count as a change.
    connect(m_model, &QStandardItemModel::itemChanged, this, &DIZDetailDialog::onChanged);
    m_changed = false;
}

// Fills a row that is already there: setupModel() sizes the model beforehand and add() inserts the
// row first. The properties are kept as text, which applyChanges() parses back.
void DIZDetailDialog::appendModel(VedadoSection *section, int row, bool isNew)
{
    const auto set = [this, row](int column, const QString &text) {
        m_model->setItem(row, column, new QStandardItem(text));
    };
    set(IdColumn, section->id());
    set(HeightColumn, QString::number(section->height(), 'g', heightPrecision));
    set(DataSourceColumn, section->dataSourceId());
    set(PageBreakColumn, section->pageBreakExp());
    set(NewPageColumn, flagText(section->startsOnNewPage()));
    // The section pointer and the new flag travel as a cell of the row, so they stay with its
    // texts when the row is moved.
    m_model->setItem(row, PointerColumn, new DIZStandardPointerItem(section, nullptr, isNew));
    set(SecondaryDataSourceColumn, section->secondaryDataSourceId());
    set(AlternateModeColumn, QString::number(int(section->alternateRowMode())));
    set(DefaultColorColumn, flagText(section->useDefaultAlternateRowColor()));
    set(AlternateColorColumn, section->alternateRowColor().name());
    set(ParentIdColumn, section->parentId());
}

namespace {
// The unchecked cast holds because appendModel() puts this item type in the column. A row must
// have been filled before it is asked for its section, as item() returns null for an empty cell.
DIZStandardPointerItem *pointerItemOf(QStandardItemModel *model, int row)
{
    return static_cast<DIZStandardPointerItem *>(model->item(row, DIZDetailDialog::PointerColumn));
}
} // namespace

VedadoSection *DIZDetailDialog::sectionOfRow(int row) const
{
    return pointerItemOf(m_model, row)->section();
}

bool DIZDetailDialog::isNewRow(int row) const
{
    return pointerItemOf(m_model, row)->isNew();
}

// Returns -1 when nothing is current; callers must test for that before they use the row.
int DIZDetailDialog::currentRow() const
{
    const QModelIndex current = m_ui->listView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DIZDetailDialog::setCurrentDetail(VedadoSection *detail)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (sectionOfRow(row) == detail) {
            m_ui->listView->setCurrentIndex(m_model->index(row, IdColumn));
            return;
        }
    }
}

void DIZDetailDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &)
{
    // An invalid index has row -1, which the mapper ignores.
    m_mapper->setCurrentIndex(current.row());
}

void DIZDetailDialog::onChanged()
{
    m_changed = true;
}

void DIZDetailDialog::add()
{
    // The report owns a real section from here on, before anything is applied; the new flag set
    // below is what lets remove() and undoChanges() find it.
    VedadoSection *section = m_document->reportDef()->addDetail();
    section->setHeight(newDetailHeight);
    qCDebug(lcDesigner, "Add detail %p", static_cast<void *>(section));
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    appendModel(section, row, true);
    // Made current only after its cells are filled, since this makes the mapper load the fields
    // from them.
    m_ui->listView->setCurrentIndex(m_model->index(row, IdColumn));
    m_changed = true;
}

void DIZDetailDialog::remove()
{
    const int row = currentRow();
    // The last remaining row cannot be removed, so the report keeps at least one detail.
    if (m_model->rowCount() == 1 || row < 0)
        return;
    VedadoSection *section = sectionOfRow(row);
    if (isNewRow(row)) {
        // Not yet applied: it goes at once, so that nothing of it is left behind.
        removeDetail(section);
    } else {
        const auto answer = QMessageBox::warning(
            this, tr("Remove warning"),
            tr("Are you sure to remove an already existed detail section:\n%1?").arg(section->caption()),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // Only noted here: the section stays in the report until applyChanges(), so cancelling
        // needs no restoring.
        m_removed.append(section);
    }
    m_model->removeRow(row);
    m_changed = true;
}

void DIZDetailDialog::moveCurrentRow(int offset)
{
    const int row = currentRow();
    const int target = row + offset;
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return;
    // The row is taken out before the insertion, so the target counts in the shortened list, which
    // suits both directions. With A, B, C, moving A down takes it out, leaving B, C, and inserts
    // it at 1: B, A, C.
    m_model->insertRow(target, m_model->takeRow(row));
    // Taking the row out moved the current index elsewhere, so it is set again to follow the moved
    // detail.
    m_ui->listView->setCurrentIndex(m_model->index(target, IdColumn));
    m_orderChanged = true;
    m_changed = true;
}

void DIZDetailDialog::up()
{
    moveCurrentRow(-1);
}

void DIZDetailDialog::down()
{
    moveCurrentRow(1);
}

// Works on the section itself, not on the model: groups accepted here are applied at once and do
// not wait for applyChanges().
void DIZDetailDialog::doGrouping()
{
    const int row = currentRow();
    if (m_model->rowCount() == 0 || row < 0)
        return;
    DIZGroupDialog dialog(m_document, sectionOfRow(row), this);
    if (dialog.exec() == QDialog::Accepted)
        dialog.applyChanges();
    else
        dialog.discardChanges();
}

bool DIZDetailDialog::check()
{
    // Comes before the test of m_changed, because a value that reaches the model now sets that
    // flag through onChanged().
    commitFocusedField(m_mapper);
    if (!m_changed)
        return true;
    // Goes through every row, not just the current one, and stops at the first whose two sources
    // have the same id. The caller must then neither close nor apply.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, SecondaryDataSourceColumn)->text() == m_model->item(row, DataSourceColumn)->text()) {
            QMessageBox::warning(this, tr("Invalid data"), tr("Primary and secondary data source must be different."),
                                 QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

void DIZDetailDialog::accept()
{
    if (check())
        QDialog::accept();
}

void DIZDetailDialog::apply(QAbstractButton *button)
{
    // The box reports a click on any of its buttons here; OK and Cancel are handled by accepted()
    // and rejected().
    if (button == m_ui->buttonBox->button(QDialogButtonBox::Apply) && check())
        applyChanges();
}

// The section must not be used after this returns, so callers also drop the row or list entry that
// points to it. The definition's removal comes last because the document's calls still need the
// section.
void DIZDetailDialog::removeDetail(VedadoSection *section)
{
    qCDebug(lcDesigner, "Remove detail %p", static_cast<void *>(section));
    m_document->removeGroupSections(section);
    m_document->removeSection(section);
    m_document->reportDef()->removeDetail(section);
}

void DIZDetailDialog::applyChanges()
{
    if (!m_changed)
        return;
    // Removals come first, so that the rebuilding below deals only with sections that stay.
    for (VedadoSection *section : qAsConst(m_removed))
        removeDetail(section);
    // Emptied so that a second Apply does not remove the same sections again.
    m_removed.clear();

    DIZDef *definition = m_document->reportDef();
    // The list is rebuilt in row order, which is how moves take effect. The sections themselves
    // must outlive this call, since the rows still point to them.
    definition->clearDetails();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        VedadoSection *section = sectionOfRow(row);
        const auto text = [this, row](int column) { return m_model->item(row, column)->text(); };
        section->setId(text(IdColumn));
        section->setHeight(text(HeightColumn).toDouble());
        section->setDataSourceId(text(DataSourceColumn));
        section->setSecondaryDataSourceId(text(SecondaryDataSourceColumn));
        section->setPageBreakExp(text(PageBreakColumn));
        section->setStartsOnNewPage(text(NewPageColumn) == trueText);
        section->setUseDefaultAlternateRowColor(text(DefaultColorColumn) == trueText);
        section->setAlternateRowMode(static_cast<VedadoSection::AlternateRowMode>(text(AlternateModeColumn).toInt()));
        section->setAlternateRowColor(QColor(text(AlternateColorColumn)));
        section->setParentId(text(ParentIdColumn));
        definition->appendDetails(section);
        // Once applied, the section counts as existing: a later undoChanges() leaves it in the
        // report, and remove() asks before taking it out.
        pointerItemOf(m_model, row)->setNew(false);
    }
    // Done after the loop, when the definition holds the details in their new order.
    if (m_orderChanged)
        definition->reindexDetails();
    m_orderChanged = false;
    m_document->updateSectionsByReportDef();
    m_document->setDocumentModified();
    // A further call, such as one on closing after Apply, then does nothing until something
    // changes again.
    m_changed = false;
}

void DIZDetailDialog::discardChanges()
{
    undoChanges();
}

// Takes out only the sections added since the last applyChanges(). Edits, moves and noted removals
// of existing sections never left the model, so they need no undoing.
void DIZDetailDialog::undoChanges()
{
    bool removed = false;
    // Runs from the bottom up, so that removing a row does not shift those still to be visited:
    // with rows 2 and 3 new, 3 goes first and 2 keeps its number.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (!isNewRow(row))
            continue;
        removeDetail(sectionOfRow(row));
        // The row would point at a deleted section.
        m_model->removeRow(row);
        removed = true;
    }
    if (removed)
        m_document->updateSectionsByReportDef();
}
