/*
 * Holds the condition tree of a grid, switches it on and off, and saves and loads it as XML
 * together with its history. Loading has two stages: read() parses everything into a Document, and
 * apply() hands that over only once parsing has succeeded, so a broken document leaves the filter
 * as it was. The device functions wrap the XML ones, and the file functions wrap the device ones.
 * Changes that affect the visible rows end in a refresh of the controller, except in the quiet
 * paths.
 */
#include "KrvGridFilter.h"

#include "KrvGridFilterConditionFactory.h"
#include "KrvGridFilterXml_p.h"
#include "KrvGridTexts.h"
#include "KrvGridViewInterface.h"
#include "KrvPictureReader_p.h"
#include "checkedfile_p.h"
#include "checkedxml_p.h"

#include <QFile>
#include <QSaveFile>

namespace Korvan {

namespace {

const QLatin1String filterElement("Korvan:Filter");
const QLatin1String versionAttribute("version");
const QLatin1String activeAttribute("active");
const QLatin1String formatVersion("1.0");

} // namespace

/// What has been read and not yet applied.
struct GridFilter::Document
{
    bool active = false;
    std::unique_ptr<GridFilterGroupCondition> condition;
    // Empty when the document has no history or the filter keeps none; apply() then leaves the
    // current history alone.
    std::optional<GridFilterHistory::State> history;
};

GridFilter::GridFilter(GridModelController *controller) : m_controller(controller)
{
    GridFilterConditionFactory::registerMetaTypes();
}

GridFilter::~GridFilter()
{
    // While the filter is whole, since the history signals its end.
    m_history.reset();
}

void GridFilter::setCondition(GridFilterGroupCondition *condition, bool addToHistory)
{
    // Resetting to the pointer already held would delete the tree that the caller has just passed
    // back after changing it.
    if (condition != m_condition.get())
        m_condition.reset(condition);
    if (condition) {
        // Set before the copy is made, so that the clone in the history points to this filter too.
        condition->setFilter(this);
        if (addToHistory && m_history)
            m_history->addCondition(condition->clone());
    }
    // While the filter is off the new condition has no effect on the rows, so the refresh waits
    // for setActive(true).
    if (m_active && m_controller)
        m_controller->refresh();
}

void GridFilter::setActive(bool active)
{
    // The new state is stored even without a controller; setting the same state again causes
    // neither a refresh nor a notification.
    if (std::exchange(m_active, active) == active || !m_controller)
        return;
    m_controller->refresh();
    if (active)
        m_controller->viewInterface()->raiseFilterActivated();
    else
        m_controller->viewInterface()->raiseFilterDeactivated();
}

// Clears the condition and the flag directly, since setCondition() and setActive() would refresh
// the controller.
void GridFilter::resetQuietly()
{
    clear();
    m_active = false;
}

void GridFilter::renumberColumns(const GridFilterCondition::Renumbering &newColumn)
{
    if (m_condition)
        m_condition->renumberColumns(newColumn);
    // History entries are separate copies that name columns by number, so they must follow the
    // change as well, or restoring one would test the wrong column.
    for (int i = 0; m_history && i < m_history->count(); ++i)
        m_history->getCondition(i)->renumberColumns(newColumn);
}

void GridFilter::setHistoryEnabled(bool enabled)
{
    if (!enabled)
        m_history.reset();
    else if (!m_history)
        m_history = std::make_unique<GridFilterHistory>(this);
}

QString GridFilter::getName()
{
    // The generated name is stored and does not follow later changes of the condition.
    if (m_name.isEmpty())
        m_name = getPresentation(condition());
    return m_name;
}

QString GridFilter::getPresentation(const GridFilterCondition *condition)
{
    if (!condition)
        return QStringLiteral("<%1>").arg(tr_compatible(KrvGridEmptyFilterString));
    // Marks the condition as a whole sentence while its text is built. A group that finds itself
    // here omits its outer parentheses; groups inside it are not in the set and keep theirs.
    m_presentationRoots.insert(condition);
    const QString text = condition->createPresentation();
    m_presentationRoots.remove(condition);
    return text;
}

void GridFilter::addFactory(const QString &name, GridFilterCondition *prototype)
{
    GridFilterConditionFactory::setPrototype(name, prototype);
}

bool GridFilter::saveToXML(QXmlStreamWriter *writer, bool withHistory) const
{
    writer->writeStartElement(filterElement);
    writer->writeAttribute(versionAttribute, formatVersion);
    if (m_active)
        writer->writeAttribute(activeAttribute, QStringLiteral("true"));
    // Returning here leaves the filter element open, so the output is unusable after a false
    // result.
    if (m_condition && !m_condition->saveToXML(writer))
        return false;
    if (withHistory && m_history)
        m_history->saveToXML(writer);
    writer->writeEndElement();
    return !writer->hasError();
}

bool GridFilter::saveToDevice(QIODevice *device) const
{
    if (!device || !device->isWritable())
        return false;
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeNamespace(QLatin1String(KrvXmlNamespaceUri), QLatin1String(KrvXmlPrefix));
    if (!saveToXML(&writer, true))
        return false;
    writer.writeEndDocument();
    // A file finds the disk full only when it empties its buffer.
    auto *file = qobject_cast<QFileDevice *>(device);
    // For a device that is not a file the cast gives null, and the writer's own error state
    // decides.
    return !writer.hasError() && (!file || file->flush());
}

bool GridFilter::saveToFile(const QString &fileName) const
{
    // The text goes to a temporary file that replaces the target in commit(); if an earlier step
    // fails, the old file stays.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && saveToDevice(&file) && file.commit();
}

// Expects the reader on the start element of the filter and leaves it on the matching end element.
// It changes nothing in the filter itself.
bool GridFilter::read(QXmlStreamReader *reader, Document &document)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    if (!isAtElement(reader, filterElement) || attributes.value(versionAttribute) != formatVersion)
        return false;
    document.active = krv_xmlstring_toBool(attributes.value(activeAttribute));
    while (reader->readNextStartElement()) {
        if (isAtElement(reader, groupConditionElement)) {
            document.condition = std::make_unique<GridFilterGroupCondition>(this);
            if (!document.condition->loadFromXML(reader))
                return false;
        } else if (m_history && isAtElement(reader, historyElement)) {
            document.history = m_history->read(reader);
            if (!document.history)
                return false;
        } else {
            // Unknown elements are passed over, and so is a history when the filter keeps none.
            reader->skipCurrentElement();
        }
    }
    // The loop ends in the same way at the closing tag and at a parse error, so the error has to
    // be asked for.
    return !reader->hasError();
}

void GridFilter::apply(Document &document)
{
    if (document.condition) {
        // The condition goes in before the switch. When an inactive filter loads an active
        // document, this call does not refresh and setActive() does so once, with the new
        // condition in place.
        setCondition(document.condition.release(), false);
        setActive(document.active);
    }
    if (document.history && m_history)
        m_history->replace(std::move(*document.history));
}

bool GridFilter::loadFromXML(QXmlStreamReader *reader)
{
    Document document;
    if (!read(reader, document))
        return false;
    apply(document);
    return true;
}

bool GridFilter::loadFromDevice(QIODevice *device)
{
    if (!device || !device->isReadable())
        return false;
    // The reader would read on as long as the device gives and expand every reference to the entities of the
    // document's type, where a few kilobytes of references stand for gigabytes.
    const std::optional<QByteArray> bytes = FileCheck::readWhole(*device, FileCheck::MostFileBytes);
    if (!bytes || !FileCheck::entitiesWithinBound(*bytes))
        return false;
    QXmlStreamReader reader(*bytes);
    Document document;
    if (reader.readNext() != QXmlStreamReader::StartDocument || !reader.readNextStartElement()
        || !read(&reader, document))
        return false;
    // read() stops at the end of the filter element. Reading on finds errors in what follows, such
    // as a missing end tag or a second root element, before anything is applied.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return false;
    apply(document);
    return true;
}

bool GridFilter::loadFromFile(const QString &fileName)
{
    // A pipe would be waited for, and a device such as /dev/zero read without end; the file is checked as it opens,
    // so that nothing can be put in its place meanwhile.
    QFile file;
    return krv_open_regular_file(file, fileName) && loadFromDevice(&file);
}

} // namespace Korvan
