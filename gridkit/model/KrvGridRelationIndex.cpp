/*
 * Answers key look-ups in one column of a relation model from hashes where it can. findRow()
 * builds the index if needed, lookUp() chooses between the integer hash, the text hash and a
 * remembered scan, and findRow() compares a hit with the model before it returns it. Signals of
 * the model only mark the index as not built, so a burst of changes costs one rebuild at the next
 * look-up.
 */
#include "KrvGridRelationIndex_p.h"

#include "KrvVariantCompare_p.h"

namespace Korvan {

GridRelationIndex::GridRelationIndex(const QAbstractItemModel *model, const QModelIndex &parent, int column, int role)
    : m_model(model), m_parent(parent), m_column(column), m_role(role)
{
    // Connects each signal in the pack to the same lambda. With this object as the context, Qt
    // drops the connections when it is destroyed.
    const auto dropOn = [this](auto... signal) { (connect(m_model, signal, this, [this] { m_built = false; }), ...); };
    using Model = QAbstractItemModel;
    dropOn(&Model::dataChanged, &Model::rowsInserted, &Model::rowsRemoved, &Model::rowsMoved, &Model::columnsInserted,
           &Model::columnsRemoved, &Model::columnsMoved, &Model::layoutChanged, &Model::modelReset);
}

int GridRelationIndex::findRow(const QVariant &key)
{
    if (!m_built)
        build();
    const int row = lookUp(key);
    if (row == -1 || keyAt(row) == key)
        return row;
    // Someone who heard of a change of the model before we did is asking.
    build();
    return lookUp(key);
}

// The kinds are single bits, so m_keyKinds can collect all that occur in the column.
GridRelationIndex::KeyKind GridRelationIndex::keyKind(const QVariant &key)
{
    switch (key.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return IntegerKey;
    case QMetaType::QString:
        return TextKey;
    default:
        return OtherKey;
    }
}

QVariant GridRelationIndex::keyAt(int row) const
{
    return m_model->index(row, m_column, m_parent).data(m_role);
}

void GridRelationIndex::build()
{
    m_rowByInteger.clear();
    m_rowByText.clear();
    // Remembered scans describe the old contents and must go with the hashes.
    m_scanned.clear();
    m_keyKinds = 0;
    // Backwards, so that the first of several equal keys stays.
    for (int row = m_model->rowCount(m_parent) - 1; row >= 0; --row) {
        const QVariant key = keyAt(row);
        // Blank cells do not count as a kind, so they do not keep a column from using its hash.
        if (!key.isValid())
            continue;
        const KeyKind kind = keyKind(key);
        m_keyKinds |= kind;
        if (kind == IntegerKey)
            m_rowByInteger.insert(key.toLongLong(), row);
        else if (kind == TextKey)
            m_rowByText.insert(key.toString(), row);
    }
    m_built = true;
}

int GridRelationIndex::lookUp(const QVariant &key)
{
    const KeyKind kind = keyKind(key);
    // The hash serves only a column of integers alone. In a mixed one the text "5" may come before
    // the integer 5 and equal it by conversion, so the look-up has to scan.
    if (kind == IntegerKey && m_keyKinds == IntegerKey)
        return m_rowByInteger.value(key.toLongLong(), -1);
    if (kind == TextKey && m_keyKinds == TextKey)
        return m_rowByText.value(key.toString(), -1);

    // Between other kinds QVariant's equality converts, which no hash can follow.
    const ValueKind value = valueKind(key);
    if (value == ValueKind::DateTime || value == ValueKind::Other)
        return scan(key);
    // The type belongs to the name, because the integer 1 and the text "1" may match different
    // rows.
    const QPair<int, QString> name(key.userType(), key.toString());
    auto found = m_scanned.find(name);
    // A miss is stored as -1 too, so an absent key is scanned for once until the next build.
    if (found == m_scanned.end())
        found = m_scanned.insert(name, scan(key));
    return *found;
}

int GridRelationIndex::scan(const QVariant &key) const
{
    const QModelIndex start = m_model->index(0, m_column, m_parent);
    // Without a match, value(0) gives an invalid index, whose row is -1.
    return start.isValid() ? m_model->match(start, m_role, key, 1, Qt::MatchExactly).value(0).row() : -1;
}

} // namespace Korvan
