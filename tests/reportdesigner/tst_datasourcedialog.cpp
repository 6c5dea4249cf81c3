/*
 * Tests the data source dialog by sending it keyboard and mouse input inside a real main window,
 * then checking the widgets, the report definition, the saved XML or the printed PDF. Each test
 * writes a report to sources.rdx in a shared temporary folder and opens it through the window.
 * Boxes that block are answered by steps queued on a ModalDriver before the input that opens them.
 * The helpers activate the window before they set focus, and leave each field after editing it so
 * that the edit is finished.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "Tools.h"
#include "dizdatasourcedialog.h"
#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosqldatasource.h"
#include "vedadostringlistdatasource.h"
#include "vedadotextdatasource.h"
#include "vedadoxmldatasource.h"

#include <QDataWidgetMapper>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QtTest>

using namespace ReportXml;

namespace {

// The dialog is shown without exec(), so the test function keeps control and can go on sending
// input.
void showActive(DIZDataSourceDialog &dialog)
{
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
}

// Looks through all descendants for a matching object name and type. With no match the caller gets
// null, and the warning tells which name was wanted.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

/// Adds a source of the kind that the chooser's radio button names.
void addKind(DIZDataSourceDialog &dialog, ModalDriver &driver, const char *button)
{
    // Queued before the click, because the click opens the chooser and the step has to be waiting
    // by then.
    driver.then([button](QWidget *widget) {
        child<QRadioButton>(widget, button)->setChecked(true);
        static_cast<QDialog *>(widget)->accept();
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "btnAdd"), Qt::LeftButton);
    // Zero pending steps proves that the chooser appeared and was answered. QCOMPARE returns from
    // the function it stands in, so this helper has to return void.
    QCOMPARE(driver.pending(), 0);
    // The chooser has gone; the keyboard is the dialog's again.
    QApplication::setActiveWindow(&dialog);
}

/// Types over a field and leaves it with Tab, as a user does.
void type(QWidget *dialog, const char *name, const QString &text)
{
    // A message box that has gone leaves no window active.
    QApplication::setActiveWindow(dialog->window());
    QWidget *field = child<QWidget>(dialog, name);
    field->setFocus();
    // Selecting the old content makes the typed text replace it instead of adding to it.
    if (auto edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto editor = qobject_cast<QPlainTextEdit *>(field))
        editor->selectAll();
    else if (auto spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
    // keyClicks sends nothing for an empty text, so Backspace deletes the selection. That is how a
    // field is cleared, as with the parent id in everyKindComesBackAfterSaving.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    // An open completion popup can come between the field and its loss of focus, so it is closed
    // before Tab is sent.
    if (auto edit = qobject_cast<QLineEdit *>(field);
        edit && edit->completer() && edit->completer()->popup()->isVisible())
        edit->completer()->popup()->hide();
    // A plain text editor takes Tab as a character by default, so focus is moved to the id field
    // instead.
    if (qobject_cast<QPlainTextEdit *>(field))
        child<QWidget>(dialog, "dsID")->setFocus();
    else
        QTest::keyClick(field, Qt::Key_Tab);
}

// Chooses an entry by its zero-based position using keys only: index 4 sends Home, then Down four
// times. The calls therefore depend on the order of the entries in the combo box.
void pick(QWidget *dialog, const char *name, int index)
{
    QApplication::setActiveWindow(dialog->window());
    auto combo = child<QComboBox>(dialog, name);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Tab);
}

/// Toggles a check box with the space bar and leaves it with Tab.
void check(QWidget *dialog, const char *name)
{
    QApplication::setActiveWindow(dialog->window());
    auto box = child<QCheckBox>(dialog, name);
    box->setFocus();
    // Space flips the present state, so a second call on the same source would undo the first.
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Does not check that the dialog closes, since OK can be refused. Callers look at result() or
// isVisible() themselves.
void clickOk(QWidget *dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each
// test. open() is an ordinary private method, so it is not run as a test.
class TestDataSourceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The relative file name below then falls inside the temporary folder and goes away with
        // it.
        QDir::setCurrent(m_folder.path());
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\"></VedadoTestData>");
        data.close();
        {
            // The inner block destroys the connection object and the query before
            // removeDatabase(), which requires that nothing still uses the connection. The two
            // rows, 1 and 2, are what the SQL test later expects.
            QSqlDatabase seed = QSqlDatabase::addDatabase("QSQLITE", "seed");
            seed.setDatabaseName(m_folder.filePath("rows.db"));
            QVERIFY(seed.open());
            QSqlQuery query(seed);
            QVERIFY(query.exec("create table t (a integer)"));
            QVERIFY(query.exec("insert into t values (1), (2)"));
        }
        QSqlDatabase::removeDatabase("seed");
    }

    void init()
    {
        // Clears stored settings so that nothing saved by an earlier window reaches the new one.
        QSettings().clear();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void anEmptyReportOpensDisabled()
    {
        // The detail names DataSource1, but the last argument defines no sources, so the dialog
        // starts with an empty model.
        DIZDocument *document = open(report(details(detail(field("$D{a}"), "datasource='DataSource1'")), {}, {}));
        DIZDataSourceDialog dialog(document, m_window.get());
        QCOMPARE(dialog.objectName(), "DIZDataSourceDialogUI");
        QCOMPARE(dialog.windowTitle(), "Data source settings");
        QVERIFY(!child<QWidget>(&dialog, "groupBox")->isEnabled());
        QVERIFY(!child<QWidget>(&dialog, "stackW")->isEnabled());
        // The dialog is not shown yet, so isVisible() would be false for every child. isHidden()
        // tells that this one was hidden explicitly.
        QVERIFY(child<QWidget>(&dialog, "filenameurl")->isHidden());
        for (const char *name : {"label_13", "label_22", "label_24"})
            QVERIFY2(child<QLabel>(&dialog, name), name);
        // With nothing to remove, the click must leave the model empty. No driver is present to
        // answer a question.
        QTest::mouseClick(child<QPushButton>(&dialog, "btnRemove"), Qt::LeftButton);
        QCOMPARE(dialog.model()->rowCount(), 0);

        // The roles' long names are not cut.
        dialog.show();
        auto *roles = child<QComboBox>(&dialog, "comboRole");
        QTRY_VERIFY(roles->isVisible());
        for (int index = 0; index < roles->count(); ++index)
            QVERIFY2(roles->width() > roles->fontMetrics().horizontalAdvance(roles->itemText(index)),
                     qPrintable(roles->itemText(index)));
    }

    void aPrivateSqliteSourceTestsAndRuns()
    {
        DIZDocument *document =
            open(report(details(detail(field("$D{a}") + field("$D{b}", 40), "datasource='DataSource1'")), {}, {}));
        m_window->addParameter("p", 5);
        // A connection of the host under the name the connection test would take.
        QSqlDatabase::addDatabase("QSQLITE", "external_test");

        DIZDataSourceDialog dialog(document, m_window.get());
        showActive(dialog);
        ModalDriver driver;
        addKind(dialog, driver, "rbSql");
        // The first source added gets the very id that the detail already uses, which is what lets
        // the report find its rows later.
        QCOMPARE(dialog.model()->item(0, 0)->text(), "DataSource1");
        child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(2);
        check(&dialog, "cbPrivateConn");
        QVERIFY(child<QWidget>(&dialog, "gbConnection")->isEnabled());
        // Index 6 is expected to be QSQLITE; the dbDriver() check after applyChanges() confirms
        // it.
        pick(&dialog, "cDriver", 6);
        type(&dialog, "cDatabase", m_folder.filePath("rows.db"));
        QString answer;
        driver.thenMessage(QMessageBox::Ok, &answer);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnTestConn"), Qt::LeftButton);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(answer, "Connection succeded!");
        // Testing the connection must leave the host's connection of the same name in place.
        QVERIFY(QSqlDatabase::contains("external_test"));

        child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(0);
        type(&dialog, "queryEditor", "select a, ");
        auto editor = child<QPlainTextEdit>(&dialog, "queryEditor");
        // type() left the focus on the id field, so the editor takes it back, with the cursor at
        // the end, before parameters are inserted.
        QApplication::setActiveWindow(&dialog);
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        child<QPushButton>(&dialog, "btnInsertParam")->menu()->actions().first()->trigger();
        QTest::keyClicks(editor, " as b, ");
        child<QPushButton>(&dialog, "btnInsertParam")->menu()->actions().first()->trigger();
        QTest::keyClicks(editor, " as c from t");
        QCOMPARE(editor->toPlainText(), "select a, $P{p} as b, $P{p} as c from t");
        // Runs the query twice to show that going back and testing again gives the same grid. With
        // p = 5 the rows are 1, 5, 5 and 2, 5, 5, so item(1, 1) is b in the second row.
        for (int run = 0; run < 2; ++run) {
            QTest::mouseClick(child<QPushButton>(&dialog, "btnTestQuery"), Qt::LeftButton);
            QVERIFY(driver.unexpected().isEmpty());
            QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 1);
            auto grid = qobject_cast<QStandardItemModel *>(child<QTableView>(&dialog, "sqlTestView")->model());
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->headerData(2, Qt::Horizontal).toString(), "c");
            QCOMPARE(grid->item(1, 1)->text(), "5");
            QTest::mouseClick(child<QPushButton>(&dialog, "btnQueryTestGoBack"), Qt::LeftButton);
        }
        clickOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The test makes this call itself after OK, and reads the definition only afterwards.
        dialog.applyChanges();
        // aMissingDriverIsNamed runs later and expects this connection name to be absent.
        QSqlDatabase::removeDatabase("external_test");
        auto source = qobject_cast<VedadoSQLDataSource *>(document->reportDef()->dataSource("DataSource1"));
        QVERIFY(source);
        QCOMPARE(source->dbDriver(), "QSQLITE");
        QCOMPARE(source->dbPort(), "");
        QCOMPARE(source->connectionType(), VedadoDataSource::External);

        QVERIFY(m_window->save());
        const QString pdf = m_folder.filePath("sql.pdf");
        driver.thenFile(pdf);
        // The queued call starts once the waiting loop below handles events, by which time the
        // file dialog's answer is already in place.
        QMetaObject::invokeMethod(m_window.get(), "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY2(QFile::exists(pdf), qPrintable(driver.unexpected().join('|')));
        // The file can exist before it is complete, so the runtime message is awaited too before
        // the PDF is read.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        const QString text = PdfFile(pdf).text().simplified();
        // Each row prints a and b: 1 5, then 2 5. Column c has no field in the report.
        QCOMPARE(text, "1 5 2 5");
        QVERIFY(driver.unexpected().isEmpty());
    }

    void everyKindComesBackAfterSaving()
    {
        DIZDocument *document = open(report(details(detail(field("x"), "datasource='sql'")), {}, {}));
        {
            // The block destroys the dialog before m_window.reset(). The dialog is a stack object
            // with the window as parent, so the window must not be the first to go.
            DIZDataSourceDialog dialog(document, m_window.get());
            showActive(dialog);
            ModalDriver driver;
            addKind(dialog, driver, "rbSql");
            type(&dialog, "dsID", "sql");
            type(&dialog, "connID", "conn");
            type(&dialog, "queryEditor", "select 1");
            addKind(dialog, driver, "rbText");
            type(&dialog, "dsID", "text");
            pick(&dialog, "comboRole", 1);
            type(&dialog, "wParentDataSource", "sql");
            // Entry 4 is checked after reloading as the vertical bar, matching the static text
            // a|b.
            pick(&dialog, "comboTxtColumnSep", 4);
            type(&dialog, "wEncoding", "ISO8859-1");
            check(&dialog, "cbColumnHeader");
            type(&dialog, "wStaticText", "a|b");
            addKind(dialog, driver, "rbXml");
            type(&dialog, "dsID", "xml");
            type(&dialog, "staticXML", "<r/>");
            addKind(dialog, driver, "rbStringList");
            type(&dialog, "dsID", "list");
            type(&dialog, "stringListID", "names");
            pick(&dialog, "comboSlColumnSep", 5);
            // Two characters are typed, but the delimiter read back after reloading is the first
            // one, ';'.
            type(&dialog, "delimCharSl", ";x");
            addKind(dialog, driver, "rbItem");
            type(&dialog, "dsID", "model");
            type(&dialog, "modelID", "m1");
            check(&dialog, "cbUseModelAppearance");
            type(&dialog, "wItemModelSpec", "spec");
            addKind(dialog, driver, "rbCustom");
            type(&dialog, "dsID", "custom");
            type(&dialog, "customID", "cspec");
            type(&dialog, "customDescr", "described");
            type(&dialog, "spPKColIndex", "2");
            pick(&dialog, "comboRole", 3);

            // Its own parent, then a taken id: both keep the dialog open.
            type(&dialog, "wParentDataSource", "custom");
            QString title;
            // The box's title is checked as well as its text, so the step collects both by hand.
            driver.then([&title](QWidget *box) {
                title = box->windowTitle() + ": " + static_cast<QMessageBox *>(box)->text();
                static_cast<QMessageBox *>(box)->accept();
            });
            clickOk(&dialog);
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(title, "Error: Invalid parent ID: custom");
            QVERIFY(dialog.isVisible());
            // The bad parent is cleared first, so that the next refusal can only come from the id.
            type(&dialog, "wParentDataSource", "");
            type(&dialog, "dsID", "xml");
            driver.then([&title](QWidget *box) {
                title = box->windowTitle() + ": " + static_cast<QMessageBox *>(box)->text();
                static_cast<QMessageBox *>(box)->accept();
            });
            clickOk(&dialog);
            QTRY_COMPARE(driver.pending(), 0);
            QCOMPARE(title, "Duplicate ID: The ID xml is already used.");
            QVERIFY(dialog.isVisible());
            type(&dialog, "dsID", "custom");
            clickOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(driver.unexpected().isEmpty());
            dialog.applyChanges();
        }
        QVERIFY(m_window->save());
        m_window.reset();

        // A new window makes sure that the values checked below come from the file and not from
        // objects still in memory.
        init();
        // Opened directly, because the open() helper would overwrite the saved report.
        m_window->open(m_folder.filePath("sources.rdx"));
        document = m_window->activeDocument();
        QVERIFY(document);
        VedadoDef *definition = document->reportDef();
        QCOMPARE(definition->dataSourceIdList().size(), 6);
        auto sql = qobject_cast<VedadoSQLDataSource *>(definition->dataSource("sql"));
        QVERIFY(sql);
        QCOMPARE(sql->connectionID(), "conn");
        QCOMPARE(sql->specText(), "select 1");
        auto text = qobject_cast<VedadoTextDataSource *>(definition->dataSource("text"));
        QVERIFY(text);
        QCOMPARE(text->openRole(), VedadoDataSource::Child);
        QCOMPARE(text->parentId(), "sql");
        QCOMPARE(text->columnDelimiter(), VedadoDelimitedRows::VerticalBar);
        QCOMPARE(text->encoding(), "ISO8859-1");
        QVERIFY(text->hasColumnHeader());
        QCOMPARE(text->specText(), "a|b");
        QCOMPARE(definition->dataSource("xml")->specText(), "<r/>");
        auto list = qobject_cast<VedadoStringListDataSource *>(definition->dataSource("list"));
        QVERIFY(list);
        QCOMPARE(list->listID(), "names");
        QCOMPARE(list->columnDelimiter(), VedadoDelimitedRows::CustomDelimiter);
        QCOMPARE(list->delimiterCharacter(), ';');
        auto model = qobject_cast<VedadoItemModelDataSource *>(definition->dataSource("model"));
        QVERIFY(model);
        QCOMPARE(model->modelID(), "m1");
        QVERIFY(model->useAppearanceRoles());
        QCOMPARE(model->specText(), "spec");
        VedadoDataSource *custom = definition->dataSource("custom");
        QVERIFY(custom);
        QCOMPARE(custom->dataSourceType(), VedadoDataSource::Custom);
        QCOMPARE(custom->specText(), "cspec");
        QCOMPARE(custom->briefDescription(), "described");
        QCOMPARE(custom->primaryKeyColumn(), 2);
    }

    void aMissingDriverIsNamed()
    {
        DIZDocument *document = open(report(details(detail(field("x"))), {}, {}));
        DIZDataSourceDialog dialog(document, m_window.get());
        showActive(dialog);
        ModalDriver driver;
        addKind(dialog, driver, "rbSql");
        child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(2);
        check(&dialog, "cbPrivateConn");
        // Entry 1 is expected to be QMYSQL, so the test passes only where that driver cannot be
        // loaded.
        pick(&dialog, "cDriver", 1);
        QString text;
        driver.thenMessage(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnTestConn"), Qt::LeftButton);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Could not load QMYSQL database driver.");
        QVERIFY(!QSqlDatabase::contains("external_test"));
        // Saves a picture of the dialog only when the variable names a folder; otherwise nothing
        // is written.
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty())
            dialog.grab().save(folder + "/datasources.png");
        dialog.reject();
        dialog.discardChanges();
    }

    void okKeepsARichReport()
    {
        // QFOO is a driver name made up for the test and no port is given, so neither may be
        // replaced when OK is clicked.
        const QString sources =
            element("datasource",
                    "id='db' type='sql' connection='external' connID='c' driver='QFOO' host='h' database='d' "
                    "user='u' password='secret' fwOnly='true'",
                    "select 1")
            + listSource("rows");
        DIZDocument *document = open(report(details(detail(field("$D{col0}"))), {}, sources));
        // Taken from the loaded document, not from the source text, so both sides of the final
        // comparison have gone through the same writer.
        const QByteArray before = canonicalXml(document->saveToString());
        // If loading had already lost the driver, the comparison at the end would still pass and
        // prove nothing.
        QVERIFY(before.contains("QFOO"));
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            QApplication::setActiveWindow(widget);
            auto dialog = qobject_cast<DIZDataSourceDialog *>(widget);
            QVERIFY(dialog);
            dialog->setCurrentDataSource("db");
            child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(2);
            // Passing through the port and the driver changes nothing.
            type(dialog, "cPort", "");
            auto combo = child<QComboBox>(dialog, "cDriver");
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Tab);
            clickOk(dialog);
        });
        m_window->dataSourcesDialog();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(canonicalXml(document->saveToString()), before);
        // OK marks the document as modified even though its XML is unchanged.
        QVERIFY(document->isModified());
    }

    void aConfirmedRemovalStaysAfterCancel()
    {
        DIZDocument *document =
            open(report(details(detail(field("$D{col0}"))), {}, listSource("rows") + listSource("other")));
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZDataSourceDialog *>(widget);
            QVERIFY(dialog);
            dialog->setCurrentDataSource("other");
            // Removal opens a question that blocks inside the click. Deferring the click lets this
            // step return first, so the next queued step can answer the question. The dialog is
            // rejected once the removal is done.
            QTimer::singleShot(0, dialog, [dialog] {
                QTest::mouseClick(child<QPushButton>(dialog, "btnRemove"), Qt::LeftButton);
                dialog->reject();
            });
        });
        QString question;
        driver.thenMessage(QMessageBox::Yes, &question);
        m_window->dataSourcesDialog();
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(question, "Are you sure to remove datasource other?");
        QCOMPARE(document->reportDef()->dataSourceIdList(), QStringList({"rows"}));
        QVERIFY(document->isModified());
        // The main window's tree must also have dropped the removed source, although the dialog
        // was cancelled.
        QVERIFY(m_window->dataSourceTree()->findItems("other", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        QVERIFY(!m_window->dataSourceTree()->findItems("rows", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    }

private:
    // Writes the report over the same file each time and opens it in the current window. The file
    // is closed first so that its whole content is on disk. Returns null when the file cannot be
    // written.
    DIZDocument *open(const QString &xml)
    {
        QFile file(m_folder.filePath("sources.rdx"));
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(xml.toUtf8());
        file.close();
        m_window->open(file.fileName());
        return m_window->activeDocument();
    }

    // Declared before the window, so it is destroyed after it. The folder and its files last for
    // the whole run, across all tests.
    QTemporaryDir m_folder;
    // Holds a window only between init() and cleanup(), so each test begins with a new one.
    std::unique_ptr<DIZMainWindow> m_window;
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDataSourceDialog)
#include "tst_datasourcedialog.moc"
