// The XML form of the expanded groups.

#include "KrvGridModelController.h"

#include "KrvGridXml_p.h"

#include <optional>

namespace Korvan {

namespace {

const QLatin1String rowsElement("Korvan:GridRows");
const QLatin1String groupsElement("Korvan:Groups");
const QLatin1String groupElement("Korvan:Group");
const QLatin1String valueTypeAttribute("valueType");
const QLatin1String columnAttribute("column");
const QLatin1String depthAttribute("depth");
const QLatin1String indexAttribute("index");
const QLatin1String valueAttribute("value");

/// \a texts are the value texts met so far, to which later groups refer by index.
std::optional<RecordMapKey> readGroup(const QXmlStreamReader *reader, QStringList &texts)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!attributes.hasAttribute(valueTypeAttribute))
        return {};
    int index = intAttribute(reader, indexAttribute, -1);
    if (attributes.hasAttribute(valueAttribute)) {
        index = texts.size();
        texts.append(attributes.value(valueAttribute).toString());
    }
    if (index < 0 || index >= texts.size() || !attributes.hasAttribute(columnAttribute))
        return {};

    const int column = intAttribute(reader, columnAttribute, -1);
    const int type = intAttribute(reader, valueTypeAttribute, QMetaType::UnknownType);
    if (type == QMetaType::UnknownType && texts.at(index).isEmpty())
        return RecordMapKey{QVariant(), column};
    QVariant value = texts.at(index);
    if (!value.convert(type))
        return {};
    return RecordMapKey{value, column};
}

QHash<RecordMapKey, bool> readGroups(QXmlStreamReader *reader)
{
    QHash<RecordMapKey, bool> state;
    QStringList texts;
    for (; reader->readNextStartElement(); reader->skipCurrentElement()) {
        if (!isAtElement(reader, groupElement))
            continue;
        if (const std::optional<RecordMapKey> key = readGroup(reader, texts))
            state.insert(*key, true);
    }
    return state;
}

} // namespace

bool GridModelController::saveToXML(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(rowsElement);
    writer->writeStartElement(groupsElement);
    QHash<QString, int> indexByText;
    for (const GridModelGroup &group : m_groups) {
        if (!group.expanded)
            continue;
        const QString text = group.value.toString();
        const bool isNew = !indexByText.contains(text);
        if (isNew)
            indexByText.insert(text, indexByText.size());
        writer->writeEmptyElement(groupElement);
        writeIntAttribute(writer, valueTypeAttribute, int(group.value.type()));
        writeIntAttribute(writer, columnAttribute, group.binding->column());
        writeIntAttribute(writer, depthAttribute, group.depth);
        writeIntAttribute(writer, indexAttribute, indexByText.value(text));
        if (isNew)
            writer->writeAttribute(valueAttribute, text);
    }
    writer->writeEndElement();
    writer->writeEndElement();
    return true;
}

bool GridModelController::loadFromXML(QXmlStreamReader *reader)
{
    const GridUpdateScope update(this);
    if (!isAtElement(reader, rowsElement))
        return false;
    QHash<RecordMapKey, bool> state = m_groupingState;
    while (reader->readNextStartElement()) {
        if (isAtElement(reader, groupsElement))
            state = readGroups(reader);
        else
            reader->skipCurrentElement();
    }
    if (reader->hasError())
        return false;
    m_groupingState = state;
    return true;
}

} // namespace Korvan
