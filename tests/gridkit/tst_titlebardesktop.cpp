/*
 * Checks that a window's own title bar can stand in for the window manager's decoration, and that
 * the window can then still be resized, moved, maximized, closed and typed into. Each test makes
 * its own FramedWindow, sends it real pointer or key input and compares the outcome with
 * FramedWindow::place. The window manager answers in its own time, so most checks that follow
 * input poll with the QTRY macros instead of reading a value once.
 */
#include "FramedWindow.h"
#include "RealInput.h"
#include "Tools.h"

using namespace Korvan;

namespace {

// In window coordinates. The last test lays a text field under this same point.
constexpr QPoint onTitle(60, 12);

/// Whether the window manager says that it has put a frame around the window.
bool isDecorated(const QWidget &window)
{
    // Asks the X server from outside Qt, so the answer does not rest on what Qt believes about the
    // window.
    const QByteArray extents = toolOutput("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
    // A reply without '=' holds no value and counts as undecorated, as do four zero widths; "= 1,
    // 1, 24, 1" counts as decorated.
    return extents.contains('=') && !extents.contains("= 0, 0, 0, 0");
}

// `from` is in the window's coordinates and `by` is a distance. A check that fails in here returns
// from this function alone, and the caller runs on.
void drag(const QWidget &window, const QPoint &from, const QPoint &by)
{
    const QPoint start = window.mapToGlobal(from);
    RealInput::moveTo(start);
    // The counter has to exist before the press, or the event could arrive uncounted.
    const EventCount presses(window.windowHandle(), QEvent::MouseButtonPress);
    RealInput::press();
    QTRY_COMPARE(presses.count, 1);
    // Whatever the press has queued runs before the pointer starts to move.
    QCoreApplication::sendPostedEvents();
    RealInput::glideTo(start + by);
    // The window would hold the mouse if it were dragging itself.
    QVERIFY(!QWidget::mouseGrabber());
    RealInput::release();
}

} // namespace

/// The frame under a window manager, operated with the X server's own pointer and keyboard.
class TestTitleBarDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init() { RealInput::moveTo(QPoint(5, 5)); }

    void takesThePlaceOfTheDecoration()
    {
        FramedWindow window;
        QVERIFY(window.open());
        QVERIFY(!isDecorated(window));
        // The bar is shown at first, so this hides it, shows it and hides it again: the decoration
        // must come, go and come back.
        for (const bool shown : {false, true, false}) {
            window.bar->setVisible(shown);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTRY_COMPARE(isDecorated(window), !shown);
            QCOMPARE(window.contentsMargins() == FramedWindow::ownMargins, !shown);
            // Swapping one frame for the other must not shift or resize the window.
            QTRY_COMPARE(window.geometry(), FramedWindow::place);
        }
    }

    void framesAMaximizedWindow()
    {
        FramedWindow window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Maximizing takes effect later; the greater width tells that it has, before the bar is
        // shown.
        QTRY_VERIFY(window.width() > FramedWindow::place.width());
        window.bar->show();
        QTRY_COMPARE(window.geometry(), window.screen()->availableGeometry());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RealInput::moveTo(&window, window.centerOf(QStyle::SC_TitleBarNormalButton));
        RealInput::click();
        QTRY_COMPARE(window.size(), FramedWindow::place.size());
    }

    void isResizedAtItsGrips_data() { addGripRows(); }

    void isResizedAtItsGrips()
    {
        QFETCH(int, edges);
        // This local hides the function of the same name, hence the :: in the call below.
        QFETCH(QPoint, drag);
        QFETCH(QRect, geometry);
        FramedWindow window;
        QVERIFY(window.open());
        ::drag(window, window.gripAt(Qt::Edges(edges)), drag);
        QTRY_COMPARE(window.geometry(), geometry);
    }

    void isMovedMaximizedAndClosed()
    {
        FramedWindow window;
        QVERIFY(window.open());
        drag(window, onTitle, {80, 120});
        // Later steps compare with this place, since the window no longer stands at
        // FramedWindow::place.
        const QRect moved = FramedWindow::place.translated(80, 120);
        QTRY_COMPARE(window.geometry(), moved);
        RealInput::moveTo(&window, window.gripAt(Qt::LeftEdge));
        QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::SizeHorCursor);

        // The first double click maximizes; the second must bring back the moved geometry, not the
        // one the window opened with.
        for (const QRect &geometry : {window.screen()->availableGeometry(), moved}) {
            RealInput::moveTo(&window, onTitle + QPoint(20, 0));
            RealInput::doubleClick();
            QTRY_COMPARE(window.geometry(), geometry);
        }

        RealInput::moveTo(&window, window.centerOf(QStyle::SC_TitleBarCloseButton));
        RealInput::click();
        QTRY_VERIFY(!window.isVisible());
    }

    void aClickOnTheTitleLeavesTheWindowWhereItIs()
    {
        FramedWindow window;
        QVERIFY(window.open());
        RealInput::moveTo(&window, onTitle);
        RealInput::click();
        // The button is up again here. A move still pending from the click would carry the window
        // along with the pointer.
        RealInput::glideTo(window.mapToGlobal(window.gripAt(Qt::BottomEdge)));
        QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(window.geometry(), FramedWindow::place);
    }

    void fieldsInTheTitleBarTakeClicksAndKeys()
    {
        FramedWindow window;
        auto *form = new QWidget;
        auto *field = new QLineEdit(form);
        auto *combo = new QComboBox(form);
        // The form starts about 21 pixels into the window, so the field covers x from 21 to 120
        // and the combo box from 141 to 240. The clicks at 60 and 110 land in the field, the one
        // at 180 in the combo box.
        field->setGeometry(0, 0, 100, 23);
        combo->setGeometry(120, 0, 100, 23);
        combo->addItems({"one", "two"});
        window.bar->setWidget(form, WindowTitleBar::WidgetAlignStretch);
        QVERIFY(window.open());

        RealInput::moveTo(&window, onTitle);
        QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::IBeamCursor);
        RealInput::click();
        RealInput::type("find");
        QTRY_COMPARE(field->text(), "find");

        RealInput::moveTo(&window, {180, 12});
        RealInput::click();
        QTRY_VERIFY(combo->view()->isVisible());
        // The list must open under its combo box: 21 + 120 = 141, give or take the list's own
        // border.
        QVERIFY(qAbs(combo->view()->window()->x() - window.mapToGlobal({141, 0}).x()) < 10);
        RealInput::key("Down");
        RealInput::key("Return");
        QTRY_COMPARE(combo->currentText(), "two");

        RealInput::moveTo(&window, {200, 120});
        RealInput::click();
        RealInput::type("text");
        QTRY_COMPARE(window.editor->toPlainText(), "text");
        // Past the end of "find", so the cursor goes behind the last letter and the "s" makes
        // "finds".
        RealInput::moveTo(&window, {110, 12});
        RealInput::click();
        RealInput::type("s");
        QTRY_COMPARE(field->text(), "finds");
        QCOMPARE(window.geometry(), FramedWindow::place);
    }
};

QTEST_MAIN(TestTitleBarDesktop)
#include "tst_titlebardesktop.moc"
