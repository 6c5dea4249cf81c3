/*
 * Drives the designer's script dialog with simulated clicks and keys and checks which scripts end
 * up in the report definition. Before each test a new main window opens a report with three
 * scripts, written afresh into a temporary folder. Some tests build the dialog on a document
 * themselves; others invoke the window's editScripts, which blocks until the dialog closes, so the
 * ModalDriver must get its handlers and answers before that call. The dialog's own rows and the
 * stored scripts are read separately, since edits reach the definition only through OK, Apply or
 * their direct counterparts.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizmainwindow.h"
#include "dizscriptdialog.h"
#include "vedadoscript.h"

#include <QDialogButtonBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QtTest>

using namespace ReportXml;

namespace {

// The fields call $S{first}, $S{s2} and $S{s3}, while the stored ids are s1, s2 and s3. The first
// field therefore has a script to call only after a test has renamed s1 to first.
QString scriptsReport()
{
    const QString scripts = "<scripts><script id='s1'>1+1</script><script id='s2'>'two'</script>"
                            "<script id='s3'>3*3</script></scripts>";
    // Called by the names that the test gives them.
    QString calls;
    const QStringList ids = {"first", "s2", "s3"};
    for (int i = 0; i < ids.size(); ++i)
        calls += element("field", box(25.0 * i) + "ftype='exp'", "$S{" + ids.at(i) + "}");
    const QString body = band("reportheader", calls);
    return report(scripts + body);
}

// Keyed by id, so comparisons do not depend on the order of the scripts in the definition. Two
// scripts with one id would collapse into a single entry, so a size of 3 also shows that the ids
// differ.
QMap<QString, QString> storedScripts(const VedadoDef *definition)
{
    QMap<QString, QString> scripts;
    for (const VedadoScript &script : definition->scripts())
        scripts.insert(script.id(), script.function());
    return scripts;
}

// Both the type and the object name must match, at any depth below the parent. The warning names
// the missing widget before the caller gets the null pointer.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

/// Selects a row of the list by a click, as a user does.
void clickRow(QWidget *dialog, const QString &id)
{
    auto list = child<QListView>(dialog, "listView");
    // The search starts at row 0, stops at the first hit and compares the whole text, so s1 would
    // not find a row named s10.
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly);
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY2(!found.isEmpty(), qPrintable(id));
    // An item view takes mouse events through its viewport, and visualRect is given in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
}

/// Types over the id and leaves the field with Tab.
void typeId(QWidget *dialog, const QString &id)
{
    // The first key replaces the selected text. Tab takes the focus away and so makes the line
    // edit emit editingFinished, which setText alone would not do.
    auto edit = child<QLineEdit>(dialog, "wScripId");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, id);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void typeCode(QWidget *dialog, const QString &code)
{
    auto editor = child<QPlainTextEdit>(dialog, "wScriptEditor");
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, code);
    // The focus is moved by hand, because a plain text editor by default takes Tab as a character
    // of its text.
    child<QLineEdit>(dialog, "wArguments")->setFocus();
}

QPushButton *standardButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

/// Counts the dialogs that the window hands to its hook.
class HookWindow : public DIZMainWindow
{
public:
    // Does not call the base class, so the hook only counts here.
    void customizeDialog(QDialog *) override { ++customized; }
    int customized = 0;
};

} // namespace

class TestScriptDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The data file below is opened by a bare name, so the current directory must be the
        // temporary folder first.
        QDir::setCurrent(m_folder.path());
        // The report's list comes from the designer's test data.
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                   "<data id=\"rows\" type=\"list\" enabled=\"true\">a|b</data></VedadoTestData>");
    }

    void init()
    {
        // Cleared before the window is made, so that no setting stored by an earlier test reaches
        // it.
        QSettings().clear();
        QFile file(m_folder.filePath("scripts.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(scriptsReport().toUtf8());
        // Closing flushes the buffered bytes, which the window is about to read through the file's
        // name.
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        // Checks the starting state that the tests rely on: three scripts with different ids.
        QCOMPARE(storedScripts(m_document->reportDef()).size(), 3);
    }

    // Also fine after a test that has already dropped the window, as resetting an empty pointer
    // does nothing.
    void cleanup() { m_window.reset(); }

    // With no script there is nothing to edit or remove, so those widgets stay disabled until the
    // first row is added. That row becomes the current one at once, as its id appears in the
    // field.
    void anEmptyDefinitionOpensDisabled()
    {
        m_window->newFile();
        DIZScriptDialog dialog(m_window->activeDocument(), m_window.get());
        for (const char *name : {"wScripId", "wScriptEditor", "btnExpBuilder", "btnRemove"})
            QVERIFY2(!child<QWidget>(&dialog, name)->isEnabled(), name);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnAdd"), Qt::LeftButton);
        QCOMPARE(dialog.model()->item(0, 0)->text(), "func0");
        QVERIFY(child<QWidget>(&dialog, "btnRemove")->isEnabled());
        QCOMPARE(child<QLineEdit>(&dialog, "wScripId")->text(), "func0");
    }

    // The expected numbers follow the row count and pass over ids in use. Three rows give func3;
    // once that row is renamed to func4, four rows would give func4 again, so the next one is
    // func5.
    void addTakesTheNextFreeId()
    {
        DIZScriptDialog dialog(m_document, m_window.get());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), "Script editor dialog");
        QCOMPARE(dialog.model()->rowCount(), 3);
        QCOMPARE(dialog.model()->item(0, 0)->text(), "s1");
        auto add = child<QPushButton>(&dialog, "btnAdd");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialog.model()->item(3, 0)->text(), "func3");
        typeId(&dialog, "func4");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialog.model()->item(4, 0)->text(), "func5");
        QVERIFY(dialog.isChanged());
    }

    void renamingAndRemovingStoreExactlyTheRows()
    {
        ModalDriver driver;
        bool done = false;
        // The edits run after the handler returns, so that the driver answers the removal's question.
        driver.then([&done](QWidget *widget) {
            // The dialog is the timer's context, so the edits are dropped if it is destroyed
            // first. The flag is captured by reference and outlives the dialog, since editScripts
            // returns before the test does.
            QTimer::singleShot(0, widget, [&done, widget] {
                // Focus changes are delivered only within the active window, and the typing
                // helpers depend on them.
                QApplication::setActiveWindow(widget);
                clickRow(widget, "s1");
                typeId(widget, "first");
                // The id of a removed script must be free again at once: s2 is removed, a new row
                // is added and takes the same name with other code.
                clickRow(widget, "s2");
                QTest::mouseClick(child<QPushButton>(widget, "btnRemove"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(widget, "btnAdd"), Qt::LeftButton);
                typeId(widget, "s2");
                typeCode(widget, "'again'");
                QTest::mouseClick(standardButton(widget, QDialogButtonBox::Ok), Qt::LeftButton);
                done = true;
            });
        });
        // Answers the question about removing s2. It is queued second, after the handler for the
        // dialog itself, and before the blocking call below.
        driver.thenMessage(QMessageBox::Yes);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "editScripts", Qt::DirectConnection));
        QVERIFY(done);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(storedScripts(m_document->reportDef()),
                 (QMap<QString, QString>{{"first", "1+1"}, {"s2", "'again'"}, {"s3", "3*3"}}));
        QVERIFY(m_document->isModified());
        QVERIFY(m_window->save());
        // From here on m_document dangles. The second window can know the scripts only from the
        // saved file.
        m_window.reset();

        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("scripts.rdx"));
        QVERIFY(window.activeDocument());
        QCOMPARE(storedScripts(window.activeDocument()->reportDef()),
                 (QMap<QString, QString>{{"first", "1+1"}, {"s2", "'again'"}, {"s3", "3*3"}}));
        const QString pdf = m_folder.filePath("scripts.pdf");
        // The file name must be queued before the run starts. The run itself begins only when the
        // waiting macros below spin the event loop.
        driver.thenFile(pdf);
        QMetaObject::invokeMethod(&window, "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY2(QFile::exists(pdf),
                     qPrintable(driver.unexpected().join('|') + window.statusBar()->currentMessage()));
        // The file may exist before it is complete, so the text is read only after the status bar
        // reports the end of the run.
        QTRY_VERIFY(window.statusBar()->currentMessage().startsWith("Report runtime:"));
        const QString text = PdfFile(pdf).text().simplified();
        // The three fields in order: 1+1 gives 2, the replaced s2 gives again, and 3*3 gives 9.
        // The text is simplified first, so line breaks between them do not matter.
        QVERIFY2(text.contains("2 again 9"), qPrintable(text));
        QVERIFY(driver.unexpected().isEmpty());
    }

    void escapeInTheIdCancelsTheDialog()
    {
        bool closed = false;
        ModalDriver driver;
        driver.then([&closed](QWidget *widget) {
            QApplication::setActiveWindow(widget);
            clickRow(widget, "s1");
            auto edit = child<QLineEdit>(widget, "wScripId");
            edit->setFocus();
            QTest::keyClicks(edit, "x");
            QTest::keyClick(edit, Qt::Key_Escape);
            closed = QTest::qWaitFor([widget] { return !widget->isVisible(); }, 1000);
            // Without this fallback, a dialog that ignored Escape would keep editScripts blocked
            // and the test would hang instead of failing.
            if (!closed)
                static_cast<QDialog *>(widget)->reject();
        });
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "editScripts", Qt::DirectConnection));
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(closed, "Escape closes the dialog");
        QVERIFY(driver.unexpected().isEmpty());
        QCOMPARE(storedScripts(m_document->reportDef()).keys(), QStringList({"s1", "s2", "s3"}));
        QVERIFY(!m_document->isModified());
    }

    void theWindowOpensItWithoutTheHookAndCancelKeepsTheScripts()
    {
        HookWindow window;
        window.show();
        window.open(m_folder.filePath("scripts.rdx"));
        DIZDocument *document = window.activeDocument();
        QVERIFY(document);
        const auto before = storedScripts(document->reportDef());
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZScriptDialog *>(widget);
            QVERIFY(dialog);
            // The added row makes the dialog differ from the definition, so the comparison at the
            // end shows that cancelling drops a real change.
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
            dialog->reject();
        });
        QVERIFY(QMetaObject::invokeMethod(&window, "editScripts", Qt::DirectConnection));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(window.customized, 0);
        QCOMPARE(storedScripts(document->reportDef()), before);
    }

    void aDuplicateIdIsRefusedWithTheDialogOpen()
    {
        DIZScriptDialog dialog(m_document, m_window.get());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ModalDriver driver;
        QString text;
        // Queued before the typing, because the message appears as a result of leaving the id
        // field.
        driver.thenMessage(QMessageBox::Ok, &text);
        clickRow(&dialog, "s3");
        typeId(&dialog, "s1");
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Another script has the ID s1.");
        // Both the field and the row must be back at s3, so the refused id is left in neither
        // place.
        QCOMPARE(child<QLineEdit>(&dialog, "wScripId")->text(), "s3");
        QCOMPARE(dialog.model()->item(2, 0)->text(), "s3");

        // An empty id typed and not yet left is refused by OK, and the dialog stays.
        driver.thenMessage(QMessageBox::Ok, &text);
        auto edit = child<QLineEdit>(&dialog, "wScripId");
        // setText does not emit editingFinished, so this empty id has not been checked when accept
        // runs.
        edit->setText(QString());
        dialog.accept();
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "A script needs an ID.");
        QVERIFY(dialog.isVisible());
        // Zero is the result of a dialog that has not finished, but also that of a rejected one,
        // so the visibility is checked as well.
        QCOMPARE(dialog.result(), 0);
        QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join('|')));
    }

    void theBuilderWritesIntoTheScriptOnlyOnOk()
    {
        DIZScriptDialog dialog(m_document, m_window.get());
        dialog.show();
        clickRow(&dialog, "s2");
        auto editor = child<QPlainTextEdit>(&dialog, "wScriptEditor");
        ModalDriver driver;
        // Makes a handler that replaces the expression and presses the given button. Both runs
        // expect to be handed 'two', so the second one also proves that Cancel wrote nothing back.
        const auto build = [](QDialogButtonBox::StandardButton button) {
            return [button](QWidget *widget) {
                auto builder = qobject_cast<DIZExpressionBuilderDialog *>(widget);
                QVERIFY(builder);
                QCOMPARE(builder->expression(), "'two'");
                builder->setExpression("2+2");
                ModalDriver::clickButton(builder, button);
            };
        };
        driver.then(build(QDialogButtonBox::Cancel));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnExpBuilder"), Qt::LeftButton);
        QCOMPARE(editor->toPlainText(), "'two'");
        driver.then(build(QDialogButtonBox::Ok));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnExpBuilder"), Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(editor->toPlainText(), "2+2");
        QVERIFY2(driver.unexpected().isEmpty(), qPrintable(driver.unexpected().join('|')));
    }

    void removingAsksOnlyForCode()
    {
        DIZScriptDialog dialog(m_document, m_window.get());
        dialog.show();
        ModalDriver driver;
        QString text;
        driver.thenMessage(QMessageBox::No, &text);
        auto remove = child<QPushButton>(&dialog, "btnRemove");
        // Nothing has been clicked in the list, yet the question names s1: the dialog opens with
        // the first row current.
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Are you sure to remove script s1?");
        QCOMPARE(dialog.model()->rowCount(), 3);

        // The new row has no code and goes without a question: 3 rows become 4 and then 3 again,
        // and a message box would be listed as unexpected.
        QTest::mouseClick(child<QPushButton>(&dialog, "btnAdd"), Qt::LeftButton);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialog.model()->rowCount(), 3);
        QVERIFY(driver.unexpected().isEmpty());
    }

    void cancelAndUnchangedOkLeaveTheDefinition()
    {
        const auto before = storedScripts(m_document->reportDef());
        // Gives the last check a known start, so that a modified flag can only come from the
        // dialogs below.
        m_document->setModified(false);
        {
            DIZScriptDialog dialog(m_document, m_window.get());
            dialog.show();
            QTest::mouseClick(child<QPushButton>(&dialog, "btnAdd"), Qt::LeftButton);
            typeCode(&dialog, "x");
            dialog.reject();
            dialog.discardChanges();
        }
        QCOMPARE(storedScripts(m_document->reportDef()), before);
        {
            DIZScriptDialog dialog(m_document, m_window.get());
            dialog.show();
            QTest::mouseClick(standardButton(&dialog, QDialogButtonBox::Ok), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Applying after an OK without edits must not mark the document as modified.
            dialog.applyChanges();
        }
        QCOMPARE(storedScripts(m_document->reportDef()), before);
        QVERIFY(!m_document->isModified());
    }

    void applyStoresWithoutClosing()
    {
        DIZScriptDialog dialog(m_document, m_window.get());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        clickRow(&dialog, "s3");
        typeCode(&dialog, "4*4");
        child<QLineEdit>(&dialog, "wArguments")->setText("1,2");
        QTest::mouseClick(standardButton(&dialog, QDialogButtonBox::Apply), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_document->reportDef()->script("s3").function(), "4*4");
        // Arguments are not stored: a report file keeps none.
        QVERIFY(!m_document->reportDef()->script("s3").hasArgument());
        QVERIFY(!dialog.isChanged());
    }

private:
    // Declared before the window and so destroyed after it: the folder is still there while the
    // window shuts down.
    QTemporaryDir m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // Borrowed from m_window and valid only as long as that window lives.
    DIZDocument *m_document = nullptr;
};

QTEST_MAIN(TestScriptDialog)
#include "tst_scriptdialog.moc"
