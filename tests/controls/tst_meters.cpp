/*
 * Checks a gauge, a thermometer and a clock mostly by what they paint: a widget is grabbed into an
 * image, and pixels are read at known places to recover needle angles, zone colours, the height of
 * the column or the amount of text in one colour. Scale limits are compared with fixed tables and
 * with a slow search that reaches the same result by trial. The remaining tests cover rejected
 * bounds, signals, time zones and use from scripts. The pixel positions and radii belong to the
 * widget sizes set in the tests, so size and positions have to change together.
 */
#include <ZClockWidget.h>
#include <ZGaugeWidget.h>
#include <ZThermometerWidget.h>

#include <QJSEngine>
#include <QtMath>
#include <QtTest>

#include <cmath>

namespace {

/// Its dial has no numbers, so the needle is the only black thing on it.
class BareGauge : public ZGaugeWidget
{
public:
    // At 335 by 335 the centre lies at 167.5, and the radii 100 and 133 used by the tests are
    // pixels on a dial of this size.
    BareGauge()
    {
        m_dLabelPosition = m_dValuePosition = 0;
        resize(335, 335);
    }

    // Grows with each repaint of the background, which lets a test tell a cached dial from a
    // redrawn one.
    int dialsDrawn = 0;

protected:
    void paintBackground(QPainter &painter) override
    {
        ++dialsDrawn;
        ZGaugeWidget::paintBackground(painter);
    }
};

// Shows the hands without the numerals, which would otherwise add black runs on the circles the
// tests scan. The texts stay off until showTexts gives them a position.
class BareClock : public ZClockWidget
{
public:
    BareClock()
    {
        m_nNumbersRadius = 0;
        resize(480, 480);
    }

    void showTexts() { m_nTimePosition = 5, m_nDatePosition = 15, m_nWeekdayPosition = 45; }
};

/// Degrees count clockwise from twelve o'clock.
QColor colorAt(const QImage &image, double radius, double degrees)
{
    // Sine goes with x and cosine with y, because zero degrees points up. The cosine is subtracted
    // since y grows downwards in an image. With a width of 335, radius 100 at 90 degrees reads
    // pixel (267, 167).
    const double angle = qDegreesToRadians(degrees);
    return image.pixelColor(qFloor(image.width() / 2.0 + radius * std::sin(angle)),
                            qFloor(image.height() / 2.0 - radius * std::cos(angle)));
}

/// The middle of each run of that colour on a circle around the centre.
QVector<double> anglesOf(const QImage &image, double radius, const QColor &color)
{
    QVector<double> angles;
    // A negative start means that no run is open.
    double start = -1;
    // Scans in tenths of a degree. A run across twelve o'clock is not joined: its part before 360
    // never closes and is dropped, and the rest counts from 0. Angles to be measured should keep
    // clear of the top.
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const QColor seen = colorAt(image, radius, tenth / 10.0);
        // The tolerance of 60 lets smoothed edges count. Blue is not compared, which is enough to
        // tell black and red from the other colours on these circles.
        const bool hit = qAbs(seen.red() - color.red()) < 60 && qAbs(seen.green() - color.green()) < 60;
        if (hit && start < 0) {
            start = tenth;
        } else if (!hit && start >= 0) {
            // Halves the sum and turns tenths into degrees in one go: a run from 925 to 935 gives
            // 1860 / 20 = 93.
            angles << (start + tenth) / 20;
            start = -1;
        }
    }
    return angles;
}

bool pointsAt(const QVector<double> &angles, const QVector<double> &expected)
{
    // With both end iterators given, the lengths must match too, so an extra or missing hand
    // fails. Expected angles have to be in ascending order, as the scan finds them.
    const bool near = std::equal(angles.begin(), angles.end(), expected.begin(), expected.end(),
                                 [](double a, double b) { return qAbs(a - b) < 1; });
    if (!near)
        qWarning() << "Found at" << angles;
    return near;
}

int countOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Exact matches only: blended pixels at the edges of letters are left out, so callers
        // compare with a rough minimum or with zero.
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb();
    }
    return count;
}

/// The scale found by trying every division and every mark in turn.
QPair<double, double> countedScale(double minimum, double maximum)
{
    // The scale has eight divisions, each a multiple of 5 for ranges of 40 or more and of 0.5
    // below that.
    const double step = maximum - minimum >= 40 ? 5 : 0.5;
    double division = 0;
    while (8 * division < maximum - minimum)
        division += step;
    // Tries one division size per turn. From 0 to 100 the division is 15, the top climbs to 105
    // and the bottom is 105 - 120 = -15, which covers the range. From -12 to 68 a division of 10
    // gives -10 to 70, too high at the bottom, so 15 is tried and gives -45 to 75.
    for (double top = maximum, bottom = minimum;; division += step) {
        // A maximum below zero cannot count up from 0, so marks start at a multiple of 8 near the
        // bottom. fmod keeps the sign of a negative number, so -100 gives -100 + 4 = -96.
        top = top >= 0 ? 0 : bottom - std::fmod(bottom, 8);
        while (top < maximum)
            top += division;
        bottom = top - 8 * division;
        if (bottom <= minimum)
            return {bottom, top};
    }
}

void setRange(ZCMedidorWidget &meter, double minimum, double maximum)
{
    // A minimum that is not below the current maximum is ignored, so the maximum is first raised
    // out of the way. Without this, going from 0..80 to 1000..1080 would lose the new minimum.
    meter.setMaximum(1e300);
    meter.setMinimum(minimum);
    meter.setMaximum(maximum);
}

} // namespace

class MetersTest : public QObject
{
    Q_OBJECT
private slots:
    void scaleIsRound_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("widened at the top") << 0.0 << 300.0 << 0.0 << 320.0;
        QTest::newRow("exact") << 0.0 << 80.0 << 0.0 << 80.0;
        // 100 / 8 is 12.5, rounded up to 15; the marks fall on multiples of 15, so the scale
        // reaches 105 and has to begin at -15.
        QTest::newRow("widened at both ends") << 0.0 << 100.0 << -15.0 << 105.0;
        QTest::newRow("decimal") << 0.0 << 0.8 << 0.0 << 0.8;
        QTest::newRow("huge") << 0.0 << 1e12 << 0.0 << 1e12;
        // A division of 4e11 puts five divisions above zero and three below.
        QTest::newRow("huge around zero") << -1e12 << 2e12 << -1.2e12 << 2e12;
        QTest::newRow("far from zero") << 1e15 << 1e15 + 80 << 1e15 << 1e15 + 80;
    }

    void scaleIsRound()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, low);
        QFETCH(double, high);
        ZGaugeWidget gauge;
        setRange(gauge, minimum, maximum);
        // Comparing the difference with zero makes the check exact. QCOMPARE on the doubles
        // themselves allows a relative error, which near 1e15 is about 1000 and would hide the
        // whole range of 80.
        QCOMPARE(gauge.scaleMinimum() - low, 0.0);
        QCOMPARE(gauge.scaleMaximum() - high, 0.0);
        // calcMaxMin must report true exactly when the scale differs from the range asked for.
        QCOMPARE(gauge.calcMaxMin(), low != minimum || high != maximum);
    }

    void computedScaleEqualsTheCountedOne()
    {
        ZGaugeWidget gauge;
        for (int minimum = -2000; minimum < 2000; minimum += 13) {
            // Starts below 40 so that both step sizes are covered, then grows by about a ninth
            // each time to reach wide ranges in few turns.
            for (int range = 4; range < 6000; range += 1 + range / 9) {
                setRange(gauge, minimum, minimum + range);
                QVERIFY2(qMakePair(gauge.scaleMinimum(), gauge.scaleMaximum())
                             == countedScale(minimum, minimum + range),
                         qPrintable(QString("%1 to %2").arg(minimum).arg(minimum + range)));
            }
        }
    }

    void extremeRangesAreCovered()
    {
        ZGaugeWidget gauge;
        // These stress rounding and overflow: at 1e17 neighbouring doubles are 16 apart, so that
        // range has no value between its ends, and 1.7e308 is close to the largest double.
        for (const auto &[minimum, maximum] : {std::pair(-1e300, 3e299),
                                               {-3e50, -1e50},
                                               {1e17, 1e17 + 16},
                                               {-7.0001, -7.0},
                                               {-1e12 - 3, -5.0},
                                               {0.0, 1.7e308}}) {
            setRange(gauge, minimum, maximum);
            const double slack = (maximum - minimum) * 1e-9;
            QVERIFY(gauge.scaleMinimum() <= minimum + slack && gauge.scaleMaximum() >= maximum - slack);
            // Painting has to cope with these scales as well, so the widget is grabbed too.
            QVERIFY(!gauge.grab().isNull());
        }
    }

    void unusableBoundsAreIgnored()
    {
        ZThermometerWidget thermometer;
        // Each of these is too close to the minimum 0, below it, or not finite. The maximum has to
        // stay at 80.
        for (const double maximum : {0.00001, -5.0, qInf(), qQNaN()})
            thermometer.setMaximum(maximum);
        for (const double minimum : {79.999999, 90.0, -qInf(), qQNaN()})
            thermometer.setMinimum(minimum);
        QCOMPARE(thermometer.minimum(), 0.0);
        QCOMPARE(thermometer.maximum(), 80.0);
    }

    void valueIsSignalledInBothTypes()
    {
        ZGaugeWidget gauge;
        QStringList heard;
        connect(&gauge, qOverload<int>(&ZGaugeWidget::valueChanged), [&](int v) { heard << QString("i%1").arg(v); });
        connect(&gauge, qOverload<double>(&ZGaugeWidget::valueChanged),
                [&](double v) { heard << QString("d%1").arg(v); });
        gauge.setValue(0);
        gauge.setValue(2.7);
        gauge.setValue(2.7);
        gauge.setValue(2);
        gauge.setValue(1e10);
        // The first setValue(0) is silent because the value is already 0, and so is the repeated
        // 2.7. The overload called decides which signal comes first. Going from 2.7 to 2 is a
        // change even though the int stays 2, and 1e10 does not fit an int, which then gets its
        // lowest value.
        QCOMPARE(heard.join(' '), "d2.7 i2 i2 d2 d1e+10 i-2147483648");
    }

    void needlePointsAtTheValueOverTheCachedDial()
    {
        BareGauge gauge;
        // The dial spreads 320 units over 240 degrees, or 0.75 each, starting at 240: 120 lands on
        // 240 + 90 = 330, and 320 on 480, which is 120. A value of 400, past the end, points
        // straight down into the gap.
        for (const auto &[value, degrees] : {std::pair(0, 240.0), {120, 330.0}, {320, 120.0}, {400, 180.0}}) {
            gauge.setValue(value);
            QVERIFY(pointsAt(anglesOf(gauge.grab().toImage(), 100, Qt::black), {degrees}));
        }
        // Four values were painted, but the background only once.
        QCOMPARE(gauge.dialsDrawn, 1);

        // The scale of 0 to 160 is exact, which must not keep the old dial.
        gauge.setMaximum(160);
        gauge.grab();
        // A new size makes the cached dial useless as well, so this is the third drawing.
        gauge.resize(200, 200);
        gauge.grab();
        QCOMPARE(gauge.dialsDrawn, 3);
    }

    void zonesStartAtTheirMarks()
    {
        BareGauge gauge;
        // Converts a value to its angle with the same 0.75 degrees per unit; -120 is the same
        // direction as 240. The samples lie a few units away from the marks at 80 and 220, and
        // grey has a saturation of 0.
        const auto zoneAt = [&](double value) { return colorAt(gauge.grab().toImage(), 133, value * 0.75 - 120); };
        QVERIFY(zoneAt(75).saturation() == 0);
        QCOMPARE(zoneAt(86), QColor(0, 200, 0));
        QCOMPARE(zoneAt(215), QColor(0, 200, 0));
        QCOMPARE(zoneAt(225), QColor(Qt::red));

        // A nominal value below the scale leaves no green zone, and a critical value at its very
        // end leaves no red one.
        gauge.setNominal(-1);
        QVERIFY(zoneAt(215).saturation() == 0);
        gauge.setCritical(320);
        QVERIFY(zoneAt(305).saturation() == 0);
    }

    void criticalValueIsWrittenInRed()
    {
        ZGaugeWidget gauge;
        // Covers the written value but not the red zone of the dial, as the count of 0 at 219
        // confirms. The critical value itself, 220, already turns the text red.
        const QRect text(100, 225, 110, 30);
        gauge.setValue(219);
        QCOMPARE(countOf(gauge.grab(text).toImage(), Qt::red), 0);
        gauge.setValue(220);
        QVERIFY(countOf(gauge.grab(text).toImage(), Qt::red) > 50);
    }

    void columnRisesAndChangesColour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("hue");
        // One unit is 2.8 pixels, so 30 lies 84 above the minimum at 252. Values outside the scale
        // stop just past its ends, at 257 and 21, and a value that is no number is drawn like one
        // far below.
        QTest::newRow("far below") << -1e300 << 257 << 240;
        QTest::newRow("no number") << qQNaN() << 257 << 240;
        QTest::newRow("minimum") << 0.0 << 252 << 240;
        QTest::newRow("nominal") << 30.0 << 168 << 120;
        QTest::newRow("critical") << 60.0 << 84 << 0;
        QTest::newRow("far above") << 1e300 << 21 << 0;
    }

    void columnRisesAndChangesColour()
    {
        QFETCH(double, value);
        ZThermometerWidget thermometer;
        thermometer.resize(200, 307);
        thermometer.setValue(value);
        const QImage image = thermometer.grab().toImage();
        int top = 0;
        // Walks down a line just left of the middle to the first strong, bright colour, the top of
        // the column. The limit of 280 ends the search if there is none.
        while (top < 280 && (image.pixelColor(96, top).saturation() < 170 || image.pixelColor(96, top).value() < 190))
            ++top;
        QTEST(top, "top");
        QTEST(image.pixelColor(96, top).hue(), "hue");
    }

    void handsShowTheTimeSet()
    {
        BareClock clock;
        QVERIFY(clock.isRunning());
        // Setting a time stops the clock; otherwise a tick could move the hands before the picture
        // is taken.
        clock.setDateTime(QDateTime(QDate(2024, 2, 29), QTime(10, 15, 30)));
        QVERIFY(!clock.isRunning());

        const QImage image = clock.grab().toImage();
        // The minute hand stands at 15.5 x 6 = 93 and the hour hand at about 10.25 x 30 = 307.5.
        // The hour hand is shorter, so at radius 150 only the minute hand is left.
        QVERIFY(pointsAt(anglesOf(image, 110, Qt::black), {93, 307.5}));
        QVERIFY(pointsAt(anglesOf(image, 150, Qt::black), {93}));
        QVERIFY(pointsAt(anglesOf(image, 170, Qt::red), {180}));

        const QColor weekday(0, 96, 0);
        QCOMPARE(countOf(image, weekday), 0);
        clock.showTexts();
        QVERIFY(countOf(clock.grab(QRect(0, 0, 480, 170)).toImage(), weekday) > 100);
    }

    void clockChangesZoneAtTheNextTick()
    {
        ZClockWidget clock;
        const auto ahead = [&] { return QDateTime::currentDateTimeUtc().secsTo(clock.dateTime()); };
        clock.setDate(QDate(2000, 1, 1));
        clock.setUTC(2);
        clock.start();
        // start() alone does not change the time shown; the new zone and the current time arrive
        // with the next tick, hence the waiting below.
        QCOMPARE(clock.date(), QDate(2000, 1, 1));
        // The clock's time is marked as UTC but moved on by two hours, so it seems 2 x 3600 = 7200
        // seconds ahead. The minute of tolerance absorbs delays.
        QTRY_VERIFY(qAbs(ahead() - 7200) < 60);
        QCOMPARE(clock.dateTime().timeSpec(), Qt::UTC);

        clock.setLocal();
        QTRY_VERIFY(qAbs(ahead()) < 60);
        QCOMPARE(clock.dateTime().timeSpec(), Qt::LocalTime);
    }

    void scriptsDriveTheInstruments()
    {
        QWidget form;
        // The parent matters: the script engine may delete a wrapped object that has none.
        auto *gauge = new ZGaugeWidget(&form);
        auto *thermometer = new ZThermometerWidget(&form);
        auto *clock = new ZClockWidget(&form);
        QJSEngine engine;
        engine.globalObject().setProperty("gauge", engine.newQObject(gauge));
        engine.globalObject().setProperty("thermometer", engine.newQObject(thermometer));
        engine.globalObject().setProperty("clock", engine.newQObject(clock));

        const QJSValue result = engine.evaluate(R"(
            gauge.valueChanged.connect(function (value) { thermometer.value = value * 2; });
            gauge.maximum = 500;
            gauge.setValue(12.25);
            [gauge, thermometer, clock].forEach(function (widget) {
                var font = widget.font;
                font.setPointSize(31);
                widget.font = font;
            });
            clock.setDateTime(new Date(2024, 1, 29, 10, 15, 30));
            [gauge.maximum, gauge.nominal, gauge.critical, gauge.suffix, thermometer.value, thermometer.suffix,
             clock.isRunning(), clock.dateTime().getMinutes()].join()
        )");
        // 24.5 shows that the script's handler received the double, since the int signal would
        // have given 24. JavaScript counts months from 0, so month 1 in the script is February.
        QCOMPARE(result.toString(), "500,80,220, [bar],24.5, [C],false,15");
        QCOMPARE(clock->time(), QTime(10, 15, 30));
        for (const QWidget *widget : form.findChildren<QWidget *>())
            QCOMPARE(widget->font().pointSize(), 31);
    }
};

QTEST_MAIN(MetersTest)
#include "tst_meters.moc"
