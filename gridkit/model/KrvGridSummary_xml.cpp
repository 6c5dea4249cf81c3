/*
 * Writes the summary settings as XML and reads them back. Footer settings stand directly under the
 * summary element, group settings inside one item for each grouping column, and the defaults in an
 * item without a group column. Columns are stored by number and turned into bindings again on
 * loading. Loading first gathers everything into lists and replaces the current settings only once
 * the element has been read without error.
 */
#include "KrvGridSummary.h"

#include "KrvGridModelController.h"
#include "KrvGridXml_p.h"

namespace Korvan {

namespace {

// The prefix is part of the name, as isAtElement() compares qualified names. Changing one of these
// strings makes settings saved earlier unreadable.
const QLatin1String summaryElement("Korvan:Summary");
const QLatin1String footerSettingElement("Korvan:FooterSetting");
const QLatin1String groupItemElement("Korvan:GroupSettingItem");
const QLatin1String groupSettingElement("Korvan:GroupSetting");
const QLatin1String columnAttribute("column");
const QLatin1String typeAttribute("type");
const QLatin1String groupColumnAttribute("groupColumn");

void writeSetting(QXmlStreamWriter *writer, const QString &element, const GridSummary::Setting &setting)
{
    if (!setting.binding)
        return;
    writer->writeEmptyElement(element);
    writeIntAttribute(writer, columnAttribute, setting.binding->column());
    // Stored as a number, so the values of SummaryType are part of the file format. The role is
    // not stored; readSetting() takes it from the binding.
    writeIntAttribute(writer, typeAttribute, setting.type);
}

/// Without a binding when the model has no such column.
GridSummary::Setting readSetting(const QXmlStreamReader *reader, const GridModelController *controller)
{
    GridModelDataBinding *binding = controller->getDataBinding(intAttribute(reader, columnAttribute, -1));
    if (!binding)
        return {};
    const int type = intAttribute(reader, typeAttribute, GridSummary::NoneSummary);
    return {binding, binding->summaryRole(), GridSummary::SummaryType(type)};
}

void readGroupItem(QXmlStreamReader *reader, const GridModelController *controller,
                   QVector<GridSummary::GroupSetting> &settings)
{
    // A missing attribute reads as -1 and marks the defaults, which saveToXML() writes without it.
    // If the model has no column 7, an item for 7 gets a null binding too, but its number keeps it
    // apart from them.
    const int groupColumn = intAttribute(reader, groupColumnAttribute, -1);
    GridModelDataBinding *groupBinding = controller->getDataBinding(groupColumn);
    // The settings under a column that the model lacks must not turn into defaults.
    const bool applies = groupBinding || groupColumn == -1;
    // Every child is skipped to its end, used or not, since readSetting() looks only at
    // attributes. The reader is left at the end of the item.
    for (; reader->readNextStartElement(); reader->skipCurrentElement()) {
        if (applies && isAtElement(reader, groupSettingElement))
            settings.append({readSetting(reader, controller), groupBinding});
    }
}

} // namespace

bool GridSummary::saveToXML(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(summaryElement);
    for (const Setting &setting : m_footerSettings)
        writeSetting(writer, footerSettingElement, setting);
    for (auto item = m_groupSettings.begin(); item != m_groupSettings.end(); ++item) {
        writer->writeStartElement(groupItemElement);
        if (item.key())
            writeIntAttribute(writer, groupColumnAttribute, item.key()->column());
        // Includes settings of type NoneSummary, so a hidden default is still hidden after
        // loading.
        for (const GroupSetting &setting : item.value())
            writeSetting(writer, groupSettingElement, setting);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridSummary::loadFromXML(QXmlStreamReader *reader)
{
    // The caller must have moved the reader onto the summary element; otherwise nothing is
    // consumed.
    if (!isAtElement(reader, summaryElement))
        return false;
    QVector<Setting> footerSettings;
    QVector<GroupSetting> groupSettings;
    while (reader->readNextStartElement()) {
        if (isAtElement(reader, groupItemElement)) {
            readGroupItem(reader, m_controller, groupSettings);
            // readGroupItem() has already read to the end of the item. Skipping again would
            // swallow the rest of the summary element.
            continue;
        }
        if (isAtElement(reader, footerSettingElement))
            footerSettings.append(readSetting(reader, m_controller));
        // Passes over unknown elements as well, so they do not stop the load.
        reader->skipCurrentElement();
    }
    // The loop ends in the same way on an error as at the closing tag, so this check has to
    // precede clear().
    if (reader->hasError())
        return false;

    // Spans the clearing and all the setters, each of which opens a scope of its own.
    const GridUpdateScope update(m_controller);
    clear();
    // A type of 0 would remove a setting read before it. Under a grouped column it is kept: it hides the default.
    for (const Setting &setting : qAsConst(footerSettings)) {
        if (setting.binding && setting.type != NoneSummary)
            setFooterSetting(setting.binding, setting.role, setting.type);
    }
    for (const GroupSetting &setting : qAsConst(groupSettings)) {
        // A null binding stands for a column that the model lacks. If a column occurs twice under
        // the same grouping, the later setting wins.
        if (setting.binding && (setting.groupBinding || setting.type != NoneSummary))
            setGroupSetting(setting.groupBinding, setting.binding, setting.role, setting.type);
    }
    return true;
}

} // namespace Korvan
