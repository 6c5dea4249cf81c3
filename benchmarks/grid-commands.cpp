// Copying a large selection to the clipboard against reading the same cells from the model, and pasting what was
// copied as new rows against writing the same values into a model through setData.

#include "Figures.h"

#include <KrvGrid.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>

using namespace Korvan;

namespace {

constexpr int rows = 100000;
constexpr int columns = 20;
/// Many rounds: the machine's speed changes over seconds, and each side's least time must come from a quick spell.
/// The copy reaches its least time later than the paste, and its rounds are shorter.
constexpr int copyRuns = 25;
constexpr int pasteRuns = 15;
constexpr double allowedCopy = 2.0;
constexpr double allowedPaste = 6.0;

/// Values held in memory, so that what is measured is the grid's own work.
class StoredModel : public QAbstractTableModel
{
public:
    StoredModel()
    {
        m_values.reserve(rows * columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                m_values.append(column % 2 ? QVariant(row * columns + column)
                                           : QVariant(QString("r%1c%2").arg(row).arg(column)));
        }
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_values.at(index.row() * columns + index.column());
    }

private:
    QVector<QVariant> m_values;
};

/// Rows that are written and taken away again, with a grid following them or without.
class WrittenModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows.size(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_rows.at(index.row()).at(index.column());
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        m_rows[index.row()][index.column()] = value;
        emit dataChanged(index, index);
        return true;
    }
    bool insertRows(int row, int count, const QModelIndex &parent) override
    {
        if (parent.isValid() || row < 0 || row > m_rows.size() || count <= 0)
            return false;
        beginInsertRows(parent, row, row + count - 1);
        m_rows.insert(row, count, QVector<QVariant>(columns));
        endInsertRows();
        return true;
    }
    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > m_rows.size())
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        m_rows.remove(row, count);
        endRemoveRows();
        return true;
    }

private:
    QVector<QVector<QVariant>> m_rows;
};

/// The grid's table view over the model.
GridViewBase *tableView(Grid &grid, QAbstractItemModel *model)
{
    grid.resize(800, 600);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(model);
    return view;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    keepFreedMemory();
    StoredModel model;
    Grid grid;
    GridViewBase *view = tableView(grid, &model);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    view->selectAll();

    const auto [reading, copying] = bestByTurns(
        copyRuns,
        [&] {
            return millisecondsFor([&] {
                int length = 0;
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column)
                        length += model.index(row, column).data(Qt::DisplayRole).toString().size();
                }
                if (length == 0)
                    std::printf("nothing read\n");
            });
        },
        [&] {
            const double time = millisecondsFor([&] { view->copy(); });
            QApplication::clipboard()->clear();
            return time;
        });

    // What was copied is pasted into an empty table, as new rows from the top.
    view->copy();
    const QString copied = QApplication::clipboard()->text();
    QApplication::clipboard()->clear();
    QVector<QStringList> lines;
    for (const QString &line : copied.split(QLatin1Char('\n')))
        lines.append(line.split(QLatin1Char('\t')));
    WrittenModel written;
    WrittenModel pasted;
    Grid pasteGrid;
    GridViewBase *pasteView = tableView(pasteGrid, &pasted);
    const auto empty = [](WrittenModel &model) { model.removeRows(0, model.rowCount(), {}); };

    const auto [writing, pasting] = bestByTurns(
        pasteRuns,
        [&] {
            const double time = millisecondsFor([&] {
                written.insertRows(0, lines.size(), {});
                for (int row = 0; row < lines.size(); ++row) {
                    const QStringList &cells = lines.at(row);
                    for (int column = 0; column < cells.size(); ++column)
                        written.setData(written.index(row, column), cells.at(column), Qt::EditRole);
                }
            });
            empty(written);
            return time;
        },
        [&] {
            QApplication::clipboard()->setText(copied);
            const double time = millisecondsFor([&] { pasteView->paste(); });
            if (pasted.rowCount() != rows)
                std::printf("the paste added %d rows\n", pasted.rowCount());
            empty(pasted);
            QApplication::clipboard()->clear();
            return time;
        });

    Figures figures;
    figures.atMost("copy 100,000 rows x 20 columns", copying, reading, allowedCopy);
    figures.atMost("paste 100,000 lines x 20 cells", pasting, writing, allowedPaste);
    return figures.exitCode();
}
