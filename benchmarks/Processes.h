#pragma once

// Measures whole processes: a benchmark starts its own program again for each job.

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

    void run()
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
        m_milliseconds = std::min(m_milliseconds, millisecondsOfChildren() - before);
        m_mebibytes = std::min(m_mebibytes, kibibytes / 1024);
    }

    /// Processor time from start to exit, the kernel's share included.
    double milliseconds() const { return m_milliseconds; }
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

/// By turns, so that a busy spell of the machine meets both.
inline void runByTurns(Job &first, Job &second, int runs)
{
    for (int run = 0; run < runs; ++run) {
        first.run();
        second.run();
    }
}
