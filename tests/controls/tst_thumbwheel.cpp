/*
 * Turns a thumb wheel by drag, keys, mouse wheel and script and compares the resulting value, then
 * checks its painting by pixels. The drag test is driven by a table: each row names properties to
 * set on a standard wheel from 0 to 360, two positions along its axis and the value expected. The
 * wheels are 201 pixels long in the tests that measure positions, so these run from 0 to 200 with
 * 100 in the exact middle.
 */
#include "SentInput.h"

#include <ZThumbWheel.h>

#include <QJSEngine>
#include <QtTest>

class ThumbWheelTest : public QObject
{
    Q_OBJECT
private slots:
    void dragTurnsTheWheel_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("value");
        using Map = QVariantMap;
        // The visible 200 pixels are half a turn and a full turn spans the whole range, so 100
        // pixels are 90 degrees, or 90 of 360.
        QTest::newRow("a quarter turn") << Map() << 0 << 100 << 90;
        QTest::newRow("vertical") << Map{{"orientation", Qt::Vertical}} << 0 << 100 << 90;
        // Positions outside the wheel are held at 0 and 200, which leaves half a turn, 180.
        QTest::newRow("stops at the edges") << Map() << -50 << 400 << 180;
        // The ratio divides the turn: 180 degrees at ratio 2 give 90. At ratio 0 the next row
        // expects no movement at all.
        QTest::newRow("geared") << Map{{"transmissionRatio", 2}} << 0 << 200 << 90;
        QTest::newRow("no gear") << Map{{"transmissionRatio", 0}, {"value", 7}} << 0 << 200 << 7;
        QTest::newRow("limited to the range") << Map{{"value", 300}} << 0 << 200 << 360;
        // 300 + 180 = 480, less one range of 360, is 120. In the next row 10 - 90 = -80 comes back
        // in as 280.
        QTest::newRow("wraps up") << Map{{"value", 300}, {"wrapsAround", true}} << 0 << 200 << 120;
        QTest::newRow("wraps down") << Map{{"value", 10}, {"wrapsAround", true}} << 100 << 0 << 280;
        // The range has no width here, so wrapping must not divide by it; the value stays at 360.
        QTest::newRow("wraps on an empty range") << Map{{"minimum", 360}, {"wrapsAround", true}} << 0 << 200 << 360;
        QTest::newRow("before the near edge") << Map{{"limitedDrag", false}, {"value", 200}} << 0 << -100 << 110;
        // Past the edge each pixel counts 180 / 200 = 0.9 degrees, so 10 pixels are 9 degrees, or
        // 18 in a range of 720.
        QTest::newRow("over the far edge") << Map{{"limitedDrag", false}, {"minimum", -360}} << 200 << 210 << 18;
        // The width of this range, 2^32 - 1, does not fit an int. A quarter of it, cut to a whole
        // number, is 1073741823, which is INT_MAX / 2.
        QTest::newRow("every int") << Map{{"minimum", INT_MIN}, {"maximum", INT_MAX}} << 0 << 100 << INT_MAX / 2;
    }

    void dragTurnsTheWheel()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(int, from);
        QFETCH(int, to);
        ZThumbWheel wheel(0, 360, 10, 0, Qt::Horizontal);
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // row fails here. The map is walked in alphabetical order, which sets minimum and maximum
        // before value.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            QVERIFY(wheel.setProperty(qPrintable(it.key()), it.value()));
        wheel.resize(201, 201);
        // Places a position along the wheel's own axis; the square size gives both orientations
        // the same length.
        const auto at = [&](int p) { return wheel.orientation() == Qt::Horizontal ? QPoint(p, 5) : QPoint(5, p); };

        QTest::mousePress(&wheel, Qt::LeftButton, {}, at(from));
        SentInput::dragTo(&wheel, at(to));
        // With tracking on, the value is already there during the drag, and the release must not
        // turn the wheel further.
        QTEST(wheel.value(), "value");
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, at(to));
        QTEST(wheel.value(), "value");
        QVERIFY(!wheel.grab().isNull());
    }

    void withoutTrackingTheReleaseTurnsIt()
    {
        ZThumbWheel wheel(0, 360, 10, 0, Qt::Horizontal);
        wheel.resize(201, 20);
        wheel.setTracking(false);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(0, 5));
        SentInput::dragTo(&wheel, QPoint(100, 5));
        QCOMPARE(wheel.value(), 0);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(100, 5));
        QCOMPARE(wheel.value(), 90);

        // A click with the right button must not turn the wheel.
        QTest::mouseClick(&wheel, Qt::RightButton, {}, QPoint(190, 5));
        QCOMPARE(wheel.value(), 90);
    }

    void keysAndMouseWheelStep()
    {
        ZThumbWheel wheel(0, 100, 10, 50, Qt::Vertical);
        QCOMPARE(wheel.sizeHint(), QSize(20, 130));
        QCOMPARE(wheel.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));

        // Turning up lowers the value, here by 2 from 50 to 48; with Ctrl five units the other way
        // raise it by just 1.
        SentInput::turnWheel(&wheel, 1);
        QCOMPARE(wheel.value(), 48);
        SentInput::turnWheel(&wheel, -5, Qt::ControlModifier);
        QCOMPARE(wheel.value(), 49);

        // Each value builds on the one before, so the order matters. The wheel is vertical and
        // Key_Left leaves 48 as it is; once horizontal, it is Key_Up that does nothing.
        for (const auto &[key, value] : {std::pair(Qt::Key_Up, 48),
                                         {Qt::Key_Left, 48},
                                         {Qt::Key_PageUp, 38},
                                         {Qt::Key_End, 100},
                                         {Qt::Key_Home, 0},
                                         {Qt::Key_Down, 1},
                                         {Qt::Key_PageDown, 11}}) {
            QTest::keyClick(&wheel, key);
            QCOMPARE(wheel.value(), value);
        }
        wheel.setOrientation(Qt::Horizontal);
        QTest::keyClick(&wheel, Qt::Key_Right);
        QTest::keyClick(&wheel, Qt::Key_Up);
        QCOMPARE(wheel.value(), 12);
    }

    void cogsMoveWithTheValueInTheWindowsColour()
    {
        // With two cogs a rib's bright edge is in the middle at 0 and at 90, and at 60 degrees at a quarter.
        ZThumbWheel wheel(0, 360, 10, 0, Qt::Horizontal);
        wheel.setCogCount(2);
        wheel.resize(201, 20);
        // Paints once in the old palette, so that the readings below also prove that a palette
        // change reaches a wheel already drawn.
        wheel.grab();
        wheel.setPalette(QPalette(Qt::gray, QColor(0, 0, 200)));
        const auto blueAt = [&](int x, int y = 10) { return wheel.grab().toImage().pixelColor(x, y).blue(); };

        // The palette's button colour is gray and its window colour blue, so a hue of 240 shows
        // that the window colour is used.
        QCOMPARE(wheel.grab().toImage().pixelColor(110, 10).hue(), 240);
        QCOMPARE(blueAt(110, 1), 0);
        QVERIFY(blueAt(101) > 230 && blueAt(51) < 150);
        wheel.setValue(60);
        QVERIFY(blueAt(101) < 150 && blueAt(51) > 200);

        // Leaves out a two-pixel border on each side. Rotating and mirroring the vertical picture
        // swaps its x and y, so the two orientations must match pixel for pixel.
        const QImage across = wheel.grab(QRect(2, 2, 197, 16)).toImage();
        wheel.setOrientation(Qt::Vertical);
        wheel.resize(20, 201);
        QCOMPARE(wheel.grab(QRect(2, 2, 16, 197)).toImage().transformed(QTransform().rotate(-90)).mirrored(), across);
    }

    void scriptsDriveIt()
    {
        QWidget form;
        // The parent keeps ownership in C++; the script engine may delete a wrapped object that
        // has none.
        auto *wheel = new ZThumbWheel(&form);
        QJSEngine engine;
        engine.globalObject().setProperty("wheel", engine.newQObject(wheel));
        const QJSValue result = engine.evaluate(R"(
            var heard;
            wheel.valueChanged.connect(function (value) { heard = value; });
            wheel.setValue(42);
            wheel.cogCount = 0;
            var font = wheel.font;
            font.setPointSize(31);
            wheel.font = font;
            [heard, wheel.cogCount, wheel.transmissionRatio, wheel.wrapsAround, wheel.limitedDrag].join()
        )");
        // A cog count of 0 is not taken, and the wheel still reports 17.
        QCOMPARE(result.toString(), "42,17,1,false,true");
        QCOMPARE(wheel->font().pointSize(), 31);
    }
};

QTEST_MAIN(ThumbWheelTest)
#include "tst_thumbwheel.moc"
