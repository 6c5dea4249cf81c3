#pragma once

#include <QtGlobal>

#include <ctime>

/// This thread's processor time, with QElapsedTimer's calls. Other work on a busy machine changes it little, where it
/// would stretch the wall clock's time of one round of a growth test and not of the next.
class ThreadClock
{
public:
    void start() { m_start = now(); }
    void restart() { start(); }
    qint64 nsecsElapsed() const { return now() - m_start; }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }

    qint64 m_start = 0;
};
