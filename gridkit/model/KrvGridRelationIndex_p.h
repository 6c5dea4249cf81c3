#pragma once

#include <QAbstractItemModel>
#include <QHash>

namespace Korvan {

/// Finds the first row of a relation model that holds a key, as an exact QAbstractItemModel::match() does, without a
/// scan for every cell. It is built on first use and dropped whenever the model changes.
class GridRelationIndex : public QObject
{
public:
    GridRelationIndex(const QAbstractItemModel *model, const QModelIndex &parent, int column, int role);

    /// -1 when no row holds the key.
    int findRow(const QVariant &key);

private:
    enum KeyKind { IntegerKey = 0x1, TextKey = 0x2, OtherKey = 0x4 };

    static KeyKind keyKind(const QVariant &key);
    QVariant keyAt(int row) const;
    void build();
    int lookUp(const QVariant &key);
    int scan(const QVariant &key) const;

    const QAbstractItemModel *m_model;
    QPersistentModelIndex m_parent;
    int m_column;
    int m_role;

    bool m_built = false;
    int m_keyKinds = 0;
    QHash<qlonglong, int> m_rowByInteger;
    QHash<QString, int> m_rowByText;
    /// What scans found, by the key's type and text.
    QHash<QPair<int, QString>, int> m_scanned;
};

} // namespace Korvan
