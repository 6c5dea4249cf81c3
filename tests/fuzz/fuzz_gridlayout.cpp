// A stored layout, loaded into a table view and into a banded view of the same orders, which are then drawn.
// The two grids stay shown from one input to the next and are put back as they were between inputs, so that each
// input costs only its load and the drawing of what it changed.

#include "Fuzzing.h"

#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterHistory.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QStandardItemModel>

#include <memory>

using namespace Korvan;

namespace {

QStandardItemModel *orders()
{
    static auto *model = [] {
        auto *orders = new QStandardItemModel(0, 4);
        orders->setHorizontalHeaderLabels({"Customer", "Date", "Item", "Amount"});
        const QList<QVariantList> rows = {{"North", QDate(2021, 3, 1), "Tea", 4.5},
                                          {"South", QDate(2021, 3, 2), "Coffee", 12},
                                          {"North", QDate(2021, 4, 9), "Tea", -1}};
        for (const QVariantList &values : rows) {
            QList<QStandardItem *> row;
            for (const QVariant &value : values) {
                auto *item = new QStandardItem;
                item->setData(value, Qt::DisplayRole);
                row.append(item);
            }
            orders->appendRow(row);
        }
        return orders;
    }();
    return model;
}

QByteArray saved(Grid &grid)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return grid.saveLayoutToDevice(&buffer) ? buffer.data() : QByteArray();
}

bool load(Grid &grid, QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return grid.loadLayoutFromDevice(&buffer);
}

/// One shown grid of a view type, with the layout it was made with.
class ShownGrid
{
public:
    explicit ShownGrid(Grid::GridViewType type) : m_type(type) {}

    /// The grid as it was made.
    Grid &grid()
    {
        if (!m_grid)
            make();
        return *m_grid;
    }

    /// Puts the grid back as it was made, or makes it again where that fails. Done before the input ends, so that
    /// what the input made is freed within it and no leak check is needed.
    void putBack()
    {
        if (!restore())
            make();
    }

    const QByteArray &baseline() const { return m_baseline; }

private:
    void make()
    {
        m_grid = std::make_unique<Grid>();
        m_grid->resize(400, 240);
        m_grid->setViewType(m_type);
        GridViewBase *view = m_grid->rootView();
        view->setModel(orders());
        if (auto *banded = qobject_cast<GridBandedTableView *>(view)) {
            const int order = banded->getBandIndex(banded->addBand("Order"));
            for (int column = 2; column < 4; ++column)
                static_cast<GridBandedTableColumn *>(view->getColumn(column))->setBandIndex(order);
        }
        m_grid->show();
        m_grid->repaint();
        m_baseline = saved(*m_grid);
        Fuzzing::require(!m_baseline.isEmpty(), "a new view saves its layout");
    }

    /// What a saved layout leaves out is put back by hand: the zoom of 1, no filter, and a hidden find panel.
    bool restore()
    {
        GridViewBase *view = m_grid->rootView();
        if (saved(*m_grid) == m_baseline)
            return true;
        if (!load(*m_grid, m_baseline))
            return false;
        view->optionsref()->setZoomFactor(1.0);
        if (GridFilter *filter = view->filter()) {
            filter->setCondition(nullptr, false);
            filter->setActive(false);
            if (filter->history())
                filter->history()->clear();
        }
        view->hideFilterPanel();
        if (GridFindPanelPrimitive *findPanel = view->layout()->findPanel())
            findPanel->setPanelVisible(false, false);
        return saved(*m_grid) == m_baseline;
    }

    Grid::GridViewType m_type;
    std::unique_ptr<Grid> m_grid;
    QByteArray m_baseline;
};

void tryView(Grid &grid, const QByteArray &baseline, const QByteArray &input)
{
    if (load(grid, input)) {
        const QByteArray after = saved(grid);
        Fuzzing::require(!after.isEmpty() && load(grid, after), "a loaded layout can be saved and loaded again");
    } else {
        Fuzzing::require(saved(grid) == baseline, "a load that fails changes nothing");
    }
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    if (hasLargeRole(input))
        return;
    // Never deleted, like the application.
    static auto *table = new ShownGrid(Grid::TableView);
    static auto *banded = new ShownGrid(Grid::BandedTableView);
    for (ShownGrid *shown : {table, banded})
        tryView(shown->grid(), shown->baseline(), input);
    // Draws what the layouts changed.
    QCoreApplication::processEvents();
    for (ShownGrid *shown : {table, banded})
        shown->putBack();
}
