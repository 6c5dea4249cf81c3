/*
 * Drives the designer's variable dialog against a real main window and a report with four
 * variables. Before each test a fresh copy of the report is written and opened, so a test may
 * change, save or drop what it likes. Some tests build the dialog themselves and then call
 * applyChanges() or discardChanges(); the others go through variablesDialog(), which blocks, and
 * so queue their actions in a ModalDriver first. Results are checked in the dialog's model, in the
 * report definition, in the data source tree and finally in the text of a PDF.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizvariabledialog.h"
#include "vedadovariable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

using namespace ReportXml;

namespace {

// The ids are out of alphabetical order so that the sorting shows, and alpha and sys have no
// initValue so that the defaults show. The footer uses $V{counted}, which no variable is called
// until theRunKnowsARenamedVariable() renames mid.
QString variablesReport()
{
    const QString variables =
        element("variables", {},
                element("variable", "id='zeta' funcType='sum' scope='page' initValue='2.5'", "$D{rows.1}")
                    + element("variable", "id='alpha' funcType='min' scope='report'", "$D{rows.1}")
                    + element("variable", "id='sys' funcType='system' scope='group'", "")
                    + element("variable", "id='mid' funcType='count' scope='report' initValue='3'", "1"));
    return report(variables + details(detail(field("$D{col0}"))) + band("reportfooter", field("total $V{counted}")));
}

QTableView *table(QWidget *dialog)
{
    return dialog->findChild<QTableView *>("tableView");
}

// Looks the id up in the first column, matching it whole, and gives -1 when no row has it. Tests
// call it afresh after edits rather than keep row numbers.
int rowOf(DIZVariableDialog &dialog, const QString &id)
{
    const QModelIndexList found =
        dialog.model()->match(dialog.model()->index(0, 0), Qt::EditRole, id, 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

/// Opens the cell's editor with F2, as a user does; the caller types and leaves it.
QWidget *editCell(DIZVariableDialog &dialog, int row, int column)
{
    QTableView *view = table(&dialog);
    view->setFocus();
    view->setCurrentIndex(dialog.model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    // Only the active window has a focus widget, so the dialog must have been activated before. If
    // the focus is still on the table, no editor opened and the result is null.
    QWidget *editor = QApplication::focusWidget();
    return editor && editor != view ? editor : nullptr;
}

// Types into a cell and commits it with the leaving key. Tab also moves on to the next cell, while
// Return just closes the editor. A failed QVERIFY leaves only this helper: the calling test runs
// on and fails at its own checks.
void typeInCell(DIZVariableDialog &dialog, int row, int column, const QString &text, Qt::Key leave = Qt::Key_Tab)
{
    QWidget *editor = editCell(dialog, row, column);
    QVERIFY(editor);
    // Selected text is replaced by the typing; otherwise the new text would be added to the old. A
    // combo box needs no such step, as keys pick an entry there.
    if (auto edit = qobject_cast<QLineEdit *>(editor))
        edit->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, leave);
}

// Makes the dialog the active window, without which editCell() would find no focused editor.
bool showActive(QWidget &dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QApplication::activeWindow() == &dialog;
}

void clickOk(QWidget *dialog)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Collects the items directly below a node titled "Variables", sorted, so that a comparison does
// not depend on the order in the tree.
QStringList treeVariables(DIZMainWindow *window)
{
    QStringList ids;
    for (QTreeWidgetItem *item : window->dataSourceTree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (item->parent() && item->parent()->text(0) == QLatin1String("Variables"))
            ids.append(item->text(0));
    ids.sort();
    return ids;
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test. The tests share
// just the folder and its data file; window and document are new each time.
class TestVariableDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Must come before the data file is created, as its name is relative and would otherwise
        // land in the directory the test was started from.
        QDir::setCurrent(m_folder.path());
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                   "<data id=\"rows\" type=\"list\" enabled=\"true\">A|1\nB|2\nC|3</data></VedadoTestData>");
    }

    void init()
    {
        // Settings stored during one test must not influence the next.
        QSettings().clear();
        // Written again for each test, because theRunKnowsARenamedVariable() saves its changes to
        // this file.
        QFile file(m_folder.filePath("variables.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(variablesReport().toUtf8());
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        QCOMPARE(m_document->reportDef()->variables().size(), 4);
    }

    void cleanup() { m_window.reset(); }

    void opensSortedWithEachColumn()
    {
        DIZVariableDialog dialog(m_document, m_window.get());
        QCOMPARE(dialog.objectName(), "DIZVariableDialogUI");
        QCOMPARE(dialog.windowTitle(), "Variable settings");
        QStandardItemModel *model = dialog.model();
        QCOMPARE(model->columnCount(), 6);
        QStringList headers;
        for (int column = 0; column < 5; ++column)
            headers.append(model->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(headers, QStringList({"ID", "Expression", "Function", "Scope", "Init Value"}));
        QVERIFY(table(&dialog)->isColumnHidden(5));
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 5; ++column)
                cells.append(model->item(row, column)->text());
            rows.append(cells.join('|'));
        }
        // Sorted by id, not in file order. alpha has no initial value, and a minimum then starts
        // from the largest double, 1.79769e+308 in six digits, so that any ordinary value is
        // lower. sys has none either and shows 0.
        QCOMPARE(rows, QStringList({"alpha|$D{rows.1}|MIN|Report|1.79769e+308", "mid|1|COUNT|Report|3",
                                    "sys||SYSTEM|Group|0", "zeta|$D{rows.1}|SUM|Page|2.5"}));

        // The lookup respects case: ZETA selects nothing, while zeta selects row 3, the last of
        // the four.
        dialog.setCurrentVariable("ZETA");
        QVERIFY(!table(&dialog)->currentIndex().isValid());
        dialog.setCurrentVariable("zeta");
        QCOMPARE(table(&dialog)->currentIndex().row(), 3);
        // Saves a picture of the dialog only when the environment names a folder for it.
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
            dialog.show();
            dialog.grab().save(folder + "/variables.png");
        }
        // The columns fill the table, however wide the dialog is.
        dialog.resize(1200, 500);
        dialog.show();
        QHeaderView *header = table(&dialog)->horizontalHeader();
        // The widths are settled while events are processed, hence the repeated comparison.
        QTRY_COMPARE(header->length(), header->viewport()->width());
    }

    void addEditAndApply()
    {
        DIZVariableDialog dialog(m_document, m_window.get());
        QVERIFY(showActive(dialog));
        // Three rows after one removal: the proposed number skips ids in use.
        table(&dialog)->setCurrentIndex(dialog.model()->index(rowOf(dialog, "mid"), 0));
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnRemove"), Qt::LeftButton);
        typeInCell(dialog, rowOf(dialog, "alpha"), 0, "var3");
        QVERIFY(rowOf(dialog, "var3") >= 0);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
        // A new row goes to the end and is not sorted in.
        const int added = dialog.model()->rowCount() - 1;
        QCOMPARE(dialog.model()->item(added, 0)->text(), "var4");
        QCOMPARE(table(&dialog)->currentIndex(), dialog.model()->index(added, 0));
        QCOMPARE(dialog.model()->item(added, 2)->text(), "COUNT");
        QCOMPARE(dialog.model()->item(added, 3)->text(), "Report");
        QCOMPARE(dialog.model()->item(added, 4)->text(), "0");

        // The new variable takes the removed one's id; the combos store codes by name, not by position.
        typeInCell(dialog, added, 0, "mid");
        typeInCell(dialog, added, 1, "$D{rows.1}*2");
        // One letter is enough to choose an entry: A gives Average and G gives Group, as checked
        // after applying.
        typeInCell(dialog, added, 2, "A");
        typeInCell(dialog, added, 3, "G");
        typeInCell(dialog, added, 4, "7.5", Qt::Key_Return);
        // Untouched, the SYSTEM function stays SYSTEM.
        QWidget *combo = editCell(dialog, rowOf(dialog, "sys"), 2);
        QVERIFY(qobject_cast<QComboBox *>(combo));
        // The list has no current entry for SYSTEM. Leaving the editor in this state must not
        // write an empty or different function into the cell.
        QCOMPARE(qobject_cast<QComboBox *>(combo)->currentIndex(), -1);
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(dialog.model()->item(rowOf(dialog, "sys"), 2)->text(), "SYSTEM");

        clickOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog was built without variablesDialog(), so the test applies the accepted rows
        // itself.
        dialog.applyChanges();

        VedadoDef *definition = m_document->reportDef();
        // Four at first, less the removed mid, plus the added one that took its id.
        QCOMPARE(definition->variableIdList().size(), 4);
        QVERIFY(!definition->variable("alpha"));
        VedadoVariable *renamed = definition->variable("var3");
        QVERIFY(renamed);
        // Both the key in the definition and the variable's own id have to change; the lookup
        // above proves only the key.
        QCOMPARE(renamed->id(), "var3");
        QCOMPARE(renamed->function(), VedadoVariable::Minimum);
        VedadoVariable *mid = definition->variable("mid");
        QVERIFY(mid);
        QCOMPARE(mid->expression(), "$D{rows.1}*2");
        QCOMPARE(mid->function(), VedadoVariable::Average);
        QCOMPARE(mid->scope(), VedadoVariable::Group);
        QCOMPARE(mid->initValue(), 7.5);
        QCOMPARE(definition->variable("sys")->function(), VedadoVariable::System);
        QCOMPARE(definition->variable("zeta")->initValue(), 2.5);
        QVERIFY(m_document->isModified());
        QCOMPARE(treeVariables(m_window.get()), QStringList({"mid", "sys", "var3", "zeta"}));

        // Filed under its new id, the renamed variable can be removed.
        DIZVariableDialog again(m_document, m_window.get());
        again.setCurrentVariable("var3");
        // This second dialog is never shown, so the button's slot is called instead of sending it
        // a mouse event.
        QMetaObject::invokeMethod(again.findChild<QPushButton *>("btnRemove"), "click");
        again.applyChanges();
        QVERIFY(!definition->variable("var3"));
        QCOMPARE(definition->variableIdList().size(), 3);
    }

    // Exchanges two ids in one go. Renaming the variables one after the other could push out the
    // one that still holds the wanted id.
    void swappedIdsFollowTheirVariables()
    {
        VedadoDef *definition = m_document->reportDef();
        VedadoVariable *zeta = definition->variable("zeta");
        VedadoVariable *mid = definition->variable("mid");
        DIZVariableDialog dialog(m_document, m_window.get());
        // The detour through tmp keeps the ids distinct at each step; with zeta renamed to mid at
        // once, rowOf() could not tell the two rows apart.
        dialog.model()->item(rowOf(dialog, "zeta"), 0)->setText("tmp");
        dialog.model()->item(rowOf(dialog, "mid"), 0)->setText("zeta");
        dialog.model()->item(rowOf(dialog, "tmp"), 0)->setText("mid");
        dialog.applyChanges();
        // Compares pointers: the same objects must survive, filed under each other's former id.
        QCOMPARE(definition->variable("mid"), zeta);
        QCOMPARE(definition->variable("zeta"), mid);
    }

    void aDuplicateIdKeepsTheDialogOpen()
    {
        DIZVariableDialog dialog(m_document, m_window.get());
        // Shown without exec(), so that the driver answers only the message box.
        dialog.setWindowModality(Qt::NonModal);
        QVERIFY(showActive(dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
        ModalDriver driver;
        QString text;
        QString title;
        // Queued before the key press that opens the message box, since the box waits for an
        // answer. Should another widget appear, QVERIFY leaves only the lambda, and the empty
        // title fails the comparison below.
        driver.then([&](QWidget *box) {
            auto message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message);
            title = message->windowTitle();
            text = message->text();
            message->accept();
        });
        // The first Return commits the cell, the second presses OK.
        typeInCell(dialog, dialog.model()->rowCount() - 1, 0, "zeta", Qt::Key_Return);
        // The second Return must reach the table, not the editor that is still closing.
        QTRY_COMPARE(QApplication::focusWidget(), table(&dialog));
        QTest::keyClick(table(&dialog), Qt::Key_Return);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(title, "Duplicate ID");
        QCOMPARE(text, "The ID zeta is already used.");
        QVERIFY(dialog.isVisible());
        QVERIFY(driver.unexpected().isEmpty());
        // After the refused OK the dialog is given up, and the added row must leave no fifth
        // variable behind.
        dialog.reject();
        dialog.discardChanges();
        QCOMPARE(m_document->reportDef()->variables().size(), 4);
    }

    void cancelLeavesTheDefinition()
    {
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZVariableDialog *>(widget);
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnRemove"), Qt::LeftButton);
            dialog->setCurrentVariable("zeta");
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnRemove"), Qt::LeftButton);
            // Four rows, two added, one of them removed, then zeta removed: 4 + 2 - 1 - 1 = 4.
            QCOMPARE(dialog->model()->rowCount(), 4);
            dialog->reject();
        });
        m_window->variablesDialog();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());
        QCOMPARE(m_document->reportDef()->variables().size(), 4);
        // The dialog also held four rows when it was cancelled, so the count alone would not show
        // that zeta was kept.
        QVERIFY(m_document->reportDef()->variable("zeta"));
        QVERIFY(!m_document->isModified());
    }

    void okUntouchedKeepsEveryVariable()
    {
        // Puts all that the dialog can edit into one line of text per variable, sorted, so that a
        // changed order in the definition does not count as a difference.
        const auto snapshot = [this] {
            QStringList rows;
            for (const VedadoVariable *variable : m_document->reportDef()->variables())
                rows.append(QStringList({variable->id(), variable->expression(), variable->functionToName(),
                                         variable->scopeToName(), variable->initValueToString()})
                                .join('|'));
            rows.sort();
            return rows;
        };
        const QStringList before = snapshot();
        ModalDriver driver;
        driver.then([](QWidget *widget) { clickOk(widget); });
        m_window->variablesDialog();
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(snapshot(), before);
        // OK marks the document as modified even when no value has changed.
        QVERIFY(m_document->isModified());
    }

    void theRunKnowsARenamedVariable()
    {
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            auto dialog = qobject_cast<DIZVariableDialog *>(widget);
            QVERIFY(dialog);
            // Needed for typing: the cell editor gets the focus only in an active window.
            QApplication::setActiveWindow(dialog);
            typeInCell(*dialog, rowOf(*dialog, "mid"), 0, "counted");
            clickOk(dialog);
        });
        m_window->variablesDialog();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(m_window->save());
        const QString pdf = m_folder.filePath("variables.pdf");
        driver.thenFile(pdf);
        // Queued, so the run starts only when the waiting below processes events, and this
        // function is not held up by a dialog that the run opens.
        QMetaObject::invokeMethod(m_window.get(), "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY2(QFile::exists(pdf), qPrintable(m_window->statusBar()->currentMessage()));
        // The file may exist before it is complete, so its text is read only after the status bar
        // has reported the run.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        // A count that starts from 3.
        const QString text = PdfFile(pdf).text().simplified();
        // The count starts from 3 and adds one for each of the data rows A, B and C, which makes
        // 6.
        QVERIFY2(text.endsWith("total 6"), qPrintable(text));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // Fetched from the window in init(); not to be used once cleanup() has destroyed that window.
    DIZDocument *m_document = nullptr;
};

// The include after it is required because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestVariableDialog)
#include "tst_variabledialog.moc"
