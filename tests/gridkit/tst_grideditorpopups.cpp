/*
 * Opens the drop-downs of text, picture and table fields in a shown window and checks which clicks
 * and keys close them, and whether the change made inside is then kept. Each test waits until its
 * window is active, since keys go to the active window, and waits again after each input, because
 * the input arrives through the event loop some time after the call that sends it. Counting
 * dataChanged tells a kept change from a dropped one.
 */
#include "RealInput.h"

#include <KrvGridColumn.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableView.h>
#include <KrvPictureComboBox.h>
#include <KrvPictureEditorWidget.h>
#include <KrvTableComboBox.h>
#include <KrvTextComboBox.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

/// The drop-down editors on a real display, under a window manager, driven by the server's own pointer and keys.
class GridEditorPopupsTest : public QObject
{
    Q_OBJECT

private slots:
    void clickOutsideClosesWithData();
    void dialogOfTheDropDownTakesInput();
    void keysCloseTheDropDown_data();
    void keysCloseTheDropDown();
    void cellEditorOfTheDropDownKeepsItsKeys();
};

void GridEditorPopupsTest::clickOutsideClosesWithData()
{
    QWidget window;
    window.resize(400, 300);
    auto *field = new TextComboBox(&window);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(QStringLiteral("before"));
    // The spy starts after setText(), so it counts what the user's input causes and nothing of the
    // preparation.
    QSignalSpy changes(field, &CustomComboBox::dataChanged);

    // Six pixels inside the right edge at half height, here (194, 12) in a field of 200 by 24: the
    // end of the field that opens the drop-down.
    RealInput::moveTo(field, QPoint(field->width() - 6, field->height() / 2));
    RealInput::click();
    QTRY_VERIFY(field->popup() && field->popup()->isVisible());
    QTRY_VERIFY(field->textEdit()->hasFocus());
    RealInput::type("x");
    QTRY_VERIFY(field->isModified());
    RealInput::moveTo(&window, QPoint(390, 290));
    RealInput::click();
    QTRY_VERIFY(!field->popup()->isVisible());
    // A click outside keeps the typed text, unlike Escape in keysCloseTheDropDown(), and reports
    // it exactly once, although the text changed and the drop-down closed.
    QCOMPARE(changes.count(), 1);
}

void GridEditorPopupsTest::dialogOfTheDropDownTakesInput()
{
    QWidget window;
    window.resize(400, 300);
    auto *field = new PictureComboBox(&window);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPixmap before(10, 10);
    before.fill(Qt::red);
    field->setPixmap(before);
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());

    // The open dialog is answered with the real keyboard: it must get the keys while the drop-down waits.
    bool dialogActive = false;
    // load() further down returns only when its dialog is closed, so the answer has to be
    // scheduled before it. The dialog's own event loop runs this function, while the locals
    // captured by reference are still there.
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = nullptr;
        // The cast gives null until the modal widget is a file dialog, so the wait goes on past
        // any moment without one. If none comes the function ends and dialogActive stays false.
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }))
            return;
        dialogActive = QTest::qWaitFor([&] { return dialog->isActiveWindow(); });
        if (dialogActive)
            RealInput::key("Escape");
        // Closed by the keys, or else here, so that a failure does not leave the dialog waiting.
        QTimer::singleShot(3000, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "reject"); });
    });
    field->pictureWidget()->load();
    QVERIFY(dialogActive);
    QVERIFY(field->popup()->isVisible());
    QVERIFY(!field->popup()->isAutoHiding());
    // The dialog was cancelled, so the field still holds the picture of 10 by 10 set at the start.
    QCOMPARE(field->pixmap().size(), QSize(10, 10));
    // Afterwards a click outside closes the drop-down again.
    RealInput::moveTo(&window, QPoint(390, 290));
    RealInput::click();
    QTRY_VERIFY(!field->popup()->isVisible());
}

void GridEditorPopupsTest::keysCloseTheDropDown_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("kept");
    // Three kinds of field with five keys each give 15 rows. The column "kept" tells whether the
    // change survives the closing.
    for (const char *kind : {"text", "picture", "table"}) {
        // As a combo box's list closes: F4 and Alt+Up or Alt+Down drop what was changed, as Escape does.
        for (const char *key : {"F4", "alt+Up", "alt+Down", "Escape"})
            QTest::addRow("%s, %s", kind, key) << QByteArray(kind) << QString(key) << false;
        // A text takes Enter as a line break, and is kept by Ctrl+Enter.
        QTest::addRow("%s, enter", kind) << QByteArray(kind)
                                         << QString(qstrcmp(kind, "text") ? "Return" : "ctrl+Return") << true;
    }
}

void GridEditorPopupsTest::keysCloseTheDropDown()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, key);
    QFETCH(bool, kept);
    QWidget window;
    window.resize(400, 300);
    QStandardItemModel rows(3, 1);
    for (int row = 0; row < 3; ++row)
        rows.setData(rows.index(row, 0), QString("row %1").arg(row));
    QPixmap red(10, 10);
    red.fill(Qt::red);
    QImage blue(12, 12, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    CustomComboBox *field = nullptr;
    // Each branch below supplies the same three things: the field, a function that reads its
    // present value, and a change that can be made from the keyboard. The rest of the test need
    // not know the kind.
    std::function<QVariant()> value;
    QString change;
    if (kind == "text") {
        auto *text = new TextComboBox(&window);
        text->setText("before");
        value = [text] { return QVariant(text->text()); };
        field = text;
        change = "x";
    } else if (kind == "picture") {
        auto *picture = new PictureComboBox(&window);
        picture->setPixmap(red);
        // The size is enough to tell the pictures apart: the red one set first is 10 by 10, and
        // the blue one on the clipboard is 12 by 12.
        value = [picture] { return QVariant(picture->pixmap().size()); };
        field = picture;
        QApplication::clipboard()->setImage(blue);
        change = "ctrl+v";
    } else {
        auto *table = new TableComboBox(&window);
        table->setModel(&rows);
        table->tableView()->addColumn(0, "row");
        table->tableView()->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        // Clears the flag after the rows and the focus were set up. Otherwise the later wait for
        // isModified() could end before the Down key has moved the focus from row 0 to row 1.
        table->setModified(false);
        value = [table] { return QVariant(table->tableView()->focusedRowIndex()); };
        field = table;
        change = "Down";
    }
    field->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    const QVariant before = value();
    QSignalSpy changes(field, &CustomComboBox::dataChanged);

    RealInput::key("F4");
    QTRY_VERIFY(field->popup() && field->popup()->isVisible());
    // A visible drop-down need not have the focus yet, and a key sent too early would go to the
    // closed field behind it.
    QTRY_VERIFY(QApplication::focusWidget() && field->popup()->isAncestorOf(QApplication::focusWidget()));
    if (kind == "text")
        RealInput::type(change);
    else
        RealInput::key(change);
    QTRY_VERIFY(field->isModified());
    RealInput::key(key);
    QTRY_VERIFY(!field->popup()->isVisible());
    QCOMPARE(changes.count(), kept ? 1 : 0);
    if (kept)
        QVERIFY(value() != before);
    else
        QCOMPARE(value(), before);
}

void GridEditorPopupsTest::cellEditorOfTheDropDownKeepsItsKeys()
{
    // Rows edited in place in the drop-down's grid: F4 belongs to the cell's editor there, a combo box whose list it
    // opens, not to the drop-down.
    QWidget window;
    window.resize(400, 300);
    QStandardItemModel rows(2, 1);
    for (int row = 0; row < 2; ++row) {
        rows.setData(rows.index(row, 0), "apple");
        rows.setData(rows.index(row, 0), QStringList{"apple", "pear"}, KrvGridComboBoxItemsRole);
    }
    auto *field = new TableComboBox(&window);
    field->setGeometry(10, 10, 200, 24);
    field->setModel(&rows);
    field->setPopupButtons(EditorPopup::CrossButton);
    field->tableView()->addColumn(0, "fruit")->setEditorType(GridEditor::ComboBox);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->showPopup();
    QTRY_VERIFY(field->popup()->isVisible());
    QTRY_VERIFY(field->grid()->hasFocus());
    field->tableView()->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // The macro repeats the call itself until the view opens the cell's editor, so a first refusal
    // is not yet a failure.
    QTRY_VERIFY(field->tableView()->showEditor(GridEditor::EnterKey));
    QVERIFY(field->tableView()->isEditing());
    RealInput::key("F4");
    // The list of the cell's combo box opens as a second popup above the drop-down, and the active
    // popup is the one opened last. Escape then closes that list alone, and the drop-down is the
    // active popup again.
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget() != field->popup());
    QVERIFY(field->popup()->isVisible());
    RealInput::key("Escape");
    QTRY_COMPARE(QApplication::activePopupWidget(), field->popup());
}

QTEST_MAIN(GridEditorPopupsTest)
#include "tst_grideditorpopups.moc"
