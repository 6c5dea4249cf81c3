#pragma once

#include <vedadoitemmodeldatasource.h>

/// The rows of one of the platform's item models, whose columns are found by the header's edit texts.
class ZCVedadoItemModelDataSource : public VedadoItemModelDataSource
{
    Q_OBJECT
public:
    explicit ZCVedadoItemModelDataSource(QObject *parent = nullptr);

    /// First tells the model the wanted name, through setHeaderData() on section -1, so that it can provide the
    /// column. Then the column whose header reads the name; failing that "col2" or "2" is column 2, and any other
    /// name column 0. Without a model only the numbers count.
    int columnIndexByName(const QString &column) const override;
};
