#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

/// Counts the events of one type that reach any object while it lives: a test waits on it for a real input event
/// that must change nothing, where no visible result would tell that the event has come.
class EventCount : public QObject
{
public:
    explicit EventCount(QEvent::Type type) : m_type(type) { QCoreApplication::instance()->installEventFilter(this); }

    int count() const { return m_count; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        m_count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};
