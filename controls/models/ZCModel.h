#pragma once

#include <QAbstractItemModel>
#include <QStringList>

/// The base of flat models. It has a column for each header text; a subclass supplies rowCount() and data().
class ZCModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ZCModel(QObject *pParent = nullptr);

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;

    /// Rows, and columns without a header text, are headed by their number, counted from 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// What a footer row shows under a column. Unless overridden, its header text or else its number.
    virtual QVariant GetPieData(int section, int role = Qt::DisplayRole) const;

protected:
    QStringList m_headerTexts;
};
