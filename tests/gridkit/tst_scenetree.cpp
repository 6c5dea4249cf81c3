/*
 * Builds small trees of primitives in a scene and checks how they are stacked, clipped, mapped,
 * painted, printed, scrolled and deleted, and how widgets embedded in them get their input and
 * reach the screen. Most tests compare colorAt(), which shows what was painted, with hitTest(),
 * which shows who would get the mouse, because the two have to agree on clips, masks and
 * scrolling. Local subclasses of the primitives count or record calls where pixels are not enough.
 * Each test owns its scene, and the primitives go with it unless a test deletes them earlier.
 */
#include "ActiveWindow.h"
#include "SceneFixture.h"

#include <KrvBufferedGraphicPrimitive.h>
#include <KrvEmbedGraphicPrimitive.h>
#include <KrvScrollableGraphicPrimitive.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Korvan;
using Scrollable = ScrollableGraphicPrimitive;

namespace {

// The content size is set directly and does not come from children, so a test can try bars without
// any content.
Scrollable *scrollArea(Scene &scene, const QRect &rect, const QSize &content)
{
    auto *area = new Scrollable(scene.rootPrimitive());
    area->setRect(rect);
    area->setViewSize(content);
    area->setOverflow(Scrollable::OverflowAuto);
    return area;
}

// The parameter lets a test embed through a subclass of its own. The widget may be null and be set
// later; once set, it is deleted along with the primitive.
template <typename Embed = EmbedGraphicPrimitive>
Embed *embed(Scene &scene, QWidget *widget, const QRect &rect)
{
    auto *primitive = new Embed(&scene, scene.rootPrimitive());
    primitive->setRect(rect);
    primitive->setWidget(widget);
    return primitive;
}

} // namespace

class SceneTreeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The scroll bar geometry expected below depends on the style: its bars are 16 pixels thick.
    void initTestCase() { QApplication::setStyle("Windows"); }

    void zOrder()
    {
        Scene scene;
        auto *earlier = new Probe(scene, "earlier", {10, 10, 50, 50}, Qt::red);
        auto *later = new Probe(scene, "later", {30, 30, 50, 50}, Qt::blue);
        // At equal z-index the earlier sibling is painted on top, while the hit test answers with
        // the later one.
        QCOMPARE(scene.colorAt(40, 40), Qt::red);
        QCOMPARE(scene.hitTest({40, 40}), later);

        auto *child = new Probe(scene, earlier, "child", {25, 25, 10, 10}, Qt::green);
        // Without a z-index of its own a primitive lies one above its parent: root 0, earlier 1,
        // child 2. Below, the child follows its parent from 10 to 11.
        QCOMPARE(child->zIndex(), 2);
        QCOMPARE(scene.hitTest({40, 40}), child);
        later->setZIndex(10);
        QCOMPARE(scene.colorAt(40, 40), Qt::blue);
        QCOMPARE(scene.hitTest({40, 40}), later);
        earlier->setZIndex(10);
        QCOMPARE(child->zIndex(), 11);
        QCOMPARE(scene.colorAt(40, 40), Qt::green);

        QMultiMap<int, KrvPaintData> map;
        // This overload paints nothing but collects entries by z-index. The child's position is
        // the sum of the offsets less the scroll: 5 + 10 + 25 - 0 = 40 and 5 + 10 + 25 - 2 = 38.
        scene.rootPrimitive()->paint(5, 5, 0, 2, 0.5, scene.rect(), map);
        QCOMPARE(map.keys(), (QList<int>{0, 10, 10, 11}));
        // QMultiMap lists equal keys with the newest first. The later sibling was inserted last,
        // so it comes before the earlier one and ends up beneath it.
        QCOMPARE(map.values().at(1).primitive, later);
        QCOMPARE(map.last().position, QPoint(40, 38));
        QCOMPARE(map.last().opacity, 0.5);
    }

    void whatIsHiddenOrTransparent()
    {
        Scene scene;
        auto *parent = new Probe(scene, "parent", {10, 10, 50, 50}, Qt::red);
        auto *child = new Probe(scene, parent, "child", {0, 0, 20, 20}, Qt::green);
        // A transparent primitive lets the mouse through, its children do not: the second point is
        // on the parent alone and falls to the root.
        parent->setTransparent(true);
        QCOMPARE(scene.hitTest({15, 15}), child);
        QCOMPARE(scene.hitTest({50, 50}), scene.rootPrimitive());
        parent->setChildrenDrawable(false);
        QCOMPARE(scene.colorAt(15, 15), Qt::red);
        parent->setVisibility(false);
        // The child's own flag is untouched; being on screen depends on the ancestors too.
        QVERIFY(!child->visibleOnScreen());
        QCOMPARE(scene.colorAt(15, 15), Qt::white);
        QCOMPARE(scene.hitTest({15, 15}), scene.rootPrimitive());
    }

    void clippingAndOpacity()
    {
        Scene scene;
        auto *parent = new Probe(scene, "parent", {10, 10, 100, 50}, Qt::yellow);
        parent->setBorder(2, 3, 1, 1);
        // Larger than its parent on all four sides, so that each edge seen is made by clipping.
        auto *child = new Probe(scene, parent, "child", {-50, -50, 400, 400}, Qt::blue);
        const auto row = [&](std::initializer_list<int> xs) {
            QList<QColor> colors;
            for (const int x : xs)
                colors << scene.colorAt(x, 30);
            return colors;
        };
        // The left border of 2 covers 10 and 11, the right one of 3 covers 107 to 109, and the
        // child shows from 12 to 106 in between.
        QCOMPARE(row({9, 10, 11, 12, 106, 107, 109, 110}),
                 (QList<QColor>{Qt::white, Qt::black, Qt::black, Qt::blue, Qt::blue, Qt::black, Qt::black, Qt::white}));
        QCOMPARE(scene.colorAt(50, 10), Qt::black);
        QCOMPARE(scene.colorAt(50, 59), Qt::black);
        // The border belongs to the parent, even where the child's rectangle extends beneath it.
        QCOMPARE(scene.hitTest({107, 30}), parent);

        // A masked child shows only within the mask's rectangle, and as none has been set yet, it
        // vanishes.
        parent->mask()->addGP(child);
        QCOMPARE(scene.colorAt(50, 30), Qt::yellow);
        // The mask is measured from inside the border: 10 + 2 + 20 = 32, and a width of 10 reaches
        // to 41. The hit test follows the same limits.
        parent->mask()->setRect({20, 0, 10, 50});
        QCOMPARE(row({31, 32, 41, 42}), (QList<QColor>{Qt::yellow, Qt::blue, Qt::blue, Qt::yellow}));
        QCOMPARE(scene.hitTest({31, 30}), parent);
        QCOMPARE(scene.hitTest({32, 30}), child);
        parent->mask()->clear();

        // Borders that leave less than no room leave none.
        parent->setBorder(70, 70, 0, 0);
        // The width inside would be 100 - 140 = -40. It has to count as zero, or the child would
        // be found here.
        QCOMPARE(scene.hitTest({60, 30}), parent);

        auto *faint = new Probe(scene, "faint", {150, 10, 50, 50});
        faint->setOpacity(0.5);
        (new Probe(scene, faint, "fainter", {0, 0, 50, 50}, Qt::black))->setOpacity(0.5);
        // Opacities multiply down the tree: 0.5 * 0.5 leaves a quarter of black over white, 255 *
        // 0.75, about 191.
        QVERIFY(qAbs(scene.colorAt(160, 20).red() - 191) <= 1);
    }

    void mappingUnderAScrolledParent()
    {
        Scene scene;
        auto *area = new Scrollable(scene.rootPrimitive());
        area->setRect({10, 20, 200, 150});
        area->setBorder(3);
        area->setScrollX(30);
        area->setScrollY(7);
        auto *moving = new Probe(scene, area, "moving", {50, 50, 20, 20}, Qt::red);
        auto *fixed = new Probe(scene, area, "fixed", {50, 50, 20, 20}, Qt::blue);
        fixed->setBorderLeft(2);
        // Exempts the primitive from horizontal scrolling alone; it still moves with scrollY.
        Scrollable::setFixedGPX(fixed, true);

        // Parent, border and place less the scroll: 10 + 3 + 50 - 30 = 33 and 20 + 3 + 50 - 7 =
        // 66. The fixed one skips the 30 and lands at 63.
        QCOMPARE(moving->translateToSiteRect(moving->rect()), QRect(33, 66, 20, 20));
        QCOMPARE(fixed->translateFromSiteRect(QRect(63, 66, 20, 20)), fixed->rect());
        // Points count from inside the primitive's own border, rectangles from its outer edge: 63
        // + 2 + 1 = 66, while there is no top border to add to 66 + 1.
        QCOMPARE(fixed->mapToSite({1, 1}), QPoint(66, 67));
        QCOMPARE(fixed->mapFromGlobal(scene.mapToGlobal({66, 67})), QPoint(1, 1));
        QCOMPARE(area->mapToSite({0, 0}), QPoint(13, 23));
        // Viewport points start at the outer corner with the scroll added, so the border of 3 does
        // not enter: 10 - 10 + 30 = 30.
        QCOMPARE(area->mapViewportFromSite({10, 20}), QPoint(30, 7));
        QCOMPARE(scene.colorAt(33, 66), Qt::red);
        QCOMPARE(scene.hitTest({63, 66}), fixed);
        QCOMPARE(scene.hitTest({62, 66}), area);
    }

    void printsASubtreeAtTheOrigin()
    {
        Scene scene;
        auto *parent = new Probe(scene, "parent", {500, 500, 20, 20}, Qt::red);
        new Probe(scene, parent, "child", {10, 10, 50, 50}, Qt::blue);
        // Printing has to work on a locked scene as well, and must not use up the repaint already
        // requested, as the last check shows.
        scene.locked = true;
        parent->update();
        QImage page(40, 40, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        parent->print(painter);
        QCOMPARE(page.pixelColor(0, 0), Qt::red);
        QCOMPARE(page.pixelColor(19, 19), Qt::blue);
        // The child reaches beyond its parent's 20 pixels and is cut there on paper too.
        QCOMPARE(page.pixelColor(20, 20), Qt::white);
        QVERIFY(parent->isUpdating());
    }

    void printedPrimitivesFindThePainterAsTheFirstOneDid()
    {
        // Primitives shown whole are printed without save() and restore(): what one leaves set must not reach the
        // next, nor the caller.
        Scene scene;
        auto *parent = new Probe(scene, "parent", {500, 500, 40, 40});
        auto *tidy = new Probe(scene, parent, "tidy", {20, 0, 10, 10});
        // Created after its sibling, which makes it the one printed first; the tidy handler
        // verifies that.
        auto *messy = new Probe(scene, parent, "messy", {0, 0, 10, 10});
        QImage page(40, 40, QImage::Format_RGB32);
        QPainter painter(&page);
        // Values other than the painter's defaults, so that a reset to defaults would not pass for
        // a restored state.
        painter.setPen(QPen(Qt::darkGreen, 2));
        painter.setFont(QFont("Sans", 7));
        // Takes in what a primitive might leave changed, except the transform, which rightly
        // differs from one primitive to the next and is compared apart.
        const auto state = [&painter] {
            return QVariantList{painter.pen(),
                                painter.brush(),
                                painter.font(),
                                painter.opacity(),
                                int(painter.renderHints()),
                                int(painter.compositionMode()),
                                painter.background(),
                                int(painter.backgroundMode()),
                                int(painter.layoutDirection())};
        };
        const QVariantList before = state();
        QVariantList messyFound;
        QVariantList tidyFound;
        QTransform messyTransform;
        QTransform tidyTransform;
        messy->on["paint"] = [&] {
            messyFound = state();
            messyTransform = painter.worldTransform();
            painter.setPen(Qt::red);
            painter.setBrush(Qt::blue);
            painter.setFont(QFont("Serif", 20));
            painter.setOpacity(0.5);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setCompositionMode(QPainter::CompositionMode_Xor);
            painter.setBackground(Qt::yellow);
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setLayoutDirection(Qt::RightToLeft);
            painter.translate(7, 9);
        };
        tidy->on["paint"] = [&] {
            // A failure here leaves just the lambda, but tidyFound then stays empty and the
            // comparison after printing fails.
            QVERIFY(!messyFound.isEmpty());
            tidyFound = state();
            tidyTransform = painter.worldTransform();
        };
        parent->print(painter);
        QCOMPARE(messyFound, before);
        QCOMPARE(tidyFound, before);
        // Exactly the 20 pixels between the siblings may separate the two transforms; the (7, 9)
        // that the messy one added must be gone.
        QCOMPARE(tidyTransform, messyTransform * QTransform::fromTranslate(20, 0));
        QCOMPARE(state(), before);
        QVERIFY(painter.worldTransform().isIdentity());
    }

    void aCutPrimitiveLeavesThePageClipAsItWas_data()
    {
        QTest::addColumn<bool>("cutLast");
        QTest::newRow("a whole one follows") << false;
        QTest::newRow("the cut one is the last") << true;
    }

    void aCutPrimitiveLeavesThePageClipAsItWas()
    {
        // On a clipped page a primitive that is cut has its own clip, which must end with it, also when it is the
        // last one printed.
        QFETCH(bool, cutLast);
        Scene scene;
        auto *parent = new Probe(scene, "parent", {500, 500, 30, 30});
        // Of two siblings the later one is printed first.
        Probe *cut = nullptr;
        // The order of creation decides which is printed last, hence the two places where the cut
        // one is made.
        if (cutLast)
            cut = new Probe(scene, parent, "cut", {20, 20, 20, 20}, Qt::red);
        auto *whole = new Probe(scene, parent, "whole", {0, 0, 10, 10}, Qt::blue);
        if (!cutLast)
            cut = new Probe(scene, parent, "cut", {20, 20, 20, 20}, Qt::red);
        QImage page(40, 40, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // Smaller than the page, so a clip lost on the way shows in the strip from 35 to 39.
        const QRect printable(0, 0, 35, 35);
        painter.setClipRect(printable);
        QStringList order;
        QRegion clipOfWhole;
        cut->on["paint"] = [&] {
            order << "cut";
            // In its own coordinates the primitive keeps 10 by 10 pixels, since it starts at 20
            // and its parent ends at 30.
            QCOMPARE(painter.clipRegion(), QRegion(0, 0, 10, 10));
            // Paints past all four sides, so the clip alone limits the green to 20 to 29 on the
            // page.
            painter.fillRect(-20, -20, 40, 40, Qt::green);
        };
        whole->on["paint"] = [&] {
            order << "whole";
            clipOfWhole = painter.clipRegion();
        };
        parent->print(painter);
        QCOMPARE(order, cutLast ? QStringList({"whole", "cut"}) : QStringList({"cut", "whole"}));
        // The whole one sits at the page's origin, where its coordinates are those of the page, so
        // the regions can be compared directly.
        QCOMPARE(clipOfWhole, QRegion(printable));
        QCOMPARE(painter.clipRegion(), QRegion(printable));
        QCOMPARE(page.pixelColor(25, 25), Qt::green);
        QCOMPARE(page.pixelColor(19, 25), Qt::white);
        QCOMPARE(page.pixelColor(30, 25), Qt::white);
        QCOMPARE(page.pixelColor(5, 5), Qt::blue);
        // Filling the whole page after printing shows the clip actually in force: black within 35,
        // white beyond.
        painter.fillRect(page.rect(), Qt::black);
        QCOMPARE(page.pixelColor(34, 34), Qt::black);
        QCOMPARE(page.pixelColor(36, 36), Qt::white);
    }

    void repaintRequests()
    {
        // Counts the repaint requests that get through and records the area painted. The
        // using-declaration for update() is needed because the override would otherwise hide the
        // overload without arguments.
        struct Recorder : GraphicPrimitive
        {
            using GraphicPrimitive::GraphicPrimitive;
            using GraphicPrimitive::update;
            void update(const QRect &rect) override
            {
                ++requests;
                GraphicPrimitive::update(rect);
            }
            void paintEvent(QPainter &painter) override { painted |= painter.clipBoundingRect().toRect(); }
            int requests = 0;
            QRect painted;
        };
        Scene scene;
        auto *recorder = new Recorder(scene.rootPrimitive());
        recorder->setBorder(4);
        QVERIFY(showActive(scene));
        // Lets the first paints of the shown window pass, so they do not mix with the requests
        // counted next.
        QCoreApplication::processEvents();

        recorder->painted = {};
        recorder->update();
        recorder->update();
        // The second call finds a request still pending and adds none.
        QCOMPARE(recorder->requests, 1);
        // update() redraws rect(), which takes in the border, whereas repaint() keeps to
        // boundedRect().
        QTRY_COMPARE(recorder->painted, recorder->rect());
        recorder->painted = {};
        recorder->repaint();
        QTRY_COMPARE(recorder->painted, recorder->boundedRect());

        scene.locked = true;
        recorder->painted = {};
        recorder->update();
        // A locked scene still discharges the request, otherwise later updates would be held for
        // pending, yet it paints nothing.
        QTRY_VERIFY(!recorder->isUpdating());
        QVERIFY(recorder->painted.isNull());
    }

    void deletionWhilePainting()
    {
        Scene scene;
        auto *victim = new Probe(scene, "victim", {0, 0, 50, 50}, Qt::red);
        auto *first = new Probe(scene, "first", {100, 0, 50, 50}, Qt::blue);
        first->setBorder(1);
        // The victim, being the earlier sibling, is still waiting to be painted when it is
        // deleted, so the scene must pass over it. The painting primitive comes last, because the
        // handler belongs to it.
        first->on["paint"] = [=] {
            delete victim;
            delete first;
        };
        QCOMPARE(scene.colorAt(10, 10), Qt::white);
    }

    void childrenDieInOrderAndMayTakeSiblings()
    {
        struct Mortal : GraphicPrimitive
        {
            Mortal(GraphicPrimitive *parent, QList<int> &deaths) : GraphicPrimitive(parent), deaths(deaths)
            {
                // The base constructor has already entered this child in the parent's list, so the
                // ids run from 1 to 4.
                setId(parent->childrenGP().size());
            }
            ~Mortal() override
            {
                // The id is noted before the companion dies, which makes the list show the true
                // order: 1, its companion 3, then 2 and 4.
                deaths << id();
                delete companion;
            }
            QList<int> &deaths;
            Mortal *companion = nullptr;
        };
        QList<int> deaths;
        Scene scene;
        Mortal *mortals[4];
        for (Mortal *&mortal : mortals)
            mortal = new Mortal(scene.rootPrimitive(), deaths);
        mortals[0]->companion = mortals[2];
        // Replacing the root deletes the old one. While it goes through its children, the first
        // removes another from the list, which must neither be deleted twice nor upset the walk.
        scene.setRoot(nullptr);
        QCOMPARE(deaths, (QList<int>{1, 3, 2, 4}));
    }

    void bufferIsRedrawnOnlyWhenStale()
    {
        struct Buffered : BufferedGraphicPrimitive
        {
            using BufferedGraphicPrimitive::BufferedGraphicPrimitive;
            void paintToBuffer(QPainter &painter) override
            {
                ++drawn;
                painter.fillRect(0, 0, 5, 5, Qt::red);
            }
            int drawn = 0;
        };
        Scene scene;
        auto *buffered = new Buffered(&scene, scene.rootPrimitive());
        buffered->setBorder(2);
        // The buffer starts inside the border of 2, so its red square covers 2 to 6.
        QCOMPARE(scene.colorAt(6, 6), Qt::red);
        QCOMPARE(scene.colorAt(7, 7), Qt::white);
        // Moving leaves the buffer valid, hence still one drawing after several paints; the update
        // and the new width cost one each.
        buffered->setLeft(10);
        scene.grab();
        QCOMPARE(buffered->drawn, 1);
        buffered->update();
        scene.grab();
        buffered->setWidth(30);
        scene.grab();
        QCOMPARE(buffered->drawn, 3);
    }

    void barsFollowTheContent()
    {
        Scene scene;
        scene.show();
        Scrollable *area = scrollArea(scene, {10, 10, 200, 100}, {});
        // The room left when both bars are shown: 200 - 16 and 100 - 16.
        QCOMPARE(area->minBoundedSize(), QSize(184, 84));
        // One bar can call for the other. Content of 210 by 90 needs the horizontal bar, which
        // leaves 84 in height, so the vertical one follows; at 210 by 84 it just fits. Content of
        // 190 by 90 fits without bars and must not get them merely for exceeding 184 by 84.
        const struct
        {
            QSize content;
            bool horizontal;
            bool vertical;
        } cases[] = {{{150, 50}, false, false}, {{210, 90}, true, true},   {{190, 90}, false, false},
                     {{190, 110}, true, true},  {{150, 150}, false, true}, {{210, 84}, true, false}};
        for (const auto &expected : cases) {
            area->setViewSize(expected.content);
            scene.updateLayout();
            QCOMPARE(area->scrollHor()->isVisible(), expected.horizontal);
            QCOMPARE(area->scrollVer()->isVisible(), expected.vertical);
        }

        area->setViewSize({300, 300});
        scene.updateLayout();
        QCOMPARE(area->viewRect(), QRect(10, 10, 300, 300));
        QCOMPARE(area->scrollHor()->geometry(), QRect(10, 94, 184, 16));
        QCOMPARE(area->scrollVer()->geometry(), QRect(194, 10, 16, 84));
        // The range is content less visible part, 300 - 184 = 116, and a page is that visible
        // part.
        QCOMPARE(area->scrollHor()->maximum(), 116);
        QCOMPARE(area->scrollHor()->pageStep(), 184);
        new Probe(scene, area, "content", {0, 0, 300, 300}, Qt::red);
        // The corner between the bars belongs to the area itself: the content is neither painted
        // nor hit there.
        QCOMPARE(scene.colorAt(200, 100), Qt::white);
        QCOMPARE(scene.hitTest({200, 100}), area);

        area->scrollHor()->setValue(100);
        QCOMPARE(area->scrollX(), 100);
        area->setViewSize({190, 50});
        area->setOverflowY(Scrollable::OverflowScroll);
        // The forced vertical bar leaves 184 of the width, so content of 190 can scroll by 6 at
        // most, and the old 100 is cut down to that.
        QCOMPARE(area->scrollX(), 6);

        scene.rootPrimitive()->setVisibility(false);
        area->updateScrollBars();
        // The area's wish to show a bar and the widget's visibility are two things: under a hidden
        // root the wish remains and the widget hides.
        QVERIFY(area->isVerScrollBarVisible() && area->scrollVer()->isHidden());
    }

    void scrollingByWheelAndBar()
    {
        // Can refuse scrolling by its bar, and can delete itself in the very event that the bar
        // sets off.
        struct Area : Scrollable
        {
            using Scrollable::Scrollable;
            bool canScrollY() const override { return scrolls; }
            void scrollYEvent(int) override
            {
                if (doomed)
                    delete this;
            }
            bool scrolls = false;
            bool doomed = false;
        };
        Scene scene;
        scene.show();
        auto *area = new Area(scene.rootPrimitive());
        // With nothing to scroll, the wheel event is left unaccepted, so that others may have it.
        QVERIFY(!sendWheel(scene, {5, 5}));
        area->setViewSize({10, 500});
        area->setOverflowY(Scrollable::OverflowAuto);
        // The wheel scrolls although canScrollY() says no; the click on the bar below is refused
        // for that reason and leaves the position at step.
        QVERIFY(sendWheel(scene, {5, 5}));
        const int step = area->scrollY();
        QVERIFY(step > 0);

        const QPointer<QScrollBar> bar = area->scrollVer();
        // The middle of the 16 pixel wide bar, four above its lower end, where the arrow button
        // is.
        const QPoint downArrow(8, bar->height() - 4);
        QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow);
        QCOMPARE(area->scrollY(), step);
        area->scrolls = area->doomed = true;
        QTest::mousePress(bar, Qt::LeftButton, {}, downArrow);
        // The area leaves the tree during the press, but the bar is still handling that event and
        // may go only later, hence the QTRY at the end. The release is sent to the scene, as the
        // bar cannot be relied on any more.
        QVERIFY(scene.rootPrimitive()->childrenGP().isEmpty());
        QTest::mouseRelease(&scene, Qt::LeftButton);
        QTRY_VERIFY(!bar);
    }

    void embeddedWidgetLiesInsideBordersAndMargins()
    {
        Scene scene;
        auto *panel = new QWidget;
        panel->setAutoFillBackground(true);
        auto *button = new QPushButton(panel);
        button->setStyleSheet("background: red; border: none");
        button->setGeometry(0, 0, 20, 20);
        // The checked state tells whether a click reached the button.
        button->setCheckable(true);
        button->setCursor(Qt::CrossCursor);
        auto *primitive = embed(scene, panel, {50, 50, 100, 60});
        primitive->setBorder(5);
        primitive->setMargins(3, 3, 3, 3);
        QVERIFY(showActive(scene));
        // Border and margin push the widget in by 5 + 3, so 58 is its first pixel and 57 still
        // belongs to the margin.
        QCOMPARE(scene.colorAt(58, 58), Qt::red);
        QCOMPARE(scene.colorAt(57, 57), Qt::white);
        QCOMPARE(panel->size(), primitive->getWidgetGeometry().size());

        sendClick(scene, {57, 57});
        QVERIFY(!button->isChecked());
        // The button's last pixel, 58 + 20 - 1; an offset wrong by one would miss it.
        sendClick(scene, {77, 77});
        QVERIFY(button->isChecked());
        QCOMPARE(scene.cursor().shape(), Qt::CrossCursor);

        const QPointer<QWidget> alive = panel;
        // Takes the panel, and the button with it, away in the middle of the button's own click;
        // the scene must then also give up the button's cursor.
        connect(button, &QPushButton::clicked, [=] { delete primitive; });
        sendClick(scene, {70, 70});
        QVERIFY(!alive);
        QCOMPARE(scene.cursor().shape(), Qt::ArrowCursor);
    }

    void widgetEmbeddedUnderTheMouseLearnsWhereItIs()
    {
        struct Tracking : QWidget
        {
            // Without tracking the widget would hear of no move while the buttons are up.
            Tracking() { setMouseTracking(true); }
            void mouseMoveEvent(QMouseEvent *event) override { moves << event->pos(); }
            QList<QPoint> moves;
        };
        Scene scene;
        auto *primitive = embed(scene, nullptr, {50, 50, 100, 60});
        primitive->setBorder(5);
        primitive->setMargins(2, 2, 2, 2);
        QVERIFY(showActive(scene));
        QCursor::setPos(scene.mapToGlobal(QPoint(70, 80)));
        // Makes the scene look again at what lies under the pointer, so the primitive is already
        // hovered when it gets its widget.
        scene.geometryChanged();
        QVERIFY(primitive->isMouseOver());

        auto *widget = new Tracking;
        primitive->setWidget(widget);
        // The pointer has not moved since, so the position must come from setWidget() itself, in
        // the widget's own coordinates: (13, 23).
        QVERIFY(!widget->moves.isEmpty());
        QCOMPARE(widget->moves.last(), QPoint(70 - 50 - 5 - 2, 80 - 50 - 5 - 2));
    }

    void embeddedEditorAndTheInputMethod()
    {
        Scene scene;
        QVERIFY(showActive(scene));
        auto *primitive = embed(scene, nullptr, {50, 60, 100, 24});
        // The focus is there before the editor is, so embedding has to hand it on and switch the
        // input method on for the scene.
        primitive->setFocus();
        auto *editor = new QLineEdit;
        primitive->setWidget(editor);
        QVERIFY(scene.testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodEvent commit;
        commit.setCommitString("ñ");
        QCoreApplication::sendEvent(&scene, &commit);
        QCOMPARE(editor->text(), "ñ");
        // The input method places its window by this rectangle and knows just the scene, so the
        // editor's answer has to be moved by the primitive's place.
        QCOMPARE(scene.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                 editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(50, 60));

        // An editor inside a panel, inside borders and margins.
        auto *framed = embed(scene, nullptr, {50, 100, 150, 60});
        framed->setBorder(2);
        // The top margin differs from the left one, so a mix-up of the two would show in the
        // offsets 75 and 116 expected below.
        framed->setMargins(3, 4, 3, 3);
        auto *panel = new QWidget;
        auto *inner = new QLineEdit(panel);
        inner->setGeometry(20, 10, 100, 24);
        framed->setWidget(panel);
        framed->setFocus();
        inner->setFocus();
        QCOMPARE(scene.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                 inner->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(50 + 2 + 3 + 20, 100 + 2 + 4 + 10));
        // The root takes no text, so the input method must be switched off with the focus gone
        // from the editor.
        scene.rootPrimitive()->setFocus();
        QVERIFY(!scene.testAttribute(Qt::WA_InputMethodEnabled));
    }

    void contextMenuGoesUpUnlessTheWidgetHasOne()
    {
        struct Root : GraphicPrimitive
        {
            using GraphicPrimitive::GraphicPrimitive;
            // Unhandled requests climb up to the root with the point still relative to the
            // primitive that was hit: (60, 70) becomes (10, 20).
            void showContextMenuEvent(const QPoint &point, QContextMenuEvent *) override { points << point; }
            QList<QPoint> points;
        };
        Scene scene;
        auto *root = new Root(&scene, nullptr);
        scene.setRoot(root);
        auto *widget = new QWidget;
        widget->setFocusPolicy(Qt::StrongFocus);
        auto *primitive = embed(scene, widget, {50, 50, 100, 60});
        QVERIFY(showActive(scene));
        QContextMenuEvent request(QContextMenuEvent::Mouse, {60, 70});
        QCoreApplication::sendEvent(&scene, &request);
        primitive->setFocus();
        QCoreApplication::sendEvent(&scene, &request);
        // From here on the widget has a menu of its own, so the third request must not climb. Two
        // points in the list account for the first two, without and with the focus.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QCoreApplication::sendEvent(&scene, &request);
        QCOMPARE(root->points, (QList<QPoint>{{10, 20}, {10, 20}}));
    }

    void embeddedScrollAreaRepaintsAndComesToRest()
    {
        struct Counting : EmbedGraphicPrimitive
        {
            using EmbedGraphicPrimitive::EmbedGraphicPrimitive;
            void paintEvent(QPainter &painter) override
            {
                ++paints;
                EmbedGraphicPrimitive::paintEvent(painter);
            }
            int paints = 0;
        };
        Scene scene;
        auto *panel = new QWidget;
        auto *list = new QListWidget;
        (new QVBoxLayout(panel))->addWidget(list);
        auto *primitive = embed<Counting>(scene, panel, {10, 10, 200, 150});
        QVERIFY(showActive(scene));
        // Counts the paints during twenty turns of the event loop. Zero means rest; a primitive
        // whose painting asks for the next painting would never get there.
        const auto paintsInAWhile = [&] {
            primitive->paints = 0;
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents();
            return primitive->paints;
        };
        QTRY_COMPARE(paintsInAWhile(), 0);
        list->addItem("new");
        // The counter was 0 after the last while, so any paint seen now comes from the new item.
        QTRY_VERIFY(primitive->paints > 0);
        QTRY_COMPARE(paintsInAWhile(), 0);
    }

    void embeddedScrollAreasShowWhatTheyWouldOnTheirOwn()
    {
        Scene scene;
        auto *list = new QListWidget;
        for (int row = 0; row < 100; ++row)
            list->addItem(QString("row %1").arg(row));
        auto *area = new QScrollArea;
        auto *buttons = new QWidget;
        auto *column = new QVBoxLayout(buttons);
        for (int row = 0; row < 40; ++row)
            column->addWidget(new QPushButton(QString("a wide button %1").arg(row)));
        area->setWidget(buttons);
        embed(scene, list, {20, 20, 100, 150});
        embed(scene, area, {150, 20, 100, 150});
        QVERIFY(showActive(scene));
        // Compares the widget drawn by itself with the same area of the real screen, both without
        // alpha. Nothing may cover the window meanwhile, since the picture is taken from the
        // screen.
        const auto onScreenAsOwn = [&](QWidget *widget, const QPoint &place) {
            const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage screen =
                scene.screen()->grabWindow(scene.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            return screen.copy({place, own.size()}) == own;
        };
        QTRY_VERIFY(onScreenAsOwn(list, {20, 20}));
        // Not the buttons' text in the corner between the bars, nor their edges over the frame.
        QTRY_VERIFY(onScreenAsOwn(area, {150, 20}));

        // Scrolling may shift pixels already on screen instead of painting anew, so the comparison
        // is repeated after it.
        list->verticalScrollBar()->setValue(40);
        area->verticalScrollBar()->setValue(200);
        QTRY_VERIFY(onScreenAsOwn(list, {20, 20}));
        QTRY_VERIFY(onScreenAsOwn(area, {150, 20}));
        for (const QPoint &point : {QPoint(60, 90), QPoint(190, 90)}) {
            QWheelEvent wheel(point, scene.mapToGlobal(point), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&scene, &wheel);
        }
        // One notch of 120 moves the list by Qt's default of three lines, and its bar counts in
        // rows: 40 + 3.
        QCOMPARE(list->verticalScrollBar()->value(), 43);
        QTRY_VERIFY(onScreenAsOwn(list, {20, 20}));
        QTRY_VERIFY(onScreenAsOwn(area, {150, 20}));
    }
};

QTEST_MAIN(SceneTreeTest)
#include "tst_scenetree.moc"
