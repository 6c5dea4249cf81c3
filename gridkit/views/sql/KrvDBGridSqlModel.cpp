#include "KrvDBGridSqlModel.h"

#include "KrvGridColumn.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridViewBase.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Korvan {

namespace {

/// The model's property that is true after a drop of its own rows that it refused whole.
constexpr char dropRefusedProperty[] = "krv_drop_refused";

/// One cell of a model's item-data list.
struct DroppedCell
{
    int row;
    int column;
    QMap<int, QVariant> roles;
};

/// The cells of the item-data list in \a bytes; empty when the list is broken.
std::vector<DroppedCell> droppedCells(QByteArray bytes)
{
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    std::vector<DroppedCell> cells;
    while (!stream.atEnd()) {
        DroppedCell cell{-1, -1, {}};
        stream >> cell.row >> cell.column >> cell.roles;
        if (stream.status() != QDataStream::Ok || cell.row < 0 || cell.column < 0)
            return {};
        cells.push_back(std::move(cell));
    }
    return cells;
}

/// The value that a cell's roles give its edit role; none for a cell copied without a value.
QVariant droppedValue(const DroppedCell &cell)
{
    return cell.roles.value(Qt::EditRole, cell.roles.value(Qt::DisplayRole));
}

/// A table model whose removed rows leave the view once the database has deleted them, whose rows saved into a
/// PostgreSQL table are read back by the key that the database gave them, and whose own rows dropped into it again
/// keep every value.
class GridSqlTableModel : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;

    bool selectRow(int row) override;

    bool removeRows(int row, int count, const QModelIndex &parent) override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

protected:
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;
    QString selectStatement() const override;

private:
    /// Whether the table has a key, or else no row but \a row holds its values: a change of \a row changes that
    /// row alone. False, with the reason stored, when it cannot be told apart from another one.
    bool standsAlone(int row);
    /// The fields that the model finds a row by: those of the primary key, or all of them in a table without one.
    QSqlRecord keyFields() const { return primaryKey().isEmpty() ? record() : QSqlRecord(primaryKey()); }
    /// The key values of the rows, row by row, but for the \a count rows from \a row.
    std::vector<QVariant> keysOfRowsBut(int row, int count) const;
    bool insertReturningKey(const QSqlRecord &values);
    bool isPostgreSQL() const { return database().driver()->dbmsType() == QSqlDriver::PostgreSQL; }
    bool execFindingRow(QSqlDriver::StatementType type, const QSqlRecord &values, const QSqlRecord &where);
    bool holdsCopiesOf(const std::vector<DroppedCell> &cells) const;
    bool dropRowByRow(std::vector<DroppedCell> &cells, int row, int column);
    void followReadOrder(const std::vector<QVariant> &kept);
    void takeOutDeletedRows(int row, int count, std::vector<QVariant> kept);

    QSqlQuery m_insertQuery;
    // The key of the row just inserted, until the model reads the row back.
    QSqlRecord m_insertedKey;
    // The key that the row being read back is selected by, when the model's own would not find it.
    QSqlRecord m_soughtKey;
};

// Unless changes wait for a submit, the model saves each change at once, and then deletes only one row at a time: the
// rows go one by one from the bottom up, so that those a refusal leaves are all above those the table lost.
bool GridSqlTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (editStrategy() == OnManualSubmit || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return QSqlTableModel::removeRows(row, count, parent);
    std::vector<QVariant> kept = keysOfRowsBut(0, 0);
    int end = row + count;
    while (end > row && QSqlTableModel::removeRows(end - 1, 1, parent))
        --end;
    // A deletion that the database refused would otherwise stay pending, and be tried again, and fail again, with
    // every later change.
    if (end > row)
        revertRow(end - 1);
    if (end < row + count)
        takeOutDeletedRows(end, row + count - end, std::move(kept));
    return end == row;
}

// The base drop takes each cell's roles one by one through setItemData(), which gives up at the display role that the
// model refuses, so that the rows it inserted kept none of their values; unless changes wait for a submit it takes
// no more than one new row either. Rows copied from this same model are dropped here instead, their values in their
// own columns, and saved one by one as the model saves each row it is given. Such a drop lands whole or not at all:
// when the table refuses one of the rows, those saved before it are taken back, and the model's property
// "krv_drop_refused" tells the grid that their text is not to be pasted in their place, as it would save the same
// rows with less. Cells from another model are left to the base: their columns are that model's.
bool GridSqlTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                     const QModelIndex &parent)
{
    setProperty(dropRefusedProperty, false);
    const QStringList types = mimeTypes();
    if (!data || action != Qt::CopyAction || row < 0 || parent.isValid() || types.isEmpty()
        || !data->hasFormat(types.first()))
        return QSqlTableModel::dropMimeData(data, action, row, column, parent);
    std::vector<DroppedCell> cells = droppedCells(data->data(types.first()));
    if (cells.empty() || !holdsCopiesOf(cells))
        return QSqlTableModel::dropMimeData(data, action, row, column, parent);
    return dropRowByRow(cells, row, std::max(0, column));
}

// Whether each cell is a copy of this model's cell at its place, as a copy of the model's rows gives them.
bool GridSqlTableModel::holdsCopiesOf(const std::vector<DroppedCell> &cells) const
{
    return std::all_of(cells.begin(), cells.end(), [this](const DroppedCell &cell) {
        if (cell.roles.isEmpty())
            return true;
        if (cell.row >= rowCount() || cell.column >= columnCount())
            return false;
        const QVariant value = droppedValue(cell);
        const QVariant here = index(cell.row, cell.column).data(Qt::EditRole);
        return here.isNull() == value.isNull() && here == value;
    });
}

bool GridSqlTableModel::dropRowByRow(std::vector<DroppedCell> &cells, int row, int column)
{
    if (editStrategy() != OnManualSubmit && isDirty())
        return false;
    const int left = std::min_element(cells.begin(), cells.end(), [](const DroppedCell &a, const DroppedCell &b) {
                         return a.column < b.column;
                     })->column;
    // The copied rows in the model's order and without gaps, as the base drop lays them out.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const DroppedCell &a, const DroppedCell &b) { return a.row < b.row; });
    int line = -1;
    // Takes the row being dropped out again, and the rows dropped before it, keeping the reason the table gave.
    const auto takeBack = [this, row, &line](bool inserted) {
        const QSqlError refusal = lastError();
        if (inserted)
            revertRow(row + line);
        if (line > 0)
            removeRows(row, line, QModelIndex());
        if (refusal.type() != QSqlError::NoError)
            setLastError(refusal);
        setProperty(dropRefusedProperty, true);
        return false;
    };
    for (auto cell = cells.begin(); cell != cells.end();) {
        const int copiedRow = cell->row;
        ++line;
        const int target = row + line;
        if (!insertRows(target, 1, QModelIndex()))
            return takeBack(false);
        for (; cell != cells.end() && cell->row == copiedRow; ++cell) {
            const QModelIndex at = index(target, column + cell->column - left);
            // A cell copied without a value is left to the table, and one beyond the last column has nowhere to go.
            if (cell->roles.isEmpty() || !at.isValid())
                continue;
            if (!setData(at, droppedValue(*cell), Qt::EditRole))
                return takeBack(true);
        }
        if (editStrategy() != OnManualSubmit && !submit())
            return takeBack(true);
    }
    return true;
}

// The rows are gone from the table already, yet the model keeps a blank row in place of each until it selects again.
// Selecting again resets the model, and a reset tells the views nothing of which rows went: those they follow by
// number (the focused row, the pinned rows) would land on the rows after. They are told of the removal instead, then
// of where the rows went if the table gives them in another order, and of a reset only when the table changed in
// other ways meanwhile.
void GridSqlTableModel::takeOutDeletedRows(int row, int count, std::vector<QVariant> kept)
{
    const auto width = std::vector<QVariant>::difference_type(keyFields().count());
    kept.erase(kept.begin() + row * width, kept.begin() + (row + count) * width);
    const int before = rowCount();
    // Selecting again clears the model's last error, which tells why a deletion was refused.
    const QSqlError refusal = lastError();
    beginRemoveRows({}, row, row + count - 1);
    {
        const QSignalBlocker quiet(this);
        select();
        while (canFetchMore())
            fetchMore();
    }
    endRemoveRows();
    if (refusal.type() != QSqlError::NoError && lastError().type() == QSqlError::NoError)
        setLastError(refusal);
    if (rowCount() != before - count) {
        beginResetModel();
        endResetModel();
    } else {
        followReadOrder(kept);
    }
}

std::vector<QVariant> GridSqlTableModel::keysOfRowsBut(int row, int count) const
{
    const QSqlRecord key = keyFields();
    const QSqlRecord fields = record();
    std::vector<int> columns;
    for (int i = 0; i < key.count(); ++i)
        columns.push_back(fields.indexOf(key.fieldName(i)));
    std::vector<QVariant> keys;
    const int rows = rowCount();
    keys.reserve(size_t(std::max(0, rows - count)) * columns.size());
    for (int at = 0; at < rows; ++at) {
        if (at >= row && at < row + count)
            continue;
        for (int column : columns)
            keys.push_back(index(at, column).data(Qt::EditRole));
    }
    return keys;
}

// A row inserted since the last select stood where it was inserted, and the select puts it in the table's order: the
// views are told where each row went, as after a sort, so that they keep following the rows they show.
void GridSqlTableModel::followReadOrder(const std::vector<QVariant> &kept)
{
    const std::vector<QVariant> read = keysOfRowsBut(0, 0);
    if (read == kept)
        return;
    const int width = std::max(1, keyFields().count());
    const int rows = rowCount();
    // A key's values written out whole, so that keys compare exactly.
    const auto keyAt = [width](const std::vector<QVariant> &keys, int row) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        for (int field = 0; field < width; ++field)
            stream << keys[size_t(row) * size_t(width) + size_t(field)];
        return bytes;
    };
    QHash<QByteArray, QVector<int>> places;
    for (int row = 0; row < rows; ++row)
        places[keyAt(read, row)].append(row);
    // Where the row that stood at each place now stands; rows of equal keys keep their order among themselves.
    QVector<int> moved(rows, -1);
    QHash<QByteArray, int> taken;
    for (int row = 0; row < rows; ++row) {
        const QByteArray key = keyAt(kept, row);
        const QVector<int> found = places.value(key);
        int &next = taken[key];
        if (next < found.size())
            moved[row] = found.at(next++);
    }
    if (moved.contains(-1)) {
        beginResetModel();
        endResetModel();
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(index.isValid() ? this->index(moved.value(index.row()), index.column()) : QModelIndex());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

/// Whether one of the fields of \a key has no value in \a values, so that the database chooses it.
bool lacksKeyValue(const QSqlRecord &values, const QSqlRecord &key)
{
    for (int i = 0; i < key.count(); ++i) {
        const int field = values.indexOf(key.fieldName(i));
        if (field == -1 || !values.isGenerated(field) || values.isNull(field))
            return true;
    }
    return false;
}

/// PostgreSQL's type of a date and time without a zone.
constexpr int timestampWithoutZone = 1114;

/// Whether the field holds a date and time without a zone.
bool holdsClockTime(const QSqlField &field)
{
    return field.typeID() == timestampWithoutZone && field.value().userType() == QMetaType::QDateTime
           && field.value().toDateTime().isValid();
}

bool holdsClockTime(const QSqlRecord &values)
{
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i) && holdsClockTime(values.field(i)))
            return true;
    }
    return false;
}

/// The values, with the date and time of each field that holds one without a zone written as the clock time the
/// grid reads it as. The driver sends a date and time as a moment in UTC, which the server turns into the clock time
/// of its session's zone: a time of the user's zone would be stored moved by the difference between the two, and a
/// row found by its time would not be found.
QSqlRecord withClockTimes(const QSqlRecord &values)
{
    QSqlRecord written = values;
    for (int i = 0; i < written.count(); ++i) {
        const QSqlField field = written.field(i);
        if (!holdsClockTime(field))
            continue;
        QSqlField text(field.name(), QVariant::String, field.tableName());
        text.setGenerated(field.isGenerated());
        text.setValue(
            QLocale::c().toString(field.value().toDateTime().toLocalTime(), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        written.replace(i, text);
    }
    return written;
}

// A model that saves each row at once reads a row it inserted back by its key. The key that the database chose comes
// from the driver's last insert id, for the field that the driver marks as an auto value; the PostgreSQL driver marks
// none, so that the row would be sought by an empty key, read back blank and refuse edits until the table is selected
// again. There the insert returns the key instead.
bool GridSqlTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    if (!isPostgreSQL())
        return QSqlTableModel::insertRowIntoTable(values);
    if (editStrategy() == OnManualSubmit || !lacksKeyValue(values, keyFields()))
        return QSqlTableModel::insertRowIntoTable(withClockTimes(values));
    return insertReturningKey(values);
}

/// Inserts the row as the model does, with the values bound, and keeps the key that the database returns.
bool GridSqlTableModel::insertReturningKey(const QSqlRecord &values)
{
    QSqlRecord row = values;
    emit beforeInsert(row);
    row = withClockTimes(row);
    const QSqlDriver *driver = database().driver();
    QString statement = driver->sqlStatement(QSqlDriver::InsertStatement, tableName(), row, true);
    if (statement.isEmpty()) {
        // As the model itself says of a row without values.
        setLastError(QSqlError(QStringLiteral("No Fields to update"), QString(), QSqlError::StatementError));
        return false;
    }
    QSqlRecord key = keyFields();
    QStringList keyNames;
    for (int i = 0; i < key.count(); ++i) {
        const QString name = key.fieldName(i);
        keyNames.append(driver->isIdentifierEscaped(name, QSqlDriver::FieldName)
                            ? name
                            : driver->escapeIdentifier(name, QSqlDriver::FieldName));
    }
    statement += QStringLiteral(" RETURNING ") + keyNames.join(QStringLiteral(", "));

    if (m_insertQuery.driver() != driver)
        m_insertQuery = QSqlQuery(database());
    if (m_insertQuery.lastQuery() != statement && !m_insertQuery.prepare(statement)) {
        setLastError(m_insertQuery.lastError());
        return false;
    }
    for (int i = 0; i < row.count(); ++i) {
        if (row.isGenerated(i))
            m_insertQuery.addBindValue(row.value(i));
    }
    if (!m_insertQuery.exec() || !m_insertQuery.next()) {
        setLastError(m_insertQuery.lastError());
        return false;
    }
    for (int i = 0; i < key.count(); ++i)
        key.setValue(i, m_insertQuery.value(i));
    m_insertQuery.finish();
    m_insertedKey = key;
    return true;
}

// Without a key a row is found by all its values, so that a change of one of two equal rows would change both.
bool GridSqlTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    if (!standsAlone(row))
        return false;
    if (!isPostgreSQL())
        return QSqlTableModel::updateRowInTable(row, values);
    const QSqlRecord where = primaryValues(row);
    if (!holdsClockTime(where))
        return QSqlTableModel::updateRowInTable(row, withClockTimes(values));
    QSqlRecord changed = values;
    emit beforeUpdate(row, changed);
    return execFindingRow(QSqlDriver::UpdateStatement, withClockTimes(changed), where);
}

bool GridSqlTableModel::deleteRowFromTable(int row)
{
    if (!standsAlone(row))
        return false;
    const QSqlRecord where = primaryValues(row);
    if (!isPostgreSQL() || !holdsClockTime(where))
        return QSqlTableModel::deleteRowFromTable(row);
    emit beforeDelete(row);
    return execFindingRow(QSqlDriver::DeleteStatement, QSqlRecord(), where);
}

/// Runs the statement on the row that the values \a where find, as the model does, but with their times written as
/// clock times.
bool GridSqlTableModel::execFindingRow(QSqlDriver::StatementType type, const QSqlRecord &values,
                                       const QSqlRecord &where)
{
    const QSqlDriver *driver = database().driver();
    const QSqlRecord found = withClockTimes(where);
    const QString statement = driver->sqlStatement(type, tableName(), values, true);
    const QString filter = driver->sqlStatement(QSqlDriver::WhereStatement, tableName(), found, true);
    if (statement.isEmpty() || filter.isEmpty()) {
        // As the model itself says.
        setLastError(QSqlError(
            QString::fromLatin1(type == QSqlDriver::DeleteStatement ? "Unable to delete row" : "No Fields to update"),
            QString(), QSqlError::StatementError));
        return false;
    }
    QSqlQuery query(database());
    if (!query.prepare(statement + QLatin1Char(' ') + filter)) {
        setLastError(query.lastError());
        return false;
    }
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i))
            query.addBindValue(values.value(i));
    }
    for (int i = 0; i < found.count(); ++i) {
        if (found.isGenerated(i) && !found.isNull(i))
            query.addBindValue(found.value(i));
    }
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    return true;
}

bool GridSqlTableModel::standsAlone(int row)
{
    if (!primaryKey().isEmpty())
        return true;
    const QSqlRecord where = isPostgreSQL() ? withClockTimes(primaryValues(row)) : primaryValues(row);
    const QSqlDriver *driver = database().driver();
    QSqlQuery count(database());
    count.setForwardOnly(true);
    const QString matching = driver->sqlStatement(QSqlDriver::SelectStatement, tableName(), record(), false)
                             + QLatin1Char(' ')
                             + driver->sqlStatement(QSqlDriver::WhereStatement, tableName(), where, true);
    if (!count.prepare(QStringLiteral("SELECT COUNT(*) FROM (%1) matching").arg(matching))) {
        setLastError(count.lastError());
        return false;
    }
    for (int i = 0; i < where.count(); ++i) {
        if (where.isGenerated(i) && !where.isNull(i))
            count.addBindValue(where.value(i));
    }
    if (!count.exec() || !count.next()) {
        setLastError(count.lastError());
        return false;
    }
    if (count.value(0).toLongLong() <= 1)
        return true;
    setLastError(QSqlError(QCoreApplication::translate("Korvan::DBGrid",
                                                       "Another row of the table holds the same values, and the "
                                                       "table has no key to tell them apart"),
                           QString(), QSqlError::StatementError));
    return false;
}

bool GridSqlTableModel::selectRow(int row)
{
    const QSqlRecord inserted = std::exchange(m_insertedKey, QSqlRecord());
    QSqlRecord sought;
    if (!inserted.isEmpty() && lacksKeyValue(primaryValues(row), inserted))
        sought = inserted;
    else if (isPostgreSQL() && holdsClockTime(primaryValues(row)))
        sought = primaryValues(row);
    if (sought.isEmpty())
        return QSqlTableModel::selectRow(row);
    const QScopedValueRollback<QSqlRecord> seeking(m_soughtKey, withClockTimes(sought));
    return QSqlTableModel::selectRow(row);
}

// The model reads a row back through this statement, with its key in the filter.
QString GridSqlTableModel::selectStatement() const
{
    if (m_soughtKey.isEmpty())
        return QSqlTableModel::selectStatement();
    // The values are those the database returned; the driver writes them as the model writes every key it reads a
    // row back by.
    const QSqlDriver *driver = database().driver();
    return driver->sqlStatement(QSqlDriver::SelectStatement, tableName(), record(), false) + QLatin1Char(' ')
           + driver->sqlStatement(QSqlDriver::WhereStatement, tableName(), m_soughtKey, false);
}

} // namespace

QSqlTableModel *krv_createSQLModel(QObject *parent, QSqlDatabase &database, const QString &table)
{
    if (table.isEmpty() || !database.isValid())
        return nullptr;
    if (!database.isOpen() && !database.open())
        return nullptr;
    auto *model = new GridSqlTableModel(parent, database);
    model->setTable(table);
    // A driver hands the rows over in batches; the grid shows, sorts and sums the whole table.
    if (model->select()) {
        while (model->canFetchMore())
            model->fetchMore();
    }
    return model;
}

bool krv_connectSQLModel(GridViewBase *view, QSqlDatabase &database, const QString &table)
{
    QSqlTableModel *model = krv_createSQLModel(view, database, table);
    if (!model)
        return false;
    view->setModel(model);
    return model->lastError().type() == QSqlError::NoError;
}

namespace {

/// Whether the database fills the key field in itself where the driver does not say so: PostgreSQL's driver marks no
/// field an auto value, though a serial column draws its default from a sequence and an identity column is generated.
bool generatesKeyValue(const QSqlTableModel *model, const QSqlField &field)
{
    const QSqlDatabase database = model->database();
    if (!database.driver() || database.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return false;
    const QString defaultValue = database.record(model->tableName()).field(field.name()).defaultValue().toString();
    if (defaultValue.startsWith(QLatin1String("nextval("), Qt::CaseInsensitive))
        return true;
    // Identity columns have no default; the catalogue tells them apart. Servers without them answer with an error.
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select attidentity <> '' from pg_attribute "
                                 "where attrelid = to_regclass(?) and attname = ? and not attisdropped"));
    query.addBindValue(model->tableName());
    query.addBindValue(field.name());
    return query.exec() && query.next() && query.value(0).toBool();
}

} // namespace

void krv_init_primaryKey(QSqlTableModel *model, GridColumnBase *column)
{
    auto *dataColumn = qobject_cast<GridColumn *>(column);
    GridModelDataBinding *binding = dataColumn ? dataColumn->dataBinding() : nullptr;
    if (!model || !binding)
        return;
    const QSqlIndex key = model->primaryKey();
    for (int i = 0; i < key.count(); ++i) {
        const QSqlField field = key.field(i);
        if (field.name() == binding->columnName() && (field.isAutoValue() || generatesKeyValue(model, field)))
            binding->setAutoValue(true);
    }
}

QString krv_sqlErrorText(const QSqlTableModel *model, const QString &text)
{
    if (!model || model->lastError().type() == QSqlError::NoError)
        return text;
    const QSqlError error = model->lastError();
    return text + QStringLiteral("\r\n")
           + QCoreApplication::translate("Korvan::DBGrid", "Driver: %1. Database: %2.")
                 .arg(error.driverText(), error.databaseText());
}

} // namespace Korvan
