/*
 * Edits a report's data sources through an item model with one row per source. appendModel()
 * copies a source into a row that also points back to it, and a widget mapper with
 * DIZDataSourceItemDelegate moves the current row to and from the form. accept() commits the
 * focused field and checks the rows but only closes the dialog: applyChanges() writes the rows to
 * the sources and the definition, and discardChanges() deletes the sources that were added.
 * Removing a source that the definition already holds takes effect at once, and a discard does not
 * bring it back.
 */
#include "dizdatasourcedialog.h"

#include "dizcustomdatasource.h"
#include "dizdatasourcetypedialog.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizlog.h"
#include "dizmainwindow.h"
#include "dizmapperescape.h"
#include "dizsqleditorhighlighter.h"
#include "diztexteditkeypresseater.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosqldatasource.h"
#include "vedadostringlistdatasource.h"
#include "vedadotextdatasource.h"
#include "vedadoxmldatasource.h"

#include <QCompleter>
#include <QDataWidgetMapper>
#include <QMessageBox>
#include <QStandardItemModel>

namespace {

const QString trueText = QStringLiteral("true");
constexpr int editorPointSize = 10;
constexpr int queryTabStop = 4;

// These are the texts that QVariant gives for a bool. A check box edited through the mapper writes
// a bool into its cell, whose text is then "true" or "false" as well, so a comparison with
// trueText works for both loaded and edited cells.
QString flagText(bool on)
{
    return on ? trueText : QStringLiteral("false");
}

// The columns that the dialog's combo boxes edit by index.
bool isComboColumn(int column)
{
    // For these columns the delegate exchanges the combo's index with the cell instead of its
    // text. A new column that is mapped to a combo and stores an index has to be added here.
    switch (column) {
    case DIZDataSourceDialog::TypeColumn:
    case DIZDataSourceDialog::LocationColumn:
    case DIZDataSourceDialog::DriverColumn:
    case DIZDataSourceDialog::TextDelimiterColumn:
    case DIZDataSourceDialog::ListDelimiterColumn:
    case DIZDataSourceDialog::OpenRoleColumn:
        return true;
    default:
        return false;
    }
}

// The first character of the text as a Latin-1 byte; 0 when there is none.
char delimiterCharacter(const QString &text)
{
    // Only the first character counts, and it must fit in one byte: ";x" gives ';', while the euro
    // sign, U+20AC, lies above 0xff and gives 0.
    const char16_t first = text.isEmpty() ? 0 : text.at(0).unicode();
    return first > 0xff ? 0 : static_cast<char>(first);
}

} // namespace

// The item does not delete the data source it points to. Clearing the model therefore leaves the
// sources alive, which applyChanges() relies on; remove() and discardChanges() delete added
// sources explicitly.
DIZDataSourceItem::~DIZDataSourceItem() = default;

DIZDataSourceItemDelegate::DIZDataSourceItemDelegate(DIZDataSourceDialog *dialog)
    : QItemDelegate(dialog), m_dialog(dialog)
{}

bool DIZDataSourceItemDelegate::isComboBox(const QModelIndex &index) const
{
    return isComboColumn(index.column());
}

QWidget *DIZDataSourceItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    // Returns the dialog's existing combo boxes instead of creating new ones, so the caller gets
    // widgets that belong to the form. Columns not named here get the default editor.
    switch (index.column()) {
    case DIZDataSourceDialog::TypeColumn:
        return m_dialog->comboBoxDSType();
    case DIZDataSourceDialog::LocationColumn:
        return m_dialog->comboBoxLocType();
    case DIZDataSourceDialog::TextDelimiterColumn:
        return m_dialog->comboTxtColumnDelimiter();
    case DIZDataSourceDialog::ListDelimiterColumn:
        return m_dialog->comboSlColumnDelimiter();
    case DIZDataSourceDialog::OpenRoleColumn:
        return m_dialog->comboOpenRole();
    default:
        return QItemDelegate::createEditor(parent, option, index);
    }
}

void DIZDataSourceItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto combo = qobject_cast<QComboBox *>(editor);
    if (combo && isComboBox(index)) {
        const QVariant value = index.data(Qt::EditRole);
        // A cell that is missing or empty clears the combo. This happens when the current source
        // is of a type that does not use the column, for which appendModel() sets no item.
        // Otherwise the value is the index itself: "2" selects the third entry.
        combo->setCurrentIndex(value.isValid() && !value.toString().isEmpty() ? value.toInt() : -1);
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void DIZDataSourceItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto combo = qobject_cast<QComboBox *>(editor);
    if (combo && isComboBox(index)) {
        // A combo that shows nothing was not changed: a driver it does not list stays.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentIndex(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

void DIZDataSourceItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    QItemDelegate::updateEditorGeometry(editor, option, index);
}

DIZDataSourceDialog::DIZDataSourceDialog(DIZDocument *document, QWidget *parent) : QDialog(parent), m_document(document)
{
    m_ui.setupUi(this);
    // The type cannot be changed after creation, because the source object's class was chosen by
    // it in add().
    m_ui.comboDsType->setEnabled(false);
    // The mapper has to exist before setupModel(): filling in a custom source calls
    // updateColumnView(), which asks the mapper for its current row.
    m_mapper = new QDataWidgetMapper(this);
    setupModel();

    m_ui.listDS->setModel(m_model);
    m_ui.listDS->setModelColumn(IdColumn);
    // The completer reads the ids from the dialog's own model, so a source that was added or
    // renamed here is offered as a parent before anything is applied.
    auto completer = new QCompleter(m_model, this);
    completer->setCompletionColumn(IdColumn);
    m_ui.wParentDataSource->setCompleter(completer);
    // StrongFocus takes focus by tab and click but not by the mouse wheel, so scrolling over a
    // combo does not move the focus to it.
    for (QComboBox *combo :
         {m_ui.comboRole, m_ui.comboDsType, m_ui.comboLocation, m_ui.comboSlColumnSep, m_ui.comboTxtColumnSep})
        combo->setFocusPolicy(Qt::StrongFocus);
    // The roles' names are long; the form's column would cut them.
    m_ui.comboRole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ui.comboRole->setMinimumWidth(m_ui.comboRole->sizeHint().width());

    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(new DIZDataSourceItemDelegate(this));
    // Each widget edits one column of the current row. RecordFilterColumn and PointerColumn have
    // no widget here: the filter is only carried from appendModel() to applyChanges(), and the
    // pointer ties the row to its source.
    const std::pair<QWidget *, int> mappings[] = {{m_ui.dsID, IdColumn},
                                                  {m_ui.comboDsType, TypeColumn},
                                                  {m_ui.comboLocation, LocationColumn},
                                                  {m_ui.filenameurl, FileNameColumn},
                                                  {m_ui.cbPrivateConn, PrivateConnectionColumn},
                                                  {m_ui.cHost, HostColumn},
                                                  {m_ui.cDatabase, DatabaseColumn},
                                                  {m_ui.cUsername, UserColumn},
                                                  {m_ui.cPassword, PasswordColumn},
                                                  {m_ui.cPort, PortColumn},
                                                  {m_ui.cDriver, DriverColumn},
                                                  {m_ui.queryEditor, QueryColumn},
                                                  {m_ui.wStaticText, StaticTextColumn},
                                                  {m_ui.staticXML, StaticXmlColumn},
                                                  {m_ui.stringListID, StringListIdColumn},
                                                  {m_ui.modelID, ModelIdColumn},
                                                  {m_ui.customID, CustomSpecColumn},
                                                  {m_ui.customDescr, CustomDescriptionColumn},
                                                  {m_ui.comboTxtColumnSep, TextDelimiterColumn},
                                                  {m_ui.delimCharTxt, TextDelimiterCharColumn},
                                                  {m_ui.comboSlColumnSep, ListDelimiterColumn},
                                                  {m_ui.delimCharSl, ListDelimiterCharColumn},
                                                  {m_ui.connID, ConnectionIdColumn},
                                                  {m_ui.cbEmpty, AllowEmptyColumn},
                                                  {m_ui.wParentDataSource, ParentIdColumn},
                                                  {m_ui.comboRole, OpenRoleColumn},
                                                  {m_ui.cbColumnHeader, ColumnHeaderColumn},
                                                  {m_ui.cbFwOnly, ForwardOnlyColumn},
                                                  {m_ui.connectOpt, ConnectOptionsColumn},
                                                  {m_ui.spPKColIndex, PrimaryKeyColumn},
                                                  {m_ui.wItemModelSpec, RelationSpecColumn},
                                                  {m_ui.wEncoding, EncodingColumn},
                                                  {m_ui.cbUseModelAppearance, AppearanceRolesColumn},
                                                  {m_ui.cbForceUpdateStepBackRel, ForceUpdateColumn},
                                                  {m_ui.cbEnabled, EnabledColumn}};
    for (const auto &[widget, column] : mappings)
        m_mapper->addMapping(widget, column);
    DIZMapperEscape::install(m_mapper, this);

    m_sqlTestModel = new QStandardItemModel(this);
    m_ui.sqlTestView->setModel(m_sqlTestModel);
    m_ui.sqlTestView->setAlternatingRowColors(true);
    m_ui.sqlTestView->horizontalHeader()->setHighlightSections(false);
    m_testDataSource = new VedadoSQLDataSource(this);
    m_ui.tabTester->setEnabled(false);

    // The view gets a new selection model when a model is set on it, so this connection has to
    // come after setModel() above.
    connect(m_ui.listDS->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZDataSourceDialog::slotItemChanged);
    connect(m_ui.btnAdd, &QPushButton::clicked, this, &DIZDataSourceDialog::add);
    connect(m_ui.btnRemove, &QPushButton::clicked, this, &DIZDataSourceDialog::remove);
    connect(m_ui.btnTestConn, &QPushButton::clicked, this, &DIZDataSourceDialog::testExternalConnection);
    for (QComboBox *combo : {m_ui.comboLocation, m_ui.comboRole, m_ui.comboTxtColumnSep, m_ui.comboSlColumnSep})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &DIZDataSourceDialog::updateEnable);
    connect(m_ui.cbPrivateConn, &QCheckBox::clicked, this, &DIZDataSourceDialog::updateEnable);
    connect(m_ui.btnTestQuery, &QPushButton::clicked, this, &DIZDataSourceDialog::runSqlTest);
    connect(m_ui.btnQueryTestGoBack, &QPushButton::clicked, this, &DIZDataSourceDialog::selectSqlQueryTab);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &DIZDataSourceDialog::accept);
    connect(m_ui.buttonBox, &QDialogButtonBox::rejected, this, &DIZDataSourceDialog::reject);

    const QFont editorFont(QStringLiteral("Courier New"), editorPointSize);
    for (QPlainTextEdit *editor : {m_ui.queryEditor, m_ui.staticXML}) {
        new DIZSqlEditorHighlighter(editor->document());
        editor->setFont(editorFont);
        editor->installEventFilter(new DIZTextEditKeyPressEater(editor, QStringLiteral("    ")));
    }
    m_ui.queryEditor->setTabStopDistance(queryTabStop);
    m_ui.wStaticText->setFont(editorFont);
    m_ui.wStaticText->installEventFilter(new DIZTextEditKeyPressEater(m_ui.wStaticText, QStringLiteral("\t")));

    initParameterHelper();

    auto geometry = new DIZFormGeometry(this, m_ui.splitter, QString());
    // finished is emitted for both OK and Cancel, so the layout is saved either way.
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    // Selecting the first row comes after the connections, so that slotItemChanged() loads it into
    // the form. With no rows nothing becomes current, and the call to updateEnable() below is what
    // disables the form.
    m_ui.listDS->setCurrentIndex(m_model->index(0, 0));
    updateEnable();
}

DIZDataSourceDialog::~DIZDataSourceDialog() = default;

void DIZDataSourceDialog::setupModel()
{
    const auto &sources = m_document->reportDef()->dataSources();
    // The rows are created up front, and each source then fills its own. Sorting afterwards moves
    // whole rows, so the pointer cell stays with the values of its source.
    m_model = new QStandardItemModel(sources.size(), ColumnCount, this);
    m_columnModel = new QStandardItemModel(this);
    m_ui.columnView->setModel(m_columnModel);
    int row = 0;
    for (VedadoDataSource *source : sources)
        appendModel(source, row++, false);
    m_model->sort(IdColumn, Qt::AscendingOrder);
    updateParentDataSourceWidget();
}

// Copies a source into the given row, replacing any cells there. The common columns come first,
// then those of the source's type. Columns of other types get no item, which text() reads as an
// empty string. The source must not be null, and its type and id must be set beforehand.
void DIZDataSourceDialog::appendModel(VedadoDataSource *dataSource, int row, bool isNew)
{
    if (m_model->rowCount() <= row)
        m_model->setRowCount(row + 1);
    // clear() on the model also drops its columns, as happens when the last row is removed, so the
    // width has to be restored before a new row is filled.
    if (m_model->columnCount() < ColumnCount)
        m_model->setColumnCount(ColumnCount);
    const auto set = [this, row](int column, const QString &text) {
        m_model->setItem(row, column, new QStandardItem(text));
    };
    // Stores the code twice, as text and under CodeRole. Editing through the mapper changes only
    // the text, so CodeRole keeps the code from loading. The type is read from CodeRole, while
    // location and open role are read from the text, where the user's choice arrives.
    const auto setCode = [this, row](int column, int code) {
        auto item = new QStandardItem(QString::number(code));
        item->setData(code, CodeRole);
        m_model->setItem(row, column, item);
    };
    // Stores a real number rather than a string, which suits the spin box and the combos. A
    // QStandardItem shows its edit value as its text, so text() still returns the number, for
    // example "-1".
    const auto setNumber = [this, row](int column, int value) {
        auto item = new QStandardItem;
        item->setData(value, Qt::EditRole);
        m_model->setItem(row, column, item);
    };

    set(IdColumn, dataSource->id());
    setCode(TypeColumn, dataSource->dataSourceType());
    setCode(LocationColumn, dataSource->locationType());
    set(FileNameColumn, dataSource->rawFileName());
    set(RecordFilterColumn, dataSource->recordFilter());
    set(AllowEmptyColumn, flagText(dataSource->allowEmpty()));
    set(ParentIdColumn, dataSource->parentId());
    setCode(OpenRoleColumn, dataSource->openRole());
    setNumber(PrimaryKeyColumn, dataSource->primaryKeyColumn());
    set(EnabledColumn, flagText(dataSource->isEnabled()));

    // Each case also checks the object's class, because the type code alone does not prove it.
    // When the two do not agree, the type's cells stay empty, and applyChanges() makes the same
    // check before writing.
    switch (dataSource->dataSourceType()) {
    case VedadoDataSource::Sql:
        if (auto sql = qobject_cast<VedadoSQLDataSource *>(dataSource)) {
            set(PrivateConnectionColumn, flagText(sql->connectionType() == VedadoDataSource::External));
            set(HostColumn, sql->dbHost());
            set(DatabaseColumn, sql->dbDatabase());
            set(UserColumn, sql->dbUser());
            set(PasswordColumn, sql->dbPassword());
            set(PortColumn, sql->dbPort());
            // findText() gives -1 for a driver that the combo does not list. The combo then shows
            // nothing, setModelData() writes nothing, and setSqlDataSourceData() leaves the
            // source's driver name as it was.
            setNumber(DriverColumn, m_ui.cDriver->findText(sql->dbDriver(), Qt::MatchExactly | Qt::MatchCaseSensitive));
            set(QueryColumn, sql->specText());
            set(ConnectionIdColumn, sql->connectionID());
            set(ForwardOnlyColumn, flagText(sql->isForwardOnly()));
            set(ConnectOptionsColumn, sql->connectOptions());
            set(ForceUpdateColumn, flagText(sql->forceUpdateOnStepBackwordInRelation()));
        }
        break;
    case VedadoDataSource::Text:
        if (auto text = qobject_cast<VedadoTextDataSource *>(dataSource)) {
            set(StaticTextColumn, text->specText());
            // The custom character is loaded only when the delimiter is CustomDelimiter; for the
            // others its cell is empty.
            setNumber(TextDelimiterColumn, text->columnDelimiter());
            set(TextDelimiterCharColumn, text->columnDelimiter() == VedadoDelimitedRows::CustomDelimiter
                                             ? QString(QLatin1Char(text->delimiterCharacter()))
                                             : QString());
            set(ColumnHeaderColumn, flagText(text->hasColumnHeader()));
            set(EncodingColumn, text->encoding());
        }
        break;
    case VedadoDataSource::Xml:
        if (qobject_cast<VedadoXMLDataSource *>(dataSource))
            set(StaticXmlColumn, dataSource->specText());
        break;
    case VedadoDataSource::StringList:
        if (auto list = qobject_cast<VedadoStringListDataSource *>(dataSource)) {
            set(StringListIdColumn, list->listID());
            setNumber(ListDelimiterColumn, list->columnDelimiter());
            set(ListDelimiterCharColumn, list->columnDelimiter() == VedadoDelimitedRows::CustomDelimiter
                                             ? QString(QLatin1Char(list->delimiterCharacter()))
                                             : QString());
        }
        break;
    case VedadoDataSource::ItemModel:
        if (auto model = qobject_cast<VedadoItemModelDataSource *>(dataSource)) {
            set(ModelIdColumn, model->modelID());
            set(RelationSpecColumn, model->specText());
            set(AppearanceRolesColumn, flagText(model->useAppearanceRoles()));
        }
        break;
    case VedadoDataSource::Custom:
        set(CustomSpecColumn, dataSource->specText());
        set(CustomDescriptionColumn, dataSource->briefDescription());
        break;
    }
    // The pointer cell is set last, so a row that has one is completely filled.
    m_model->setItem(row, PointerColumn, new DIZDataSourceItem(dataSource, isNew));
    if (dataSource->dataSourceType() == VedadoDataSource::Custom)
        updateColumnView();
}

DIZDataSourceItem *DIZDataSourceDialog::pointerItem(int row) const
{
    // The cast holds because appendModel() puts nothing but a DIZDataSourceItem into this column.
    // The result is null for a row whose pointer cell is not set yet.
    return static_cast<DIZDataSourceItem *>(m_model->item(row, PointerColumn));
}

QString DIZDataSourceDialog::text(int row, int column) const
{
    // A missing item reads as an empty string. Flags then compare as false and numbers convert to
    // 0, so callers need no check for cells that the source's type does not use.
    const QStandardItem *item = m_model->item(row, column);
    return item ? item->text() : QString();
}

// Lists the fields of the current row's source, not of the row last filled. For a source just
// added, the list becomes right when the row is made current and slotItemChanged() calls this
// again.
void DIZDataSourceDialog::updateColumnView()
{
    const int row = m_mapper->currentIndex();
    // While the model is first filled the mapper has no current row, and a row being built has no
    // pointer cell yet.
    if (row < 0 || row >= m_model->rowCount() || !pointerItem(row))
        return;
    // clear() removes the column count and the header labels along with the rows, so both are set
    // again.
    m_columnModel->clear();
    m_columnModel->setColumnCount(2);
    m_columnModel->setHorizontalHeaderLabels({tr("Column id"), tr("Description")});
    if (VedadoDataSource *source = pointerItem(row)->dataSource()) {
        const QVector<VedadoDataFieldInfo> fields = source->fieldInfo();
        for (const VedadoDataFieldInfo &field : fields) {
            auto name = new QStandardItem(field.name());
            auto description = new QStandardItem(field.briefDescription());
            name->setEditable(false);
            description->setEditable(false);
            m_columnModel->appendRow({name, description});
        }
    }
}

void DIZDataSourceDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &)
{
    // The mapper loads the row into the widgets first, because updateEnable() reads the widgets
    // afterwards. An invalid index has row -1, which the mapper ignores.
    m_mapper->setCurrentIndex(current.row());
    if (current.isValid()) {
        const int kind = m_model->item(current.row(), TypeColumn)->data(CodeRole).toInt();
        // The type code is used directly as the page number, so the pages of the stack must stay
        // in the order of the data source types.
        m_ui.stackW->setCurrentIndex(kind);
        if (kind == VedadoDataSource::Custom)
            updateColumnView();
    }
    // This call is needed although the combos are connected to updateEnable(). The
    // private-connection box is connected through clicked, which only the user's action emits and
    // loading a row does not, so the connection group would otherwise keep the state of the
    // previous row.
    updateEnable();
}

// Sets what is visible and enabled from the current row's type and the form's widgets. Location,
// role and delimiters are read from the widgets and not from the row, because the row receives an
// edit only when the mapper commits it.
void DIZDataSourceDialog::updateEnable()
{
    const bool hasRows = m_model->rowCount() > 0;
    m_ui.groupBox->setEnabled(hasRows);
    m_ui.stackW->setEnabled(hasRows);
    if (!hasRows) {
        m_ui.filenameurl->hide();
        m_ui.lblFilename->hide();
        return;
    }
    const int row = m_mapper->currentIndex();
    const int kind =
        row >= 0 && row < m_model->rowCount() ? m_model->item(row, TypeColumn)->data(CodeRole).toInt() : -1;
    const int location = m_ui.comboLocation->currentIndex();
    const int role = m_ui.comboRole->currentIndex();

    // Indexed by the location combo, so the texts follow the order of its entries. An index of -1,
    // when the combo shows nothing, is caught below and gives an empty label.
    const QString fileLabels[] = {QString(), tr("File name"), tr("Http URL"), tr("Ftp URL"), tr("Parameter ID")};
    m_ui.lblFilename->setText(location >= 0 && location <= VedadoDataSource::Parameter ? fileLabels[location]
                                                                                       : QString());
    m_ui.lblParentID->setText(role == VedadoDataSource::Group ? tr("Group ID") : tr("Parent datasource ID"));
    // Only SQL, text and XML sources can take their content from elsewhere. When they do, the name
    // field is shown and the editors for inline content are disabled; a static location reverses
    // both.
    const bool readsFile =
        (kind == VedadoDataSource::Sql || kind == VedadoDataSource::Text || kind == VedadoDataSource::Xml)
        && location != VedadoDataSource::Static;
    m_ui.filenameurl->setVisible(readsFile);
    m_ui.lblFilename->setVisible(readsFile);
    for (QPlainTextEdit *editor : {m_ui.queryEditor, m_ui.wStaticText, m_ui.staticXML})
        editor->setEnabled(!readsFile);
    m_ui.gbConnection->setEnabled(m_ui.cbPrivateConn->isChecked());
    m_ui.delimCharTxt->setEnabled(m_ui.comboTxtColumnSep->currentIndex() == VedadoDelimitedRows::CustomDelimiter);
    m_ui.delimCharSl->setEnabled(m_ui.comboSlColumnSep->currentIndex() == VedadoDelimitedRows::CustomDelimiter);
    // A source opened at the beginning has no parent, so the field is disabled. For the role Group
    // the same field holds a group id, as its label says.
    m_ui.wParentDataSource->setEnabled(role != VedadoDataSource::Begin);
}

bool DIZDataSourceDialog::isIdTaken(const QString &id, int exceptRow) const
{
    // An exceptRow of -1 matches no row, so all rows are compared. The ids come from the model and
    // so include edits that are not applied yet.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != exceptRow && text(row, IdColumn) == id)
            return true;
    return false;
}

bool DIZDataSourceDialog::isIdTakenBefore(const QString &id, int row) const
{
    // The later of two rows is the one shown, which is most often the one just edited.
    for (int earlier = 0; earlier < row; ++earlier)
        if (text(earlier, IdColumn) == id)
            return true;
    return false;
}

QString DIZDataSourceDialog::nextFreeId() const
{
    // Counting starts after the number of rows and goes on past ids in use. With the two rows
    // "DataSource1" and "DataSource3" it tries 3, finds it taken and returns "DataSource4". With n
    // rows at most n candidates can be taken, so the search ends.
    for (int number = m_model->rowCount() + 1;; ++number) {
        const QString id = tr("DataSource%1").arg(number);
        if (!isIdTaken(id, -1))
            return id;
    }
}

// Creates the chosen kind of source and gives it a row, marked as new. The definition is only its
// parent object at this point: the source enters the definition's list in applyChanges(), and
// discardChanges() deletes it if the dialog is cancelled.
void DIZDataSourceDialog::add()
{
    updateParentDataSourceWidget();
    DIZDataSourceTypeDialog chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    DIZDef *definition = m_document->reportDef();
    VedadoDataSource *source = nullptr;
    switch (chooser.selectedType()) {
    case VedadoDataSource::Sql:
        source = new VedadoSQLDataSource(definition);
        break;
    case VedadoDataSource::Text:
        source = new VedadoTextDataSource(definition);
        break;
    case VedadoDataSource::Xml:
        source = new VedadoXMLDataSource(definition);
        break;
    case VedadoDataSource::StringList:
        source = new VedadoStringListDataSource(definition);
        break;
    case VedadoDataSource::ItemModel:
        source = new VedadoItemModelDataSource(definition);
        break;
    case VedadoDataSource::Custom:
        source = new DIZCustomDataSource(definition);
        break;
    // An unknown type leaves before anything is created, so the source is not null below.
    default:
        return;
    }
    // Type and id are set before appendModel(), which copies the id and selects the cells to fill
    // by the type.
    source->setDataSourceType(static_cast<VedadoDataSource::DataSourceType>(chooser.selectedType()));
    source->setID(nextFreeId());
    const int row = m_model->rowCount();
    appendModel(source, row, true);
    // The row must be filled before it becomes current, because slotItemChanged() reads its type
    // cell without checking that it exists.
    m_ui.listDS->setCurrentIndex(m_model->index(row, IdColumn));
    updateEnable();
    // The generated id is selected, so typing replaces it.
    m_ui.dsID->setFocus();
    m_ui.dsID->selectAll();
}

void DIZDataSourceDialog::remove()
{
    if (m_model->rowCount() == 0)
        return;
    const int row = m_mapper->currentIndex();
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The pointer is taken out first, because removing the row destroys the item that holds it.
    VedadoDataSource *source = pointerItem(row)->dataSource();
    const auto removeRow = [this, row] {
        // Removing the only row clears the whole model, columns included; appendModel() sets the
        // column count again for the next source.
        if (m_model->rowCount() == 1)
            m_model->clear();
        else
            m_model->removeRow(row);
    };
    // An added source is not in the definition yet, so it goes without a question and without
    // marking the document as modified. The row is removed before the source is deleted, so that
    // the form's handlers cannot reach a deleted object through the row.
    if (pointerItem(row)->isNew()) {
        removeRow();
        qCDebug(lcDesigner, "Remove datasource %p", static_cast<void *>(source));
        delete source;
    } else {
        // The question shows the id that the source itself holds, which can differ from an edited
        // id in the row that has not been applied.
        const auto answer = QMessageBox::warning(this, tr("Remove warning"),
                                                 tr("Are you sure to remove datasource %1?").arg(source->id()),
                                                 QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        qCDebug(lcDesigner, "Remove datasource %p", static_cast<void *>(source));
        m_document->reportDef()->removeDataSource(source);
        removeRow();
        // The removal is done, whatever the dialog's result.
        m_document->setDocumentModified();
        refreshTree();
    }
    updateEnable();
}

void DIZDataSourceDialog::refreshTree()
{
    // Without a main window there is no tree to refresh.
    if (DIZMainWindow *window = m_document->mainWindow())
        m_document->updateDataSourceTree(window->dataSourceTree(), true, false, false, true);
}

// Looks for a source that names itself as its parent and for an id used twice. It stops at the
// first problem, reports it and selects that row, so the user can correct it. Nothing is written
// to the sources.
bool DIZDataSourceDialog::checkRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString id = text(row, IdColumn);
        QString title;
        QString problem;
        // The test for an empty id is needed because a source without an id and without a parent
        // would otherwise count as its own parent. An id that is empty in two rows is still
        // reported as a duplicate.
        if (!id.isEmpty() && text(row, ParentIdColumn) == id) {
            title = tr("Error");
            problem = tr("Invalid parent ID: %1").arg(id);
        } else if (isIdTakenBefore(id, row)) {
            // Only the later row is reported: for the ids A, B, A the message comes for the third
            // row, and the first one passes.
            title = tr("Duplicate ID");
            problem = tr("The ID %1 is already used.").arg(id);
        }
        if (!problem.isEmpty()) {
            QMessageBox::warning(this, title, problem, QMessageBox::Ok);
            m_ui.listDS->setCurrentIndex(m_model->index(row, IdColumn));
            return false;
        }
    }
    return true;
}

// Closes the dialog only when the rows pass the check and otherwise leaves it open on the row
// concerned. The sources are not changed here; that is left to applyChanges().
void DIZDataSourceDialog::accept()
{
    // Return presses OK before the focused field is written into the row.
    for (QWidget *widget = QApplication::focusWidget(); widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        // The focused widget may be a child of the mapped one, so the search climbs through its
        // parents. mappedSection() is -1 for a widget without a mapping, and when none is found up
        // to the window there is nothing to commit.
        if (m_mapper->mappedSection(widget) >= 0) {
            // The mapper listens to this signal of its delegate and writes the widget into the
            // current row through setModelData(). It has to happen before checkRows(), which sees
            // only what is in the model.
            emit m_mapper->itemDelegate()->commitData(widget);
            break;
        }
    }
    if (checkRows())
        QDialog::accept();
}

// Writes the SQL cells of a row into a source. It changes neither the model nor the definition's
// list.
void DIZDataSourceDialog::setSqlDataSourceData(VedadoSQLDataSource *dataSource, int row)
{
    dataSource->setID(text(row, IdColumn));
    dataSource->setConnectionID(text(row, ConnectionIdColumn));
    dataSource->setConnectionType(text(row, PrivateConnectionColumn) == trueText ? VedadoDataSource::External
                                                                                 : VedadoDataSource::Internal);
    dataSource->setHost(text(row, HostColumn));
    dataSource->setDB(text(row, DatabaseColumn));
    dataSource->setUser(text(row, UserColumn));
    dataSource->setPassword(text(row, PasswordColumn));
    // 0 is the spin box's "Default": the driver's own port, which an empty port leaves to it.
    const QString port = text(row, PortColumn);
    // "0" becomes an empty port, while "5432" is passed on unchanged.
    dataSource->setPort(port == QLatin1String("0") ? QString() : port);
    const QStandardItem *driver = m_model->item(row, DriverColumn);
    // The cell holds an index into the driver combo. An empty cell must count as -1, since
    // converting it to a number would give 0 and select the first driver. An index outside the
    // combo leaves the source's driver unchanged.
    const int driverIndex = driver && !driver->text().isEmpty() ? driver->data(Qt::EditRole).toInt() : -1;
    if (driverIndex >= 0 && driverIndex < m_ui.cDriver->count())
        dataSource->setDriver(m_ui.cDriver->itemText(driverIndex));
    dataSource->setSpecText(text(row, QueryColumn));
    dataSource->setParentId(text(row, ParentIdColumn));
    dataSource->setForwardOnly(text(row, ForwardOnlyColumn) == trueText);
    dataSource->setConnectOptions(text(row, ConnectOptionsColumn));
    dataSource->setForceUpdateOnStepBackwordInRelation(text(row, ForceUpdateColumn) == trueText);
}

// Writes each row into its source and puts all sources back into the definition. If the check
// fails, nothing is changed and the rows remain. Afterwards the model is empty, so a later
// discardChanges() finds no added source to delete.
void DIZDataSourceDialog::applyChanges()
{
    // accept() has checked already; a caller that applies without it gets the same refusal.
    if (!checkRows())
        return;
    DIZDef *definition = m_document->reportDef();
    // The definition files its sources by id, and ids may have changed, so its list is emptied and
    // built again. Two sources that swap the ids A and B therefore never meet under one id. The
    // objects must survive this, as the rows still point to them.
    definition->removeDataSourcesNoDelete();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        VedadoDataSource *source = pointerItem(row)->dataSource();
        // The type comes from CodeRole, as set when the row was filled, and decides which cells
        // are written below.
        const int kind = m_model->item(row, TypeColumn)->data(CodeRole).toInt();
        source->setID(text(row, IdColumn));
        qCDebug(lcDesigner, "Apply: DSTYPE: %i", kind);
        const int location = text(row, LocationColumn).toInt();
        source->setLocationType(static_cast<VedadoDataSource::LocationType>(location));
        qCDebug(lcDesigner, "Apply: LOCTYPE: %i", location);
        source->setOpenRole(static_cast<VedadoDataSource::OpenRoles>(text(row, OpenRoleColumn).toInt()));
        source->setFileName(text(row, FileNameColumn));
        // The constructor maps no widget to this column, so the filter that appendModel() read
        // goes back as it was.
        source->setRecordFilter(text(row, RecordFilterColumn));
        source->setAllowEmpty(text(row, AllowEmptyColumn) == trueText);
        source->setParentId(text(row, ParentIdColumn));
        source->setEnabled(text(row, EnabledColumn) == trueText);
        source->setPrimaryKeyColumn(text(row, PrimaryKeyColumn).toInt());
        switch (kind) {
        case VedadoDataSource::Sql:
            if (auto sql = qobject_cast<VedadoSQLDataSource *>(source))
                setSqlDataSourceData(sql, row);
            break;
        case VedadoDataSource::Text:
            if (auto textSource = qobject_cast<VedadoTextDataSource *>(source)) {
                textSource->setSpecText(text(row, StaticTextColumn));
                textSource->setColumnDelimiter(
                    static_cast<VedadoDelimitedRows::Delimiter>(text(row, TextDelimiterColumn).toInt()));
                // The delimiter is set first, because this reads it back to decide whether the
                // character applies. For any other delimiter the character cell is ignored.
                if (textSource->columnDelimiter() == VedadoDelimitedRows::CustomDelimiter)
                    textSource->setCustomDelimiterCharacter(delimiterCharacter(text(row, TextDelimiterCharColumn)));
                textSource->setHasColumnHeader(text(row, ColumnHeaderColumn) == trueText);
                textSource->setEncoding(text(row, EncodingColumn));
            }
            break;
        case VedadoDataSource::Xml:
            if (qobject_cast<VedadoXMLDataSource *>(source))
                source->setSpecText(text(row, StaticXmlColumn));
            break;
        case VedadoDataSource::StringList:
            if (auto list = qobject_cast<VedadoStringListDataSource *>(source)) {
                list->setListID(text(row, StringListIdColumn));
                list->setColumnDelimiter(
                    static_cast<VedadoDelimitedRows::Delimiter>(text(row, ListDelimiterColumn).toInt()));
                if (list->columnDelimiter() == VedadoDelimitedRows::CustomDelimiter)
                    list->setCustomDelimiterCharacter(delimiterCharacter(text(row, ListDelimiterCharColumn)));
                // A definition without any string lists leaves the source's present list alone.
                // Otherwise the list is looked up by the id just set, and an unknown id gives an
                // empty one.
                if (!definition->stringLists().isEmpty())
                    list->setStringList(definition->stringLists().value(list->listID()));
            }
            break;
        case VedadoDataSource::ItemModel:
            if (auto model = qobject_cast<VedadoItemModelDataSource *>(source)) {
                model->setModelID(text(row, ModelIdColumn));
                model->setSpecText(text(row, RelationSpecColumn));
                model->setUseAppearanceRoles(text(row, AppearanceRolesColumn) == trueText);
                // The model is looked up by the id just set, so a changed id also changes the
                // model. An id that the definition does not know gives the map's default value.
                model->setItemModel(definition->itemModels().value(model->modelID()));
            }
            break;
        case VedadoDataSource::Custom:
            source->setSpecText(text(row, CustomSpecColumn));
            source->setBriefDescription(text(row, CustomDescriptionColumn));
            break;
        }
        // Added only after its id is set, since the id is the key under which the definition keeps
        // it.
        definition->addDataSource(source);
    }
    // The definition holds the new sources now.
    m_model->clear();
    // The document is marked as modified on each successful apply, whether or not a value differs.
    m_document->setDocumentModified();
    refreshTree();
}

// Deletes the sources that were added in the dialog. Existing sources need nothing: their edits
// were only in the model and go with it. Sources already taken out by remove() stay removed.
void DIZDataSourceDialog::discardChanges()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (DIZDataSourceItem *item = pointerItem(row); item && item->isNew()) {
            qCDebug(lcDesigner, "(discard) Remove datasource %p", static_cast<void *>(item->dataSource()));
            delete item->dataSource();
        }
    }
    // The rows of the deleted sources still point to them, so the model is emptied right after.
    m_model->clear();
}

// Selects the row with exactly this id, which loads it into the form. An empty or unknown id
// leaves the selection as it is.
void DIZDataSourceDialog::setCurrentDataSource(const QString &id)
{
    if (id.isEmpty() || m_model->rowCount() == 0)
        return;
    // The search starts at row 0, so one pass covers the whole list, and it stops at the first
    // hit. The start index needs at least one row, which the check above ensures.
    const QModelIndexList found = m_model->match(m_model->index(0, IdColumn), Qt::EditRole, id, 1, Qt::MatchExactly);
    if (!found.isEmpty())
        m_ui.listDS->setCurrentIndex(found.first());
}
