/*
 * Tests the panel that edits an item's print condition, identity, HTML options and dynamic
 * position, with extra pages for shapes and sections. A host fills the panel with setOptions() and
 * copies the fields back with getOptions(), or with the shape variants, and until then the item
 * keeps its old values. Each test works on the one rectangle of a report that init() writes and
 * opens in a new main window. Several tests then save the report and read the XML back, so they
 * cover the attribute names as well as the setters.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "dizcodeeditdialog.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizitemsourcetypecombo.h"
#include "dizmainwindow.h"
#include "dizprintwhenpanel.h"
#include "vedadorectitem.h"
#include "vedadosection.h"
#include "vedadouserfunction.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QXmlStreamReader>
#include <QtTest>

using namespace ReportXml;

namespace {

// A user function that carries nothing but an access level. Its updateValue() is empty because the
// tests here look only at how the panel shows the function's id.
class AccessFunction : public VedadoUserFunction
{
public:
    explicit AccessFunction(UserAccess access) { setUserAccess(access); }
    void updateValue(VedadoItem *, VedadoOutput *, VedadoEvaluator *) override {}
};

/// The attributes of the first element of that name in a saved report.
QXmlStreamAttributes savedAttributes(const QString &fileName, const QString &element)
{
    QFile file(fileName);
    // A file that can't be opened gives an empty set, so the failure shows up where the caller
    // compares values.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == element)
            return reader.attributes();
        if (!reader.isStartElement())
            reader.readNext();
    }
    return {};
}

// One rectangle, which becomes m_shape, and a descriptor whose value "old"
// theSectionHostMovesItsOwnFields() expects to find in the panel.
QString itemsReport()
{
    return report(band("reportheader", element("rectangle", box(0)), "descriptor='old'"));
}

} // namespace

class TestPrintWhenPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
    }

    void init()
    {
        // Cleared before the window is built, so that stored settings do not carry over from one
        // test to the next.
        QSettings().clear();
        QFile file(m_folder.filePath("items.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(itemsReport().toUtf8());
        // Closed first so that the whole text is on disk when the window opens it.
        file.close();
        m_window = std::make_unique<DIZMainWindow>();
        m_window->open(file.fileName());
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        m_section = m_document->reportDef()->reportHeader();
        QVERIFY(m_section);
        // On the designer's scene the items are the scene's.
        for (QGraphicsItem *item : m_section->items())
            if (auto shape = dynamic_cast<VedadoRectItem *>(item))
                m_shape = shape;
        QVERIFY(m_shape);
    }

    // The document, section and shape pointers are not reset here, so they may be used only
    // between init() and this point.
    void cleanup() { m_window.reset(); }

    void modesEnablePages_data()
    {
        QTest::addColumn<int>("mode");
        // One flag for each page, in the order of the list in modesEnablePages(): id, print when,
        // HTML, dynamic position, shape, TOC.
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QString>("current");
        QTest::newRow("item") << int(DIZPrintWhenPanel::ItemMode) << QList<bool>{true, true, true, true, false, false}
                              << "tabId";
        QTest::newRow("shape") << int(DIZPrintWhenPanel::ShapeMode) << QList<bool>{true, true, true, true, true, false}
                               << "tabId";
        // The id page is disabled for a section, so the panel has to move on to the print
        // condition page.
        QTest::newRow("section") << int(DIZPrintWhenPanel::SectionMode)
                                 << QList<bool>{false, true, true, false, false, true} << "tabPrintWhen";
        // 7 is no known mode and must give the same pages as ItemMode.
        QTest::newRow("unknown") << 7 << QList<bool>{true, true, true, true, false, false} << "tabId";
    }

    void modesEnablePages()
    {
        QFETCH(int, mode);
        QFETCH(QList<bool>, enabled);
        QFETCH(QString, current);
        DIZPrintWhenPanel panel;
        QCOMPARE(panel.objectName(), "DIZPrintWhenPanelUI");
        panel.setMode(DIZPrintWhenPanel::Mode(mode));
        const QList<QWidget *> pages = {panel.tabId,     panel.tabPrintWhen, panel.tabHtml,
                                        panel.tabDynPos, panel.tabShape,     panel.tabTOC};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages.at(i)->isEnabled(), enabled.at(i));
        QCOMPARE(panel.tabWidget->currentWidget()->objectName(), current);
    }

    // Pins down object names and grid positions in the form. Renaming a layout or moving the print
    // condition out of row 1, column 0 fails here.
    void theFormKeepsItsNamedCells()
    {
        DIZPrintWhenPanel panel;
        auto grid = panel.findChild<QGridLayout *>("gridLayout_3");
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(1, 0)->widget(), panel.printWhen);
        QCOMPARE(panel.findChildren<QGridLayout *>("gridLayout").size(), 1);
        QCOMPARE(panel.spZoneID->maximum(), 99);
        QCOMPARE(panel.printWhen->toolTip(), "Print only when expression is true");
    }

    void theIdFieldsGrowWithThePanel()
    {
        DIZPrintWhenPanel panel;
        // Much wider than needed, so there is spare room to share out between the columns.
        panel.resize(1000, panel.sizeHint().height());
        panel.show();
        // Cell and widget sizes are valid only once the panel has been shown and laid out.
        QTRY_VERIFY(panel.itemID->isVisible());
        const auto grid = panel.findChild<QGridLayout *>("gridLayout_2");
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), panel.itemID);
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), panel.functionID);
        // The fields take most of the room; the gap before the zone is the rest.
        const int gap = grid->cellRect(0, 2).width();
        // With a gap of 100 pixels, for example, the field must be wider than 200.
        QVERIFY2(panel.itemID->width() > 2 * gap, qPrintable(QString("%1 %2").arg(panel.itemID->width()).arg(gap)));
        QCOMPARE(panel.functionID->width(), panel.itemID->width());

        // At its narrowest every tab is still shown whole.
        panel.resize(panel.minimumSizeHint());
        QTabBar *tabs = panel.tabWidget->tabBar();
        // Waits for the new size before measuring, and also shows that the panel can really get as
        // narrow as its hint.
        QTRY_COMPARE(panel.width(), panel.minimumSizeHint().width());
        QVERIFY(tabs->tabRect(tabs->count() - 1).right() < tabs->width());
    }

    void optionsReachTheItemAndTheFile()
    {
        QDialog host;
        // The host is the parent and deletes the panel, so there is no delete here.
        auto panel = new DIZPrintWhenPanel(&host);
        panel->setMode(DIZPrintWhenPanel::ShapeMode);
        panel->setOptions(m_shape, m_document);
        // The colour and line fields are handled apart from the common ones, so a shape needs this
        // call as well as setOptions().
        panel->setShapeOptions(m_shape, m_document);
        QCOMPARE(panel->document(), m_document);
        const QList<QPair<QLineEdit *, QString>> texts = {{panel->printWhen, "$P{show} == 1"},
                                                          {panel->itemID, "box1"},
                                                          {panel->htmlOptions, "class='x'"},
                                                          {panel->functionID, "fn"},
                                                          {panel->dynX, "$P{x}"},
                                                          {panel->dynY, "2"},
                                                          {panel->dynWidth, "3"},
                                                          {panel->dynHeight, "4"},
                                                          {panel->dynFillColor, "'red'"},
                                                          {panel->dynLineColor, "'blue'"},
                                                          {panel->dynLineWidth, "0.5"}};
        // Typed key by key, so each edit goes through the same signals as real typing. It is
        // cleared first because typing adds to the text already there.
        for (const auto &[edit, text] : texts) {
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        panel->spZoneID->setValue(7);
        // Aimed at the box near the left edge. The centre of a wide check box can lie beyond its
        // label, where a click does nothing.
        QTest::mouseClick(panel->cbPageBreak, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(panel->dynOffset, Qt::LeftButton, {}, QPoint(4, 4));

        // Shape mode writes only the common fields through getOptions().
        panel->getOptions(m_shape);
        QCOMPARE(m_shape->printWhen(), "$P{show} == 1");
        // The field already holds 'red', but the fill colour reaches the item only through
        // getShapeOptions().
        QCOMPARE(m_shape->dynamicFillColor(), "");
        panel->getShapeOptions(m_shape);
        // The item was changed directly and not through an undo command, so the document has to be
        // told before it is saved.
        m_document->setDocumentModified();
        QVERIFY(m_window->save());

        const QXmlStreamAttributes saved = savedAttributes(m_folder.filePath("items.rdx"), "rectangle");
        // Names as written to the file, which can differ from those of the widgets: functionID,
        // for one, is saved as funcID.
        const QList<QPair<QString, QString>> expected = {{"printWhen", "$P{show} == 1"},
                                                         {"id", "box1"},
                                                         {"htmlOptions", "class='x'"},
                                                         {"funcID", "fn"},
                                                         {"dynPosX", "$P{x}"},
                                                         {"dynPosY", "2"},
                                                         {"dynWidth", "3"},
                                                         {"dynHeight", "4"},
                                                         {"dynFillColor", "'red'"},
                                                         {"dynLineColor", "'blue'"},
                                                         {"dynLineWidth", "0.5"},
                                                         {"zoneID", "7"}};
        for (const auto &[name, value] : expected)
            QVERIFY2(saved.value(name) == value, qPrintable(name + "=" + saved.value(name).toString()));
        // For the two flags it is enough that the attribute is there; their values are checked on
        // the item.
        QVERIFY(saved.hasAttribute("pageBreakAfter") && saved.hasAttribute("dynOffset"));
        QVERIFY(m_shape->pageBreakAfter() && m_shape->isDynamicOffset());
    }

    void theSectionHostMovesItsOwnFields()
    {
        DIZPrintWhenPanel panel;
        panel.setMode(DIZPrintWhenPanel::SectionMode);
        // A section host has no item to pass, so a null item must be accepted and the document
        // still taken over.
        panel.setOptions(nullptr, m_document);
        QCOMPARE(panel.document(), m_document);
        panel.setTocDescriptor(m_section->descriptor());
        QCOMPARE(panel.tocDescriptor->text(), "old");
        panel.tocDescriptor->clear();
        QTest::keyClicks(panel.tocDescriptor, "$D{rows.col0}");
        // The host copies the descriptor itself in both directions, as getOptions() plays no part
        // in section mode here.
        m_section->setDescriptor(panel.tocDescriptor->text());
        m_document->setDocumentModified();
        QVERIFY(m_window->save());
        QCOMPARE(savedAttributes(m_folder.filePath("items.rdx"), "reportheader").value("descriptor"), "$D{rows.col0}");
    }

    // Covers two kinds of cancel: closing the host without reading the panel, and rejecting the
    // editors opened from the panel's buttons. The same editors are then accepted, to show that
    // the buttons do write back.
    void cancelChangesNothing()
    {
        const QString before = m_shape->printWhen();
        {
            QDialog host;
            auto panel = new DIZPrintWhenPanel(&host);
            panel->setOptions(m_shape, m_document);
            QTest::keyClicks(panel->printWhen, "1 == 2");
            QTest::keyClicks(panel->dynX, "9");
            // Nothing calls getOptions(), so what was typed goes away with the panel.
            host.reject();
        }
        QCOMPARE(m_shape->printWhen(), before);
        QCOMPARE(m_shape->dynamicX(), "");

        QWidget host;
        auto panel = new DIZPrintWhenPanel(&host);
        panel->setOptions(m_shape, m_document);
        panel->printWhen->setText("1 == 1");
        panel->htmlOptions->setText("a");
        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            QCOMPARE(builder->sourceType(), int(VedadoItem::Expression));
            QCOMPARE(builder->expression(), "1 == 1");
            auto types = builder->findChild<DIZItemSourceTypeCombo *>("comboSt");
            auto model = qobject_cast<QStandardItemModel *>(types->model());
            // The combo's rows follow the enum values, so the value serves as the row number. A
            // print condition can't be a data source, so that row is disabled.
            QVERIFY(!model->item(VedadoItem::DataSource)->isEnabled());
            builder->setExpression("changed");
            builder->reject();
        });
        driver.then([](QWidget *dialog) {
            auto editor = qobject_cast<DIZCodeEditDialog *>(dialog);
            QVERIFY(editor);
            QCOMPARE(editor->codeText(), "a");
            editor->setCodeText("b");
            editor->reject();
        });
        // The clicks must come in the order of the queued steps, the expression builder first and
        // the code editor second. Each click returns once its dialog has closed, so pending() can
        // be checked straight away.
        QTest::mouseClick(panel->btnEditPrintWhen, Qt::LeftButton);
        QTest::mouseClick(panel->btnEditHtmlOpt, Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(panel->printWhen->text(), "1 == 1");
        QCOMPARE(panel->htmlOptions->text(), "a");

        driver.then([](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            // An empty expression that is accepted must clear the field; it is a valid answer and
            // not the same as a cancel.
            builder->setExpression(QString());
            ModalDriver::clickButton(builder, QDialogButtonBox::Ok);
        });
        driver.then([](QWidget *dialog) {
            auto editor = qobject_cast<DIZCodeEditDialog *>(dialog);
            QVERIFY(editor);
            editor->setCodeText("b");
            editor->accept();
        });
        QTest::mouseClick(panel->btnEditPrintWhen, Qt::LeftButton);
        QTest::mouseClick(panel->btnEditHtmlOpt, Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(panel->printWhen->text(), "");
        QCOMPARE(panel->htmlOptions->text(), "b");
        // No other dialog may have turned up during the whole test.
        QVERIFY(driver.unexpected().isEmpty());
    }

    void userFunctionAccess_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("hidden") << "hidden" << false << false;
        QTest::newRow("read only") << "locked" << true << true;
        QTest::newRow("full") << "full" << true << false;
        // An id with no function behind it is shown and can be edited, just as with full access.
        QTest::newRow("not registered") << "other" << true << false;
    }

    void userFunctionAccess()
    {
        QFETCH(QString, function);
        QFETCH(bool, visible);
        QFETCH(bool, readOnly);
        // These are locals handed over by address, so the definition must not use them after this
        // test returns.
        AccessFunction hidden(VedadoUserFunction::Hidden);
        AccessFunction locked(VedadoUserFunction::ReadOnly);
        AccessFunction full(VedadoUserFunction::FullAccess);
        // The functions go into the window's dummy definition, not into m_document's, and the
        // panel is expected to find the access level there.
        VedadoDef *designer = m_window->dummyReportDef();
        designer->addUserFunction("hidden", &hidden);
        designer->addUserFunction("locked", &locked);
        designer->addUserFunction("full", &full);
        m_shape->setFunctionId(function);
        QWidget host;
        auto panel = new DIZPrintWhenPanel(&host);
        panel->setOptions(m_shape, m_document);
        // The host is never shown, so isVisible() would be false in each case. isVisibleTo() tells
        // whether the field would appear if the host did.
        QCOMPARE(panel->functionID->isVisibleTo(&host), visible);
        QCOMPARE(panel->labelFunctionId->isVisibleTo(&host), visible);
        QCOMPARE(panel->functionID->isReadOnly(), readOnly);
        // The item's id is emptied so that getOptions() has to put it back. This shows that a
        // hidden or read-only field still keeps its id when the panel is read.
        m_shape->setFunctionId(QString());
        panel->getOptions(m_shape);
        QCOMPARE(m_shape->functionId(), function);
        designer->addUserFunctions({});
    }

private:
    QTemporaryDir m_folder;
    // Declared after the folder, so the window is destroyed before the folder is removed.
    std::unique_ptr<DIZMainWindow> m_window;
    DIZDocument *m_document = nullptr;
    // Borrowed from the open document, like m_shape below, and fetched again by init() for each
    // test.
    VedadoSection *m_section = nullptr;
    VedadoRectItem *m_shape = nullptr;
};

QTEST_MAIN(TestPrintWhenPanel)
#include "tst_printwhenpanel.moc"
