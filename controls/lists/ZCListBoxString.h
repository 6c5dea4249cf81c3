#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QToolBar;

/// A list under a tool bar that adds, edits, deletes and moves its rows. A subclass says in editItem() how a row is
/// edited; without that, no row can be added from the tool bar.
class ZCListBoxString : public QWidget
{
    Q_OBJECT
public:
    /// A sorted list has no actions to insert or to move a row.
    explicit ZCListBoxString(QWidget *pParent = nullptr, bool bSorted = false);

    QListWidget *GetListWidget() const { return m_list; }

    /// Appends the row, even to a sorted list. A row that is not enabled is not editable either.
    void addItem(const QString &szText, bool bEditable, bool bEnabled);
    void addItem(const QIcon &icon, const QString &szText, bool bEditable, bool bEnabled);

    /// These two edit a new, empty row, and remove it again when editItem() fails.
    virtual bool addNewItem();
    virtual bool insertNewItem(int nRow);
    virtual bool editItem(int nRow);
    virtual void delItem(int nRow);
    virtual void bajarItem(int nRow);
    virtual void subirItem(int nRow);
    /// Called for a list that was built sorted.
    virtual void changedItem(QListWidgetItem *pItem);

protected slots:
    void onNuevoItem();
    void onInsertItemOnSelected();
    void onDelItemSelected();
    void onEditItemSelected();
    void onBajarItemSelected();
    void onSubirItemSelected();
    void onItemChanged(QListWidgetItem *pLWI);

protected:
    /// Both concern the rows added from now on, not the tool bar.
    void setSorted(bool bSorted) { m_sorted = bSorted; }
    void setEditableInPlace(bool bEditable) { m_editableInPlace = bEditable; }

private:
    void fillToolBar();
    QListWidgetItem *insertEmptyRow(int nRow);
    bool editNewRow(QListWidgetItem *pItem);
    void moveRow(int nFrom, int nTo);

    QListWidget *m_list;
    QToolBar *m_toolBar;
    bool m_sorted;
    bool m_editableInPlace = false;
};
