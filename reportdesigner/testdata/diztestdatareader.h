#pragma once

#include "diztestdata.h"

#include <QXmlStreamReader>

class QStandardItemModel;

/// Reads a test-data file into the test-data entry model: the root "VedadoTestData" of version "1.0" with one
/// "data" element per entry. The errors are those of the XML reader; the entries read before an error stay.
class DIZTestDataReader : public QXmlStreamReader
{
public:
    DIZTestDataReader() = default;

    /// Not owned; reading appends to it.
    void setModel(QStandardItemModel *model) { m_model = model; }
    QStandardItemModel *model() const { return m_model; }

    /// False without a model, or when the document is not a valid test-data file. A sequential device, such as a
    /// pipe, is read to its end before the document is read, and one that gives more than 512 MiB is an error.
    bool read(QIODevice *device);
    /// A file that does not exist reads as an empty test-data file. One that exists and cannot be read is an
    /// error, so that nothing takes it for empty and overwrites it; so is a pipe or a device, which would be waited
    /// for or read without end, and a file of more than 512 MiB.
    bool read(const QString &fileName);

    /// Appends one row: the id, the type in the edit role, "true" or "false", the content.
    static void appendModel(QStandardItemModel *model, const DIZTestData &data);

    QString attrib(const QString &name) const;
    /// True when the attribute has a value.
    bool isAttrib(const QString &name) const;

private:
    /// Reads the document from where the reader stands; `document`, when given, is all of it.
    bool readDocument(const QByteArray *document);
    void readRoot();
    void readData();
    /// No options are defined: the element is passed over whole.
    void readOptions();
    void skipUnknownElement();

    QStandardItemModel *m_model = nullptr;
};
