/*
 * Joins a table model that can be changed at will to a grid controller whose view only takes
 * notes, so that tests can compare plain lists and strings. Table changes its data between the
 * begin and end calls or layout signals of Qt's models, and that is how a controller on it learns
 * of a change. TestGrid sets sorting, grouping and filters on the controller and reads the
 * resulting rows back. Assigning to the table's public fields directly sends no signal.
 */
#pragma once

#include "GridViewDouble.h"

#include <KrvGridFilter.h>

#include <QAbstractTableModel>

#include <algorithm>
#include <numeric>

/// A table of variants that can change in every way that Qt's models can.
class Table : public QAbstractTableModel
{
public:
    /// The header has one letter for each column.
    explicit Table(const QString &header, const QList<QVariantList> &rows = {}) : header(header), rows(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows.size(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : header.size(); }
    QVariant headerData(int section, Qt::Orientation, int) const override { return header.mid(section, 1); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A row shorter than the header gives an invalid variant for its missing cells.
        return role == Qt::DisplayRole || role == Qt::EditRole ? rows[index.row()].value(index.column()) : QVariant();
    }
    bool setData(const QModelIndex &index, const QVariant &value, int = Qt::EditRole) override
    {
        // The cell must already exist here: unlike the read in data(), this does not allow for
        // short rows. The role is ignored.
        rows[index.row()][index.column()] = value;
        emit dataChanged(index, index);
        return true;
    }
    bool submit() override
    {
        ++submits;
        return submitSucceeds;
    }

    void insert(int row, const QList<QVariantList> &added)
    {
        // Needs at least one added row, since the last index would otherwise lie before the first.
        beginInsertRows({}, row, row + added.size() - 1);
        rows = rows.mid(0, row) + added + rows.mid(row);
        endInsertRows();
    }
    bool insertRows(int row, int count, const QModelIndex & = {}) override
    {
        // Each new row gets one invalid variant for each header letter, so setData can fill it at
        // once.
        insert(row, QVector<QVariantList>(count, QVector<QVariant>(header.size()).toList()).toList());
        return true;
    }
    bool removeRows(int row, int count, const QModelIndex & = {}) override
    {
        beginRemoveRows({}, row, row + count - 1);
        rows = rows.mid(0, row) + rows.mid(row + count);
        endRemoveRows();
        return true;
    }
    void move(int row, int count, int destination)
    {
        // The destination counts rows as they were before the move: with A B C D, move(0, 1, 3)
        // gives B C A D. Qt refuses a destination within or next to the moved block, and then
        // nothing changes.
        if (!beginMoveRows({}, row, row + count - 1, {}, destination))
            return;
        moveItems(rows, row, count, destination);
        endMoveRows();
    }
    void moveFirstColumnToEnd(bool asLayoutChange)
    {
        const int count = header.size();
        if (asLayoutChange)
            emit layoutAboutToBeChanged();
        else
            beginMoveColumns({}, 0, 0, {}, count);
        moveItems(header, 0, 1, count);
        // Each row must have as many cells as the header, as the rotation runs to the header's
        // length.
        for (QVariantList &row : rows)
            moveItems(row, 0, 1, count);
        if (!asLayoutChange)
            return endMoveColumns();
        // A layout change leaves the persistent indexes to the model, while endMoveColumns()
        // updates them itself. With three columns, 0 goes to 2, 1 to 0 and 2 to 1. This must
        // precede layoutChanged(), when listeners look at their indexes again.
        movePersistentIndexes(
            [&](const QModelIndex &from) { return index(from.row(), (from.column() + count - 1) % count); });
        emit layoutChanged();
    }
    // Compares by text and ascending, whatever order is asked for, so "10" comes before "9"; rows
    // with equal text keep their order.
    void sort(int column, Qt::SortOrder = Qt::AscendingOrder) override
    {
        emit layoutAboutToBeChanged();
        QVector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        const QList<QVariantList> old = rows;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return old[a][column].toString() < old[b][column].toString(); });
        for (int row = 0; row < rows.size(); ++row)
            rows[row] = old[order[row]];
        // The order list maps new rows to old ones, so indexOf gives the way back. For c, a, b it
        // is 1, 2, 0, and an index on old row 0 moves to row 2.
        movePersistentIndexes([&](const QModelIndex &from) { return index(order.indexOf(from.row()), from.column()); });
        emit layoutChanged();
    }
    void reset(const QString &newHeader, const QList<QVariantList> &newRows)
    {
        beginResetModel();
        header = newHeader;
        rows = newRows;
        endResetModel();
    }

    QString header;
    QList<QVariantList> rows;
    int submits = 0;
    bool submitSucceeds = true;

private:
    void movePersistentIndexes(const std::function<QModelIndex(const QModelIndex &)> &newIndex)
    {
        // The two lists pair up by position, which transform keeps.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        std::transform(from.begin(), from.end(), std::back_inserter(to), newIndex);
        changePersistentIndexList(from, to);
    }

    template <typename List>
    static void moveItems(List &list, int first, int count, int destination)
    {
        // The moved block and the items it passes swap places in one rotation. Downwards, the
        // range ends at the destination; upwards, it starts there: with A B C D, taking item 2 to
        // 0 gives C A B D.
        const auto begin = list.begin();
        if (destination > first)
            std::rotate(begin + first, begin + first + count, begin + destination);
        else
            std::rotate(begin + destination, begin + first, begin + first + count);
    }
};

/// One row for each value.
inline QList<QVariantList> column(const QVariantList &values)
{
    QList<QVariantList> rows;
    for (const QVariant &value : values)
        rows.append(QVariantList{value});
    return rows;
}

/// A controller on a model, with short ways to set it up and to read what it shows.
class TestGrid : public Korvan::GridModelController
{
public:
    explicit TestGrid(QAbstractItemModel *model, const QModelIndex &parent = {})
        : GridModelController(new GridViewDouble), view(*static_cast<GridViewDouble *>(viewInterface()))
    {
        // The double answers binding and caption requests through this pointer, so it is set
        // before the model.
        view.controller = this;
        setModel(model, parent);
        // Drops what was noted during the setup, so a test sees just the effects of its own steps.
        view.log.clear();
        view.changes.clear();
    }

    void sortBy(int column, Korvan::SortOrder order = Korvan::SortAscending, bool caseSensitive = false)
    {
        setSortOrder(getDataBinding(column), -1, order, caseSensitive, false);
    }
    void groupBy(int column, Korvan::SortOrder order = Korvan::SortAscending, bool caseSensitive = false)
    {
        setGroupOrder(getDataBinding(column), -1, order, caseSensitive, false);
    }
    /// Uses the main filter unless another is given.
    void filterBy(int column, Korvan::GridFilterCondition::ValueOperator op, const QVariantList &values,
                  Korvan::GridFilter *target = nullptr)
    {
        target = target ? target : filter();
        auto *root = new Korvan::GridFilterGroupCondition(target);
        Korvan::GridFilterValueCondition *condition = root->addValue(column, Qt::DisplayRole, {}, op);
        // Drops whatever value the new condition started with, so that it holds the given values
        // alone.
        condition->clearValues();
        for (const QVariant &value : values)
            condition->addValue(value);
        target->setCondition(root, true);
        target->setActive(true);
    }

    // The model row behind each record, in the controller's order: c, a, b sorted ascending gives
    // 1, 2, 0.
    QVector<int> records() const
    {
        QVector<int> modelRows;
        for (int record = 0; record < getRecordCount(); ++record)
            modelRows.append(getModelRowIndexByRecord(record));
        return modelRows;
    }
    /// The grid rows: a column's text for a data row, "[value]" for a group row.
    QString shown(int column = 0) const
    {
        QStringList texts;
        for (int i = 0; i < getGridRowCount(); ++i)
            texts.append(text(getGridRow(i), column));
        return texts.join(' ');
    }
    QString focused(int column = 0) const { return text(focusedRow(), column); }

    GridViewDouble &view;

private:
    static QString text(const Korvan::GridRow &row, int column)
    {
        // A group row has one text whatever the column; every other row goes through its cell's
        // model index, and an invalid index gives an empty text.
        if (row.type() == Korvan::GridRow::GroupRowType)
            return '[' + row.groupValue().toString() + ']';
        return row.cell(column).modelIndex().data().toString();
    }
};
