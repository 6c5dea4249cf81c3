#pragma once

#include "ZFont.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QMenu;
class QShortcut;
class QToolButton;

/// Base of the editors that have a browse button: a strip with the inner editor, the button that opens its chooser
/// (F4) at one end and, on request, a button with a menu (Shift+F4) at the other.
class ZAbstractBrowser : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    /// What the browser receives, for its host to handle, after SetCaptureAndSendTabs().
    static constexpr QEvent::Type FocusGainedEvent = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type FocusLostEvent = QEvent::Type(QEvent::User + 2);

    explicit ZAbstractBrowser(QWidget *pParent = nullptr);

    /// Installs the inner editor, once. Either it or the browse button takes the keyboard focus.
    void SetWidget(QWidget *pWidget, bool bFocusOnButton);
    /// Adds the menu button or, without a menu, removes it. The menu stays the caller's.
    void SetMenu(QMenu *pMenu);
    void SetIcono(const QIcon &icon);

    /// Hiding a button that takes the focus hands that role to the inner editor for good.
    void ShowButton(bool bShow);
    void ShowBotonMenu(bool bShow);

    /// The two buttons are always at opposite ends. Only Qt::AlignLeft and Qt::AlignRight are honoured.
    Qt::Alignment GetAlignBoton() const;
    void SetAlignBotonMenu(Qt::Alignment alignment);
    Qt::Alignment GetAlignBotonMenu() const;

    void SetTeclaAceleradora(const QKeySequence &key);
    void GetTeclaAceleradora(QKeySequence &key) const;

    /// Disables the menu button and withdraws the menu's actions from the browser, or the reverse.
    void setBotonMenuReadOnly(bool bReadOnly);

    /// From now on the browser itself receives Tab, Backtab, Up and Down, and the two focus events above, in place of
    /// its editor and its button.
    virtual void SetCaptureAndSendTabs();

    /// Moves a window below the other widget or, where the screen has no room there, above it.
    static void PosicionaWidgetRespectoOtro(QWidget *pWidget, QWidget *pOther);
    void PosicionaVentanaRespectoPadre(QWidget *pWindow);
    /// Where a drop-down of this size opens: under the anchor's first nHeight rows, on the screen of pOnScreen.
    static QPoint PosicionDesplegable(const QSize &size, const QWidget *pAnchor, int nHeight, const QWidget *pOnScreen);

    QSize sizeHint() const override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

public slots:
    void SetAlignBoton(Qt::Alignment alignment);

    QObject *internalWidget() const { return m_editor; }
    int buttonAlign() const { return int(GetAlignBoton()); }
    void setButtonAlign(int alignment) { SetAlignBoton(Qt::Alignment(alignment)); }
    bool isButtonVisible() const;
    void showButton() { ShowButton(true); }
    void hideButton() { ShowButton(false); }
    int menuButtonAlign() const { return int(GetAlignBotonMenu()); }
    void setMenuButtonAlign(int alignment) { SetAlignBotonMenu(Qt::Alignment(alignment)); }
    bool isMenuButtonVisible() const;
    void showMenuButton() { ShowBotonMenu(true); }
    void hideMenuButton() { ShowBotonMenu(false); }

protected slots:
    void OnClickBoton();

protected:
    /// Opens the chooser; the base has none.
    virtual void onPressBrowser() {}

    QToolButton *GetBoton() const { return m_button; }
    bool capturesKeys() const { return m_capturesKeys; }

    /// Lets the inner editor fill the browser's height.
    void setSizePolicyFullExpanding();
    /// Has the browser see the inner editor's mouse events too, in the editor's coordinates.
    void setRebotarEventos();
    /// For the event filter of a browser that offers setRebotarEventos().
    void bounceMouseEvent(QObject *pWatched, QEvent *pEvent);

private:
    QToolButton *createButton();
    void setButtonIcon(QToolButton *pButton, const QIcon &icon);
    void createMenuButton();

    QHBoxLayout *m_strip;
    QWidget *m_editor = nullptr;
    QToolButton *m_button = nullptr;
    QShortcut *m_accelerator = nullptr;
    QWidget *m_focusHolder = nullptr;
    QPointer<QMenu> m_menu;
    QToolButton *m_menuButton = nullptr;
    QShortcut *m_menuAccelerator = nullptr;
    bool m_capturesKeys = false;
};
