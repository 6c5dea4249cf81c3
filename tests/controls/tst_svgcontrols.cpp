/*
 * Checks SVG-drawn controls by feeding them plain coloured pictures and reading back single pixels
 * of the painted widget. A pixel's colour tells which picture is drawn, and its position tells how
 * that picture was scaled, centred or rotated. The slide switch gets a subclass that reaches its
 * knob and splits a drag into grabbing and letting go, so that the state between the two can be
 * checked.
 */
#include "SentInput.h"

#include <ZCSvgButton.h>
#include <ZCSvgDialGauge.h>
#include <ZCSvgPixmapCache.h>
#include <ZCSvgSlideSwitch.h>
#include <ZCSvgToggleSwitch.h>

#include <QPainter>
#include <QTimeLine>
#include <QtTest>

namespace {

// The body is inserted last because arg() also searches the text put in by earlier calls; a marker
// inside the body would otherwise be replaced.
QByteArray svg(int width, int height, const QString &body)
{
    return QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>%3</svg>")
        .arg(width)
        .arg(height)
        .arg(body)
        .toUtf8();
}

QByteArray plain(int width, int height, const QString &color)
{
    return svg(width, height, QString("<rect width='%1' height='%2' fill='%3'/>").arg(width).arg(height).arg(color));
}

// grab() paints the widget even while it is hidden, so no test has to show a window.
QColor colorAt(QWidget &widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

/// The knob is 20 pixels wide and has 100 to travel.
class SlideSwitch : public ZCSvgSlideSwitch
{
public:
    SlideSwitch()
    {
        SetSvg(plain(120, 20, "white"), plain(120, 20, "yellow"), plain(20, 20, "red"), plain(20, 20, "lime"));
        resize(sizeHint());
    }

    // Presses at the knob's present centre, so it works from either end, and leaves the button
    // down; letGo() has to follow.
    void grabAndDrag(int distance)
    {
        const QPoint knob = knobRect().center().toPoint();
        QTest::mousePress(this, Qt::LeftButton, {}, knob);
        SentInput::dragTo(this, knob + QPoint(distance, 0));
    }

    // Without a position QTest releases at the widget's centre, so the outcome must come from the
    // drag before it and not from where the button goes up.
    void letGo() { QTest::mouseRelease(this, Qt::LeftButton); }
    bool isSliding() const { return findChild<QTimeLine *>()->state() == QTimeLine::Running; }
};

} // namespace

class SvgControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void cacheFollowsItsDocumentAndRoundsItsTarget()
    {
        ZCSvgPixmapCache cache(plain(10, 5, "red"));
        const auto rendered = [&](const QRectF &target) {
            QImage image(200, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            cache.render(&painter, target);
            return image;
        };
        QCOMPARE(cache.defaultSize(), QSize(10, 5));
        // 99.6 by 50.2 rounds to 100 by 50, and the last painted pixel is 10 + 100 - 1 = 109
        // across and 59 down. The next target, 100.4 by 49.8, rounds to the same size and leaves
        // pixel 110 white.
        QCOMPARE(rendered({10, 10, 99.6, 50.2}).pixelColor(109, 59), Qt::red);
        QCOMPARE(rendered({10, 10, 100.4, 49.8}).pixelColor(110, 59), Qt::white);
        QCOMPARE(rendered({10, 10, 101, 50}).pixelColor(110, 59), Qt::red);

        QVERIFY(cache.load(plain(10, 5, "blue")));
        // Same target size as the last red rendering, so a picture kept over load() would show up
        // as red here.
        QCOMPARE(rendered({10, 10, 101, 50}).pixelColor(50, 50), Qt::blue);
        // A failed load also drops the earlier document: the cache turns invalid and rendering
        // leaves the image untouched.
        QVERIFY(!cache.load("<svg"));
        QVERIFY(!cache.isValid());
        QCOMPARE(rendered({10, 10, 101, 50}).pixelColor(50, 50), Qt::white);
    }

    void buttonShowsItsStateCentred()
    {
        ZCSvgButton button;
        button.SetSvg(plain(50, 50, "red"), plain(50, 50, "lime"), plain(50, 50, "blue"));
        QCOMPARE(button.sizeHint(), QSize(50, 50));
        button.resize(300, 100);
        const QColor empty = button.palette().window().color();
        // The square picture grows to the height of 100 and is centred in 300, covering x = 100 to
        // 199; the pixels on both sides of each edge are checked.
        QCOMPARE(colorAt(button, 99, 50), empty);
        QCOMPARE(colorAt(button, 100, 0), Qt::red);
        QCOMPARE(colorAt(button, 199, 99), Qt::red);
        QCOMPARE(colorAt(button, 200, 50), empty);

        // The attribute stands in for a real pointer over the button. Pressing then has to win
        // over hovering.
        button.setAttribute(Qt::WA_UnderMouse);
        QCOMPARE(colorAt(button, 150, 50), Qt::blue);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(colorAt(button, 150, 50), Qt::green);

        // With an unreadable picture the button falls back to a fixed size hint and paints only
        // its background.
        button.SetSvg("nonsense", {}, {});
        QCOMPARE(button.sizeHint(), QSize(100, 24));
        QCOMPARE(colorAt(button, 150, 50), empty);
    }

    void toggleSwitchFlipsOnAClick()
    {
        ZCSvgToggleSwitch toggle;
        toggle.SetSvg(plain(10, 10, "red"), plain(30, 60, "blue"));
        QCOMPARE(toggle.sizeHint(), QSize(30, 60));
        toggle.resize(200, 40);
        // Even the far corner is coloured, so the picture is stretched over the whole widget
        // without regard to its proportions.
        QCOMPARE(colorAt(toggle, 199, 39), Qt::red);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(colorAt(toggle, 199, 39), Qt::blue);
    }

    void releasedKnobSlidesOnToTheOtherEnd()
    {
        SlideSwitch slide;
        QSignalSpy clicks(&slide, &QAbstractButton::clicked);
        for (const bool on : {true, false}) {
            // The second round starts with the knob at 100, so dragging by -30 puts it at 70.
            slide.grabAndDrag(on ? 30 : -30);
            QCOMPARE(slide.knobRect(), QRectF(on ? 30 : 70, 0, 20, 20));
            QVERIFY(clicks.isEmpty());
            slide.letGo();
            // The state and the click arrive only when the slide ends, hence the waiting
            // comparison. takeFirst() then empties the spy for the next round.
            QTRY_COMPARE(slide.isChecked(), on);
            QCOMPARE(clicks.size(), 1);
            QCOMPARE(clicks.takeFirst().first().toBool(), on);
            QCOMPARE(colorAt(slide, 10, 10), on ? Qt::white : Qt::red);
            QCOMPARE(colorAt(slide, 110, 10), on ? Qt::green : Qt::white);
        }
    }

    void knobDraggedToTheEndSwitchesAtOnce()
    {
        SlideSwitch slide;
        QSignalSpy clicks(&slide, &QAbstractButton::clicked);
        // 140 exceeds the travel of 100. Reaching the end switches while the button is still down,
        // and the release must neither click again nor start a slide.
        slide.grabAndDrag(140);
        QVERIFY(slide.isChecked());
        QCOMPARE(clicks.size(), 1);
        slide.letGo();
        QVERIFY(!slide.isSliding());
    }

    void onlyADragOrAKeyTogglesTheSlideSwitch()
    {
        SlideSwitch slide;
        // First a click on the knob without a drag, then a drag that starts on the track at x =
        // 40, beside the knob; neither may switch.
        QTest::mouseClick(&slide, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(&slide, Qt::LeftButton, {}, QPoint(40, 10));
        SentInput::dragTo(&slide, QPoint(200, 10));
        slide.letGo();
        QVERIFY(!slide.isChecked() && !slide.isSliding());

        // The widget is now as wide as the knob, so there is no travel and a drag cannot reach
        // another end.
        slide.resize(20, 20);
        slide.grabAndDrag(50);
        slide.letGo();
        QVERIFY(!slide.isChecked() && !slide.isSliding());

        slide.resize(120, 20);
        QTest::keyClick(&slide, Qt::Key_Space);
        // Read without waiting: a key moves the knob to its end at once.
        QCOMPARE(slide.knobRect().left(), 100.0);
    }

    void slideDoesNotUndoTheHostsChange()
    {
        SlideSwitch slide;
        slide.grabAndDrag(30);
        slide.letGo();
        // The host switches on during the slide. A slide that simply toggled at its end would
        // switch it off again.
        slide.setChecked(true);
        QTRY_VERIFY(!slide.isSliding());
        QVERIFY(slide.isChecked());
    }

    void dialTurnsItsNeedle()
    {
        // The dial lies at x = 50 to 250, and the needle's image points up from its middle.
        const auto needle = [](const char *color) {
            return svg(200, 200, QString("<rect x='97' y='10' width='6' height='90' fill='%1'/>").arg(color));
        };
        ZCSvgDialGauge dial;
        dial.SetSvg(plain(200, 200, "white"), needle("gray"), needle("red"),
                    svg(200, 200, "<circle cx='100' cy='100' r='20' fill='blue'/>"));
        dial.resize(300, 200);
        QCOMPARE(colorAt(dial, 150, 20), Qt::red);
        // The overlay's circle has a radius of 20 and covers this point, 10 pixels above the
        // centre, until it is hidden.
        QCOMPARE(colorAt(dial, 150, 90), Qt::blue);
        dial.setShowOverlay(false);
        QCOMPARE(colorAt(dial, 150, 90), Qt::red);

        dial.setValor(90);
        QCOMPARE(colorAt(dial, 230, 100), Qt::red);
        // The red needle reaches only 3 pixels to each side of y = 100, so gray at 105 shows the
        // other needle drawn shifted down. QColor("gray") is the SVG colour, which differs from
        // Qt::gray.
        QCOMPARE(colorAt(dial, 230, 105), QColor("gray"));

        dial.setAnguloInicio(-90);
        dial.setAnguloFin(180);
        dial.setValor(150);
        // 150 lies over the maximum and is held at the end angle of 180, straight down. Raising
        // the minimum to 100 then sends the needle to the start angle of -90, pointing left.
        QCOMPARE(colorAt(dial, 150, 180), Qt::red);

        dial.setMinimo(100);
        QCOMPARE(colorAt(dial, 70, 100), Qt::red);

        // About the top right corner.
        dial.setOrigen(2, -1);
        // Measured from that corner, the needle runs 100 to the left and 10 to 100 down. Turned by
        // -90 degrees it lies 10 to 100 to the right and 100 down, which is x = 260 to 350 at y =
        // 100.
        QCOMPARE(colorAt(dial, 280, 100), Qt::red);
    }
};

QTEST_MAIN(SvgControlsTest)
#include "tst_svgcontrols.moc"
