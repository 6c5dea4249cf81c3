/*
 * Checks a set of small widgets one by one: fonts used from scripts, text and address editors, a
 * size grip, a splitter, cursors, an image viewer, a ruler and a colour frame. Looks are judged by
 * single pixels of grabbed pictures, and mouse and key handling by events sent straight to the
 * widgets. Widgets given to a script engine have a parent first, since the engine may otherwise
 * take ownership of them and collect them.
 */
#include "SentInput.h"

#include <ZCCursor.h>
#include <ZCFrameColor.h>
#include <ZCIPEdit.h>
#include <ZCSizeGrip.h>
#include <ZCSplitter.h>
#include <ZCWidgetRegla.h>
#include <ZDial.h>
#include <ZImageWidget.h>
#include <ZLineEdit.h>
#include <ZProgressBar.h>
#include <ZSlider.h>

#include <QJSEngine>
#include <QtTest>
#include <QtWidgets>

namespace {

// Counts the fonts a script hands over and those not yet destroyed. watch() is a slot so that
// scripts can call it.
class FontWatcher : public QObject
{
    Q_OBJECT
public:
    int seen = 0;
    int alive = 0;

public slots:
    void watch(ZFont *font)
    {
        ++seen;
        ++alive;
        // Passing this as context ends the connection with the watcher, so the lambda cannot touch
        // a dead object.
        connect(font, &QObject::destroyed, this, [this] { --alive; });
    }
};

} // namespace

class SmallWidgetsTest : public QObject
{
    Q_OBJECT
private slots:
    void scriptsChangeTheFontOfEveryWidget()
    {
        QWidget form;
        QJSEngine engine;
        for (QWidget *widget :
             std::initializer_list<QWidget *>{new ZDial(&form), new ZImageWidget(&form), new ZLineEdit(&form),
                                              new ZProgressBar(&form), new ZSlider(&form)}) {
            engine.globalObject().setProperty("widget", engine.newQObject(widget));
            // The script edits a font object of its own, so the widget must stay as it is until
            // that object is assigned. Assigning null afterwards must leave the font alone. The
            // last expression is the value that evaluate() returns.
            const QJSValue boldTooSoon = engine.evaluate(R"(
                var font = widget.font;
                font.setBold(true);
                font.setPointSize(23);
                var boldTooSoon = widget.font.bold();
                widget.font = font;
                widget.font = null;
                boldTooSoon)");
            // A script error would also end up here as text, and would differ from "false".
            QCOMPARE(boldTooSoon.toString(), "false");
            QVERIFY(widget->font().bold());
            QCOMPARE(widget->font().pointSize(), 23);
        }
    }

    void fontsReadByScriptsAreCollected()
    {
        QWidget form;
        auto *edit = new ZLineEdit(&form);
        auto *watcher = new FontWatcher;
        // Must come before newQObject(), so that the collection forced below spares the watcher.
        watcher->setParent(&form);
        QJSEngine engine;
        engine.globalObject().setProperty("edit", engine.newQObject(edit));
        engine.globalObject().setProperty("watcher", engine.newQObject(watcher));

        // The surrounding function leaves no font in a global variable, which would keep it alive.
        engine.evaluate("(function() { for (var i = 0; i < 10000; ++i) watcher.watch(edit.font); })()");
        engine.collectGarbage();
        QCOMPARE(watcher->seen, 10000);
        // Collected objects may be deleted later by the event loop, hence the retry.
        QTRY_COMPARE(watcher->alive, 0);
    }

    void aLineEditRemembersWhatItWasGiven()
    {
        ZLineEdit edit("shown");
        // Text passed to the constructor does not count as given; setText() sets it.
        QVERIFY(edit.originalText().isNull());
        edit.setText("given");
        // Called by name, which works just for methods known to the meta-object; invokeMethod()
        // returns false otherwise.
        QVERIFY(QMetaObject::invokeMethod(&edit, "insert", Q_ARG(QString, "!")));
        QCOMPARE(edit.text() + edit.originalText(), "given!given");
    }

    void anAddressTakesNoOctetAbove255()
    {
        ZCIPEdit edit;
        QCOMPARE(qobject_cast<const QRegExpValidator *>(edit.validator())->regExp().pattern().size(), 435);
        QTest::keyClicks(&edit, "192.168.1.2565");
        QCOMPARE(edit.text(), "192.168.1.255");
        QVERIFY(edit.hasAcceptableInput());
        // setText() does not consult the validator, so the bad address gets in and is merely
        // reported as unacceptable.
        edit.setText("300.000.000.000");
        QVERIFY(!edit.hasAcceptableInput());
    }

    void aGripResizesItsParent()
    {
        QWidget window;
        QWidget panel(&window);
        panel.resize(400, 300);
        panel.setLayout(new QVBoxLayout);
        ZCSizeGrip grip(&panel);
        window.show();
        QVERIFY(panel.rect().contains(grip.geometry().center()));
        const int inset = 1 + grip.style()->pixelMetric(QStyle::PM_SizeGripSize);

        // The keys go to the panel, not to the grip. With Ctrl a step is 5 pixels, from 400 to
        // 405, and without it 1, from 300 to 299.
        QTest::keyClick(&panel, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&panel, Qt::Key_Up);
        QCOMPARE(grip.pos(), QPoint(405 - inset, 299 - inset));

        // With both buttons held, a drag must not resize anything.
        SentInput::dragTo(&grip, {-50, -50}, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(panel.size(), QSize(405, 299));
        // The target is a point of the panel, converted to the grip's own coordinates; it becomes
        // the new size.
        SentInput::dragTo(&grip, grip.mapFromParent({200, 100}));
        QCOMPARE(panel.size(), QSize(200, 100));
    }

    void aSplitterGrowsOnlyWithRememberedSizes()
    {
        for (const bool remembered : {true, false}) {
            QWidget window;
            ZCSplitter splitter(RedimensionaSplitter, &window);
            splitter.addWidget(new QWidget);
            splitter.addWidget(new QWidget);
            // The handle is added so that exactly 300 pixels remain for the two panes.
            splitter.resize(300 + splitter.handleWidth(), 50);
            splitter.setSizes({100, 200});
            if (remembered)
                splitter.SetSizesRecordados({100, 200});
            window.show();

            QTest::mousePress(splitter.handle(1), Qt::LeftButton, {}, {1, 10});
            SentInput::dragTo(splitter.handle(1), {31, 10});
            // The handle has moved along by 30 pixels, so the mouse is again at 1 in its
            // coordinates.
            QTest::mouseRelease(splitter.handle(1), Qt::LeftButton, {}, {1, 10});
            // With remembered sizes the second pane keeps its 200 and the splitter grows by 30;
            // without them the pane pays for the move.
            QCOMPARE(splitter.sizes(), QList<int>({130, remembered ? 200 : 170}));
        }
    }

    void cursorsByNumber()
    {
        // 21 is the last standard shape of Qt; 25 and -1 lie outside the standard shapes and fall
        // back to the arrow.
        QCOMPARE(ZCCursor(21).GetCursor().shape(), Qt::DragLinkCursor);
        QCOMPARE(ZCCursor(25).GetCursor().shape(), Qt::ArrowCursor);
        QCOMPARE(ZCCursor(-1).GetCursor().shape(), Qt::ArrowCursor);
        for (const int number : {ZCCursor::Lapiz, ZCCursor::Vaso, ZCCursor::GetColor}) {
            const QCursor cursor = ZCCursor(number).GetCursor();
            for (const QBitmap &bitmap : {cursor.bitmap(Qt::ReturnByValue), cursor.mask(Qt::ReturnByValue)}) {
                QCOMPARE(bitmap.size(), QSize(32, 32));
                // The hot spot must lie on a drawn pixel and the corner must not, which rules out
                // a blank or solid bitmap.
                QVERIFY(QRegion(bitmap).contains(cursor.hotSpot()) && !QRegion(bitmap).contains(QPoint(0, 0)));
            }
        }

        {
            const ZCWaitCursor outer;
            // This temporary is destroyed at once and must undo just its own override, leaving
            // that of the outer object in force.
            ZCWaitCursor();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void anImageIsFittedInsideTheFrame()
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        ZImageWidget widget;
        widget.setFrameShape(QFrame::Panel);
        widget.setImage(&image);
        QCOMPARE(widget.sizeHint(), image.size());
        widget.resize(100, 100);

        QVERIFY(widget.grab().toImage().pixelColor(1, 50) != Qt::red);
        widget.setViewMode(ZImageWidget::ViewModeProportional);
        const QImage picture = widget.grab().toImage();
        // Inside a frame of one pixel the picture grows to 98 by 49. Red in row 50 but not in row
        // 10 shows that it is not placed at the top.
        QCOMPARE(picture.pixelColor(1, 50), QColor(Qt::red));
        QVERIFY(picture.pixelColor(0, 50) != Qt::red && picture.pixelColor(50, 10) != Qt::red);
    }

    void aRulersTicksComeInFourLengths()
    {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const bool across = orientation == Qt::Horizontal;
            ZCWidgetRegla ruler(orientation);
            ruler.resize(across ? QSize(200, 25) : QSize(25, 200));
            const QImage picture = ruler.grab().toImage();
            // Maps a position along the ruler to the expected tick length in pixels; 50 has no
            // tick. Two pixels of difference are tolerated below.
            const QMap<int, int> lengths = {{96, 21}, {48, 15}, {72, 11}, {186, 6}, {50, 0}};
            for (const int position : lengths.keys()) {
                int dark = 0;
                for (int i = 0; i < 25; ++i)
                    dark += qGray(across ? picture.pixel(position, i) : picture.pixel(i, position)) < 100;
                QVERIFY2(qAbs(dark - lengths[position]) <= 2, QByteArray::number(position));
            }

            ruler.MarcaRect({1, 1, 1, 1});
            ruler.MarcaRect({10, 20, 30, 40});
            // The second call replaces the first mark. A ruler takes just the extent along its own
            // direction and covers its full depth of 25.
            QCOMPARE(ruler.findChild<QRubberBand *>()->geometry(),
                     across ? QRect(10, 0, 30, 25) : QRect(0, 20, 25, 40));
        }
    }

    void aColourFrameCutsALongText()
    {
        const auto picture = [](const QString &text, int width) {
            ZCFrameColor frame;
            frame.setColorFondo(Qt::yellow);
            frame.setTexto(text, Qt::Horizontal);
            frame.resize(width, 30);
            return frame.grab().toImage();
        };
        const int digit = ZCFrameColor().fontMetrics().horizontalAdvance('0');
        const QString text(80, 'i');
        // Room is counted in digit widths, although an i may be narrower: 12 of them leave ten
        // letters and the dots. With less than two, just the dots remain.
        QCOMPARE(picture(text, 12 * digit), picture(text.left(10) + "...", 12 * digit));
        QCOMPARE(picture(text, 2 * digit - 1), picture("...", 2 * digit - 1));
        QCOMPARE(picture(text, 100).pixelColor(50, 27), QColor(Qt::yellow));
    }
};

QTEST_MAIN(SmallWidgetsTest)
#include "tst_smallwidgets.moc"
