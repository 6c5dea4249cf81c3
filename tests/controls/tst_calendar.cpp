/*
 * Checks a calendar widget from the outside: the tests press keys and click day cells, then read
 * back the emitted date, the year and month selectors and the colours on the screen. Each test
 * builds its own widgets, so none depends on another. Day cells are addressed by their place in a
 * grid seven columns wide, and colours are looked for in a grab of the window. Qt Test runs the
 * private slots and repeats keys for each row of keys_data.
 */
#include "EditorForm.h"
#include "Pictures.h"

#include <ZCCalendar.h>
#include <ZCCalendarWidget.h>

namespace {

// Rows hold seven cells, so index 9 is row 1, column 2. The index must lie on the grid, because
// the item found there is used without a check.
QWidget *cell(const ZCCalendar &calendar, int index)
{
    return calendar.findChild<QGridLayout *>()->itemAtPosition(index / 7, index % 7)->widget();
}

bool shows(QWidget *widget, const QColor &color)
{
    // Grabbing from the window keeps whatever a parent paints behind the widget in the image.
    const QImage image = widget->window()->grab(QRect(widget->mapTo(widget->window(), {}), widget->size())).toImage();
    return !boundsOf(image, color).isNull();
}

} // namespace

class CalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QDate>("to");
        QTest::newRow("left") << QDate(2024, 3, 1) << Qt::Key_Left << QDate(2024, 2, 29);
        QTest::newRow("right") << QDate(2024, 12, 31) << Qt::Key_Right << QDate(2025, 1, 1);
        QTest::newRow("up") << QDate(2024, 3, 8) << Qt::Key_Up << QDate(2024, 3, 1);
        // A week earlier is 27 February, but a step out of the month stops at the nearest day
        // there, the 29th.
        QTest::newRow("up and out") << QDate(2024, 3, 5) << Qt::Key_Up << QDate(2024, 2, 29);
        QTest::newRow("down") << QDate(2024, 3, 24) << Qt::Key_Down << QDate(2024, 3, 31);
        QTest::newRow("down and out") << QDate(2024, 3, 28) << Qt::Key_Down << QDate(2024, 4, 1);
        // Nothing follows this date, yet the signal still comes, with the date unchanged.
        QTest::newRow("last year") << QDate(4000, 12, 31) << Qt::Key_Right << QDate(4000, 12, 31);
        QTest::newRow("letter") << QDate(2024, 3, 5) << Qt::Key_X << QDate(2024, 3, 5);
    }

    void keys()
    {
        QFETCH(QDate, from);
        QFETCH(Qt::Key, key);
        QFETCH(QDate, to);
        ZCCalendar calendar(nullptr, from, false);
        QSignalSpy selected(&calendar, &ZCCalendar::fechaSelected);
        QTest::keyClick(&calendar, key);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toDate(), to);
        QCOMPARE(calendar.findChild<QSpinBox *>()->value(), to.year());
        QCOMPARE(calendar.findChild<QComboBox *>()->currentIndex(), to.month() - 1);
    }

    void thePageShowsItsMonth()
    {
        // April 2024 starts on a Monday.
        ZCCalendar calendar(nullptr, QDate(2024, 4, 2), false);
        // Thick strokes leave pixels of the pure text colour, which thin antialiased ones may not.
        calendar.setFont(QFont(QFont().family(), 30, QFont::Bold));
        calendar.setColorFondo(Qt::yellow, Qt::darkCyan);
        calendar.setColorTexto(Qt::magenta, Qt::green);
        calendar.show();
        QSignalSpy selected(&calendar, &ZCCalendar::fechaSelected);
        const QColor highlight = calendar.palette().color(QPalette::Active, QPalette::Highlight);
        auto *firstName = calendar.findChild<QLabel *>();
        QVERIFY(shows(firstName, Qt::darkCyan) && shows(firstName, Qt::green));
        QVERIFY(shows(cell(calendar, 0), Qt::magenta) && shows(cell(calendar, 0), Qt::yellow));
        QVERIFY(shows(cell(calendar, 1), highlight));
        QVERIFY(shows(cell(calendar, 6), Qt::red));
        // With Monday first, cell 29 is 30 April and cell 30 already belongs to May.
        QVERIFY(cell(calendar, 29)->isEnabled() && !cell(calendar, 30)->isEnabled());

        // So does July.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(calendar.findChild<QComboBox *>(), Qt::Key_Down);
        // July has a 31st for cell 30, and the selected day is still in April, so nothing is
        // highlighted here.
        QVERIFY(cell(calendar, 30)->isEnabled() && !shows(cell(calendar, 1), highlight));

        calendar.setDomingoFirst(true);
        QCOMPARE(firstName->text(), QLocale().dayName(Qt::Sunday, QLocale::ShortFormat));
        // The date checked at the end is 1 April, so the page is back on April. Sunday now leads,
        // which puts cell 0 outside the month, and its click reports nothing.
        QTest::mouseClick(cell(calendar, 0), Qt::LeftButton);
        QTest::mouseClick(cell(calendar, 1), Qt::LeftButton);
        // An invalid date leaves the selection where it was.
        calendar.setFecha(QDate());
        QVERIFY(shows(cell(calendar, 1), highlight));

        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        // Today must not be the selected day, or the highlight would compete with its own colour.
        calendar.setFecha(today == first ? first.addDays(1) : first);
        QVERIFY(shows(cell(calendar, first.dayOfWeek() % 7 + today.day() - 1),
                      today.dayOfWeek() == Qt::Sunday ? QColor(255, 128, 0) : QColor(Qt::blue)));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toDate(), QDate(2024, 4, 1));
    }

    void thePictureAndTheFontFillTheCalendar()
    {
        QPixmap picture(4, 4);
        picture.fill(Qt::cyan);
        ZCCalendar calendar(nullptr, QDate(2024, 4, 2), false);
        calendar.SetImagenFondo(picture, AspectoEstirarEncoger);
        calendar.setAutoescalaFont(true);
        calendar.setFont(QFont(QFont().family(), 9));
        calendar.resize(400, 300);
        calendar.show();
        QVERIFY(shows(cell(calendar, 41), Qt::cyan));
        QCOMPARE(calendar.findChild<QLabel *>()->font().pointSize(), 15);
        // The width is unchanged, so the lower height alone brings the font back to the size that
        // was set.
        calendar.resize(400, 170);
        QCOMPARE(calendar.findChild<QLabel *>()->font().pointSize(), 9);
    }

    void aPopupOpensBelowItsParentAndClosesOnAChoice()
    {
        EditorForm form{};
        ZCCalendar calendar(form.next, QDate(2024, 4, 2), true);
        Script script(&calendar);
        script("var day; it.fechaSelected.connect(function(date) { day = date.getUTCDate(); }); it.show()");
        // The offscreen platform gives even a pop-up a thin frame.
        QVERIFY((calendar.pos() - form.next->mapToGlobal(form.next->rect().bottomLeft())).manhattanLength() <= 4);
        // Return leaves the pop-up open; Space makes the choice that closes it.
        press(Qt::Key_Return);
        QVERIFY(calendar.isVisible());
        press(Qt::Key_Space);
        QVERIFY(!calendar.isVisible());
        calendar.show();
        QTest::mouseClick(cell(calendar, 9), Qt::LeftButton);
        QVERIFY(!calendar.isVisible());
        QCOMPARE(script("day"), "10");
    }

    void theDropDownCalendarOpensOnTodayUnlessItHasADate()
    {
        QWidget form;
        form.setLocale(QLocale("es_MX"));
        ZCCalendarWidget empty(&form), filled(&form);
        // Both get the same date, so only the validity flag can explain the different dates after
        // showing.
        empty.setSelectedDate(QDate(2020, 1, 1));
        filled.setSelectedDate(QDate(2020, 1, 1));
        filled.SetIsValidDate(true);
        form.show();
        // Mexican Spanish starts its week on Sunday, so Monday cannot come from the locale.
        QCOMPARE(empty.firstDayOfWeek(), Qt::Monday);
        QCOMPARE(empty.selectedDate(), QDate::currentDate());
        QCOMPARE(filled.selectedDate(), QDate(2020, 1, 1));
        QCOMPARE(filled.dateTextFormat(QDate::currentDate()).foreground().color(), QColor(Qt::darkGreen));
    }
};

QTEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
