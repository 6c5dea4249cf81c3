/*
 * Holds the parts of the typed value that need the name table or a random string; setting a value
 * or a type never converts what is stored.
 */
#include "vedadodata.h"

#include "nametable_p.h"
#include "vedadoutils.h"

namespace {

constexpr int randomIdLength = 5;

// Matching against these names is case-sensitive unless the caller asks otherwise.
constexpr NameTable<VedadoData::DataType> typeNames = {{VedadoData::Text, "txt"},  {VedadoData::Numeric, "num"},
                                                       {VedadoData::Date, "date"}, {VedadoData::DateTime, "datetime"},
                                                       {VedadoData::Time, "time"}, {VedadoData::Boolean, "bool"},
                                                       {VedadoData::Image, "img"}, {VedadoData::Custom, "cust"}};

} // namespace

void VedadoData::setValue(const QVariant &value, DataType type)
{
    m_value = value;
    m_dataType = type;
}

void VedadoData::setDataType(const QString &name)
{
    // The current type is the fallback: "DATE" selects Date, while an unlisted name leaves the
    // type as it was.
    m_dataType = typeNames.value(name, m_dataType, Qt::CaseInsensitive);
}

QString VedadoData::typeName() const
{
    return typeNames.name(m_dataType, "cust");
}

void VedadoData::setID(const QString &id)
{
    // Only an id that is exactly "%" is replaced; "a%" or an empty id is stored as given.
    m_id = id == QLatin1String("%") ? VedadoUtils::randomString(randomIdLength) : id;
}
