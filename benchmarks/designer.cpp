// What the designer's section surface adds to moving and drawing report items.

#include "Figures.h"

#include <dizsectionscene.h>
#include <vedadorectitem.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>

#include <memory>

namespace {

// Fills scenes with report items and times them in two comparisons: moving 500 selected items in a
// section with grid and snapping against one without, and repainting a section of 2,000 items
// against a plain scene of rectangles. Both scenes of a comparison take their places from placeOf
// and their view from viewOf, so layout and view settings don't tell them apart. Scenes, items and
// views are built before any clock starts, and main turns the collected figures into the exit
// code.
constexpr int MovedItems = 500;
constexpr int DrawnItems = 2000;
constexpr int MoveSteps = 40;
constexpr int Repaints = 20;
constexpr int Runs = 5;
constexpr QSize ViewSize(1600, 500);
constexpr QSizeF ItemSize(30, 12);

/// Items in rows across the section, as a dense report has them.
QPointF placeOf(int index, int columns)
{
    // Index 53 in 25 columns is column 3 of row 2, so it lands at (116, 40). The steps of 36 and
    // 16 leave gaps of 6 and 4 between items of 30 x 12. The column count must not be zero.
    return {8.0 + (index % columns) * 36.0, 8.0 + (index / columns) * 16.0};
}

std::unique_ptr<QGraphicsView> viewOf(QGraphicsScene *scene)
{
    auto view = std::make_unique<QGraphicsView>(scene);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameStyle(0);
    view->resize(ViewSize);
    view->show();
    // Handles the events of showing the view here, so that they don't fall into the first timed
    // run.
    QApplication::processEvents();
    return view;
}

void fill(DIZSectionScene &scene, int count, int columns)
{
    for (int index = 0; index < count; ++index) {
        auto *item = new VedadoRectItem(nullptr);
        item->setDefaultForEditor();
        item->resize(ItemSize);
        scene.addItemForEditor(item, true);
        item->setPos(placeOf(index, columns));
    }
}

void setGrid(DIZSectionScene &scene, bool on)
{
    scene.setShowGrid(on);
    scene.setSnapX(on);
    scene.setSnapY(on);
}

/// Drags the whole selection across the section, one repaint a step, as the view does while the mouse moves.
class MovingSelection
{
public:
    explicit MovingSelection(bool grid) : m_scene(nullptr, nullptr)
    {
        fill(m_scene, MovedItems, 25);
        setGrid(m_scene, grid);
        // The list is taken once, so that the timed loop doesn't pay for asking the scene.
        m_items = m_scene.items();
        for (QGraphicsItem *item : qAsConst(m_items))
            item->setSelected(true);
        m_view = viewOf(&m_scene);
    }

    double once()
    {
        return millisecondsFor([&] {
            for (int step = 0; step < MoveSteps; ++step) {
                // Even steps add (7, 5) and odd steps take it away; with an even MoveSteps the
                // offsets cancel out over a run, 20 against 20.
                const QPointF delta(step % 2 ? -7 : 7, step % 2 ? -5 : 5);
                for (QGraphicsItem *item : qAsConst(m_items))
                    item->setPos(item->pos() + delta);
                // Paints at once; update() would let several steps merge into a single paint.
                m_view->viewport()->repaint();
            }
        });
    }

private:
    // Declared before the view, so that the view is destroyed while its scene still exists.
    DIZSectionScene m_scene;
    QList<QGraphicsItem *> m_items;
    std::unique_ptr<QGraphicsView> m_view;
};

double repaint(QGraphicsView &view)
{
    return millisecondsFor([&] {
        for (int repaint = 0; repaint < Repaints; ++repaint)
            view.viewport()->repaint();
    });
}

void compareRepaints(Figures &figures)
{
    DIZSectionScene section(nullptr, nullptr);
    fill(section, DrawnItems, 40);
    setGrid(section, true);
    const auto sectionView = viewOf(&section);

    QGraphicsScene plain(0, 0, ViewSize.width(), ViewSize.height());
    for (int index = 0; index < DrawnItems; ++index) {
        auto *item = plain.addRect(QRectF(QPointF(), ItemSize));
        item->setPos(placeOf(index, 40));
    }
    const auto plainView = viewOf(&plain);

    const auto [onSection, onPlain] = bestByTurns(
        Runs, [&] { return repaint(*sectionView); }, [&] { return repaint(*plainView); });
    figures.atMost("repainting a section of 2,000 items", onSection, onPlain, 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Figures figures;
    MovingSelection withGrid(true);
    MovingSelection withoutGrid(false);
    const auto [gridded, free] = bestByTurns(
        Runs, [&] { return withGrid.once(); }, [&] { return withoutGrid.once(); });
    figures.atMost("moving 500 selected items, grid and snapping on", gridded, free, 2);
    compareRepaints(figures);
    return figures.exitCode();
}
