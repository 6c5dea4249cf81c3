/*
 * Runs reports through text templates and compares the written file byte by byte. A TextReport
 * holds a report with headers, footers, a group and three rows; block() builds one part of a
 * template, and run() writes the template, runs the report and reads the result back. The tests
 * begin with a complete template, go on to odd templates and to batches, and end with failures,
 * where the error message tells which step gave up.
 */
#include "Files.h"
#include "GrownFile.h"
#include "ReportXml.h"
#include "Tools.h"

#include <vedado.h>
#include <vedadotextoutput.h>

#include <QtTest>

#include <optional>

using namespace ReportXml;

namespace {

// The line end after the text belongs to the output: block("DH", "a") prints "a" and a line end.
QByteArray block(const QByteArray &id, const QByteArray &text)
{
    return "<!-- BEGIN {" + id + "} -->\n" + text + "\n<!-- END -->\n";
}

// The three rows are A 1, A 2 and B 3, so the group on col0 changes once, before the third row.
// The detail's id contains a space on purpose, since block names such as "D.my rows" have to match
// it. The field "twice" is computed from the second column.
class TextReport : public Vedado
{
public:
    TextReport()
    {
        const QString doubled = element("field", box(0) + "id='twice' ftype='exp'", "2 * $D{rows.1}");
        const QString sections = band("groupheader", {}) + band("groupfooter", {});
        addStringList("rows", keyedRows("AAB"));
        setReportDefXml(report(band("pageheader", {}) + band("pagefooter", {}) + band("reportheader", {})
                               + band("reportfooter", {})
                               + details(detail(doubled, "id='my rows'", group("col0", sections)))));
    }

    // Both files keep their names from run to run. After a refused template the caller gets what
    // was in out.txt before, so a test can tell an untouched file from an empty one.
    QByteArray run(const QByteArray &textTemplate)
    {
        runReportToText(path("out.txt"), writeFile(path("template"), textTemplate));
        return readFile(path("out.txt"));
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

} // namespace

class TextOutputTest : public QObject
{
    Q_OBJECT
private slots:
    void everySectionHasItsBlock()
    {
        TextReport text;
        text.addParameter("who", "<ñ&>");
        // The blocks are given in another order than they are printed: the report's structure
        // decides the order, not the template. The parameter comes out in UTF-8 with its special
        // characters unescaped.
        const QByteArray result =
            text.run(block("DF", "end $P{who}") + block("DH", "start $P{who}") + block("PH", "page $V{pageno}")
                     + block("PF", "foot") + block("RH", "for $P{who}") + block("RF", "total")
                     + block("GH.my rows.col0", "open $D{rows.0}") + block("GF.my rows.col0", "close $D{rows.0}")
                     + block("D.my rows", "$D{rows.1};$F{twice}"));
        QCOMPARE(text.lastErrorMsg(), "");
        QCOMPARE(result, "start $P{who}\npage 1\nfor <ñ&>\nopen A\n1;2\n2;4\nclose A\nopen B\n3;6\nclose B\n"
                         "total\nfoot\nend $P{who}\n");
    }

    void templates_data()
    {
        QTest::addColumn<QByteArray>("textTemplate");
        QTest::addColumn<QByteArray>("result");
        // The value does two jobs: templates() writes it to the output file beforehand, and as an
        // expected result it also stands for the error message.
        const QByteArray invalid = "untouched";
        const QByteArray header = block("DH", "a");
        QTest::newRow("empty") << QByteArray() << invalid;
        QTest::newRow("nested") << "<!-- BEGIN {RH} -->\n" + header << invalid;
        QTest::newRow("stray end") << header + "<!-- END -->" << invalid;
        // A template without a finished block is valid as long as it is not empty. The run then
        // writes an empty file.
        QTest::newRow("only commentary") << QByteArray("\n <!-- BEGIN {DH} -->\n<!-- begin {DH} -->") << QByteArray();
        QTest::newRow("later block wins") << header + block("DH", "b") << QByteArray("b\n");
        // The unfinished second block does not replace the finished one of the same id, unlike in
        // the row before.
        QTest::newRow("open block is dropped") << header + "<!-- BEGIN {DH} -->\nb" << QByteArray("a\n");
        // Spaces and a carriage return after a marker do no harm, nor does text after the end
        // marker. Within the block, spaces are kept and line ends become plain "\n".
        QTest::newRow("loose line ends") << QByteArray("<!-- BEGIN {DH} -->  \r\n a \r\n\r\n<!-- END --> of DH")
                                         << QByteArray(" a \n\n");
        // The id is what remains when the five characters of "} -->" are taken off the end.
        // "DHx}-->" lacks the space, so "DH" remains and the block counts as the document header.
        // The first line is too short to leave any id.
        QTest::newRow("id cut by position")
            << QByteArray("<!-- BEGIN {\n<!-- END -->\n<!-- BEGIN {DHx}-->\na\n<!-- END -->") << QByteArray("a\n");
    }

    void templates()
    {
        QFETCH(QByteArray, textTemplate);
        QFETCH(QByteArray, result);
        TextReport text;
        writeFile(text.path("out.txt"), "untouched");
        QCOMPARE(text.run(textTemplate), result);
        QCOMPARE(text.lastErrorMsg(), result == "untouched" ? "Invalid text output template." : "");
    }

    void aBatchWithCopiesMakesOneCsvFile()
    {
        TextReport text;
        // The comma in the first name makes the quotes in the template necessary; without them a
        // reader would see three columns.
        for (const char *shop : {"North, upper", "South"})
            text.addReportToBatch(text.reportDefXml(), {{"shop", shop}});
        text.setForceCopies(2);
        VedadoTextOutput output;
        // The output lives on the stack and serves two runs, so the report must not delete it.
        output.setAutoDelete(false);
        output.setFileName(text.path("out.csv"));
        output.setTemplate(block("D.my rows", R"("$P{shop}",$D{rows.1})") + "<!-- BEGIN {left open} -->");
        text.setOutput(&output);

        // The second run has to give the same file, which shows that it starts anew instead of
        // appending.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(text.runReport());
            const QByteArray rows = toolOutput(
                systemPython(), {"-c", "import csv, sys; print(*(s + n for s, n in csv.reader(sys.stdin)), sep='|')"},
                readFile(output.fileName()));
            // A batch prints both copies of one report before the next report: North twice with
            // three rows each, then South twice, all in one file.
            QCOMPARE(rows, QByteArray("North, upper1|North, upper2|North, upper3|").repeated(2)
                               + "South1|South2|South3|South1|South2|South3\n");
        }
    }

    void eachFailureHasItsOwnError()
    {
        TextReport text;
        text.runReportToText(text.path("out.txt"), text.path("missing"));
        QCOMPARE(text.lastErrorMsg(), "Invalid text output template.");

        // A run that fails leaves no part of its file.
        QCOMPARE(text.run(block("PH", "before") + block("D.my rows", "<% no.such() %>")), QByteArray());
        // The page header has already been rendered when the detail fails, so there was output to
        // discard.
        QCOMPARE(text.lastErrorMsg(), "Cannot render section: my rows");

        const QString textTemplate = writeFile(text.path("template"), block("D.my rows", "0123456789"));
        text.runReportToText(text.path("missing/out.txt"), textTemplate);
        QCOMPARE(text.lastErrorMsg(), "Cannot write file " + text.path("missing/out.txt"));
        {
            // Three rows of ten characters and a line end make 33 bytes, more than the 20 given
            // here. The block ends the limit before the next files are written.
            const FullDisk disk(20);
            text.runReportToText(text.path("out.txt"), textTemplate);
        }
        QCOMPARE(text.lastErrorMsg(), "Cannot write file " + text.path("out.txt"));

        text.setReportDefXml(report(details(detail({})), {}, {}));
        text.runReportToText(text.path("out.txt"), textTemplate);
        QCOMPARE(text.lastErrorMsg(), "No datasource is defined.");
    }

    void templatesWithoutEndAreNotRead_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("device") << "/dev/zero";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("beyond the bound") << "large";
        QTest::newRow("growing beyond the bound") << "growing";
    }

    void templatesWithoutEndAreNotRead()
    {
        QFETCH(QString, place);
        TextReport text;
        const bool growing = place == "growing";
        const QString name =
            growing ? writeFile(text.path("growing.txt"), "x\n") : placeWithoutEnd(place, text.path(place));
        // Zeros without a line end after the first line, as from a writer that goes on.
        std::optional<GrownFile> grown;
        // The length is 513 MiB, that is 537919488 bytes. The file starts with two bytes and grows
        // while the report reads it.
        if (growing)
            grown.emplace(name, (qint64(512) << 20) + (1 << 20));
        text.runReportToText(text.path("out.txt"), name);
        // Had the file not grown during the run, the row would pass without having tested
        // anything.
        QVERIFY(!grown || grown->grown());
        QCOMPARE(text.lastErrorMsg(), "Invalid text output template.");
        // The output file must not even be created, so the template is judged before the output is
        // opened.
        QVERIFY(!QFile::exists(text.path("out.txt")));
    }
};

QTEST_MAIN(TextOutputTest)
#include "tst_textoutput.moc"
