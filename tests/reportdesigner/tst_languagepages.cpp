/*
 * Checks the per-language text pages of a field in two ways: directly, on a bare tab widget with a
 * hand-made map, and end to end, through a report that is edited, saved, reopened and printed. The
 * end-to-end test writes a small report to a temporary folder, types a text into each page, saves
 * it, then runs one PDF per language menu entry and compares the extracted text. Both tests find
 * pages by object name, "tab_" plus the language code.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizfieldexpwidget.h"
#include "dizfieldtextedit.h"
#include "dizitemsourcetypecombo.h"
#include "dizlanguage.h"
#include "dizmainwindow.h"
#include "vedadofielditem.h"
#include "vedadopageoption.h"
#include "vedadosection.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStatusBar>
#include <QStringListModel>
#include <QtTest>

using namespace ReportXml;

namespace {

// A single data row with price 2.5 gives each printed text one known value, and the language list
// decides which pages and menu entries are expected.
QString languagesReport()
{
    const QString orders = element("datasource",
                                   "id='orders' type='txt' columnDelimiter='semicolon' "
                                   "hasColumnHeader='true'",
                                   "price;qty\n2.5;4\n");
    return report(details(detail(field("Total"), "datasource='orders'")), "<language>00,en,de</language>", orders);
}

// Pairs object name with caption in tab order, so one comparison covers page set, order and
// labels, as in "tab_en=Label [en]".
QStringList tabTexts(const QTabWidget &tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.widget(i)->objectName() + "=" + tabs.tabText(i);
    return texts;
}

// Returns null when no page has that code. Callers use the result unchecked, so they compare
// tabTexts first, which stops them if a page is missing.
DIZFieldTextEdit *pageEditor(QTabWidget &tabs, const QString &code)
{
    auto page = tabs.findChild<DIZFieldExpWidget *>("tab_" + code);
    return page ? page->editor : nullptr;
}

VedadoFieldItem *firstField(DIZDocument *document)
{
    for (VedadoSection *detail : document->reportDef()->details())
        for (QGraphicsItem *item : detail->items())
            if (auto field = dynamic_cast<VedadoFieldItem *>(item))
                return field;
    return nullptr;
}

} // namespace

class TestLanguagePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, which all rely on this folder.
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
    }

    void pagesFollowTheLanguagesAndTheMap()
    {
        QDialog dialog;
        QTabWidget tabs(&dialog);
        tabs.addTab(new QWidget, "old 1");
        tabs.addTab(new QWidget, "old 2");
        tabs.addTab(new QWidget, "old 3");
        DIZLanguage language(nullptr);
        language.setLanguages("00,en");
        language.setCurrentLanguage("en");
        language.setTabWidget(&tabs);
        // The map and the language list differ on purpose: en is only in the list and fr only in
        // the map, yet both must get a page. The three old tabs must be gone.
        QHash<QString, QString> map = {{"00", "Name"}, {"fr", "Nom"}};
        language.createTabs(nullptr, nullptr, nullptr, "Label", false, map, nullptr, &dialog);
        QCOMPARE(tabTexts(tabs), QStringList({"tab_00=Label", "tab_en=Label [en]", "tab_fr=Label [fr]"}));
        // The dialog is never shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the button itself is hidden.
        QVERIFY(!tabs.findChild<DIZFieldExpWidget *>("tab_00")->btnBuildExpr->isVisibleTo(&tabs));

        language.assignTranslations(DIZLanguage::ToTabs, map);
        QCOMPARE(pageEditor(tabs, "fr")->toPlainText(), "Nom");
        // value() also returns an empty string for an absent key, so contains() is needed to prove
        // that en now has an entry.
        QVERIFY(map.contains("en") && map.value("en").isEmpty());
        QCOMPARE(tabs.currentWidget()->objectName(), "tab_en");
        // Only the pages of the report's other languages count; fr is the map's alone.
        language.setCurrentLanguage("00");
        QVERIFY(!language.isMultiEdited());
        pageEditor(tabs, "en")->setPlainText("Name\nsecond line");
        QVERIFY(language.isMultiEdited());
        language.assignTranslations(DIZLanguage::ToTranslations, map);
        QVERIFY(language.hasMultiLine());
        QCOMPARE(map.value("en"), "Name\nsecond line");
        language.assignTranslations(DIZLanguage::ToTabs, map);
        // The flag drops although the map still holds the two-line en text, so it must not be read
        // as a property of the map.
        QVERIFY(!language.hasMultiLine());
        QCOMPARE(tabs.currentWidget()->objectName(), "tab_00");
        // Loading the pages leaves the current page's text selected, so typing would replace it.
        QCOMPARE(pageEditor(tabs, "00")->textCursor().selectedText(), "Name");

        language.setValueToAllTabs("same");
        for (const char *code : {"00", "en", "fr"})
            QCOMPARE(pageEditor(tabs, code)->toPlainText(), "same");

        // Without a tab widget nothing happens.
        DIZLanguage none(nullptr);
        none.setLanguages("00,en");
        none.createTabs(nullptr, nullptr, nullptr, "Label", false, map, nullptr, &dialog);
        QVERIFY(!none.isMultiEdited());
    }

    void eachLanguagePrintsItsOwnText()
    {
        // Stored settings from an earlier run could otherwise influence this one.
        QSettings().clear();
        const QString fileName = m_folder.filePath("languages.rdx");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(languagesReport().toUtf8());
        file.close();

        {
            // The inner scope destroys this window before the next one opens, so the later checks
            // see only what was saved to the file.
            DIZMainWindow window;
            window.show();
            window.open(fileName);
            DIZDocument *document = window.activeDocument();
            QVERIFY(document);
            VedadoFieldItem *item = firstField(document);
            QVERIFY(item);
            editThreePages(document, item);
            // The texts were written straight into the item's map, so the document is marked as
            // modified by hand before saving.
            document->setDocumentModified();
            QVERIFY(window.save());
        }

        DIZMainWindow window;
        window.show();
        window.open(fileName);
        QVERIFY(window.activeDocument());
        const QList<QAction *> actions = window.languageMenu()->actions();
        QStringList names;
        for (const QAction *action : actions)
            names << action->text();
        QCOMPARE(names, QStringList({"Default", "English", "German"}));
        const QStringList expected = {"Total 2.5", "Sum 2.5", "Summe 2.5"};
        for (int i = 0; i < actions.size(); ++i) {
            actions.at(i)->trigger();
            QCOMPARE(window.activeDocument()->currentLanguage(), actions.at(i)->data().toString());
            // Each run gets its own file name; with a shared one, the wait for the file would be
            // met by the previous run's output.
            const QString text = runToPdf(window, QString("run%1.pdf").arg(i));
            QVERIFY2(text.contains(expected.at(i)), qPrintable(text));
            for (int other = 0; other < expected.size(); ++other)
                if (other != i)
                    QVERIFY2(!text.contains(expected.at(other) + " "), qPrintable(text));
        }
    }

private:
    // Types a new text into each page as a user would, completion popup included, then copies the
    // pages into the item's map. A failed check returns from this helper only, not from the
    // calling test.
    void editThreePages(DIZDocument *document, VedadoFieldItem *item)
    {
        QDialog dialog;
        auto layout = new QVBoxLayout(&dialog);
        auto tabs = new QTabWidget(&dialog);
        auto combo = new DIZItemSourceTypeCombo(&dialog);
        layout->addWidget(combo);
        layout->addWidget(tabs);
        QStringList keywords;
        document->loadDataSourceColumnNames(keywords, nullptr);
        QVERIFY2(keywords.contains("price"), qPrintable(keywords.join(',')));
        QStringListModel words(keywords);
        QCompleter completer(&words);

        DIZLanguage language(nullptr);
        language.setLanguages(document->reportDef()->option()->languages());
        language.setCurrentLanguage("00");
        language.setTabWidget(tabs);
        language.createTabs(document, item, combo, "Field", true, item->translations(), &completer, &dialog);
        language.assignTranslations(DIZLanguage::ToTabs, item->translations());
        QCOMPARE(tabTexts(*tabs), QStringList({"tab_00=Field", "tab_en=Field [en]", "tab_de=Field [de]"}));
        QCOMPARE(pageEditor(*tabs, "00")->toPlainText(), "Total");

        dialog.show();
        // Keyboard focus needs an exposed, active window, so both steps precede the typing.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        const QList<QPair<QString, QString>> words_ = {{"00", "Total "}, {"en", "Sum "}, {"de", "Summe "}};
        for (const auto &[code, word] : words_) {
            DIZFieldTextEdit *editor = pageEditor(*tabs, code);
            // A widget on a hidden page cannot take focus, so its page is made current first.
            tabs->setCurrentWidget(editor->parentWidget());
            editor->setFocus();
            QTRY_VERIFY(editor->hasFocus());
            editor->selectAll();
            // For en this types "Sum $D{orders.pr"; Return in the popup completes it to "price"
            // and the closing brace gives "Sum $D{orders.price}", later printed as "Sum 2.5".
            QTest::keyClicks(editor, word + "$D{orders.pr");
            QTRY_VERIFY(completer.popup()->isVisible());
            QTest::keyClick(completer.popup(), Qt::Key_Return);
            QTest::keyClicks(editor, "}");
            QCOMPARE(editor->toPlainText(), word + "$D{orders.price}");
        }
        QTest::keyClick(pageEditor(*tabs, "de"), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        language.assignTranslations(DIZLanguage::ToTranslations, item->translations());
        QCOMPARE(item->translations().value("en"), "Sum $D{orders.price}");
        // Return was pressed for each completion and once to accept the dialog; none of these may
        // leave a line break in a text.
        QVERIFY(!language.hasMultiLine());
    }

    QString runToPdf(DIZMainWindow &window, const QString &name)
    {
        ModalDriver driver;
        const QString pdf = m_folder.filePath(name);
        driver.thenFile(pdf);
        // The call is queued so that it starts inside the waits below, once the driver already has
        // its file name.
        QMetaObject::invokeMethod(&window, "runReportPdf", Qt::QueuedConnection);
        // The QTRY macros contain a plain return, which does not compile in a function returning
        // QString; the lambda gives them a void scope. A failed wait therefore leaves only its
        // lambda.
        [&] { QTRY_COMPARE(driver.pending(), 0); }();
        [&] { QTRY_VERIFY(QFile::exists(pdf)); }();
        [&] { QTRY_VERIFY(window.statusBar()->currentMessage().startsWith("Report runtime:")); }();
        // Without clearing, the next run's wait would be satisfied by this run's message.
        window.statusBar()->clearMessage();
        // Collapsing whitespace lets "Summe 2.5" match however the words are spaced or broken in
        // the PDF.
        return PdfFile(pdf).text().simplified();
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestLanguagePages)
#include "tst_languagepages.moc"
