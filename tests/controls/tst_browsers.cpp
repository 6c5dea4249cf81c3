/*
 * Drives the edit controls as a user or a script would, with keys, clicks, dialogs and script
 * programs. The controls stand in an EditorForm, which owns them and has one more field to move
 * the focus to. Keys go to whatever has the focus, so tests set it first. Probe and PopupProbe
 * override the controls' virtual methods to record the calls. Modal dialogs block the click that
 * opens them, so the answer is queued with inNextDialog() before the click.
 */
#include "EditorForm.h"

#include <ZCCalendarWidget.h>
#include <ZCEditBrowserEstilos.h>
#include <ZCEditBrowserFont.h>
#include <ZCEditBrowserMenu.h>
#include <ZCEditBrowserStringList.h>
#include <ZCEditBrowserTexto.h>
#include <ZCSettings.h>
#include <ZDateEditBrowser.h>
#include <ZDateTimeEditBrowser.h>
#include <ZFilePathEditBrowser.h>
#include <ZNumberSpinBoxBrowser.h>
#include <ZTextEdit.h>
#include <ZTimeEditBrowser.h>

namespace {

// Records what reaches the browser itself, as opposed to its inner line edit. Keys are not passed
// on to the base class, while events are.
class Probe : public ZLineEditBrowser
{
public:
    using ZLineEditBrowser::ZLineEditBrowser;

    int presses = 0;
    QList<int> keys;
    QList<int> events;

protected:
    void onPressBrowser() override { ++presses; }
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }

    bool event(QEvent *event) override
    {
        // Types above QEvent::User are the controls' own events. Other events are left out, as
        // their number would depend on the platform.
        if (event->type() > QEvent::User || event->type() == QEvent::MouseButtonPress)
            events << event->type();
        return ZLineEditBrowser::event(event);
    }
};

// Writes the order of calls into one text: "accept signal" means that onAceptar() ran and the
// accepted signal came after it. A missing part means a call that did not take place.
class PopupProbe : public ZCEditorPopup
{
public:
    explicit PopupProbe(QWidget *parent) : ZCEditorPopup(parent)
    {
        setEditor(new QLineEdit);
        connect(this, &ZCEditorPopup::accepted, this, [this] { log += " signal"; });
    }

    QString log;

protected:
    void onAceptar() override { log += "accept"; }
    void onCancelar() override { log += "cancel"; }
};

// Turns the output parameter of GetTexto() into a return value, for use in comparisons.
QString textOf(const ZCEditBrowserTexto *browser)
{
    QString text;
    browser->GetTexto(text);
    return text;
}

} // namespace

class BrowsersTest : public QObject
{
    Q_OBJECT
private slots:
    void theButtonAndItsKey()
    {
        auto *browser = new Probe(nullptr, true);
        EditorForm form{browser};
        auto *button = browser->findChild<QToolButton *>();
        Script script(browser);
        QVERIFY(button->x() > browser->getLineEdit()->x());
        // The second call passes a value that is out of range, and the first setting stays.
        QCOMPARE(script("it.setButtonAlign(1); it.setButtonAlign(4); [it.buttonAlign(), it.menuButtonAlign()]"), "1,2");
        // The layout moves the button only when events are processed, hence the repeated check.
        QTRY_VERIFY(button->x() < browser->getLineEdit()->x());
        QCOMPARE(script("it.SetAlignBoton(2); it.buttonAlign()"), "2");

        browser->setFocus();
        QVERIFY(button->hasFocus());
        press(Qt::Key_F4);
        // The new key replaces F4. The three presses counted below are F4 before the change, F2
        // after it and the click; the second F4 adds nothing.
        browser->SetTeclaAceleradora(Qt::Key_F2);
        press(Qt::Key_F4);
        press(Qt::Key_F2);
        button->click();
        QCOMPARE(browser->presses, 3);

        // With the button hidden, neither a direct call nor the key may count as a press, so the
        // number is still 3 at the end.
        QCOMPARE(script("it.hideButton(); it.OnClickBoton(); [it.isButtonVisible(), it.isMenuButtonVisible()]"),
                 "false,false");
        form.next->setFocus();
        // The field is the last in the form, so Tab goes round to the browser, which has to take
        // the focus even without its button.
        press(Qt::Key_Tab);
        QCOMPARE(script("it.focus"), "true");
        press(Qt::Key_F2);
        QCOMPARE(browser->presses, 3);
    }

    void theMenuButton()
    {
        auto *browser = new ZLineEditBrowser;
        QMenu menu("Options");
        QAction *action = menu.addAction("One");
        browser->SetMenu(&menu);
        // Taking the menu away and setting it again must leave nothing behind: further down the
        // browser has the menu's action exactly once.
        browser->SetMenu(nullptr);
        browser->SetMenu(&menu);
        EditorForm form{browser};
        auto *button = browser->findChildren<QToolButton *>().last();
        QCOMPARE(button->toolTip(), "Options(Shift+F4)");
        QVERIFY(!button->icon().pixmap(16).isNull());

        QSignalSpy shown(&menu, &QMenu::aboutToShow);
        // Opening a menu can block until it closes. The queued call is run by the menu's own event
        // loop and ends it.
        connect(&menu, &QMenu::aboutToShow, &menu, &QMenu::close, Qt::QueuedConnection);
        browser->setFocus();
        press(Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(shown.size(), 1);

        browser->setReadOnly(true);
        QVERIFY(!button->isEnabled());
        browser->setReadOnly(false);
        QCOMPARE(browser->actions(), {action});
        // The button is now disabled through the form already. Read-only still has to remove the
        // menu's actions, whose shortcuts would otherwise stay active.
        form.setEnabled(false);
        browser->setReadOnly(true);
        QVERIFY(browser->actions().isEmpty());
    }

    void capturedKeysAndBouncedClicksReachTheBrowser()
    {
        auto *browser = new Probe;
        EditorForm form{browser};
        browser->setRebotarEventos();
        // The click goes to the inner line edit, and the browser sees it only because of the call
        // above.
        QTest::mouseClick(browser->getLineEdit(), Qt::LeftButton);
        QCOMPARE(browser->events, {QEvent::MouseButtonPress});

        browser->events.clear();
        browser->SetCaptureAndSendTabs();
        press(Qt::Key_Down);
        type("a");
        form.next->setFocus();
        browser->setFocus();
        // Down is captured for the browser, but the letter still reaches the editor.
        QCOMPARE(browser->keys, {Qt::Key_Down});
        QCOMPARE(browser->text(), "a");
        // The focus left once and came back once, and two events are expected for it in this
        // order.
        QCOMPARE(browser->events, QList<int>({1002, 1001}));
        press(Qt::Key_Tab);
        QVERIFY(form.next->hasFocus());
    }

    void scriptsReachTheInnerEditor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("result");
        // After home and del the text is "bc", and insert makes it "xbc" with the cursor behind
        // the x. So end(true) selects "bc".
        QTest::newRow("line") << 0
                              << "it.textChanged.connect(hear); it.text = 'abc'; it.home(false); it.del();"
                                 "it.insert('x'); it.end(true); [heard, it.selectedText, it.getLineEdit().text]"
                              << "xbc,bc,xbc";
        QTest::newRow("number") << 1 << "it.valueChanged.connect(hear); it.singleStep = 2.5; it.stepUp(); heard"
                                << "2.5";
        // Script months count from 0, so 4 is May. A date without a time arrives as midnight UTC,
        // which is why its day is read with getUTCDate().
        QTest::newRow("date and time")
            << 2
            << "var empty = isNaN(it.dateTime); it.dateTimeChanged.connect(hear);"
               "it.dateTime = new Date(2024, 4, 17, 10, 30); [empty, heard.getHours(), it.date.getUTCDate()]"
            << "true,10,17";
        // 0x400 is Qt's year section, so one step down from the default 2000-01-01 gives 1999. The
        // displayed sections are day, month and year: 0x100 + 0x200 + 0x400 = 1792.
        QTest::newRow("date")
            << 3
            << "it.displayFormat = 'yyyy-MM-dd'; it.dateChanged.connect(hear); it.currentSection = 0x400;"
               "it.stepDown(); [heard.getUTCFullYear(), it.text, it.displayedSections]"
            << "1999,1999-01-01,1792";
        QTest::newRow("time")
            << 4 << "it.displayFormat = 'HH:mm'; it.timeChanged.connect(hear); it.stepUp(); [!!heard, it.text]"
            << "true,01:00";
    }

    void scriptsReachTheInnerEditor()
    {
        QFETCH(int, index);
        QFETCH(QString, program);
        // The order has to match the index column of the data above.
        const std::initializer_list<QWidget *> browsers{new ZLineEditBrowser, new ZNumberSpinBoxBrowser,
                                                        new ZDateTimeEditBrowser, new ZDateEditBrowser,
                                                        new ZTimeEditBrowser};
        EditorForm form(browsers);
        QWidget *browser = browsers.begin()[index];
        Script script(browser);
        QTEST(script("var heard; function hear(value) { heard = value; }" + program), "result");

        // Each property of the browser reads and writes the editor's property of that name.
        const QMetaObject *meta = browser->metaObject();
        // Starting behind the properties of ZAbstractBrowser leaves out those of the frame itself,
        // which the inner editor need not share.
        for (int i = ZAbstractBrowser::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString outer = QString("it.%1").arg(property.name());
            const QString inner = QString("it.internalWidget().%1").arg(property.name());
            QCOMPARE(script(outer), script(inner));
            if (!property.isWritable())
                continue;
            // The new value always has to differ from the old one, or a setter that does nothing
            // would go unnoticed: booleans are flipped, and a number becomes 1, or 2 if it was 1.
            // Dates depend on the property's index: for 65 it is 1 February 2006, 17:05.
            const QString changed = script(QString(R"(
                var old = %1;
                if (old instanceof Date)
                    %1 = new Date(2001 + %2, 1, 1, %3, %2);
                else
                    %1 = typeof old == 'boolean' ? !old : typeof old == 'string' ? 'MM:HH' : old == 1 ? 2 : 1;
                %1)")
                                               .arg(outer)
                                               .arg(i % 60)
                                               .arg(i % 24));
            // A script error comes back as text, so it has to be told apart from a value.
            QVERIFY2(!changed.contains("Error"), qPrintable(outer + ' ' + changed));
            QCOMPARE(changed, script(inner));
        }
    }

    void scriptsSetFonts()
    {
        const std::initializer_list<QWidget *> widgets{new ZLineEditBrowser, new ZNumberSpinBox, new ZDateTimeEdit,
                                                       new ZDateEdit,        new ZTimeEdit,      new ZCCalendarWidget,
                                                       new ZCTextEdit};
        EditorForm form(widgets);
        for (QWidget *widget : widgets) {
            Script script(widget);
            // The script reads the font, changes it and writes it back, so the conversion is used
            // in both directions.
            script("var font = it.font; font.setPointSize(23); it.font = font");
            QCOMPARE(widget->font().pointSize(), 23);
        }
    }

    void aPopupsClosingGestures_data()
    {
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("log");
        QTest::newRow("return") << false << Qt::Key_Return << "accept signal";
        // Without buttons Escape still calls onAceptar(), but sends no signal. With buttons it
        // calls neither method.
        QTest::newRow("escape") << false << Qt::Key_Escape << "accept";
        QTest::newRow("enter with buttons") << true << Qt::Key_Enter << "accept signal";
        QTest::newRow("escape with buttons") << true << Qt::Key_Escape << "";
    }

    void aPopupsClosingGestures()
    {
        QFETCH(bool, buttons);
        QFETCH(Qt::Key, key);
        EditorForm form{};
        PopupProbe popup(form.next);
        // The buttons are first shown in every row, so the rows without them also test hiding them
        // again.
        popup.SetVerBotones(true);
        popup.SetVerBotones(buttons);
        popup.show();
        QCOMPARE(popup.pos(), form.next->mapToGlobal(form.next->rect().bottomLeft()));
        press(key);
        QVERIFY(!popup.isVisible() && form.isVisible());
        QTEST(popup.log, "log");

        popup.log.clear();
        // The push buttons exist even while they are hidden, and the second one cancels.
        popup.findChildren<QPushButton *>().at(1)->click();
        QCOMPARE(popup.log, "cancel");
    }

    void aPopupIsResizedByKeys()
    {
        EditorForm form{};
        ZCEditorPopup popup(form.next);
        popup.setEditor(new QListWidget);
        popup.SetSizeGripEnabled(true);
        popup.show();
        const QSize before = popup.size();
        // Three steps right and one left leave two, and one goes up. At 3 pixels a step this makes
        // 6 wider and 3 lower.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up})
            press(key, Qt::ControlModifier);
        // The changed size has to last when the popup is opened again.
        popup.hide();
        popup.show();
        QCOMPARE(popup.size(), before + QSize(6, -3));
        QCOMPARE(popup.findChild<QSizeGrip *>()->geometry().bottomRight(), popup.rect().bottomRight());

        // The keys work only together with the size grip, so this Ctrl+Down changes nothing.
        popup.SetSizeGripEnabled(false);
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(popup.size(), before + QSize(6, -3));
    }

    void aFocusKeeperGetsThePopupsKeys()
    {
        auto *keeper = new QLineEdit;
        EditorForm form{keeper};
        PopupProbe popup(&form);
        popup.SetWidgetMantenerFoco(keeper);
        QSignalSpy finished(keeper, &QLineEdit::editingFinished);
        // The keeper has the focus before the popup opens and must not lose it: typed text lands
        // in the keeper, and no editingFinished may come while the popup is open.
        keeper->setFocus();
        popup.show();
        type("ab");
        press(Qt::Key_Backspace);
        QCOMPARE(keeper->text(), "a");
        QVERIFY(popup.isVisible() && finished.isEmpty());
        QCOMPARE(popup.pos(), keeper->mapToGlobal(keeper->rect().bottomLeft()));

        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab}) {
            popup.show();
            press(key);
            QVERIFY(!popup.isVisible() && form.isVisible());
        }
        // With a focus keeper all three keys merely close the popup, without a call of onAceptar()
        // or onCancelar() and without a signal.
        QCOMPARE(popup.log, "");
    }

    void theStylePopupShowsTheCurrentMask()
    {
        auto *browser = new ZCEditBrowserEstilos;
        EditorForm form{browser};
        QSignalSpy finished(browser, &ZLineEditBrowser::editingFinished);
        // 13 is 1101 in binary, so bits 0, 2 and 3 are set. Bit 3 has no name here and is left out
        // of "a & c".
        browser->setEstilos(13, {"a", "b", "c"}, 7);
        QCOMPARE(browser->text(), "a & c");
        // The split gives 41 names, more than a 32-bit mask has bits. The names beyond must not be
        // taken for active ones.
        QCOMPARE(browser->getNombreEstilosActivos(1, QString("x").append(QString(40, ',')).split(',')), "x");

        browser->setFocus();
        // The popup is opened once with the old names, so that the second opening shows whether
        // its list is filled anew.
        press(Qt::Key_F4);
        press(Qt::Key_Escape);
        browser->setEstilos(10, {"w", "x", "y", "z"}, 7);
        press(Qt::Key_F4);
        QCOMPARE(textsOf(browser->findChild<QListWidget *>()).join(""), "wxyz");
        browser->findChild<QListWidget *>()->setCurrentRow(0);
        // Space switches on bit 0: 10 + 1 = 11, which stands for w, x and z.
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(browser->getEstilos(), 11u);
        QCOMPARE(browser->text(), "w & x & z");
        QCOMPARE(finished.size(), 2);
    }

    void theStringListPopup()
    {
        auto *browser = new ZCEditBrowserStringList;
        browser->SetStringList({"m"});
        EditorForm form{browser};
        QSignalSpy finished(browser, &ZLineEditBrowser::editingFinished);
        browser->setFocus();

        // A click outside closes the pop-up in the middle of an edit.
        for (const char *typed : {"b", ""}) {
            press(Qt::Key_F4);
            // Insert adds a row above "m" and starts to edit it. In the first round "b" is kept
            // although the edit was still open; in the second the row stays empty and is dropped,
            // so both rounds end with the same list.
            press(Qt::Key_Insert);
            type(typed);
            QApplication::activePopupWidget()->close();
            QCOMPARE(browser->GetStringList(), QStringList({"b", "m"}));
        }
        QCOMPARE(finished.size(), 2);

        press(Qt::Key_F4);
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Return})
            press(key);
        QVERIFY(browser->GetStringList().isEmpty());
        QCOMPARE(browser->text(), "b");
        QCOMPARE(finished.size(), 2);
    }

    void thePathDialogs()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("data.csv");
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        auto *files = new ZFilePathEditBrowser;
        auto *folders = new ZFilePathEditBrowser(nullptr, false, true);
        EditorForm form{files, folders};
        QSignalSpy edited(files, &ZLineEditBrowser::textEdited);
        files->setDialogDir(folder.path());
        Script script(files);
        script("it.setDialogFilter('Text (*.txt);;Tables (*.csv)'); it.setDialogSelectedFilter('Tables (*.csv)')");

        inNextDialog<QFileDialog>([&](QFileDialog *dialog) {
            // Closing comes first because a failed QCOMPARE leaves the function at once. The
            // dialog would then stay open and the click below would never return.
            dialog->reject();
            QCOMPARE(dialog->directory().path(), folder.path());
            QCOMPARE(dialog->selectedNameFilter(), "Tables (*.csv)");
        });
        files->findChild<QToolButton *>()->click();
        QVERIFY(files->text().isEmpty() && !files->isModified());

        for (int i = 0; i < 2; ++i) {
            inNextDialog([](QDialog *dialog) {
                // The line edit is found by the object name it has in Qt's own file dialog.
                dialog->findChild<QLineEdit *>("fileNameEdit")->setText("data.csv");
                dialog->accept();
            });
            files->findChild<QToolButton *>()->click();
        }
        QCOMPARE(files->text(), path);
        QVERIFY(files->isModified());
        // The second round chooses the same path again, and an unchanged text gives no further
        // signal.
        QCOMPARE(edited.size(), 1);

        folders->setDialogDir(folder.path());
        // Accepting without a choice returns the folder in which the dialog started.
        inNextDialog([](QDialog *dialog) { dialog->accept(); });
        folders->findChild<QToolButton *>()->click();
        QCOMPARE(folders->text(), folder.path());
    }

    void theFontDialog()
    {
        auto *browser = new ZCEditBrowserFont;
        EditorForm form{browser};
        for (const int size : {20, 36}) {
            inNextDialog<QFontDialog>([size](QFontDialog *dialog) {
                // The family is the one really in use, not the one asked for, so that the dialog
                // can find it in its list.
                dialog->setCurrentFont(QFont(QFontInfo(QFont()).family(), size));
                // done() is protected in QFontDialog but public in QDialog. Size 20 is accepted
                // and 36 rejected, so the browser has 20 after both rounds.
                static_cast<QDialog *>(dialog)->done(size == 20 ? QDialog::Accepted : QDialog::Rejected);
            });
            browser->findChild<QToolButton *>()->click();
            QCOMPARE(browser->GetChosenFont().pointSize(), 20);
            QCOMPARE(browser->text(), browser->GetChosenFont().toString());
        }
    }

    void theMenuBrowsersSubMenus()
    {
        auto *browser = new ZCEditBrowserMenu;
        EditorForm form{browser};
        QAction action("Deep");
        action.setShortcut(Qt::Key_F7);
        QSignalSpy triggered(&action, &QAction::triggered);
        // An index without a sub-menu is refused with false: 0 as long as there is none, and -1.
        QVERIFY(!browser->addActionToSubMenu(&action, 0) && !browser->addSeparadorToSubMenu(-1));
        QCOMPARE(browser->addSubMenu("More"), 0);
        QVERIFY(browser->addActionToSubMenu(&action, 0) && browser->addSeparadorToSubMenu(0));

        // The first F7 comes while the other field has the focus and must not trigger the action.
        // Only the second one counts.
        press(Qt::Key_F7);
        browser->getLineEdit()->setFocus();
        press(Qt::Key_F7);
        QCOMPARE(triggered.size(), 1);
    }

    void richTextChangesOnlyThroughItsDialog()
    {
        auto *browser = new ZCEditBrowserTexto(nullptr, true, Qt::AlignLeft);
        EditorForm form{browser};
        QSignalSpy changed(browser, &ZCEditBrowserTexto::textChanged);
        // Typing into the embedded editor has no effect, as the empty text below shows.
        QTest::keyClicks(browser->findChild<QTextEdit *>(), "typed");
        const auto edit = [browser](const QString &typed, QDialog::DialogCode result) {
            // The captures are copies, because the function runs later, from the event loop of the
            // dialog.
            inNextDialog([=](QDialog *dialog) {
                QTest::keyClicks(dialog->focusWidget(), typed);
                dialog->resize(610, 333);
                dialog->done(result);
            });
            browser->findChild<QToolButton *>()->click();
        };

        // Accepting without a change and rejecting a change both leave the text empty and send no
        // signal.
        edit("", QDialog::Accepted);
        edit("lost", QDialog::Rejected);
        QCOMPARE(textOf(browser), "");
        QVERIFY(changed.isEmpty());
        edit("kept", QDialog::Accepted);
        QVERIFY(textOf(browser).contains(">kept</p>") && !changed.isEmpty());
        QVERIFY(browser->findChild<QTextEdit *>()->document()->isModified());
        QCOMPARE(ZCSettings("DlgTexEdit").value("Size").toSize(), QSize(610, 333));

        // The browser is deleted while its dialog is open, and the call below has to return all
        // the same.
        inNextDialog([browser](QDialog *) { browser->deleteLater(); });
        QMetaObject::invokeMethod(browser, "OnClickBoton");
        QVERIFY(!form.findChild<ZCEditBrowserTexto *>());
    }

    void plainTextKeys()
    {
        auto *browser = new ZCEditBrowserTexto;
        EditorForm form{browser};
        browser->setFocus();
        // This return makes a line end, and of the two returns after SetMultiLineKeys(true) only
        // one does, so the text has two. Ctrl+Up then leads to the line of the b, where Home and c
        // give "cb".
        type("a\r");
        browser->SetMultiLineKeys(true);
        type("b\r");
        press(Qt::Key_Return, Qt::ControlModifier);
        press(Qt::Key_Up, Qt::ControlModifier);
        press(Qt::Key_Home);
        type("c\t");
        QCOMPARE(textOf(browser), "a\ncb\n");
        // The tab at the end moved the focus on instead of being typed.
        QVERIFY(form.next->hasFocus());
    }
};

QTEST_MAIN(BrowsersTest)
#include "tst_browsers.moc"
