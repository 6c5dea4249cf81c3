// What a tree of primitives adds to the drawing itself.

#include "Figures.h"

#include <KrvGraphicControl.h>
#include <KrvGraphicPrimitive.h>

#include <QApplication>
#include <QPainter>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace Korvan;

namespace {

std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};

} // namespace

// Counted while a measurement asks for it, so that what the tree adds to the drawing shows.
void *operator new(std::size_t size)
{
    if (countingAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

template <typename Work>
long allocationsFor(Work &&work)
{
    allocations = 0;
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations;
}

constexpr int Rows = 50;
constexpr int Columns = 40;
constexpr QSize CellSize(48, 20);
constexpr QSize ViewSize = {CellSize.width() * Columns, CellSize.height() * Rows};
constexpr int ClippedAway = 100000;
constexpr int Paints = 10;
/// Many: a repaint through the tree reaches its least time seldom, in a few turns of a hundred.
constexpr int Rounds = 120;
constexpr int Alignment = Qt::AlignLeft | Qt::AlignVCenter;

QString cellText(int row, int column)
{
    return QString::number(row * 1000 + column);
}

class TextPrimitive : public GraphicPrimitive
{
public:
    TextPrimitive(GraphicPrimitive *parent, const QString &text) : GraphicPrimitive(parent), m_text(text) {}

    void paintEvent(QPainter &painter) override { painter.drawText(boundedRect(), Alignment, m_text); }

private:
    QString m_text;
};

class PrimitiveView : public GraphicControl
{
public:
    explicit PrimitiveView(int clippedAway)
    {
        resize(ViewSize);
        setRoot(new GraphicPrimitive(this, nullptr));
        for (int row = 0; row < Rows; ++row)
            addRow(row, Columns);
        if (clippedAway > 0)
            addRow(Rows, clippedAway);
    }
    ~PrimitiveView() override { setRoot(nullptr); }

private:
    void addRow(int row, int cells)
    {
        auto *line = new GraphicPrimitive(rootPrimitive());
        line->setRect(QRect(0, row * CellSize.height(), width(), CellSize.height()));
        for (int column = 0; column < cells; ++column) {
            auto *cell = new TextPrimitive(line, cellText(row, column));
            cell->setRect(QRect(QPoint(column % Columns * CellSize.width(), 0), CellSize));
        }
    }
};

class PlainView : public QWidget
{
public:
    PlainView()
    {
        resize(ViewSize);
        for (int i = 0; i < Rows * Columns; ++i)
            m_texts << cellText(i / Columns, i % Columns);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int i = 0; i < m_texts.size(); ++i) {
            const QPoint corner(i % Columns * CellSize.width(), i / Columns * CellSize.height());
            painter.drawText(QRect(corner, CellSize), Alignment, m_texts.at(i));
        }
    }

private:
    QStringList m_texts;
};

} // namespace

int main(int argc, char **argv)
{
    fixHashSeed();
    QApplication app(argc, argv);
    PlainView plain;
    PrimitiveView visible(0);
    PrimitiveView crowded(ClippedAway);

    QPixmap picture(ViewSize);
    const auto paintOf = [&picture](QWidget *view) {
        return [&picture, view] {
            const double time = millisecondsFor([&] {
                for (int paint = 0; paint < Paints; ++paint)
                    view->render(&picture);
            });
            return time / Paints;
        };
    };
    // In turns, so that a busy moment of the machine does not fall on one side only.
    const auto times = bestByTurns(Rounds, paintOf(&plain), paintOf(&visible), paintOf(&crowded));

    // Warm, the tree adds no allocation of its own to what the drawing of the texts takes; what is left is the
    // painter saving its state for each primitive, as the plain loop need not.
    const auto paintAllocations = [&](QWidget *view) { return allocationsFor([&] { view->render(&picture); }); };
    const long plainAllocations = paintAllocations(&plain);
    const long treeAllocations = paintAllocations(&crowded);
    const long hitAllocations = allocationsFor([&] {
        for (int i = 0; i < Rows * Columns; ++i)
            crowded.hitTest(QPoint(i % Columns * CellSize.width() + 3, i / Columns * CellSize.height() + 3));
    });

    Figures figures;
    figures.atMost("repainting 2,000 text primitives", times[1], times[0], 1.3);
    figures.atMost("with 100,000 more that are clipped away", times[2], times[1], 1.05);
    figures.atMost("allocations while repainting them", treeAllocations, qMax(1L, plainAllocations), 1.05, "");
    figures.atMost("allocations while hit-testing 2,000 cells", hitAllocations, Rows * Columns, 0.0, "");
    return figures.exitCode();
}
