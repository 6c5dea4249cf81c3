/*
 * Runs the designer's text, cross-tab and table dialogs against small reports and checks both what
 * they show and what they leave in the item and the saved file. A test builds report XML, has
 * openReport write and load it in a fresh main window, takes the item with firstItem, and then
 * works on it through a dialog. Some tests construct the dialog themselves and call accept or
 * reject; others go through the document's itemEdit, with the dialog's steps queued on a
 * ModalDriver beforehand. The tests share one temporary folder, one report file name and the
 * current window and document, so a report has to be opened before an item is used. Items and
 * documents from an earlier openReport must not be used after the next one.
 */
#include "../Vedado/ReportXml.h"
#include "Files.h"
#include "HttpServer.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "Pictures.h"
#include "QtDialogsMain.h"
#include "Tools.h"
#include "dizcrosstabcellmodel.h"
#include "dizcrosstabdialog.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizitemsourcepanel.h"
#include "dizlinestyleeditor.h"
#include "dizmainwindow.h"
#include "diztableitemdialog.h"
#include "diztextpropdialog.h"
#include "kscolorpicker.h"
#include "ui_dizcrosstabdialog.h"
#include "ui_diztableitemdialog.h"
#include "vedadocrosstabitem.h"
#include "vedadodatasource.h"
#include "vedadohttpclient.h"
#include "vedadosection.h"
#include "vedadotableitem.h"
#include "vedadotextitem.h"

#include <QDataWidgetMapper>
#include <QListView>
#include <QtTest>

using namespace ReportXml;

namespace {

// Canonical XML puts attributes in a fixed order with uniform quoting, so two saves that differ
// only in such spelling compare equal, while a changed value or text still shows.
QByteArray canonical(const QString &fileName)
{
    return toolOutput("xmllint", {"--c14n", fileName});
}

/// Nine cells, opaque and white, so that a changed background shows in the run.
QString whiteCells(const QString &extra = {})
{
    QString cells;
    // The loop variable becomes the ct attribute, so the cell's number is its type: the tests rely
    // on ct='4' being the Data cell.
    for (int type = 0; type < VedadoCrossTabItemCell::CellTypeCount; ++type)
        cells += QString("<cell ct='%1' bgMode='1' fillStyle='solid' fillColor='#ffffff' %2/>").arg(type).arg(extra);
    return cells;
}

/// The test data that the designer's runs read from the current folder: a list "rows" of three rows.
void writeTestData()
{
    // The name is relative, so the current folder has to be the temporary one before this runs;
    // initTestCase sees to that.
    QFile file("defaulttestdata.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
               "<data id=\"rows\" type=\"list\" enabled=\"true\">a|1\nb|2\nc|3</data></VedadoTestData>");
}

/// Rejects a dialog that a failed check left open, so that the test ends instead of waiting for it.
struct CloseOnExit
{
    // Has to point to a QDialog, as the destructor casts it without a check. After a successful
    // accept the dialog is hidden and the destructor does nothing; after a failed check has
    // returned early from the step, it is still visible and is rejected.
    QWidget *dialog;
    ~CloseOnExit()
    {
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// test function's data rows. A slot ending in _data fills the table for the slot of the same name.
class TestContentDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: the folder must exist before it becomes the current one, and must be
        // the current one before the test data is written.
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
        writeTestData();
    }

    // Settings outlive a window, so they are emptied before a test; otherwise what one test made
    // the program store could change how the next one opens.
    void init() { QSettings().clear(); }

    void cleanup()
    {
        // The window is destroyed with a document that counts as unchanged, whatever the test did
        // to it. After the reset m_document points to nothing usable until openReport sets it
        // again.
        if (m_window && m_window->activeDocument())
            m_window->activeDocument()->setModified(false);
        m_window.reset();
    }

    // Every dialog

    void okAndCancelKeepEveryValue_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("sources");
        // The markup is escaped because the report holds the text's HTML as character data, not as
        // child elements.
        QTest::newRow("text, static") << element(
            "text", box(0, 60) + "sizeFix='true' usedsapproles='true' printWhen='1 &gt; 0'",
            "&lt;p&gt;&lt;b&gt;Hello&lt;/b&gt; world&lt;/p&gt;")
                                      << listSource("rows");
        QTest::newRow("text, empty") << element("text", box(0, 60)) << listSource("rows");
        QTest::newRow("text, plain from a parameter")
            << element("text", box(0, 60) + "resource='param' plain='true' alignment='40'", "greeting")
            << listSource("rows");
        // These values lie outside what the controls can show: a font size of 100, for example,
        // appears as 72 in the dialog. Pressing OK must therefore not copy a control's value back
        // unless the user changed it.
        QTest::newRow("cross-tab with odd values")
            << element("crosstab",
                       box(0, 80)
                           + "datasource='rows' colWidth='120' cellSpacing='0.3' ptAgg='9' "
                             "headerColumnWidth='150.5' hiddenColumns='col1'",
                       "<cell ct='0' dt='7' alignment='40' fontSize='100' formatting='1' precision='-1'/>"
                       "<cell ct='4' dt='1' formatting='1' format='e' precision='120' fieldWidth='300'/>")
            << listSource("rows");
        // The dialog's source list leaves out disabled sources, so there is no entry for this one,
        // and OK must keep it all the same.
        QTest::newRow("cross-tab on a disabled source") << element("crosstab", box(0, 80) + "datasource='off'")
                                                        << listSource("rows") + listSource("off", "enabled='false'");
        // The table's controls show a spacing of 2.5 as 2 and a precision of 12 as 10, so this row
        // fails if OK writes back what is merely displayed.
        QTest::newRow("table") << element("table",
                                          box(0, 80)
                                              + "model='sales' tableView='sales' cellSpacing='2.5' precision='12' "
                                                "hiddenRows='1,3' hiddenCols='2'")
                               << listSource("rows");
        QTest::newRow("wide table spacing")
            << element("table", box(0, 80) + "cellSpacing='250' precision='-1'") << listSource("rows");
    }

    // Opens the item's dialog twice, closing it by Cancel and then by OK with nothing edited, and
    // saves after each. Both files must equal the first save in canonical form.
    void okAndCancelKeepEveryValue()
    {
        QFETCH(QString, items);
        QFETCH(QString, sources);
        openReport(report(band("reportheader", items), {}, sources));
        // The comparison starts from a file the program itself has saved. The handwritten XML
        // would differ from it in whatever the program adds or spells in its own way.
        QVERIFY(m_window->save());
        const QByteArray original = canonical(reportFile());
        VedadoItem *item = firstItem();
        QVERIFY(item);

        // Cancel comes first, while the document is still unmodified, and must leave it so. OK
        // must mark it as modified even though the saved file comes out the same.
        for (const bool accept : {false, true}) {
            ModalDriver driver;
            // The step is queued before itemEdit because that call does not return until its modal
            // dialog closes. The check of pending() afterwards fails if no dialog took the step.
            driver.then([accept](QWidget *dialog) {
                QVERIFY2(dialog->inherits("DIZTextPropDialog") || dialog->inherits("DIZCrossTabDialog")
                             || dialog->inherits("DIZTableItemDialog"),
                         dialog->metaObject()->className());
                accept ? static_cast<QDialog *>(dialog)->accept() : static_cast<QDialog *>(dialog)->reject();
            });
            m_document->itemEdit(item);
            QCOMPARE(driver.pending(), 0);
            QCOMPARE(m_document->isModified(), accept);
            QVERIFY(m_window->save());
            QCOMPARE(canonical(reportFile()), original);
        }
    }

    // The text dialog

    void textOpensWithItsContentAndOptions_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("currentTab");
        QTest::addColumn<bool>("textTabEnabled");
        QTest::addColumn<bool>("plainChecked");
        QTest::newRow("rich") << ""
                              << "<p>Hi <b>there</b></p>" << 0 << true << false;
        // Plain text can't be edited as rich text, so the dialog opens on the code tab, index 1,
        // with the Text tab at index 0 disabled.
        QTest::newRow("plain") << "plain='true'"
                               << "Hi <there>" << 1 << false << true;
        // Markdown is presented like plain text: the plain box is checked, and the markdown box
        // itself stays hidden in all rows.
        QTest::newRow("markdown") << "markdown='true'"
                                  << "*Hi*" << 1 << false << true;
    }

    void textOpensWithItsContentAndOptions()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, content);
        QFETCH(int, currentTab);
        QFETCH(bool, textTabEnabled);
        QFETCH(bool, plainChecked);
        // The content is escaped here once, so the data rows hold it as the dialog must show it:
        // "Hi <there>" has to come back with its angle brackets.
        openReport(report(band("reportheader", element("text", box(0, 60) + attributes, content.toHtmlEscaped()))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());

        DIZTextPropDialog dialog(item, m_document);
        QCOMPARE(dialog.objectName(), "DIZTextPropDialogUI");
        QCOMPARE(dialog.windowTitle(), "Text properties");
        QCOMPARE(dialog.htmlEdit->toPlainText(), content);
        QCOMPARE(dialog.tab->currentIndex(), currentTab);
        QCOMPARE(dialog.tab->isTabEnabled(0), textTabEnabled);
        QCOMPARE(dialog.cbPlain->isChecked(), plainChecked);
        QVERIFY(dialog.cbMarkdown->isHidden());
        QVERIFY(dialog.tab->isEnabled());
        QCOMPARE(dialog.comboSize->itemText(0), QString::number(QFontDatabase::standardSizes().first()));

        // Unchecking plain text enables the Text tab but stays where it is.
        dialog.cbMarkdown->setChecked(false);
        // In the rich row this box is already unchecked and the line changes nothing; in the other
        // two it is what unlocks the Text tab.
        dialog.cbPlain->setChecked(false);
        QVERIFY(dialog.tab->isTabEnabled(0));
        QCOMPARE(dialog.tab->currentIndex(), currentTab);
    }

    // An item may be loaded with both options on, and the dialog shows that as it is. Only
    // switching automatic height on in the dialog clears the size correction and locks it.
    void textSizeCorrectionFollowsAutomaticHeight()
    {
        openReport(report(band("reportheader", element("text", box(0, 60) + "autoHeight='1' sizeFix='true'", "x"))));
        DIZTextPropDialog dialog(firstItem(), m_document);
        QVERIFY(dialog.cbFix->isChecked());
        QVERIFY(dialog.cbFix->isEnabled());
        // A check box reports only changes, so it has to be unchecked first for the next line to
        // count as switching it on.
        dialog.cbAutoHeight->setChecked(false);
        dialog.cbAutoHeight->setChecked(true);
        QVERIFY(!dialog.cbFix->isChecked());
        QVERIFY(!dialog.cbFix->isEnabled());
        // Switching automatic height off gives the control back, but not the check mark it had
        // before.
        dialog.cbAutoHeight->setChecked(false);
        QVERIFY(dialog.cbFix->isEnabled());
        QVERIFY(!dialog.cbFix->isChecked());
    }

    // The two blocks build on each other: the second dialog opens with the HTML that the first one
    // stored. Which editor was changed last decides what accept writes.
    void textEditorsFollowEachOther()
    {
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;one two&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        {
            // Rich text edited, OK without the code tab: the editor's own HTML is stored.
            DIZTextPropDialog dialog(item, m_document);
            QTextCursor cursor = dialog.textEdit->textCursor();
            // Position 1 is inside the word "one" and nothing is selected, so the bold button has
            // to find the text to format from the cursor alone.
            cursor.setPosition(1);
            dialog.textEdit->setTextCursor(cursor);
            QTest::mouseClick(dialog.tbBold, Qt::LeftButton);
            QVERIFY(dialog.tbBold->isChecked());
            dialog.accept();
            // Qt writes bold as weight 600 or 700 depending on its version, so either is accepted.
            QVERIFY(item->documentTemplate().contains("font-weight:600")
                    || item->documentTemplate().contains("font-weight:700"));
            // This is how the HTML exported by Qt's text document begins. It shows that the short
            // paragraph from the report was replaced by the editor's export.
            QVERIFY(item->documentTemplate().startsWith("<!DOCTYPE HTML"));
        }
        {
            // Code typed, Text tab shown, OK: the code is stored as typed.
            DIZTextPropDialog dialog(item, m_document);
            dialog.tab->setCurrentIndex(1);
            dialog.htmlEdit->setPlainText("<p>typed <i>code</i></p>");
            // Showing the Text tab fills the rich editor from the code. That must not count as an
            // edit there, or accept would replace the typed code with the editor's longer export.
            dialog.tab->setCurrentIndex(0);
            QCOMPARE(dialog.textEdit->toPlainText(), "typed code");
            dialog.accept();
            QCOMPARE(item->documentTemplate(), "<p>typed <i>code</i></p>");
            QCOMPARE(item->document()->toPlainText(), "typed code");
        }
    }

    // The editor shows the item's font as its default. If its export wrote that font into the
    // text, the item would stop following later font changes; the last steps check for this.
    void textEditedKeepsTheItemsFont()
    {
        openReport(report(
            band("reportheader", element("text", box(0, 60) + "useFont='true' fontName='DejaVu Serif' fontSize='18'",
                                         "&lt;p&gt;one two&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        // The format at position 1 is that of the first letter. It holds just what the text sets
        // itself, so resolve fills in the rest from the document's default font, which gives the
        // font in effect.
        const auto drawnFont = [item] {
            QTextCursor cursor(item->document());
            cursor.setPosition(1);
            return cursor.charFormat().font().resolve(item->document()->defaultFont());
        };
        QCOMPARE(drawnFont().family(), "DejaVu Serif");
        QCOMPARE(drawnFont().pointSize(), 18);

        DIZTextPropDialog dialog(item, m_document);
        QCOMPARE(dialog.comboFont->currentText(), "DejaVu Serif");
        QCOMPARE(dialog.comboSize->currentText(), "18");
        QTextCursor end = dialog.textEdit->textCursor();
        // A new editor's cursor stands at the start, and typed keys go in at the cursor; without
        // this move " three" would come before "one".
        end.movePosition(QTextCursor::End);
        dialog.textEdit->setTextCursor(end);
        QTest::keyClicks(dialog.textEdit, " three");
        dialog.accept();
        QCOMPARE(item->document()->toPlainText(), "one two three");
        QCOMPARE(drawnFont().family(), "DejaVu Serif");
        QCOMPARE(drawnFont().pointSize(), 18);

        // The text still follows the item's font, as the text toolbar sets it.
        QFont larger = item->font();
        larger.setPointSize(24);
        item->setFont(larger);
        // Setting the stored template again lays the text out with the new font. A size of 18
        // written into the template would win here over the item's 24.
        item->setHtml(item->documentTemplate());
        QCOMPARE(drawnFont().pointSize(), 24);
    }

    void textWithoutTheItemsFontKeepsTheEditorsFont()
    {
        openReport(report(band("reportheader", element("text", box(0, 60) + "useFont='false' fontName='DejaVu Serif'",
                                                       "&lt;p&gt;one&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        DIZTextPropDialog dialog(item, m_document);
        // The cursor is still at the start, so the typed text lands before "one" and the result
        // reads "two one".
        QTest::keyClicks(dialog.textEdit, "two ");
        dialog.accept();
        QCOMPARE(item->document()->toPlainText(), "two one");
        // Captures the family named in the body tag's style. With no such style the capture is
        // empty and the comparison fails, so the font has to be written out when the item doesn't
        // supply one.
        const QRegularExpression bodyFont("<body style=\"[^\"]*font-family:'([^']*)'");
        QCOMPARE(bodyFont.match(item->documentTemplate()).captured(1), dialog.textEdit->font().family());
    }

    void textSizeMustBeAPositiveNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("points");
        // A negative number of points in this table means that the typed text must be refused and
        // the size left as it was.
        QTest::newRow("a number") << "17" << 17.0;
        QTest::newRow("a fraction") << "9.5" << 9.5;
        QTest::newRow("zero") << "0" << -1.0;
        QTest::newRow("negative") << "-4" << -1.0;
        QTest::newRow("a word") << "big" << -1.0;
    }

    void textSizeMustBeAPositiveNumber()
    {
        QFETCH(QString, typed);
        QFETCH(double, points);
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;word&lt;/p&gt;"))));
        DIZTextPropDialog dialog(firstItem(), m_document);
        QTextCursor cursor = dialog.textEdit->textCursor();
        cursor.setPosition(2);
        dialog.textEdit->setTextCursor(cursor);
        // Reads the first run of equally formatted text in the first paragraph. The size is 0 when
        // the text sets none, so the value is remembered and not assumed.
        const double before = dialog.textEdit->document()->begin().begin().fragment().charFormat().fontPointSize();
        dialog.comboSize->setEditText(typed);
        QTest::keyClick(dialog.comboSize, Qt::Key_Return);
        const double after = dialog.textEdit->document()->begin().begin().fragment().charFormat().fontPointSize();
        // "9.5" must give 9.5, while "0", "-4" and "big" must give the size read before typing.
        QCOMPARE(after, points < 0 ? before : points);
    }

    void textFamilyReplacesTheOneFromTheHtml()
    {
        openReport(report(band(
            "reportheader", element("text", box(0, 60),
                                    "&lt;p&gt;&lt;span style='font-family:Courier'&gt;word&lt;/span&gt;&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        DIZTextPropDialog dialog(item, m_document);
        QTextCursor cursor = dialog.textEdit->textCursor();
        cursor.setPosition(2);
        dialog.textEdit->setTextCursor(cursor);
        const QString family = dialog.comboFont->itemText(dialog.comboFont->count() - 1);
        // The slot is called by name through the meta-object, which works whatever its access
        // level. The call returns false if no slot matches the name and argument, and the check
        // catches that.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "textFamily", Q_ARG(QString, family)));
        dialog.accept();
        const QTextCharFormat format = item->document()->begin().begin().fragment().charFormat();
        // The span in the HTML names Courier, so merely changing the editor's default font would
        // leave Courier here; the text's own format has to be changed.
        QCOMPARE(format.font().family(), family);
    }

    // The plain option has to reach the item before the content does. Set the other way round,
    // "<b>bold</b>" would still be read as markup and the document would show just "bold".
    void textOptionsApplyBeforeTheContent()
    {
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;b&gt;bold&lt;/b&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        DIZTextPropDialog dialog(item, m_document);
        dialog.cbPlain->setChecked(true);
        dialog.accept();
        QVERIFY(item->isPlainText());
        QCOMPARE(item->document()->toPlainText(), "<b>bold</b>");
        QCOMPARE(item->documentTemplate(), "<b>bold</b>");
    }

    void textEditsStandAfterReopening()
    {
        QFile loaded(m_folder.filePath("loaded.html"));
        QVERIFY(loaded.open(QIODevice::WriteOnly));
        // The empty line between the paragraphs is a marker: it survives only if the code is kept
        // as it was read, since an export from the rich editor would lose it.
        loaded.write("<p>from the file</p>\n\n<p>second</p>");
        loaded.close();
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;first words&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());

        ModalDriver driver;
        driver.then([&](QWidget *widget) {
            const CloseOnExit closer{widget};
            auto *dialog = qobject_cast<DIZTextPropDialog *>(widget);
            QVERIFY(dialog);
            // Format a word, then edit the code it makes.
            QTextCursor cursor = dialog->textEdit->textCursor();
            cursor.setPosition(2);
            dialog->textEdit->setTextCursor(cursor);
            QTest::mouseClick(dialog->tbItalic, Qt::LeftButton);
            // Clicks the second tab on the tab bar itself, as a user would, so that the switch and
            // the copying of the formatted text to the code take their usual path.
            QTest::mouseClick(dialog->tab->tabBar(), Qt::LeftButton, {}, dialog->tab->tabBar()->tabRect(1).center());
            QCOMPARE(dialog->tab->currentIndex(), 1);
            QVERIFY(dialog->htmlEdit->toPlainText().contains("font-style:italic"));
            // Load a file: both editors show it as it was read.
            dialog->isPanel->setSourceText(loaded.fileName());
            // The preview button reads the place named in the source panel and replaces what both
            // editors held, including the italic word from the step before.
            QTest::mouseClick(dialog->isPanel->buttonPreview(), Qt::LeftButton);
            QCOMPARE(dialog->htmlEdit->toPlainText(), "<p>from the file</p>\n\n<p>second</p>");
            // The rich editor separates paragraphs by a line break; simplified() turns it into one
            // space so that the text can be compared on one line.
            QCOMPARE(dialog->textEdit->toPlainText().simplified(), "from the file second");
            // Edit what was loaded, and accept from the code tab.
            QTextCursor end = dialog->htmlEdit->textCursor();
            // As above, typing goes in at the cursor, and the addition is expected after the
            // second paragraph.
            end.movePosition(QTextCursor::End);
            dialog->htmlEdit->setTextCursor(end);
            QTest::keyClicks(dialog->htmlEdit, "<p>added</p>");
            dialog->accept();
        });
        m_document->itemEdit(item);
        QCOMPARE(driver.pending(), 0);
        QVERIFY(m_window->save());
        // With the file gone, the text found after reopening can only come from the saved report.
        QVERIFY(QFile::remove(loaded.fileName()));

        // An empty string writes nothing and loads the report saved above. The old window goes
        // with it, so the item is looked up anew.
        openReport(QString());
        auto *reopened = static_cast<VedadoTextItem *>(firstItem());
        QCOMPARE(reopened->documentTemplate(), "<p>from the file</p>\n\n<p>second</p><p>added</p>");
        DIZTextPropDialog dialog(reopened, m_document);
        QCOMPARE(dialog.htmlEdit->toPlainText(), "<p>from the file</p>\n\n<p>second</p><p>added</p>");
        QCOMPARE(dialog.textEdit->toPlainText().simplified(), "from the file second added");
    }

    // A load that tried to read either place to its end would hang here, so reaching the
    // comparison is itself part of the check.
    void textLoadReadsNoFileWithoutEnd()
    {
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;kept&lt;/p&gt;"))));
        DIZTextPropDialog dialog(firstItem(), m_document);
        const QString before = dialog.htmlEdit->toPlainText();
        // Nobody writes to the pipe, so reading it would wait for ever; the device gives without end.
        for (const QString &place : {makePipe(m_folder.filePath("pipe.html")), QString("/dev/zero")}) {
            dialog.isPanel->setSourceText(place);
            QTest::mouseClick(dialog.isPanel->buttonPreview(), Qt::LeftButton);
            QCOMPARE(dialog.htmlEdit->toPlainText(), before);
        }
    }

    void textStaticItemLoadsNoFileWhenOpened()
    {
        QFile other(m_folder.filePath("other.html"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("<p>not this</p>");
        other.close();
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;edited&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        // The item stays static but now also carries a file name. The dialog must show that name
        // in its source panel without loading the file over the text kept in the report.
        item->setText(other.fileName());
        DIZTextPropDialog dialog(item, m_document);
        QCOMPARE(dialog.isPanel->sourceText(), other.fileName());
        QCOMPARE(dialog.htmlEdit->toPlainText(), "<p>edited</p>");
        dialog.accept();
        QCOMPARE(item->documentTemplate(), "<p>edited</p>");
    }

    void textFromUrls()
    {
        HttpServer server;
        // The length is passed because the body has a zero byte inside: 13 bytes of markup, the
        // zero, 13 bytes of further text and the literal's own closing zero make 28. What follows
        // the first zero must not appear in the item or the editors.
        const QString live = server.serve("/page.html", QByteArray("<p>served</p>\0after the end", 28));
        const QString dead = server.url("/gone.html");
        openReport(report(band("reportheader", element("text", box(0, 60) + "resource='url'", live.toHtmlEscaped()))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        // The item has fetched the page itself while the report was being opened, before there is
        // any dialog.
        QCOMPARE(item->documentTemplate(), "<p>served</p>");

        {
            // A live URL is requested once as the dialog opens, and fills both editors.
            DIZTextPropDialog dialog(item, m_document);
            // The spy can be attached after the dialog is built, since the answer arrives through
            // the event loop, which first runs again in wait().
            QSignalSpy finished(dialog.httpClient(), &VedadoHttpClient::finished);
            QVERIFY(finished.wait());
            QCOMPARE(dialog.htmlEdit->toPlainText(), "<p>served</p>");
            QCOMPARE(dialog.textEdit->toPlainText(), "served");
        }
        {
            // A dead one leaves the editors, and the item, with what they had.
            item->setText(dead);
            DIZTextPropDialog dialog(item, m_document);
            QSignalSpy finished(dialog.httpClient(), &VedadoHttpClient::finished);
            QVERIFY(finished.wait());
            // A failed request finishes as well, so the error is checked to make sure that this
            // really was the failing case.
            QVERIFY(dialog.httpClient()->error() != VedadoHttpClient::NoError);
            QCOMPARE(dialog.htmlEdit->toPlainText(), "<p>served</p>");
            dialog.accept();
            QCOMPARE(item->documentTemplate(), "<p>served</p>");
            QCOMPARE(item->document()->toPlainText(), "served");
            QCOMPARE(item->text(), dead);
        }
        // One request comes from opening the report and one from the first dialog. The second
        // dialog asks for the other address and must not fetch this page again.
        QCOMPARE(server.requests().count("/page.html"), 2);
    }

    void textNestedTooDeepIsKeptButNotLaidOut()
    {
        // Qt's rich-text editor lays this out in seconds, and its time grows with the square of the depth.
        const QString nested = QString("<div>x").repeated(1001);
        // The text has 1001 open div elements, one more than the limit of 1000 named in the
        // message below, so it tests the first depth that is refused.
        QFile file(m_folder.filePath("nested.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(nested.toUtf8());
        file.close();
        openReport(report(band("reportheader", element("text", box(0, 60) + "resource='file'", file.fileName()))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());

        DIZTextPropDialog dialog(item, m_document);
        QCOMPARE(dialog.htmlEdit->toPlainText(), nested);
        // The code editor holds the complete text while the rich editor shows this message in its
        // place, so the two deliberately disagree until the code is mended.
        QCOMPARE(dialog.textEdit->toPlainText(), "The text has elements nested more than 1000 deep.");
        QVERIFY(dialog.textEdit->isReadOnly());
        // Formatting what the text editor shows in place of the text must not replace the text.
        QTest::mouseClick(dialog.tbBold, Qt::LeftButton);
        // Going to the code tab and back is when formatted text would be copied over the code. If
        // the bold click counted as an edit, the message would replace the 1001 elements.
        dialog.tab->setCurrentIndex(1);
        dialog.tab->setCurrentIndex(0);
        QCOMPARE(dialog.htmlEdit->toPlainText(), nested);

        // The code mended, the text editor takes it.
        dialog.tab->setCurrentIndex(1);
        dialog.htmlEdit->setPlainText("<div>mended</div>");
        dialog.tab->setCurrentIndex(0);
        QVERIFY(!dialog.textEdit->isReadOnly());
        QCOMPARE(dialog.textEdit->toPlainText(), "mended");
        dialog.tab->setCurrentIndex(1);
        // Too deep again, and accepted from the code tab: the limit affects the layout in the
        // dialog, not what may be stored.
        dialog.htmlEdit->setPlainText(nested);
        dialog.accept();
        QCOMPARE(item->documentTemplate(), nested);
    }

    void textPictureTooLargeIsNotDecoded()
    {
        // Fifty kilobytes that a decoder makes 400 million pixels of.
        const QString html = "<p><img src='data:image/png;base64," + pngOfZeros({20000, 20000}).toBase64() + "'></p>";
        openReport(report(band("reportheader", element("text", box(0, 60), html.toHtmlEscaped()))));
        DIZTextPropDialog dialog(firstItem(), m_document);
        // The dialog is shown so that the document is laid out as on screen, with the picture
        // asked for.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A decoded picture would make the paragraph about 20000 wide. A width below 100 shows
        // that it was left out or replaced by something small.
        QVERIFY2(dialog.textEdit->document()->idealWidth() < 100,
                 qPrintable(QString::number(dialog.textEdit->document()->idealWidth())));
    }

    void textOtherSourcesLeaveTheTemplate()
    {
        openReport(report(band("reportheader", element("text", box(0, 60), "&lt;p&gt;kept&lt;/p&gt;"))));
        auto *item = static_cast<VedadoTextItem *>(firstItem());
        DIZTextPropDialog dialog(item, m_document);
        dialog.isPanel->setSourceType(VedadoItem::Parameter);
        // With a parameter as the source the editors are disabled, and accept must store the type
        // and the name without touching the template they still display.
        QVERIFY(!dialog.tab->isEnabled());
        dialog.isPanel->setSourceText("greeting");
        dialog.accept();
        QCOMPARE(item->sourceType(), VedadoItem::Parameter);
        QCOMPARE(item->text(), "greeting");
        QCOMPARE(item->documentTemplate(), "<p>kept</p>");
    }

    // The cross-tab dialog

    void crossTabShowsItsItem()
    {
        // The item names no data source, and the three sources are given in an order that differs
        // from the one expected in the list.
        openReport(report(band("reportheader", element("crosstab", box(0, 80) + "cellSpacing='1.25'")), {},
                          listSource("rows") + listSource("more") + listSource("off", "enabled='false'")));
        auto *item = static_cast<VedadoCrossTabItem *>(firstItem());
        QVERIFY(!item->dataSource());
        DIZCrossTabDialog dialog(item, m_document);
        const Ui_DIZCrossTabDialog &ui = *dialog.form();
        QCOMPARE(dialog.objectName(), "DIZCrossTabDialog");
        QCOMPARE(dialog.windowTitle(), "Cross tab settings");
        QStringList ids;
        for (int index = 0; index < ui.comboDS->count(); ++index)
            ids.append(ui.comboDS->itemText(index));
        // The list is sorted by id, "more" before "rows", and leaves out the disabled source.
        QCOMPARE(ids, (QStringList{"more", "rows"}));
        QCOMPARE(ui.comboDS->currentIndex(), 0);
        // With no header width in the report, the control shows its special text in place of a
        // number.
        QCOMPARE(ui.spHeadColWidth->text(), "Auto");
        QCOMPARE(ui.spCellSpacing->value(), 1.25);
        QCOMPARE(ui.listViewCells->model()->rowCount(), 9);
        // The dialog opens with cell 0 current, so edits go to the corner header until another
        // cell is chosen.
        QCOMPARE(ui.listViewCells->currentIndex().data().toString(), "Corner header");
        QCOMPARE(ui.tabWidget_2->currentWidget(), ui.tabBorders);
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        QStringList types;
        for (int index = 0; index < ui.comboDT->count(); ++index)
            types.append(ui.comboDT->itemText(index));
        // The order matters, because the position of an entry is what is stored as the cell's data
        // type.
        QCOMPARE(types, (QStringList{"Text", "Numeric", "Date", "DateTime", "Time", "Boolean"}));

        // Without a source of its own the item takes the one shown.
        dialog.accept();
        QVERIFY(item->dataSource());
        QCOMPARE(item->dataSource()->id(), "more");
        QCOMPARE(item->crossTabData()->cellSpacing, 1.25);
    }

    void crossTabDataTypeEntryIsTheCode_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("dataType");
        QTest::newRow("time") << 4 << int(VedadoData::Time);
        QTest::newRow("boolean") << 5 << int(VedadoData::Boolean);
    }

    void crossTabDataTypeEntryIsTheCode()
    {
        QFETCH(int, entry);
        QFETCH(int, dataType);
        openReport(report(band("reportheader", element("crosstab", box(0, 80) + "datasource='rows'"))));
        auto *item = static_cast<VedadoCrossTabItem *>(firstItem());
        DIZCrossTabDialog dialog(item, m_document);
        const Ui_DIZCrossTabDialog &ui = *dialog.form();
        // Rows of the cell list match the cell types, so row 4 is the Data cell.
        ui.listViewCells->setCurrentIndex(dialog.cellModel()->index(4, 0));
        ui.comboDT->setCurrentIndex(entry);
        // Nothing moves away from row 4 before this, so accept itself has to write the cell being
        // edited, and to that cell alone: the corner header, current when the dialog opened, must
        // stay Text.
        dialog.accept();
        QCOMPARE(int(item->cell(VedadoCrossTabItemCell::Data).dataType), dataType);
        QCOMPARE(int(item->cell(VedadoCrossTabItemCell::CornerHeader).dataType), int(VedadoData::Text));
    }

    // The dialog edits its own copy of the cells in the cell model; the item gets them on accept.
    // After Cancel neither the item nor the modified mark may show a trace of the edits.
    void crossTabCancelLeavesTheCells()
    {
        openReport(report(band("reportheader", element("crosstab", box(0, 80) + "datasource='rows'", whiteCells()))));
        auto *item = static_cast<VedadoCrossTabItem *>(firstItem());
        DIZCrossTabDialog dialog(item, m_document);
        dialog.form()->lineEditCellText->setText("changed");
        dialog.form()->spFontSize->setValue(30);
        // The mapper writes the controls into the model. The next check shows that the edit got
        // that far, so the empty texts at the end are due to Cancel and not to an edit that never
        // took place.
        dialog.mapper()->submit();
        QCOMPARE(dialog.cellModel()->cell(0).text, "changed");
        dialog.form()->listViewCells->setCurrentIndex(dialog.cellModel()->index(2, 0));
        dialog.reject();
        QVERIFY(!m_document->isModified());
        for (int index = 0; index < VedadoCrossTabItemCell::CellTypeCount; ++index)
            QVERIFY(item->cell(index).text.isEmpty());
    }

    void crossTabRestyledCellsShowInTheRun()
    {
        openReport(report(
            details(detail(element("crosstab", box(0, 80) + "datasource='rows'", whiteCells()), "height='20'"))));
        auto *item = static_cast<VedadoCrossTabItem *>(firstItem());
        // Pairs of cell row and colour, as six hexadecimal digits without the leading "#", which
        // is how they are typed into the colour field.
        const QList<std::pair<int, QString>> restyled = {{0, "FF0000"}, {1, "00C000"}, {4, "0000FF"}};

        ModalDriver driver;
        driver.then([&](QWidget *widget) {
            const CloseOnExit closer{widget};
            auto *dialog = qobject_cast<DIZCrossTabDialog *>(widget);
            QVERIFY(dialog);
            const Ui_DIZCrossTabDialog &ui = *dialog->form();
            // Both levels of tabs have to show the background page first: a field on a hidden page
            // would get neither the focus nor the typed keys.
            ui.tabWidget->setCurrentWidget(ui.tabCells);
            ui.tabWidget_2->setCurrentWidget(ui.tabBackground);
            QLineEdit *edit = ui.backColor->colorEdit();
            for (const auto &[row, color] : restyled) {
                const QRect rect = ui.listViewCells->visualRect(dialog->cellModel()->index(row, 0));
                // The first two colours are not ended with Return; clicking the next cell has to
                // store them in the cell just left, and not in the one now chosen.
                QTest::mouseClick(ui.listViewCells->viewport(), Qt::LeftButton, {}, rect.center());
                QCOMPARE(ui.listViewCells->currentIndex().row(), row);
                QTest::mouseClick(edit, Qt::LeftButton);
                // The focus may arrive a little later through the event loop, so the test waits
                // for it before typing.
                QTRY_VERIFY(edit->hasFocus());
                // The field already holds the cell's colour; with it selected, the typed digits
                // replace it and are not added to it.
                edit->selectAll();
                QTest::keyClicks(edit, color);
            }
            // The last edit ends with Return, which accepts the dialog.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        m_document->itemEdit(item);
        QCOMPARE(driver.pending(), 0);
        for (const auto &[row, color] : restyled)
            QCOMPARE(item->cell(row).brush.color(), QColor("#" + color));

        const QString pdf = m_folder.filePath("crosstab.pdf");
        driver.thenFile(pdf);
        // The call is queued because the run opens a file dialog and would block here. It starts
        // once the waiting loop below handles events, and the driver then answers the dialog with
        // the prepared path.
        QMetaObject::invokeMethod(m_window.get(), "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY(QFile::exists(pdf) && QFileInfo(pdf).size() > 0);
        const QImage page = PdfFile(pdf).picture(1, 72);
        // No bounds means that the colour is nowhere on the page. The cells began white and
        // opaque, so finding it shows that the restyled cell was really drawn.
        for (const auto &[row, color] : restyled)
            QVERIFY2(!boundsOf(page, QColor("#" + color)).isNull(), qPrintable(color));
    }

    // A control may show a clamped or empty value in place of the stored one. The dialog must
    // write only fields that changed, so editing one field of a cell may not pull its neighbours
    // to their displayed values.
    void crossTabKeepsWhatItsControlsCannotShow()
    {
        openReport(
            report(band("reportheader", element("crosstab", box(0, 80) + "datasource='off' rowHeight='180' ptAgg='9'",
                                                "<cell ct='4' dt='7' alignment='40' fontSize='100'/>")),
                   {}, listSource("rows") + listSource("off", "enabled='false'")));
        auto *item = static_cast<VedadoCrossTabItem *>(firstItem());
        VedadoDataSource *off = item->dataSource();
        QVERIFY(off);
        DIZCrossTabDialog dialog(item, m_document);
        const Ui_DIZCrossTabDialog &ui = *dialog.form();
        // The disabled source is not in the list, so no entry is current. Likewise the row height
        // of 180 shows as 99.99, the size 100 as 72, and data type 7, which has no entry among the
        // six, as none.
        QCOMPARE(ui.comboDS->currentIndex(), -1);
        QCOMPARE(ui.spRowHeights->value(), 99.99);
        ui.listViewCells->setCurrentIndex(dialog.cellModel()->index(4, 0));
        QCOMPARE(ui.spFontSize->value(), 72);
        QCOMPARE(ui.comboDT->currentIndex(), -1);
        // A neighbouring field edited: the others of that cell stay as they were.
        ui.lineEditArgString->setText("%1 pcs");
        dialog.accept();
        const VedadoCrossTabItemCell &cell = item->cell(VedadoCrossTabItemCell::Data);
        QCOMPARE(cell.formatString, "%1 pcs");
        QCOMPARE(cell.font.pointSize(), 100);
        QCOMPARE(int(cell.dataType), int(VedadoData::Custom));
        // The stored alignment 40 is 32 for the top plus 8 for justified text. The mask keeps the
        // horizontal part, 8, which must survive the OK.
        QCOMPARE(cell.alignment & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QCOMPARE(item->dataSource(), off);
        // The stored 180 is expected here, not the 99.99 that the control displayed.
        QCOMPARE(item->crossTabData()->rowHeight, 180.0);
        QCOMPARE(item->crossTabData()->ptAgg, short(9));

        // What the user does change is written, clamped to its control.
        DIZCrossTabDialog again(item, m_document);
        // "rows" is the one enabled source, so it is entry 0. For the aggregate, too, the entry's
        // position is the stored code: entry 2 gives 2.
        again.form()->comboDS->setCurrentIndex(0);
        again.form()->spRowHeights->setValue(12.5);
        again.form()->comboAggregate->setCurrentIndex(2);
        again.accept();
        QCOMPARE(item->dataSource()->id(), "rows");
        QCOMPARE(item->crossTabData()->rowHeight, 12.5);
        QCOMPARE(item->crossTabData()->ptAgg, short(2));
    }

    // The table dialog

    void tableWritesItsControls()
    {
        openReport(report(
            band("reportheader", element("table", box(0, 80)
                                                      + "model='m' tableView='v' cellSpacing='2.5' precision='12' "
                                                        "hiddenRows='1,3' hiddenCols='2' elidedMode='1'"))));
        auto *item = static_cast<VedadoTableItem *>(firstItem());
        DIZTableItemDialog dialog(item, m_document);
        const Ui_DIZTableItemDialog &ui = *dialog.form();
        QCOMPARE(dialog.windowTitle(), "Table settings");
        QCOMPARE(ui.wModelID->text(), "m");
        QCOMPARE(ui.wTableViewID->text(), "v");
        // The spacing of 2.5 is shown as 2 and the precision of 12 as 10, its control's upper
        // limit; showing them alone does not change the item.
        QCOMPARE(ui.wCellSpacing->value(), 2);
        QCOMPARE(ui.wPrecision->value(), 10);
        QCOMPARE(ui.wHiddenRows->text(), "1,3");
        QCOMPARE(ui.wHiddenColumns->text(), "2");

        // The lowest value, -1, stands for the default precision and is shown as a word; it is
        // stored as -1.
        ui.wPrecision->setValue(-1);
        QCOMPARE(ui.wPrecision->text(), "Default");
        ui.wCellSpacing->setValue(4);
        ui.wHiddenRows->setText("0, 5");
        ui.wModelID->setText("other");
        ui.wPinLeft->setChecked(true);
        ui.wShowHHeader->setChecked(false);
        dialog.accept();
        QCOMPARE(item->precision(), short(-1));
        QCOMPARE(item->cellSpacing(), 4.0);
        // The list is normalised on its way into the item: "0, 5" comes back as "0,5", without the
        // space. The columns' list, which nobody edited, stays "2".
        QCOMPARE(item->hiddenRowsList(), "0,5");
        QCOMPARE(item->hiddenColumnsList(), "2");
        QCOMPARE(item->modelID(), "other");
        QVERIFY(item->pinToLeft());
        QVERIFY(!item->isHorizontalHeaderVisible());
        QVERIFY(m_document->isModified());
    }

private:
    QString reportFile() const { return m_folder.filePath("content.rdx"); }

    /// Writes the report, unless it is empty, and opens it in a new window.
    void openReport(const QString &xml)
    {
        if (!xml.isEmpty()) {
            // The file object lives in this block so that it is closed, and its contents written
            // out, before the window opens the report below.
            QFile file(reportFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(xml.toUtf8());
        }
        // As in cleanup, the document about to go is marked unchanged, since the assignment below
        // destroys the previous window.
        if (m_window && m_window->activeDocument())
            m_window->activeDocument()->setModified(false);
        m_window = std::make_unique<DIZMainWindow>();
        m_window->open(reportFile());
        // Borrowed from the window and valid only as long as it is. A failed check here ends just
        // this function, not the test that called it.
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
    }

    // Searches the report header first and then the detail sections. The reports here hold one
    // item, so callers cast the result to the type they wrote into the XML.
    VedadoItem *firstItem() const
    {
        QList<VedadoSection *> sections = m_document->reportDef()->details();
        // The header may be null, as in a report with details only; it still goes into the list,
        // and the loop below treats a null section as one without items.
        sections.prepend(m_document->reportDef()->reportHeader());
        for (VedadoSection *section : sections)
            for (QGraphicsItem *item : section ? section->items() : QList<QGraphicsItem *>())
                if (auto *reportItem = dynamic_cast<VedadoItem *>(item))
                    return reportItem;
        // Reached when no section holds a report item. The dynamic cast above also passes over
        // graphics items that are not report items.
        return nullptr;
    }

    // Declared before the window, so it is destroyed after it: the folder with the open report
    // outlasts the window that uses it.
    QTemporaryDir m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // Not owned. It belongs to the document open in m_window and is set anew by openReport.
    DIZDocument *m_document = nullptr;
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header; its generated code needs the complete class.
ZCL_TEST_MAIN_WITH_QT_DIALOGS(TestContentDialogs)
#include "tst_contentdialogs.moc"
