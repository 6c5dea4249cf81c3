#pragma once

#include <QList>
#include <QTreeView>

/// A tree view in which Space activates the current item and Tab goes from one editable cell to the next.
///
/// Its expansion can be saved as paths. A path lists the row numbers from the view's root index down to a node.
class ZCTreeView : public QTreeView
{
    Q_OBJECT
public:
    using QAbstractItemView::CursorAction;

    static constexpr int DefaultUserValue = 5;

    explicit ZCTreeView(QWidget *pParent = nullptr);

    /// Both go through the whole subtree, which a lazy model then loads.
    void expandWhithChilds(const QModelIndex &index);
    void collapseWhithChilds(const QModelIndex &index);

    /// Appends the paths of the expanded nodes in pre-order, leaving out those under a collapsed one.
    void GetExpandedIndexes(QList<QList<int>> &paths) const;
    /// The same for the nodes under `parent`, whose path is `path`.
    void GetExpandedIndexes(QList<QList<int>> &paths, QList<int> &path, const QModelIndex &parent) const;
    /// Expands every node along each path, as far as its rows exist.
    void SetExpandedIndexes(const QList<QList<int>> &paths);

    /// The editable cell that Tab (MoveNext) or Shift+Tab (MovePrevious) leads to, in the current row or the visible
    /// row next to it. Invalid when there is none, and for other actions.
    static QModelIndex moveCursor(QTreeView *pView, CursorAction action, Qt::KeyboardModifiers modifiers);

    /// A number kept for the host. The view does not read it.
    int GetUserValue() const { return m_userValue; }
    void SetUserValue(int nValue) { m_userValue = nValue; }

signals:
    /// For a subclass that recognises the tap-and-hold gesture to emit: on an item, and on empty space.
    void signalTapAndHold(const QModelIndex &index);
    void signalTapAndHoldNoIndex();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void setSubtreeExpanded(const QModelIndex &index, bool expanded);

    int m_userValue = DefaultUserValue;
};
