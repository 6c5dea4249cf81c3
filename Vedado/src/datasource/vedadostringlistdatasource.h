#pragma once

#include "vedadodatasource.h"
#include "vedadodelimitedrows.h"

/// Rows from a string list that the host has registered with the definition, one string to a row.
/// The columns are named col0, col1 and so on; any other name reads column 0.
class VedadoStringListDataSource : public VedadoDataSource, public VedadoDelimitedRows
{
    Q_OBJECT
public:
    explicit VedadoStringListDataSource(QObject *parent = nullptr);

    QString listID() const { return m_listId; }
    void setListID(const QString &id) { m_listId = id; }
    void setStringList(const QStringList &rows)
    {
        m_rows = rows;
        forgetFields();
    }

    /// Also takes the rows from the definition; false when it has no list under listID().
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    bool open() override;
    bool close() override;

    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool hasNext() override;
    bool seek(int row) override;
    bool isValid() const override;

    int size() const override;
    int rowCount() const override;
    int columnCount() const override;

    QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const override;
    QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const override;
    int columnIndexByName(const QString &column) const override;

private:
    QStringList m_rows;
    QString m_listId;
};
