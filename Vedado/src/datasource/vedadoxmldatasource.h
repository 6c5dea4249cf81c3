#pragma once

#include "vedadodatasource.h"

class QXmlStreamReader;

/// Rows, column names and parameters from an XML data file, read whole when the source opens.
/// One file can serve several sources; each takes the element that has its id:
///
///     <datasources>
///       <parameters><d id="title">Stock</d></parameters>
///       <datasource id="items">
///         <columns><column>name</column><column>price</column></columns>
///         <row><d>Nail</d><d>0.05</d></row>
///       </datasource>
///     </datasources>
class VedadoXMLDataSource : public VedadoDataSource
{
    Q_OBJECT
public:
    explicit VedadoXMLDataSource(QObject *parent = nullptr);

    void evaluate(VedadoEvaluator *evaluator) override;
    /// False for a source that is open already.
    bool open() override;
    /// Returns whether the source was open. The parameters stay.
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

    QStringList keywordList() override;
    QStringList columnNames() override;
    QString columnName(int column) const override;
    int columnIndexByName(const QString &column) const override;

private:
    bool load();
    bool parse(QXmlStreamReader &xml);
    /// Reports that the document's entities stand for more text than is read; false.
    bool refuseEntities();

    QStringList m_columns;
    QList<QStringList> m_rows;
};
