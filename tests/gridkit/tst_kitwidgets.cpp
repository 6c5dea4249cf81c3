/*
 * Tests the kit's small widgets one at a time: the scrolling strip, the tool tip, the color
 * buttons, the text links and the layout with bars. Box supplies widgets of a known size and Strip
 * a filled scroll bar, so positions can be worked out by hand, while onScreen() and areaOf() turn
 * painting into colors and rectangles. The tool tip is a single shared object and its wrap mode is
 * static, so cleanup() resets both after each test.
 */
#include "SentInput.h"

#include <KrvColorButton.h>
#include <KrvColorPickerButton.h>
#include <KrvCommonStyle.h>
#include <KrvCustomLayout.h>
#include <KrvScrollWidgetBar.h>
#include <KrvTextLink.h>
#include <KrvToolTip.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

class Box : public QWidget
{
public:
    Box(int width, int height) : m_hint(width, height) { setFocusPolicy(Qt::StrongFocus); }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

/// Ten items 50 long, three to a page.
class Strip : public ScrollWidgetBar
{
public:
    explicit Strip(Qt::Orientation orientation) : ScrollWidgetBar(nullptr, orientation)
    {
        // A page is 15 + 3 * 50 + 2 * 10 + 15 = 200 long, and item i starts at 15 + 60 * i.
        setPageIndent(15);
        setItemIndent(10);
        setMaxViewItemCount(3);
        for (int i = 0; i < 10; ++i)
            addWidget(new Box(50, 50));
        resize(sizeHint());
        show();
    }

    // An item and its gap take 60, and the view moves by negative amounts along one axis while the
    // other stays 0, so the sum serves both orientations: -180 means item 3.
    int firstShown() const { return -(getViewOffset().x() + getViewOffset().y()) / 60; }
    QAbstractButton *button(int index) const { return findChildren<ScrollWidgetBarButton *>().value(index); }
    int arrowsShown() const { return button(0)->isVisible() + button(1)->isVisible(); }
};

// Reads the real screen, since grabbing the widget would repaint it and hide a missing update. A
// point outside the picture gives an invalid color, which a waiting compare tries again.
QColor onScreen(QWidget *window, const QPoint &pos)
{
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    return picture.valid(pos) ? picture.pixelColor(pos) : QColor();
}

QIcon redIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    return pixmap;
}

QRect areaOf(const QPixmap &picture, const QColor &color)
{
    // The mask sets just the pixels of this color, so the bounds enclose them and are empty when
    // there are none.
    return QRegion(picture.createMaskFromColor(color, Qt::MaskOutColor)).boundingRect();
}

} // namespace

class KitWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CommonStyle::ensureStyle(); }

    void cleanup()
    {
        // The instance may be null here, which delete allows.
        delete ToolTip::instance();
        ToolTip::setWrapMode(ToolTip::LabelWrap);
    }

    void stripPages_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("horizontal") << true;
        QTest::newRow("vertical") << false;
    }

    void stripPages()
    {
        QFETCH(bool, horizontal);
        Strip strip(horizontal ? Qt::Horizontal : Qt::Vertical);
        const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        QCOMPARE(strip.size(), horizontal ? QSize(200, 50) : QSize(50, 200));
        QCOMPARE(strip.getWidget(2)->pos(), along * 135);
        QCOMPARE(strip.arrowsShown(), 1);

        // With a duration of 0 each move is finished before the next line.
        strip.setAmimationSettings(0, QEasingCurve::Linear);
        SentInput::turnWheelAt(&strip, {}, -along.transposed());
        QCOMPARE(strip.firstShown(), 0);
        SentInput::turnWheelAt(&strip, {}, -along);
        QCOMPARE(strip.firstShown(), 3);
        QCOMPARE(strip.arrowsShown(), 2);
        QTest::keyClick(&strip, horizontal ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(strip.firstShown(), 6);
        // The click goes from 6 to 9, the last item, and moveNext() has nowhere left to go.
        QTest::mouseClick(strip.childAt(strip.rect().bottomRight()), Qt::LeftButton);
        strip.moveNext();
        QCOMPARE(strip.firstShown(), 9);
        QCOMPARE(strip.arrowsShown(), 1);
        QTest::mouseClick(strip.childAt(0, 0), Qt::LeftButton);
        QCOMPARE(strip.viewWidget()->pos(), along * -360);
    }

    void stripTakesOneStepAtATime()
    {
        Strip strip(Qt::Horizontal);
        // At a width of 30 not even one item fits, and the step shrinks from a page to one item.
        strip.resize(30, 50);
        strip.moveNext();
        strip.moveNext();
        // The animation keeps its default time here, so the second call falls into the first move
        // and is dropped. The offset already answers with the target.
        QCOMPARE(strip.firstShown(), 1);
        // Asks again until the first move is over and a step is taken. Further evaluations by the
        // macro fall into that new move and are dropped as well.
        QTRY_VERIFY((strip.moveNext(), strip.firstShown() == 2));
    }

    void tabScrollsTheStrip()
    {
        Strip strip(Qt::Vertical);
        QVERIFY(QTest::qWaitForWindowActive(&strip));
        strip.getWidget(2)->setFocus();
        // Item 3 lies on the next page, so the focus has to pull the strip along.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(strip.getWidget(3)->hasFocus());
        QCOMPARE(strip.firstShown(), 3);
    }

    void stripSurvivesLosingWidgets()
    {
        Strip strip(Qt::Horizontal);
        strip.setAmimationSettings(0, QEasingCurve::Linear);
        strip.moveTo(9);
        strip.removeWidget(strip.getWidget(9));
        // Deleting a widget outright has to take it off the strip, or this loop would not end.
        while (strip.getWidgetCount() > 2)
            delete strip.getWidget(0);
        QCOMPARE(strip.getWidget(0)->x(), 15);
        strip.updateLayout();
        QCOMPARE(strip.firstShown(), 0);
        QCOMPARE(strip.arrowsShown(), 0);

        auto *late = new Box(50, 50);
        strip.addWidget(late);
        // Qt does not show a child added to a visible parent, so addWidget() has to do it.
        QVERIFY(late->isVisible());
        QCOMPARE(late->x(), 135);
    }

    void toolTipIsReusedAndHidden()
    {
        ToolTip::hideToolTip();
        QVERIFY(!ToolTip::instance());
        ToolTip::showToolTip(QPoint(50, 60), "Title", "&Save && close (&S)&", {});
        const QPointer<ToolTip> tip = ToolTip::instance();
        QVERIFY(ToolTip::isToolTipVisible());
        QLabel *label = tip->findChild<QLabel *>();
        // Single ampersands and the bracketed shortcut are dropped, and a double ampersand becomes
        // one.
        QCOMPARE(label->text(), "Save & close");

        // The same text leaves the tip where it is, and a new text moves it. Rich text is shown
        // unchanged, entities included.
        ToolTip::showToolTip(QPoint(90, 90), "Title", tip->text(), {});
        QCOMPARE(tip->pos(), QPoint(50, 60));
        ToolTip::showToolTip(QPoint(90, 90), "Title", "<b>a &lt; b</b>", {});
        QCOMPARE(ToolTip::instance(), tip);
        QCOMPARE(tip->pos(), QPoint(90, 90));
        QCOMPARE(label->text(), "<b>a &lt; b</b>");

        ToolTip::hideToolTip();
        QVERIFY(tip->isVisible());
        QTRY_VERIFY(!ToolTip::instance());
    }

    void toolTipStaysLongerForLongTexts()
    {
        ToolTip tip({}, QString(150, 'x'), {});
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&tip);
        QCOMPARE(timers.size(), 1);
        // A text of 150 characters stays for 12 seconds, which is read from the timer instead of
        // waited for.
        QCOMPARE(timers.first().interval, 12000);
    }

    void toolTipGivesWayToInput()
    {
        QWidget widget;
        widget.setMouseTracking(true);
        ToolTip::showToolTip(QPoint(50, 60), {}, "Text", {}, &widget);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QVERIFY(!ToolTip::isToolTipVisible());

        ToolTip::showToolTip(QPoint(50, 60), {}, "Text", {}, &widget);
        ToolTip *tip = ToolTip::instance();
        tip->setTipRect(&widget, QRect(0, 0, 10, 10));
        QTest::ignoreMessage(QtWarningMsg, "ToolTip::setTipRect: Cannot pass null widget if rect is set");
        // Refused with the warning, so the rect of 10 by 10 stays in force. Within 99 by 99 the
        // move to (20, 20) would still be inside and the tip would remain.
        tip->setTipRect(nullptr, QRect(0, 0, 99, 99));
        QVERIFY(!tip->tipChanged(QPoint(5, 5), "Text", {}, &widget));
        QMouseEvent away(QEvent::MouseMove, QPointF(20, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &away);
        QTRY_VERIFY(!ToolTip::instance());
    }

    void toolTipStaysOnScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint corner = screen.bottomRight() - QPoint(5, 5);
        ToolTip::setWrapMode(ToolTip::PaintedWrap);
        ToolTip::showToolTip(corner, {}, QString("word ").repeated(30), {});
        const QRect tip(ToolTip::instance()->pos(), ToolTip::instance()->size());
        // Only 5 pixels are left beyond the corner, so the tip has to open above and to the left
        // of it and not just be pushed back.
        QVERIFY(screen.contains(tip) && tip.bottom() < corner.y() && tip.left() < corner.x());
        QVERIFY(tip.width() <= 161);
    }

    void toolTipPlacesItsIconBySize()
    {
        for (const int side : {16, 32}) {
            ToolTip tip("Title", "Text", redIcon(side));
            const QRect icon = areaOf(tip.grab(), Qt::red);
            const QRect text = tip.findChild<QLabel *>()->geometry();
            QCOMPARE(icon.size(), QSize(side, side));
            QVERIFY(icon.right() < text.left() && tip.rect().contains(text));
            // A small icon ends above the text, in the title's row, while a large one starts level
            // with the text.
            QVERIFY(side == 16 ? icon.bottom() < text.top() : icon.top() == text.top());
        }
    }

    void colorButtonsShowANewColor()
    {
        ColorButton swatch;
        ColorPickerButton picker(Qt::white);
        for (QWidget *button : std::initializer_list<QWidget *>{&swatch, &picker}) {
            button->setGeometry(100, 100, 60, 40);
            button->show();
            QTRY_COMPARE(onScreen(button, QPoint(30, 20)), Qt::white);
            button == &swatch ? swatch.setColor(Qt::red) : picker.setColor(Qt::red);
            QTRY_COMPARE(onScreen(button, QPoint(30, 20)), Qt::red);
            button->hide();
        }

        QPixmap part(30, 40);
        picker.render(&part, QPoint(), QRect(0, 0, 30, 40));
        // Half of the 60 by 40 button is rendered. Its border of 6 leaves 30 - 6 = 24 by 40 - 2 *
        // 6 = 28, so the painting follows the widget's size and not the part asked for.
        QCOMPARE(areaOf(part, Qt::red), QRect(6, 6, 24, 28));
    }

    void pickerReportsTheDialog_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<int>("changes");
        QTest::newRow("other") << QColor(Qt::blue) << 1;
        QTest::newRow("same") << QColor(Qt::red) << 0;
        QTest::newRow("cancelled") << QColor() << 0;
    }

    void pickerReportsTheDialog()
    {
        QFETCH(QColor, answer);
        QFETCH(int, changes);
        ColorPickerButton picker(Qt::red);
        const QSignalSpy changed(&picker, &ColorPickerButton::colorChanged);
        const QSignalSpy selected(&picker, &ColorPickerButton::colorSelected);
        // click() blocks in the dialog's own event loop, so the answer is queued beforehand and
        // runs inside that loop. An invalid color stands for a cancelled dialog.
        QTimer::singleShot(0, [&] {
            auto *dialog = picker.findChild<QColorDialog *>();
            dialog->setCurrentColor(answer);
            answer.isValid() ? dialog->accept() : dialog->reject();
        });
        picker.click();
        QCOMPARE(changed.size(), changes);
        QCOMPARE(selected.size(), answer.isValid() ? 1 : 0);
    }

    void linkButtonFitsItsText()
    {
        TextLinkButton link;
        link.setText("A rather long link");
        QCOMPARE(link.paintText(), "[A rather long link]");
        QFont bold = link.font();
        bold.setBold(true);
        QVERIFY(link.sizeHint().width() > QFontMetrics(bold).boundingRect(link.paintText()).width());

        link.setWebStyle(true);
        link.setTextColor(Qt::red);
        link.setEnabled(false);
        link.resize(link.sizeHint());
        QCOMPARE(link.paintText(), link.text());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        // Even when disabled the link keeps the color set on it, and the red reaches almost across
        // the widget.
        QVERIFY(areaOf(link.grab(), Qt::red).width() > link.width() - 10);
    }

    void linkComboBoxFollowsItsText()
    {
        QWidget window;
        auto *link = new TextLinkComboBox;
        (new QHBoxLayout(&window))->addWidget(link, 0, Qt::AlignLeft);
        link->addItems({"short", "somewhat longer", QString(100, 'w')});
        link->setUseQuotes(true);
        window.resize(400, 50);
        window.show();
        QCOMPARE(link->paintText(), "'short'");
        link->showPopup();
        // The item of 100 letters would need more room, so the popup's width stops at 250.
        QCOMPARE(link->view()->window()->minimumWidth(), 250);
        link->hidePopup();
        QCoreApplication::processEvents();

        link->setCurrentIndex(1);
        QTRY_VERIFY(link->width() > link->fontMetrics().boundingRect(link->paintText()).width());
    }

    void layoutSharesTheRoom_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QRect>("central");
        // The status bar takes 30 of the 300, which leaves 270. A bar at the side takes its 60
        // from the width, 400 - 60 = 340, and one above or below takes its 40 from the height, 270
        // - 40 = 230. An unknown area counts as top.
        QTest::newRow("left") << 1 << QRect(0, 0, 60, 270) << QRect(60, 0, 340, 270);
        QTest::newRow("right") << 2 << QRect(340, 0, 60, 270) << QRect(0, 0, 340, 270);
        QTest::newRow("top") << 3 << QRect(0, 0, 400, 40) << QRect(0, 40, 400, 230);
        QTest::newRow("bottom") << 4 << QRect(0, 230, 400, 40) << QRect(0, 0, 400, 230);
        QTest::newRow("unknown") << 7 << QRect(0, 0, 400, 40) << QRect(0, 40, 400, 230);
    }

    void layoutSharesTheRoom()
    {
        QFETCH(int, area);
        QWidget window;
        auto *layout = new CustomLayout(&window);
        layout->setCentralWidget(new Box(300, 100));
        layout->setCustomBar(new Box(60, 40), static_cast<LayoutArea>(area));
        layout->setStatusBar(new QStatusBar);
        layout->statusBar()->setFixedHeight(30);
        window.resize(400, 300);
        window.show();

        QTEST(layout->customBar()->geometry(), "bar");
        QTEST(layout->centralWidget()->geometry(), "central");
        QCOMPARE(layout->statusBar()->geometry(), QRect(0, 270, 400, 30));
        // The heights add up to 100 + 40 + 30 = 170 whichever side the bar is on, and the width is
        // the central widget's 300.
        QCOMPARE(layout->sizeHint(), QSize(300, 170));
    }

    void layoutForgetsLostWidgets()
    {
        QWidget window;
        QWidget other;
        auto *layout = new CustomLayout(&window);
        const QPointer<QWidget> replaced = new Box(10, 10);
        layout->setCentralWidget(replaced);
        layout->setCentralWidget(new Box(10, 10));
        // Setting the present widget again must not delete it, as replacing it with another one
        // does.
        layout->setCentralWidget(layout->centralWidget());
        layout->setCustomBar(new Box(60, 40));
        layout->setStatusBar(new QStatusBar);
        window.resize(400, 300);
        window.show();

        delete layout->statusBar();
        // A bar that moves to another parent is forgotten like a deleted one, although it lives
        // on.
        layout->customBar()->setParent(&other);
        QVERIFY(!layout->statusBar() && !layout->customBar());
        QTRY_VERIFY(!replaced);
        QTRY_COMPARE(layout->centralWidget()->geometry(), window.rect());
        delete layout->centralWidget();
        QVERIFY(!layout->centralWidget());
    }
};

QTEST_MAIN(KitWidgetsTest)
#include "tst_kitwidgets.moc"
