/*
 * Drives popup menus with pointer, wheel and key input and checks which items are shown,
 * highlighted and triggered. Most tests use a menu of 200 items that shows one page at a time, and
 * judge the scroll position by where the view really lies. Pointer input from RealInput takes
 * effect later, so its results are polled, while key events sent by QTest are handled before the
 * call returns. Sliding is switched off, except where it is tested itself, so that a page change
 * is complete at once.
 */
#include "EventCount.h"
#include "RealInput.h"

#include <KrvCommonStyle.h>
#include <KrvPopupMenu.h>

#include <QtTest>
#include <QtWidgets>

#include <algorithm>

using namespace Korvan;

namespace {

class LongMenu : public PopupMenu
{
public:
    explicit LongMenu(int maxItems)
    {
        // With 200 items the pages of 10 start at 0, 10 and so on up to 190.
        for (int i = 0; i < 200; ++i)
            addAction(QString("Item %1").arg(i));
        setMaxItemCount(maxItems);
        // The sliding is the strip's affair, and would only swallow input here.
        bar->setAmimationSettings(0, QEasingCurve::Linear);
        connect(this, &QMenu::triggered, [this](QAction *action) { chosen = action->text(); });
    }

    bool open()
    {
        // Parks the pointer away from where the menu opens, so that no item is under it at the
        // start.
        RealInput::moveTo(QPoint(5, 5));
        popup(QPoint(300, 200));
        return QTest::qWaitForWindowExposed(this);
    }

    int itemHeight() const { return actionGeometry(actions().first()).height(); }
    // Counts rows from the top of the visible page, not from the first item. Multiplying before
    // halving keeps odd heights exact: with items 21 high, row 3 gives 21 * 7 / 2 = 73 below the
    // margin.
    QPoint middleOfRow(int row) const { return {width() / 2, bar->margins().top() + itemHeight() * (2 * row + 1) / 2}; }
    /// By what the view shows, not by what QMenu believes.
    int firstShown() const { return -bar->viewWidget()->y() / itemHeight(); }

    // Looked up after the PopupMenu base is built and before the constructor body runs, which
    // already uses it.
    PopupMenuBar *bar = findChild<PopupMenuBar *>();
    QString chosen;
};

/// Where a widget has been moved to, in order.
class MoveLog : public QObject
{
public:
    // The filter only watches and returns false, so the widget still gets its events. Its cast
    // holds because only a widget can be passed in here.
    explicit MoveLog(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ys.append(static_cast<QWidget *>(watched)->y());
        return false;
    }
    QVector<int> ys;
};

} // namespace

class PopupMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { CommonStyle::ensureStyle(); }
    // Runs after each test, also a failed one, so that a style sheet does not reach the next.
    void cleanup() { qApp->setStyleSheet({}); }

    void paintsItsItemsOverOtherStyles_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("proxy style") << QString();
        QTest::newRow("style sheet") << "QLabel { color: red }";
    }

    void paintsItsItemsOverOtherStyles()
    {
        QFETCH(QString, styleSheet);
        QApplication::setStyle(new QProxyStyle("Fusion"));
        qApp->setStyleSheet(styleSheet);
        // Called again because init() ran before the style and the style sheet were replaced.
        CommonStyle::ensureStyle();
        LongMenu menu(10);
        QVERIFY(menu.open());
        const QImage row = menu.grab(menu.actionGeometry(menu.actions().at(3))).toImage();
        int inked = 0;
        // Counts dark pixels along the middle of the fourth item. Its text must leave more than
        // three.
        for (int x = 0; x < row.width(); ++x)
            inked += qGray(row.pixel(x, row.height() / 2)) < 128;
        QVERIFY(inked > 3);
        QVERIFY2(menu.grab().toImage().pixelColor(0, menu.height() / 2) != menu.palette().window().color(),
                 "the frame shows");
    }

    void scrollsAndTriggersTheItemUnderThePointer()
    {
        LongMenu menu(10);
        QVERIFY(menu.open());
        QCOMPARE(menu.pos(), QPoint(300, 200));
        // Whole division drops the margins, as long as together they are lower than one item.
        QCOMPARE(menu.height() / menu.itemHeight(), 10);

        RealInput::glideTo(menu.mapToGlobal(menu.middleOfRow(5)));
        RealInput::click(RealInput::WheelDown);
        QTRY_COMPARE(menu.firstShown(), 10);
        RealInput::moveTo(&menu, QPoint(menu.width() / 2, menu.height() - 4));
        // Each click near the lower edge turns one page, from 10 up to 80. Waiting for each page
        // keeps the clicks from overtaking the scrolling.
        for (int first = 20; first <= 80; first += 10) {
            RealInput::click();
            QTRY_COMPARE(menu.firstShown(), first);
        }
        menu.bar->setAmimationSettings(300, QEasingCurve::OutCubic);
        RealInput::moveTo(&menu, QPoint(menu.width() / 2, 4));
        MoveLog slide(menu.bar->viewWidget());
        RealInput::click();
        // Going back from item 80 to 70 raises y from -80 to -70 item heights. With nothing logged
        // yet, value() gets index -1 and returns 0 instead of failing.
        QTRY_COMPARE(slide.ys.value(slide.ys.size() - 1), -70 * menu.itemHeight());
        QVERIFY2(slide.ys.size() > 2, "the view slides");
        // Sorted positions mean that the view only moved down, without a jump to the end and back.
        QVERIFY2(std::is_sorted(slide.ys.cbegin(), slide.ys.cend()), "the view slides without jumping ahead");

        const QPoint fourth = menu.middleOfRow(3);
        // Close to the right edge and away from the text, so a new colour here comes from the
        // highlight.
        const QPoint margin(menu.width() - 8, fourth.y());
        const QColor plain = menu.grab().toImage().pixelColor(margin);
        RealInput::glideTo(menu.mapToGlobal(fourth));
        // The page starts at 70, so its row 3 is item 73.
        QTRY_COMPARE(menu.activeAction(), menu.actions().at(73));
        QVERIFY(menu.grab().toImage().pixelColor(margin) != plain);
        RealInput::click();
        QTRY_COMPARE(menu.chosen, "Item 73");
        QVERIFY(!menu.isVisible());
    }

    void keysScrollToTheActiveItem()
    {
        LongMenu menu(10);
        QVERIFY(menu.open());
        // The first key activates item 0 and the tenth item 9, still on the first page. The
        // eleventh reaches item 10 and turns the page.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.firstShown(), 0);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.firstShown(), 10);
        // Ten steps lead from item 10 back to 0, and the eleventh wraps round to item 199, on the
        // page that starts at 190.
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(&menu, Qt::Key_Up);
        QCOMPARE(menu.firstShown(), 190);
        QCOMPARE(menu.actionAt(menu.middleOfRow(9)), menu.activeAction());
        QTest::keyClick(&menu, Qt::Key_Return);
        QCOMPARE(menu.chosen, "Item 199");
    }

    void unlimitedMenuFitsTheScreen()
    {
        // A limit of 0 stands for no limit, so the screen has to bound the menu.
        LongMenu menu(0);
        QVERIFY(menu.open());
        QVERIFY(menu.screen()->geometry().contains(menu.geometry()));
        QTest::keyClick(&menu, Qt::Key_Up);
        QVERIFY(menu.rect().contains(menu.actionGeometry(menu.actions().last())));
    }

    void scrolledMenuCanBeRefilled()
    {
        LongMenu menu(10);
        QVERIFY(menu.open());
        // Leaves a scroll position far beyond the two items that follow. Reopening must start at
        // the top, or neither would be seen.
        menu.bar->moveTo(150);
        menu.hide();
        menu.clear();
        QAction *first = menu.addAction("First");
        menu.addAction("Second");
        QVERIFY(menu.open());
        QCOMPARE(menu.firstShown(), 0);
        QCOMPARE(menu.actionAt(menu.middleOfRow(0)), first);
    }

    void hiddenTrailingItemsTakeNoPage()
    {
        // As the grid's menu with row removal off: its last entry hidden, and the separator before it collapsed.
        PopupMenu menu;
        menu.findChild<PopupMenuBar *>()->setAmimationSettings(0, QEasingCurve::Linear);
        for (int i = 0; i < 6; ++i)
            menu.addAction(QString("Item %1").arg(i));
        QAction *last = menu.actions().last();
        menu.addSeparator();
        menu.addAction("Hidden")->setVisible(false);
        RealInput::moveTo(QPoint(5, 5));
        menu.popup(QPoint(300, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        const auto arrows = [&menu] {
            int shown = 0;
            for (const ScrollWidgetBarButton *button : menu.findChildren<ScrollWidgetBarButton *>())
                shown += button->isVisible() ? 1 : 0;
            return shown;
        };
        QCOMPARE(arrows(), 0);
        QVERIFY(menu.rect().contains(menu.actionGeometry(last)));
        const QPoint onLast = menu.actionGeometry(last).center();
        QCOMPARE(menu.actionAt(onLast), last);

        // A wheel step has nowhere to go.
        RealInput::glideTo(menu.mapToGlobal(menu.actionGeometry(menu.actions().first()).center()));
        EventCount wheel(QEvent::Wheel);
        RealInput::click(RealInput::WheelDown);
        QTRY_VERIFY(wheel.count() > 0);
        // Lets anything the wheel set off take place, since the checks below expect no change and
        // would otherwise pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(arrows(), 0);
        QCOMPARE(menu.actionAt(onLast), last);
        QCOMPARE(menu.findChild<PopupMenuBar *>()->viewWidget()->y(), 0);
    }

    void previewStandsBesideTheItems()
    {
        LongMenu menu(5);
        const int plainWidth = menu.sizeHint().width();
        auto *preview = new QLabel("A preview");
        menu.setPreviewWidget(preview);
        QVERIFY(menu.open());
        QVERIFY(preview->isVisible());
        QCOMPARE(menu.width(), plainWidth + preview->sizeHint().width());
        QCOMPARE(preview->pos(), QPoint(menu.bar->width(), 0));

        // Deleting the preview from outside must give its width back to the menu.
        delete preview;
        QCOMPARE(menu.sizeHint().width(), plainWidth);
    }
};

QTEST_MAIN(PopupMenuTest)
#include "tst_popupmenu.moc"
