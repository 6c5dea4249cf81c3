#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>

class QItemSelectionModel;
class ZCTreeView;

/// A combo box that drops down a tree. The node picked there is independent of QComboBox's own current item.
///
/// The label shows the node's Qt::UserRole value or, without one, its display text. It is empty for a top-level node.
class ZCComboTree : public QComboBox
{
    Q_OBJECT
public:
    explicit ZCComboTree(QWidget *pParent = nullptr);

    /// Selects the first top-level row. It hides QComboBox::setModel(), which is not virtual.
    void setModel(QAbstractItemModel *pModel);
    void setSelectionModel(QItemSelectionModel *pSelectionModel);

    /// Whether nodes with children can be picked too. Off at first.
    void setParentsSelectable(bool bSelectable) { m_parentsSelectable = bSelectable; }
    /// Has the next opening, and only that one, expand the top-level rows.
    void setExpandRootsOnPopup(bool bExpand) { m_expandRootsOnPopup = bExpand; }

    /// Whether the node can be picked.
    bool EsSeleccionable(const QModelIndex &index) const;

    /// Expands the top-level rows, and returns how many they are together with their children.
    int expandRootsOnly() const;
    /// Also makes the pop-up tall enough for those rows.
    void expandRoots() const;

    /// The first cell of the pop-up's current row.
    QModelIndex getCurrentModelIndexFirstCol() const;

    void showPopup() override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

public slots:
    void onCurrentChanged(const QModelIndex &index);
    /// Picks the node and closes the pop-up, if the node can be picked.
    void onSeleccionado(const QModelIndex &index);

signals:
    void modelIndexSelected(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    using QComboBox::setView; // It would delete the tree.

    void onActivated(const QModelIndex &index);
    QString labelText() const;

    ZCTreeView *m_tree;
    QPersistentModelIndex m_selected;
    bool m_parentsSelectable = false;
    bool m_expandRootsOnPopup = false;
    bool m_pressedSinceOpening = false;
};
