/*
 * Serialises the test-data entry model into XML: a root element holding one data element per row,
 * with id, type and enabled as attributes and the content as text. The file overload opens the
 * target and passes it to the device overload, which does the writing. Both need a model set
 * beforehand and give up before any output without one.
 */
#include "diztestdatawriter.h"

#include "diztestdata.h"

#include <QSaveFile>
#include <QStandardItemModel>

namespace {

const QString rootElement = QStringLiteral("VedadoTestData");

QString typeName(int type)
{
    switch (type) {
    case DIZTestData::StringList:
        return QStringLiteral("list");
    case DIZTestData::ItemModel:
        return QStringLiteral("model");
    case DIZTestData::StringParameter:
        return QStringLiteral("spar");
    default:
        return QString();
    }
}

// A carriage return written as it stands reads back as a line feed, as XML wants; a character reference keeps it.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    // With a return between a and b the pieces are "a" and "b", and one reference goes out between
    // them. A return at either end leaves an empty piece there, but its reference is still
    // written.
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#xd"));
        if (!pieces.at(i).isEmpty())
            writer.writeCharacters(pieces.at(i));
    }
}

} // namespace

DIZTestDataWriter::DIZTestDataWriter()
{
    setAutoFormatting(true);
}

bool DIZTestDataWriter::write(QIODevice *device)
{
    // A null device keeps the one set earlier.
    if (device)
        setDevice(device);
    if (!m_model)
        return false;
    writeStartDocument();
    writeStartElement(rootElement);
    writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        writeStartElement(QStringLiteral("data"));
        writeAttribute(QStringLiteral("id"), m_model->index(row, DIZTestData::IdColumn).data().toString());
        writeAttribute(QStringLiteral("type"),
                       typeName(m_model->index(row, DIZTestData::TypeColumn).data(Qt::EditRole).toInt()));
        writeAttribute(QStringLiteral("enabled"), m_model->index(row, DIZTestData::EnabledColumn).data().toString());
        writeText(*this, m_model->index(row, DIZTestData::ContentColumn).data().toString());
        writeEndElement();
    }
    writeEndElement();
    writeEndDocument();
    return !hasError();
}

bool DIZTestDataWriter::write(const QString &fileName)
{
    if (!m_model)
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const bool written = write(&file);
    // The writer outlives the local file, so it must let go of the device before the file is
    // destroyed.
    setDevice(nullptr);
    // The flush is needed: commit() overlooks a failure to write what is still buffered.
    return written && file.flush() && file.commit();
}
