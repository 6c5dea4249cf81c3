#include "ZCTreeView.h"

#include "ZCSpaceKey_p.h"

#include <optional>

namespace {

enum Step { Leftwards = -1, Rightwards = 1 };

int lastColumn(const QModelIndex &row)
{
    return row.model()->columnCount(row.parent()) - 1;
}

/// The first cell of the row, from `column` on, that is editable or invalid. Nothing when the row ends first.
std::optional<QModelIndex> scanRow(const QTreeView &view, const QModelIndex &row, int column, Step step)
{
    for (const int last = lastColumn(row); column >= 0 && column <= last; column += step) {
        // An editor in a hidden column would take the user's typing unseen.
        if (view.isColumnHidden(column))
            continue;
        const QModelIndex cell = row.siblingAtColumn(column);
        if (!cell.isValid() || cell.flags().testFlag(Qt::ItemIsEditable))
            return cell;
    }
    return std::nullopt;
}

QModelIndex nextEditableCell(const QTreeView &view)
{
    const QModelIndex start = view.model()->buddy(view.currentIndex());
    if (!start.isValid())
        return {};
    if (const auto cell = scanRow(view, start, start.column() + 1, Rightwards))
        return *cell;

    const QModelIndex below = view.indexBelow(start.siblingAtColumn(0));
    return below.isValid() ? scanRow(view, below, 0, Rightwards).value_or(QModelIndex()) : QModelIndex();
}

QModelIndex previousEditableCell(const QTreeView &view)
{
    const QModelIndex start = view.currentIndex();
    if (!start.isValid())
        return {};
    if (const auto cell = scanRow(view, start, start.column() - 1, Leftwards))
        return *cell;

    const QModelIndex above = view.indexAbove(start.siblingAtColumn(lastColumn(start)));
    return above.isValid() ? scanRow(view, above, lastColumn(above), Leftwards).value_or(QModelIndex()) : QModelIndex();
}

/// Lazy models load on rowCount() or on fetchMore(), and the view calls neither before it lays the node out.
int loadRows(QAbstractItemModel &model, const QModelIndex &parent)
{
    if (model.canFetchMore(parent))
        model.fetchMore(parent);
    return model.rowCount(parent);
}

} // namespace

ZCTreeView::ZCTreeView(QWidget *pParent) : QTreeView(pParent) {}

void ZCTreeView::expandWhithChilds(const QModelIndex &index)
{
    // While a layout is pending QTreeView only notes each change, instead of laying out its rows for every node.
    scheduleDelayedItemsLayout();
    setSubtreeExpanded(index, true);
}

void ZCTreeView::collapseWhithChilds(const QModelIndex &index)
{
    scheduleDelayedItemsLayout();
    setSubtreeExpanded(index, false);
}

void ZCTreeView::setSubtreeExpanded(const QModelIndex &index, bool expanded)
{
    if (!model())
        return;

    setExpanded(index, expanded);
    const int rows = expanded ? loadRows(*model(), index) : model()->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model()->index(row, 0, index);
        if (child.isValid())
            setSubtreeExpanded(child, expanded);
    }
}

void ZCTreeView::GetExpandedIndexes(QList<QList<int>> &paths) const
{
    QList<int> path;
    GetExpandedIndexes(paths, path, rootIndex());
}

void ZCTreeView::GetExpandedIndexes(QList<QList<int>> &paths, QList<int> &path, const QModelIndex &parent) const
{
    if (!model())
        return;

    for (int row = 0; row < model()->rowCount(parent); ++row) {
        const QModelIndex child = model()->index(row, 0, parent);
        if (!child.isValid() || !isExpanded(child))
            continue;
        path.append(row);
        paths.append(path);
        GetExpandedIndexes(paths, path, child);
        path.removeLast();
    }
}

void ZCTreeView::SetExpandedIndexes(const QList<QList<int>> &paths)
{
    if (!model())
        return;

    scheduleDelayedItemsLayout();
    for (const QList<int> &path : paths) {
        QModelIndex node = rootIndex();
        for (const int row : path) {
            const bool exists = row >= 0 && (row < model()->rowCount(node) || row < loadRows(*model(), node));
            node = exists ? model()->index(row, 0, node) : QModelIndex();
            if (!node.isValid())
                break;
            expand(node);
        }
    }
}

QModelIndex ZCTreeView::moveCursor(QTreeView *pView, CursorAction action, Qt::KeyboardModifiers)
{
    if (!pView || !pView->model())
        return {};

    switch (action) {
    case MoveNext:
        return nextEditableCell(*pView);
    case MovePrevious:
        return previousEditableCell(*pView);
    default:
        return {};
    }
}

QModelIndex ZCTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cell = moveCursor(this, action, modifiers);
    return cell.isValid() ? cell : QTreeView::moveCursor(action, modifiers);
}

void ZCTreeView::keyPressEvent(QKeyEvent *pEvent)
{
    if (!activateOnSpace(this, pEvent, state() == EditingState))
        QTreeView::keyPressEvent(pEvent);
}
