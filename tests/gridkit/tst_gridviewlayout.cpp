/*
 * Puts panels of known size hints into the areas of a grid view layout and checks the rectangles,
 * colours and hit tests that come out. Each test builds its own Scene and a Layout that makes
 * itself the root, then changes hints, visibility or orientation and measures again. The expected
 * numbers rest on a view of 300 by 200.
 */
#include "SceneFixture.h"

#include <KrvGridViewLayoutPrimitive.h>

#include <QTest>

using namespace Korvan;

namespace {

class Panel : public GraphicPrimitive
{
public:
    // Transparency lets the area's own background show through the panel, which the colour checks
    // in vertical() need.
    Panel(GraphicPrimitive *area, const QSize &hint) : GraphicPrimitive(area), hint(hint) { setTransparent(true); }
    QSize sizeHint() override { return hint; }

    QSize hint;
};

class Layout : public GridViewLayoutPrimitive
{
public:
    explicit Layout(Scene &scene) : GridViewLayoutPrimitive(&scene) { scene.setRoot(this); }

    void paintHeaderBackground(QPainter &painter, const QRect &rect) override { painter.fillRect(rect, Qt::cyan); }
    void orientationChanged() override
    {
        ++turns;
        updateLayout();
    }

    int turns = 0;
    // The base class is built before these members, so its areas already exist here. Declaration
    // order matters: groupPanel is created before findPanel and so lies above it in the header. A
    // hint width of 0 ends up as the full width of 300, while findPanel keeps its 80.
    Panel *groupPanel = new Panel(headerArea(), {0, 20});
    Panel *findPanel = new Panel(headerArea(), {80, 10});
    Panel *columns = new Panel(columnsArea(), {60, 25});
    Panel *rows = new Panel(centralRowsArea(), {1, 1});
    Panel *summary = new Panel(bottomRowsArea(), {40, 15});
    Panel *filter = new Panel(footerArea(), {0, 35});
};

} // namespace

class GridViewLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCursor::setPos(700, 500); }

    void vertical()
    {
        Scene scene;
        auto *layout = new Layout(scene);
        QCOMPARE(layout->groupPanel->rect(), QRect(0, 0, 300, 20));
        QCOMPARE(layout->findPanel->rect(), QRect(0, 20, 80, 10));
        QCOMPARE(layout->columnsArea()->rect(), QRect(0, 30, 300, 25));
        // The rows get what the others leave: 200 - 30 - 25 - 15 = 130.
        QCOMPARE(layout->centralRowsArea()->rect(), QRect(0, 55, 300, 130));
        QCOMPARE(layout->rows->rect(), QRect(0, 0, 300, 130));
        QCOMPARE(layout->bottomRowsArea()->rect(), QRect(0, 185, 300, 15));

        // The bar takes its room from all areas, and moves none of them.
        layout->footerArea()->setVisibility(true);
        // A height of 1000 exceeds the 95 pixels left between 55 and 150, so the automatic bar
        // appears.
        layout->setViewSize({10, 1000});
        layout->setOverflowY(Layout::OverflowAuto);
        layout->scrollVer()->setValue(50);
        layout->updateLayout();
        const int width = 300 - layout->scrollVer()->sizeHint().width();
        QCOMPARE(layout->footerArea()->rect(), QRect(0, 165, width, 35));
        QCOMPARE(layout->bottomRowsArea()->rect(), QRect(0, 150, width, 15));
        QCOMPARE(scene.colorAt(5, 29), Qt::cyan);
        QCOMPARE(scene.colorAt(5, 199), Qt::cyan);

        // Header, columns, summary and footer need 30 + 25 + 15 + 35 = 105, more than 60, so the
        // rows' height must stop at 0 and not go negative.
        layout->setHeight(60);
        QCOMPARE(layout->centralRowsArea()->height(), 0);
    }

    void horizontal()
    {
        Scene scene;
        auto *layout = new Layout(scene);
        layout->setOrientation(Qt::Horizontal);
        // Setting the same orientation again must not call orientationChanged() a second time.
        layout->setOrientation(Qt::Horizontal);
        QCOMPARE(layout->turns, 1);
        QCOMPARE(layout->columnsArea()->rect(), QRect(0, 30, 60, 170));
        QCOMPARE(layout->centralRowsArea()->rect(), QRect(60, 30, 200, 170));
        QCOMPARE(layout->bottomRowsArea()->rect(), QRect(260, 30, 40, 170));
        layout->columnsArea()->setVisibility(false);
        layout->updateLayout();
        QCOMPARE(layout->centralRowsArea()->rect(), QRect(0, 30, 260, 170));
    }

    void areaHintCountsHiddenChildrenAndBordersForEach()
    {
        Scene scene;
        auto *layout = new Layout(scene);
        layout->headerArea()->setBorder(1);
        layout->groupPanel->setVisibility(false);
        layout->updateLayout();
        // Width is the widest hint plus both borders, 80 + 2. Height adds both borders for each
        // child, hidden or not: (20 + 2) + (10 + 2) = 34.
        QCOMPARE(layout->headerArea()->sizeHint(), QSize(82, 34));
        QCOMPARE(layout->findPanel->top(), 0);
    }

    void childWithoutHeightCoversNoOther()
    {
        Scene scene;
        auto *layout = new Layout(scene);
        layout->groupPanel->hint = {0, 0};
        layout->updateLayout();
        QCOMPARE(layout->groupPanel->rect(), QRect(0, 0, 300, 0));
        QCOMPARE(layout->findPanel->rect(), QRect(0, 0, 80, 10));
    }

    void footerSlides()
    {
        Scene scene;
        auto *layout = new Layout(scene);
        const GraphicPrimitive *footer = layout->footerArea();
        layout->footerArea()->setVisibility(true);
        layout->setFooterAutoHide(true);
        layout->updateLayout();
        // Only a strip of 5 pixels is kept free for the hidden footer: 200 - 5 - 15 = 180.
        QCOMPARE(layout->bottomRowsArea()->top(), 180);
        QTRY_COMPARE(footer->top(), 195);

        // In, out and in again before the first step.
        for (const int y : {197, 100, 197})
            sendMouse(scene, QEvent::MouseMove, {10, y});
        QTRY_COMPARE(footer->top(), 165);
        // Slid out, the footer lies over the summary rows, which still start at 180.
        QCOMPARE(scene.hitTest({10, 185}), footer);

        // Coming back during the delay keeps it out.
        const auto *timer = layout->findChild<QTimer *>();
        // The timer must have run out first, or the check after showFooter() would not show that
        // it stopped the delay begun by hideFooter().
        QTRY_VERIFY(!timer->isActive());
        layout->hideFooter();
        layout->showFooter();
        QVERIFY(!timer->isActive());

        QElapsedTimer sinceLeaving;
        sinceLeaving.start();
        sendMouse(scene, QEvent::MouseMove, {10, 100});
        QTRY_COMPARE(footer->top(), 195);
        QVERIFY(sinceLeaving.elapsed() >= 450);
    }
};

QTEST_MAIN(GridViewLayoutTest)
#include "tst_gridviewlayout.moc"
