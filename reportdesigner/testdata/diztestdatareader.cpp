#include "diztestdatareader.h"

#include "dizlog.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardItemModel>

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

int typeOfName(const QString &name)
{
    for (const TypeName &entry : typeNames)
        if (name == QLatin1String(entry.name))
            return entry.type;
    return DIZTestData::StringList;
}

} // namespace

bool DIZTestDataReader::read(QIODevice *device)
{
    if (!m_model)
        return false;
    if (device)
        setDevice(device);
    while (!atEnd()) {
        readNext();
        if (!isStartElement())
            continue;
        if (name() == rootElement && attributes().value(QStringLiteral("version")) == fileVersion)
            readRoot();
        else
            raiseError(
                QCoreApplication::translate("DIZTestDataReader", "The file is not an %1 version 1.0 test data file.")
                    .arg(rootElement));
    }
    return !error();
}

bool DIZTestDataReader::read(const QString &fileName)
{
    QFile file(fileName);
    // A file that is not there yet is an empty set of test data; one that is there must be readable.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        raiseError(file.errorString());
        return false;
    }
    return read(&file);
}

void DIZTestDataReader::appendModel(QStandardItemModel *model, const DIZTestData &data)
{
    auto *typeItem = new QStandardItem;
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
    data.enabled = attrib(QStringLiteral("enabled")) == QLatin1String("true");
    data.content = readElementText();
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
