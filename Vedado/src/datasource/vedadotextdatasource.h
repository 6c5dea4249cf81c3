#pragma once

#include "vedadodatasource.h"
#include "vedadodelimitedrows.h"

#include <memory>

class QIODevice;
class QTextStream;

/// Rows from a delimited text, read a line at a time as the report advances.
/// Lines already read are kept, so the source can step back; last() and seek() reach only those.
class VedadoTextDataSource : public VedadoDataSource, public VedadoDelimitedRows
{
    Q_OBJECT
public:
    explicit VedadoTextDataSource(QObject *parent = nullptr);
    ~VedadoTextDataSource() override;

    /// Whether the first line names the columns. Otherwise they are col0, col1 and so on.
    bool hasColumnHeader() const { return m_hasColumnHeader; }
    void setHasColumnHeader(bool hasHeader) { m_hasColumnHeader = hasHeader; }

    /// Starts reading the text from its beginning. A download replaces the specification text.
    bool openStream();
    void closeStream();
    /// Takes the column names from the stream and reads the first row.
    void initColumns();

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void evaluate(VedadoEvaluator *evaluator) override;
    /// Reads the first row; first() puts the source on it.
    bool open() override;
    bool close() override;

    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool hasNext() override;
    bool seek(int row) override;
    bool isValid() const override;

    /// -1: the rows are not counted in advance.
    int size() const override;
    int columnCount() const override;

    QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const override;
    QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const override;

    /// On a closed source these two look at the first line of the text; the rows and the position stay as they are.
    QStringList keywordList() override;
    QStringList columnNames() override;
    QString columnName(int column) const override;
    int columnIndexByName(const QString &column) const override;

private:
    bool openFile();
    bool download();
    bool hasUnreadLines() const;
    bool readLine(QString &line);
    bool peekColumns();
    QStringList columnsOf(const QString &firstLine) const;

    bool m_hasColumnHeader = false;
    QStringList m_columns;
    QStringList m_rows;
    QString m_text;
    std::unique_ptr<QIODevice> m_device;
    std::unique_ptr<QTextStream> m_stream;
    /// The file gave more than a report reads, and the rows end where it was cut.
    bool m_cut = false;
};

/// The text source under a second name, for host code. To the meta-object system it is the text source itself.
class VedadoTXTDataSource : public VedadoTextDataSource
{
public:
    explicit VedadoTXTDataSource(QObject *parent = nullptr);
};
