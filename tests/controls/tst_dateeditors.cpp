/*
 * Drives the date, time and number editors through simulated keys, wheel turns and script calls,
 * then checks value, text and signals against each other. The central case is an editor that holds
 * no date: it must read as null, announce being emptied and being filled again, and stay empty
 * until something really sets it. The keyboard cases put one editor in a form, give it the focus
 * and only then send keys. The day-first format stored at the start underlies the expected texts.
 */
#include "EditorForm.h"

#include <ZCCalendarWidget.h>
#include <ZCSettings.h>
#include <ZDateEdit.h>
#include <ZNumberSpinBox.h>
#include <ZTimeEdit.h>

// Qt Test runs the private slots as tests, initTestCase first; a slot ending in _data supplies the
// rows for the slot it is named after.
class DateEditorsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ZCSettings().setValue("DateFormat", "dd/MM/yyyy"); }

    void newEditors()
    {
        QVERIFY(ZDateTimeEdit().dateTime().isNull());
        QVERIFY(!ZDateTimeEdit().date().isValid());
        // An invalid date passed in leaves the editor empty, whereas the constructor without
        // arguments starts at 1 January 2000.
        QVERIFY(!ZDateEdit(QDate()).date().isValid());
        QCOMPARE(ZDateEdit().text(), "01/01/2000");
        QCOMPARE(ZDateTimeEdit(QDate(1950, 6, 7)).date(), QDate(1950, 6, 7));
        QCOMPARE(ZTimeEdit().displayFormat(), QTimeEdit().displayFormat());
    }

    void emptiedTypedPickedAndReadByAScript()
    {
        auto *edit = new ZDateEdit(QDate(2024, 5, 17));
        EditorForm form{edit};
        Script script(edit);
        // An invalid date reaches the script as a Date whose time is NaN. Calling toISOString on
        // that would throw, so day() tests for it first.
        script("it.calendarPopup = true; var heard;"
               "function day(d) { return isNaN(d) ? 'none' : d.toISOString().slice(0, 10); }"
               "it.dateChanged.connect(function(d) { heard = day(d); })");
        edit->setFocus();

        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        QCOMPARE(script("[heard, day(it.date), it.text]"), "none,none,");

        // Eight digits without separators are enough: day 09, month 11, year 1987.
        type("09111987");
        QCOMPARE(script("[heard, day(it.date), it.text]"), "1987-11-09,1987-11-09,09/11/1987");

        press(Qt::Key_F4);
        QVERIFY(qobject_cast<ZCCalendarWidget *>(edit->calendarWidget())->isVisible());
        // Down moves the calendar one week on, from 9 to 16 November, and Return picks that day
        // and closes the popup.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(script("[heard, day(it.date), it.text]"), "1987-11-16,1987-11-16,16/11/1987");
    }

    void aValueThatReturnsIsAnnounced()
    {
        const QDateTime value(QDate(2024, 5, 17), QTime(10, 30));
        auto *edit = new ZDateTimeEdit;
        edit->setDateTime(value);
        EditorForm form{edit};
        QSignalSpy changed(edit, &QDateTimeEdit::dateTimeChanged);
        edit->setFocus();
        edit->selectAll();
        // Read-only must block both keys although the whole text is selected. The selection
        // remains, so a single Backspace empties the editor once the lock is lifted.
        edit->setReadOnly(true);
        press(Qt::Key_Backspace);
        type("1");
        QCOMPARE(edit->dateTime(), value);

        edit->setReadOnly(false);
        press(Qt::Key_Backspace);
        edit->setDateTime(value);
        // Setting the same value again after emptying counts as a change: null is announced first,
        // then the value. Comparing only with the last real value would lose the second signal.
        QCOMPARE(changed.size(), 2);
        QVERIFY(changed[0][0].toDateTime().isNull());
        QCOMPARE(changed[1][0].toDateTime(), value);
        QCOMPARE(edit->text(), "17/05/2024");

        // The epoch instant counts as no value here, so setting it empties the editor instead of
        // showing a date in 1970.
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(0));
        QVERIFY(edit->dateTime().isNull());
    }

    void anEmptyEditorStaysEmptyUntilItIsStepped()
    {
        auto *edit = new ZDateTimeEdit;
        EditorForm form{edit};
        QSignalSpy finished(edit, &QDateTimeEdit::editingFinished);
        edit->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        // Tab comes last because it moves the focus out of the editor, which the check after the
        // loop relies on.
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Right, Qt::Key_Space, Qt::Key_F4, Qt::Key_Tab}) {
            press(key);
            QVERIFY2(edit->dateTime().isNull(), qPrintable(QKeySequence(key).toString()));
        }
        QVERIFY(form.next->hasFocus());
        QTRY_COMPARE(edit->text(), "");

        edit->setFocus();
        // Stepping starts an empty editor at today. From then on Tab moves from the day to the
        // month instead of leaving the editor.
        press(Qt::Key_Up);
        QCOMPARE(edit->date(), QDate::currentDate());
        press(Qt::Key_Tab);
        QCOMPARE(edit->currentSection(), QDateTimeEdit::MonthSection);
    }

    void onlyAChoiceInTheCalendarFillsTheEditor()
    {
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        auto *edit = new ZDateTimeEdit;
        edit->setDateTime(noon.addYears(-3));
        edit->setCalendarPopup(true);
        EditorForm form{edit};
        edit->setFocus();
        press(Qt::Key_F4);
        press(Qt::Key_F4);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->dateTime(), noon.addYears(-3));

        QSignalSpy changed(edit, &QDateTimeEdit::dateTimeChanged);
        // The second time, the day chosen is the one that the empty editor last held.
        for (int i = 0; i < 2; ++i) {
            edit->setDate(QDate());
            // Emptying the editor signals too, so the spy is cleared to count only what the
            // calendar causes.
            changed.clear();
            press(Qt::Key_F4);
            QCOMPARE(edit->calendarWidget()->selectedDate(), QDate::currentDate());
            press(Qt::Key_Escape);
            QVERIFY(edit->dateTime().isNull());
            press(Qt::Key_F4);
            press(Qt::Key_Return);
            QCOMPARE(edit->dateTime(), noon);
            QCOMPARE(changed.size(), 1);
        }

        edit->SetShowCalendarOnFocus(true);
        // The focus goes elsewhere first, since setFocus on a widget that already has it sends no
        // focus event.
        form.next->setFocus();
        edit->setFocus();
        QVERIFY(edit->calendarWidget()->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void theDayIsTypedBeforeItsMonth_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("to");
        // The 31 has to be kept although April has 30 days, until the 05 that follows makes it 31
        // May.
        QTest::newRow("31 in April") << QDate(2023, 4, 10) << "3105" << QDate(2023, 5, 31);
        QTest::newRow("30 in February") << QDate(2023, 2, 10) << "3011" << QDate(2023, 11, 30);
        QTest::newRow("29 in February") << QDate(2023, 2, 10) << "29032024" << QDate(2024, 3, 29);
        QTest::newRow("3 in February") << QDate(2023, 2, 10) << "3" << QDate(2023, 2, 3);
        // With no month typed after it, the 31 drops to 30, the last day of April, once the focus
        // leaves.
        QTest::newRow("left unfinished") << QDate(2023, 4, 10) << "31" << QDate(2023, 4, 30);
        // No month has a day 35, so the 5 is dropped and the 3 stays.
        QTest::newRow("no such day") << QDate(2023, 2, 10) << "35" << QDate(2023, 2, 3);
    }

    void theDayIsTypedBeforeItsMonth()
    {
        QFETCH(QDate, from);
        QFETCH(QString, typed);
        auto *edit = new ZDateEdit(from);
        EditorForm form{edit};
        QSignalSpy changed(edit, &QDateTimeEdit::dateChanged);
        edit->setFocus(Qt::TabFocusReason);
        type(typed);
        form.next->setFocus();
        QTEST(edit->date(), "to");
        QCOMPARE(edit->text(), edit->date().toString("dd/MM/yyyy"));
        // An invalid date has year 0, so this also rules out that an empty date or a half-typed
        // year is announced on the way.
        for (const QList<QVariant> &arguments : changed)
            QVERIFY(arguments[0].toDate().year() >= 2023);
    }

    /// Without its spin buttons a drop-down editor was sized as if its arrow took no room, and the arrow cut the end
    /// of its longest text.
    void aDropDownEditorHasRoomForItsTextBesideItsArrow_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("date") << "dd/MM/yyyy";
        QTest::newRow("date and time") << "dd/MM/yyyy HH:mm";
    }

    void aDropDownEditorHasRoomForItsTextBesideItsArrow()
    {
        QFETCH(QString, format);
        auto *edit = new ZDateTimeEdit(QDateTime(QDate(2026, 12, 28), QTime(23, 58)));
        edit->setDisplayFormat(format);
        edit->setCalendarPopup(true);
        EditorForm form{edit};
        edit->setFixedWidth(edit->minimumSizeHint().width());
        QTRY_COMPARE(edit->width(), edit->minimumSizeHint().width());
        QStyleOptionComboBox option;
        option.initFrom(edit);
        option.editable = true;
        const QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
        QVERIFY(arrow.width() > 0);
        QLineEdit *field = edit->findChild<QLineEdit *>();
        // The field is a child of the editor, so its left edge plus the text width is in the same
        // coordinates as the arrow.
        const int textEnd = field->geometry().left() + field->fontMetrics().horizontalAdvance(field->displayText());
        QVERIFY2(textEnd <= arrow.left(), qPrintable(QString("\"%1\" ends at %2, the arrow begins at %3")
                                                         .arg(field->displayText())
                                                         .arg(textEnd)
                                                         .arg(arrow.left())));
    }

    void theWheelNeedsTheFocus()
    {
        const std::initializer_list<QWidget *> editors{new ZDateEdit, new ZTimeEdit, new ZNumberSpinBox};
        EditorForm form(editors);
        for (QWidget *editor : editors) {
            const QVariant before = editor->property("text");
            QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(editor, &wheel);
            // An ignored wheel event passes on to the parent, so a scrolling form keeps moving
            // when the pointer crosses an unfocused editor.
            QVERIFY(!wheel.isAccepted());
            QCOMPARE(editor->property("text"), before);
            editor->setFocus();
            QCoreApplication::sendEvent(editor, &wheel);
            QVERIFY(editor->property("text") != before);
        }
    }
};

QTEST_MAIN(DateEditorsTest)
#include "tst_dateeditors.moc"
