/*
 * Turns work done into progress signals of the controller and ties the wait cursor to a scope. A
 * context is created with the expected number of steps, fed through step() and closed with
 * finish(); report() drops whatever would not raise the percentage.
 */
#pragma once

#include "KrvGridModelController.h"

#include <QCursor>
#include <QGuiApplication>

namespace Korvan {

/// Turns the steps of a long operation into a progress signal: whole percents, only when they grow, ending at 100.
class ProgressContext
{
public:
    using Signal = void (GridModelController::*)(int);

    // At least one step is expected, since step() divides by this number.
    ProgressContext(GridModelController *controller, Signal signal, qint64 expectedSteps)
        : m_controller(controller), m_signal(signal), m_expected(qMax<qint64>(1, expectedSteps))
    {}

    void step(int count = 1)
    {
        m_done += count;
        // Tests for the next whole percent without a division. With 250 expected steps the third
        // one reports first: 300 >= 250, and 300 / 250 gives 1.
        if (m_done * 100 >= (m_percent + 1) * m_expected)
            report(int(qMin<qint64>(100, m_done * 100 / m_expected)));
    }

    // Reaches 100 even if fewer steps came than expected, and emits nothing if 100 was already
    // reported.
    void finish() { report(100); }

private:
    void report(int percent)
    {
        if (percent <= m_percent)
            return;
        // Stored before the signal goes out, so a slot that leads back here already meets the new
        // percentage.
        m_percent = percent;
        emit(m_controller->*m_signal)(percent);
    }

    GridModelController *m_controller;
    Signal m_signal;
    qint64 m_expected;
    qint64 m_done = 0;
    int m_percent = 0;
};

struct SortProgressContext : ProgressContext
{
    SortProgressContext(GridModelController *controller, qint64 expectedSteps)
        : ProgressContext(controller, &GridModelController::sortProgress, expectedSteps)
    {}
};

struct SummaryProgressContext : ProgressContext
{
    SummaryProgressContext(GridModelController *controller, qint64 expectedReads)
        : ProgressContext(controller, &GridModelController::summaryProgress, expectedReads)
    {}
};

/// Shows the wait cursor while it lives, if the controller wants that.
class WaitCursorScope
{
public:
    // The cast yields null without a GUI application, where there is no cursor to override.
    explicit WaitCursorScope(const GridModelController *controller)
        : m_shown(controller->showWaitCursor() && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }

    ~WaitCursorScope()
    {
        // Override cursors form a stack, so this undoes exactly the one set by the constructor,
        // even if the controller's setting has changed since.
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    Q_DISABLE_COPY(WaitCursorScope)

    const bool m_shown;
};

} // namespace Korvan
