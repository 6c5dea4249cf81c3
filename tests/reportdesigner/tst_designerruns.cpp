/*
 * Runs a report from the designer's main window to PDF, SVG and preview, and checks the output,
 * the messages and the state left behind. The report and its test data lie in a temporary folder
 * that is also made the current folder, because the test data is looked up there by its bare file
 * name. A run opens modal dialogs, so a test first queues the answers in a ModalDriver or starts a
 * timer, and then calls the run. Settings and test data are written afresh before each test, and
 * the tests of long runs then write more rows.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "vedado.h"
#include "vedadopreviewwindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

using namespace ReportXml;

namespace {

/// A report over the test data's list "rows", which prints each row and the parameter "customer".
QString rowsReport()
{
    return report(details(detail(field("$D{col0}") + field("$P{customer}", 40))));
}

/// The default test data of the designer, read from the current folder at every run.
void writeTestData(int rows)
{
    // For three rows the list is row0|x, row1|x and row2|x, one to a line.
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines.append(QString("row%1|x").arg(i));
    // The relative name depends on the current folder that initTestCase() has set. Opening for
    // writing empties the file, so a short list leaves nothing of a longer one, and the file is
    // closed on return, before a run reads it.
    QFile file("defaulttestdata.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("<?xml version=\"1.0\"?><VedadoTestData version=\"1.0\">"
                       "<data id=\"rows\" type=\"list\" enabled=\"true\">%1</data></VedadoTestData>")
                   .arg(lines.join('\n'))
                   .toUtf8());
}

} // namespace

class DesignerRunsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
        QFile file(m_folder.filePath("rows.rdx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rowsReport().toUtf8());
    }

    void init()
    {
        // The proposed file numbers checked below count on from a stored counter, so they hold
        // only if nothing is left of an earlier test.
        QSettings().clear();
        writeTestData(3);
    }

    void runsToPdfAskingForAParameter()
    {
        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("rows.rdx"));
        QVERIFY(window.activeDocument());
        // The value "?" makes the run ask for the parameter, which the second queued answer
        // expects.
        window.addParameter("customer", "?");
        ModalDriver driver;
        const QString pdf = m_folder.filePath("out.pdf");
        QString proposal;
        // The answers are used in the order in which the run opens its dialogs: the file dialog
        // first, the parameter dialog second.
        driver.then([&proposal, pdf](QWidget *widget) {
            auto edit = widget->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(edit);
            proposal = edit->text();
            edit->setText(pdf);
            // QFileDialog::accept() is protected, while the same virtual function is public in
            // QDialog.
            static_cast<QDialog *>(widget)->accept();
        });
        driver.then([](QWidget *widget) {
            auto input = qobject_cast<QInputDialog *>(widget);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QString("Get parameter"));
            input->setTextValue("ACME Ltd");
            input->accept();
        });
        // The queued call starts once the QTRY checks below let the event loop turn.
        QMetaObject::invokeMethod(&window, "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QTRY_VERIFY(QFile::exists(pdf));
        // The file can exist before its content is complete, so the closing status message is
        // awaited too before the PDF is read.
        QTRY_VERIFY(window.statusBar()->currentMessage().startsWith("Report runtime:"));
        const QString text = PdfFile(pdf).text();
        QVERIFY2(text.contains("row0") && text.contains("row2") && text.contains("ACME Ltd"), qPrintable(text));
        // The proposal counts on from the stored counter.
        QCOMPARE(proposal, QString("report_result_0002.pdf"));
        QVERIFY(window.report());
        QCOMPARE(window.preferences().fileCounter, 2);

        // The next run asks again, and reuses the report object.
        driver.thenFile(m_folder.filePath("again.pdf"));
        driver.then([](QWidget *widget) {
            auto input = qobject_cast<QInputDialog *>(widget);
            QVERIFY(input);
            input->reject();
        });
        QMetaObject::invokeMethod(&window, "runReportPdf", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        // Rejecting the parameter dialog ends the run without a file, and the report object kept
        // from the first run is dropped.
        QTRY_VERIFY(!window.report());
        QVERIFY(!QFile::exists(m_folder.filePath("again.pdf")));
        QVERIFY(driver.unexpected().isEmpty());
    }

    void aCancelledFileDialogRunsNothing()
    {
        DIZMainWindow window;
        window.open(m_folder.filePath("rows.rdx"));
        ModalDriver driver;
        driver.thenFile(QString());
        window.runReportSvg();
        QCOMPARE(driver.pending(), 0);
        QVERIFY(!window.report());
        // The cancelled SVG run has used up number 0002 for its proposal, so the next name carries
        // 0003.
        QCOMPARE(window.genOutputFile("pdf"), QString("report_result_0003.pdf"));
    }

    void previewShowsTheRunAndForgetsTheReport()
    {
        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("rows.rdx"));
        ModalDriver driver;
        bool shown = false;
        driver.then([&shown](QWidget *widget) {
            auto preview = qobject_cast<VedadoPreviewWindow *>(widget);
            QVERIFY(preview);
            shown = true;
            preview->close();
        });
        window.runReportPreview();
        // A failed QVERIFY in the lambda leaves only the lambda, so the flag shows here that the
        // preview really came up.
        QVERIFY(shown);
        QVERIFY(!window.report());
    }

    void runAndCloseWaitForTheRunningReport()
    {
        // Replaces the three rows of init(), so that the run lasts long enough for the 5 ms timer
        // to fire during it.
        writeTestData(4000);
        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("rows.rdx"));
        ModalDriver driver;
        driver.thenFile(m_folder.filePath("long.pdf"));

        bool progressSeen = false;
        bool refused = false;
        QTimer during;
        during.setInterval(5);
        connect(&during, &QTimer::timeout, &window, [&] {
            // The timer also fires while the file dialog is open, when no report runs yet. After
            // the first refusal there is nothing left to try.
            if (!window.isRunning() || refused)
                return;
            auto bar = window.findChild<QProgressBar *>("runProgress");
            progressSeen = bar && bar->isVisible() && window.findChild<QToolButton *>("runCancel")->isVisible();
            // Neither starts another run nor closes the window under the running one.
            window.runReportPdf();
            // If close() succeeded, the flag would stay false and the check after the run would
            // fail.
            refused = !window.close();
        });
        during.start();
        window.runReportPdf();
        during.stop();
        QVERIFY(refused);
        QVERIFY(progressSeen);
        QCOMPARE(driver.pending(), 0);
        // One file answer was queued and the outer run has used it, so a file dialog opened by the
        // inner call would have had no answer.
        QVERIFY(driver.unexpected().isEmpty());
        // The many pages show that the refused close did not cut the running report short.
        QVERIFY(PdfFile(m_folder.filePath("long.pdf")).pageCount() > 10);
        QVERIFY(!window.findChild<QProgressBar *>("runProgress")->isVisible());
        QVERIFY(window.close());
    }

    void cancelStopsEveryRun()
    {
        writeTestData(20000);
        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("rows.rdx"));
        // Both rounds use the same window, so a cancel state left over from the first run would
        // show in the second.
        for (int run = 0; run < 2; ++run) {
            ModalDriver driver;
            driver.thenFile(m_folder.filePath(QString("cancelled%1.pdf").arg(run)));
            QString message;
            driver.thenMessage(QMessageBox::Ok, &message);
            QTimer click;
            click.setInterval(20);
            connect(&click, &QTimer::timeout, &window, [&window] {
                auto cancel = window.findChild<QToolButton *>("runCancel");
                // The button is looked up at each tick and clicked only during a run, as the timer
                // is already going while the file dialog is open.
                if (window.isRunning() && cancel && cancel->isVisible())
                    cancel->click();
            });
            click.start();
            QElapsedTimer time;
            time.start();
            window.runReportPdf();
            click.stop();
            QTRY_COMPARE(driver.pending(), 0);
            QVERIFY2(message.contains("cancelled"), qPrintable(message));
            QVERIFY(!window.report());
            QVERIFY(!window.isRunning());
        }
    }

    // The preview is modal over the designer, so a run that it starts again is cancelled in a dialog over it.
    void runFromThePreviewIsCancelledOverIt()
    {
        writeTestData(20000);
        DIZMainWindow window;
        window.show();
        window.open(m_folder.filePath("rows.rdx"));
        const QString pdf = m_folder.filePath("fromthepreview.pdf");
        // The preview comes back between the dialogs, so each step waits for its own window.
        enum Step { Preview, FileDialog, Progress, Message, Close, Done };
        Step step = Preview;
        // Turns null if the preview is destroyed, which the Progress step tests before it searches
        // the preview's children.
        QPointer<VedadoPreviewWindow> preview;
        bool reachable = false;
        QString message;
        QTimer hand;
        hand.setInterval(10);
        // The timer keeps firing inside the event loops of the modal windows. One tick handles one
        // step, and a step whose window is not up yet is tried again 10 ms later.
        connect(&hand, &QTimer::timeout, &window, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            switch (step) {
            case Preview:
                if ((preview = qobject_cast<VedadoPreviewWindow *>(modal)) && preview->isVisible()) {
                    step = FileDialog;
                    // Queued, so that this slot returns before the export opens its dialogs: the
                    // same timer has to answer them.
                    QMetaObject::invokeMethod(preview->actionPdf(), &QAction::trigger, Qt::QueuedConnection);
                }
                break;
            case FileDialog:
                if (auto dialog = qobject_cast<QFileDialog *>(modal)) {
                    step = Progress;
                    dialog->findChild<QLineEdit *>("fileNameEdit")->setText(pdf);
                    static_cast<QDialog *>(dialog)->accept();
                }
                break;
            case Progress:
                // The progress dialog is searched below the preview, since the modal preview
                // blocks the controls of the main window.
                if (auto progress = preview ? preview->findChild<QProgressDialog *>() : nullptr;
                    progress && progress->isVisible()) {
                    step = Message;
                    auto cancel = progress->findChild<QPushButton *>();
                    // The topmost modal window is the one that takes the pointer.
                    reachable = modal == progress && progress->isEnabled() && cancel && cancel->isEnabled()
                                && cancel->text() == "Cancel";
                    QTest::mouseClick(cancel, Qt::LeftButton);
                } else if (modal == preview && preview->isEnabled()) {
                    step = Done; // The export ended with nothing to cancel it by.
                    // Without this close runReportPreview() would not return. As reachable is
                    // still false, the test then fails instead of hanging.
                    preview->close();
                }
                break;
            case Message:
                if (auto box = qobject_cast<QMessageBox *>(modal)) {
                    step = Close;
                    message = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
                break;
            case Close:
                // The preview counts as free again only when it is both the active modal window
                // and enabled. Closing it lets runReportPreview() return.
                if (modal == preview && preview->isEnabled()) {
                    step = Done;
                    preview->close();
                }
                break;
            case Done:
                break;
            }
        });
        hand.start();
        window.runReportPreview();
        hand.stop();
        QVERIFY(reachable);
        QVERIFY2(message.contains("cancelled"), qPrintable(message));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!window.report());
    }

private:
    // Deletes the folder with the report, the test data and the PDFs when the test object goes.
    QTemporaryDir m_folder;
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // QSettings() finds its store by these two names, so they are set before the first use. init()
    // clears that store, so the names must not belong to a program whose settings matter.
    QCoreApplication::setOrganizationName("ZCLGuiTests");
    QCoreApplication::setApplicationName("designerruns");
    DesignerRunsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designerruns.moc"
