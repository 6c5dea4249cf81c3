#pragma once

#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

/// The processor time that `work` takes, in milliseconds. Other load on the machine changes it little.
template <typename Work>
double millisecondsFor(Work &&work)
{
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The least of several measurements. `measure` returns one, so it can leave its own set-up out.
template <typename Measure>
double bestOf(int runs, Measure &&measure)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run)
        best = std::min<double>(best, measure());
    return best;
}

/// Prints a line for each figure of a benchmark and remembers whether all met their targets.
class Figures
{
public:
    void atMost(const QString &name, double value, double baseline, double times, const char *unit = "ms")
    {
        const double ratio = value / baseline;
        print(name, value, baseline, unit, ratio, "at most", times, "times", ratio <= times);
    }

    void fasterBy(const QString &name, double value, double baseline, double times)
    {
        const double ratio = baseline / value;
        print(name, value, baseline, "ms", ratio, "at least", times, "times faster", ratio >= times);
    }

    int exitCode() const { return m_missed ? 1 : 0; }

private:
    void print(const QString &name, double value, double baseline, const char *unit, double ratio, const char *bound,
               double target, const char *meaning, bool met)
    {
        std::printf("%-48s %10.2f %s against %10.2f %s: %6.2f %s (target: %s %g) %s\n", qPrintable(name), value, unit,
                    baseline, unit, ratio, meaning, bound, target, met ? "ok" : "MISSED");
        std::fflush(stdout);
        m_missed = m_missed || !met;
    }

    bool m_missed = false;
};
