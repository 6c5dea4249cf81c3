#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridTexts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QMimeData>

#include <algorithm>
#include <map>
#include <memory>

// Pasting into the model: the model's own drop where it keeps what it is given, else the text, a new row for each
// line. A paste either lands whole or leaves the model as it was and says why. Pasted rows go into the group they
// are pasted in, so that a grouped value the copy left out is not lost.

namespace Korvan {

namespace {

const QString itemDataFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

/// The lines of pasted text: a carriage return before a line feed belongs to the line end, and a final line end
/// starts no further line.
QStringList pastedLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).endsWith(QLatin1Char('\r')) && (i + 1 < lines.size() || text.endsWith(QLatin1Char('\n'))))
            lines[i].chop(1);
    }
    return lines;
}

/// One cell of a model's item-data list.
struct DroppedCell
{
    int row;
    int column;
    QMap<int, QVariant> roles;
    QVariant value;
};

/// Whether the model refused the rows of its own that it was last given as a drop, and took back those of them it had
/// saved, as a model that keeps every value of such rows says through this property.
bool refusedWhole(const QAbstractItemModel &model)
{
    return model.property("krv_drop_refused").toBool();
}

/// Whether a pasted value leaves its cell empty.
bool isEmptyValue(const QVariant &value)
{
    return value.isNull() || (value.type() == QVariant::String && value.toString().isEmpty());
}

/// The cells of the item-data list that the data carries, with the value an edit of each would show; empty for
/// data in another form.
std::vector<DroppedCell> droppedCells(const QMimeData &data)
{
    std::vector<DroppedCell> cells;
    if (!data.hasFormat(itemDataFormat))
        return cells;
    QByteArray bytes = data.data(itemDataFormat);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = -1;
        int column = -1;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok || row < 0 || column < 0)
            return {};
        const QVariant value = roles.value(Qt::EditRole, roles.value(Qt::DisplayRole));
        cells.push_back({row, column, std::move(roles), value});
    }
    return cells;
}

/// Each copied row's place among the dropped rows, as a model's drop lays them out: in order, without gaps.
std::map<int, int> droppedLines(const std::vector<DroppedCell> &cells)
{
    std::map<int, int> lines;
    for (const DroppedCell &cell : cells)
        lines.emplace(cell.row, 0);
    int line = 0;
    for (auto &entry : lines)
        entry.second = line++;
    return lines;
}

/// Gives every copied row this value in the grouped model column where its cells leave that empty; false when no
/// cell changed.
bool putIntoGroup(std::vector<DroppedCell> &cells, const std::map<int, int> &lines, int column, int role,
                  const QVariant &value)
{
    std::map<int, size_t> carried;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].column == column)
            carried.emplace(cells[i].row, i);
    }
    bool changed = false;
    for (const auto &line : lines) {
        const auto found = carried.find(line.first);
        if (found != carried.end() && !isEmptyValue(cells[found->second].value))
            continue;
        if (found == carried.end())
            cells.push_back({line.first, column, {}, {}});
        DroppedCell &cell = found == carried.end() ? cells.back() : cells[found->second];
        // As the copy writes each cell.
        cell.roles.clear();
        cell.roles.insert(Qt::DisplayRole, value);
        cell.roles.insert(role, value);
        cell.value = value;
        changed = true;
    }
    return changed;
}

/// The data with its item-data list made of these cells; its other forms as they were.
std::unique_ptr<QMimeData> withCells(const QMimeData &data, const std::vector<DroppedCell> &cells)
{
    auto copy = std::make_unique<QMimeData>();
    for (const QString &format : data.formats())
        copy->setData(format, data.data(format));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const DroppedCell &cell : cells)
        stream << cell.row << cell.column << cell.roles;
    copy->setData(itemDataFormat, bytes);
    return copy;
}

/// The data without the cells that `locked` names, or without its item-data list where it names them all; null when
/// it names none.
template <typename Locked>
std::unique_ptr<QMimeData> withoutCells(const QMimeData &data, Locked locked)
{
    std::vector<DroppedCell> cells = droppedCells(data);
    const auto kept = std::remove_if(cells.begin(), cells.end(), locked);
    if (kept == cells.end())
        return nullptr;
    cells.erase(kept, cells.end());
    if (!cells.empty())
        return withCells(data, cells);
    auto copy = std::make_unique<QMimeData>();
    for (const QString &format : data.formats()) {
        if (format != itemDataFormat)
            copy->setData(format, data.data(format));
    }
    return copy;
}

/// Whether the column's editor is off or read-only: no typing reaches its cells, and no paste does either.
bool isReadOnly(GridColumn *column)
{
    const GridEditorRepository *repository = column->editorRepository();
    return repository && (!repository->isEnabled() || !repository->isEditable());
}

} // namespace

std::vector<int> GridViewBase::columnPlaces() const
{
    std::vector<int> places(size_t(m_columns.size()), -1);
    int place = 0;
    for (GridColumn *column = getFirstColumn(); column; column = getNextColumn(column)) {
        const int index = getColumnIndex(column);
        if (index >= 0 && places[size_t(index)] < 0)
            places[size_t(index)] = place++;
    }
    return places;
}

QList<GridColumn *> GridViewBase::pasteColumns() const
{
    QList<GridColumn *> shown;
    for (GridColumn *column = getFirstColumn(); column; column = getNextColumn(column)) {
        if (column->dataBinding() && !shown.contains(column))
            shown.append(column);
    }
    return shown;
}

void GridViewBase::paste()
{
    QAbstractItemModel *target = model();
    if (!target)
        return;
    // A paste leaves the row being edited, as a move of the focus does: a table that saves each row as it is left
    // takes no new row while one waits, and taking the refused paste back would drop the edit.
    if (!submitRow())
        return;
    const GridRow focused = focusedRow();
    const int row = focused.isValid() ? focused.modelRowIndex() + 1 : 0;

    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    // The grid follows what the paste writes only once it has all been written: a layout after each cell would make
    // a long paste cost the square of its lines. A refused paste is told once the grid shows the table again.
    beginUpdate();
    const QString failure = pasteData(target, data, row, pasteGroup(focused));
    endUpdate();
    if (!failure.isEmpty())
        raiseError(Grid::tr_compatible(KrvGridDataErrorString), failure);
}

GridViewBase::PasteGroup GridViewBase::pasteGroup(const GridRow &focused) const
{
    PasteGroup group;
    if (!focused.isValid())
        return group;
    const int modelRow = focused.modelRowIndex();
    // A group row stands for its own group and those around it; the groups inside it are the pasted rows' own.
    const int depth = focused.type() == GridRow::GroupRowType ? focused.depth() : groupColumnCount() - 1;
    for (int level = 0; level <= depth && level < groupColumnCount(); ++level) {
        const auto *column = qobject_cast<const GridColumn *>(groupColumnByIndex(level));
        GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        if (!binding || binding->isAutoValue())
            continue;
        QVariant value;
        // Nothing is to be filled in from the group of rows that left the column empty.
        if (binding->getValue(modelRow, binding->editRole(), value) && !isEmptyValue(value))
            group.push_back({binding, value});
    }
    return group;
}

QString GridViewBase::pasteData(QAbstractItemModel *target, const QMimeData *data, int row, const PasteGroup &group)
{
    std::unique_ptr<QMimeData> writable;
    bool anyReadOnly = false;
    for (int i = 0; i < getColumnCount() && !anyReadOnly; ++i) {
        auto *column = qobject_cast<GridColumn *>(getColumn(i));
        anyReadOnly = column && column->dataBinding() && isReadOnly(column);
    }
    // The model's drop writes every cell it is given.
    if (anyReadOnly) {
        writable = withoutCells(*data, [this](const DroppedCell &cell) {
            GridColumn *column = getColumnByModelColumn(cell.column);
            return column && isReadOnly(column);
        });
    }
    if (writable)
        data = writable.get();
    const QString text = data->text();
    if (target->supportedDropActions().testFlag(Qt::CopyAction)) {
        const DropOutcome dropped = dropIntoModel(target, data, row, -1, Qt::CopyAction, group);
        if (dropped == DropSaved)
            return {};
        // The text holds the same cells as they show, and is pasted as they are edited; not in place of rows that
        // the model refused whole, as it would save the same rows with less.
        if (dropped != DropNotTaken && (text.isEmpty() || refusedWhole(*target)))
            return Grid::tr_compatible(KrvGridDataErrorDescription_004_String);
    }
    if (text.isEmpty())
        return {};
    return pasteText(target, pastedLines(text), row, group);
}

QString GridViewBase::dropRows(QAbstractItemModel *target, const QMimeData *data, int row, Qt::DropAction action)
{
    if (dropIntoModel(target, data, row, -1, action) != DropLost)
        return {};
    const QString text = data->text();
    if (text.isEmpty())
        return Grid::tr_compatible(KrvGridDataErrorDescription_004_String);
    return pasteText(target, pastedLines(text), row, {});
}

GridViewBase::DropOutcome GridViewBase::dropIntoModel(QAbstractItemModel *target, const QMimeData *given, int row,
                                                      int column, Qt::DropAction action, const PasteGroup &group)
{
    std::vector<DroppedCell> cells = droppedCells(*given);
    const std::map<int, int> lines = droppedLines(cells);
    bool regrouped = false;
    for (const PasteGroupValue &value : group)
        regrouped =
            putIntoGroup(cells, lines, value.binding->column(), value.binding->editRole(), value.value) || regrouped;
    std::unique_ptr<QMimeData> grouped;
    if (regrouped)
        grouped = withCells(*given, cells);
    const QMimeData *data = grouped ? grouped.get() : given;
    // A model's drop lays the cells out from the column it is given, keeping their distances: from the first copied
    // one, each goes back to the model column it came from, also when the columns before it were not copied.
    int left = 0;
    if (!cells.empty()) {
        left = std::min_element(cells.begin(), cells.end(), [](const DroppedCell &a, const DroppedCell &b) {
                   return a.column < b.column;
               })->column;
    }
    if (column < 0)
        column = left;
    if (!target->canDropMimeData(data, action, row, column, QModelIndex()))
        return DropNotTaken;
    const auto landing = [&](const DroppedCell &cell) {
        return target->index(row + lines.at(cell.row), column + cell.column - left);
    };
    // A model's drop that inserts no rows writes the cells over the rows standing where they were to go: what those
    // hold is kept to be put back.
    std::vector<std::pair<QPersistentModelIndex, QMap<int, QVariant>>> standing;
    for (const DroppedCell &cell : cells) {
        const QModelIndex index = landing(cell);
        if (index.isValid())
            standing.emplace_back(index, target->itemData(index));
    }
    const int before = target->rowCount();
    const bool taken = target->dropMimeData(data, action, row, column, QModelIndex());
    bool saved = taken && target->submit();
    // A model may also take the rows and drop their values, as one whose cells take no display role does. Cells
    // beyond the model's last column are left out by the model's drop itself.
    if (saved && !cells.empty() && target->rowCount() == before)
        saved = false;
    if (saved && !cells.empty() && target->rowCount() == before + int(lines.size())) {
        saved = std::all_of(cells.begin(), cells.end(), [&](const DroppedCell &cell) {
            const int landed = column + cell.column - left;
            return cell.value.isNull() || landed >= target->columnCount() || !landing(cell).data(Qt::EditRole).isNull();
        });
    }
    if (saved)
        return DropSaved;
    const bool unchanged = !taken && target->rowCount() == before
                           && std::all_of(standing.begin(), standing.end(), [target](const auto &cell) {
                                  return !cell.first.isValid() || target->itemData(cell.first) == cell.second;
                              });
    if (unchanged)
        return DropRefused;
    undoPaste(target, row, before);
    if (target->rowCount() == before) {
        for (const auto &[index, roles] : standing) {
            if (index.isValid() && target->itemData(index) != roles)
                target->setData(index, roles.value(Qt::EditRole, roles.value(Qt::DisplayRole)), Qt::EditRole);
        }
        target->submit();
    }
    return DropLost;
}

QString GridViewBase::pasteText(QAbstractItemModel *target, const QStringList &lines, int row, const PasteGroup &group)
{
    const QList<GridColumn *> columns = pasteColumns();
    if (columns.isEmpty())
        return {};
    const auto report = [&](const char *description, const QString &detail) {
        QString text = Grid::tr_compatible(description);
        if (!detail.isEmpty())
            text += QLatin1String("\r\n") + detail;
        return text;
    };

    // Every text becomes its cell's value first, so that one which is none refuses the paste before the model
    // changes.
    std::vector<std::vector<QVariant>> values(size_t(lines.size()));
    for (int line = 0; line < lines.size(); ++line) {
        const QStringList cells = lines.at(line).split(QLatin1Char('\t'));
        std::vector<QVariant> &read = values[size_t(line)];
        read.resize(size_t(qMin(cells.size(), columns.size())));
        for (int i = 0; i < int(read.size()); ++i) {
            GridColumn *column = columns.at(i);
            if (column->dataBinding()->isAutoValue() || isReadOnly(column))
                continue;
            GridEditorRepository *repository = column->editorRepository();
            QVariant value = cells.at(i);
            // Nothing is in the model yet.
            if (repository && !repository->textToValue(cells.at(i), value))
                return report(KrvGridDataErrorDescription_001_String,
                              QStringLiteral("%1: %2").arg(column->caption(), cells.at(i)));
            read[size_t(i)] = value;
        }
    }

    // Each grouped value's place among the pasted cells; a column not shown has none.
    std::vector<int> groupPlaces;
    groupPlaces.reserve(group.size());
    for (const PasteGroupValue &grouped : group) {
        const auto place = std::find_if(columns.begin(), columns.end(), [&](const GridColumn *column) {
            return column->dataBinding() == grouped.binding;
        });
        groupPlaces.push_back(int(place - columns.begin()));
    }

    const int before = target->rowCount();
    const auto failAt = [&](int line, const char *description, const QString &detail = QString()) {
        undoPaste(target, row + line, before + line);
        return report(description, detail);
    };
    const auto write = [&](int line) {
        const std::vector<QVariant> &read = values[size_t(line)];
        for (int i = 0; i < int(read.size()); ++i) {
            if (!read[size_t(i)].isValid())
                continue;
            GridModelDataBinding *binding = columns.at(i)->dataBinding();
            if (!binding->setValue(row + line, binding->editRole(), read[size_t(i)]))
                return false;
        }
        for (size_t g = 0; g < group.size(); ++g) {
            const int i = groupPlaces[g];
            // A model that refuses the value keeps the row as pasted.
            if (i >= int(read.size()) || isEmptyValue(read[size_t(i)]))
                group[g].binding->setValue(row + line, group[g].binding->editRole(), group[g].value);
        }
        return true;
    };

    if (target->insertRows(row, lines.size(), QModelIndex())) {
        for (int line = 0; line < lines.size(); ++line) {
            if (!write(line))
                return failAt(0, KrvGridDataErrorDescription_001_String);
        }
        if (!target->submit())
            return failAt(0, KrvGridDataErrorDescription_004_String);
        return QString();
    }
    // Rows that the model did not insert must not be written over.
    if (lines.size() == 1 || target->rowCount() != before)
        return failAt(0, KrvGridDataErrorDescription_002_String);
    // A model that saves each row as it is left takes one new row at a time. Saving may order its rows anew, so
    // that the lines saved before a failing one cannot be told from the others: they stay, and the message names
    // the line that failed.
    for (int line = 0; line < lines.size(); ++line) {
        if (!target->insertRows(row + line, 1, QModelIndex()))
            return failAt(line, KrvGridDataErrorDescription_002_String, lines.at(line));
        if (!write(line))
            return failAt(line, KrvGridDataErrorDescription_001_String, lines.at(line));
        if (!target->submit())
            return failAt(line, KrvGridDataErrorDescription_004_String, lines.at(line));
    }
    return QString();
}

void GridViewBase::undoPaste(QAbstractItemModel *target, int row, int rowCount)
{
    target->revert();
    // What the revert left of the rows inserted there, one at a time, as models that save each row at once remove
    // them. Nothing was saved since they were inserted, so they still stand where they were put.
    for (int extra = target->rowCount() - rowCount; extra > 0; --extra) {
        if (!target->removeRows(row + extra - 1, 1, QModelIndex()))
            break;
    }
    target->submit();
}

} // namespace Korvan
