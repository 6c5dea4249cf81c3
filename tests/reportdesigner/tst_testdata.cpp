/*
 * Tests how the designer's test data files are read, written, edited and passed into a report
 * definition, including full disks, broken files and input without an end. The program has two
 * roles: given the inject option and a file name, it prints what a definition receives from that
 * file, and otherwise it runs the tests, one of which starts the same program in the first role.
 * The tests share a temporary folder as current directory, and the default data file is removed
 * before each of them. Message boxes and file dialogs block their caller, so answers are scheduled
 * ahead of the action that opens them.
 */
#include "diztestdata.h"
#include "diztestdatareader.h"
#include "diztestdatawindow.h"
#include "diztestdatawriter.h"
#include "vedadodef.h"

#include "Files.h"
#include "GrownFile.h"

#include <QtTest>

#include <optional>
#include <unistd.h>

namespace {

// Read by main and passed by injectedInAnotherProcess, so both sides agree on one spelling.
const char injectOption[] = "--inject";

// Runs once the next message box is up, and presses one of its buttons.
void answerNextBox(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // The timer fires inside an event loop, normally the one that the box itself runs, while the
    // caller is still blocked. A given text must therefore outlive the box.
    QTimer::singleShot(0, [button, text] {
        // Polls, because the timer may fire before the box is up. If none appears in time, the
        // check fails and the lambda returns without touching a null pointer.
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Read before the click, as the click closes the box and its owner may then destroy it.
        // Title and text are joined by a bar, as in "Save error|...".
        if (text)
            *text = box->windowTitle() + '|' + box->text();
        box->button(button)->click();
    });
}

// What a report run from the designer gets from a file, as the other process prints it.
int printInjected(const QString &fileName)
{
    VedadoDef def;
    // The result is printed, not returned: a file that fails to read shows up as "read 0" while
    // the process still exits with 0.
    const bool read = DIZTestDataWindow::generateTestData(fileName, &def);
    QTextStream out(stdout);
    out << "read " << read << '\n';
    // Ids are sorted within each kind, so the output does not depend on the order in which the
    // definition keeps them.
    QStringList lists = def.stringLists().keys();
    lists.sort();
    for (const QString &id : qAsConst(lists))
        out << "list " << id << ": " << def.stringLists().value(id).join('|') << '\n';
    QStringList models = def.itemModels().keys();
    models.sort();
    for (const QString &id : qAsConst(models)) {
        const QAbstractItemModel *model = def.itemModels().value(id);
        out << "model " << id << ' ' << model->rowCount() << 'x' << model->columnCount() << ':';
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QVariant value = model->index(row, column).data(Qt::EditRole);
                // Tells a cell without a value, printed as a dash, from one holding an empty text,
                // printed as nothing. A row of a, an empty text and c comes out as a||c.
                cells << (value.isValid() ? value.toString() : "-");
            }
            out << ' ' << cells.join('|');
        }
        out << '\n';
    }
    QStringList parameters = def.parameters().keys();
    parameters.sort();
    // Line breaks are escaped so that one parameter stays on one line; the other process's output
    // is later split at line breaks.
    for (const QString &id : qAsConst(parameters))
        out << "spar " << id << ": " << def.parameter(id).toString().replace('\n', "\\n") << '\n';
    return 0;
}

// The child inherits the current directory, so a relative file name means the same file there. A
// timeout or a nonzero exit code gives the single entry "failed", which cannot equal an expected
// output.
QStringList injectedInAnotherProcess(const QString &fileName)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {injectOption, fileName});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {"failed"};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Fills the model through the reader's own appendModel, so its rows have the layout that reading
// gives. With a null parent the caller owns the model.
QStandardItemModel *entryModel(QObject *parent, const QList<DIZTestData> &entries)
{
    auto *model = new QStandardItemModel(0, DIZTestData::ColumnCount, parent);
    for (const DIZTestData &data : entries)
        DIZTestDataReader::appendModel(model, data);
    return model;
}

// The reverse of entryModel: columns 0 to 3 hold id, type, enabled and content. The enabled flag
// is kept as text, and only an exact "true" counts as set.
QList<DIZTestData> entriesOf(const QStandardItemModel &model)
{
    QList<DIZTestData> entries;
    for (int row = 0; row < model.rowCount(); ++row)
        entries << DIZTestData{model.index(row, 0).data().toString(), model.index(row, 1).data(Qt::EditRole).toInt(),
                               model.index(row, 2).data().toString() == "true", model.index(row, 3).data().toString()};
    return entries;
}

void typeId(DIZTestDataWindow &window, const QString &text)
{
    window.id->setFocus();
    window.id->selectAll();
    QTest::keyClicks(window.id, text);
}

// The table takes ownership of the new item and deletes the one it replaces.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    table->setItem(row, column, new QTableWidgetItem(text));
}

// Chooses the file in the next file dialog, then, where `shown` is given, answers the message box that follows.
void chooseFile(const QString &path, QString *shown = nullptr)
{
    QTimer::singleShot(0, [path, shown] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->selectFile(path);
        // accept is a protected slot of QFileDialog, so it is invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
        // Scheduled only now, because until the file dialog has gone the message box cannot be the
        // active modal widget.
        if (shown)
            answerNextBox(QMessageBox::Ok, shown);
    });
}

// A small document with a large expansion: 5000 references to an entity of 4000 characters stand
// for 20000000 characters, above the limit of 16777216, while the file itself takes about 19000
// bytes.
QByteArray entityBomb()
{
    QByteArray entity(4000, 'x');
    return "<?xml version=\"1.0\"?><!DOCTYPE VedadoTestData [<!ENTITY e \"" + entity
           + "\">]><VedadoTestData version=\"1.0\"><data id=\"a\">" + QByteArray("&e;").repeated(5000)
           + "</data></VedadoTestData>";
}

// Opens `pipe` on the reading end of a pipe that holds `bytes` and is closed for writing.
bool pipeHolding(const QByteArray &bytes, QFile &pipe)
{
    int ends[2];
    // The parameter named pipe hides the system call, hence the global qualifier.
    if (::pipe(ends) != 0)
        return false;
    // Nobody reads yet, so the bytes must fit into the pipe's buffer or this write would block for
    // good. A short write counts as a failure.
    const bool written = ::write(ends[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(ends[1]);
    // On success the file object owns the reading end and closes it; otherwise it is closed below.
    // The writing end is closed already, so the reader comes to an end of data.
    if (written && pipe.open(ends[0], QIODevice::ReadOnly, QFile::AutoCloseHandle))
        return true;
    ::close(ends[0]);
    return false;
}

} // namespace

// Kept outside the unnamed namespace, so that Qt's templates find it through the type of the
// arguments when they compare lists of entries.
bool operator==(const DIZTestData &a, const DIZTestData &b)
{
    return a.id == b.id && a.type == b.type && a.enabled == b.enabled && a.content == b.content;
}

// QCOMPARE uses this to print values that differ and frees the result with delete[], which fits
// the allocation by qstrdup.
char *toString(const DIZTestData &data)
{
    return qstrdup(
        QStringLiteral("%1/%2/%3/%4").arg(data.id).arg(data.type).arg(data.enabled).arg(data.content).toUtf8());
}

class TestTestData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QDir::setCurrent(m_folder.path());
    }

    // Windows open the default file when they are made, so one left by an earlier test would
    // change what they show.
    void init() { QFile::remove(DIZTestDataWindow::defaultTestDataFile()); }

    void fileRoundTrip()
    {
        // The contents hold what a round trip could lose: markup characters, quotes, empty cells,
        // a leading tab and carriage returns. An XML parser turns a bare carriage return into a
        // line feed, so it survives only if it is written as a character reference.
        const QList<DIZTestData> entries = {
            {"names", DIZTestData::StringList, true, "Ann\nBob & <Cy> \"Dee\"\n"},
            {"grid", DIZTestData::ItemModel, false, "a\t\tc\n1\t2\t3\n"},
            {"title", DIZTestData::StringParameter, true, "line one\n"},
            {"pasted", DIZTestData::ItemModel, true, "\r22\tx\r\nBob\r"},
        };
        std::unique_ptr<QStandardItemModel> model(entryModel(nullptr, entries));
        DIZTestDataWriter writer;
        // Without a model the writer refuses. The reader does the same below, and both work once
        // they are given one.
        QVERIFY(!writer.write(m_folder.filePath("none.xml")));
        writer.setModel(model.get());
        QVERIFY(writer.write(m_folder.filePath("data.xml")));
        const QByteArray xml = readFile(m_folder.filePath("data.xml"));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VedadoTestData version=\"1.0\">\n"));
        // Tabs and line breaks must stand unescaped in the file, with no indentation added inside
        // the content.
        QVERIFY(xml.contains("\n    <data id=\"grid\" type=\"model\" enabled=\"false\">a\t\tc\n1\t2\t3\n</data>"));

        QStandardItemModel back(0, DIZTestData::ColumnCount);
        DIZTestDataReader reader;
        QVERIFY(!reader.read(m_folder.filePath("data.xml")));
        reader.setModel(&back);
        QVERIFY(reader.read(m_folder.filePath("data.xml")));
        QCOMPARE(entriesOf(back), entries);

        QStandardItemModel empty(0, DIZTestData::ColumnCount);
        writer.setModel(&empty);
        QVERIFY(writer.write(m_folder.filePath("empty.xml")));
        DIZTestDataReader emptyReader;
        emptyReader.setModel(&back);
        QVERIFY(emptyReader.read(m_folder.filePath("empty.xml")));
        // Reading appends and does not clear: a file without entries succeeds and leaves the four
        // rows from before.
        QCOMPARE(back.rowCount(), int(entries.size()));
    }

    // Each expected entry is written as id/type/enabled/content, with the type as a number. A row
    // that fails may still list entries, as the reader keeps those it completed before the error.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("entries");
        const QByteArray root = "<VedadoTestData version=\"1.0\">";
        // Without attributes the id is empty, the type is 0 and the entry is disabled.
        QTest::newRow("bare data") << root + "<data>x</data></VedadoTestData>" << true << QStringList{"/0/0/x"};
        // Type and flag are matched with regard to case: "Model" and "TRUE" are not recognised and
        // give 0 and 0, as if they were absent.
        QTest::newRow("cases") << root + "<data id=\"a\" type=\"Model\" enabled=\"TRUE\"/></VedadoTestData>" << true
                               << QStringList{"a/0/0/"};
        // An unknown element is passed over with all that it contains, so the entry named inner
        // must not appear, while b after it must.
        QTest::newRow("unknown element skipped")
            << root
                   + "<data id=\"a\"/><other><data id=\"inner\"/></other><options><x/></options>"
                     "<data id=\"b\" type=\"spar\" enabled=\"true\"/></VedadoTestData>"
            << true << QStringList{"a/0/0/", "b/2/1/"};
        QTest::newRow("other version") << QByteArray("<VedadoTestData version=\"2.0\"/>") << false << QStringList{};
        // Entry a was complete when the child element inside b stopped the reading, so a is kept
        // and b is not.
        QTest::newRow("nested in data") << root + "<data id=\"a\"/><data id=\"b\"><x/></data></VedadoTestData>" << false
                                        << QStringList{"a/0/0/"};
        QTest::newRow("not well formed") << root + "<data id=\"a\"/><data>" << false << QStringList{"a/0/0/"};
        // Entities below the limit are expanded: the entity stands for x&y, and two references
        // give x&yx&y.
        QTest::newRow("entity") << "<!DOCTYPE VedadoTestData [<!ENTITY e \"x&amp;y\">]>" + root
                                       + "<data>&e;&e;</data></VedadoTestData>"
                                << true << QStringList{"/0/0/x&yx&y"};
        QTest::newRow("entities standing for too much") << entityBomb() << false << QStringList{};
    }

    // Each document is read from a buffer and from a pipe, which cannot be looked ahead in.
    void reading()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QStringList, entries);
        for (const bool fromPipe : {false, true}) {
            // A fresh model and reader for each source, as entries from the first pass would
            // otherwise add to the second.
            QStandardItemModel model(0, DIZTestData::ColumnCount);
            DIZTestDataReader reader;
            reader.setModel(&model);
            QBuffer buffer(&xml);
            QFile pipe;
            QIODevice *device = &buffer;
            if (fromPipe) {
                QVERIFY(pipeHolding(xml, pipe));
                device = &pipe;
            } else {
                buffer.open(QIODevice::ReadOnly);
            }
            // Makes sure that the two passes really differ: a pipe is sequential, a buffer is not.
            QVERIFY(device->isSequential() == fromPipe);
            QVERIFY2(reader.read(device) == ok, qPrintable(reader.errorString()));
            QStringList read;
            for (const DIZTestData &data : entriesOf(model))
                read << QStringLiteral("%1/%2/%3/%4").arg(data.id).arg(data.type).arg(data.enabled).arg(data.content);
            QCOMPARE(read, entries);
            // The error texts are looked up by the name of the data row, so renaming a row there
            // silently drops its check here.
            if (QByteArray(QTest::currentDataTag()) == "other version")
                QCOMPARE(reader.errorString(), "The file is not an VedadoTestData version 1.0 test data file.");
            if (QByteArray(QTest::currentDataTag()) == "entities standing for too much")
                QCOMPARE(reader.errorString(),
                         "The entities of the document type stand for more than 16777216 characters.");
        }
    }

    // A device that gives without end is read no further than a file would be.
    void endlessDeviceIsReadWithinTheBound()
    {
        QStandardItemModel model(0, DIZTestData::ColumnCount);
        DIZTestDataReader reader;
        reader.setModel(&model);
        QFile zeros("/dev/zero");
        QVERIFY(zeros.open(QIODevice::ReadOnly));
        QVERIFY(!reader.read(&zeros));
        // The bound is 512 MiB, that is 512 * 1048576 = 536870912 bytes.
        QCOMPARE(reader.errorString(), "The document holds more than 536870912 bytes.");
        QCOMPARE(model.rowCount(), 0);
    }

    void missingAndUnreadableFiles()
    {
        QStandardItemModel model(0, DIZTestData::ColumnCount);
        DIZTestDataReader reader;
        reader.setModel(&model);
        // A missing file counts as one without entries and is no error, whereas a folder under
        // that name is one.
        QVERIFY(reader.read(m_folder.filePath("missing.xml")));
        QVERIFY(QDir(m_folder.path()).mkpath("folder.xml"));
        DIZTestDataReader unreadable;
        unreadable.setModel(&model);
        QVERIFY(!unreadable.read(m_folder.filePath("folder.xml")));
        QCOMPARE(model.rowCount(), 0);
    }

    // Entries typed into the editor, saved and read back by the run of another process.
    void editSaveAndInject()
    {
        DIZTestDataWindow window;
        QCOMPARE(window.windowTitle(), "Test data editor [defaulttestdata.xml]");
        QCOMPARE(window.objectName(), "DIZTestDataWindowUI");
        // No default file exists yet, so there is no entry and the id field is disabled.
        QVERIFY(!window.id->isEnabled());

        window.actAddData->trigger();
        QCOMPARE(window.id->text(), "testdata0");
        QVERIFY(window.isModified());
        QCOMPARE(window.windowTitle(), "Test data editor [defaulttestdata.xml*]");
        typeId(window, "names");
        window.actAddRow->trigger();
        window.actAddRow->trigger();
        window.actAddColumn->trigger();
        QCOMPARE(window.tableData->horizontalHeaderItem(0)->text(), "col0");
        setCell(window.tableData, 0, 0, "Ann");
        setCell(window.tableData, 1, 0, "Bob");

        window.actAddData->trigger();
        typeId(window, "grid");
        window.comboType->setCurrentIndex(DIZTestData::ItemModel);
        window.actAddRow->trigger();
        for (int i = 0; i < 3; ++i)
            window.actAddColumn->trigger();
        // Cell 1 between a and c is left without an item. It must come out as an empty cell and
        // not move c to the left.
        setCell(window.tableData, 0, 0, "a");
        setCell(window.tableData, 0, 2, "c");

        window.actAddData->trigger();
        typeId(window, "title");
        window.comboType->setCurrentIndex(DIZTestData::StringParameter);
        window.actAddRow->trigger();
        window.actAddColumn->trigger();
        setCell(window.tableData, 0, 0, "Sales");
        // Set explicitly for this entry only. The two others are injected as well, which shows
        // that a new entry starts enabled.
        window.cbEnabled->setChecked(true);

        window.actSave->trigger();
        QVERIFY(!window.isModified());
        // The first line is the result of reading. The parameter gets a line break after its
        // single row, which the other process prints escaped.
        QCOMPARE(injectedInAnotherProcess(DIZTestDataWindow::defaultTestDataFile()),
                 QStringList({"read 1", "list names: Ann|Bob", "model grid 1x3: a||c", "spar title: Sales\\n"}));

        DIZTestDataWindow again;
        QCOMPARE(again.model()->rowCount(), 3);
        // The entry shown first is grid, the lowest id, although names was added before it.
        QCOMPARE(again.id->text(), "grid");
        QCOMPARE(again.tableData->columnCount(), 3);
        QCOMPARE(again.tableData->item(0, 2)->text(), "c");
        // After loading, the cell that had no item has one with an empty text.
        QVERIFY(again.tableData->item(0, 1)->text().isEmpty());
        again.actSave->trigger();
        // Saving what was just loaded must lose nothing: the result line and three entries make
        // four lines.
        QCOMPARE(injectedInAnotherProcess(DIZTestDataWindow::defaultTestDataFile()).size(), 4);
    }

    void injection()
    {
        // Covers the rules of splitting in one file: m1 has a blank line and rows of unequal
        // length, p1 has mixed line ends and a blank line, p2 lacks its last line break, and one
        // entry is disabled.
        const QString file = writeFile(m_folder.filePath("inject.xml"),
                                       "<VedadoTestData version=\"1.0\">"
                                       "<data id=\"m1\" type=\"model\" enabled=\"true\">a\tb\n\nc\td\te\n</data>"
                                       "<data id=\"m2\" type=\"model\" enabled=\"true\">x\n</data>"
                                       "<data id=\"off\" type=\"list\" enabled=\"false\">z\n</data>"
                                       "<data id=\"p1\" type=\"spar\" enabled=\"true\">one\r\n\r\ntwo\n</data>"
                                       "<data id=\"p2\" type=\"spar\" enabled=\"true\">three</data>"
                                       "<data id=\"empty\" type=\"model\" enabled=\"true\"></data>"
                                       "</VedadoTestData>");
        VedadoDef def;
        QVERIFY(DIZTestDataWindow::generateTestData(file, &def));
        QVERIFY(!def.stringLists().contains("off"));
        // Blank lines are dropped and line ends become single line feeds. The parameter p2 below
        // gains the final line feed that its content lacks.
        QCOMPARE(def.parameter("p1").toString(), "one\ntwo\n");
        QCOMPARE(def.parameter("p2").toString(), "three\n");
        const QAbstractItemModel *m1 = def.itemModels().value("m1");
        // The blank line gives no row, so a, b and c, d, e make 2 rows. The longest row sets the
        // width of 3.
        QCOMPARE(m1->rowCount(), 2);
        QCOMPARE(m1->columnCount(), 3);
        // The short first row has no third cell: its value is invalid, not an empty text.
        QVERIFY(!m1->index(0, 2).data(Qt::EditRole).isValid());
        QCOMPARE(m1->index(1, 2).data(Qt::EditRole).toString(), "e");
        QCOMPARE(def.itemModels().value("m2")->rowCount(), 1);
        // An entry without content is registered under its id with a null model, so looking up the
        // id alone does not prove that there is a model.
        QVERIFY(def.itemModels().contains("empty"));
        QVERIFY(!def.itemModels().value("empty"));

        QVERIFY(DIZTestDataWindow::generateTestData(m_folder.filePath("nothing.xml"), &def));
        VedadoDef untouched;
        QVERIFY(!DIZTestDataWindow::generateTestData(writeFile(m_folder.filePath("bad.xml"), "<x/>"), &untouched));
        QVERIFY(untouched.parameters().isEmpty());
    }

    // A full disk: the save fails visibly, the old file stays whole and the data stay unsaved.
    void failedWrite()
    {
        DIZTestDataWindow window;
        window.actAddData->trigger();
        window.actSave->trigger();
        // The content of a successful save, kept to compare with the file after the failed ones.
        const QByteArray saved = readFile(DIZTestDataWindow::defaultTestDataFile());
        QVERIFY(saved.contains("testdata0"));

        window.actAddRow->trigger();
        window.actAddColumn->trigger();
        // 65536 characters in one cell, far more than the 4096 given to FullDisk below.
        setCell(window.tableData, 0, 0, QString(64 * 1024, 'x'));
        QString shown;
        {
            // Lives only within this block, so the comparison of the file runs after it is gone.
            FullDisk disk(4096);
            answerNextBox(QMessageBox::Ok, &shown);
            QVERIFY(!window.save(window.fileName()));
        }
        QVERIFY(shown.startsWith("Save error|"));
        QCOMPARE(readFile(DIZTestDataWindow::defaultTestDataFile()), saved);
        // The window must still count the data as unsaved, or closing it would lose them without a
        // question.
        QVERIFY(window.isModified());

        // A document that fits in the file's buffer meets the full disk only when it is committed.
        std::unique_ptr<QStandardItemModel> small(entryModel(nullptr, {{"a", DIZTestData::StringList, true, "x\n"}}));
        DIZTestDataWriter writer;
        writer.setModel(small.get());
        {
            FullDisk disk(16);
            QVERIFY(!writer.write(DIZTestDataWindow::defaultTestDataFile()));
        }
        QCOMPARE(readFile(DIZTestDataWindow::defaultTestDataFile()), saved);
    }

    void failedOpen()
    {
        const QString good = writeFile(m_folder.filePath("good.xml"),
                                       "<VedadoTestData version=\"1.0\"><data id=\"keep\">k\n</data></VedadoTestData>");
        // Holds one complete entry before the point where it breaks. The reader alone would keep
        // that entry; the window must not show it.
        const QString broken = writeFile(m_folder.filePath("broken.xml"),
                                         "<VedadoTestData version=\"1.0\"><data id=\"part\">p</data><data>");
        const QString folder = m_folder.filePath("folder.xml");
        QVERIFY(QDir().mkpath(folder));
        DIZTestDataWindow window;
        QVERIFY(window.load(good));
        QCOMPARE(window.fileName(), good);

        // After either failure the window must still have the earlier file's name, entry and
        // table, so a load may replace them only once it has succeeded.
        for (const QString &file : {broken, folder}) {
            QString shown;
            answerNextBox(QMessageBox::Ok, &shown);
            QVERIFY(!window.load(file));
            QVERIFY(shown.startsWith("Open error|An error occured while opening " + file + ".\n"));
            QCOMPARE(window.fileName(), good);
            QCOMPARE(window.model()->rowCount(), 1);
            QCOMPARE(window.id->text(), "keep");
            QCOMPARE(window.tableData->item(0, 0)->text(), "k");
        }
    }

    // A test data file and a text file that the user names are read only when they end, and within the bound.
    void filesWithoutEnd_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("why");
        const QString device = "The file is a pipe or a device, not a regular file.";
        // The same bound of 512 MiB as for devices, but worded for a file.
        const QString large = "The file holds more than 536870912 bytes.";
        QTest::newRow("pipe") << "pipe" << device;
        QTest::newRow("device") << "/dev/zero" << device;
        QTest::newRow("large") << "large" << large;
        QTest::newRow("grown") << "grown" << large;
        QTest::newRow("entities") << "entities"
                                  << "The entities of the document type stand for more than 16777216 characters.";
    }

    void filesWithoutEnd()
    {
        QFETCH(QString, place);
        QFETCH(QString, why);
        const QString good =
            writeFile(m_folder.filePath("good.xml"),
                      "<VedadoTestData version=\"1.0\"><data id=\"keep\">k\tl\n</data></VedadoTestData>");
        DIZTestDataWindow window;
        // Gives the window a known entry that the refused files must leave in place.
        QVERIFY(window.load(good));

        const QString path = m_folder.filePath(place + ".txt");
        QFile::remove(path);
        std::optional<GrownFile> grown;
        QString name;
        if (place == "grown") {
            name = writeFile(path, "<VedadoTestData version=\"1.0\">\n");
            // The number passed is 513 MiB, 537919488 bytes, which is 1 MiB above the bound. The
            // file itself starts with a valid beginning, so it is not refused for its first bytes.
            grown.emplace(name, (qint64(512) << 20) + (1 << 20));
        } else if (place == "entities") {
            name = writeFile(path, entityBomb());
        } else {
            name = placeWithoutEnd(place, path);
        }
        QString shown;
        answerNextBox(QMessageBox::Ok, &shown);
        QVERIFY(!window.load(name));
        // For a test data file the reason is followed by the place in the document; the message
        // for a text file further down ends with the reason.
        QVERIFY2(shown.startsWith("Open error|An error occured while opening " + name + ".\n" + why + "\nLine: "),
                 qPrintable(shown));
        QCOMPARE(window.fileName(), good);
        QCOMPARE(window.model()->rowCount(), 1);

        // A text file has no document type whose entities could be expanded, so this small file
        // would not be refused there.
        if (place == "entities")
            return;
        // The text file is made anew with plain text at its start. emplace destroys the former
        // GrownFile before it makes the next one.
        if (grown) {
            QFile::remove(name);
            name = writeFile(path, "a\n");
            grown.emplace(name, (qint64(512) << 20) + (1 << 20));
        }
        // Emptied so that the first message cannot pass for the second.
        shown.clear();
        chooseFile(name, &shown);
        window.actLoadContent->trigger();
        QCOMPARE(shown, "Open error|An error occured while opening " + name + ".\n" + why);
        QCOMPARE(window.tableData->rowCount(), 1);
        // A refused text file must leave the loaded entry as it was and not mark it as changed.
        QVERIFY(!window.isModified());
    }

    void contentFromATextFile()
    {
        DIZTestDataWindow window;
        window.actAddData->trigger();
        // Saved first, so that the modified flag at the end can come only from loading the text.
        window.actSave->trigger();
        // The first line gives a and b, the second an empty cell, c and d, so the table has 3
        // columns. The carriage return must not stay attached to b.
        const QString text = writeFile(m_folder.filePath("content.txt"), "a\tb\r\n\tc\td\n");
        chooseFile(text);
        window.actLoadContent->trigger();
        QCOMPARE(window.tableData->rowCount(), 2);
        QCOMPARE(window.tableData->columnCount(), 3);
        QCOMPARE(window.tableData->item(0, 1)->text(), "b");
        QCOMPARE(window.tableData->item(1, 2)->text(), "d");
        QVERIFY(window.isModified());
    }

    void removeEntries()
    {
        DIZTestDataWindow window;
        for (int i = 0; i < 3; ++i)
            window.actAddData->trigger();
        // The middle entry, testdata1, so that there is a neighbour on either side after the
        // removal.
        window.listID->setCurrentIndex(window.model()->index(1, 0));
        answerNextBox(QMessageBox::No);
        window.actRemoveData->trigger();
        QCOMPARE(window.model()->rowCount(), 3);
        QString asked;
        answerNextBox(QMessageBox::Yes, &asked);
        window.actRemoveData->trigger();
        QCOMPARE(asked, "Remove warning|Are you sure to remove test data testdata1?");
        QCOMPARE(window.model()->rowCount(), 2);
        // The entry before the removed one becomes current. When the first one goes, it is the
        // next, testdata2.
        QCOMPARE(window.id->text(), "testdata0");
        answerNextBox(QMessageBox::Yes);
        window.actRemoveData->trigger();
        QCOMPARE(window.id->text(), "testdata2");
        answerNextBox(QMessageBox::Yes);
        window.actRemoveData->trigger();
        QCOMPARE(window.model()->rowCount(), 0);
        // With the last entry gone there is no content to edit, so the table is disabled.
        QVERIFY(!window.tableData->isEnabled());
    }

    void unsavedWork()
    {
        DIZTestDataWindow window;
        window.actAddData->trigger();
        window.actSave->trigger();
        // Every change of the table's shape is unsaved work.
        for (QAction *action : {window.actAddColumn, window.actAddRow, window.actInsertRow, window.actRemoveRow,
                                window.actInsertColumn, window.actRemoveColumn}) {
            // Saved before each action, so that the flag checked after it belongs to that action
            // alone.
            window.actSave->trigger();
            QVERIFY(!window.isModified());
            window.tableData->setCurrentCell(0, 0);
            action->trigger();
            QVERIFY2(window.isModified(), qPrintable(action->objectName()));
        }

        answerNextBox(QMessageBox::Cancel);
        window.actNew->trigger();
        QCOMPARE(window.model()->rowCount(), 1);

        // Shown first, since a window that was never visible could not prove that it stayed open.
        window.show();
        answerNextBox(QMessageBox::Cancel);
        // close returns false when the window refuses its close event, here because the question
        // was cancelled.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());

        answerNextBox(QMessageBox::Discard);
        // Discarding goes through with the action: the entry is gone without having been saved.
        window.actNew->trigger();
        QCOMPARE(window.model()->rowCount(), 0);
        QVERIFY(!window.id->isEnabled());
    }

    // The last column tells whether the kept size fits the screen, whatever the position. A window
    // far off the screen is therefore moved but keeps its size.
    void keptPlaceIsFittedToTheScreen_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits") << QPoint(60, 40) << QSize(700, 450) << true;
        QTest::newRow("larger than the screen") << QPoint(0, 0) << QSize(20000, 15000) << false;
        QTest::newRow("larger, from further up and left") << QPoint(-9000, -7000) << QSize(12000, 9000) << false;
        QTest::newRow("off above and to the left") << QPoint(-5000, -4000) << QSize(700, 450) << true;
        QTest::newRow("off below and to the right") << QPoint(30000, 20000) << QSize(700, 450) << true;
        QTest::newRow("half off the right") << QPoint(600, 100) << QSize(700, 450) << true;
    }

    /// A place kept from a larger screen, or one now gone, opens whole on this one, at the size kept where it fits.
    void keptPlaceIsFittedToTheScreen()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        {
            // Written in a block of its own, so that the settings object is finished before the
            // window reads the kept place.
            QSettings settings;
            settings.setValue("twpos", position);
            settings.setValue("twsize", size);
        }
        DIZTestDataWindow window;
        window.show();
        // The frame around a window is known only once it is on the screen, and the check below
        // includes the frame.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect room = window.screen()->availableGeometry();
        QVERIFY2(room.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
        // A place that already lies wholly within the screen must be kept as it is. In the other
        // cases the exact position is left open.
        if (room.contains(QRect(position, size)))
            QCOMPARE(window.pos(), position);
        if (fits)
            QCOMPARE(window.size(), size);
        else
            QVERIFY(window.width() > room.width() * 9 / 10 && window.height() > room.height() * 9 / 10);
    }

private:
    // Kept for the whole run, so files of one test remain for the next; the tests write the files
    // they need again.
    QTemporaryDir m_folder;
};

// Written out instead of using Qt's macro, as the inject option must be handled before the test
// runner sees the arguments.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Checked after the application is made, which takes Qt's own options out of the arguments, so
    // that exactly the option and a file name remain.
    if (argc == 3 && qstrcmp(argv[1], injectOption) == 0)
        return printInjected(QString::fromLocal8Bit(argv[2]));
    TestTestData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testdata.moc"
