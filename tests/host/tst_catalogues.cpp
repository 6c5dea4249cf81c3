/*
 * Checks the translation catalogues from two sides. One test has lupdate collect the texts of the
 * source folders and looks each of them up in the catalogues; the others build widgets and compare
 * the texts they show. An InstalledCatalogue applies to its own scope, so one test's language does
 * not reach the next. The last test lets the grid install its catalogue itself, which outlives the
 * test, so new tests belong before it.
 */
#include "Files.h"
#include "Tools.h"

#include <KrvGrid.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <ZCBarCode.h>
#include <ZCDockWidget.h>
#include <ZCInputDialog.h>
#include <ZCMainWindow.h>
#include <ZCProgressWidget.h>
#include <ZCSimpleWizard.h>
#include <ZTextEdit.h>
#include <dizdatasourcetree.h>
#include <vedado.h>
#include <vedadopreviewwindow.h>

#include <QtTest>
#include <QtWidgets>

namespace {

// One text as lupdate finds it, with the three parts that QTranslator::translate() looks it up by.
// The order of the members matters: they are filled and unpacked by position.
struct SourceText
{
    QByteArray context;
    QString text;
    QByteArray disambiguation;
};

// Reads a TS file in one pass. A context's name stands before its messages, and a message's source
// before its comment, so the last name read belongs to the texts that follow, and a comment to the
// text appended last.
QVector<SourceText> readSourceTexts(const QString &path)
{
    QVector<SourceText> texts;
    QByteArray context;
    QXmlStreamReader xml(readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "name")
            context = xml.readElementText().toUtf8();
        else if (xml.name() == "source")
            texts.append({context, xml.readElementText(), {}});
        else if (xml.name() == "comment")
            texts.last().disambiguation = xml.readElementText().toUtf8();
    }
    return texts;
}

/// What a translation must keep: placeholders, the mark of an accelerator, tags, file patterns and line breaks.
QStringList marksOf(const QString &text)
{
    // An accelerator may be a letter of any alphabet.
    static const QRegularExpression mark(R"(%L?(\d+|n)|&(?=\w)|</?\w+>|\*\.\w+|\n)",
                                         QRegularExpression::UseUnicodePropertiesOption);
    // The letter after an accelerator's mark is not captured, so "&File" and "&Archivo" both give
    // "&".
    QStringList marks;
    for (auto matches = mark.globalMatch(text); matches.hasNext();)
        marks << matches.next().captured();
    // A translation may put its placeholders in another order: "%1 of %2" and "%2: %1" give the
    // same list. Repeated marks stay in it, so their number counts too.
    marks.sort();
    return marks;
}

/// Loads a catalogue as a host does, and has it installed while it lives. The grid's catalogues have a folder of
/// their own and are named by the locale alone.
class InstalledCatalogue : public QTranslator
{
public:
    // An empty name leaves out the prefix and the underscore: "zclgui" with zh_CN looks for
    // zclgui_zh_CN, an empty name for zh_CN. A missing catalogue ends the whole run, as the checks
    // after it would compare untranslated texts.
    InstalledCatalogue(const QString &name, const QString &locale, const QString &folder = ":/translations")
    {
        if (!load(QLocale(locale), name, name.isEmpty() ? QString() : "_", folder))
            qFatal("There is no catalogue %s for %s.", qPrintable(name), qPrintable(locale));
        QCoreApplication::installTranslator(this);
    }
};

// The least that makes a wizard to read texts from: three blank pages and a title that counts its
// steps, as in "Import - Step 1 of 3".
class Wizard : public ZCSimpleWizard
{
public:
    Wizard()
    {
        setBaseTitle("Import");
        setStepInTitle(true);
        setNumPages(3);
    }

protected:
    QWidget *createPage(int) override { return new QWidget; }
};

// Searches children at any depth and reads the property by name, so that one function serves
// buttons, actions and tool bars. The texts are copies, so `widget` may be a temporary. A property
// that the child lacks gives an empty text.
template <typename Child>
QStringList textsOf(const QWidget &widget, const char *property = "text")
{
    QStringList texts;
    for (const Child *child : widget.findChildren<Child *>())
        texts << child->property(property).toString();
    return texts;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("catalogues");
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QStringList>("folders");
        // A row ties a catalogue to the folders whose texts it must hold. The texts of a folder
        // that is in no row go unchecked.
        QTest::newRow("platform") << "zclgui"
                                  << ":/translations" << QStringList{"en_US", "zh_CN"}
                                  << QStringList{"../../foundation", "../../controls", "../../integration"};
        QTest::newRow("engine and designer")
            << "vedado"
            << ":/translations" << QStringList{"es_ES", "zh_CN"} << QStringList{"../../Vedado", "../../reportdesigner"};
        QTest::newRow("grid") << QString() << ":/translations/grid"
                              << QStringList{"de_DE", "es_ES", "fr_FR", "it_IT", "pl_PL", "ru_RU"}
                              << QStringList{"../../gridkit"};
    }

    // Works from a fresh TS file, so the texts are those of the sources as they stand now. Faults
    // are gathered over the row's locales and printed together, so that one run lists everything
    // to translate.
    void everyTextIsTranslated()
    {
        QFETCH(QString, name);
        QFETCH(QString, catalogues);
        QFETCH(QStringList, locales);
        QFETCH(QStringList, folders);
        const QTemporaryDir scratch;
        const QString path = scratch.filePath("texts.ts");
        const ToolResult lupdate = runTool(LUPDATE_PROGRAM, folders + QStringList{"-ts", path});
        QCOMPARE(lupdate.exitCode, 0);

        // It warns of a text whose context at run time is not the one it found, as in a class without Q_OBJECT.
        // It also takes a digit separator for the start of a character, which is harmless.
        QStringList faults = QString::fromUtf8(lupdate.errors).split('\n', Qt::SkipEmptyParts);
        // The pattern matches lines without that phrase, so filter() drops the harmless warnings
        // and keeps the rest as faults.
        faults = faults.filter(QRegularExpression(R"(^(?!.*Unterminated C\+\+ character))"));

        const QVector<SourceText> sources = readSourceTexts(path);
        // With no texts the loops below would find no fault, and the test would pass without
        // having checked anything.
        QVERIFY(!sources.isEmpty());
        for (const QString &locale : qAsConst(locales)) {
            const InstalledCatalogue catalogue(name, locale, catalogues);
            for (const auto &[context, text, disambiguation] : sources) {
                // Asks this catalogue directly. QCoreApplication::translate() would fall back to
                // the source text and hide a missing entry; here that comes back empty.
                const QString translation = catalogue.translate(context, text.toUtf8(), disambiguation);
                const QString entry = QString("%1, %2: \"%3\"").arg(catalogue.filePath(), context, text);
                if (translation.isEmpty())
                    faults << entry + " has no translation; CONTRIBUTING.md says how to add it.";
                else if (marksOf(translation) != marksOf(text))
                    faults << entry + " differs in its placeholders or accelerator from " + translation;
            }
        }
        for (const QString &fault : qAsConst(faults))
            qWarning().noquote() << fault;
        QVERIFY(faults.isEmpty());
    }

    void dialogsSpeakEnglish()
    {
        // The table above names en_US; asking for en_GB shows that another English locale finds a
        // catalogue too.
        const InstalledCatalogue catalogue("zclgui", "en_GB");
        const Wizard wizard;
        QCOMPARE(wizard.windowTitle(), "Import - Step 1 of 3");
        QStringList buttons = textsOf<QPushButton>(wizard);
        // The order of the child widgets does not matter here. Sorted by character code, "&" comes
        // before "<", and both before the letters.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&Finish", "< Bac&k", "Cancel", "Next >"}));

        ZCInputPasswordDialog password;
        password.OpenAndDelete();
        QCOMPARE(password.windowTitle(), "Protected project");
        QCOMPARE(password.labelText(), "Introduce password");
        QVERIFY(textsOf<QAction>(ZTextEdit()).contains("&Bold"));
    }

    // A table names its context by hand, so nothing but a run shows that it is the one looked up.
    void textsKeptInTablesAreTranslated()
    {
        const InstalledCatalogue catalogue("zclgui", "zh_CN");
        QCOMPARE(ZCBarCode::GetDescripcionTipo(6), "库德巴码");

        ZCProgressWidget progress;
        // Calls the slot directly, so no real work has to be started to see the label.
        progress.onProgressChanged(ZCProgressWidget::Starting);
        QCOMPARE(progress.GetLabel()->text(), "正在启动...");

        ZCMainWindow window;
        auto *dock = new ZCDockWidget("Notes", &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->SetAutoOcultable(true, false);
        // The text looked for is the title of a tool bar, not a caption, hence the other property.
        QVERIFY(textsOf<QToolBar>(window, "windowTitle").contains("左侧停靠窗口"));
    }

    void engineSpeaks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("dataSources");
        // Mexican Spanish, where the table above names es_ES: the catalogue must be found by its
        // language. The error ends in a space because the file's name follows it.
        QTest::newRow("Spanish") << "es_MX"
                                 << "Página siguiente"
                                 << "No se puede abrir el archivo "
                                 << "Orígenes de datos";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "下一页"
                                 << "无法打开文件 "
                                 << "数据源";
    }

    void engineSpeaks()
    {
        QFETCH(QString, locale);
        QFETCH(QString, action);
        QFETCH(QString, error);
        QFETCH(QString, dataSources);
        const InstalledCatalogue catalogue("vedado", locale);
        QVERIFY(textsOf<QAction>(VedadoPreviewWindow()).contains(action));
        QCOMPARE(DIZDataSourceTree().topLevelItem(0)->text(0), dataSources);

        Vedado report;
        // The file is missing on purpose, so that running the report leaves an error to read.
        report.setReportFile("/missing.rdx");
        const QTemporaryDir scratch;
        report.runReportToPdf(scratch.filePath("report.pdf"));
        QCOMPARE(report.lastErrorMsg(), error + "/missing.rdx");
    }

    // Last: the grid keeps the first catalogue it installs for the rest of the process.
    void gridFindsItsCatalogueByLanguage()
    {
        QLocale::setDefault(QLocale("pt_BR"));
        // No Brazilian Portuguese catalogue is listed for the grid. This attempt has to come
        // before the Polish one, after which the grid would keep what it has.
        QVERIFY(!Korvan::Grid::loadTranslation());
        QLocale::setDefault(QLocale("pl_PL"));
        QVERIFY(Korvan::Grid::loadTranslation());
        QCOMPARE(Korvan::Grid::tr_compatible("Columns"), "Kolumny");
        Korvan::Grid grid;
        grid.setViewType(Korvan::Grid::BandedTableView);
        QCOMPARE(grid.rootView()->optionsref()->newRowText(), "Kliknij tutaj, aby dodać nowy wiersz");
        // The default locale belongs to the process, so it is not left on Polish.
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
