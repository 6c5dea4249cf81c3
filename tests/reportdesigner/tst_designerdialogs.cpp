/*
 * Qt Test cases drive the report designer's cross-tab cell model, parameter editor, data source
 * type dialog, custom data source and connection dialog directly, through their public widgets and
 * methods. The small helpers at the top turn tables, definitions and border positions into values
 * that compare easily. Most cases build their own objects, so they share no fixture; what they do
 * share is the process-wide registry of Qt SQL connections, where each case uses its own names.
 * Modal dialogs are answered by timers queued before the call that blocks.
 */
#include "dizconnection.h"
#include "dizconnectiondialog.h"
#include "dizcrosstabcellmodel.h"
#include "dizcustomdatasource.h"
#include "dizdatasourcetypedialog.h"
#include "dizenumdata.h"
#include "dizparametereditor.h"
#include "vedadodef.h"

#include "Files.h"
#include "PostgresServer.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

using Model = DIZCrossTabCellModel;

QVariant cellData(const Model &model, int row, int column)
{
    // Everything is read under the edit role, so the checks see raw values such as a combo index
    // or a colour name.
    return model.data(model.index(row, column), Qt::EditRole);
}

bool setCellData(Model &model, int row, int column, const QVariant &value, int role = Qt::EditRole)
{
    return model.setData(model.index(row, column), value, role);
}

// The rows of the table as name=value, in the table's order.
QStringList tableRows(const DIZParameterEditor &editor)
{
    // Both cells of each row are dereferenced without a check, so a row needs an item in column 0
    // and in column 1.
    QStringList rows;
    for (int row = 0; row < editor.tableParams->rowCount(); ++row)
        rows << editor.tableParams->item(row, 0)->text() + '=' + editor.tableParams->item(row, 1)->text();
    return rows;
}

QStringList definitionParameters(const VedadoDef &def)
{
    QStringList parameters;
    for (auto it = def.parameters().cbegin(); it != def.parameters().cend(); ++it)
        parameters << it.key() + '=' + it.value().toString();
    // Sorting makes the result independent of the container's order, so expected lists are written
    // alphabetically.
    parameters.sort();
    return parameters;
}

// Looks a row up by its name because the table is kept sorted and an edit can move rows. The first
// match wins and -1 means no match; callers pass the result straight to item(), so the name must
// be present.
int rowOf(const DIZParameterEditor &editor, const QString &name)
{
    for (int row = 0; row < editor.tableParams->rowCount(); ++row)
        if (editor.tableParams->item(row, 0)->text() == name)
            return row;
    return -1;
}

// The name is also the key under which Qt registers the connection, which is how the cases find it
// again in QSqlDatabase. The other fields keep their defaults until the caller fills them.
DIZConnection connection(const QString &name, DIZConnection::Driver driver)
{
    DIZConnection record;
    record.name = name;
    record.driverIndex = driver;
    return record;
}

// The column of one property of one border: top, right, bottom, left; style, width, colour, enabled.
int borderColumn(int border, int property)
{
    // Borders lie one after another in blocks of BorderColumns columns. For example,
    // borderColumn(3, 2) skips three blocks and two properties to reach the colour of the left
    // border, and borderColumn(1, 1) is the width of the right one.
    return Model::BorderTopStyle + border * Model::BorderColumns + property;
}

} // namespace

class TestDesignerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void crossTabCells()
    {
        Model model(nullptr);
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.columnCount(), 40);
        // Rows and columns count from zero, so 8 and 39 are the last valid positions and 9 and 40
        // are just past the end.
        QVERIFY(!model.index(9, 0).isValid());
        QVERIFY(!model.index(0, 40).isValid());
        QCOMPARE(cellData(model, 6, Model::CellName).toString(), "Bottom summary header");
        QCOMPARE(model.cell(8).cellType, VedadoCrossTabItemCell::CrossSummaryData);

        VedadoCrossTabItemCell cell;
        // One alignment value holds both directions, while the model shows them as two columns.
        // Writing index 2 to the horizontal one must replace AlignRight with AlignHCenter and
        // leave AlignTop alone.
        cell.alignment = Qt::AlignTop | Qt::AlignRight;
        model.setCell(cell, 0);
        QVERIFY(setCellData(model, 0, Model::AlignH, 2));
        QCOMPARE(model.cell(0).alignment, Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(cellData(model, 0, Model::AlignH).toInt(), 2);
        QCOMPARE(cellData(model, 0, Model::AlignV).toInt(), 0);
        // AlignAbsolute belongs to Qt's horizontal mask, so the masked value is not equal to plain
        // AlignLeft. The horizontal index must still come out as 0.
        cell.alignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignBottom;
        model.setCell(cell, 1);
        QCOMPARE(cellData(model, 1, Model::AlignH).toInt(), 0);
        QCOMPARE(cellData(model, 1, Model::AlignV).toInt(), 1);

        QVERIFY(setCellData(model, 2, Model::FontBold, true));
        QCOMPARE(model.cell(2).font.weight(), int(QFont::Bold));
        QVERIFY(setCellData(model, 2, Model::ForeColor, "#12ab34"));
        QCOMPARE(cellData(model, 2, Model::ForeColor).toString(), "#12ab34");
        // A text that names no colour is accepted, not refused, and leaves the brush with an
        // invalid colour.
        QVERIFY(setCellData(model, 2, Model::FillColor, "no colour"));
        QVERIFY(!model.cell(2).brush.color().isValid());
        // Index 17 is still a gradient style, as enumData() checks; 18 has no style and falls back
        // to NoBrush.
        QVERIFY(setCellData(model, 2, Model::FillStyle, 18));
        QCOMPARE(model.cell(2).brush.style(), Qt::NoBrush);
        QVERIFY(setCellData(model, 2, borderColumn(3, 2), "#ff0000"));
        QCOMPARE(model.cell(2).border(VedadoCrossTabItemCell::Left).pen.color(), QColor(Qt::red));
        QVERIFY(setCellData(model, 2, borderColumn(1, 1), 0.35));
        QCOMPARE(model.cell(2).border(VedadoCrossTabItemCell::Right).width, 0.35);

        // A role other than the edit role is refused on writing and gives an invalid value on
        // reading.
        QVERIFY(!setCellData(model, 3, Model::Text, "x", Qt::ToolTipRole));
        QVERIFY(!model.data(model.index(3, Model::Text), Qt::DecorationRole).isValid());
        // The Unused column reports success but stores nothing, so a true result from setData()
        // does not prove that a value was kept.
        QVERIFY(setCellData(model, 3, Model::Unused, 1));
        QVERIFY(!cellData(model, 3, Model::Unused).isValid());
    }

    // A one-letter format and a fill character never turn into a NUL that would reach the printout and the file.
    void crossTabCharacters_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("format") << int(Model::Format) << "e"
                                << "e";
        // Character 233 still fits in Latin-1 and survives. The character 0x4e2d further down does
        // not fit, so the format falls back to "f", as it does for an empty text.
        QTest::newRow("format latin-1") << int(Model::Format) << QString(QChar(233)) << QString(QChar(233));
        QTest::newRow("format empty") << int(Model::Format) << ""
                                      << "f";
        QTest::newRow("format beyond latin-1") << int(Model::Format) << QString(QChar(0x4e2d)) << "f";
        // Only the first character of a longer text is kept. Unlike the format, the fill character
        // is not limited to Latin-1, and an empty text becomes a space.
        QTest::newRow("fill") << int(Model::FillChar) << "*x"
                              << "*";
        QTest::newRow("fill beyond latin-1")
            << int(Model::FillChar) << QString(QChar(0x4e2d)) << QString(QChar(0x4e2d));
        QTest::newRow("fill empty") << int(Model::FillChar) << ""
                                    << " ";
    }

    void crossTabCharacters()
    {
        // The fetched names and types must match the columns declared in
        // crossTabCharacters_data(); this body runs once for each row there.
        QFETCH(int, column);
        QFETCH(QString, written);
        QFETCH(QString, read);
        Model model(nullptr);
        QVERIFY(setCellData(model, 4, column, written));
        QCOMPARE(cellData(model, 4, column).toString(), read);
    }

    void enumData()
    {
        QCOMPARE(DIZEnumData::indexToAlignH(3), Qt::Alignment(Qt::AlignJustify));
        // An index past the last choice gives the left alignment.
        QCOMPARE(DIZEnumData::indexToAlignH(7), Qt::Alignment(Qt::AlignLeft));
        // The vertical order is top 0, bottom 1, centre 2, which is not the order from top to
        // bottom.
        QCOMPARE(DIZEnumData::indexToAlignV(0), Qt::Alignment(Qt::AlignTop));
        QCOMPARE(DIZEnumData::indexToAlignV(2), Qt::Alignment(Qt::AlignVCenter));
        QCOMPARE(DIZEnumData::alignToIndex(Qt::AlignBottom), 1);
        QCOMPARE(DIZEnumData::alignToIndex(Qt::AlignLeft | Qt::AlignTop), 0);
        QCOMPARE(DIZEnumData::alignToText(Qt::AlignHCenter), "H.Center");
        // Text exists for a single flag such as AlignHCenter; a combination of both directions
        // gives an empty string.
        QVERIFY(DIZEnumData::alignToText(Qt::AlignLeft | Qt::AlignTop).isEmpty());
        QCOMPARE(DIZEnumData::indexToBrushStyle(17), Qt::ConicalGradientPattern);
        QCOMPARE(DIZEnumData::indexToBrushStyle(-1), Qt::NoBrush);
    }

    void parametersEditedAsACopy()
    {
        VedadoDef def;
        def.addParameter("keep", 1);
        def.addParameter("old", "o");
        def.addParameter("gone", QDate(2020, 1, 2));
        // The editor updates this list on save(), so it has to outlive the editor. It starts with
        // "gone" to show that a name added again is taken off the list.
        QStringList removed = {"gone"};
        DIZParameterEditor editor(&def, removed, nullptr);
        QCOMPARE(editor.objectName(), "DIZParameterEditorUI");
        editor.load();
        // After load() the names stand in descending order, and the date is shown as ISO text.
        QCOMPARE(tableRows(editor), QStringList({"old=o", "keep=1", "gone=2020-01-02"}));

        editor.tableParams->item(rowOf(editor, "old"), 0)->setText("new");
        editor.tableParams->clearSelection();
        // NoUpdate moves the current cell without selecting it. With nothing selected, remove()
        // takes the current row.
        editor.tableParams->setCurrentCell(rowOf(editor, "gone"), 1, QItemSelectionModel::NoUpdate);
        editor.remove();
        QCOMPARE(tableRows(editor), QStringList({"new=o", "keep=1"}));
        // Nothing reaches the definition before save(): the owner's Cancel keeps it whole.
        QCOMPARE(definitionParameters(def), QStringList({"gone=2020-01-02", "keep=1", "old=o"}));

        // Sorted the other way, a new empty row comes first, not last; it is the one made current.
        editor.tableParams->sortByColumn(0, Qt::AscendingOrder);
        editor.add();
        // The item is held by pointer, not by row number, because naming it can make the sorted
        // table move the row. Its row is asked for again before the value beside it is set.
        QTableWidgetItem *current = editor.tableParams->currentItem();
        QVERIFY(current && current->text().isEmpty() && current->column() == 0);
        QCOMPARE(current->row(), 0);
        current->setText("gone");
        editor.tableParams->item(current->row(), 1)->setText("back");
        editor.save();
        QCOMPARE(definitionParameters(def), QStringList({"gone=back", "keep=1", "new=o"}));
        // Values pass through the table as text, so the number 1 comes back as a string.
        QCOMPARE(def.parameter("keep").type(), QVariant::String);
        // A rename counts as removing the old name, while "gone" left the list because it exists
        // again.
        QCOMPARE(removed, QStringList({"old"}));

        // A row whose name is empty is not saved, so clearing the name drops the parameter.
        editor.tableParams->item(rowOf(editor, "new"), 0)->setText(QString());
        editor.save();
        QCOMPARE(definitionParameters(def), QStringList({"gone=back", "keep=1"}));
    }

    void parameterSelection()
    {
        VedadoDef def;
        for (const char *name : {"a", "b", "c"})
            def.addParameter(name, name);
        QStringList removed;
        DIZParameterEditor editor(&def, removed, nullptr);
        editor.load();
        // This selects just the value cell of "b". That is not enough for remove(), so all three
        // rows stay.
        editor.tableParams->setCurrentCell(rowOf(editor, "b"), 1);
        editor.remove();
        QCOMPARE(editor.tableParams->rowCount(), 3);

        editor.tableParams->clearSelection();
        // The range covers both columns of the first two rows, which are "c" and "b" in descending
        // order.
        editor.tableParams->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        editor.remove();
        QCOMPARE(tableRows(editor), QStringList({"a=a"}));

        editor.setCurrentParameter("a");
        QCOMPARE(editor.tableParams->currentColumn(), 1);
        editor.save();
        QCOMPARE(definitionParameters(def), QStringList({"a=a"}));
        QCOMPARE(removed.size(), 2);
    }

    void parameterFile()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("params.ini"));
        file.open(QIODevice::WriteOnly);
        // The section header, the blank line and the line without an equals sign are skipped. The
        // others are split at the first equals sign and trimmed, so " a = b = c " gives the name
        // "a" and the value "b = c".
        file.write("[section]\n a = b = c \n\nnoequals\nurl=http://x?q=1\n");
        file.close();
        VedadoDef def;
        QStringList removed;
        DIZParameterEditor editor(&def, removed, nullptr);
        // The click below blocks inside the modal file dialog, so the answer is queued first and
        // runs in that dialog's event loop.
        QTimer::singleShot(0, [&file] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QCOMPARE(dialog->windowTitle(), "Open parameter file");
            dialog->selectFile(file.fileName());
            // QFileDialog::accept() is protected, but as a slot it can be invoked by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        editor.btnFileLoad->click();
        // Loading fills just the table; the definition changes on save().
        QVERIFY(def.parameters().isEmpty());
        editor.save();
        QCOMPARE(definitionParameters(def), QStringList({"a=b = c", "url=http://x?q=1"}));
    }

    // A pipe, a device or a file beyond the bound is refused with its reason, and the table stays as it was.
    void parameterFileWithoutEnd()
    {
        QTemporaryDir folder;
        VedadoDef def;
        def.addParameter("keep", "1");
        QStringList removed;
        DIZParameterEditor editor(&def, removed, nullptr);
        editor.load();
        const QString device = "The file is a pipe or a device, not a regular file.";
        const QList<QPair<QString, QString>> places = {
            {"pipe", device}, {"/dev/zero", device}, {"large", "The file holds more than 536870912 bytes."}};
        for (const auto &[place, why] : places) {
            const QString path = placeWithoutEnd(place, folder.filePath(place + ".ini"));
            // A fresh string for each place means that a missing message box leaves it empty and
            // fails the comparison, instead of passing on the previous text.
            QString shown;
            QTimer::singleShot(0, [&path, &shown] {
                QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
                // The message box appears after the file dialog has been accepted, so a second
                // timer is queued from within the first to read and close it.
                QTimer::singleShot(0, [&shown] {
                    QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    shown = box->windowTitle() + '|' + box->text();
                    box->button(QMessageBox::Ok)->click();
                });
            });
            editor.btnFileLoad->click();
            // By now both dialogs are closed, because click() returns after they have finished.
            // The refusal must name the path as well as the reason.
            QCOMPARE(shown, "Open parameter file|" + path + "\n" + why);
            QCOMPARE(tableRows(editor), QStringList{"keep=1"});
        }
    }

    void dataSourceTypes()
    {
        DIZDataSourceTypeDialog dialog(nullptr);
        QCOMPARE(dialog.objectName(), "DIZDataSourceTypeDialogUI");
        QCOMPARE(dialog.selectedType(), 0);
        dialog.rbItem->setChecked(true);
        QCOMPARE(dialog.selectedType(), 4);
        // The radio buttons exclude each other, so checking this one also clears rbItem.
        dialog.rbCustom->setChecked(true);
        QCOMPARE(dialog.selectedType(), 5);
        // exec() blocks until the dialog closes, so the click has to be queued beforehand.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnCreate->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnCancel->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void customDataSource()
    {
        DIZCustomDataSource source(nullptr);
        QCOMPARE(source.dataSourceType(), VedadoDataSource::Custom);
        QCOMPARE(source.locationType(), VedadoDataSource::Static);
        QVERIFY(source.open());
        int rows = 0;
        // The bound of 10 turns a source that never ends into a failed count instead of a hang.
        // Both usual ways of walking a source are tried, first()/isValid() and next() alone.
        for (source.first(); source.isValid() && rows < 10; source.next())
            ++rows;
        while (source.next() && rows < 10)
            ++rows;
        QCOMPARE(rows, 0);
        QVERIFY(!source.hasNext());
        QCOMPARE(source.size(), 0);
        // The flag starts as true and must still be true afterwards: an unknown field yields an
        // invalid value without being reported as an error.
        bool ok = true;
        QVERIFY(!source.value("x", &ok).isValid());
        QVERIFY(ok);
        QVERIFY(source.close());
    }

    void connectSqlite()
    {
        QTemporaryDir folder;
        DIZConnection record = connection("local", DIZConnection::SQLite);
        record.database = folder.filePath("local.db");
        QString error;
        QVERIFY2(DIZConnectionDialog::connectDatabase(record, error), qPrintable(error));
        // Passing false keeps Qt from opening the connection itself, so isOpen() shows what
        // connectDatabase() left behind.
        QVERIFY(QSqlDatabase::database("local", false).isOpen());
        // Connecting again under a name already in use must succeed.
        QVERIFY(DIZConnectionDialog::connectDatabase(record, error));
        QVERIFY(DIZConnectionDialog::disconnectDatabase("local"));
        QVERIFY(!QSqlDatabase::contains("local"));

        // A connection that does not open leaves nothing registered under its name, not even the one it replaced.
        QVERIFY(DIZConnectionDialog::connectDatabase(record, error));
        // SQLite creates a missing file but not missing folders, so this open fails.
        record.database = folder.filePath("no/such/folder/x.db");
        QVERIFY(!DIZConnectionDialog::connectDatabase(record, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QSqlDatabase::connectionNames().contains("local"));
    }

    void missingDriver()
    {
        // The case depends on a Qt installation without the DB2 plugin, so that is checked first.
        QVERIFY(!QSqlDatabase::isDriverAvailable("QDB2"));
        QString error;
        QVERIFY(!DIZConnectionDialog::connectDatabase(connection("db2", DIZConnection::DB2), error));
        QCOMPARE(error, "Could not load QDB2 database driver.");
        QVERIFY(!QSqlDatabase::connectionNames().contains("db2"));
        QVERIFY(
            !DIZConnectionDialog::connectDatabase(connection("old", static_cast<DIZConnection::Driver>(12)), error));
        // The number 12 maps to no driver name, which leaves two spaces in the message.
        QCOMPARE(error, "Could not load  database driver.");
        QVERIFY(!QSqlDatabase::connectionNames().contains("old"));
    }

    void connectPostgres()
    {
        PostgresServer server;
        DIZConnection record = connection("pg", DIZConnection::PostgreSql);
        record.host = server.host();
        record.port = server.port();
        record.database = server.database();
        record.user = server.user();
        // The wrong password comes first, to show that the server's own error text reaches the
        // caller.
        record.password = "wrong";
        QString error;
        QVERIFY(!DIZConnectionDialog::connectDatabase(record, error));
        QVERIFY2(error.contains("password authentication failed"), qPrintable(error));

        record.password = server.password();
        // The options are handed to the PostgreSQL driver, where connect_timeout is counted in
        // seconds.
        record.options = "connect_timeout=5";
        QVERIFY2(DIZConnectionDialog::connectDatabase(record, error), qPrintable(error));
        {
            // The inner block destroys the query and its database handle before the disconnect. Qt
            // warns that a connection is still in use if it is removed while such objects live.
            QSqlQuery query(QSqlDatabase::database("pg", false));
            QVERIFY(query.exec("select 6 * 7") && query.next());
            QCOMPARE(query.value(0).toInt(), 42);
        }
        DIZConnectionDialog::disconnectDatabase("pg");
        QVERIFY(!QSqlDatabase::contains("pg"));
    }
};

// The generated main() creates the application object that the dialogs need, then runs the private
// slots. The moc file is included because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TestDesignerDialogs)
#include "tst_designerdialogs.moc"
