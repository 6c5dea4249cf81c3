/*
 * Parses a test-data document and appends one model row for each complete entry. A sequential
 * device and a named file are read whole into memory first, while other devices are parsed as they
 * are read; all routes meet in readDocument(). That function checks the entities of a document
 * type and the root element before readRoot() goes through the entries. Failures are raised as
 * errors of the XML reader itself, so a caller finds the text in errorString().
 */
#include "diztestdatareader.h"

#include "checkedfile_p.h"
#include "checkedxml_p.h"
#include "dizlog.h"
#include "dizuserfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardItemModel>

#include <limits>
#include <optional>

namespace {

const QString rootElement = QStringLiteral("VedadoTestData");
const QString fileVersion = QStringLiteral("1.0");
const QString dataElement = QStringLiteral("data");
const QString optionsElement = QStringLiteral("options");

struct TypeName
{
    DIZTestData::Type type;
    const char *name;
};

constexpr TypeName typeNames[] = {
    {DIZTestData::StringList, "list"},
    {DIZTestData::ItemModel, "model"},
    {DIZTestData::StringParameter, "spar"},
};

// A missing or unknown name counts as a list: "spar" gives 2, while "table" gives 0.
int typeOfName(const QString &name)
{
    for (const TypeName &entry : typeNames)
        if (name == QLatin1String(entry.name))
            return entry.type;
    return DIZTestData::StringList;
}

/// The most ampersands, each of which may begin a reference to an entity, that the document holds.
qint64 mostAmpersands(const QByteArray *document, const QXmlStreamReader &reader)
{
    if (document)
        return FileCheck::ampersandsIn(*document, reader);
    // Data added to the reader by hand cannot be looked ahead in.
    QIODevice *device = reader.device();
    // With no device to look into, the highest number is the only sure upper bound.
    if (!device)
        return std::numeric_limits<qint64>::max();
    // Bytes already passed are not looked at again, so each counts as a possible ampersand: at
    // position 1000 with 3 ampersands ahead the result is 1003.
    return device->pos() + FileCheck::ampersandsIn(device->peek(device->size() - device->pos()), reader);
}

} // namespace

bool DIZTestDataReader::read(QIODevice *device)
{
    if (!m_model)
        return false;
    // Null keeps the device or the data that the reader was given earlier.
    if (device)
        setDevice(device);
    // What a pipe or a socket gives cannot be looked ahead in for the references to its entities, so it is taken
    // whole first, within the bound of a file.
    QIODevice *source = this->device();
    if (!source || !source->isSequential())
        return readDocument(nullptr);
    std::optional<QByteArray> document = FileCheck::readWhole(*source, FileCheck::MostFileBytes);
    // Takes the device off the reader, since addData() does nothing while one is set. The reader
    // does not own it, so `source` can still be asked for its error. Clearing later would also
    // wipe the error raised below.
    clear();
    if (!document) {
        const char *tooLarge = QT_TRANSLATE_NOOP("DIZTestDataReader", "The document holds more than %1 bytes.");
        const auto *file = qobject_cast<const QFileDevice *>(source);
        raiseError(file && file->error() != QFileDevice::NoError
                       ? file->errorString()
                       : QCoreApplication::translate("DIZTestDataReader", tooLarge).arg(FileCheck::MostFileBytes));
        return false;
    }
    addData(*document);
    return readDocument(&*document);
}

bool DIZTestDataReader::read(const QString &fileName)
{
    // A file that is not there yet is an empty set of test data; one that is there must be readable.
    if (!QFileInfo::exists(fileName))
        return true;
    if (!m_model)
        return false;
    QByteArray document;
    QString why;
    if (readUserFile(fileName, QIODevice::Text, document, why) != DIZFileReading::Read) {
        raiseError(why);
        return false;
    }
    clear();
    addData(document);
    return readDocument(&document);
}

bool DIZTestDataReader::readDocument(const QByteArray *document)
{
    while (!atEnd()) {
        const TokenType token = readNext();
        // The check comes at the document type, before the content that refers to its entities is
        // read. The count is made only when the callback is called.
        if (token == DTD && !FileCheck::entitiesWithinBound(*this, [&] { return mostAmpersands(document, *this); })) {
            const char *tooMany = QT_TRANSLATE_NOOP(
                "DIZTestDataReader", "The entities of the document type stand for more than %1 characters.");
            raiseError(QCoreApplication::translate("DIZTestDataReader", tooMany).arg(FileCheck::MostEntityCharacters));
            break;
        }
        if (token != StartElement)
            continue;
        // Name and version must both match; a root of version "1.1" is an error. readRoot()
        // consumes the root up to its end tag.
        if (name() == rootElement && attributes().value(QStringLiteral("version")) == fileVersion)
            readRoot();
        else
            raiseError(
                QCoreApplication::translate("DIZTestDataReader", "The file is not an %1 version 1.0 test data file.")
                    .arg(rootElement));
    }
    return !error();
}

void DIZTestDataReader::appendModel(QStandardItemModel *model, const DIZTestData &data)
{
    auto *typeItem = new QStandardItem;
    // The type is stored as a number, which the window uses as a combo index.
    typeItem->setData(data.type, Qt::EditRole);
    model->appendRow({new QStandardItem(data.id), typeItem,
                      new QStandardItem(data.enabled ? QStringLiteral("true") : QStringLiteral("false")),
                      new QStandardItem(data.content)});
}

QString DIZTestDataReader::attrib(const QString &name) const
{
    return attributes().value(name).toString();
}

bool DIZTestDataReader::isAttrib(const QString &name) const
{
    return !attributes().value(name).isEmpty();
}

void DIZTestDataReader::readRoot()
{
    // Each branch has to consume its element to the end, or the next call would step into its
    // children instead of on to its sibling.
    while (readNextStartElement()) {
        if (name() == optionsElement)
            readOptions();
        else if (name() == dataElement)
            readData();
        else
            skipUnknownElement();
    }
}

void DIZTestDataReader::readData()
{
    DIZTestData data;
    data.id = attrib(QStringLiteral("id"));
    data.type = typeOfName(attrib(QStringLiteral("type")));
    // Only the exact text "true" enables an entry; "1" or "True" does not.
    data.enabled = attrib(QStringLiteral("enabled")) == QLatin1String("true");
    // Moves the reader on to the end tag, so the attributes have to be taken before it. A child
    // element inside the text is an error.
    data.content = readElementText();
    // An entry cut off by an error is not added.
    if (!error())
        appendModel(m_model, data);
}

void DIZTestDataReader::readOptions()
{
    skipCurrentElement();
}

void DIZTestDataReader::skipUnknownElement()
{
    qCDebug(lcDesigner, "Unknown element: %s", qUtf8Printable(name().toString()));
    skipCurrentElement();
}
