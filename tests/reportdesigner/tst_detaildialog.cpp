/*
 * Drives the detail settings dialog through its widgets, with synthetic clicks and keys, and
 * checks what reaches the report definition. A fresh window opens a two-detail report before each
 * test, so tests share no document state. Some tests build the dialog themselves and call
 * applyChanges() or discardChanges() after it closes; others go through the window's
 * detailsDialog(). Message boxes and nested dialogs are answered by a ModalDriver, whose steps
 * must be queued before the action that opens them.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "dizdef.h"
#include "dizdetaildialog.h"
#include "dizdocument.h"
#include "dizgroupdialog.h"
#include "dizmainwindow.h"
#include "dizsectionscene.h"
#include "vedadogroup.h"
#include "vedadoitem.h"
#include "vedadosection.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QtTest>

using namespace ReportXml;

namespace {

// D1 is the plain case: source "rows", height 12. D2 names the primary source "gone", which the
// report does not declare, and has "rows" as its secondary one. Only "rows" and "other" exist, so
// the tests can tell a missing source from an empty one.
QString detailsReport()
{
    const QString first = detail(field("$D{col0}"), "id='D1' datasource='rows' height='12'");
    const QString second = detail(field("$D{col0}"), "id='D2' datasource='gone' datasource2='rows'");
    return report(details(first + second), {}, listSource("rows") + listSource("other"));
}

// Searches the whole object tree below parent by object name and type. Callers use the result
// directly, so the warning tells which name was not found.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// Shows the dialog without entering a modal loop, so the test goes on line by line. The window has
// to be active for setFocus() and focus changes to work as they do for a user.
void showActive(QDialog &dialog)
{
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
}

void clickButton(QWidget *dialog, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void clickBoxButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

/// Picks a combo entry with the keyboard, as a user does, and stays in the combo.
void pickEntry(QWidget *dialog, const char *name, int index)
{
    // Home goes to the first entry and each Down moves one on, so index 2 means Home, Down, Down.
    // Focus is left in the combo on purpose: a test can then check what happens when the next key
    // or click comes straight from there.
    auto combo = child<QComboBox>(dialog, name);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

QStringList detailIds(DIZDocument *document)
{
    QStringList ids;
    for (const VedadoSection *section : document->reportDef()->details())
        ids.append(section->id());
    return ids;
}

} // namespace

class TestDetailDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The current directory is switched first, so the relative file name below lands in
    // the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
        QFile data("defaulttestdata.xml");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                   "<data id=\"rows\" type=\"list\" enabled=\"true\">A|1</data>"
                   "<data id=\"other\" type=\"list\" enabled=\"true\">B|2</data></VedadoTestData>");
    }

    void init()
    {
        // Settings outlive a window, so they are cleared before the next one is built.
        QSettings().clear();
        QFile file(m_folder.filePath("details.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(detailsReport().toUtf8());
        // Closing flushes the report to disk before the window reads it.
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->show();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        QCOMPARE(detailIds(m_document), QStringList({"D1", "D2"}));
    }

    void cleanup() { m_window.reset(); }

    void opensOnTheGivenDetail()
    {
        // D2 is at index 1, so the dialog must preselect row 1 and not the first row.
        VedadoSection *second = m_document->reportDef()->details().at(1);
        DIZDetailDialog dialog(m_document, second, m_window.get());
        QCOMPARE(dialog.objectName(), "DIZDetailDialogUI");
        QCOMPARE(dialog.windowTitle(), "Detail settings");
        QCOMPARE(child<QListView>(&dialog, "listView")->currentIndex().row(), 1);
        QCOMPARE(child<QLineEdit>(&dialog, "leDetailID")->text(), "D2");
        // The primary combo lists the two declared sources. The secondary one has a blank third
        // entry, which stands for no source.
        QCOMPARE(dialog.comboDS()->count(), 2);
        QCOMPARE(dialog.comboDS2()->count(), 3);
        QCOMPARE(dialog.comboDS2()->itemText(2), "");
        // The missing source shows no entry.
        QCOMPARE(dialog.comboDS()->currentIndex(), -1);
        QCOMPARE(dialog.comboDS2()->currentText(), "rows");
        QCOMPARE(dialog.comboAltMode()->count(), 3);

        // Without a given detail the dialog falls back to the first row, D1, whose height is 12.
        DIZDetailDialog first(m_document, nullptr, m_window.get());
        QCOMPARE(child<QListView>(&first, "listView")->currentIndex().row(), 0);
        QCOMPARE(child<QDoubleSpinBox>(&first, "spHeight")->value(), 12.0);
        // Saves a picture of the dialog only when the variable names a folder; normal runs skip
        // this.
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
            first.show();
            first.grab().save(folder + "/details.png");
        }
    }

    void editsReachTheDefinitionOnOk()
    {
        VedadoSection *second = m_document->reportDef()->details().at(1);
        DIZDetailDialog dialog(m_document, second, m_window.get());
        showActive(dialog);
        // Tabbing through the combo of a missing source keeps it.
        child<QComboBox>(&dialog, "comboDataSource")->setFocus();
        QTest::keyClick(child<QComboBox>(&dialog, "comboDataSource"), Qt::Key_Tab);
        auto parent = child<QLineEdit>(&dialog, "parentDetailId");
        parent->setFocus();
        QTest::keyClicks(parent, "D1");
        pickEntry(&dialog, "comboAlternateMode", 2);
        // Moves D2 above D1 while the fields still hold unsaved edits, so the test also covers
        // edits made before a reorder.
        clickButton(&dialog, "btnUp");
        clickBoxButton(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog was not opened by the window, so the test has to call this itself after OK.
        dialog.applyChanges();
        QCOMPARE(detailIds(m_document), QStringList({"D2", "D1"}));
        QCOMPARE(second->dataSourceId(), "gone");
        QCOMPARE(second->parentId(), "D1");
        QCOMPARE(second->alternateRowMode(), VedadoSection::EvenRows);
        // The pointer still refers to D2, now first; index 1 is D1. Layout order must follow the
        // list order.
        QVERIFY(second->layoutIndex() < m_document->reportDef()->details().at(1)->layoutIndex());
        QVERIFY(m_document->isModified());
    }

    // Each row gives a field and a key that changes it: X types a letter, Up steps the spin box.
    // Escape thus arrives with an edit pending.
    void escapeInAFieldCancelsTheDialog_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("id") << "leDetailID" << int(Qt::Key_X);
        QTest::newRow("height") << "spHeight" << int(Qt::Key_Up);
        QTest::newRow("break condition") << "pageBreakCond" << int(Qt::Key_X);
    }

    void escapeInAFieldCancelsTheDialog()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        bool closed = false;
        ModalDriver driver;
        driver.then([&](QWidget *dialog) {
            auto edit = child<QWidget>(dialog, qPrintable(field));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key(key));
            QTest::keyClick(edit, Qt::Key_Escape);
            // The result is kept for the check outside. If Escape did not work, reject() ends the
            // dialog, so the test fails instead of waiting forever.
            closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 1000);
            if (!closed)
                static_cast<QDialog *>(dialog)->reject();
        });
        m_window->detailsDialog();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(closed, "Escape closes the dialog");
        // Neither the pending edit nor the cancel may leave a trace: ids, height, break condition
        // and the modified flag are as loaded.
        QCOMPARE(detailIds(m_document), QStringList({"D1", "D2"}));
        QCOMPARE(m_document->reportDef()->details().at(0)->height(), 12.0);
        QVERIFY(m_document->reportDef()->details().at(0)->pageBreakExp().isEmpty());
        QVERIFY(!m_document->isModified());
    }

    void returnChecksTheFieldItLeaves()
    {
        DIZDetailDialog dialog(m_document, nullptr, m_window.get());
        showActive(dialog);
        ModalDriver driver;
        QString text;
        driver.then([&text](QWidget *widget) {
            auto box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            text = box->windowTitle() + ": " + box->text();
            box->accept();
        });
        // D1 reads "rows"; choosing it as secondary source too is refused, although Return leaves the combo at once.
        pickEntry(&dialog, "comboDataSource2", 1);
        QCOMPARE(dialog.comboDS2()->currentText(), "rows");
        QTest::keyClick(dialog.comboDS2(), Qt::Key_Return);
        // The message box may open only once events are processed, so this waits for the driver
        // instead of checking at once.
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Invalid data: Primary and secondary data source must be different.");
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void aNewDetailWithoutSourcesIsRefused()
    {
        DIZDetailDialog dialog(m_document, nullptr, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnAdd");
        // The new detail is in the definition as soon as Add is clicked, before Apply. Its id
        // continues the count: two details exist, so it is "Detail3".
        QCOMPARE(detailIds(m_document).size(), 3);
        QCOMPARE(child<QLineEdit>(&dialog, "leDetailID")->text(), "Detail3");
        QCOMPARE(m_document->reportDef()->details().at(2)->height(), 10.0);
        ModalDriver driver;
        QString text;
        driver.thenMessage(QMessageBox::Ok, &text);
        clickBoxButton(&dialog, QDialogButtonBox::Apply);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Primary and secondary data source must be different.");
        QVERIFY(dialog.isVisible());
    }

    void cancelTakesBackAddedDetailsAndGroups()
    {
        const QString before = m_document->saveToString();
        ModalDriver driver;
        driver.then([](QWidget *widget) {
            // Two adds, a remove and one more add leave two new details next to D1 and D2. No step
            // is queued for a question, so removing a detail added in this session must not ask.
            clickButton(widget, "btnAdd");
            clickButton(widget, "btnAdd");
            clickButton(widget, "btnRemove");
            clickButton(widget, "btnAdd");
            // Grouping opens another modal dialog. Delaying the click lets this step return first,
            // so the next step can handle that dialog.
            QTimer::singleShot(0, widget, [widget] { clickButton(widget, "btnGrouping"); });
        });
        driver.then([](QWidget *widget) {
            auto groups = qobject_cast<DIZGroupDialog *>(widget);
            QVERIFY(groups);
            clickButton(groups, "btnAdd");
            clickBoxButton(groups, QDialogButtonBox::Ok);
        });
        driver.then([](QWidget *widget) { static_cast<QDialog *>(widget)->reject(); });
        m_window->detailsDialog();
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());
        QCOMPARE(detailIds(m_document), QStringList({"D1", "D2"}));
        // Comparing the saved text also catches leftovers that the id list would not show, such as
        // the added group.
        QCOMPARE(m_document->saveToString(), before);
        QCOMPARE(m_document->designSections().size(), 2);
    }

    void appliedDetailsStayAfterCancel()
    {
        DIZDetailDialog dialog(m_document, nullptr, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnAdd");
        pickEntry(&dialog, "comboDataSource", 1);
        clickBoxButton(&dialog, QDialogButtonBox::Apply);
        QCOMPARE(m_document->reportDef()->details().at(2)->dataSourceId(), "rows");
        QCOMPARE(m_document->designSections().size(), 3);
        dialog.reject();
        // Rejecting and discarding after Apply must only drop what came later, so Detail3 stays.
        dialog.discardChanges();
        QCOMPARE(detailIds(m_document), QStringList({"D1", "D2", "Detail3"}));

        // Applied once, the detail is an older one: removing it asks.
        ModalDriver driver;
        QString text;
        driver.thenMessage(QMessageBox::Yes, &text);
        DIZDetailDialog again(m_document, m_document->reportDef()->details().at(2), m_window.get());
        showActive(again);
        clickButton(&again, "btnRemove");
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(text, "Are you sure to remove an already existed detail section:\n"
                           + m_document->reportDef()->details().at(2)->caption() + "?");
        // Confirming the removal does not change the definition yet; the detail goes when
        // applyChanges() runs after OK.
        QCOMPARE(detailIds(m_document).size(), 3);
        clickBoxButton(&again, QDialogButtonBox::Ok);
        again.applyChanges();
        QCOMPARE(detailIds(m_document), QStringList({"D1", "D2"}));
        QCOMPARE(m_document->designSections().size(), 2);
    }

    void aRemovedDetailLeavesUndoSound()
    {
        // The section in the definition is also the scene shown in the designer, so the cast gives
        // access to its items.
        auto scene = qobject_cast<DIZSectionScene *>(m_document->reportDef()->details().at(1));
        QVERIFY(scene);
        VedadoItem *item = nullptr;
        // Stops at the first report item. A failed cast sets item back to null, so null after the
        // loop means there was none.
        for (QGraphicsItem *graphics : scene->items())
            if ((item = dynamic_cast<VedadoItem *>(graphics)))
                break;
        QVERIFY(item);
        item->setSelected(true);
        item->setPos(item->pos() + QPointF(12, 0));
        // Moves an item in D2 before D2 is removed, so the undo and redo below run when the
        // section of an earlier move is gone.
        scene->moveItemCommand(item, true);

        ModalDriver driver;
        driver.thenMessage(QMessageBox::Yes);
        DIZDetailDialog dialog(m_document, scene, m_window.get());
        showActive(dialog);
        clickButton(&dialog, "btnRemove");
        QTRY_COMPARE(driver.pending(), 0);
        clickBoxButton(&dialog, QDialogButtonBox::Ok);
        dialog.applyChanges();
        QCOMPARE(detailIds(m_document), QStringList({"D1"}));
        // Getting through both calls is part of the test; the count after them shows that D2 has
        // not come back.
        m_document->undoStack()->undo();
        m_document->undoStack()->redo();
        QCOMPARE(m_document->designSections().size(), 1);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // Set again by init() for each test and not deleted here.
    DIZDocument *m_document = nullptr;
};

// Supplies main() with an application object, which widgets need. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDetailDialog)
#include "tst_detaildialog.moc"
