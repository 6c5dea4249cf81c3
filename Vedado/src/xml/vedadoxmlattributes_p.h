#pragma once

#include "vedadoscale.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <type_traits>

/// Optional attributes: one that holds its default is not written, and one that is absent or empty changes nothing.
namespace VedadoXMLAttributes {

/// For a text, a flag, an int or a double. Returns whether the attribute was there.
template <typename Value>
bool readIfPresent(const VedadoXMLReader *reader, const QString &name, Value &value)
{
    if (!reader->isAttrib(name))
        return false;
    if constexpr (std::is_same_v<Value, bool>)
        value = reader->attribToBool(name);
    else if constexpr (std::is_same_v<Value, int>)
        value = reader->attribToInt(name);
    else if constexpr (std::is_same_v<Value, double>)
        value = reader->attribToReal(name);
    else
        value = reader->attribToString(name);
    return true;
}

/// For a length in millimetres or pixels, bounded as every length a report holds.
inline bool readLengthIfPresent(const VedadoXMLReader *reader, const QString &name, double &length)
{
    if (!reader->isAttrib(name))
        return false;
    length = VedadoScale::boundedLength(reader->attribToReal(name));
    return true;
}

inline void writeIfSet(VedadoXMLWriter *writer, const QString &name, const QString &text)
{
    if (!text.isEmpty())
        writer->writeAttribute(name, text);
}

inline void writeIfSet(VedadoXMLWriter *writer, const QString &name, bool flag)
{
    if (flag)
        writer->writeAttribute(name, QStringLiteral("true"));
}

inline void writeIfSet(VedadoXMLWriter *writer, const QString &name, int number)
{
    if (number != 0)
        writer->writeInt(name, number);
}

} // namespace VedadoXMLAttributes
