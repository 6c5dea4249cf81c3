#pragma once

#include <QAbstractButton>
#include <QSizeGrip>

class QPalette;

/// The popup's size grip: resizes the popup window directly while the left button is held.
class QSizeGripEx : public QSizeGrip
{
public:
    explicit QSizeGripEx(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPosition;
    QRect m_startGeometry;
};

namespace Korvan {

/// The flat button of the editor popups, painted with the grid theme's glass texture.
class GridToolButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit GridToolButton(QWidget *parent = nullptr);

    bool autoRise() const { return m_autoRaise; }
    void setAutoRaise(bool autoRaise);

    QSize sizeHint() const override;

protected:
    /// The widget's palette with the grid theme's shade roles when the button sits in a grid.
    QPalette getButtonPalette() const;
    void paintTexture(QPainter &painter, const QColor &color, const QRect &rect) const;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoRaise = false;
};

/// A frameless popup window that hosts one central widget above a row of close, Ok and Cancel buttons and a size
/// grip. Hiding is refused while auto-hiding is set, so that a modal dialog opened from the content leaves it open.
class EditorPopup : public QWidget
{
    Q_OBJECT
public:
    enum Button { OkButton = 1, CancelButton = 2, CrossButton = 4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    EditorPopup(QWidget *parent, bool ok, bool cancel, bool cross);

    /// Call once.
    void setCentralWidget(QWidget *widget);
    QWidget *centralWidget() const { return m_centralWidget; }
    GridToolButton *okButton() const { return m_okButton; }
    GridToolButton *cancelButton() const { return m_cancelButton; }
    GridToolButton *crossButton() const { return m_crossButton; }
    /// While set the popup stays on screen as a plain window: Qt gives every input to an open popup, so a modal
    /// dialog that its content opens could not be used otherwise. Clearing it makes it a popup again.
    void setAutoHiding(bool autoHiding);
    bool isAutoHiding() const { return m_autoHiding; }
    /// True while the popup changes between popup and plain window, which hides and shows it.
    bool isChangingWindowType() const { return m_changingWindowType; }
    void updateButtons();

    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    virtual QIcon getButtonIcon(Buttons button);

protected Q_SLOTS:
    virtual void okClick();
    virtual void cancelClick();
    virtual void closeClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Refused while auto-hiding, so that Qt, which closes popups until none is left when a dialog opens, stops.
    void closeEvent(QCloseEvent *event) override;

private:
    GridToolButton *m_okButton;
    GridToolButton *m_cancelButton;
    GridToolButton *m_crossButton;
    bool m_autoHiding = false;
    bool m_changingWindowType = false;
    QWidget *m_centralWidget = nullptr;
    QSizeGripEx *m_sizeGrip;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EditorPopup::Buttons)

} // namespace Korvan
