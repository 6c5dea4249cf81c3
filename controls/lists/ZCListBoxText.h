#pragma once

#include "ZCListBoxString.h"

#include <QPersistentModelIndex>

/// A list of strings that are edited in place. A new row that is left empty disappears. Built sorted, the list also
/// drops a row that is edited to nothing or to the text of another.
class ZCListBoxText : public ZCListBoxString
{
public:
    explicit ZCListBoxText(QWidget *pParent = nullptr, bool bSorted = true);
    ~ZCListBoxText() override;

    void AddStrings(const QStringList &strings);
    /// Whether the row has a text that no other row has.
    bool isItemValido(const QListWidgetItem *pItem) const;

    bool editItem(int nRow) override;
    void delItem(int nRow) override;
    void changedItem(QListWidgetItem *pItem) override;

private:
    void removeAbandonedRows();

    QList<QPersistentModelIndex> m_newRows;
};
