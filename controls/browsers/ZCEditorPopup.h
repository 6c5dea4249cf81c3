#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class QSizeGrip;
class QVBoxLayout;

/// A pop-up window that shows one editor below its parent. Return accepts. Without the button row, closing the
/// pop-up in any other way (Escape, a click outside) accepts too; with it, that leaves the edit unused.
class ZCEditorPopup : public QWidget
{
    Q_OBJECT
public:
    explicit ZCEditorPopup(QWidget *pParent = nullptr);

    /// Takes the editor, once.
    void setEditor(QWidget *pEditor);
    void SetVerBotones(bool bShow);
    /// With the grip, Ctrl and an arrow key resize the pop-up too.
    void SetSizeGripEnabled(bool bEnable);
    /// The pop-up opens below this widget, which keeps the focus and gets the keys, as a field does with its completer.
    void SetWidgetMantenerFoco(QWidget *pWidget);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    /// After Return or the accept button, but not after a close that accepts.
    void accepted();

protected:
    /// Hands the edited value back.
    virtual void onAceptar() {}
    virtual void onCancelar() {}

    void keyPressEvent(QKeyEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private slots:
    void onClickAceptar();
    void onClickCancelar();
    void onIncrementaAncho();
    void onIncrementaAlto();
    void onDecrementaAncho();
    void onDecrementaAlto();

private:
    QVBoxLayout *mainLayout();
    void createButtons();
    void placeSizeGrip();
    void passKeyToFocusKeeper(QKeyEvent *pEvent);

    QVBoxLayout *m_mainLayout = nullptr;
    QPointer<QWidget> m_editor;
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_buttonsShown = false;
    QSizeGrip *m_sizeGrip = nullptr;
    QObjectList m_resizeShortcuts;
    QPointer<QWidget> m_focusKeeper;
    bool m_keepingFocus = false;
};
