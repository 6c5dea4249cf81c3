#pragma once

#include <QAbstractItemModel>
#include <QVector>

namespace Korvan {

class GridColumn;

/// The value list of a column's filter popup: one row for each display text of the column's shown records, in text
/// order, with a check box in column 0 and the text in column 1. Its parent is the popup's central widget, which it
/// asks to keep the value grid's selection in step with the check boxes.
class FilterValueModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct DataItem
    {
        bool checked = false;
        /// The display text, the same as in the column's cells.
        QString text;
        /// The first value met with that text.
        QVariant value;
        /// The other distinct values that show this text, mostly none: the filter takes them all with the first, so
        /// that no row that shows a ticked text goes missing.
        QVector<QVariant> moreValues;
    };

    explicit FilterValueModel(QObject *parent = nullptr);

    /// Builds the list from the records that pass the column's view filters now.
    void build(GridColumn *column);
    const QVector<DataItem> &items() const { return m_items; }
    /// Ticks or unticks every row, quietly: the caller selects the rows itself.
    void setAllChecked(bool checked);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// Only the edit role; column 0 also selects or deselects the row in the value grid.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<DataItem> m_items;
};

} // namespace Korvan

Q_DECLARE_TYPEINFO(Korvan::FilterValueModel::DataItem, Q_MOVABLE_TYPE);
