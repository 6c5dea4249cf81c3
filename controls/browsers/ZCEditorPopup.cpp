#include "ZCEditorPopup.h"

#include "ZAbstractBrowser.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSizeGrip>

#include <algorithm>
#include <utility>

namespace {

constexpr int ResizeStep = 3;

bool isReturnKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isClosingKey(int key)
{
    return isReturnKey(key) || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

ZCEditorPopup::ZCEditorPopup(QWidget *pParent) : QWidget(pParent, Qt::Popup) {}

QVBoxLayout *ZCEditorPopup::mainLayout()
{
    if (!m_mainLayout) {
        m_mainLayout = new QVBoxLayout(this);
        m_mainLayout->setSpacing(0);
        m_mainLayout->setContentsMargins(0, 0, 0, 0);
    }
    return m_mainLayout;
}

void ZCEditorPopup::setEditor(QWidget *pEditor)
{
    m_editor = pEditor;
    if (pEditor)
        mainLayout()->insertWidget(0, pEditor);
}

void ZCEditorPopup::SetVerBotones(bool bShow)
{
    if (bShow == m_buttonsShown)
        return;
    m_buttonsShown = bShow;
    if (!m_acceptButton)
        createButtons();
    m_acceptButton->setVisible(bShow);
    m_cancelButton->setVisible(bShow);
}

void ZCEditorPopup::createButtons()
{
    m_acceptButton = new QPushButton(tr("Aceptar"), this);
    m_cancelButton = new QPushButton(tr("Cancelar"), this);
    m_acceptButton->setDefault(true);
    connect(m_acceptButton, &QPushButton::clicked, this, &ZCEditorPopup::onClickAceptar);
    connect(m_cancelButton, &QPushButton::clicked, this, &ZCEditorPopup::onClickCancelar);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_acceptButton);
    row->addWidget(m_cancelButton);
    mainLayout()->addLayout(row);
}

void ZCEditorPopup::SetSizeGripEnabled(bool bEnable)
{
    if (!bEnable) {
        delete std::exchange(m_sizeGrip, nullptr);
        qDeleteAll(std::exchange(m_resizeShortcuts, {}));
        return;
    }
    if (m_sizeGrip)
        return;

    m_sizeGrip = new QSizeGrip(this);
    m_sizeGrip->resize(m_sizeGrip->sizeHint());
    placeSizeGrip();
    m_sizeGrip->show();

    const auto addShortcut = [this](const QString &keys, void (ZCEditorPopup::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(keys, QKeySequence::NativeText), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
        m_resizeShortcuts.append(shortcut);
    };
    addShortcut(QStringLiteral("Ctrl+Right"), &ZCEditorPopup::onIncrementaAncho);
    addShortcut(QStringLiteral("Ctrl+Down"), &ZCEditorPopup::onIncrementaAlto);
    addShortcut(QStringLiteral("Ctrl+Left"), &ZCEditorPopup::onDecrementaAncho);
    addShortcut(QStringLiteral("Ctrl+Up"), &ZCEditorPopup::onDecrementaAlto);
}

void ZCEditorPopup::placeSizeGrip()
{
    m_sizeGrip->move(isRightToLeft() ? 0 : width() - m_sizeGrip->width(), height() - m_sizeGrip->height());
    m_sizeGrip->raise();
}

void ZCEditorPopup::SetWidgetMantenerFoco(QWidget *pWidget)
{
    m_focusKeeper = pWidget;
    m_keepingFocus = pWidget != nullptr;
    if (pWidget) {
        // A focus policy is passed on to the focus proxy, and an earlier keeper must keep its own.
        setFocusProxy(nullptr);
        setFocusPolicy(Qt::NoFocus);
    }
    setFocusProxy(pWidget);
}

void ZCEditorPopup::onClickAceptar()
{
    hide();
    onAceptar();
    emit accepted();
}

void ZCEditorPopup::onClickCancelar()
{
    hide();
    onCancelar();
}

void ZCEditorPopup::onIncrementaAncho()
{
    resize(width() + ResizeStep, height());
}

void ZCEditorPopup::onIncrementaAlto()
{
    resize(width(), height() + ResizeStep);
}

void ZCEditorPopup::onDecrementaAncho()
{
    resize(width() - ResizeStep, height());
}

void ZCEditorPopup::onDecrementaAlto()
{
    resize(width(), height() - ResizeStep);
}

void ZCEditorPopup::keyPressEvent(QKeyEvent *pEvent)
{
    QWidget::keyPressEvent(pEvent);
    if (isReturnKey(pEvent->key())) {
        pEvent->accept();
        onClickAceptar();
    }
}

void ZCEditorPopup::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_sizeGrip) {
        placeSizeGrip();
        // Keeps the user's size for the next showing.
        setAttribute(Qt::WA_Resized);
    }
}

void ZCEditorPopup::closeEvent(QCloseEvent *pEvent)
{
    QWidget::closeEvent(pEvent);
    if (m_buttonsShown)
        return;
    // An editor commits what was typed when it loses the focus.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    onAceptar();
}

void ZCEditorPopup::showEvent(QShowEvent *pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_focusKeeper) {
        m_focusKeeper->installEventFilter(this);
        installEventFilter(this);
    }

    QWidget *anchor = m_focusKeeper ? m_focusKeeper.data() : parentWidget();
    if (!m_editor || !anchor || windowType() != Qt::Popup)
        return;

    m_editor->setMinimumWidth(m_focusKeeper ? std::max(m_editor->minimumWidth(), anchor->width()) : anchor->width());
    // The place depends on the width, which must not wait for the next layout request.
    m_mainLayout->activate();
    ZAbstractBrowser::PosicionaWidgetRespectoOtro(this, anchor);
    if (!m_focusKeeper)
        m_editor->setFocus(Qt::OtherFocusReason);
}

void ZCEditorPopup::hideEvent(QHideEvent *pEvent)
{
    QWidget::hideEvent(pEvent);
    if (m_focusKeeper) {
        m_focusKeeper->removeEventFilter(this);
        removeEventFilter(this);
    }
}

bool ZCEditorPopup::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (!m_keepingFocus || !m_focusKeeper)
        return false;
    if (pWatched == m_focusKeeper)
        return pEvent->type() == QEvent::FocusOut && isVisible();
    if (pWatched != this)
        return false;

    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        passKeyToFocusKeeper(static_cast<QKeyEvent *>(pEvent));
        return true;
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        QCoreApplication::sendEvent(m_focusKeeper, pEvent);
        return false;
    default:
        return false;
    }
}

void ZCEditorPopup::passKeyToFocusKeeper(QKeyEvent *pEvent)
{
    const QPointer<QWidget> self = this;
    const QPointer<QWidget> form = m_focusKeeper->window();
    const QWidget *focusedBefore = form->focusWidget();

    // Delivered directly: sendEvent() would pass an unwanted Escape or Return on to the keeper's dialog.
    m_keepingFocus = false;
    static_cast<QObject *>(m_focusKeeper)->event(pEvent);
    if (!self)
        return;
    m_keepingFocus = true;

    const bool focusMovedOn = form && form->focusWidget() != focusedBefore;
    if (isClosingKey(pEvent->key()) && (!pEvent->isAccepted() || focusMovedOn))
        hide();
}
