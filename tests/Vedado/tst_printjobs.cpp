#include "PdfFile.h"
#include "PdfPrinter.h"
#include "ReportXml.h"
#include "Tools.h"

#include <vedado.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewwindow.h>
#include <vedadoprinteroutput.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <pwd.h>
#include <unistd.h>

using namespace ReportXml;

namespace {

/// A printer output on a PDF file that counts the print jobs it starts.
class JobCountingOutput : public VedadoPrinterOutput
{
public:
    explicit JobCountingOutput(const QString &file) { printToPdf(*printer(), file); }

    void setPainter(QPainter *painter) override
    {
        if (painter)
            ++jobs;
        VedadoPrinterOutput::setPainter(painter);
    }

    int jobs = 0;
};

QString paragraphs(const QString &pattern, int count)
{
    QString html;
    for (int number = 1; number <= count; ++number)
        html += QStringLiteral("<p>%1</p>").arg(pattern.arg(number));
    return html.toHtmlEscaped();
}

const QString header = band("pageheader", label("head"));
const QString pageFooter = band("pagefooter", label("head"));

QString definition(const QString &kind)
{
    if (kind == "textdoc")
        return report(header + details(detail(element("text", "defPosAndSize='true'", paragraphs("row%1", 30)))), {},
                      listSource("rows"), "textdoc");
    if (kind == "label")
        return report(details(detail(field("row$D{col1}"), "height='50'")),
                      "<labelRowCount>2</labelRowCount><labelColumnCount>1</labelColumnCount>"
                      "<labelWidth>40</labelWidth><labelHeight>50</labelHeight>",
                      listSource("rows"), "label");
    if (kind == "broken")
        // One record whose text runs over all pages.
        return report(pageFooter
                          + details(detail(element("text",
                                                   "zoneID='1' posY='7' width='60' height='5' autoHeight='true' "
                                                   "canBreak='true'",
                                                   paragraphs("row%1", 55))
                                               + label("end", 0, "zoneID='2'"),
                                           "autoHeight='true'")),
                      "<zoneBreak>true</zoneBreak>");
    return report(header + details(detail(field("row$D{col1}"), "height='5'")));
}

/// The words of each page, the header's left out.
QStringList pageTexts(const QString &path)
{
    const PdfFile pdf(path);
    QStringList pages;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        pages += pdf.text(page).remove("head").simplified();
    return pages;
}

/// The jobs that the print system holds for a queue, done or not.
int queuedJobs(const QString &queue)
{
    QProcess lpstat;
    lpstat.start("lpstat", {"-W", "all", "-o", queue});
    lpstat.waitForFinished();
    return lpstat.readAllStandardOutput().count('\n');
}

/// A report of that kind, three pages long.
void load(Vedado &report, const QString &kind)
{
    const int rows = kind == "banded" ? 45 : kind == "label" ? 6 : 1;
    report.addStringList("rows", numberedRows(rows));
    report.setReportDefXml(definition(kind));
}

/// A queue that may be printed on, named by ZCL_TEST_PRINT_QUEUE; empty where there is none.
QString printQueue()
{
    const QString queue = qEnvironmentVariable("ZCL_TEST_PRINT_QUEUE");
    if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue)
        || QStandardPaths::findExecutable("lpstat").isEmpty())
        return {};
    return queue;
}

/// Prints over a range without pages, which fails and sends nothing, and then over \a pages, which sends one job.
void expectOneJob(const Vedado &report, const QString &queue, const std::function<void(const QString &)> &print,
                  const QString &pages)
{
    const int before = queuedJobs(queue);
    print("5-9");
    QCOMPARE(report.lastErrorMsg(), VedadoOutput::noPageInRangeError());
    QCOMPARE(queuedJobs(queue), before);
    print(pages);
    QCOMPARE(report.lastErrorMsg(), QString());
    QCOMPARE(queuedJobs(queue), before + 1);
}

/// Asks for those pages in the next print dialog, by its field of pages, and accepts it. Without pages it prints all
/// of them; with a queue it prints there.
void answerPrintDialog(const QString &pages, const QString &pageSet = {}, const QString &queue = {})
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, pages, pageSet, queue] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        timer->stop();
        if (!queue.isEmpty()) {
            auto *printers = dialog->findChild<QComboBox *>("printers");
            printers->setCurrentIndex(printers->findText(queue));
        }
        if (!pages.isEmpty()) {
            dialog->findChild<QRadioButton *>("pagesRadioButton")->setChecked(true);
            dialog->findChild<QLineEdit *>("pagesLineEdit")->setText(pages);
        }
        if (!pageSet.isEmpty()) {
            auto *sets = dialog->findChild<QComboBox *>("pageSetCombo");
            sets->setCurrentIndex(sets->findText(pageSet));
        }
        dialog->accept();
    });
    timer->start(10);
}

/// The folder into which the PDF queue puts what this user prints, as its configuration gives it.
QString printedFolder()
{
    QString folder = "/var/spool/cups-pdf/${USER}";
    QFile configuration("/etc/cups/cups-pdf.conf");
    if (configuration.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : configuration.readAll().split('\n')) {
            if (line.startsWith("Out "))
                folder = QString::fromLocal8Bit(line.mid(4).trimmed());
        }
    }
    const passwd *user = getpwuid(getuid());
    return folder.replace("${HOME}", QFile::decodeName(user->pw_dir))
        .replace("${USER}", QFile::decodeName(user->pw_name));
}

/// The PDF files of that folder, with the time each was last written.
QHash<QString, QDateTime> printedFiles()
{
    QHash<QString, QDateTime> files;
    for (const QFileInfo &file : QDir(printedFolder()).entryInfoList({"*.pdf"}, QDir::Files))
        files.insert(file.filePath(), file.lastModified());
    return files;
}

/// Prints, waits until the queue has done every job, and returns the file that the queue has written; empty when it
/// has written none, or more than one.
QString printed(const QString &queue, const std::function<void()> &print)
{
    const auto done = [&queue] {
        return toolOutput("lpstat", {"-W", "not-completed", "-o", queue}).trimmed().isEmpty();
    };
    // The jobs of earlier prints may still be writing their files.
    if (!QTest::qWaitFor(done, 120000))
        return {};
    const QHash<QString, QDateTime> before = printedFiles();
    print();
    if (!QTest::qWaitFor(done, 120000))
        return {};
    QStringList written;
    const QHash<QString, QDateTime> after = printedFiles();
    for (auto file = after.begin(); file != after.end(); ++file) {
        if (before.value(file.key()) != file.value())
            written.append(file.key());
    }
    return written.size() == 1 ? written.first() : QString();
}

/// What tells the pages of a print from the queue apart: the lengths of their words.
QList<QList<int>> pageSignatures(const QString &path)
{
    const PdfFile pdf(path);
    QList<QList<int>> pages;
    for (int page = 0; page < pdf.pageCount(); ++page)
        pages.append(QList<int>());
    for (const PdfFile::Word &word : pdf.words())
        pages[word.page - 1].append(word.text.size());
    for (QList<int> &page : pages)
        std::sort(page.begin(), page.end());
    return pages;
}

/// Compares two prints of the same pages word by word: where each word stands and how large it is. The PDF queue keeps
/// the glyphs of a text but not its characters, so words are known by their lengths.
void compareLayouts(const QString &actual, const QString &expected)
{
    const PdfFile printed(actual);
    const PdfFile reference(expected);
    QCOMPARE(printed.pageCount(), reference.pageCount());
    for (int page = 1; page <= reference.pageCount(); ++page)
        QCOMPARE(printed.pageSize(page).toSize(), reference.pageSize(page).toSize());
    const QVector<PdfFile::Word> words = printed.words();
    const QVector<PdfFile::Word> referenceWords = reference.words();
    QCOMPARE(words.size(), referenceWords.size());
    // Pages replayed from the preview draw their texts from pictures at the screen's resolution.
    constexpr double toleranceMM = 1;
    for (int index = 0; index < words.size(); ++index) {
        const PdfFile::Word &word = words.at(index);
        const PdfFile::Word &referenceWord = referenceWords.at(index);
        const QRectF difference(word.box.topLeft() - referenceWord.box.topLeft(),
                                word.box.size() - referenceWord.box.size());
        const QString where = QStringLiteral("word %1 on page %2: %3, %4 %5 x %6 mm off")
                                  .arg(index)
                                  .arg(word.page)
                                  .arg(difference.x())
                                  .arg(difference.y())
                                  .arg(difference.width())
                                  .arg(difference.height());
        QCOMPARE(word.text.size(), referenceWord.text.size());
        QCOMPARE(word.page, referenceWord.page);
        QVERIFY2(qAbs(difference.x()) < toleranceMM && qAbs(difference.y()) < toleranceMM
                     && qAbs(difference.width()) < toleranceMM && qAbs(difference.height()) < toleranceMM,
                 qPrintable(where));
    }
}

} // namespace

/// These functions print on a real queue, and run only where the build names one (see the folder's CMakeLists.txt).
#define REQUIRE(queue) QVERIFY2(!(queue).isEmpty(), "ZCL_TEST_PRINT_QUEUE names no print queue of this machine")

class PrintJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"banded", "textdoc", "label", "broken"})
            QTest::newRow(kind) << kind;
    }

    void aRangeWithoutPagesStartsNoJob_data() { kinds_data(); }
    void aRangeWithoutPagesStartsNoJob()
    {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        Vedado report;
        load(report, kind);
        // A single run, forced copies, and a batch of two reports, each of them with no page in the range.
        for (const QString run : {"once", "copies", "batch"}) {
            report.clearBatch();
            report.setForceCopies(run == "copies" ? 2 : 1);
            if (run == "batch")
                report.setReportBatch({definition(kind), definition(kind)});
            auto *output = new JobCountingOutput(folder.filePath("out.pdf"));
            report.setOutput(output, true);
            report.setPageRanges("7-9");
            report.runReport();
            QVERIFY2(output->jobs == 0, qPrintable(run));
            QCOMPARE(report.lastErrorMsg(), VedadoOutput::noPageInRangeError());
            QVERIFY(!QFile::exists(folder.filePath("out.pdf")));
        }
    }

    void aRangePrintsItsPagesWhole_data() { kinds_data(); }
    void aRangePrintsItsPagesWhole()
    {
        QFETCH(QString, kind);
        const QTemporaryDir folder;
        Vedado report;
        load(report, kind);
        const auto print = [&](const QString &range, const QString &name) {
            auto *output = new JobCountingOutput(folder.filePath(name));
            report.setOutput(output, true);
            report.setPageRanges(range);
            report.runReport();
            return output->jobs;
        };
        QCOMPARE(print({}, "all.pdf"), 1);
        QCOMPARE(report.lastErrorMsg(), QString());
        const QStringList all = pageTexts(folder.filePath("all.pdf"));
        QCOMPARE(all.size(), 3);
        for (const QString &text : all)
            QVERIFY2(text.contains("row"), qPrintable(text));

        QCOMPARE(print("2-3", "range.pdf"), 1);
        QCOMPARE(report.lastErrorMsg(), QString());
        QCOMPARE(pageTexts(folder.filePath("range.pdf")), all.mid(1));
        QCOMPARE(PdfFile(folder.filePath("range.pdf")).text(1).contains("head"), kind != "label");
    }

    /// A preview of no page shows none, and the run tells why.
    void theQtPreviewOfARangeWithoutPagesSaysSo()
    {
        Vedado report;
        load(report, "banded");
        for (const QString range : {"5-9", "2-3"}) {
            report.setPageRanges(range);
            int shown = -1;
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, [&shown] {
                if (auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                    shown = preview->findChild<QPrintPreviewWidget *>()->pageCount();
                    preview->reject();
                }
            });
            timer->start(10);
            report.runReportToQtPreview();
            delete timer;
            QCOMPARE(shown, range == "5-9" ? 0 : 2);
            QCOMPARE(report.lastErrorMsg(), range == "5-9" ? VedadoOutput::noPageInRangeError() : QString());
        }
    }

    void aQueueGetsNoJobForARangeWithoutPages()
    {
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        const auto print = [&](const QString &pages) {
            report.setPageRanges(pages);
            report.runReportToPrinterNoDialog(1, queue);
        };
        expectOneJob(report, queue, print, "3");
    }

    /// The print dialog leaves a list of pages to the print system, which filters the job's pages by it.
    void theDialogsListOfPagesIsTheRunsOwn()
    {
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        const auto print = [&](const QString &pages, const QString &pageSet = {}) {
            auto *output = new VedadoPrinterOutput(QPrinterInfo::printerInfo(queue), VedadoPrinter::HighResolution, -1);
            output->setShowPrintDialog(true);
            report.setOutput(output, true);
            answerPrintDialog(pages, pageSet);
            report.runReport();
            return output;
        };
        // The job is to hold those pages alone, and the print system is not to pick among them again.
        const auto leftToPrintSystem = [](const VedadoPrinterOutput *output) {
            const QStringList options =
                output->printer()->printEngine()->property(QPrintEngine::PrintEnginePropertyKey(0xfe00)).toStringList();
            return options.contains("page-ranges") || options.contains("page-set");
        };

        const VedadoPrinterOutput *output = nullptr;
        expectOneJob(
            report, queue, [&](const QString &pages) { output = print(pages); }, "1, 3");
        QCOMPARE(output->pageRangeList(), QList<int>({1, 3}));
        QVERIFY(!leftToPrintSystem(output));

        const int before = queuedJobs(queue);
        print("2", "Odd Pages");
        QCOMPARE(report.lastErrorMsg(), VedadoOutput::noPageInRangeError());
        output = print("1-3", "Even Pages");
        QCOMPARE(output->pageRangeList(), QList<int>({2}));
        QVERIFY(!leftToPrintSystem(output));

        // Every report of a batch keeps them; the pages count on through the batch.
        report.setReportBatch({definition("banded"), definition("banded")});
        output = print("3-4");
        QCOMPARE(report.lastErrorMsg(), QString());
        QCOMPARE(output->pageRangeList(), QList<int>({3, 4}));
        QCOMPARE(queuedJobs(queue), before + 2);
    }

    void aPrintThroughTheDialogHasThePagesSize_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"report", "batch", "preview", "replay"})
            QTest::newRow(path) << path;
    }

    /// As the user prints from the preview or a host's print command, choosing the queue in the print dialog.
    void aPrintThroughTheDialogHasThePagesSize()
    {
        QFETCH(QString, path);
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        if (path == "batch")
            report.setReportBatch({definition("banded"), definition("banded")});
        const QString plain = printed(queue, [&] { report.runReportToPrinterNoDialog(1, queue); });
        QVERIFY(!plain.isEmpty());
        QCOMPARE(report.lastErrorMsg(), QString());

        const QString chosen = printed(queue, [&] {
            answerPrintDialog({}, {}, queue);
            if (path == "report" || path == "batch") {
                report.runReportToPrinter();
                return;
            }
            report.runReportToPreview();
            VedadoPreviewWindow window(nullptr, false);
            window.setReport(&report);
            window.setOutput(qobject_cast<VedadoPreviewOutput *>(report.output()));
            window.setInternalPrinting(path == "replay");
            window.actionPrint()->trigger();
            QVERIFY(window.donePrint());
        });
        QCOMPARE(report.lastErrorMsg(), QString());
        QVERIFY(!chosen.isEmpty());
        compareLayouts(chosen, plain);
    }

    /// The paper that the user chooses in the printer's properties is the one that the report is printed on.
    void aPaperChosenInThePrintersPropertiesStands()
    {
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        const QString job = printed(queue, [&] {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, [timer, queue] {
                auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                timer->stop();
                auto *printers = dialog->findChild<QComboBox *>("printers");
                printers->setCurrentIndex(printers->findText(queue));
                const auto buttons = dialog->findChildren<QPushButton *>();
                const auto properties = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
                    return button->text() == QPrintDialog::tr("P&roperties");
                });
                QVERIFY(properties != buttons.end());
                QTimer::singleShot(100, [dialog] {
                    auto *inner = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    QVERIFY(inner && inner != dialog);
                    auto *sizes = inner->findChild<QComboBox *>("pageSizeCombo");
                    QVERIFY(sizes);
                    sizes->setCurrentIndex(sizes->findText("A5"));
                    inner->accept();
                });
                (*properties)->click();
                dialog->accept();
            });
            timer->start(10);
            report.runReportToPrinter();
            delete timer;
        });
        QCOMPARE(report.lastErrorMsg(), QString());
        QVERIFY(!job.isEmpty());
        const PdfFile pdf(job);
        const QSizeF a5(148, 210);
        QVERIFY(qAbs(pdf.pageSize().width() - a5.width()) < 1 && qAbs(pdf.pageSize().height() - a5.height()) < 1);
    }

    void thePreviewPrintsTheDialogsListOfPages_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("pageSet");
        QTest::addColumn<QList<int>>("chosen");
        for (const bool replay : {false, true}) {
            const char *path = replay ? "replay" : "run";
            QTest::addRow("%s, 2-3", path) << replay << "2-3" << QString() << QList<int>{2, 3};
            QTest::addRow("%s, 3", path) << replay << "3" << QString() << QList<int>{3};
            QTest::addRow("%s, 1,3", path) << replay << "1,3" << QString() << QList<int>{1, 3};
            QTest::addRow("%s, even of 2-3", path) << replay << "2-3"
                                                   << "Even Pages" << QList<int>{2};
            QTest::addRow("%s, odd of 2", path) << replay << "2"
                                                << "Odd Pages" << QList<int>();
            QTest::addRow("%s, 5-9", path) << replay << "5-9" << QString() << QList<int>();
        }
    }

    /// The print from the preview window, which replays the pages it shows or runs the report again.
    void thePreviewPrintsTheDialogsListOfPages()
    {
        QFETCH(bool, replay);
        QFETCH(QString, pages);
        QFETCH(QString, pageSet);
        QFETCH(QList<int>, chosen);
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        // Pages of 15, 15 and 10 rows, whose numbers have one or two digits.
        report.addStringList("rows", numberedRows(40));
        const QList<QList<int>> all =
            pageSignatures(printed(queue, [&] { report.runReportToPrinterNoDialog(1, queue); }));
        QCOMPARE(all.size(), 3);
        QVERIFY(all.at(0) != all.at(1) && all.at(1) != all.at(2));

        report.runReportToPreview();
        VedadoPreviewWindow window(nullptr, false);
        window.setReport(&report);
        window.setOutput(qobject_cast<VedadoPreviewOutput *>(report.output()));
        window.setInternalPrinting(replay);
        window.setPrinterName(queue);
        QString told;
        const auto print = [&] {
            answerPrintDialog(pages, pageSet);
            auto *timer = new QTimer(&window);
            connect(timer, &QTimer::timeout, [&told] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    told = box->text();
                    box->accept();
                }
            });
            timer->start(10);
            window.actionPrint()->trigger();
            delete timer;
        };

        if (chosen.isEmpty()) {
            const int before = queuedJobs(queue);
            print();
            QCOMPARE(told, VedadoOutput::noPageInRangeError());
            QCOMPARE(queuedJobs(queue), before);
            return;
        }
        const QString job = printed(queue, print);
        QCOMPARE(told, QString());
        QVERIFY(!job.isEmpty());
        QList<QList<int>> expected;
        for (const int page : chosen)
            expected.append(all.at(page - 1));
        QCOMPARE(pageSignatures(job), expected);
    }

    void theQtPreviewPrintsOnlyTheDialogsListOfPages()
    {
        const QString queue = printQueue();
        REQUIRE(queue);
        Vedado report;
        load(report, "banded");
        const auto print = [&](const QString &pages) {
            // The preview prints on the printer of the output, which it shows first.
            QTimer::singleShot(0, [&report, queue, pages] {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
                QVERIFY(preview);
                auto *output = qobject_cast<VedadoPrinterOutput *>(report.output());
                output->printer()->setPrinterName(queue);
                answerPrintDialog(pages);
                for (QAction *action : preview->findChildren<QAction *>())
                    if (action->text() == QPrintPreviewDialog::tr("Print")) {
                        action->trigger();
                        break;
                    }
            });
            report.runReportToQtPreview();
        };
        expectOneJob(report, queue, print, "2");
    }
};

QTEST_MAIN(PrintJobsTest)
#include "tst_printjobs.moc"
