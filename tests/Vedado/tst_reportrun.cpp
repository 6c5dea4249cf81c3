#include "Files.h"
#include "RecordingOutput.h"
#include "ReportXml.h"

#include <vedado.h>
#include <vedadodef.h>
#include <vedadoevaluator.h>
#include <vedadofactory.h>
#include <vedadonulloutput.h>
#include <vedadosection.h>
#include <vedadosource.h>
#include <vedadosourcefactory.h>
#include <vedadostringlistdatasource.h>

#include <QInputDialog>
#include <QPainter>
#include <QtTest>

using namespace ReportXml;

namespace {

/// One page for each row.
QString listing(const QString &text = "$D{col1}", const QString &options = {})
{
    return report(band("pagefooter", {}) + details(detail(field(text), "height='60' descriptor='row&#9;$D{col1}'")),
                  options);
}

QString contents(const QString &file, const QString &more = {})
{
    return "<tocGen>true</tocGen><tocSectionTypes>4</tocSectionTypes>" + element("tocFile", {}, file) + more;
}

struct Fixture
{
    explicit Fixture(const QString &xml = listing(), int rows = 2)
    {
        vedado.setReportDefXml(xml);
        vedado.addStringList("rows", numberedRows(rows));
        vedado.setOutput(&output);
    }

    /// The error, or else what this run printed.
    QString run()
    {
        output.marks.clear();
        output.calls.clear();
        output.pageCount = 0;
        vedado.runReport();
        return vedado.hasError() ? vedado.lastErrorMsg() : output.text();
    }

    RecordingOutput output;
    Vedado vedado;
};

void whenAsked(const std::function<void(QInputDialog *)> &answer)
{
    QTimer::singleShot(0, [answer] { answer(qobject_cast<QInputDialog *>(QApplication::activeModalWidget())); });
}

} // namespace

/// The report object: its inputs, batches, signals and errors, the output's base class and the table of contents.
class TestReportRun : public QObject
{
    Q_OBJECT

private slots:
    void pageRanges_data();
    void pageRanges();
    void outputTakesOptions();
    void rotationKeepsThePageInView_data();
    void rotationKeepsThePageInView();
    void printsOnlyTheRange();
    void reportsProgress();
    void refusedRuns();
    void failedTemplateSectionLeavesError();
    void batchWithCopies();
    void batchOfReportObjects();
    void cancelEndsTheBatch();
    void runsStartAfresh();
    void asksForParameters();
    void asksEachTypeInAWindowOfItsSize_data();
    void asksEachTypeInAWindowOfItsSize();
    void usesFactories();
    void contentsListSectionsOnce();
    void secondPassPrintsContents();
    void contentsStayInTemporaryFolder();
};

void TestReportRun::pageRanges_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("all") << "" << QList<int>{1, 2, 3, 4, 5, 99999};
    QTest::newRow("list") << "1,, 3-5" << QList<int>{1, 3, 4, 5};
    QTest::newRow("backwards") << "5-3,2" << QList<int>{2};
    QTest::newRow("no number") << "x" << QList<int>{};
    QTest::newRow("huge") << "4-2147483647" << QList<int>{4, 5, 99999};
}

void TestReportRun::pageRanges()
{
    QFETCH(QString, ranges);
    RecordingOutput output;
    output.setPageRanges(ranges);
    QList<int> pages;
    for (int page : {1, 2, 3, 4, 5, 99999, 100000}) {
        if (output.isPageInRange(page))
            pages += page;
    }
    QTEST(pages, "pages");
    QCOMPARE(output.isPageInRange(0), pages.contains(1));
    QCOMPARE(output.pageRangeList().contains(4), !ranges.isEmpty() && pages.contains(4));
}

void TestReportRun::outputTakesOptions()
{
    VedadoPageOption option;
    RecordingOutput output;
    output.setPageOption(option);
    QCOMPARE(output.resolution(), 254);
    option.setPrintResolution(std::numeric_limits<int>::max());
    output.setPageOption(option);
    QCOMPARE(output.resolution(), 32767);
    option.setPrintResolution(300);
    output.setPageOption(option);
    QCOMPARE(output.resolution(), 300);
    option.setPrintResolution(600);
    output.setOutput(VedadoOutput::Preview);
    output.setPageOption(option);
    QCOMPARE(output.resolution(), 300);

    const VedadoNullOutput null(&output);
    QCOMPARE(null.resolution(), 300);
    QVERIFY(!null.isPageInRange(0) && !null.isPageInRange(1));

    QImage unusable;
    output.setPainter(new QPainter);
    QVERIFY(!output.beginPainter(&unusable));
    QCOMPARE(output.lastError(), "device painter cannot begin");
}

void TestReportRun::rotationKeepsThePageInView_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<QPointF>("corner");
    const QRectF wide(0, 0, 2970, 2100);
    const QRectF high(0, 0, 2100, 2970);
    QTest::newRow("45") << 45 << wide << wide.topLeft();
    QTest::newRow("90") << 90 << high << high.topRight();
    QTest::newRow("180") << 180 << wide << wide.bottomRight();
    QTest::newRow("270") << 270 << high << high.bottomLeft();
    QTest::newRow("-90") << -90 << high << high.bottomLeft();
}

void TestReportRun::rotationKeepsThePageInView()
{
    QFETCH(int, angle);
    RecordingOutput output;
    output.option()->setOrientation(VedadoPrinter::Landscape);
    output.setRotationAngle(angle);
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    output.rotatePainter(&painter);
    QTEST(painter.transform().mapRect(QRectF(0, 0, 2970, 2100)), "page");
    QTEST(painter.transform().map(QPointF()), "corner");
}

void TestReportRun::printsOnlyTheRange()
{
    Fixture fixture(listing("$D{col1}of$V{pagecount}", "<doublePass>true</doublePass>"), 6);
    fixture.vedado.setPageRanges("2,4-5");
    QCOMPARE(fixture.run(), "2of6 / 4of6 / 5of6");
    QCOMPARE(fixture.vedado.pageCount(), 6);
    fixture.vedado.setPageRanges("1");
    QCOMPARE(fixture.run(), "1of6");

    fixture.vedado.setReportDefXml(listing());
    fixture.vedado.setPageRanges({});
    fixture.output.setPageTo(2);
    QSignalSpy pages(&fixture.vedado, qOverload<int>(&Vedado::pageProgress));
    QCOMPARE(fixture.run(), "1 / 2");
    QVERIFY(pages.size() <= 3);
}

void TestReportRun::reportsProgress()
{
    Fixture fixture;
    const Vedado *vedado = &fixture.vedado;
    QStringList log;
    const auto note = [&log](const QString &text) { log += text; };
    connect(vedado, &Vedado::reportStarts, [&] { note("starts"); });
    connect(vedado, &Vedado::reportDefChange, [&](VedadoDef *def) { note(def->option()->reportName()); });
    connect(vedado, &Vedado::dataSourceOpen, note);
    connect(vedado, &Vedado::dataSourceOpened, note);
    connect(vedado, &Vedado::dataRowCount, [&](int rows) { note(QString("%1 rows").arg(rows)); });
    connect(vedado, qOverload<int>(&Vedado::dataRowProgress), [&](int row) { note(QString("row %1").arg(row)); });
    connect(vedado, &Vedado::sectionProgress, note);
    connect(vedado, qOverload<const QString &>(&Vedado::pageProgress), note);
    connect(vedado, &Vedado::reportEnds, [&] { note("ends"); });

    fixture.run();
    QCOMPARE(log, QStringList({"starts", "Test", "Opening data source: rows", "Data source opened: rows", "2 rows",
                               "Report is running (page 1)...", "Detail1", "row 1", "Detail1",
                               "Report is running (page 2)...", "ends"}));
    QCOMPARE(fixture.output.calls, QStringList({"setup", "begin", "end", "cleanup"}));
    QVERIFY(vedado->reportDone());
}

void TestReportRun::refusedRuns()
{
    Fixture fixture(listing().chopped(30));
    QVERIFY(fixture.run().startsWith("Parse error in file "));
    QVERIFY(fixture.output.calls.isEmpty());

    fixture.vedado.setOutput(nullptr);
    QVERIFY(!fixture.vedado.runReport());
    QVERIFY(fixture.vedado.lastErrorMsg().startsWith("Parse error"));
    QVERIFY(!fixture.vedado.runReport(false, false, false));
    QCOMPARE(fixture.vedado.lastErrorMsg(), "No report output defined.");

    fixture.vedado.setOutput(&fixture.output);
    fixture.vedado.setReportDefXml(listing());
    fixture.output.acceptsSetup = false;
    QVERIFY(!fixture.vedado.runReport());
    QCOMPARE(fixture.output.calls, QStringList({"setup", "cleanup"}));

    fixture.output.acceptsSetup = true;
    const auto jam = connect(&fixture.vedado, &Vedado::dataRowCount, [&] { fixture.output.setError("Paper jam"); });
    QCOMPARE(fixture.run(), "Paper jam");
    disconnect(jam);
    QCOMPARE(fixture.run(), "1 / 2");
}

void TestReportRun::failedTemplateSectionLeavesError()
{
    Fixture fixture;
    fixture.output.setDocumentTemplateBased(true); // The base class refuses every section.
    QCOMPARE(fixture.run(), "Cannot render section: Detail1");
}

void TestReportRun::batchWithCopies()
{
    const QTemporaryDir folder;
    const QString text = "$P{name}:$V{reportno}/$V{reportcount}:$V{currentcopy}:$V{pageno}:$V{gpageno}";
    Fixture fixture({}, 1);
    fixture.vedado.addParameter("name", "a");
    fixture.vedado.setReportBatch({listing(text, "<doublePass>true</doublePass>")});
    fixture.vedado.addReportToBatch(writeFile(folder.filePath("b.rdx"), listing(text).toUtf8()), {{"name", "b"}});
    fixture.vedado.addReportToBatch(listing(text));
    fixture.vedado.setForceCopies(2);
    QSignalSpy entries(&fixture.vedado, &Vedado::batchReportRunning);
    QCOMPARE(fixture.run(), "a:1/3:0:1:1 / a:1/3:1:1:2 / b:2/3:0:1:3 / b:2/3:1:1:4 / b:3/3:0:1:5 / b:3/3:1:1:6");
    QCOMPARE(entries.size(), 3);
}

void TestReportRun::batchOfReportObjects()
{
    Fixture first(listing("$P{name}$D{col1}"), 1);
    first.vedado.addParameter("name", "a");
    Fixture second;
    Fixture batch;
    batch.vedado.addReportToBatch(&first.vedado);
    batch.vedado.addReportToBatch(&second.vedado);
    QCOMPARE(batch.run(), "a1 / 1 / 2");

    Vedado withoutSource;
    batch.vedado.addReportToBatch(&withoutSource);
    QCOMPARE(batch.run(), "Report 3 of the batch has no report source.");
}

void TestReportRun::cancelEndsTheBatch()
{
    Fixture fixture({}, 3);
    fixture.vedado.setReportBatch({listing(), listing(), listing()});
    fixture.vedado.setForceCopies(2);
    fixture.vedado.setProcessEvents(true);
    const auto button = connect(&fixture.vedado, qOverload<int>(&Vedado::pageProgress), [&](int page) {
        if (page == 8)
            QMetaObject::invokeMethod(&fixture.vedado, "cancel", Qt::QueuedConnection);
    });
    QCOMPARE(fixture.run(), "Report process cancelled.");
    QVERIFY(fixture.vedado.reportDone());
    QCOMPARE(fixture.output.pageCount, 8);
    QCOMPARE(fixture.output.calls.mid(6), QStringList({"setup", "begin", "end of batch", "cleanup"}));

    disconnect(button);
    fixture.vedado.cancel();
    QVERIFY(!fixture.run().contains("cancelled"));
    QCOMPARE(fixture.output.pageCount, 18);
}

void TestReportRun::runsStartAfresh()
{
    Fixture fixture(listing("$V{lang}", "<language>en,de</language><dpi>300</dpi><customdata>x</customdata>"), 1);
    VedadoStringListDataSource hostSource;
    hostSource.setID("rows");
    fixture.vedado.addDataSource(&hostSource);
    VedadoEvaluator evaluator;
    fixture.vedado.setEvaluator(&evaluator);
    fixture.vedado.setCurrentLanguage("de");
    fixture.vedado.setCountry(QLocale::Austria);
    QString seen;
    connect(&fixture.vedado, &Vedado::reportDefChange, [&](VedadoDef *def) {
        seen = QString("%1 %2 %3")
                   .arg(QLocale().name(), def->option()->customData())
                   .arg(def->option()->printResolution());
    });

    const QLocale before;
    QCOMPARE(fixture.run(), "de");
    QCOMPARE(seen, "de_AT x 300");
    QCOMPARE(QLocale(), before);
    QVERIFY(!evaluator.director());

    fixture.vedado.setReportDefXml(listing());
    QCOMPARE(fixture.run(), "1");
    QCOMPARE(seen, "de_AT  -1");
    QCOMPARE(fixture.vedado.dataSource("rows"), &hostSource);
    QVERIFY(fixture.vedado.reportDef()->details().isEmpty());
}

void TestReportRun::asksForParameters()
{
    Fixture fixture(listing("$P{year}$P{other}"), 1);
    fixture.vedado.addParameter("year", "{GET}");
    fixture.vedado.addParameter("year_DEFAULT", 2020);
    fixture.vedado.addParameter("other", "{get}");

    whenAsked([](QInputDialog *dialog) { dialog->reject(); });
    QCOMPARE(fixture.run(), "Parameter year input is cancelled by the user.");

    QString question;
    whenAsked([&](QInputDialog *dialog) {
        question = dialog->windowTitle() + '/' + dialog->labelText();
        dialog->setIntValue(dialog->intValue() + 1);
        dialog->accept();
    });
    QCOMPARE(fixture.run(), "2021{get}");
    QCOMPARE(question, "Get parameter/year:");
}

void TestReportRun::asksEachTypeInAWindowOfItsSize_data()
{
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");

    QTest::newRow("int") << QVariant(2020) << int(QInputDialog::IntInput) << "2020"
                         << "2021";
    QTest::newRow("double") << QVariant(2.5) << int(QInputDialog::DoubleInput) << "2.5"
                            << "3.5";
    QTest::newRow("text") << QVariant("north") << int(QInputDialog::TextInput) << "north"
                          << "north!";
    QTest::newRow("none") << QVariant() << int(QInputDialog::TextInput) << ""
                          << "!";
}

void TestReportRun::asksEachTypeInAWindowOfItsSize()
{
    QFETCH(QVariant, given);
    QFETCH(int, mode);
    Fixture fixture(listing("$P{area}"), 1);
    fixture.vedado.addParameter("area", "{GET}");
    if (given.isValid())
        fixture.vedado.addParameter("area_DEFAULT", given);

    QString shown;
    bool fixed = false;
    whenAsked([&](QInputDialog *dialog) {
        QCOMPARE(dialog->inputMode(), QInputDialog::InputMode(mode));
        // A window manager leaves a window of one size without a resize handle.
        const QWindow *window = dialog->windowHandle();
        fixed = window->minimumSize() == window->maximumSize() && window->minimumSize() == dialog->sizeHint();
        if (mode == QInputDialog::IntInput) {
            shown = QString::number(dialog->intValue());
            QCOMPARE(dialog->intMinimum(), -2147483647);
            dialog->setIntValue(dialog->intValue() + 1);
        } else if (mode == QInputDialog::DoubleInput) {
            shown = QString::number(dialog->doubleValue());
            QCOMPARE(dialog->doubleDecimals(), 1);
            QCOMPARE(dialog->doubleMaximum(), 2147483647.0);
            dialog->setDoubleValue(dialog->doubleValue() + 1);
        } else {
            shown = dialog->textValue();
            QCOMPARE(dialog->textEchoMode(), QLineEdit::Normal);
            dialog->setTextValue(shown + '!');
        }
        dialog->accept();
    });
    QTEST(fixture.run(), "printed");
    QTEST(shown, "shown");
    QVERIFY(fixed);
}

void TestReportRun::usesFactories()
{
    struct StoreSource : VedadoSource
    {
        bool loadFromCustomSource(VedadoXMLDefReader &reader) override
        {
            setReportDefXML(listing("stored"));
            return loadFromString(reader);
        }
    };
    struct StoreFactory : VedadoSourceFactory
    {
        VedadoSource *createReportSource() override { return new StoreSource; }
    } sourceFactory;
    struct CustomReport : Vedado
    {
        using Vedado::Vedado;
        void customizeReportDef(VedadoDef *def) override { def->reportHeader()->setShown(false); }
    };

    RecordingOutput output;
    QObject owner;
    Vedado *vedado = VedadoFactory().createReport(&owner);
    vedado->setReportSourceFactory(&sourceFactory);
    vedado->setReportSourceType(VedadoSource::CustomSource);
    vedado->addStringList("rows", numberedRows(1));
    vedado->setOutput(&output);
    QVERIFY(vedado->runReport());

    vedado = new CustomReport(&owner);
    vedado->setReportDefXml(report(band("reportheader", label("hidden")) + details(detail(label("shown")))));
    vedado->addStringList("rows", numberedRows(1));
    vedado->setOutput(&output);
    QVERIFY(vedado->runReport());
    QCOMPARE(output.text(), "stored / shown");
}

void TestReportRun::contentsListSectionsOnce()
{
    const QString path = QDir::temp().filePath("once.txt");
    const QByteArray header = "index\tgroupLevel\tdescription\tpageNumber\tglobalPageNumber\n";
    const QByteArray lines = "0\t1\trow 1\t1\t1\n2\t1\trow 2\t2\t2\n";

    Fixture fixture(listing("x", contents("once.txt", "<doublePass>true</doublePass>")));
    fixture.vedado.setForceCopies(2);
    fixture.run();
    QCOMPARE(readFile(path), header + lines);
    fixture.run();
    QCOMPARE(readFile(path), header + lines + lines);

    const QString resetting = listing("x", contents("once.txt", "<tocReset>true</tocReset>"));
    fixture.vedado.setForceCopies(1);
    fixture.vedado.setReportBatch({resetting, resetting});
    fixture.run();
    QCOMPARE(readFile(path), header + lines + "0\t1\trow 1\t1\t3\n2\t1\trow 2\t2\t4\n");
}

void TestReportRun::secondPassPrintsContents()
{
    writeFile(QDir::temp().filePath("printed.txt"), "description\tpageNumber\n");
    const QString file =
        element("datasource", "id='toc' type='txt' source='file' hasColumnHeader='true'", "{TEMP}/printed.txt");
    Fixture fixture(
        report(details(detail(field("$D{col0}"), {}, group("col0", band("groupheader", {}, "descriptor='$D{col0}'")))
                       + detail(field("$D{description}:$D{pageNumber}"), "datasource='toc'")),
               contents("printed.txt", "<tocSectionTypes>2</tocSectionTypes><tocReset>true</tocReset>"
                                       "<doublePass>true</doublePass>"),
               listSource("rows") + file));
    fixture.vedado.addStringList("rows", keyedRows("AB"));
    QCOMPARE(fixture.run(), "A B A:1 B:1");
}

void TestReportRun::contentsStayInTemporaryFolder()
{
    const QString victim = writeFile(QDir::home().filePath("victim.txt"), "precious");
    QVERIFY(QFile::link(victim, QDir::temp().filePath("link.txt")));
    QVERIFY(QFile::link(QDir::homePath(), QDir::temp().filePath("folder")));
    for (const QString &name :
         {QDir::temp().relativeFilePath(victim), QString("link.txt"), QString("folder/victim.txt")}) {
        for (const QString &reset : {QString(), QString("<tocReset>true</tocReset>")}) {
            QCOMPARE(Fixture(listing("x", contents(name, reset)), 1).run(), "x");
            QCOMPARE(readFile(victim), "precious");
        }
    }
}

QTEST_MAIN(TestReportRun)
#include "tst_reportrun.moc"
