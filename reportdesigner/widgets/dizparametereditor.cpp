/*
 * Shows the parameters of a definition in a table and writes the table back on save(). The name
 * item of a row that came from the definition carries the stored name beside the visible text, and
 * a difference between the two means a rename. A deleted row takes its item with it, so
 * removeRowOf() first puts the stored name on a pending list. save() works through that list and
 * the renames, writes the named rows and marks them as stored, which makes it ready to be called
 * again.
 */
#include "dizparametereditor.h"

#include "dizuserfile.h"
#include "vedadodef.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>

namespace {

enum TableColumn : int { NameColumn = 0, ValueColumn = 1 };
// On the name item: the name under which the row's parameter is in the definition, when it came from there.
constexpr int storedNameRole = Qt::UserRole;

} // namespace

// The table starts without the definition's parameters; load() brings them in. The list of removed
// names is held by reference, so it has to outlive the editor.
DIZParameterEditor::DIZParameterEditor(VedadoDef *definition, QStringList &removedNames, QWidget *parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), m_definition(definition), m_removedNames(removedNames)
{
    setupUi(this);
    tableParams->sortByColumn(NameColumn, Qt::DescendingOrder);
    connect(btnAdd, &QPushButton::clicked, this, &DIZParameterEditor::add);
    connect(btnRemove, &QPushButton::clicked, this, &DIZParameterEditor::remove);
    connect(btnFileLoad, &QPushButton::clicked, this, &DIZParameterEditor::loadFromFile);
}

void DIZParameterEditor::load()
{
    const QHash<QString, QVariant> &parameters = m_definition->parameters();
    // The stored name marks the row as coming from the definition; rows from add() and addParam()
    // lack it until save() has written them.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        appendRow(it.key(), it.value().toString())->setData(storedNameRole, it.key());
    tableParams->setFocus();
}

void DIZParameterEditor::save()
{
    // Removed and renamed rows leave the definition first, so that a name written again below stays.
    for (int row = 0; row < tableParams->rowCount(); ++row) {
        // A row loaded as "a" and now reading "b" puts "a" on the pending list. A name that was
        // cleared counts as a rename too, so its parameter is removed.
        QTableWidgetItem *nameItem = tableParams->item(row, NameColumn);
        const QString stored = nameItem->data(storedNameRole).toString();
        if (!stored.isEmpty() && stored != nameItem->text())
            m_pendingRemovals.append(stored);
    }
    for (const QString &name : qAsConst(m_pendingRemovals)) {
        m_definition->removeParameter(name);
        if (!m_removedNames.contains(name))
            m_removedNames.append(name);
    }
    m_pendingRemovals.clear();

    // Writing needs a loop of its own: when rows "a" and "b" have swapped names, both old names
    // are removed above before either is written. In a single loop, the second row's removal of
    // "b" would drop what the first had just written.
    for (int row = 0; row < tableParams->rowCount(); ++row) {
        QTableWidgetItem *nameItem = tableParams->item(row, NameColumn);
        const QString name = nameItem->text();
        if (name.isEmpty()) {
            // The old name, if there was one, has been removed above; without its mark the row
            // does not ask for that removal again at the next save().
            nameItem->setData(storedNameRole, QVariant());
            continue;
        }
        const QTableWidgetItem *valueItem = tableParams->item(row, ValueColumn);
        m_definition->addParameter(name, QVariant(valueItem ? valueItem->text() : QString()));
        // A name that is in the definition again no longer counts as removed, whether it was
        // dropped just now or by an earlier save().
        m_removedNames.removeAll(name);
        nameItem->setData(storedNameRole, name);
    }
}

void DIZParameterEditor::setCurrentParameter(const QString &name)
{
    if (name.isEmpty())
        return;
    // The names of all rows are searched before the values, so a row with this name wins over a
    // row that merely has the text as its value.
    for (int column : {NameColumn, ValueColumn}) {
        for (int row = 0; row < tableParams->rowCount(); ++row) {
            const QTableWidgetItem *item = tableParams->item(row, column);
            if (item && item->text() == name) {
                tableParams->setFocus();
                tableParams->setCurrentCell(row, ValueColumn);
                return;
            }
        }
    }
}

void DIZParameterEditor::addParam(const QString &name, const QString &value)
{
    appendRow(name, value);
}

void DIZParameterEditor::add()
{
    QTableWidgetItem *nameItem = appendRow(QString(), QString());
    // The table sorts, so the new row is wherever its empty name puts it.
    tableParams->setCurrentItem(nameItem);
    tableParams->setFocus();
}

void DIZParameterEditor::remove()
{
    if (tableParams->rowCount() == 0)
        return;
    const QList<QTableWidgetItem *> selected = tableParams->selectedItems();
    if (selected.isEmpty()) {
        const int row = tableParams->currentRow();
        if (row >= 0)
            removeRowOf(tableParams->item(row, NameColumn));
        return;
    }
    // Collect the name items before removing anything: removing a row deletes its items, which
    // would leave dangling pointers in the selection, and shifts the rows below it. The name items
    // of the remaining rows stay valid, and each is asked for its row only when its turn comes.
    QList<QTableWidgetItem *> nameItems;
    for (QTableWidgetItem *item : selected)
        if (item->column() == NameColumn && !nameItems.contains(item))
            nameItems.append(item);
    for (QTableWidgetItem *item : qAsConst(nameItems))
        removeRowOf(item);
}

void DIZParameterEditor::loadFromFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open parameter file"), QString(), QStringLiteral("*.txt *.ini"));
    // The name is empty when the file dialog was cancelled.
    if (fileName.isEmpty())
        return;
    // A pipe, a device or a file beyond the bound would otherwise look like a file without parameters.
    const std::optional<QByteArray> text = readUserTextFile(fileName, [&](const QString &why) {
        QMessageBox::warning(this, tr("Open parameter file"), fileName + QLatin1Char('\n') + why);
    });
    if (!text)
        return;
    QTextStream stream(*text);
    QString line;
    while (stream.readLineInto(&line)) {
        // "filter = a=b" splits into the name "filter" and the value "a=b". A line "=x" yields a
        // row with an empty name, which save() does not write.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The value is all that follows the first "=", so values may hold "=" themselves.
        addParam(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
}

QTableWidgetItem *DIZParameterEditor::appendRow(const QString &name, const QString &value)
{
    // Sorting would move the row between the two setItem calls and split name from value.
    const bool sorting = tableParams->isSortingEnabled();
    tableParams->setSortingEnabled(false);
    const int row = tableParams->rowCount();
    tableParams->setRowCount(row + 1);
    auto *nameItem = new QTableWidgetItem(name);
    tableParams->setItem(row, NameColumn, nameItem);
    tableParams->setItem(row, ValueColumn, new QTableWidgetItem(value));
    // Switching sorting on again sorts the table at once, so the row number may be out of date
    // from here on; callers get the item instead.
    tableParams->setSortingEnabled(sorting);
    return nameItem;
}

void DIZParameterEditor::removeRowOf(QTableWidgetItem *nameItem)
{
    if (!nameItem)
        return;
    // Read the stored name before removeRow() deletes the item. A row that was never stored has
    // none and leaves the definition untouched.
    const QString stored = nameItem->data(storedNameRole).toString();
    if (!stored.isEmpty())
        m_pendingRemovals.append(stored);
    tableParams->removeRow(nameItem->row());
}
