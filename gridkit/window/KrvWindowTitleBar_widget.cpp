#include "KrvWindowTitleBar_p.h"

#include "KrvBackstageWidget.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace Korvan {

void WindowTitleBarPrivate::setWidget(QWidget *widget, WindowTitleBar::WidgetAlign align)
{
    if (widget) {
        if (!m_host) {
            m_host = std::make_unique<BackstageWidget>(m_window);
            connect(m_host.get(), &QGraphicsScene::changed, this, &WindowTitleBarPrivate::backstageWidgetUpdate);
        }
        m_host->setWidget(widget);
        connect(widget, &QObject::destroyed, this, &WindowTitleBarPrivate::updateLabel, Qt::UniqueConnection);
        if (isActive())
            m_host->activate();
    } else if (m_host) {
        m_host->setWidget(nullptr);
        m_host.reset();
    }
    m_widgetAlign = align;
    updateLabel();
}

QWidget *WindowTitleBarPrivate::widget() const
{
    return m_host ? m_host->widget() : nullptr;
}

void WindowTitleBarPrivate::updateLabel()
{
    if (!m_installed)
        return;
    placeWidget();
    update(getTitleBarRect());
}

void WindowTitleBarPrivate::placeWidget()
{
    m_labelRect = getSubControlRect(QStyle::SC_TitleBarLabel);
    if (!m_window || !widget())
        return;

    const QRect bar = getTitleBarRect();
    const QRect placed = m_labelRect.isEmpty() ? QRect() : widgetRectIn(m_labelRect);
    m_host->setMargins(placed.left(), placed.top(), bar.right() - placed.right(), bar.bottom() - placed.bottom());
    m_host->setGeometry(bar);
    m_host->syncToView();

    const int rest = qMax(0, m_labelRect.width() - placed.width());
    if (m_widgetAlign == WindowTitleBar::WidgetAlignLeft)
        m_labelRect.setLeft(m_labelRect.right() - rest);
    else
        m_labelRect.setWidth(rest);
}

QRect WindowTitleBarPrivate::widgetRectIn(const QRect &label) const
{
    if (m_widgetAlign == WindowTitleBar::WidgetAlignStretch)
        return label;

    const QWidget *hosted = widget();
    QRect placed = label;
    placed.setWidth(qBound(hosted->minimumWidth(), hosted->sizeHint().width(), hosted->maximumWidth()));
    if (m_widgetAlign == WindowTitleBar::WidgetAlignRight) {
        // A long title pushes the widget out at the right.
        const int textWidth = m_window->fontMetrics().size(Qt::TextSingleLine, titleBarText()).width();
        placed.moveRight(qMax(label.right(), label.left() + textWidth + hosted->minimumWidth() - 1));
    }
    return placed & label;
}

void WindowTitleBarPrivate::backstageWidgetUpdate(const QList<QRectF> &region)
{
    if (!m_installed || !widget())
        return;
    const QPoint origin = m_host->geometry().topLeft();
    for (const QRectF &changed : region) {
        const QRect rect(QPoint(qRound(changed.left()), qRound(changed.top())),
                         QPoint(qRound(changed.right()) - 1, qRound(changed.bottom()) - 1));
        if (!rect.isEmpty())
            update(rect.translated(origin));
    }

    // The viewports are repainted from here. Asked to update themselves they would report a change again, for ever.
    const QWidget *hosted = widget();
    const QPoint widgetPos = m_host->geometry().marginsRemoved(m_host->margins()).topLeft();
    const QList<QAbstractScrollArea *> areas = hosted->findChildren<QAbstractScrollArea *>();
    for (const QAbstractScrollArea *area : areas) {
        QWidget *viewport = area->viewport();
        if (viewport->window() == hosted)
            update(viewport->rect().translated(viewport->mapTo(hosted, widgetPos)));
        else
            viewport->update();
    }
}

void WindowTitleBarPrivate::updateWidgetGlobalPos() const
{
    if (m_host && m_window)
        m_host->setGlobalPos(m_window->mapToGlobal(tranlateToNonClient(QPoint())) + m_host->geometry().topLeft());
}

bool WindowTitleBarPrivate::hasFocus() const
{
    return m_window && m_window->hasFocus();
}

bool WindowTitleBarPrivate::widgetEventFilter(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return m_host && forwardKey(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        if (m_host)
            m_host->send_focusInEvent(static_cast<QFocusEvent *>(event)->reason());
        updateInputMethodTransform();
        return false;
    case QEvent::FocusOut:
        if (m_host)
            m_host->send_focusOutEvent(static_cast<QFocusEvent *>(event)->reason());
        return false;
    case QEvent::InputMethod:
        // Without a custom widget the text is meant for the window itself.
        if (!m_host)
            return false;
        inputMethodEvent(static_cast<QInputMethodEvent *>(event));
        return true;
    case QEvent::InputMethodQuery:
        answerInputMethodQueries(static_cast<QInputMethodQueryEvent *>(event));
        return true;
    default:
        return false;
    }
}

bool WindowTitleBarPrivate::forwardKey(QKeyEvent *event)
{
    // The keys that a focused child ignores come up to the window too. They are not typed for the custom widget,
    // though they may be the shortcuts of its actions.
    if (!hasFocus() && m_window->focusWidget() && m_window->focusWidget() != m_window)
        return event->type() == QEvent::ShortcutOverride && m_host->tryShortcut(event);

    if (event->type() == QEvent::KeyPress)
        m_host->send_keyPressEvent(event);
    else if (event->type() == QEvent::KeyRelease)
        m_host->send_keyReleaseEvent(event);
    else
        m_host->send_shortcutOverrideEvent(event);
    return event->isAccepted();
}

void WindowTitleBarPrivate::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_host)
        m_host->send_inputMethodEvent(event);
}

QVariant WindowTitleBarPrivate::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (m_host)
        return m_host->inputMethodQuery(query);
    return m_window ? m_window->inputMethodQuery(query) : QVariant();
}

void WindowTitleBarPrivate::answerInputMethodQueries(QInputMethodQueryEvent *event) const
{
    if (!m_window->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    for (uint bit = 1; bit != 0; bit <<= 1) {
        const auto query = static_cast<Qt::InputMethodQuery>(bit);
        if (!event->queries().testFlag(query))
            continue;
        QVariant answer = inputMethodQuery(query);
        if (query == Qt::ImEnabled && !answer.isValid() && m_window->isEnabled())
            answer = true;
        event->setValue(query, answer);
    }
    event->accept();
}

void WindowTitleBarPrivate::updateInputMethodTransform() const
{
    if (!m_window || !m_window->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    const QPoint offset = m_window->mapTo(m_window->window(), QPoint());
    QGuiApplication::inputMethod()->setInputItemTransform(QTransform::fromTranslate(offset.x(), offset.y()));
}

} // namespace Korvan
