#pragma once

#include "KrvGridGlobal.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Korvan {

/// Whether the reader stands on a start element with this qualified name.
inline bool isAtElement(const QXmlStreamReader *reader, const QString &name)
{
    return reader->isStartElement() && krv_xmlstring_equal(reader->qualifiedName(), name);
}

/// A text that is no number reads as 0.
inline int intAttribute(const QXmlStreamReader *reader, const QString &name, int whenAbsent)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    return attributes.hasAttribute(name) ? attributes.value(name).toInt() : whenAbsent;
}

inline void writeIntAttribute(QXmlStreamWriter *writer, const QString &name, int value)
{
    writer->writeAttribute(name, QString::number(value));
}

} // namespace Korvan
