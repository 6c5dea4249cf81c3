#pragma once

// Measures whole processes: a benchmark starts its own program again for each job.

#include "Figures.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <sys/resource.h>

/// The last thing that a job does. The resource usage of a child would count its parent's memory too.
inline void reportPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    std::printf("%s\n", words.value(words.indexOf("VmHWM:") + 1).constData());
}

/// A job, and the least that it has cost in its runs.
class Job
{
public:
    explicit Job(const QStringList &arguments) : m_arguments(arguments) {}

    /// Runs the job once and returns the processor time that it took.
    double run()
    {
        const double before = millisecondsOfChildren();
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), m_arguments);
        const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        const double kibibytes = process.readAllStandardOutput().trimmed().toDouble();
        if (!ended || process.exitCode() != 0 || kibibytes <= 0) {
            qFatal("The job \"%s\" failed: %s", qPrintable(m_arguments.join(u' ')),
                   process.readAllStandardError().constData());
        }
        const double milliseconds = millisecondsOfChildren() - before;
        m_milliseconds = std::min(m_milliseconds, milliseconds);
        m_mebibytes = std::min(m_mebibytes, kibibytes / 1024);
        return milliseconds;
    }

    /// Processor time from start to exit, the kernel's share included: the least of the runs that counted.
    double milliseconds() const { return m_milliseconds; }
    void setMilliseconds(double milliseconds) { m_milliseconds = milliseconds; }
    /// Peak resident memory.
    double mebibytes() const { return m_mebibytes; }

private:
    static double millisecondsOfChildren()
    {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return 1e3 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + 1e-3 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    }

    QStringList m_arguments;
    double m_milliseconds = std::numeric_limits<double>::max();
    double m_mebibytes = std::numeric_limits<double>::max();
};

/// By turns, so that a busy spell of the machine meets both, after runs of each that do not count, and until their
/// least times settle (see bestByTurns()).
inline void runByTurns(Job &first, Job &second, int runs)
{
    const auto [firstTime, secondTime] = bestByTurns(
        runs, [&first] { return first.run(); }, [&second] { return second.run(); });
    first.setMilliseconds(firstTime);
    second.setMilliseconds(secondTime);
}
