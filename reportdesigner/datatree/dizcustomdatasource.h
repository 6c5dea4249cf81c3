#pragma once

#include "vedadodatasource.h"

/// Stands in for a custom data source whose provider only a host supplies, so that a report that uses one opens in
/// the designer and lists it. It keeps the settings of every data source and delivers no rows: it opens and closes,
/// but there is no record to move to, and every value is invalid.
class DIZCustomDataSource : public VedadoDataSource
{
    Q_OBJECT
public:
    explicit DIZCustomDataSource(QObject *parent = nullptr);

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    bool open() override;
    bool close() override;
    /// False: there is no record.
    bool first() override;
    bool last() override;
    bool next() override;
    bool previous() override;
    bool hasNext() override;
    bool seek(int row) override;
    bool isValid() const override;

    int size() const override;

    /// Invalid; the success flag is not touched.
    QVariant value(const QString &column, bool *ok = nullptr, int role = DefaultRole) const override;
    QVariant value(int column, bool *ok = nullptr, int role = DefaultRole) const override;
};
