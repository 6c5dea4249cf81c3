// A table view over a million rows against the same over a thousand: what a frame costs must not grow with the rows.

#include "Figures.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableColumn.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

using namespace Korvan;

namespace {

constexpr int fewRows = 1000;
constexpr int manyRows = 1000000;
constexpr int columns = 20;
constexpr int runs = 5;
/// Fewer for the slow work that every run repeats.
constexpr int fitRuns = 2;
constexpr double allowedGrowth = 1.2;

/// Computes its cells, and counts how often it is asked for them.
class VirtualModel : public QAbstractTableModel
{
public:
    explicit VirtualModel(int rows) : m_rows(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        ++m_reads;
        if (m_tracking)
            m_cells.insert(qint64(index.row()) * columns + index.column());
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        if (index.column() % 3 == 0)
            return QStringLiteral("Row %1 col %2").arg(index.row()).arg(index.column());
        return index.row() * columns + index.column();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Column %1").arg(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    qint64 reads() const { return m_reads; }
    void resetReads()
    {
        m_reads = 0;
        m_cells.clear();
        m_tracking = true;
    }
    /// The cells read since the reset, however often each.
    int cellsRead() const { return m_cells.size(); }

private:
    int m_rows;
    mutable qint64 m_reads = 0;
    mutable QSet<qint64> m_cells;
    bool m_tracking = false;
};

/// One grid with its model, shown off screen at a fixed size.
struct Table
{
    explicit Table(int rows) : model(rows)
    {
        grid.resize(1000, 700);
        grid.setViewType(Grid::TableView);
        grid.rootView()->setModel(&model);
    }

    /// Shows the grid and paints it.
    void firstFrame()
    {
        grid.show();
        QCoreApplication::sendPostedEvents();
        frame();
    }

    void frame()
    {
        QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        grid.render(&painter);
    }

    GridViewPrimitiveBase *layout() const { return grid.rootView()->layout(); }
    /// The rows laid out times the columns whose headers lie at least in part inside the grid.
    int cellsOnScreen() const
    {
        int rows = 0;
        for (GridRowLayoutItem *item = layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem())
            ++rows;
        int shown = 0;
        const GridColumnHeaderLayout *header = layout()->headerLayout();
        const int scroll = layout()->scrollX();
        for (GridColumnBase *column : header->columnsOrdered()) {
            const QRect rect = header->getItem(column)->rect();
            if (rect.right() - scroll >= 0 && rect.left() - scroll < grid.width())
                ++shown;
        }
        return rows * shown;
    }
    QScrollBar *rowsBar() { return layout()->scrollVer(); }
    QScrollBar *columnsBar() { return layout()->scrollHor(); }

    VirtualModel model;
    Grid grid;
};

/// The steps measured on a table of so many rows; each call measures its step once.
class Steps
{
public:
    explicit Steps(int rows) : m_rows(rows), m_table(rows) { m_table.firstFrame(); }

    // Binding reads every row once, which is the model controller's cost; the first frame starts after it.
    double firstPaint() const
    {
        Table table(m_rows);
        return millisecondsFor([&] { table.firstFrame(); });
    }

    double pageDown()
    {
        QScrollBar *bar = m_table.rowsBar();
        bar->setValue(bar->value() + bar->pageStep());
        m_table.model.resetReads();
        const double ms = millisecondsFor([&] {
            QCoreApplication::sendPostedEvents();
            m_table.frame();
        });
        pageDownReads = m_table.model.reads();
        pageDownCells = m_table.model.cellsRead();
        cellsOnScreen = m_table.cellsOnScreen();
        return ms;
    }

    double hover()
    {
        const QPoint point(300 + (m_hoverStep++ % 7) * 11, 200);
        return millisecondsFor([&] {
            QMouseEvent move(QEvent::MouseMove, point, m_table.grid.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&m_table.grid, &move);
            m_table.frame();
        });
    }

    double sideways()
    {
        QScrollBar *bar = m_table.columnsBar();
        return millisecondsFor([&] {
            bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 100);
            m_table.frame();
        });
    }

    double resize()
    {
        m_wide = !m_wide;
        return millisecondsFor([&] {
            m_table.grid.resize(m_wide ? 1100 : 1000, m_wide ? 760 : 700);
            QCoreApplication::sendPostedEvents();
            m_table.frame();
        });
    }

    qint64 pageDownReads = 0;
    int pageDownCells = 0;
    int cellsOnScreen = 0;

private:
    int m_rows;
    Table m_table;
    int m_hoverStep = 0;
    bool m_wide = false;
};

/// Each step on a million rows against the same step on a few, measured by turns.
void measureGrowth(Figures &figures)
{
    Steps few(fewRows);
    Steps many(manyRows);
    const auto growth = [&](const char *name, double (Steps::*step)()) {
        const auto [onMany, onFew] = bestByTurns(
            runs, [&] { return (many.*step)(); }, [&] { return (few.*step)(); });
        figures.atMost(name, onMany, onFew, allowedGrowth);
    };
    const auto [firstOnMany, firstOnFew] = bestByTurns(
        runs, [&] { return many.firstPaint(); }, [&] { return few.firstPaint(); });
    figures.atMost("first paint, 1,000,000 rows", firstOnMany, firstOnFew, allowedGrowth);
    growth("page down, 1,000,000 rows", &Steps::pageDown);
    figures.atMost("cells read by a page down, 1,000,000 rows", double(many.pageDownReads),
                   double(qMax<qint64>(1, few.pageDownReads)), 1.0, "reads");
    figures.atMost("cells read by a page down against those on screen, 1,000,000 rows", double(many.pageDownCells),
                   double(many.cellsOnScreen), 1.0, "cells");
    growth("hover frame, 1,000,000 rows", &Steps::hover);
    growth("sideways scroll, 1,000,000 rows", &Steps::sideways);
    growth("resize, 1,000,000 rows", &Steps::resize);
}

/// A best fit of two columns, one of texts and one of numbers, over all rows, against measuring the same texts once
/// with the view's cell font.
void measureBestFit(Figures &figures)
{
    Table table(manyRows);
    table.firstFrame();
    GridViewBase *view = table.grid.rootView();
    const QList<int> fitted{0, 1};
    const QFontMetrics metrics(view->optionsref()->cellFont());
    const auto [fit, measure] = bestByTurns(
        fitRuns,
        [&] {
            return millisecondsFor([&] {
                for (int column : fitted)
                    qobject_cast<GridTableColumn *>(view->getColumn(column))->bestFit(BestFitAllRows);
            });
        },
        [&] {
            return millisecondsFor([&] {
                int widest = 0;
                for (int column : fitted)
                    for (int row = 0; row < manyRows; ++row) {
                        const QString text =
                            table.model.data(table.model.index(row, column), Qt::DisplayRole).toString();
                        widest = qMax(widest, metrics.horizontalAdvance(text));
                    }
                volatile int keep = widest;
                Q_UNUSED(keep)
            });
        });
    figures.atMost("best fit of two columns over all rows, 1,000,000 rows", fit, measure, 2.0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Figures figures;
    // The best fit in a process of its own: the rounds that the steps take would otherwise decide where its rows lie.
    bool met = inOwnProcess([&] {
        measureGrowth(figures);
        return figures.exitCode() == 0;
    });
    met = inOwnProcess([&] {
              measureBestFit(figures);
              return figures.exitCode() == 0;
          })
          && met;
    return met ? 0 : 1;
}
