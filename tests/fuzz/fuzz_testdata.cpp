// A test-data file of the designer: read, written and read back, handed to a definition, and opened in its editor.

#include "Fuzzing.h"

#include "diztestdata.h"
#include "diztestdatareader.h"
#include "diztestdatawindow.h"
#include "diztestdatawriter.h"

#include <vedadodef.h>

#include <QBuffer>
#include <QStandardItemModel>

namespace {

// Takes ColumnCount cells from each row whatever the model's own column count is, so a column that
// the model lacks gives an empty string. Two models can then be compared with ==.
QList<QStringList> rowsOf(const QStandardItemModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < DIZTestData::ColumnCount; ++column)
            cells.append(model.index(row, column).data(Qt::EditRole).toString());
        rows.append(cells);
    }
    return rows;
}

bool read(QStandardItemModel &model, QByteArray text)
{
    // The buffer works on the by-value copy, because QBuffer needs a non-const array that outlives
    // it.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    DIZTestDataReader reader;
    reader.setModel(&model);
    return reader.read(&buffer);
}

QByteArray written(QStandardItemModel &model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    DIZTestDataWriter writer;
    writer.setModel(&model);
    // An empty array stands for a failed write, and the caller requires a text that is not empty.
    return writer.write(&buffer) ? buffer.data() : QByteArray();
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    // The comma expression runs refuseDialogs() once, on the first input, before the window below
    // is made.
    static const bool refusing = (refuseDialogs(), true);
    Q_UNUSED(refusing)

    QStandardItemModel entries;
    if (read(entries, input)) {
        const QByteArray text = written(entries);
        require(!text.isEmpty(), "test data that was read can be written");
        QStandardItemModel again;
        // The read has to come first: it fills the second model, and && skips the comparison when
        // it fails.
        require(read(again, text) && rowsOf(again) == rowsOf(entries), "written test data reads back the same");
    }

    const QString fileName = writeFile("testdata.xml", input);
    VedadoDef definition;
    DIZTestDataWindow::generateTestData(fileName, &definition);
    DIZTestDataWindow window;
    if (window.load(fileName)) {
        for (int row = 0; row < window.model()->rowCount(); ++row)
            window.listID->setCurrentIndex(window.model()->index(row, DIZTestData::IdColumn));
    }
}
