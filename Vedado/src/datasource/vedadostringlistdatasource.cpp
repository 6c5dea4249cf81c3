#include "vedadostringlistdatasource.h"

#include "vedadodef.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <algorithm>

VedadoStringListDataSource::VedadoStringListDataSource(QObject *parent) : VedadoDataSource(parent)
{
    setDataSourceType(StringList);
}

bool VedadoStringListDataSource::read(VedadoXMLReader *reader)
{
    readDelimiter(reader);
    if (reader->isAttrib("listID"))
        m_listId = reader->attribToString("listID");

    const VedadoDef *definition = reader->reportDef();
    if (!definition || !definition->stringLists().contains(m_listId))
        return false;
    setStringList(definition->stringLists().value(m_listId));
    return true;
}

bool VedadoStringListDataSource::write(VedadoXMLWriter *writer)
{
    writeDelimiter(writer);
    writer->writeAttribute("listID", m_listId);
    return true;
}

bool VedadoStringListDataSource::open()
{
    recno() = 0;
    setOpened(true);
    return true;
}

bool VedadoStringListDataSource::close()
{
    forgetFields();
    recno() = 0;
    flagEnd() = false;
    setOpened(false);
    return true;
}

bool VedadoStringListDataSource::first()
{
    recno() = 0;
    return true;
}

bool VedadoStringListDataSource::last()
{
    recno() = m_rows.size() - 1;
    return true;
}

bool VedadoStringListDataSource::next()
{
    if (recno() >= m_rows.size() - 1) {
        flagEnd() = true;
        return false;
    }
    ++recno();
    flagBegin() = false;
    return true;
}

bool VedadoStringListDataSource::previous()
{
    return stepBack();
}

bool VedadoStringListDataSource::hasNext()
{
    return recno() < m_rows.size() - 1;
}

bool VedadoStringListDataSource::seek(int row)
{
    recno() = row < 0 ? 0 : std::min(row, m_rows.size() - 1);
    return row < m_rows.size();
}

bool VedadoStringListDataSource::isValid() const
{
    return !m_rows.isEmpty();
}

int VedadoStringListDataSource::size() const
{
    return m_rows.size();
}

int VedadoStringListDataSource::rowCount() const
{
    return m_rows.size();
}

int VedadoStringListDataSource::columnCount() const
{
    return m_rows.isEmpty() ? 0 : m_rows.first().count(QLatin1Char(delimiterCharacter())) + 1;
}

QVariant VedadoStringListDataSource::value(const QString &column, bool *ok, int) const
{
    return value(columnIndexByName(column), ok, DefaultRole);
}

QVariant VedadoStringListDataSource::value(int column, bool *ok, int) const
{
    if (ok)
        *ok = isValid();
    if (recno() < 0 || recno() >= m_rows.size())
        return {};
    return field(m_rows.at(recno()), column);
}

int VedadoStringListDataSource::columnIndexByName(const QString &column) const
{
    return numberedColumn(column);
}
