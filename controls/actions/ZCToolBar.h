#pragma once

#include <QPointer>
#include <QToolBar>

class QToolButton;

/// A tool bar whose menu buttons can open on hover and follow the bar's orientation.
class ZCToolBar : public QToolBar
{
    Q_OBJECT
public:
    enum EFlags : uint {
        TextoSegunOrientacion = 1, ///< Menu buttons show their text only while the bar is horizontal.
        MenusAlPasar = 2           ///< Buttons given to addWidget() open their menu when the mouse enters them.
    };

    explicit ZCToolBar(QWidget *pParent = nullptr, uint nFlags = 0);

    /// Give a button its menu first. It replaces QToolBar's, so call it on the ZCToolBar itself.
    QAction *addWidget(QWidget *pWidget);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

protected slots:
    void OnOrientationChanged(Qt::Orientation orientacion);
    /// Opens the current button's menu, if there is one, and closes the others.
    void PopUpCurrentMenuToolButton();

private:
    QList<QToolButton *> menuButtons() const;
    void setCurrentButton(QToolButton *pButton);
    void onButtonEntered(QToolButton *pButton);
    void onMenuEvent(const QMenu *pMenu, const QEvent *pEvent);

    uint m_flags;
    QList<QPointer<QToolButton>> m_hoverButtons;
    QPointer<QToolButton> m_currentButton;
};
