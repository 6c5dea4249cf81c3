#pragma once

#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridWinShadowedPrimitive.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Korvan {

class FilterHistoryPopupPrimitive;
class GridFilterHistory;
class GridViewPrimitiveBase;

/// The cross of the history balloon, which hides the balloon.
class GridFilterHistoryCloseButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridFilterHistoryCloseButtonPrimitive(FilterHistoryPopupPrimitive *popup);

    void doClick(QMouseEvent *event) override;

private:
    FilterHistoryPopupPrimitive *m_popup;
};

/// A balloon over the filter panel that lists the view's earlier filters, one button each, oldest first. Clicking one
/// makes it the filter again. The history is not owned and must outlive the popup; without one the list is empty.
class FilterHistoryPopupPrimitive : public QObject, public GridWinShadowedPrimitive
{
    Q_OBJECT
public:
    FilterHistoryPopupPrimitive(GridViewPrimitiveBase *layout, GridFilterHistory *history);
    ~FilterHistoryPopupPrimitive() override;

    const QList<GridPushButtonPrimitive *> &items() const { return m_items; }
    GridFilterHistoryCloseButtonPrimitive *closeButton() const { return m_closeButton; }

    void updateLayout() override;
    /// Measured when the entries are made: the widest entry, or the title beside the close cross where that is wider,
    /// and the entries one under the other, with no spacing.
    QSize sizeHint() override { return m_sizeHint; }
    void paintBackground(QPainter &painter) override;

    QFont getTitleFont() const;
    int itemIndent() const;
    int getTopOffset() const;

private Q_SLOTS:
    void itemClicked();
    void fillItems();

private:
    GridViewPrimitiveBase *m_layout;
    QList<GridPushButtonPrimitive *> m_items;
    /// The filter drops its history when it stops recording one.
    QPointer<GridFilterHistory> m_history;
    GridFilterHistoryCloseButtonPrimitive *m_closeButton;
    QSize m_sizeHint{-1, -1};
};

} // namespace Korvan
