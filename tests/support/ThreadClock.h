#pragma once

#include <QString>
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

/// Empty when `many`, the time of `times` times as much work as took `few`, is under one and a half times as many
/// times `few`, which growth in proportion to the work keeps to on a busy machine; otherwise both times, each with how
/// much work it took ("20000 groups"). A time of 0 or less is a round that failed.
inline QString outOfStep(qint64 few, qint64 many, int times, int fewWork, int manyWork, const QString &unit)
{
    if (few <= 0 || many <= 0)
        return QStringLiteral("a round failed");
    if (double(many) / double(few) < 1.5 * times)
        return QString();
    return QStringLiteral("%1 ms for %2 %5 against %3 ms for %4 %5")
        .arg(many / 1000000)
        .arg(manyWork)
        .arg(few / 1000000)
        .arg(fewWork)
        .arg(unit);
}

/// The same for `measure`, which gives the time of an amount of work: first for `fewer`, then for four times as many.
template <typename Measure>
QString growthOutOfStep(Measure &&measure, int fewer, const QString &unit)
{
    constexpr int times = 4;
    const qint64 few = measure(fewer);
    return outOfStep(few, measure(times * fewer), times, fewer, times * fewer, unit);
}
