/*
 * Checks the title bar that WindowTitleBar draws and operates inside a window: its margins,
 * painting, hosted widget, buttons, moving, resizing and deletion. The painting tests grab the
 * window into an image and compare single pixels or the bounds of a colour within the title strip.
 * The input tests send mouse and key events to the native window handle, so that they take Qt's
 * usual route from the window to the bar or a widget. Tests build their own windows, but the
 * application style is shared, so a test that changes its theme has to put the default back.
 * Expected positions assume the 400 pixel wide test window and the default frame below.
 */
#include "Files.h"
#include "FramedWindow.h"

#include <KrvCommonStyle.h>

using namespace Korvan;

// Lets the enum travel through QVariant, which addColumn() and QFETCH need in the placesTheWidget
// test.
Q_DECLARE_METATYPE(WindowTitleBar::WidgetAlign)

namespace {

// Left, top, right and bottom of the default frame. The top value is also the number of rows that
// boundsInTitle() scans.
constexpr QMargins styleFrame(1, 24, 1, 1);
// A point on the title text's strip, clear of the icon, the back button and the caption buttons.
// Widgets that are stretched over the title cover it too.
constexpr QPoint onTitle(150, 12);

/// The smallest rectangle around the title bar's pixels that pass the test.
template <typename Test>
QRect boundsInTitle(QWidget &window, Test test)
{
    // Grabbing renders the window afresh, so a pending repaint need not reach the screen first. It
    // also sends paint events, which matters to tests that count them.
    const QImage picture = window.grab().toImage();
    QRect bounds;
    for (int y = 0; y < styleFrame.top(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixelColor(x, y), x))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    // Stays a null rectangle if no pixel passes, and callers use isNull() to say that nothing was
    // drawn. The result spans gaps between the matching pixels.
    return bounds;
}

/// The dark pixels at the left of the three caption buttons.
QRect titleInk(QWidget &window)
{
    // In a window 400 pixels wide this looks at x = 0 to 284. The test on value() takes the
    // brightest of the three channels, so saturated colours such as the green of GreenWidget don't
    // count as ink.
    return boundsInTitle(window,
                         [&](const QColor &color, int x) { return x < window.width() - 115 && color.value() < 90; });
}

QRect greenArea(QWidget &window)
{
    // Only pure green matches, so blended edge pixels are left out and the bounds are exact.
    return boundsInTitle(window, [](const QColor &color, int) { return color == Qt::green; });
}

QColor pixelOf(QWidget &window, int x, int y)
{
    return window.grab().toImage().pixelColor(x, y);
}

// Fills its whole area with one colour, so that greenArea() gives back the geometry the bar chose.
// The hinted width of 60 shows up in the expected areas; the hinted height of 10 doesn't, because
// the bar makes the widget 23 high.
class GreenWidget : public QWidget
{
public:
    QSize sizeHint() const override { return {60, 10}; }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::green); }
};

// The position is in window coordinates, and Qt or the bar decides who receives the click.
void click(QWidget &window, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(window.windowHandle(), button, {}, pos);
}

// Presses, moves once and releases. The end point is fixed in global coordinates before the press,
// because the drag may move the window. Dragging (150, 12) by (30, 40) moves the window by the
// same amount, so the release is sent at local (150, 12) again, not at (180, 52).
void drag(QWidget &window, const QPoint &from, const QPoint &by, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint target = window.mapToGlobal(from + by);
    QTest::mousePress(window.windowHandle(), button, {}, from);
    QTest::mouseMove(window.windowHandle(), from + by);
    QTest::mouseRelease(window.windowHandle(), button, {}, window.mapFromGlobal(target));
}

} // namespace

/// Offscreen, where no window manager takes a drag over.
class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void isFoundOnItsOwnWindowOnly()
    {
        QWidget owner;
        // The dialog is a child of the owner but a window of its own, so its bar must not be found
        // through the parent.
        auto *dialog = new QDialog(&owner);
        WindowTitleBar *bar = WindowTitleBar::get(dialog);
        QCOMPARE(WindowTitleBar::get(dialog), bar);
        QVERIFY(!WindowTitleBar::find(&owner));
        QVERIFY(!WindowTitleBar::find(nullptr));
        QVERIFY(qobject_cast<CommonStyle *>(QApplication::style()));
    }

    // With no window, calls must neither crash nor take effect: the thickness stays -1 although 4
    // was set. Only the hosted widget is remembered.
    void isInertWithoutAWindow()
    {
        WindowTitleBar bar(nullptr);
        auto *field = new QLineEdit;
        bar.setWidget(field, WindowTitleBar::WidgetAlignRight);
        bar.show();
        bar.setBorderThickness(4);
        bar.update();
        QStyleOptionTitleBar option;
        bar.initStyleOption(&option);
        QVERIFY(!bar.isVisible());
        QVERIFY(!bar.frameColor().isValid());
        QCOMPARE(bar.borderThickness(), -1);
        QCOMPARE(bar.widget(), field);
    }

    void marginsFollowTheFrame()
    {
        FramedWindow window;
        const QMargins own = FramedWindow::ownMargins;
        // Before the window is opened the bar has no measured height and answers -1.
        QCOMPARE(window.bar->titleHeight(), -1);
        QVERIFY(window.open());
        QCOMPARE(window.contentsMargins(), own + styleFrame);

        window.bar->setTitleHeight(40);
        // The getter still answers 24 here, while the margins checked below already use the
        // requested 40.
        QCOMPARE(window.bar->titleHeight(), 24);
        window.bar->setBorderThickness(0);
        QCOMPARE(window.contentsMargins(), own + QMargins(0, 40, 0, 0));

        // Full screen removes the frame's share of the margins and leaves the window's own. Going
        // back must restore the customised 40, not the default 24.
        window.showFullScreen();
        QCOMPARE(window.contentsMargins(), own);
        window.showNormal();
        QCOMPARE(window.contentsMargins(), own + QMargins(0, 40, 0, 0));
        // An extended view lies under the title bar, so the frame no longer reserves any space for
        // it.
        window.bar->setExtendViewIntoTitleBar(true);
        QCOMPARE(window.contentsMargins(), own);
    }

    void givesTheWindowBack_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("never shown") << false << false;
        QTest::newRow("deleted while shown") << true << false;
        QTest::newRow("hidden, then deleted") << true << true;
    }

    void givesTheWindowBack()
    {
        QFETCH(bool, shown);
        QFETCH(bool, hidden);
        FramedWindow window;
        window.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
        window.show();
        // Read back from the shown window instead of repeating the constants, so the final
        // comparison is with what the window really had before the bar touched it.
        const Qt::WindowFlags flags = window.windowFlags();
        window.bar->setExtendViewIntoTitleBar(hidden);
        window.bar->setVisible(shown);
        QCOMPARE(window.windowFlags().testFlag(Qt::FramelessWindowHint), shown);

        if (hidden)
            window.bar->hide();
        // The same count holds in all three rows, so showing or hiding the bar must not leave
        // additional direct child widgets behind.
        QCOMPARE(window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        window.bar->removeAndDelete();
        QVERIFY(!WindowTitleBar::find(&window));
        QCOMPARE(window.contentsMargins(), FramedWindow::ownMargins);
        QCOMPARE(window.windowFlags(), flags);
        // Qt hides a window when its flags change, so the bar has to show it again after taking
        // the frameless flag off.
        QVERIFY(window.isVisible());
        QVERIFY(!window.testAttribute(Qt::WA_Hover));
    }

    void aRunningDialogStaysOpen()
    {
        QDialog dialog;
        // Runs inside exec(). Showing and hiding the bar switches window flags, and a dialog that
        // gets hidden on the way would end exec() with Rejected. The accept() 20 ms later then
        // comes too late to give the expected result.
        QTimer::singleShot(0, &dialog, [&] {
            WindowTitleBar::get(&dialog)->show();
            WindowTitleBar::get(&dialog)->hide();
            QTimer::singleShot(20, &dialog, &QDialog::accept);
        });
        QCOMPARE(dialog.exec(), QDialog::Accepted);
    }

    void aWizardsContentGetsTheMargins()
    {
        for (const bool supported : {true, false}) {
            QWizard wizard;
            wizard.addPage(new QWizardPage);
            WindowTitleBar *bar = WindowTitleBar::get(&wizard);
            bar->setQWizardSupports(supported);
            bar->show();
            // A white background makes the frame detectable: at (100, 0) any other colour means
            // that the frame was painted over the wizard.
            wizard.setStyleSheet("QWidget { background: white }");
            wizard.show();
            QCOMPARE(pixelOf(wizard, 100, 0) != Qt::white, supported);
            const auto *content = wizard.findChild<QWidget *>();
            // With support on, the margins go to the wizard's first child widget. Without it the
            // child keeps zero margins, even while the bar is shown.
            QCOMPARE(content->contentsMargins(), supported ? styleFrame : QMargins());
            bar->hide();
            QCOMPARE(content->contentsMargins(), QMargins());
        }
    }

    void aThemeReachesAnOpenFrame()
    {
        FramedWindow window;
        QVERIFY(window.open());
        const QTemporaryDir folder;
        writeFile(folder.filePath("styleconfig.xml"), R"(<STYLE version="1.0"><widget className="QMainWindow">
            <pixelMetric><metric number="MdiSubWindowFrameWidth">3</metric></pixelMetric></widget></STYLE>)");
        CommonStyle::ensureStyle()->setStyleConfig(folder.path() + '/', "Custom");
        // Read while the custom theme is active but compared only after the default is back. A
        // failing QCOMPARE leaves the function at once and would otherwise leave the theme in
        // place for the tests that follow.
        const int themed = window.bar->borderThickness();
        CommonStyle::ensureStyle()->setStyleConfig(":/res/Base/", "Default");
        QCOMPARE(themed, 3);
        QCOMPARE(window.bar->borderThickness(), 1);
    }

    void paintsTheFrame()
    {
        FramedWindow window;
        window.bar->setBorderThickness(4);
        QVERIFY(window.open());
        // Twelve pixels left of the centre is still on the button, as the hover colour below
        // proves, but away from its middle.
        const QPoint close = window.centerOf(QStyle::SC_TitleBarCloseButton) - QPoint(12, 0);
        QCOMPARE(window.bar->frameColor(), QColor(Qt::darkGray));
        // With a thickness of 4 the left border covers x = 0 to 3 and the right one x = 396 to
        // 399, so these are the innermost border columns. The check at x = 4 then has to find the
        // plain window colour.
        for (const QPoint &point : {QPoint(3, 100), QPoint(396, 100), QPoint(100, 236), QPoint(100, 0)})
            QCOMPARE(pixelOf(window, point.x(), point.y()), QColor(Qt::darkGray));
        QCOMPARE(pixelOf(window, 4, 100), window.palette().window().color());
        QCOMPARE(pixelOf(window, close.x(), close.y()), QColor(0xC71E1E));
        QTest::mouseMove(window.windowHandle(), close);
        QCOMPARE(pixelOf(window, close.x(), close.y()), QColor(0xE04343));

        window.bar->setBackgroundColor(Qt::cyan);
        QCOMPARE(pixelOf(window, 3, 100), QColor(Qt::cyan));
        QCOMPARE(pixelOf(window, 60, 12), QColor(Qt::cyan));

        // An invalid colour withdraws the override and brings the default colours back.
        window.bar->setBackgroundColor({});
        window.bar->setExtendViewIntoTitleBar(true);
        // The extended content now shows through in the title strip, while the side border is
        // still painted.
        QCOMPARE(pixelOf(window, 60, 12), window.palette().base().color());
        QCOMPARE(pixelOf(window, 3, 100), QColor(Qt::darkGray));
    }

    void paintsTheIconAndTheTitle()
    {
        FramedWindow window;
        QVERIFY(window.open());
        QVERIFY(!window.option().icon.isNull());
        QPixmap icon(16, 16);
        icon.fill(Qt::green);
        window.setWindowIcon(icon);
        // The icon is centred in the title's height: (24 - 16) / 2 = 4.
        QCOMPARE(greenArea(window), QRect(3, 4, 16, 16));

        window.bar->setSysMenuButtonVisible(false);
        QVERIFY(greenArea(window).isNull());
        // Without the icon the title centres on the strip left of the buttons: 142 is the middle
        // of the 285 columns that titleInk() scans. The tolerance allows for glyph shapes.
        QVERIFY(qAbs(titleInk(window).center().x() - 142) < 4);

        // The repaint that the change asks for, and no other, brings it to the screen.
        QCoreApplication::processEvents();
        const EventCount paints(&window, QEvent::Paint);
        window.setWindowTitle(QString("Long title ").repeated(20));
        // Has to come before titleInk(), whose grab() paints the window as well and would hide a
        // missing repaint.
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(titleInk(window).left() < 5);
        window.setWindowTitle({});
        QCOMPARE(window.option().text, QCoreApplication::applicationName());
    }

    void theTitleMarksAModifiedDocument()
    {
        FramedWindow window;
        // Qt's placeholder for the modified mark: dropped from the text while the document is
        // unmodified and replaced by an asterisk once it is modified.
        window.setWindowTitle("Letter[*]");
        QVERIFY(window.open());
        QCOMPARE(window.option().text, "Letter");

        QCoreApplication::processEvents();
        const EventCount paints(&window, QEvent::Paint);
        window.setWindowModified(true);
        QCOMPARE(window.option().text, "Letter*");
        QTRY_VERIFY(paints.count > 0);
    }

    void placesTheWidget_data()
    {
        QTest::addColumn<WindowTitleBar::WidgetAlign>("align");
        QTest::addColumn<int>("fixedWidth");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("titled");
        // The room for a widget runs from x = 21 to 283, which is 263 pixels. Right alignment ends
        // at the same edge: 224 + 60 = 284 and 184 + 100 = 284. A fixedWidth of 0 leaves the size
        // hint in force, and 900 is cut to 263. The title is drawn only where the widget leaves
        // room.
        QTest::newRow("left") << WindowTitleBar::WidgetAlignLeft << 0 << QRect(21, 1, 60, 23) << true;
        QTest::newRow("right") << WindowTitleBar::WidgetAlignRight << 0 << QRect(224, 1, 60, 23) << true;
        QTest::newRow("right, fixed") << WindowTitleBar::WidgetAlignRight << 100 << QRect(184, 1, 100, 23) << true;
        QTest::newRow("stretched") << WindowTitleBar::WidgetAlignStretch << 0 << QRect(21, 1, 263, 23) << false;
        QTest::newRow("too wide") << WindowTitleBar::WidgetAlignLeft << 900 << QRect(21, 1, 263, 23) << false;
    }

    void placesTheWidget()
    {
        QFETCH(WindowTitleBar::WidgetAlign, align);
        QFETCH(int, fixedWidth);
        QFETCH(QRect, area);
        QFETCH(bool, titled);
        FramedWindow window;
        QVERIFY(window.open());
        const QRect plainTitle = titleInk(window);
        auto *widget = new GreenWidget;
        if (fixedWidth)
            widget->setFixedWidth(fixedWidth);
        window.bar->setWidget(widget, align);
        QCOMPARE(greenArea(window), area);
        QCOMPARE(!titleInk(window).isNull(), titled);
        QVERIFY(!titleInk(window).intersects(area));

        // The widget's real position has to agree with the place where its pixels were found, or
        // mouse positions and popups would be off.
        krv_updateTitleBarWidgetPosition(&window);
        QCOMPARE(widget->mapToGlobal(QPoint()), window.mapToGlobal(area.topLeft()));

        // Deleting the widget from outside must clear the bar's pointer and give the title its
        // full room again.
        delete widget;
        QVERIFY(!window.bar->widget());
        QCOMPARE(titleInk(window), plainTitle);
    }

    void ownsOnlyItsCurrentWidget()
    {
        // These two live on the stack and outlive the window. If the bar deleted a widget that was
        // replaced or taken out with nullptr, the program would free stack memory. Only the last
        // one, still set when the window goes, is deleted with it.
        QLabel replaced;
        QLabel removed;
        const QPointer<QLabel> last = new QLabel;
        {
            FramedWindow window;
            QVERIFY(window.open());
            for (QLabel *label : {&replaced, &removed, static_cast<QLabel *>(nullptr), last.data()})
                window.bar->setWidget(label, WindowTitleBar::WidgetAlignLeft);
        }
        QVERIFY(!last);
    }

    void aHostedScrollAreaComesToRest()
    {
        FramedWindow window;
        auto *form = new QWidget;
        (new QTextBrowser(form))->setGeometry(0, 0, 100, 23);
        window.bar->setWidget(form, WindowTitleBar::WidgetAlignStretch);
        QVERIFY(window.open());
        EventCount paints(&window, QEvent::Paint);
        // Each try waits 30 ms, then reads the paint count and resets it. The test passes at the
        // first interval without a paint; a scroll area that keeps triggering its own repaint
        // never gets there and runs into the timeout.
        QTRY_VERIFY((QTest::qWait(30), std::exchange(paints.count, 0) == 0));
    }

    void theWidgetGetsKeysOnlyWithTheFocus()
    {
        FramedWindow window;
        auto *field = new QLineEdit;
        window.bar->setWidget(field, WindowTitleBar::WidgetAlignStretch);
        window.editor->setReadOnly(true);
        window.setAttribute(Qt::WA_InputMethodEnabled);
        QVERIFY(window.open());
        window.editor->setFocus();
        // Goes to the read-only editor and is lost, so an 'a' in the field would mean that the bar
        // took keys without having the focus.
        QTest::keyClick(window.windowHandle(), 'a');

        click(window, onTitle);
        QTest::keyClick(window.windowHandle(), 'b');
        QInputMethodEvent composed;
        composed.setCommitString("ñ");
        // Sent to the window, not to the field: the bar has to pass input method events and
        // queries on to the focused widget.
        QCoreApplication::sendEvent(&window, &composed);
        QCOMPARE(field->text(), "bñ");
        QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImEnabled);
        QCoreApplication::sendEvent(&window, &query);
        QCOMPARE(query.value(Qt::ImSurroundingText), "bñ");
        QCOMPARE(query.value(Qt::ImEnabled), true);
        // In the window's coordinates: a stretched widget lies at (21, 1), as placesTheWidget shows.
        QInputMethodQueryEvent cursor(Qt::ImCursorRectangle);
        QCoreApplication::sendEvent(&window, &cursor);
        QCOMPARE(cursor.value(Qt::ImCursorRectangle).toRect(),
                 field->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(21, 1));

        // The selection goes on below the title bar.
        drag(window, {150, 20}, {-140, 6});
        QCOMPARE(field->selectedText(), "bñ");
        QCOMPARE(window.geometry(), FramedWindow::place);
    }

    void aDoubleClickOnTheWidgetCountsTwice()
    {
        FramedWindow window;
        auto *counter = new QSpinBox;
        window.bar->setWidget(counter, WindowTitleBar::WidgetAlignLeft);
        QVERIFY(window.open());
        // Aims at the spin box's upper arrow. Both presses of the double click have to count, and
        // neither may reach the title, where a double click maximises the window.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, {counter->geometry().right() - 5, 7});
        QCOMPARE(counter->value(), 2);
        QVERIFY(!window.isMaximized());
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onTitle);
        QVERIFY(window.isMaximized());
    }

    void buttonsAct()
    {
        FramedWindow window;
        window.setWindowFlag(Qt::WindowContextHelpButtonHint);
        window.bar->setSysButtonKind(WindowTitleBar::BackButton);
        QVERIFY(window.open());
        const QSignalSpy back(window.bar, &WindowTitleBar::backRequested);
        const QSignalSpy help(window.bar, &WindowTitleBar::showHelp);
        // Only the first click hits the back button, so its right end lies between x = 48 and x =
        // 53.
        click(window, {48, 12});
        click(window, {53, 12});
        click(window, window.centerOf(QStyle::SC_TitleBarContextHelpButton));
        QCOMPARE(back.size(), 1);
        QCOMPARE(help.size(), 1);

        click(window, window.centerOf(QStyle::SC_TitleBarMaxButton));
        QVERIFY(window.isMaximized());
        QTRY_VERIFY(window.width() > 400);
        // A maximised window can't be resized, so the cursor has to stay an arrow near its edge.
        QTest::mouseMove(window.windowHandle(), window.gripAt(Qt::LeftEdge) - QPoint(2, 0));
        QCOMPARE(window.windowHandle()->cursor().shape(), Qt::ArrowCursor);
        click(window, window.centerOf(QStyle::SC_TitleBarNormalButton));
        QVERIFY(!window.isMaximized());
        QTRY_COMPARE(window.width(), 400);

        const QPoint close = window.centerOf(QStyle::SC_TitleBarCloseButton);
        // Leaving the button before the release cancels the click, and the button under the
        // release point must not act either.
        drag(window, close, {-40, 0});
        click(window, close, Qt::RightButton);
        QVERIFY(window.isVisible() && !window.isMaximized());
        click(window, window.centerOf(QStyle::SC_TitleBarMinButton));
        QVERIFY(window.isMinimized());
        window.showNormal();
        click(window, close);
        QVERIFY(!window.isVisible());
    }

    void aSlotMayDeleteTheBarOrTheWindow()
    {
        for (const bool wholeWindow : {false, true}) {
            auto window = std::make_unique<FramedWindow>();
            const QPointer<WindowTitleBar> bar = window->bar;
            bar->setSysButtonKind(WindowTitleBar::BackButton);
            bar->setWidget(new QLineEdit, WindowTitleBar::WidgetAlignRight);
            QVERIFY(window->open());
            connect(bar, &WindowTitleBar::backRequested, this, [&] {
                if (wholeWindow)
                    window.reset();
                else
                    bar->removeAndDelete();
                // Runs deferred deletions while the bar is still emitting the signal. The bar must
                // no longer be found by then, but its object has to survive until the click has
                // been handled; the QTRY_VERIFY below waits for its end.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(bar && !WindowTitleBar::find(window.get()));
            });
            click(*window, {20, 12});
            QTRY_VERIFY(!bar);
        }
    }

    void resizesByItself_data() { addGripRows(); }

    void resizesByItself()
    {
        QFETCH(int, edges);
        // Hides the function of the same name, which is why it is called as ::drag below.
        QFETCH(QPoint, drag);
        FramedWindow window;
        QVERIFY(window.open());
        const QPoint grip = window.gripAt(Qt::Edges(edges));
        QTest::mouseMove(window.windowHandle(), grip);
        QTEST(window.windowHandle()->cursor().shape(), "cursor");
        ::drag(window, grip, drag);
        QTEST(window.geometry(), "geometry");
        // A grab left over after the release would keep all further mouse input away from other
        // widgets.
        QVERIFY(!QWidget::mouseGrabber());
    }

    void onlyTheLeftButtonMovesTheWindow()
    {
        FramedWindow window;
        QVERIFY(window.open());
        drag(window, onTitle, {30, 40}, Qt::RightButton);
        drag(window, window.gripAt(Qt::RightEdge), {-30, 40}, Qt::MiddleButton);
        QCOMPARE(window.geometry(), FramedWindow::place);
        drag(window, onTitle, {30, 40});
        QCOMPARE(window.geometry(), FramedWindow::place.translated(30, 40));

        // This point is on the icon, which covers x = 3 to 18, and a double click there must not
        // maximise.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, {10, 12});
        QVERIFY(!window.isMaximized());
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onTitle);
        QVERIFY(window.isMaximized());
    }

    void theContentKeepsItsDragAndItsCursor()
    {
        FramedWindow window;
        QVERIFY(window.open());
        const EventCount releases(window.editor->viewport(), QEvent::MouseButtonRelease);
        // Ends at (150, 12), on the title. The release still belongs to the editor, where the
        // press was.
        drag(window, {150, 100}, {0, -88});
        QCOMPARE(releases.count, 1);

        const auto cursorAt = [&](const QPoint &pos) {
            QTest::mouseMove(window.windowHandle(), pos);
            return window.windowHandle()->cursor().shape();
        };
        QCOMPARE(cursorAt({150, 100}), Qt::IBeamCursor);
        QCOMPARE(cursorAt(onTitle), Qt::ArrowCursor);
        QCOMPARE(cursorAt({150, 100}), Qt::IBeamCursor);
        // The grip is wider than the 1 pixel border: x = 4 is over the content but resizes, and x
        // = 6 belongs to the editor again.
        QCOMPARE(cursorAt({4, 100}), Qt::SizeHorCursor);
        QCOMPARE(cursorAt({6, 100}), Qt::IBeamCursor);
    }

    void anExtendedViewGetsTheClicksItWants()
    {
        FramedWindow window;
        window.editor->hide();
        auto *button = new QPushButton(&window);
        button->setGeometry(40, 0, 60, 40);
        window.bar->setExtendViewIntoTitleBar(true);
        QVERIFY(window.open());
        const QSignalSpy clicks(button, &QPushButton::clicked);
        // The button covers x = 40 to 99 of the title strip, so press and release at 60 and 65
        // make one click. At x = 150 nothing wants the mouse, and the same gesture moves the
        // window.
        drag(window, {60, 12}, {5, 0});
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(window.geometry(), FramedWindow::place);
        drag(window, onTitle, {30, 40});
        QCOMPARE(window.geometry(), FramedWindow::place.translated(30, 40));
    }

    void theDragLoopReportsTheMouseUntilTheWindowMoves()
    {
        struct Follower : QWidget
        {
            // The drag loop reports the mouse through move events, with the mouse position as the
            // old position.
            void moveEvent(QMoveEvent *event) override { reported.append(event->oldPos()); }
            QVector<QPoint> reported;
        } window;
        QCursor::setPos(10, 10);
        // Runs once the loop below has started, since startDrag() returns only when its loop ends.
        QTimer::singleShot(0, this, [&] {
            // A second call during a drag has to return at once. If it started a loop of its own,
            // the lines that end the drag would not be reached.
            WindowTitleBar::startDrag(&window, {});
            QCursor::setPos(20, 30);
            std::ignore = QTest::qWaitFor([&] { return !window.reported.isEmpty(); });
            for (int i = 0; i < 3; ++i) {
                QMoveEvent move({}, {});
                QCoreApplication::sendEvent(&window, &move);
            }
            // After the move events above, this position must not be reported, so (40, 50) is
            // absent from the expected list. The wait gives a wrong report time to arrive.
            QCursor::setPos(40, 50);
            QTest::qWait(150);
            // Offscreen there are no native events to end the loop.
            QAbstractEventDispatcher::instance()->filterNativeEvent("test", nullptr, nullptr);
        });
        WindowTitleBar::startDrag(&window, {10, 10});
        QCOMPARE(window.reported, QVector<QPoint>({{20, 30}, {}, {}, {}}));
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
