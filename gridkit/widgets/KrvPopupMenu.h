#pragma once

#include "KrvAbstractScrollWidgetBar.h"

#include <QMenu>
#include <QPointer>

#include <memory>

namespace Korvan {

class PopupMenuBar;
class PopupMenuPrivate;

/// A menu whose items slide a page at a time, with room for a preview widget at their right. The kit's style draws
/// the items. An action whose property "SplitActionPopup_" is true has a separate pop-up part at its right end.
///
/// QMenu still lays the items out and handles the input, but only the frame is painted here: the contents margins
/// are shifted to follow the PopupMenuView that paints the items.
class PopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);
    ~PopupMenu() override;

    QWidget *previewWidget() const;
    /// Makes the widget a child of the menu. The previous one stays where it is.
    void setPreviewWidget(QWidget *widget);

    /// How many items show at once; 0 for as many as the screen takes.
    int maxItemCount() const;
    void setMaxItemCount(int count);

    QSize sizeHint() const override;

protected:
    /// For derived menus: takes ownership of `d`.
    PopupMenu(PopupMenuPrivate &d, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;

    const std::unique_ptr<PopupMenuPrivate> d;

private:
    friend class PopupMenuBar;
    friend class PopupMenuView;
};

/// The state of a PopupMenu, which a derived menu can extend.
class PopupMenuPrivate : public QObject
{
public:
    /// Takes the margins around the items from the style.
    void styleChanged();
    /// Places the item strip and the preview widget.
    void updateLayout();

    PopupMenu *m_menu = nullptr;
    QMargins m_contentMargins;
    QPointer<QWidget> m_previewWidget;
    PopupMenuBar *m_bar = nullptr;
};

/// Paints the items of a PopupMenu and passes the mouse on to it.
class PopupMenuView : public QWidget
{
    Q_OBJECT
public:
    PopupMenuView(QWidget *parent, PopupMenu *menu);

    PopupMenuBar *scrollMenuBar() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class PopupMenuBar;

    QRect itemRect(QAction *action) const;
    QMouseEvent inMenuCoordinates(const QMouseEvent *event) const;

    PopupMenu *m_menu;
    /// How far the menu's item rectangles are shifted. The view itself may still be on its way there.
    int m_offset = 0;
};

/// The strip of a PopupMenu: one column for each of its actions.
class PopupMenuBar : public AbstractScrollWidgetBar
{
    Q_OBJECT
public:
    explicit PopupMenuBar(PopupMenu *menu);

    PopupMenuView *menuViewWidget() const;

    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateLayout() override;
    /// QMenu places the items.
    void updateItemsLayout() override {}

protected:
    QWidget *createViewWidget() override;
    /// Scrolls to the item that the key has made the active one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PopupMenu;

    PopupMenu *m_menu;
};

} // namespace Korvan
