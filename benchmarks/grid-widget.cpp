// The grid widget and its table view over a million rows: what binding and sorting read, how often a bound view
// lays out, and what a grid costs to make.

#include "Figures.h"

#include <KrvGraphicControl.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewBase.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QRandomGenerator>
#include <QVector>

using namespace Korvan;

namespace {

constexpr int manyRows = 1000000;
constexpr int columnCount = 20;
constexpr int sortedColumn = 3;
constexpr int gridCount = 200;
constexpr int runs = 3;

/// Numbers, counting the reads of each column.
class CountingModel : public QAbstractTableModel
{
public:
    CountingModel() : m_values(manyRows)
    {
        // A fixed seed gives the same values, and so the same sorting work, in each run of the
        // program.
        QRandomGenerator random(7);
        for (int &value : m_values)
            value = random.bounded(manyRows);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : manyRows; }
    // Inside the class the plain name means this method; the qualified one reaches the constant.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ::columnCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Only reads of a value count, not requests for fonts, colours or other roles. The row is
        // not checked, so the index must be valid.
        ++reads[index.column()];
        // Adding the column keeps the same row order in every column: a stored 42 reads as 45 in
        // column 3.
        return m_values[index.row()] + index.column();
    }

    // Mutable because data() is const yet has to count. main() clears it between binding and
    // sorting.
    mutable QVector<qint64> reads = QVector<qint64>(::columnCount);

private:
    QVector<int> m_values;
};

class CountingLayout : public GridTableViewPrimitive
{
public:
    using GridTableViewPrimitive::GridTableViewPrimitive;
    // Counts the pass and then hands on to the real layout, so the view behaves as it would
    // without the counter.
    void updateLayout() override
    {
        ++passes;
        GridTableViewPrimitive::updateLayout();
    }
    int passes = 0;
};

class CountingView : public GridTableView
{
public:
    using GridTableView::GridTableView;
    // Keeps a pointer to the layout that it returns, for reading the counter only. A second call
    // would make it point to the newer layout, whose count starts at 0.
    GridViewPrimitiveBase *createLayout() override { return counting = new CountingLayout(grid()); }
    CountingLayout *counting = nullptr;
};

class CountingGrid : public Grid
{
public:
    // The cast holds because createView() makes no other kind of view.
    CountingView *view() const { return static_cast<CountingView *>(rootView()); }

protected:
    GridViewBase *createView(GridViewType) override
    {
        auto *view = new CountingView(this);
        // Called on the finished object, so that virtual calls made during it reach the overrides
        // of CountingView; from a base constructor they would not.
        view->initialize();
        return view;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Figures figures;

    // The theme lives as long as some grid does; this one keeps it for the whole run.
    Grid keeper;

    // Declared before the grid and therefore destroyed after it, so the view never outlives its
    // model.
    auto model = std::make_unique<CountingModel>();
    auto grid = std::make_unique<CountingGrid>();
    grid->resize(800, 600);
    grid->setViewType(Grid::TableView);
    CountingView *view = grid->view();
    // Drops the passes made while the view was set up, leaving those of setModel() alone.
    view->counting->passes = 0;
    const double binding = millisecondsFor([&] { view->setModel(model.get()); });
    figures.atMost("layout passes to bind 20 columns", view->counting->passes, 1, 1, "passes");

    // Binding may have read cells too; clearing the counts leaves only what the sort reads.
    model->reads.fill(0);
    const double sorting =
        millisecondsFor([&] { static_cast<GridColumn *>(view->getColumn(sortedColumn))->setSortOrder(SortAscending); });
    // A million reads of the column come out as 1; reading each cell once more would give 2.
    figures.atMost("reads per cell of the sorted column", double(model->reads[sortedColumn]) / manyRows, 1, 1, "reads");
    std::printf("binding took %.0f ms, sorting %.0f ms\n", binding, sorting);
    grid.reset();

    const auto [grids, controls] = bestByTurns(
        runs,
        [] {
            return millisecondsFor([] {
                for (int i = 0; i < gridCount; ++i)
                    Grid another;
            });
        },
        [] {
            return millisecondsFor([] {
                // Each control dies at the end of its turn of the loop, so both sides include
                // destruction as well as construction.
                for (int i = 0; i < gridCount; ++i)
                    GraphicControl another;
            });
        });
    figures.atMost("200 grids made and destroyed", grids, controls, 3);
    return figures.exitCode();
}
