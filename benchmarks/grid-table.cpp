// Fitting a table column to a million rows, against measuring the same texts once with one QFontMetrics.

#include "Figures.h"

#include <KrvGrid.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridScaling.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QRandomGenerator>

using namespace Korvan;

namespace {

constexpr int manyRows = 1000000;
constexpr int runs = 3;
/// Keeps the measuring loop from being optimised away.
volatile int widestSeen = 0;

// The values double as the model's column indexes, so ColumnCount must stay last.
enum Column { Word, Country, Number, ColumnCount };

class MemoryModel : public QAbstractTableModel
{
public:
    explicit MemoryModel(int rows) : m_words(rows), m_countries(rows)
    {
        // The fixed seed gives every run of the program the same texts.
        QRandomGenerator random(1);
        for (int row = 0; row < rows; ++row) {
            // bounded(7) yields 0 to 6, so a word has 6 to 12 letters, each upper or lower case by
            // an even chance.
            for (int length = 6 + random.bounded(7); length > 0; --length)
                m_words[row] += QChar((random.bounded(2) ? 'a' : 'A') + random.bounded(26));
            // Only twenty different texts, "Country 0" to "Country 19", over all the rows.
            m_countries[row] = QString("Country %1").arg(random.bounded(20));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_words.size(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case Word:
            return m_words[index.row()];
        case Country:
            return m_countries[index.row()];
        // Number stores nothing: its value is the row's own index.
        default:
            return index.row();
        }
    }
    // Goes through data(), so a number comes out as its decimal text.
    QString text(int row, int column) const { return data(index(row, column), Qt::DisplayRole).toString(); }

private:
    QVector<QString> m_words;
    QVector<QString> m_countries;
};

/// The texts that the column shows.
QStringList textsOf(const MemoryModel &model, int column)
{
    // Filled before any timing, so that the plain pass pays for font work alone. The loop runs to
    // manyRows without asking rowCount(), so the model must have at least that many rows.
    QStringList texts;
    texts.reserve(manyRows);
    for (int row = 0; row < manyRows; ++row)
        texts << model.text(row, column);
    return texts;
}

/// One pass of the font's advance over the texts.
double measureTexts(const QStringList &texts, const QFont &font)
{
    return millisecondsFor([&] {
        // Made inside the clock, so each pass also pays for setting up its metrics.
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &text : texts)
            widest = qMax(widest, metrics.horizontalAdvance(text));
        widestSeen = widest;
    });
}

/// The header of a column; made here, with the header layout's items, where the view layout makes none.
GridTableColumnPrimitive *headerOf(GridTableView *view, GridTableColumn *column)
{
    GridTableViewPrimitive *layout = view->layout();
    GridColumnHeaderLayout *items = layout->headerLayout();
    if (GridTableHeaderGraphic *header = layout->columnHeader())
        return header->getPrimitiveByColumn(column);
    // Static, so the first call makes it for its own view and later columns share it; the function
    // therefore serves one view per process.
    static GridTableHeaderGraphic *header = new GridTableHeaderGraphic(view, layout->columnsArea());
    // A column may already have its item from an earlier call or from the layout, and is added
    // only if it has none.
    if (!items->getItem(column))
        items->addItem(column);
    header->columnCreated(column);
    items->updateMetrics();
    return header->getPrimitiveByColumn(column);
}

double fitColumn(GridTableColumnPrimitive *header)
{
    // The width goes to the volatile so that the call's result counts as used, as in
    // measureTexts().
    return millisecondsFor([&] { widestSeen = header->calculateColumnBestSizeHint(BestFitAllRows).width(); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MemoryModel model(manyRows);
    Grid grid;
    grid.resize(800, 600);
    grid.setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);

    Figures figures;
    // The grid's font at the view's zoom, so that the plain pass measures at the scale the view is
    // set to.
    const QFont font = krv_font_apply_scale(grid.font(), view->optionsref()->zoomFactor());
    // Two opposite cases: words that hardly ever repeat, and twenty texts that each recur about
    // 50,000 times.
    const struct
    {
        const char *name;
        Column column;
    } fits[] = {{"best fit, a million distinct words", Word}, {"best fit, a million rows of 20 countries", Country}};
    for (const auto &fit : fits) {
        auto *column = static_cast<GridTableColumn *>(view->getColumn(fit.column));
        // The texts and the header are prepared once per column, outside the timed turns.
        const QStringList texts = textsOf(model, fit.column);
        GridTableColumnPrimitive *header = headerOf(view, column);
        const auto [fitting, measuring] = bestByTurns(
            runs, [&] { return fitColumn(header); }, [&] { return measureTexts(texts, font); });
        // Fitting may take up to twice the plain pass, which has its texts ready in a list.
        figures.atMost(fit.name, fitting, measuring, 2);
    }
    return figures.exitCode();
}
