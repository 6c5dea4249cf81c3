#pragma once

#include <QLayout>

#include <memory>

class QStatusBar;

namespace Korvan {

enum LayoutArea : int { LeftArea = 1, RightArea = 2, TopArea = 3, BottomArea = 4 };

/// Lays a window's body out as a bar at one side, a status bar at the bottom and a central widget in the rest.
/// A widget that is destroyed or given another parent leaves the layout.
class CustomLayout : public QLayout
{
    Q_OBJECT
public:
    explicit CustomLayout(QWidget *parent);
    ~CustomLayout() override;

    QWidget *centralWidget() const;
    /// The previous central widget is deleted later.
    void setCentralWidget(QWidget *widget);
    /// Lets go of the central widget without deleting it.
    void deleteCentralWidgetItem();

    QWidget *customBar() const;
    /// The previous bar is not deleted.
    void setCustomBar(QWidget *bar, LayoutArea area = TopArea);
    LayoutArea customBarArea() const { return m_barArea; }
    /// An unknown area is laid out as TopArea.
    void setCustomBarArea(LayoutArea area);

    QStatusBar *statusBar() const;
    /// The previous status bar is not deleted.
    void setStatusBar(QStatusBar *statusBar);

    /// A row height that suits the widget's font and takes the usual editors.
    static int calcItemHeight(const QWidget *widget);

    /// Refuses the item: use the setters.
    void addItem(QLayoutItem *item) override;
    /// Only the central widget is listed, as item 0, and it is not counted.
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Item = std::unique_ptr<QLayoutItem>;

    void adopt(QWidget *widget);
    void forget(QObject *widget);
    QSize stackedSize(QSize (QLayoutItem::*measure)() const) const;
    void placeStatusBar(QRect &rest);
    void placeCustomBar(QRect &rest);

    LayoutArea m_barArea = {};
    Item m_bar;
    Item m_central;
    Item m_statusBar;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSize;
};

} // namespace Korvan
