#pragma once

#include <QAbstractItemModel>
#include <QVector>

#include <vector>

/// Collects values under a row key and a column key, and shows one aggregate for each pair of keys.
/// Keys keep the order of their first appearance. It emits no change signals: fill it before anything reads it.
class VedadoPivotTableModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    /// Any other code sums.
    enum Aggregation { Count = 0, Summary = 1, Average = 2, StandardDeviation = 3, Minimum = 4, Maximum = 5 };

    struct PivotTableData
    {
        double value = 0; ///< The running sum, minimum or maximum.
        int count = 0;
        QList<double> values;
    };

    explicit VedadoPivotTableModel(QObject *parent = nullptr);

    /// A minimum or maximum is kept only for the values added while it is the aggregation.
    void setAggregation(int aggregation) { m_aggregation = aggregation; }
    bool addData(const QVariant &rowKey, const QVariant &columnKey, double value);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// Replaces what the cell has collected by a bare value.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Appends the key unless it is there already. The section plays no part.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    bool isValidIndex(const QModelIndex &index) const;
    double average(const PivotTableData &cell) const;
    double stDeviation(const PivotTableData &cell) const;

private:
    /// Keys in their order, found by QVariant's equality, under which 1 and "1" are one key.
    class KeyList
    {
    public:
        int size() const { return m_keys.size(); }
        QVariant value(int position) const { return m_keys.value(position); }
        int findOrAppend(const QVariant &key);

    private:
        /// A key's hash beside its position and, for a text, where its copy lies, so that a probe reads neither the
        /// key's variant nor its own block of characters.
        struct Slot
        {
            uint hash = 0;
            int position = -1; ///< -1 for a free slot.
            uint textStart = 0;
            int textSize = -1; ///< -1 for a key that is no text.
        };

        void grow();

        QVector<QVariant> m_keys;
        std::vector<Slot> m_keySlots; ///< What each key's slot holds, by position.
        std::vector<QChar> m_texts;   ///< The characters of all text keys, one after the other.
        /// An open table. Keys with the same hash follow in the order they came, so the first one found is the first
        /// that came.
        std::vector<Slot> m_slots;
        int m_slotBits = 0;
    };

    struct Entry
    {
        double value;
        int row;
        int aggregation; ///< The one in force when the value was added.
    };

    /// A column's values in one block, which is far quicker to fill than a node for each cell. Tables mostly have far
    /// fewer columns than rows, so the ends of all columns stay within the caches while the model fills, and reading a
    /// row at a time keeps a place in each column there too.
    struct Column
    {
        std::vector<Entry> entries;
        bool sortedByRow = true;
        /// Where the last look-up ended. Reading a column at a time, the next one mostly starts there.
        size_t next = 0;
    };

    void append(int column, const Entry &entry);
    /// Keeps the order in which each cell received its values.
    void sortByRow(std::vector<Entry> &entries) const;
    PivotTableData cellData(int row, int column) const;

    int m_aggregation = Summary;
    KeyList m_rowKeys;
    KeyList m_columnKeys;
    mutable std::vector<Column> m_columns;
    /// Room that sorting a column reuses.
    mutable std::vector<uint> m_rowStarts;
    mutable std::vector<Entry> m_sorted;
};
