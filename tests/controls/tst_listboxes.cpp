/*
 * Drives the list box controls with simulated keys and clicks and checks the rows, flags and focus
 * that result. Tests that press keys put their box in an EditorForm, since a key goes to whichever
 * widget has the focus and the form also offers a second widget, next, to move the focus to. Tests
 * that call the box directly keep it on the stack. No state is shared between tests, so each one
 * builds its own box and rows.
 */
#include "EditorForm.h"

#include <ZCListBoxCheckEstilos.h>
#include <ZCListBoxFont.h>
#include <ZCListBoxText.h>

namespace {

void doubleClick(QListWidget *list, int row)
{
    // visualItemRect answers in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list itself. The row must exist, because item() returns null outside the
    // range.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class ListBoxesTest : public QObject
{
    Q_OBJECT
private slots:
    void keysMoveAndDeleteRows()
    {
        auto *box = new ZCListBoxString(nullptr, false);
        QListWidget *list = box->GetListWidget();
        for (const char *text : {"a", "b", "c", "d"})
            box->addItem(text, false, true);
        EditorForm form{box};
        box->setFocus();
        list->setCurrentRow(0);

        // Neither form of Insert adds a row to this kind of list, so the count stays at the four
        // rows added above.
        press(Qt::Key_Insert);
        press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(list->count(), 4);
        list->setCurrentRow(0);
        // Ctrl+Up on the first row has nowhere to go and must change nothing. Of the four
        // Ctrl+Down that follow, three move "a" (bacd, bcad, bcda) and the fourth meets the end of
        // the list.
        press(Qt::Key_Up, Qt::ControlModifier);
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(textsOf(list).join(""), "bcda");
        // Back up one place gives bcad with "a" current in row 2. Deleting it leaves row 1, "c",
        // as the current one.
        press(Qt::Key_Up, Qt::ControlModifier);
        press(Qt::Key_Delete);
        QCOMPARE(textsOf(list).join(""), "bcd");
        QCOMPARE(list->currentRow(), 1);
        // Removing a row above the current one shifts the numbers, but the current item must still
        // be "c".
        box->delItem(0);
        QCOMPARE(list->currentItem()->text(), "c");

        // With the focus elsewhere, Delete must not reach the list, so "c" and "d" remain.
        form.next->setFocus();
        press(Qt::Key_Delete);
        QCOMPARE(list->count(), 2);
    }

    void aSortedListHasThreeActionsAndSortsChanges()
    {
        ZCListBoxString box(nullptr, true);
        QCOMPARE(box.findChild<QToolBar *>()->actions().size(), 3);
        QCOMPARE(ZCListBoxString().findChild<QToolBar *>()->actions().size(), 7);

        QListWidget *list = box.GetListWidget();
        box.addItem("a", true, true);
        box.addItem("b", true, false);
        // Exact equality matters here: a row added with false as its last argument is neither
        // enabled nor editable.
        QCOMPARE(list->item(1)->flags(), Qt::ItemIsSelectable);
        list->setCurrentRow(0);
        // Changing the text in place must sort again at once: "a" becomes "z", moves below "b",
        // and the current row follows it from 0 to 1.
        list->item(0)->setText("z");
        QCOMPARE(textsOf(list).join(""), "bz");
        QCOMPARE(list->currentRow(), 1);
    }

    void newTextRows_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("closingKey");
        QTest::addColumn<QString>("rows");
        QTest::newRow("new") << true << "C" << Qt::Key_Return << "A,B,C";
        // Duplicates are matched by case, so "a" is accepted beside "A".
        QTest::newRow("other case") << true << "a" << Qt::Key_Return << "A,B,a";
        QTest::newRow("duplicate") << true << "A" << Qt::Key_Return << "A,B";
        QTest::newRow("empty") << true << "" << Qt::Key_Return << "A,B";
        QTest::newRow("escaped") << true << "C" << Qt::Key_Escape << "A,B";
        QTest::newRow("escaped, unsorted") << false << "C" << Qt::Key_Escape << "A,B";
    }

    void newTextRows()
    {
        QFETCH(bool, sorted);
        QFETCH(QString, typed);
        QFETCH(Qt::Key, closingKey);
        auto *box = new ZCListBoxText(nullptr, sorted);
        box->AddStrings({"A", "B"});
        // Declared before the form, so it outlives it and the lambda's reference stays valid while
        // the form is destroyed.
        QString lastChanged;
        connect(box->GetListWidget(), &QListWidget::itemChanged,
                [&](QListWidgetItem *item) { lastChanged = item->text(); });
        EditorForm form{box};
        box->setFocus();

        press(Qt::Key_Insert);
        type(typed);
        press(closingKey);
        QTEST(textsOf(box->GetListWidget()).join(','), "rows");
        // The signal is expected for what was typed even when the row is then dropped as a
        // duplicate. After Escape no changed text may be reported.
        QCOMPARE(lastChanged, closingKey == Qt::Key_Return ? typed : "");
        // The closing key must be used up by the row's editor: the form stays open and the list
        // has the focus again, ready for the next key.
        QVERIFY(form.isVisible() && box->GetListWidget()->hasFocus());
    }

    void aNewRowThatIsLeftBehindDisappears()
    {
        auto *box = new ZCListBoxText;
        QListWidget *list = box->GetListWidget();
        box->AddStrings({"A"});
        EditorForm form{box};
        box->setFocus();

        // The second trigger leaves the first new row empty, so that row has to go and only one
        // blank row may stand before "A".
        actionNamed(list, "Nuevo")->trigger();
        actionNamed(list, "Nuevo")->trigger();
        QTRY_COMPARE(textsOf(list).join(','), ",A");
        // Starting another row commits the text already typed, so "B" is kept without Return.
        type("B");
        actionNamed(list, "Nuevo")->trigger();
        type("C");
        press(Qt::Key_Return);
        QCOMPARE(textsOf(list).join(','), "A,B,C");
        // The form closes with an editor open.
        press(Qt::Key_Insert);
    }

    void fontsStayWithTheirRows()
    {
        ZCListBoxFont box;
        QListWidget *list = box.GetListWidget();
        // The family is the one the default font really resolves to, so a font dialog can hand it
        // back unchanged.
        const QString family = QFontInfo(QFont()).family();
        box.addFont(QFont("First", 9));
        box.addFont(QFont(family, 12));

        // The handler is set up before the call because addNewItem returns only once its dialog
        // has been answered.
        inNextDialog([](QDialog *dialog) { dialog->reject(); });
        QVERIFY(!box.addNewItem());
        QCOMPARE(textsOf(list), QStringList({"First", family}));

        box.subirItem(1);
        // The dialog is accepted untouched, so the 12 in the row's text shows that it opened with
        // the font of the row moved up to 0.
        inNextDialog([](QDialog *dialog) { dialog->accept(); });
        QVERIFY(box.editItem(0));
        QCOMPARE(list->item(0)->text(), family + "\t\t\t\t\t\t\t\t12");

        inNextDialog<QFontDialog>([&](QFontDialog *dialog) {
            dialog->setCurrentFont(QFont(family, 20));
            dialog->accept();
        });
        // The rows are now 12, 20 and 9 points. Deleting row 0 must leave 20 and 9, each font
        // still attached to its own row.
        QVERIFY(box.insertNewItem(1));
        box.delItem(0);
        QCOMPARE(list->item(0)->data(ZCListBoxFont::FontRole).value<QFont>().pointSize(), 20);
        QCOMPARE(list->item(1)->data(ZCListBoxFont::FontRole).value<QFont>().pointSize(), 9);
        QVERIFY(!box.editItem(2));
    }

    void checkRowsToggle()
    {
        auto *list = new ZCListBoxCheck;
        const QListWidgetItem *item = list->addItem("a", false, 7);
        list->addItem("b", true, 8);
        EditorForm form{list};

        // A double click has to toggle the box once in total; if each of its clicks counted, the
        // row could end up unchecked again.
        doubleClick(list, 0);
        QCOMPARE(item->checkState(), Qt::Checked);
        QCOMPARE(item->data(Qt::UserRole), 7);
        press(Qt::Key_Space);
        QCOMPARE(item->checkState(), Qt::Unchecked);
        press(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void aMaskBecomesRowsAndComesBack()
    {
        ZCListBoxCheckEstilos all, two, none, many;
        // The first argument holds the checked bits and the last the visible ones: 5 is binary
        // 101, which checks rows 0 and 2, and 3 is binary 011, which hides row 2.
        all.setEstilos(5, {"a", "b", "c"}, 7);
        two.setEstilos(5, {"a", "b", "c"}, 3);
        none.setEstilos(5, {"a", "b", "c"}, 0);
        // The bit of hidden row 2 is kept, so the result is 5 and not 1.
        QCOMPARE(two.getEstilos(), 5u);
        QVERIFY(two.isRowHidden(2) && !two.isRowHidden(1));
        // The maximum height counts visible rows only, so hiding one row takes off exactly that
        // row's height.
        QCOMPARE(all.maximumHeight() - two.maximumHeight(), all.sizeHintForRow(2));
        QCOMPARE(none.maximumHeight(), 0);

        // Splitting 33 commas gives 34 rows, two more than the mask has bits. Rows 32 and 33 must
        // not wrap round to bits 0 and 1: bit 0 is set, so a wrapped row 32 would show as visible
        // and checked.
        many.setEstilos(0x80000001, QString(33, ',').split(','), ~0u);
        QVERIFY(!many.isRowHidden(31) && many.isRowHidden(32));
        QCOMPARE(many.item(32)->checkState(), Qt::Unchecked);
        // A wrapped row 33 would set bit 1 and give 0x80000003.
        many.item(33)->setCheckState(Qt::Checked);
        QCOMPARE(many.getEstilos(), 0x80000001u);
    }
};

QTEST_MAIN(ListBoxesTest)
#include "tst_listboxes.moc"
