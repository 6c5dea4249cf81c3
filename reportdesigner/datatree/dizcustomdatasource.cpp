/*
 * Gives the designer a data source of type Custom that can be loaded, edited and saved but has no
 * records. Reading and writing go to the base class, so the settings survive a round trip through
 * the report file. Opening and closing succeed, while moves, size and values report an empty
 * source.
 */
#include "dizcustomdatasource.h"

DIZCustomDataSource::DIZCustomDataSource(QObject *parent) : VedadoDataSource(parent)
{
    // The type code is what DIZDataSourceDialog switches on to choose the cells it fills and
    // writes back for this source.
    setDataSourceType(Custom);
    setLocationType(Static);
}

bool DIZCustomDataSource::read(VedadoXMLReader *reader)
{
    return VedadoDataSource::read(reader);
}

bool DIZCustomDataSource::write(VedadoXMLWriter *writer)
{
    return VedadoDataSource::write(writer);
}

bool DIZCustomDataSource::open()
{
    return true;
}

bool DIZCustomDataSource::close()
{
    return true;
}

// The moves answer false, as a source without rows does, so that a loop over next() ends.
bool DIZCustomDataSource::first()
{
    return false;
}

bool DIZCustomDataSource::last()
{
    return false;
}

bool DIZCustomDataSource::next()
{
    return false;
}

bool DIZCustomDataSource::previous()
{
    return false;
}

bool DIZCustomDataSource::hasNext()
{
    return false;
}

bool DIZCustomDataSource::seek(int row)
{
    Q_UNUSED(row)
    return false;
}

bool DIZCustomDataSource::isValid() const
{
    return false;
}

int DIZCustomDataSource::size() const
{
    return 0;
}

QVariant DIZCustomDataSource::value(const QString &column, bool *ok, int role) const
{
    Q_UNUSED(column)
    Q_UNUSED(ok)
    Q_UNUSED(role)
    return {};
}

QVariant DIZCustomDataSource::value(int column, bool *ok, int role) const
{
    Q_UNUSED(column)
    Q_UNUSED(ok)
    Q_UNUSED(role)
    return {};
}
