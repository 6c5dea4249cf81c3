#pragma once

#include <QXmlStreamWriter>

class QStandardItemModel;

/// Writes the test-data entry model as a test-data file.
class DIZTestDataWriter : public QXmlStreamWriter
{
public:
    DIZTestDataWriter();

    /// Not owned.
    void setModel(QStandardItemModel *model) { m_model = model; }
    QStandardItemModel *model() const { return m_model; }

    /// False without a model, or when the device fails while it is written.
    bool write(QIODevice *device);
    /// Replaces the file only when the whole of it was written, so a failed write leaves the old one intact.
    bool write(const QString &fileName);

private:
    QStandardItemModel *m_model = nullptr;
};
