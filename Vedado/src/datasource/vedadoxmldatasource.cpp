/*
 * Loads a whole XML document into column names and rows, after which moves and lookups work on
 * memory alone. Opening picks the text by location, checks how far its entities would expand, and
 * hands a reader to the parser. The parser makes one forward pass and also fills the source's
 * parameters. Closing drops rows and names, and the source must be closed before it can be loaded
 * again.
 */
#include "vedadoxmldatasource.h"

#include "checkedfile_p.h"
#include "checkedxml_p.h"
#include "vedadofile_p.h"
#include "vedadohttpclient.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

VedadoXMLDataSource::VedadoXMLDataSource(QObject *parent) : VedadoDataSource(parent)
{
    setDataSourceType(Xml);
}

void VedadoXMLDataSource::evaluate(VedadoEvaluator *evaluator)
{
    resolveFileName(evaluator);
}

bool VedadoXMLDataSource::open()
{
    if (isOpened())
        return false;
    // parse() appends, and a failed parse leaves what it had read so far, so both lists are
    // emptied before each load.
    m_columns.clear();
    m_rows.clear();
    recno() = 0;
    setOpened(load());
    return isOpened();
}

bool VedadoXMLDataSource::load()
{
    switch (locationType()) {
    case Static:
    case Parameter: {
        const QString text = specText();
        // The reader expands entities as it goes, so the bound has to be checked on the raw text
        // before parsing starts.
        if (!FileCheck::entitiesWithinBound(text))
            return refuseEntities();
        QXmlStreamReader xml(text);
        return parse(xml);
    }
    case File: {
        QFile file;
        // The file may grow while it is read, past the size it had when it was opened.
        std::optional<QByteArray> bytes;
        // The optional stays empty both when the file does not open and when it cannot be read
        // within the bound; one message covers both.
        if (openFileToRead(file, resolvedFileName()))
            bytes = FileCheck::readWhole(file, MostTextFileBytes);
        if (!bytes) {
            reportError(tr("Cannot open file %1").arg(resolvedFileName()));
            return false;
        }
        if (!FileCheck::entitiesWithinBound(*bytes))
            return refuseEntities();
        // Given bytes rather than a string, the reader works out the encoding itself from the
        // document.
        QXmlStreamReader xml(*bytes);
        return parse(xml);
    }
    case Http: {
        VedadoHttpClient client;
        client.waitForDownloadContent(resolvedFileName());
        if (!FileCheck::entitiesWithinBound(client.content()))
            return refuseEntities();
        QXmlStreamReader xml(client.content());
        return parse(xml);
    }
    // No message is reported for this location; opening just fails.
    case Ftp:
        break;
    }
    return false;
}

bool VedadoXMLDataSource::refuseEntities()
{
    reportError(tr("The entities of the document type stand for more than %1 characters.")
                    .arg(FileCheck::MostEntityCharacters));
    return false;
}

bool VedadoXMLDataSource::parse(QXmlStreamReader &xml)
{
    // Nesting is not checked: the last of the format's start tags decides what a "d" element is.
    enum class Context { Other, Parameters, Row } context = Context::Other;
    QStringList row;

    while (!xml.atEnd()) {
        xml.readNext();
        const QStringRef name = xml.name();
        // The row is stored at its end tag, however many fields it has. An empty row element gives
        // an empty list, which still counts as a row.
        if (xml.isEndElement() && name == QLatin1String("row"))
            m_rows.append(row);
        if (!xml.isStartElement())
            continue;

        if (name == QLatin1String("d")) {
            if (context == Context::Row) {
                // This reads through the end tag of the element. A child element inside it is an
                // error, which ends the loop and fails the load.
                row.append(xml.readElementText());
            } else if (context == Context::Parameters) {
                // Attributes belong to the current start tag, so the id must be taken before the
                // text is read.
                const QString parameter = xml.attributes().value("id").toString();
                parameters().insert(parameter, xml.readElementText());
            }
        } else if (name == QLatin1String("row")) {
            context = Context::Row;
            row.clear();
        } else if (name == QLatin1String("parameters")) {
            context = Context::Parameters;
        } else if (name == QLatin1String("column")) {
            context = Context::Other;
            m_columns.append(xml.readElementText());
        } else if (name == QLatin1String("columns")) {
            context = Context::Other;
            // A later list of columns replaces the names gathered before it.
            m_columns.clear();
        } else if (name == QLatin1String("datasource")) {
            context = Context::Other;
            // Another source's element is skipped with all its columns and rows. Rows that stand
            // outside any such element are taken, whatever the id.
            if (xml.attributes().value("id") != id())
                xml.skipCurrentElement();
        } else if (name == QLatin1String("datasources")) {
            context = Context::Other;
        }
    }

    if (xml.hasError())
        reportError(xml.errorString());
    return !xml.hasError();
}

bool VedadoXMLDataSource::close()
{
    if (!isOpened())
        return false;
    setOpened(false);
    flagEnd() = false;
    m_rows.clear();
    m_columns.clear();
    return true;
}

bool VedadoXMLDataSource::first()
{
    recno() = 0;
    return true;
}

bool VedadoXMLDataSource::last()
{
    // Gives -1 when there are no rows, which isValid() rejects.
    recno() = m_rows.size() - 1;
    return true;
}

bool VedadoXMLDataSource::next()
{
    if (recno() >= m_rows.size() - 1)
        return false;
    ++recno();
    return true;
}

bool VedadoXMLDataSource::previous()
{
    return stepBack();
}

bool VedadoXMLDataSource::hasNext()
{
    return recno() < m_rows.size() - 1;
}

bool VedadoXMLDataSource::seek(int row)
{
    if (!isOpened())
        return false;
    // A row past the end moves to the last one and returns false: with three rows, seek(7) ends on
    // row 2.
    if (row >= 0)
        recno() = std::min(row, m_rows.size() - 1);
    return row < m_rows.size();
}

bool VedadoXMLDataSource::isValid() const
{
    return recno() >= 0 && recno() < m_rows.size();
}

int VedadoXMLDataSource::size() const
{
    return m_rows.size();
}

int VedadoXMLDataSource::rowCount() const
{
    return m_rows.size();
}

int VedadoXMLDataSource::columnCount() const
{
    return m_columns.size();
}

QVariant VedadoXMLDataSource::value(const QString &column, bool *ok, int) const
{
    const int index = columnIndexByName(column);
    return index < 0 ? missingValue(ok) : value(index, ok, DefaultRole);
}

QVariant VedadoXMLDataSource::value(int column, bool *ok, int) const
{
    // The names set the width. With two columns, a third field in a row cannot be reached, and a
    // row with one field has no value for column 1.
    if (!VedadoXMLDataSource::isValid() || column < 0 || column >= m_columns.size())
        return missingValue(ok);
    const QStringList &row = m_rows.at(recno());
    return column < row.size() ? foundValue(row.at(column), ok) : missingValue(ok);
}

QStringList VedadoXMLDataSource::keywordList()
{
    return interleavedKeywords(m_columns);
}

QStringList VedadoXMLDataSource::columnNames()
{
    return m_columns;
}

QString VedadoXMLDataSource::columnName(int column) const
{
    return column >= 0 ? m_columns.value(column) : QString();
}

int VedadoXMLDataSource::columnIndexByName(const QString &column) const
{
    // A real name wins, so a column that is itself called "col1" is found wherever it stands. Only
    // when the search fails is the name read as a column number.
    const int index = m_columns.indexOf(column);
    return index == NoColumn && column.startsWith(QLatin1String("col")) ? numberedColumn(column) : index;
}
