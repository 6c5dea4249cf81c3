#include "ZCVedadoItemModelDataSource.h"

ZCVedadoItemModelDataSource::ZCVedadoItemModelDataSource(QObject *parent) : VedadoItemModelDataSource(parent) {}

int ZCVedadoItemModelDataSource::columnIndexByName(const QString &column) const
{
    QAbstractItemModel *model = itemModel();
    if (!model)
        return numberedColumn(column);

    // The answer does not matter: the model learns which column the report asks for, and may add it.
    model->setHeaderData(-1, Qt::Horizontal, column, Qt::EditRole);
    for (int index = 0, count = model->columnCount(); index < count; ++index) {
        if (model->headerData(index, Qt::Horizontal, Qt::EditRole).toString() == column)
            return index;
    }
    return numberedColumn(column);
}
