/*
 * Edits a list of test-data entries and hands the enabled entries of a file to a report
 * definition. A widget mapper ties id, type and enabled state to the model, while the content is
 * one text that loadTable() spreads over the table and storeTable() gathers again. The model
 * therefore lags behind the table until another entry becomes current or the data is saved. Edits
 * set m_modified, and maybeSave() asks about it before the entries are replaced or the window
 * closes. generateTestData() works from a file alone, so unsaved edits do not reach the report.
 */
#include "diztestdatawindow.h"

#include "diztestdata.h"
#include "diztestdatareader.h"
#include "diztestdatawriter.h"
#include "dizuserfile.h"
#include "vedadodef.h"

#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextStream>

namespace {

const QString defaultFile = QStringLiteral("defaulttestdata.xml");
const QString positionKey = QStringLiteral("twpos");
const QString sizeKey = QStringLiteral("twsize");
const QString stateKey = QStringLiteral("testdatawindow_state");
constexpr int defaultWindowSide = 400;
const QChar cellSeparator = QLatin1Char('\t');
const QChar lineEnd = QLatin1Char('\n');

// Splits stored content into table lines: "a\r\nb\n" gives "a" and "b", and an empty text gives no
// line. Only one empty part is dropped at the end, so "a\n\n" keeps its blank second line.
QStringList contentLines(const QString &text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normalised.split(lineEnd);
    // The text ends each line, the last one included, with a line feed.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// One row per line and one column per tab-separated part; the definition owns the model. No lines, no model.
QStandardItemModel *itemModelOf(const QStringList &lines, VedadoDef *definition)
{
    if (lines.isEmpty())
        return nullptr;
    auto *model = new QStandardItemModel(0, int(lines.constFirst().split(cellSeparator).size()), definition);
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList parts = lines.at(row).split(cellSeparator);
        // The first line sets the width and longer ones widen it: "a\tb" followed by "c\td\te"
        // goes from 2 to 3 columns.
        if (model->columnCount() < parts.size())
            model->setColumnCount(int(parts.size()));
        if (model->rowCount() <= row)
            model->setRowCount(row + 1);
        for (int column = 0; column < parts.size(); ++column) {
            auto *item = new QStandardItem;
            item->setData(parts.at(column), Qt::EditRole);
            model->setItem(row, column, item);
        }
    }
    return model;
}

/// Brings a window whose place was kept on a larger screen, or on one that is gone, whole onto the screen it opens
/// on, at the size kept where that fits. The window manager's frame is not known before the window is shown, so the
/// style's title bar and border stand for it.
void fitOnScreen(QWidget &window)
{
    // Null when the position lies on no present screen; the primary screen then takes over.
    const QScreen *screen = QGuiApplication::screenAt(window.pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // A border of 4 and a title bar of 24 make a frame of 8 by 32.
    const QSize frame(2 * border, titleBar + 2 * border);
    // The minimum size is applied last, so it wins over the room when both cannot be met.
    const QSize size = window.size().boundedTo(room.size() - frame).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    // The position is that of the frame.
    const QSize outer = size + frame;
    // QRect::right() is the last pixel inside, hence the + 1: in a room from 0 to 1919 an outer
    // width of 408 allows x up to 1512.
    const QPoint inside(qBound(room.left(), window.x(), room.right() + 1 - outer.width()),
                        qBound(room.top(), window.y(), room.bottom() + 1 - outer.height()));
    if (inside != window.pos())
        window.move(inside);
}

} // namespace

DIZTestDataItemDelegate::DIZTestDataItemDelegate(DIZTestDataWindow *window, QObject *parent)
    : QItemDelegate(parent), m_window(window)
{}

QWidget *DIZTestDataItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    // The type is edited in the window's own combo rather than in an editor made for the purpose.
    if (index.column() == DIZTestData::TypeColumn)
        return m_window->comboBoxType();
    return QItemDelegate::createEditor(parent, option, index);
}

void DIZTestDataItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The stored number is used directly as the combo index, so the combo's entries must stand in
    // the order of DIZTestData::Type: 1 selects the entry for ItemModel.
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && index.column() == DIZTestData::TypeColumn)
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
    else
        QItemDelegate::setEditorData(editor, index);
}

void DIZTestDataItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // Stores the index as a number, the form in which generateTestData() reads the type; the
    // default would follow the combo's text.
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && index.column() == DIZTestData::TypeColumn)
        model->setData(index, combo->currentIndex(), Qt::EditRole);
    else
        QItemDelegate::setModelData(editor, model, index);
}

DIZTestDataWindow::DIZTestDataWindow(QWidget *parent)
    : QMainWindow(parent), m_model(nullptr), m_mapper(nullptr), m_delegate(nullptr)
{
    setupUi(this);
    tableData->setAlternatingRowColors(true);
    m_model = new QStandardItemModel(0, DIZTestData::ColumnCount, this);

    connect(actNew, &QAction::triggered, this, &DIZTestDataWindow::newData);
    connect(actOpen, &QAction::triggered, this, &DIZTestDataWindow::openData);
    connect(actSave, &QAction::triggered, this, &DIZTestDataWindow::saveData);
    connect(actSaveAs, &QAction::triggered, this, &DIZTestDataWindow::saveAsData);
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(actAddData, &QAction::triggered, this, &DIZTestDataWindow::addData);
    connect(actRemoveData, &QAction::triggered, this, &DIZTestDataWindow::removeData);
    connect(actAddRow, &QAction::triggered, this, &DIZTestDataWindow::addRow);
    connect(actInsertRow, &QAction::triggered, this, &DIZTestDataWindow::insertRow);
    connect(actRemoveRow, &QAction::triggered, this, &DIZTestDataWindow::removeRow);
    connect(actAddColumn, &QAction::triggered, this, &DIZTestDataWindow::addCol);
    connect(actInsertColumn, &QAction::triggered, this, &DIZTestDataWindow::insertCol);
    connect(actRemoveColumn, &QAction::triggered, this, &DIZTestDataWindow::removeCol);
    connect(actLoadContent, &QAction::triggered, this, &DIZTestDataWindow::loadTableFromTextFile);

    // cellChanged is also emitted when code fills the table, which is why addTableRow() sets
    // m_loading.
    connect(tableData, &QTableWidget::cellChanged, this, qOverload<>(&DIZTestDataWindow::slotDataChanged));
    // textEdited, activated and clicked come from the user only, so the mapper can fill these
    // fields without marking the data as modified.
    connect(id, &QLineEdit::textEdited, this, qOverload<>(&DIZTestDataWindow::slotDataChanged));
    connect(comboType, qOverload<int>(&QComboBox::activated), this, qOverload<>(&DIZTestDataWindow::slotDataChanged));
    connect(comboSeparator, qOverload<int>(&QComboBox::activated), this,
            qOverload<>(&DIZTestDataWindow::slotDataChanged));
    connect(cbEnabled, &QCheckBox::clicked, this, qOverload<>(&DIZTestDataWindow::slotDataChanged));

    // Setting the model gives the view a new selection model, so the connection to currentChanged
    // has to be made after this.
    listID->setModel(m_model);
    m_delegate = new DIZTestDataItemDelegate(this, this);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(m_delegate);
    m_mapper->addMapping(id, DIZTestData::IdColumn);
    m_mapper->addMapping(comboType, DIZTestData::TypeColumn);
    // The model's "true" or "false" converts to the box's checked state; the bool written back
    // reads as the same words through toString().
    m_mapper->addMapping(cbEnabled, DIZTestData::EnabledColumn);
    connect(listID->selectionModel(), &QItemSelectionModel::currentChanged, this, &DIZTestDataWindow::slotItemChanged);

    readSettings();
    // A missing default file loads as an empty list under that name, so that saving creates it.
    load(defaultFile);
    // Sets the title even when the load failed and returned early.
    slotDataChanged(false);
}

DIZTestDataWindow::~DIZTestDataWindow() = default;

QString DIZTestDataWindow::defaultTestDataFile()
{
    return defaultFile;
}

void DIZTestDataWindow::newData()
{
    // Cancel and a failed save both leave the entries as they are.
    if (!maybeSave())
        return;
    m_model->removeRows(0, m_model->rowCount());
    loadTable(QString());
    updateEnable();
}

void DIZTestDataWindow::openData()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open test data file"), QDir::currentPath(),
                                                          tr("Test data files (*.xml)"));
    // load() itself asks about unsaved changes, after the file has been picked.
    if (!fileName.isEmpty())
        load(fileName);
}

void DIZTestDataWindow::saveData()
{
    save(m_fileName);
}

void DIZTestDataWindow::saveAsData()
{
    QString fileName =
        QFileDialog::getSaveFileName(this, tr("Save As"), QDir::currentPath(), tr("Test data files (*.xml)"));
    if (fileName.isEmpty())
        return;
    // The ending is compared without regard to case: "a.XML" stays, "a.txt" becomes "a.txt.xml".
    if (!fileName.toUpper().endsWith(QLatin1String(".XML")))
        fileName += QLatin1String(".xml");
    if (save(fileName)) {
        // The new name is taken over only once the file is written. save() has already set the
        // title with the old name, so it is set again below.
        m_fileName = fileName;
        slotDataChanged(false);
    }
}

void DIZTestDataWindow::addData()
{
    DIZTestData data;
    // Numbers start at 0: with three entries present the new one is "testdata3".
    data.id = tr("testdata%1").arg(m_model->rowCount());
    data.type = DIZTestData::StringList;
    data.enabled = true;
    DIZTestDataReader::appendModel(m_model, data);
    // Has to precede setFocus(), since a disabled field takes no focus; the first entry finds the
    // fields disabled.
    updateEnable();
    // Runs slotItemChanged(), which stores the table of the entry being left and empties it for
    // the new one.
    listID->setCurrentIndex(m_model->index(m_model->rowCount() - 1, DIZTestData::IdColumn));
    id->setFocus();
    id->selectAll();
    slotDataChanged(true);
}

void DIZTestDataWindow::removeData()
{
    if (m_model->rowCount() == 0)
        return;
    // The mapper's row is the entry shown in the fields, and -1 when there is none.
    const int row = m_mapper->currentIndex();
    if (row < 0)
        return;
    const QString name = m_model->index(row, DIZTestData::IdColumn).data().toString();
    if (QMessageBox::warning(this, tr("Remove warning"), tr("Are you sure to remove test data %1?").arg(name),
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The table shows this entry: it must not be stored into the neighbour that becomes current.
    const QSignalBlocker blocker(listID->selectionModel());
    m_model->removeRow(row);
    // The entry above takes its place, or the one below when it was the first.
    const int next = row > 0 ? row - 1 : (m_model->rowCount() > 0 ? 0 : -1);
    // Removing row 2 makes row 1 current, removing row 0 keeps row 0, and removing the last entry
    // left gives an invalid index.
    const QModelIndex current = next >= 0 ? m_model->index(next, DIZTestData::IdColumn) : QModelIndex();
    listID->setCurrentIndex(current);
    // Called by hand because the signal is blocked; the invalid previous index keeps it from
    // storing anything.
    slotItemChanged(current, QModelIndex());
    updateEnable();
    slotDataChanged(true);
}

void DIZTestDataWindow::addRow()
{
    tableData->insertRow(tableData->rowCount());
    // Inserting an empty row emits no cellChanged, so the change is told by hand, as in the other
    // row and column slots.
    slotDataChanged(true);
}

void DIZTestDataWindow::insertRow()
{
    // An empty table has no current row to insert above, so its first row is made directly;
    // otherwise a current cell is needed.
    if (tableData->rowCount() == 0) {
        tableData->insertRow(0);
    } else {
        const int row = tableData->currentRow();
        if (row < 0)
            return;
        tableData->insertRow(row);
    }
    slotDataChanged(true);
}

void DIZTestDataWindow::removeRow()
{
    if (tableData->rowCount() == 0 || tableData->currentRow() < 0)
        return;
    tableData->removeRow(tableData->currentRow());
    slotDataChanged(true);
}

void DIZTestDataWindow::addCol()
{
    tableData->insertColumn(tableData->columnCount());
    // The headers carry the column's position, so each insertion or removal renumbers them.
    updateColumnHeaders();
    slotDataChanged(true);
}

void DIZTestDataWindow::insertCol()
{
    const int column = tableData->currentColumn();
    // With no current column the new one goes to the front.
    tableData->insertColumn(column < 0 ? 0 : column);
    updateColumnHeaders();
    slotDataChanged(true);
}

void DIZTestDataWindow::removeCol()
{
    if (tableData->columnCount() == 0 || tableData->currentColumn() < 0)
        return;
    tableData->removeColumn(tableData->currentColumn());
    updateColumnHeaders();
    slotDataChanged(true);
}

void DIZTestDataWindow::columnChange(int columnno)
{
    if (columnno >= tableData->columnCount())
        tableData->setColumnCount(columnno);
    updateColumnHeaders();
}

void DIZTestDataWindow::refreshWidgets() {}

void DIZTestDataWindow::loadTableFromTextFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Select text file"), QDir::currentPath(), tr("Text files (*.txt)"));
    if (fileName.isEmpty())
        return;
    // A file that cannot be opened is passed over, and a pipe, a device or one beyond the bound is told.
    const std::optional<QByteArray> text =
        readUserTextFile(fileName, [&](const QString &why) { showOpenError(fileName, why); });
    if (!text)
        return;
    QTextStream stream(*text);
    QString line;
    // The lines are added below the rows already there. addTableRow() mutes the cell signals, so
    // the change is told once, after the loop.
    while (stream.readLineInto(&line))
        addTableRow(line);
    slotDataChanged(true);
}

// Moves the editor from one entry to another. The old fields and table are saved into the model
// before the new ones overwrite them, and an invalid index on either side skips that side.
void DIZTestDataWindow::slotItemChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A tool button leaves the focus in the field being typed in, so its text has to be taken before it moves on.
    if (previous.isValid())
        m_mapper->submit();
    // Refills the fields from the new row, so it must follow submit().
    if (current.isValid())
        m_mapper->setCurrentIndex(current.row());
    // The table still shows the previous entry here; loadTable() below replaces it.
    if (previous.isValid())
        storeTable(previous.row());
    loadTable(current.isValid() ? m_model->index(current.row(), DIZTestData::ContentColumn).data().toString()
                                : QString());
}

void DIZTestDataWindow::slotDataChanged(bool value)
{
    // Changes made while a row is being filled in by code do not count as edits.
    if (m_loading)
        return;
    m_modified = value;
    updateTitle();
}

void DIZTestDataWindow::slotDataChanged()
{
    slotDataChanged(true);
}

bool DIZTestDataWindow::load(const QString &fileName)
{
    // Runs before the file is read, so a refusal changes nothing.
    if (!maybeSave())
        return false;
    // Read into a model of its own first, so that a file that fails leaves the list and the name as they were.
    QStandardItemModel loaded(0, DIZTestData::ColumnCount);
    DIZTestDataReader reader;
    reader.setModel(&loaded);
    if (!reader.read(fileName)) {
        showOpenError(fileName, reader.errorString() + lineEnd
                                    + tr("Line: %1 Column: %2").arg(reader.lineNumber()).arg(reader.columnNumber()));
        return false;
    }
    {
        // Unblocked, the removal would run slotItemChanged() and store the table into rows that
        // are going away.
        const QSignalBlocker blocker(listID->selectionModel());
        m_model->removeRows(0, m_model->rowCount());
        // takeRow() passes the items on without copying them and shortens `loaded`, which ends the
        // loop.
        while (loaded.rowCount() > 0)
            m_model->appendRow(loaded.takeRow(0));
        // Ids are ordered as text, so "testdata10" comes before "testdata2".
        m_model->sort(DIZTestData::IdColumn, Qt::AscendingOrder);
    }
    const QModelIndex first = m_model->rowCount() > 0 ? m_model->index(0, DIZTestData::IdColumn) : QModelIndex();
    {
        const QSignalBlocker blocker(listID->selectionModel());
        listID->setCurrentIndex(first);
    }
    // The invalid previous index matters: the table still shows content from before the load,
    // which must not be stored into a new entry.
    slotItemChanged(first, QModelIndex());
    updateEnable();
    // Set before slotDataChanged(), which builds the title from it.
    m_fileName = fileName;
    slotDataChanged(false);
    return true;
}

bool DIZTestDataWindow::save(const QString &fileName)
{
    // The writer sees only the model, so the fields and the table of the current entry are brought
    // into it first.
    m_mapper->submit();
    if (m_mapper->currentIndex() >= 0 && m_model->rowCount() > 0)
        storeTable(m_mapper->currentIndex());
    DIZTestDataWriter writer;
    writer.setModel(m_model);
    // A failed write leaves m_modified as it was, and the false result makes maybeSave() stop
    // whatever asked for it.
    if (!writer.write(fileName)) {
        QMessageBox::warning(this, tr("Save error"), tr("The test data could not be saved to %1.").arg(fileName));
        return false;
    }
    slotDataChanged(false);
    return true;
}

// True means that the caller may go on and drop the present data: nothing was modified, the save
// worked, or the user chose to discard.
bool DIZTestDataWindow::maybeSave()
{
    if (!m_modified)
        return true;
    const auto answer = QMessageBox::warning(
        this, tr("Save warning"), tr("'%1' has been modified.\nDo you want to save your changes?").arg(m_fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save(m_fileName);
    return answer == QMessageBox::Discard;
}

void DIZTestDataWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave()) {
        // Position and size are kept only when the window really closes.
        writeSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

void DIZTestDataWindow::updateEnable()
{
    const bool hasEntries = m_model->rowCount() > 0;
    // Without an entry there is no row that input could be stored in.
    for (QWidget *field : std::initializer_list<QWidget *>{id, comboType, cbEnabled, tableData})
        field->setEnabled(hasEntries);
}

void DIZTestDataWindow::updateTitle()
{
    // Gives, for example, "Test data editor [defaulttestdata.xml*]" while changes are unsaved.
    // Both values go into one arg() call, so a "%2" within the file name is not replaced.
    setWindowTitle(tr("Test data editor")
                   + QStringLiteral(" [%1%2]").arg(m_fileName, m_modified ? QStringLiteral("*") : QString()));
}

void DIZTestDataWindow::updateColumnHeaders()
{
    QStringList headers;
    for (int column = 0; column < tableData->columnCount(); ++column)
        headers.append(QStringLiteral("col%1").arg(column));
    tableData->setHorizontalHeaderLabels(headers);
}

void DIZTestDataWindow::addTableRow(const QString &line)
{
    const QStringList parts = line.split(cellSeparator);
    // Each setItem() below emits cellChanged, which would otherwise mark freshly loaded content as
    // modified.
    m_loading = true;
    // Columns are only ever added here; a line shorter than the table leaves its last cells
    // without an item.
    if (tableData->columnCount() < parts.size()) {
        tableData->setColumnCount(int(parts.size()));
        updateColumnHeaders();
    }
    const int row = tableData->rowCount();
    tableData->insertRow(row);
    for (int column = 0; column < parts.size(); ++column)
        tableData->setItem(row, column, new QTableWidgetItem(parts.at(column)));
    m_loading = false;
}

void DIZTestDataWindow::loadTable(const QString &text)
{
    tableData->setRowCount(0);
    // addTableRow() never narrows the table, so columns left from the previous entry would be
    // stored as extra tabs.
    tableData->setColumnCount(0);
    for (const QString &line : contentLines(text))
        addTableRow(line);
    updateColumnHeaders();
}

// The reverse of loadTable(): rows "a", "b" and "c", empty give "a\tb\nc\t\n". The line feed after
// the last row is the one contentLines() drops again.
QString DIZTestDataWindow::tableDataToString() const
{
    QString text;
    for (int row = 0; row < tableData->rowCount(); ++row) {
        for (int column = 0; column < tableData->columnCount(); ++column) {
            if (column > 0)
                text += cellSeparator;
            // A cell never filled has no item; it adds no text but keeps its separator.
            if (const QTableWidgetItem *cell = tableData->item(row, column))
                text += cell->text();
        }
        text += lineEnd;
    }
    return text;
}

// The row must be that of the entry the table shows, since its content is overwritten whole.
void DIZTestDataWindow::storeTable(int row)
{
    m_model->setData(m_model->index(row, DIZTestData::ContentColumn), tableDataToString());
}

void DIZTestDataWindow::showOpenError(const QString &fileName, const QString &reason)
{
    QMessageBox::warning(this, tr("Open error"),
                         tr("An error occured while opening %1.").arg(fileName) + lineEnd + reason);
}

void DIZTestDataWindow::readSettings()
{
    const QSettings settings;
    move(settings.value(positionKey, QPoint(0, 0)).toPoint());
    resize(settings.value(sizeKey, QSize(defaultWindowSide, defaultWindowSide)).toSize());
    // Works on the position and size just restored, so it has to follow both.
    fitOnScreen(*this);
    const QByteArray state = settings.value(stateKey).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);
}

void DIZTestDataWindow::writeSettings()
{
    QSettings settings;
    // The 0 is a version number; restoreState() accepts the state only when given the same one.
    settings.setValue(stateKey, saveState(0));
    // pos() includes the window frame and size() does not, which matches move() and resize() in
    // readSettings().
    settings.setValue(positionKey, pos());
    settings.setValue(sizeKey, size());
}

bool DIZTestDataWindow::generateTestData(const QString &fileName, VedadoDef *definition)
{
    QStandardItemModel entries;
    DIZTestDataReader reader;
    reader.setModel(&entries);
    // A missing file counts as read and has no entries, so the result is true and nothing is
    // added.
    if (!reader.read(fileName))
        return false;
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (entries.index(row, DIZTestData::EnabledColumn).data().toString() != QLatin1String("true"))
            continue;
        const QString entryId = entries.index(row, DIZTestData::IdColumn).data().toString();
        const QString content = entries.index(row, DIZTestData::ContentColumn).data().toString();
        QStringList lines = contentLines(content);
        // Drops blank lines wherever they stand; a line made up of tabs alone is not empty and
        // stays.
        lines.removeAll(QString());
        switch (entries.index(row, DIZTestData::TypeColumn).data(Qt::EditRole).toInt()) {
        case DIZTestData::StringList:
            definition->addStringList(entryId, lines);
            break;
        case DIZTestData::ItemModel:
            // With no line left, itemModelOf() gives null and that is what is passed on.
            definition->addItemModel(entryId, itemModelOf(lines, definition));
            break;
        case DIZTestData::StringParameter: {
            // Joins the lines again with a line feed after each, so "a\n\nb" reaches the report as
            // "a\nb\n".
            QString text;
            for (const QString &line : qAsConst(lines))
                text += line + lineEnd;
            definition->addParameter(entryId, text);
            break;
        }
        default:
            break;
        }
    }
    return true;
}
