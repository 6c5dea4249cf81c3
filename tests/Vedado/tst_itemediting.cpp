/*
 * Edits report items with real pointer input in a visible view and checks their geometry in pixels
 * and in millimetres. A Surface supplies the scene, the view and a selected label, and its section
 * records the change notices that the items send. Pointer input arrives through the event loop, so
 * its results are awaited with QTRY_COMPARE before anything that depends on them is checked. The
 * tests without input call the items directly, and some override the screen resolution, which is
 * shared state and has to be put back.
 */
#include "RealInput.h"
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadolineitem.h"
#include "vedadoscale.h"
#include "vedadosection.h"

#include <QGraphicsView>
#include <QtTest>

namespace {

// Replaces both notifications with recorders, so a test can tell whether, for which item and at
// what moment the section was told of a change.
class CountingSection : public VedadoSection
{
public:
    void emitContentChanged() override { ++changes; }
    void emitItemChanged(VedadoItem *item) override
    {
        changedItem = item;
        // Copied during the call, because the item may move on later. A position from before the
        // move would show that the notice came too early.
        changedAt = item->scenePos();
    }

    int changes = 0;
    VedadoItem *changedItem = nullptr;
    /// Where the item stood when the section heard of it.
    QPointF changedAt;
};

/// A selected label of 96 x 48 pixels at (60, 60), in a view that shows the scene pixel for pixel.
struct Surface
{
    // The order matters at the end: setting up the label may itself count as a change, so the
    // counter is reset after it. The view is larger than the scene, 440 x 340 against 400 x 300,
    // and would centre it without the alignment, which would shift scene points away from the
    // equal viewport points.
    Surface()
    {
        section.setSceneRect(0, 0, 400, 300);
        section.addItem(label);
        label->resize({96, 48});
        label->setPos(60, 60);
        label->setSelected(true);
        section.changes = 0;
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setGeometry(100, 100, 440, 340);
        view.show();
    }

    QRectF geometry() const { return {label->pos(), label->currentSize()}; }

    void hover(const QPoint &pos) const { RealInput::moveTo(view.viewport(), pos); }

    // Presses wherever the pointer is, so hover() has to bring it to the starting point first. The
    // target is in viewport coordinates.
    void drag(const QPoint &to) const
    {
        RealInput::press();
        RealInput::glideTo(view.viewport()->mapToGlobal(to));
        RealInput::release();
    }

    /// The colour of the handle around that point, or an invalid one.
    QColor handleAt(const QPoint &pos)
    {
        // Samples one pixel further right and down than the given point. Red and green must differ
        // by more than 64 to count, so white, grey and black give the invalid colour.
        const QColor color = view.viewport()->grab().toImage().pixelColor(pos + QPoint(1, 1));
        if (color.green() > color.red() + 64)
            return Qt::green;
        return color.red() > color.green() + 64 ? QColor(Qt::red) : QColor();
    }

    // The order of these members counts. The view is destroyed before the section, and the section
    // deletes the label it holds while the definition that the label points to still exists.
    VedadoDef def;
    CountingSection section;
    QGraphicsView view{&section};
    VedadoLabelItem *label = new VedadoLabelItem(VedadoItem::Label, &def);
};

} // namespace

class tst_ItemEditing : public QObject
{
    Q_OBJECT

private slots:
    // Takes the pointer off the area at (100, 100) where the views open, so a new view does not
    // start with the pointer over its label.
    void cleanup() { RealInput::moveTo(QPoint(0, 0)); }

    void dragsHandles_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<QRectF>("geometry");
        // Each is dragged by (20, 10).
        QTest::newRow("top left") << 0 << QPoint(60, 60) << Qt::SizeFDiagCursor << QRectF(80, 70, 76, 38);
        // An edge handle follows one direction only: the top goes from 60 to 70 and the height
        // from 48 to 38, while the 20 pixels sideways are ignored. The bottom stays at 60 + 48 =
        // 108.
        QTest::newRow("top") << 1 << QPoint(108, 60) << Qt::SizeVerCursor << QRectF(60, 70, 96, 38);
        QTest::newRow("top right") << 2 << QPoint(156, 60) << Qt::SizeBDiagCursor << QRectF(60, 70, 116, 38);
        QTest::newRow("right") << 3 << QPoint(156, 84) << Qt::SizeHorCursor << QRectF(60, 60, 116, 48);
        QTest::newRow("bottom right") << 4 << QPoint(156, 108) << Qt::SizeFDiagCursor << QRectF(60, 60, 116, 58);
        QTest::newRow("bottom") << 5 << QPoint(108, 108) << Qt::SizeVerCursor << QRectF(60, 60, 96, 58);
        QTest::newRow("bottom left") << 6 << QPoint(60, 108) << Qt::SizeBDiagCursor << QRectF(80, 60, 76, 58);
        QTest::newRow("left") << 7 << QPoint(60, 84) << Qt::SizeHorCursor << QRectF(80, 60, 76, 48);
    }

    void dragsHandles()
    {
        QFETCH(int, handle);
        QFETCH(QPoint, from);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(QRectF, geometry);
        Surface surface;
        QVERIFY(QTest::qWaitForWindowActive(&surface.view));
        QCOMPARE(surface.handleAt(from), QColor(Qt::green));

        surface.hover(from);
        // The drag presses at the present position, so it must not start before the label has
        // noticed the pointer on this handle.
        QTRY_COMPARE(int(surface.label->selectionHoverState()), handle);
        QCOMPARE(surface.view.viewport()->cursor().shape(), cursor);
        surface.drag(from + QPoint(20, 10));
        QTRY_COMPARE(surface.geometry(), geometry);
        QVERIFY(surface.section.changes > 0);
        // The size in millimetres has to follow the drag by itself, as updateForSave() is not
        // called here.
        QCOMPARE(surface.label->metricSize(), VedadoScale().sizeToMM(geometry.size()));
    }

    void snapsToTheGrid()
    {
        Surface surface;
        QVERIFY(QTest::qWaitForWindowActive(&surface.view));
        surface.section.setSnapX(true);
        surface.section.setSnapY(true);
        // Remembers (60, 60). The drag below must leave this saved position alone, which
        // selectPos() shows afterwards.
        surface.label->saveSelectState();

        surface.hover({100, 80});
        surface.drag({116, 89});
        // The grid has steps of 6 pixels. The drag by (16, 9) leads to (76, 69): 76 is 4 past 72
        // and goes on to 78, while 69 is 3 past 66 and falls back to 66.
        QTRY_COMPARE(surface.geometry(), QRectF(78, 66, 96, 48));
        QCOMPARE(surface.section.changedItem, surface.label);
        // The section must hear of the item after it has been snapped, so it sees (78, 66) and not
        // (76, 69).
        QCOMPARE(surface.section.changedAt, QPointF(78, 66));
        QCOMPARE(surface.label->selectPos(), QPointF(60, 60));

        // The bottom right corner of the moved label: 78 + 96 = 174 and 66 + 48 = 114.
        surface.hover({174, 114});
        QTRY_COMPARE(surface.label->selectionHoverState(), VedadoItem::BottomRight);
        surface.drag({188, 10});
        // The right edge snaps from 188 to 186, which gives a width of 108. The pointer ends above
        // the top of the label, yet the height stops at 12 instead of turning negative.
        QTRY_COMPARE(surface.geometry(), QRectF(78, 66, 108, 12));
        // With a height of 12 the middle of the left side is at 66 + 6 = 72. A label this low
        // shows no handle there.
        QVERIFY(!surface.handleAt({78, 72}).isValid());

        // The same threshold holds below zero: 3.9 away from the line at 0 falls back to it, 4
        // away goes on to -6.
        QCOMPARE(surface.section.snapToPoint({-3.9, -4}), QPointF(0, -6));
        surface.label->offsetPastePos();
        QCOMPARE(surface.label->pos(), QPointF(84, 72));
    }

    void lockedItemStays()
    {
        Surface surface;
        QVERIFY(QTest::qWaitForWindowActive(&surface.view));
        surface.label->setLocked(true);
        QCOMPARE(surface.handleAt({60, 60}), QColor(Qt::red));

        // A locked label still reports the handle under the pointer. Only the drags, first at a
        // handle and then at its middle, must have no effect.
        surface.hover({156, 108});
        QTRY_COMPARE(surface.label->selectionHoverState(), VedadoItem::BottomRight);
        surface.drag({200, 150});
        surface.hover({100, 80});
        surface.drag({140, 100});
        // Once this arrives, so have the drags.
        surface.hover({60, 60});
        QTRY_COMPARE(surface.label->selectionHoverState(), VedadoItem::TopLeft);
        QCOMPARE(surface.geometry(), QRectF(60, 60, 96, 48));
        QCOMPARE(surface.section.changes, 0);
    }

    void convertsBetweenPixelsAndMillimetres()
    {
        // The override outlives this test, and a failing QCOMPARE returns early. The guard resets
        // it on either way out.
        const auto restore = qScopeGuard([] { VedadoScale::setOverrideScreenDpi(0); });
        // 254 dots per inch are exactly 10 pixels to the millimetre, so 1.04 mm is 10.4 pixels and
        // is shown at 10.
        VedadoScale::setOverrideScreenDpi(254);
        Surface surface;
        surface.label->setMetricPosition({1.04, 2});
        surface.label->setMetricSize({30, 0.5});
        surface.label->updateForEditor();
        QCOMPARE(surface.geometry(), QRectF(10, 20, 300, 5));
        // The bounds reach 3 pixels beyond the item on each side: 300 + 6 = 306 and 5 + 6 = 11.
        QCOMPARE(surface.label->boundingRect(), QRectF(-3, -3, 306, 11));
        // Millimetres that still give the shown pixels are kept; moved pixels are converted.
        surface.label->updateForSave();
        QCOMPARE(surface.label->metricPosition(), QPointF(1.04, 2));
        QCOMPARE(surface.label->metricSize(), QSizeF(30, 0.5));
        surface.label->setPos(20, 20);
        surface.label->updateForSave();
        QCOMPARE(surface.label->metricPosition(), QPointF(2, 2));
        QCOMPARE(surface.label->metricSize(), QSizeF(30, 0.5));
    }

    void boundsHoldTheShape()
    {
        Surface surface;
        // Covers an empty size, sides thinner than the 3 pixel border and fractions. The expected
        // shape uses currentSize(), so it holds for whatever size the item settles on.
        for (const QSizeF size : {QSizeF(0, 0), QSizeF(1, 40), QSizeF(300, 5), QSizeF(12.5, 7.25)}) {
            surface.label->resize(size);
            const QRectF shape = surface.label->shape().boundingRect();
            QCOMPARE(surface.label->boundingRect(), shape);
            QCOMPARE(shape, QRectF(QPointF(-3, -3), surface.label->currentSize() + QSizeF(6, 6)));
        }
    }

    void keepsEachCoordinateThatStayed()
    {
        // A millimetre is ten pixels: 1.04, 2.06, 30.06 and 9.94 mm lie between whole pixels.
        const auto restore = qScopeGuard([] { VedadoScale::setOverrideScreenDpi(0); });
        VedadoScale::setOverrideScreenDpi(254);
        Surface surface;
        surface.label->setMetricPosition({1.04, 2.06});
        surface.label->setMetricSize({30.06, 9.94});
        surface.label->updateForEditor();
        QCOMPARE(surface.geometry(), QRectF(10, 21, 301, 99));
        // Only y and the height change. The x of 10 pixels still matches 1.04 mm and the width of
        // 301 still matches 30.06 mm, so both must survive the save without being rounded to 1 and
        // 30.1.
        surface.label->setPos(10, 40);
        surface.label->resize({301, 120});
        surface.label->updateForSave();
        QCOMPARE(surface.label->metricPosition(), QPointF(1.04, 4));
        QCOMPARE(surface.label->metricSize(), QSizeF(30.06, 12));
        surface.label->setPos(30, 40);
        surface.label->resize({400, 120});
        surface.label->updateForSave();
        QCOMPARE(surface.label->metricPosition(), QPointF(3, 4));
        QCOMPARE(surface.label->metricSize(), QSizeF(40, 12));

        auto *line = new VedadoLineItem(&surface.def);
        surface.section.addItem(line);
        line->setMetricPosition({1.04, 2.06});
        line->setMetricPos2({30.06, 2.06});
        line->updateForEditor();
        // Both ends go from 21 to 31 pixels, which is 3.1 mm. Their x values have not moved and
        // keep 1.04 and 30.06.
        line->setLine(line->line().translated(0, 10));
        line->updateForSave();
        QCOMPARE(line->metricPosition(), QPointF(1.04, 3.1));
        QCOMPARE(line->metricPos2(), QPointF(30.06, 3.1));
    }

    void showsATurnedFieldInItsFrame()
    {
        Surface surface;
        auto *field = new VedadoFieldItem(&surface.def);
        surface.section.addItem(field);
        field->setPos(200, 100);
        field->resize({150, 150});
        field->setText("HHHHHH");
        field->setForeColor(Qt::blue);
        // Measures how much text is visible at a rotation. Blue on white has no green, so 255
        // minus green adds up the ink. The grabbed area starts one pixel inside the field at (200,
        // 100) to leave out its outline.
        const auto ink = [&](int degrees) {
            field->setTextRotation(degrees);
            const QImage inside = surface.view.viewport()->grab({201, 101, 149, 149}).toImage();
            double sum = 0;
            for (int y = 0; y < inside.height(); ++y) {
                for (int x = 0; x < inside.width(); ++x)
                    sum += 255 - qGreen(inside.pixel(x, y));
            }
            return sum;
        };
        const double upright = ink(0);
        for (int degrees : {90, 180})
            QVERIFY(ink(degrees) > 0.9 * upright);
    }

    void onlyLabelsGrowToTheirText()
    {
        Surface surface;
        auto *field = new VedadoFieldItem(&surface.def);
        surface.section.addItem(field);
        for (VedadoItem *item : std::initializer_list<VedadoItem *>{surface.label, field}) {
            item->setDefaultForEditor();
            item->setText(item->text().repeated(10));
            item->adjustSize();
        }
        QFont drawn = surface.label->font();
        // The label draws its font scaled for the screen, so the expected width has to be measured
        // with the same factor.
        drawn.setPointSizeF(drawn.pointSizeF() * VedadoScale().screenFontFactor());
        QVERIFY(
            qAbs(surface.label->currentSize().width() - QFontMetricsF(drawn).horizontalAdvance(surface.label->text()))
            < 2);
        // The field got ten times its text too, but keeps its default size.
        QCOMPARE(field->currentSize(), QSizeF(120, 18));
    }
};

QTEST_MAIN(tst_ItemEditing)
#include "tst_itemediting.moc"
