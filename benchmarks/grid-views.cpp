// The other grid views against their baselines: a frame of cards scrolling through many records against the same
// through few, and connecting a grid to an SQLite table against filling a table model with all of its rows.

#include "Figures.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGridCardView.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdlib>

using namespace Korvan;

namespace {

// The label in measureConnect() spells this count out, as the card label in main() does for
// manyCards, so a change here needs the text changed too.
constexpr int tableRows = 100000;
constexpr int fewCards = 1000;
constexpr int manyCards = 100000;
constexpr int runs = 3;
constexpr int scrollFrames = 40;

/// Records made up as they are asked for.
class Records : public QAbstractTableModel
{
public:
    explicit Records(int rows) : m_rows(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the display and edit roles carry a value; for all others an empty QVariant leaves
        // the choice to the view.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Even columns hold text and odd ones numbers: row 3 gives "Record 3 field 2" in column 2
        // and 3 * 5 + 1 = 16 in column 1.
        if (index.column() % 2 == 0)
            return QStringLiteral("Record %1 field %2").arg(index.row()).arg(index.column());
        return index.row() * 5 + index.column();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("Field %1").arg(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    int m_rows;
};

/// What a frame costs while the cards scroll a line at a time from the middle of the records.
class CardScroll
{
public:
    explicit CardScroll(int rows) : m_model(rows), m_image(1000, 700, QImage::Format_ARGB32_Premultiplied)
    {
        m_grid.resize(m_image.size());
        m_grid.setViewType(Grid::CardView);
        m_grid.rootView()->setModel(&m_model);
        m_grid.show();
        // No event loop runs here, so what the calls above have posted is delivered by hand before
        // the first frame.
        QCoreApplication::sendPostedEvents();
        frame();
        m_bar = m_grid.rootView()->layout()->scrollVer();
        // A bar that does not move would measure nothing.
        if (m_bar->maximum() <= 0 || m_bar->singleStep() <= 0)
            std::abort();
        // Starting halfway leaves half of the range for the steps of frameTime(). A scroll bar
        // clamps its value, so steps past the end would draw the same place again.
        m_bar->setValue(m_bar->maximum() / 2);
        frame();
        // Read back after a frame instead of computed, so that each run returns to the position
        // the bar really took.
        m_start = m_bar->value();
    }

    double frameTime()
    {
        // The jump back and its frame stay outside the timing, which then covers single steps
        // only, all runs starting from the same record.
        m_bar->setValue(m_start);
        frame();
        return millisecondsFor([&] {
                   for (int i = 0; i < scrollFrames; ++i) {
                       m_bar->setValue(m_bar->value() + m_bar->singleStep());
                       frame();
                   }
               })
               / scrollFrames;
    }

private:
    void frame()
    {
        // Rendering into an image paints within the call, so the time measured includes the whole
        // frame and needs no paint event from the window system.
        QPainter painter(&m_image);
        m_grid.render(&painter);
    }

    // Members are destroyed in reverse order, so the grid goes before the model that its view was
    // given. Keep the model first.
    Records m_model;
    Grid m_grid;
    QImage m_image;
    QScrollBar *m_bar = nullptr;
    int m_start = 0;
};

bool makeTable(QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec("create table items (id integer primary key autoincrement, name text, amount integer, note text)"))
        return false;
    // One transaction spans all the inserts; without it SQLite would commit each row by itself,
    // which takes far longer.
    database.transaction();
    query.prepare("insert into items (name, amount, note) values (?, ?, ?)");
    for (int i = 0; i < tableRows; ++i) {
        query.addBindValue(QString("item %1").arg(i));
        // Amounts repeat and stay below 1013: row 200 gets 1400 % 1013 = 387.
        query.addBindValue(i * 7 % 1013);
        query.addBindValue(QString("note for the row %1").arg(i));
        if (!query.exec())
            return false;
    }
    return database.commit();
}

void measureConnect(Figures &figures, QSqlDatabase &database)
{
    const auto [fill, connect] = bestByTurns(
        runs,
        [&] {
            return millisecondsFor([&] {
                QSqlTableModel model(nullptr, database);
                model.setTable("items");
                model.select();
                // SQLite does not report the size of a result, so select() fetches only a first
                // batch, and the loop is what brings in the remaining rows.
                while (model.canFetchMore())
                    model.fetchMore();
            });
        },
        [&] {
            // A new grid for each run, set up before the clock starts, so that only connect() is
            // timed and never finds the view already connected.
            DBGrid grid;
            grid.resize(800, 600);
            grid.setViewType(Grid::TableView);
            auto *view = static_cast<DBGridTableView *>(grid.rootView());
            view->setDatabase(database);
            view->setTableName("items");
            return millisecondsFor([&] {
                if (!view->connect())
                    std::abort();
            });
        });
    figures.atMost("connect to an SQLite table, 100,000 rows", connect, fill, 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    // The connection has a name and is not the default one, so each query and model must be handed
    // the database explicitly.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "bench");
    database.setDatabaseName(dir.filePath("items.sqlite"));
    if (!dir.isValid() || !database.open() || !makeTable(database))
        return 2;

    Figures figures;
    {
        // Both grids are built before the turns begin, which keeps their set-up out of the
        // figures, and the block destroys them before connecting is measured.
        CardScroll many(manyCards);
        CardScroll few(fewCards);
        const auto [onMany, onFew] = bestByTurns(
            runs, [&] { return many.frameTime(); }, [&] { return few.frameTime(); });
        figures.atMost("card scroll frame, 100,000 records", onMany, onFew, 1.2);
    }
    measureConnect(figures, database);
    return figures.exitCode();
}
