/*
 * Serves rows from delimited text that comes from a file, a download or the specification text.
 * Opening builds a stream over one of these, takes the column names and reads the first row.
 * next() then appends further lines to the kept rows, and the other moves change just the position
 * within them. Column names may also be peeked from a closed source through a short-lived stream.
 */
#include "vedadotextdatasource.h"

#include "checkedfile_p.h"
#include "vedadofile_p.h"
#include "vedadohttpclient.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

VedadoTextDataSource::VedadoTextDataSource(QObject *parent) : VedadoDataSource(parent)
{
    setDataSourceType(Text);
}

// Defined here because the header only forward-declares the stream and device types, and
// unique_ptr needs them complete to delete them.
VedadoTextDataSource::~VedadoTextDataSource() = default;

bool VedadoTextDataSource::read(VedadoXMLReader *reader)
{
    readDelimiter(reader);
    if (reader->isAttrib("hasColumnHeader"))
        m_hasColumnHeader = reader->attribToBool("hasColumnHeader");
    if (reader->isAttrib("encoding"))
        setEncoding(reader->attribToString("encoding"));
    return true;
}

bool VedadoTextDataSource::write(VedadoXMLWriter *writer)
{
    writeDelimiter(writer);
    // Written only when true; on reading, an absent attribute leaves the member at its default of
    // false.
    if (m_hasColumnHeader)
        writer->writeAttribute("hasColumnHeader", "true");
    if (!encoding().isEmpty())
        writer->writeAttribute("encoding", encoding());
    return true;
}

void VedadoTextDataSource::evaluate(VedadoEvaluator *evaluator)
{
    resolveFileName(evaluator);
}

bool VedadoTextDataSource::openStream()
{
    // Also resets the cut mark, so a source that was cut starts again with a clean state.
    closeStream();
    if (locationType() == File)
        return openFile();
    // A finished download has become the specification text, so from here on it is read like text
    // held in the report.
    if (locationType() == Ftp || (locationType() == Http && !download()))
        return false;

    // The stream reads a copy, so the specification may change while the source is open.
    m_text = specText();
    m_stream = std::make_unique<QTextStream>(&m_text, QIODevice::ReadOnly);
    return true;
}

bool VedadoTextDataSource::openFile()
{
    auto file = std::make_unique<QFile>();
    if (!openFileToRead(*file, resolvedFileName())) {
        reportError(tr("Cannot open file %1").arg(resolvedFileName()));
        return false;
    }
    // A file may grow while it is read, as long as its writer goes on.
    m_device = std::make_unique<FileCheck::BoundedReader>(std::move(file), MostTextFileBytes);
    m_stream = std::make_unique<QTextStream>(m_device.get());
    // An empty or unknown encoding name gives no codec, and the stream then keeps its default one.
    if (QTextCodec *codec = QTextCodec::codecForName(encoding().toLatin1()))
        m_stream->setCodec(codec);
    return true;
}

bool VedadoTextDataSource::download()
{
    VedadoHttpClient client;
    client.waitForDownloadContent(resolvedFileName());
    if (client.error() != VedadoHttpClient::NoError) {
        reportError(client.errorMessage());
        return false;
    }
    // The encoding attribute plays no part here: downloaded bytes are decoded as UTF-8.
    setSpecText(QString::fromUtf8(client.content().constData()));
    return true;
}

void VedadoTextDataSource::closeStream()
{
    m_cut = false;
    // The stream holds plain pointers to the device or to m_text, so it must go before either of
    // them.
    m_stream.reset();
    m_device.reset();
    m_text.clear();
}

void VedadoTextDataSource::initColumns()
{
    m_columns.clear();
    if (!hasUnreadLines())
        return;

    // A header line is consumed without becoming a row. Without one, the first line is data, so it
    // is kept as row 0 and just its number of fields is used for the names.
    if (m_hasColumnHeader) {
        QString header;
        if (!readLine(header))
            return;
        m_columns = split(header);
        next();
    } else if (next()) {
        m_columns = columnsOf(m_rows.first());
    }
}

QStringList VedadoTextDataSource::columnsOf(const QString &firstLine) const
{
    QStringList names = split(firstLine);
    if (!m_hasColumnHeader) {
        for (int column = 0; column < names.size(); ++column)
            names[column] = VedadoDataSource::columnName(column);
    }
    return names;
}

bool VedadoTextDataSource::peekColumns()
{
    // An open source has its names already, and peeking through its stream would take a line away
    // from the rows.
    if (isOpened() || m_stream)
        return true;
    if (!openStream())
        return false;
    m_columns = hasUnreadLines() ? columnsOf(m_stream->readLine()) : QStringList();
    closeStream();
    return true;
}

bool VedadoTextDataSource::hasUnreadLines() const
{
    return m_stream && !m_cut && !m_stream->atEnd();
}

bool VedadoTextDataSource::readLine(QString &line)
{
    // The bound shows only after a read, and QTextStream reads ahead in blocks. Once it is
    // exceeded, lines still in the buffer are refused as well. Text without a device has no bound.
    line = m_stream->readLine();
    const auto *file = dynamic_cast<const FileCheck::BoundedReader *>(m_device.get());
    if (!file || !file->exceeded())
        return true;
    // The rows end where the bound cut the file, and the report stops rather than print a part as the whole.
    if (!m_cut)
        reportError(
            tr("Cannot read file %1: it holds more than %2 bytes").arg(resolvedFileName()).arg(MostTextFileBytes));
    m_cut = true;
    return false;
}

bool VedadoTextDataSource::open()
{
    m_rows.clear();
    forgetFields();
    setOpened(openStream());
    if (isOpened())
        initColumns();
    return isOpened();
}

bool VedadoTextDataSource::close()
{
    closeStream();
    setOpened(false);
    flagEnd() = false;
    m_columns.clear();
    m_rows.clear();
    forgetFields();
    return true;
}

bool VedadoTextDataSource::first()
{
    recno() = 0;
    return true;
}

bool VedadoTextDataSource::last()
{
    // A trailing empty line is stepped over: with rows "a", "b" and "" the position goes to 2 and
    // then to 1. A single empty row stays current, and without rows the position is -1, which
    // isValid() rejects.
    recno() = m_rows.size() - 1;
    if (recno() > 0 && m_rows.constLast().isEmpty())
        --recno();
    return true;
}

bool VedadoTextDataSource::next()
{
    // A line is read while any remain, even if the position is not on the last kept row. With five
    // rows kept and the position at 2, a sixth is appended and the position becomes 3.
    if (hasUnreadLines()) {
        QString line;
        if (!readLine(line))
            return false;
        m_rows.append(line);
    } else if (!m_stream || recno() >= m_rows.size() - 1)
        return false;
    ++recno();
    return true;
}

bool VedadoTextDataSource::previous()
{
    return stepBack();
}

bool VedadoTextDataSource::hasNext()
{
    return m_stream && (recno() < m_rows.size() - 1 || hasUnreadLines());
}

bool VedadoTextDataSource::seek(int row)
{
    if (!isOpened())
        return false;
    // Row -1 stands before the first row. A row past the kept ones moves to the last of them and
    // returns false: with four rows kept, seek(9) ends on row 3.
    if (row >= -1)
        recno() = std::min(row, m_rows.size() - 1);
    return row < m_rows.size();
}

bool VedadoTextDataSource::isValid() const
{
    return recno() >= 0 && recno() < m_rows.size();
}

int VedadoTextDataSource::size() const
{
    return -1;
}

int VedadoTextDataSource::columnCount() const
{
    return m_columns.size();
}

QVariant VedadoTextDataSource::value(const QString &column, bool *ok, int) const
{
    const int index = columnIndexByName(column);
    if (m_hasColumnHeader && index == NoColumn)
        return missingValue(ok);
    return value(index, ok, DefaultRole);
}

QVariant VedadoTextDataSource::value(int column, bool *ok, int) const
{
    // The qualified call bypasses overrides, so this class's own range check guards the at()
    // below.
    if (!VedadoTextDataSource::isValid())
        return missingValue(ok);
    return foundValue(field(m_rows.at(recno()), column), ok);
}

QStringList VedadoTextDataSource::keywordList()
{
    return peekColumns() ? interleavedKeywords(m_columns) : QStringList();
}

QStringList VedadoTextDataSource::columnNames()
{
    // Names found by an earlier peek are reused until close() clears them.
    if (m_columns.isEmpty())
        peekColumns();
    return m_columns;
}

QString VedadoTextDataSource::columnName(int column) const
{
    return column >= 0 ? m_columns.value(column) : QString();
}

int VedadoTextDataSource::columnIndexByName(const QString &column) const
{
    return m_hasColumnHeader ? m_columns.indexOf(column) : numberedColumn(column);
}

VedadoTXTDataSource::VedadoTXTDataSource(QObject *parent) : VedadoTextDataSource(parent) {}
