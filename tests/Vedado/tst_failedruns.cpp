#include "Files.h"
#include "ReportXml.h"

#include <vedado.h>

#include <QtTest>

#include <sys/stat.h>

using namespace ReportXml;

namespace {

const QString rows = details(detail(field("$D{rows.1}")));
/// Fails at the first record, once the output has begun its document.
const QString brokenGroup = details(detail(field("$D{rows.1}"), {}, group("&lt;%oops(%&gt;", {})));
const QString contentsOption = "<tocGen>true</tocGen><tocSectionTypes>4</tocSectionTypes><tocFile>toc.txt</tocFile>";

class FileReport : public Vedado
{
public:
    FileReport()
    {
        addStringList("rows", keyedRows("AB"));
        writeFile(path("template"), "<!-- BEGIN {D.Detail1} -->\n$D{rows.1}\n<!-- END -->\n");
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    /// The file that the target writes first.
    QString fileOf(const QString &target) const
    {
        return target == "contents" ? QDir::temp().filePath("toc.txt") : m_files.value(target);
    }

    /// The files in the report's folder, but for the text output's template.
    QStringList files() const { return QDir(m_folder.path()).entryList({"out*"}, QDir::Files); }

    void run(const QString &target, const QString &xml)
    {
        setReportDefXml(xml);
        const QString base = path("out");
        if (target == "html")
            runReportToHtml(base + ".html");
        else if (target == "spreadsheet")
            runReportToExcelHtml(base + ".xls");
        else if (target == "text")
            runReportToText(base + ".txt", path("template"));
        else if (target == "pdf")
            runReportToPdf(base + ".pdf");
        else if (target == "pdfwriter")
            runReportToPdfWriter(base + ".pdf");
        else if (target == "svg")
            runReportToSVG(base + ".svg");
        else if (target == "image")
            runReportToImage(base + ".png");
        else // Any output writes the table of contents.
            runReportToHtml(base + ".html");
    }

private:
    QTemporaryDir m_folder;
    const QHash<QString, QString> m_files = {{"html", path("out.html")},     {"spreadsheet", path("out.xls")},
                                             {"text", path("out.txt")},      {"pdf", path("out.pdf")},
                                             {"pdfwriter", path("out.pdf")}, {"svg", path("out_p1.svg")},
                                             {"image", path("out_p1.png")}};
};

} // namespace

/// A run that fails leaves the file that it was to replace as it was, and never a part of a new one.
class FailedRunsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("vedado.debug=false"); }

    void theOldFileStays_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("failing");
        const QString textDocument = report(rows, {}, listSource("rows"), "textdoc");
        for (const char *target : {"html", "spreadsheet", "text", "pdf", "pdfwriter", "svg", "image"})
            QTest::newRow(target) << target << report(brokenGroup);
        QTest::newRow("html, text document") << "html" << textDocument;
        QTest::newRow("contents") << "contents" << report(brokenGroup, contentsOption);
        QTest::newRow("contents, second pass")
            << "contents" << report(brokenGroup, contentsOption + "<doublePass>true</doublePass>");
    }

    void theOldFileStays()
    {
        QFETCH(QString, target);
        QFETCH(QString, failing);
        FileReport vedado;
        const QString file = writeFile(vedado.fileOf(target), "old");
        const QStringList before = vedado.files();
        vedado.run(target, failing);
        QVERIFY(vedado.hasError());
        QCOMPARE(readFile(file), QByteArray("old"));
        QCOMPARE(vedado.files(), before);

        // Where there was no file, a run that fails leaves none.
        QVERIFY(QFile::remove(file));
        vedado.run(target, failing);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(vedado.files(), QStringList());

        vedado.run(target, report(rows, target == "contents" ? contentsOption : QString()));
        QVERIFY2(!vedado.hasError(), qPrintable(vedado.lastErrorMsg()));
        QVERIFY(QFile::exists(file));
        QVERIFY(readFile(file) != "old");
    }

    void aWriteThatFailsLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("room");
        // A markup or text file holds the copies one after the other, and the first fits.
        for (const char *target : {"html", "spreadsheet", "text"})
            QTest::newRow(target) << target << 1.5;
        // A second copy adds little to a PDF document.
        for (const char *target : {"pdf", "pdfwriter"})
            QTest::newRow(target) << target << 0.5;
    }

    /// Two copies do not fit on the disk.
    void aWriteThatFailsLeavesTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(double, room);
        FileReport vedado;
        const QString file = vedado.fileOf(target);
        vedado.run(target, report(rows));
        const qint64 oneCopy = QFileInfo(file).size();
        QVERIFY(oneCopy > 0);
        writeFile(file, "old");
        const QStringList before = vedado.files();

        vedado.setForceCopies(2);
        {
            const FullDisk disk(qint64(oneCopy * room));
            vedado.run(target, report(rows));
        }
        QVERIFY2(vedado.lastErrorMsg().startsWith("Cannot write file " + file), qPrintable(vedado.lastErrorMsg()));
        QCOMPARE(readFile(file), QByteArray("old"));
        QCOMPARE(vedado.files(), before);
    }

    void contentsThatCannotBeKeptStopTheRun_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("xml");
        const qint64 bound = qint64(512) * 1024 * 1024;
        QTest::newRow("a byte beyond the bound") << bound + 1 << report(rows, contentsOption);
        QTest::newRow("beyond the bound, reset")
            << bound + 1 << report(rows, contentsOption + "<tocReset>true</tocReset>");
        QTest::newRow("beyond 2 GiB, in a failing run")
            << qint64(3) * 1024 * 1024 * 1024 << report(brokenGroup, contentsOption);
    }

    /// An old table of contents is kept until the run has succeeded; one too large for that is not touched.
    void contentsThatCannotBeKeptStopTheRun()
    {
        QFETCH(qint64, size);
        QFETCH(QString, xml);
        FileReport vedado;
        const QString file = writeFile(vedado.fileOf("contents"), "old");
        auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
        // The rest of the file is a hole, which takes no room on the disk.
        QVERIFY(QFile(file).resize(size));

        vedado.run("contents", xml);
        QCOMPARE(vedado.lastErrorMsg(),
                 "Cannot read file " + QFileInfo(file).canonicalFilePath() + ": it holds more than 536870912 bytes");
        QCOMPARE(QFileInfo(file).size(), size);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(4), QByteArray("old\0", 4));
        QCOMPARE(vedado.files(), QStringList());
    }

    void aPipeInPlaceOfTheContentsIsLeftAlone()
    {
        FileReport vedado;
        const QString file = vedado.fileOf("contents");
        QFile::remove(file);
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
        const auto isPipe = [&file] {
            struct stat status = {};
            return ::lstat(QFile::encodeName(file).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
        };

        // The second report of the batch fails after the first has had its turn at the contents.
        const QString good = report(rows, contentsOption);
        vedado.setReportBatch({good, report(brokenGroup, contentsOption)});
        vedado.run("contents", good);
        QVERIFY(vedado.hasError());
        QVERIFY(isPipe());
        vedado.setReportBatch({});
        vedado.run("contents", good);
        QVERIFY2(!vedado.hasError(), qPrintable(vedado.lastErrorMsg()));
        QVERIFY(isPipe());

        // A reset removes whatever stands under the name.
        vedado.run("contents", report(rows, contentsOption + "<tocReset>true</tocReset>"));
        QVERIFY2(!vedado.hasError(), qPrintable(vedado.lastErrorMsg()));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(readFile(file).startsWith("index\tgroupLevel\t"));
    }

    void aLinkStaysALink()
    {
        FileReport vedado;
        const QString real = writeFile(vedado.path("real.pdf"), "old");
        QVERIFY(QFile::link(real, vedado.path("out.pdf")));
        vedado.run("pdf", report(brokenGroup));
        QCOMPARE(readFile(real), QByteArray("old"));
        vedado.run("pdf", report(rows));
        QVERIFY2(!vedado.hasError(), qPrintable(vedado.lastErrorMsg()));
        QVERIFY(QFileInfo(vedado.path("out.pdf")).isSymLink());
        QVERIFY(readFile(real).startsWith("%PDF"));
    }
};

QTEST_MAIN(FailedRunsTest)
#include "tst_failedruns.moc"
