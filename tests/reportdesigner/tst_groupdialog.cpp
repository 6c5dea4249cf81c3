/*
 * Drives the data grouping dialog with simulated clicks and keys and checks what it writes into
 * the report definition. Each test writes a small XML report into a temporary folder, opens it in
 * a new main window and then reaches the dialog in one of two ways. Either the test builds the
 * dialog itself and calls applyChanges() after OK, or the window runs it modally while a
 * ModalDriver callback, queued beforehand, answers it. Results are compared as lists of strings:
 * group ids with their nested levels, and sections in layout order.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "dizdef.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizgroupdialog.h"
#include "dizmainwindow.h"
#include "dizsectionscene.h"
#include "vedadogroup.h"
#include "vedadoitem.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

using namespace ReportXml;

namespace {

// The ids sum1 and sum10 share a prefix, so a reset list that was matched by substring instead of
// by whole names would tick sum1 for 'sum10'. The variable total has report scope and must stay
// out of the dialog's list.
const QString variables = element("variables", {},
                                  element("variable", "id='gsum' funcType='sum' scope='group'", "col1")
                                      + element("variable", "id='sum1' funcType='sum' scope='group'", "col1")
                                      + element("variable", "id='sum10' funcType='sum' scope='group'", "col1")
                                      + element("variable", "id='total' funcType='sum' scope='report'", "col1"));

QString oneGroupReport()
{
    // The footer prints gsum and the group resets it, so the printed subtotals show whether the
    // reset still works after the dialog has changed the groups around it.
    const QString outer = group("col0", band("groupheader", label("head")) + band("groupfooter", field("$V{gsum}")),
                                "resetVariables='gsum'");
    return report(variables + details(detail(field("$D{col1}"), "id='D'", outer)));
}

QString twoGroupReport()
{
    const QString outer = group("col0", band("groupheader", label("head")) + band("groupfooter", label("foot")),
                                "resetVariables='sum10'");
    // The inner group has no footer. The report therefore starts with four sections: two group
    // headers, the detail and one group footer.
    const QString inner = group("col1", band("groupheader", label("inner")));
    return report(variables + details(detail(field("$D{col1}"), "id='D'", outer + inner)));
}

template <class T>
T *child(QObject *parent, const char *name)
{
    // The search goes through all descendants by type and object name. A miss returns null, and
    // the warning tells which name was not found.
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

void showActive(QDialog &dialog)
{
    // Qt applies a change of modality when the window is next shown, so it is set before show().
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    // Focus moves within the active window, and typeField() relies on setFocus() and on the loss
    // of focus that Tab brings.
    QApplication::setActiveWindow(&dialog);
}

void clickButton(QWidget *dialog, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void clickRow(QWidget *dialog, int row)
{
    auto list = child<QListView>(dialog, "listGroups");
    // visualRect() is in viewport coordinates and the viewport receives the mouse events of an
    // item view, so the click is sent there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

/// Types over a line edit and leaves it with Tab.
void typeField(QWidget *dialog, const char *name, const QString &text)
{
    auto edit = child<QLineEdit>(dialog, name);
    edit->setFocus();
    // With the whole text selected, the first key replaces the old value instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Typing may have opened the completer's popup. It is hidden first, so that Tab leaves the
    // field instead of acting on the popup.
    if (edit->completer() && edit->completer()->popup()->isVisible())
        edit->completer()->popup()->hide();
    // A line edit reports the end of editing when it loses the focus, so a value that is stored on
    // leaving the field is stored at this point.
    QTest::keyClick(edit, Qt::Key_Tab);
}

void clickOk(QWidget *dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

VedadoSection *detailOf(DIZDocument *document)
{
    // value() gives a null pointer for a report without a detail, where an index operator would
    // assert.
    return document->reportDef()->details().value(0);
}

// Gives the groups in their stored order as id:level, such as "col0:0". List position and nested
// level are separate data, and a wrong value in either one shows in the comparison.
QStringList groupIds(VedadoSection *detail)
{
    QStringList ids;
    for (const VedadoGroup *group : detail->groups())
        ids.append(QStringLiteral("%1:%2").arg(group->groupId()).arg(group->nestedLevel()));
    return ids;
}

/// The sections of the document in layout order, each by its kind and the group it belongs to; fails when two share
/// a layout order or one has no surface.
QStringList layout(DIZDocument *document)
{
    // The map sorts by its key, so values() returns the names in layout order whatever the order
    // of the design sections.
    QMap<int, QString> byIndex;
    int sections = 0;
    for (DIZDesignSection *designSection : document->designSections()) {
        VedadoSection *section = designSection->sectionScene();
        ++sections;
        // The kind is the number of the section's type. In the expectations below, 2 is a group
        // header, 3 a group footer and 4, which has no group, the detail.
        const QString name = section->group()
                                 ? QStringLiteral("%1 %2").arg(int(section->type())).arg(section->group()->groupId())
                                 : QString::number(int(section->type()));
        // The message takes the place of the list, so a caller's comparison fails and prints the
        // reason. A caller that checks just the size fails too, because the list then has one
        // entry.
        if (byIndex.contains(section->layoutIndex()))
            return {"shared layout order " + name};
        byIndex.insert(section->layoutIndex(), name);
    }
    // Counts one section for each detail and one for each group band that exists. The document may
    // have further sections, such as a page header, so only a smaller number of surfaces is an
    // error.
    int expected = 0;
    for (VedadoSection *detail : document->reportDef()->details()) {
        ++expected;
        for (const VedadoGroup *group : detail->groups())
            expected += (group->header() ? 1 : 0) + (group->footer() ? 1 : 0);
    }
    if (sections < expected)
        return {"sections without a surface"};
    return byIndex.values();
}

} // namespace

// The dialogs are local to a test and have the window as parent, so they are gone before cleanup()
// destroys the window together with its remaining children.
class TestGroupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The data file is opened by a relative name, and the report run later reads its rows from
        // the same working directory.
        QDir::setCurrent(m_folder.path());
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        // The four rows give col0 the values A, A, B, B and col1 the values 1 to 4, so a group on
        // col0 breaks once, after the second row.
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                   "<data id=\"rows\" type=\"list\" enabled=\"true\">A|1\nA|2\nB|3\nB|4</data></VedadoTestData>");
    }

    // QtTest calls this after a failed test as well, so no window is left over for the next one.
    void cleanup() { m_window.reset(); }

    void opensTheDetailsGroups()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        // The dialog is not shown here: its constructor alone must fill the model and put the
        // first group into the fields.
        DIZGroupDialog dialog(document, detail, m_window.get());
        QCOMPARE(dialog.objectName(), "DIZGroupDialogUI");
        QCOMPARE(dialog.windowTitle(), QString("Data grouping [%1]").arg(detail->id()));
        QStandardItemModel *model = dialog.model();
        QCOMPARE(model->columnCount(), 12);
        QCOMPARE(model->rowCount(), 2);
        // Leaves out one of the 12 columns, so that a row is compared as 11 text cells.
        const auto row = [model](int r) {
            QStringList cells;
            for (int column = 0; column < 12; ++column)
                if (column != DIZGroupDialog::PointerColumn)
                    cells.append(model->item(r, column)->text());
            return cells.join('|');
        };
        QCOMPARE(row(0), "col0|col0|true|true|false|10|10|sum10|false||false");
        // A missing band gives an empty height, not 0: col1 has no footer, so its footer flag is
        // false and the cell after the header height 10 is empty.
        QCOMPARE(row(1), "col1|col1|true|false|false|10|||false||false");
        QVERIFY(dialog.mapper());
        QCOMPARE(child<QLineEdit>(&dialog, "groupID")->text(), "col0");

        // Only group variables, sorted; a list of sum10 leaves sum1 unchecked.
        auto vars = child<QListWidget>(&dialog, "listVars");
        QStringList listed;
        for (int i = 0; i < vars->count(); ++i)
            listed.append(vars->item(i)->text() + (vars->item(i)->checkState() == Qt::Checked ? "+" : ""));
        QCOMPARE(listed, QStringList({"gsum", "sum1", "sum10+"}));
        // sum1 is ticked after sum10, yet the cell must follow the order of the list:
        // "sum1,sum10".
        vars->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(model->item(0, DIZGroupDialog::ResetVariablesColumn)->text(), "sum1,sum10");
        vars->item(1)->setCheckState(Qt::Unchecked);
        vars->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(model->item(0, DIZGroupDialog::ResetVariablesColumn)->text(), "");

        QCompleter *completer = child<QLineEdit>(&dialog, "wGroupExp")->completer();
        QVERIFY(completer);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        // The completion offered first is %CONST, the expression that the next test types for its
        // new groups.
        QCOMPARE(completer->model()->index(0, 0).data().toString(), "%CONST");

        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
            dialog.show();
            dialog.grab().save(folder + "/groups.png");
        }
    }

    // Takes the rows through these states: col0; col0, Group1; col0, Group1, second; then, after
    // the move up, col0, second, Group1. Removing row 1 and adding once more leaves col0, Group1,
    // Group2, which is what the report must hold after OK.
    void addSwapRemoveAndRun()
    {
        DIZDocument *document = open(oneGroupReport());
        VedadoSection *detail = detailOf(document);
        DIZGroupDialog dialog(document, detail, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnAdd");
        // The number in a new id is the count of rows before the addition: Group1 here after one
        // group, Group2 below after two, and Group0 in declinedRemovalsKeepDistinctLevels() after
        // none.
        QCOMPARE(child<QLineEdit>(&dialog, "groupID")->text(), "Group1");
        QCOMPARE(child<QLineEdit>(&dialog, "groupID")->selectedText(), "Group1");
        QVERIFY(child<QCheckBox>(&dialog, "cbHeader")->isChecked());
        typeField(&dialog, "wGroupExp", "%CONST");
        clickButton(&dialog, "btnAdd");
        typeField(&dialog, "groupID", "second");
        typeField(&dialog, "wGroupExp", "%CONST");
        clickButton(&dialog, "btnUp");
        QCOMPARE(dialog.model()->item(1, 0)->text(), "second");
        clickRow(&dialog, 1);
        // The group second exists in the dialog alone, not in the report, so no question may come
        // up. No ModalDriver is waiting here to answer one.
        clickButton(&dialog, "btnRemove");
        clickButton(&dialog, "btnAdd");
        typeField(&dialog, "wGroupExp", "%CONST");
        // Unchecked, the footer is not made.
        QTest::mouseClick(child<QCheckBox>(&dialog, "cbFooter"), Qt::LeftButton);
        clickOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The test stands in for the code that opens the dialog: accepting and writing to the
        // report are two steps.
        dialog.applyChanges();

        QCOMPARE(groupIds(detail), QStringList({"col0:0", "Group1:1", "Group2:2"}));
        VedadoGroup *added = detail->groups().at(1);
        QCOMPARE(added->header()->height(), 4.0);
        QCOMPARE(added->footer()->height(), 4.0);
        QVERIFY(detail->groups().at(2)->header());
        QVERIFY(!detail->groups().at(2)->footer());
        // Headers run from the outer group to the inner one before the detail, and footers run
        // back from the inner to the outer. Group2 has no footer, so Group1's follows the detail
        // directly.
        QCOMPARE(layout(document), QStringList({"2 col0", "2 Group1", "2 Group2", "4", "3 Group1", "3 col0"}));
        QVERIFY(document->isModified());

        QVERIFY(m_window->save());
        const QString pdf = m_folder.filePath("groups.pdf");
        ModalDriver driver;
        driver.thenFile(pdf);
        // The call is queued so that the test gets on to its waiting loops. These run the events
        // in which the driver answers the file dialog.
        QMetaObject::invokeMethod(m_window.get(), "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY2(QFile::exists(pdf), qPrintable(m_window->statusBar()->currentMessage()));
        // The file can exist before it is complete. The runtime message is taken as the sign that
        // the run has ended.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith("Report runtime:"));
        const QStringList words = PdfFile(pdf).text().simplified().split(' ');
        // Group A prints head, 1, 2 and the sum 3; group B prints head, 3, 4 and 7. Without the
        // reset of gsum the last number would be 10. The bands of the added groups are empty and
        // print no words.
        QCOMPARE(words, QStringList({"head", "1", "2", "3", "head", "3", "4", "7"}));
    }

    void removingTheFirstGroupRenumbersTheSections()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        {
            // The block ends the first dialog and its driver before the second dialog reads the
            // changed report.
            ModalDriver driver;
            QString question;
            driver.thenMessage(QMessageBox::Yes, &question);
            DIZGroupDialog dialog(document, detail, m_window.get());
            showActive(dialog);
            clickRow(&dialog, 0);
            clickButton(&dialog, "btnRemove");
            clickOk(&dialog);
            dialog.applyChanges();
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(question, "Are you sure to remove group(s):\ncol0?");
        }
        // col1 was at level 1 and must move up to 0 once the group around it is gone.
        QCOMPARE(groupIds(detail), QStringList({"col1:0"}));
        DIZGroupDialog dialog(document, detail, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnAdd");
        clickOk(&dialog);
        dialog.applyChanges();
        // The sections of the new group need layout places that do not collide with those left
        // after the removal; layout() reports a shared one.
        QCOMPARE(layout(document), QStringList({"2 col1", "2 Group1", "4", "3 Group1"}));
    }

    void declinedRemovalsKeepDistinctLevels()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        ModalDriver driver;
        QString question;
        driver.thenMessage(QMessageBox::No, &question);
        DIZGroupDialog dialog(document, detail, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnRemove");
        // No row is clicked in between: after a removal the next row must become the current one,
        // so that the second click takes col1.
        clickButton(&dialog, "btnRemove");
        clickButton(&dialog, "btnAdd");
        clickOk(&dialog);
        dialog.applyChanges();
        QCOMPARE(question, "Are you sure to remove group(s):\ncol0\ncol1?");
        // Both groups come back behind the new one when the removal is declined, and all three
        // need levels of their own: 0, 1 and 2.
        QCOMPARE(groupIds(detail), QStringList({"Group0:0", "col0:1", "col1:2"}));
        // Six sections are three headers, the detail and the footers of Group0 and col0.
        QCOMPARE(layout(document).size(), 6);
    }

    void droppedSectionsLeaveUndoSound()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        auto scene = qobject_cast<DIZSectionScene *>(detail->groups().at(0)->header());
        QVERIFY(scene);
        VedadoItem *item = nullptr;
        // The cast result is assigned in the condition, so item is null again if the scene holds
        // no report item.
        for (QGraphicsItem *graphics : scene->items())
            if ((item = dynamic_cast<VedadoItem *>(graphics)))
                break;
        QVERIFY(item);
        item->setSelected(true);
        item->setPos(item->pos() + QPointF(20, 0));
        // Records an undo step that refers to an item in the header, the section which the dialog
        // removes next.
        scene->moveItemCommand(item, true);
        QVERIFY(document->undoStack()->canUndo());

        DIZGroupDialog dialog(document, detail, m_window.get());
        showActive(dialog);
        QTest::mouseClick(child<QCheckBox>(&dialog, "cbHeader"), Qt::LeftButton);
        clickOk(&dialog);
        dialog.applyChanges();
        QVERIFY(!detail->groups().at(0)->header());
        // Undo and redo run through a step whose item went away with its section. Getting past
        // both calls is the test; the three sections left are col1's header, the detail and col0's
        // footer.
        document->undoStack()->undo();
        document->undoStack()->redo();
        QCOMPARE(layout(document).size(), 3);
    }

    void cancelRemovesAddedGroups()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        ModalDriver driver;
        // The callback is queued before groupSettings(), which does not return until the dialog is
        // closed. It adds two groups, takes one away and also removes col0, and the reject must
        // undo all of it without a question.
        driver.then([](QWidget *widget) {
            clickButton(widget, "btnAdd");
            clickButton(widget, "btnAdd");
            clickButton(widget, "btnRemove");
            clickRow(widget, 0);
            clickButton(widget, "btnRemove");
            static_cast<QDialog *>(widget)->reject();
        });
        m_window->groupSettings(document, qobject_cast<DIZSectionScene *>(detail->groups().at(1)->header()));
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(groupIds(detail), QStringList({"col0:0", "col1:1"}));
        QVERIFY(!document->isModified());
    }

    void escapeInAFieldCancelsTheDialog()
    {
        DIZDocument *document = open(twoGroupReport());
        VedadoSection *detail = detailOf(document);
        bool closed = false;
        ModalDriver driver;
        driver.then([&closed](QWidget *dialog) {
            auto id = dialog->findChild<QLineEdit *>("groupID");
            id->setFocus();
            QTest::keyClicks(id, "x");
            QTest::keyClick(id, Qt::Key_Escape);
            closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 1000);
            // Without this the modal dialog would keep the test waiting. Rejecting it lets the
            // test go on and fail at the check of closed.
            if (!closed)
                static_cast<QDialog *>(dialog)->reject();
        });
        m_window->groupSettings(document, qobject_cast<DIZSectionScene *>(detail->groups().at(0)->header()));
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(closed, "Escape closes the dialog");
        QCOMPARE(groupIds(detail), QStringList({"col0:0", "col1:1"}));
        QVERIFY(!document->isModified());
    }

private:
    // Returns the document of the new window, or null if the report cannot be written. The pointer
    // belongs to m_window and ends with it. Settings are cleared first, so nothing that an earlier
    // window stored affects this one.
    DIZDocument *open(const QString &xml)
    {
        QSettings().clear();
        QFile file(m_folder.filePath("groups.rdx"));
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(xml.toUtf8());
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
        m_window->open(file.fileName());
        return m_window->activeDocument();
    }

    QTemporaryDir m_folder;
    // Declared after the folder and so destroyed before it: the window is gone when its files are
    // deleted.
    std::unique_ptr<DIZMainWindow> m_window;
};

// The test class has Q_OBJECT in a source file, so its moc output must be included at the end of
// the same file.
QTEST_MAIN(TestGroupDialog)
#include "tst_groupdialog.moc"
