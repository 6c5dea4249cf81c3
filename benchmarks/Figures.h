#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

/// The processor time that `work` takes, in milliseconds. Other load on the machine changes it little.
template <typename Work>
double millisecondsFor(Work &&work)
{
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Freed memory is kept for the next allocation instead of going back to the system. Work that writes hundreds of
/// megabytes would otherwise get them fresh from the system in every round, a page fault for every 4 kB, whose cost
/// follows the machine's state far more than the work measured, while a baseline beside it reuses warm memory. Kept,
/// both sides are measured warm. Called first in main(), by benchmarks that measure time alone: kept memory would
/// change a figure of peak memory.
inline void keepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

/// Starts the program again with the addresses of its code, stack and heap fixed, unless they already are. Where the
/// system places them changes from one process to the next, and with it how a side's data falls into the processor's
/// caches and pointer hashes: a ratio could differ by several hundredths between two runs of one program. Jobs that
/// the program starts inherit the fixed layout. Called first in main(); where the system refuses, the program goes on
/// as it was started.
inline void fixAddressLayout(char **argv)
{
#if defined(__linux__)
    constexpr unsigned long query = 0xffffffff;
    const int current = personality(query);
    if (current == -1 || (current & ADDR_NO_RANDOMIZE) || personality(current | ADDR_NO_RANDOMIZE) == -1)
        return;
    execv("/proc/self/exe", argv);
#else
    Q_UNUSED(argv)
#endif
}

/// Gives Qt's hashes one seed in every process. Qt draws a new one for each process, and with it where the keys of its
/// caches fall: the least time of a repaint of many texts moved by several hundredths from one run of a program to the
/// next, and held under one seed. Called first in main().
inline void fixHashSeed()
{
    qSetGlobalQHashSeed(0);
}

/// Runs `part`, which returns whether its figures met their targets, in a process of its own that starts as this one
/// is now, and waits for it. How many rounds a part takes follows the machine's speed, and with them what it leaves in
/// the heap; a part after it would find its blocks placed differently from one run to the next, and its figures with
/// them. Each part started this way finds the same heap. Where the system cannot start a process, the part runs here.
template <typename Part>
bool inOwnProcess(Part &&part)
{
#if defined(__linux__)
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        const bool met = part();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(met ? 0 : 1);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
#endif
    return part();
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

/// The least times of several pieces of work, measured by turns. Each runs twice unmeasured, so that all start with
/// warm caches, and the second run tells how long each takes; then they alternate, so that a busy moment of the
/// machine falls on all alike. At least `rounds` rounds are taken; short work goes on for more, until a second of it
/// has been measured, and any work goes on while a least time still fell by more than a hundredth in the last few
/// rounds.
///
/// Work shorter than the longest runs as many times in a row in its turn as it is shorter, and its turn counts the
/// mean of those runs, so that a turn of any piece spans about as much of the machine's changing speed. The least of
/// single short runs would catch the machine's quickest moments, over which one long run takes the mean; their ratio
/// would follow how busy the rest of the machine was.
template <typename... Measures>
std::array<double, sizeof...(Measures)> bestByTurns(int rounds, Measures &&...measures)
{
    constexpr std::size_t count = sizeof...(Measures);
    constexpr int settledRounds = 3;
    constexpr double noticeable = 0.99;
    constexpr double enoughMilliseconds = 1000;
    constexpr int mostShortRounds = 200;
    constexpr int mostInARow = 1000;
    // A first run can take several times as long as the next, so it would tell the lengths wrong.
    (measures(), ...);
    const std::array<double, count> warm{measures()...};
    const double longest = *std::max_element(warm.begin(), warm.end());
    std::array<int, count> inARow;
    for (std::size_t which = 0; which < count; ++which)
        inARow[which] = std::clamp(int(longest / std::max(warm[which], 1e-3)), 1, mostInARow);
    std::array<double, count> best;
    best.fill(std::numeric_limits<double>::max());
    double measured = 0;
    int quiet = 0;
    for (int round = 0;; ++round) {
        const bool enough = measured >= enoughMilliseconds || round >= mostShortRounds;
        const bool settled = round >= rounds && quiet >= settledRounds;
        const bool tooLong = round >= 3 * rounds && measured >= enoughMilliseconds;
        if ((settled && enough) || tooLong || round >= 3 * rounds + mostShortRounds)
            break;
        bool fell = false;
        std::size_t which = 0;
        auto take = [&](auto &measure) {
            double sum = 0;
            for (int run = 0; run < inARow[which]; ++run)
                sum += measure();
            const double time = sum / inARow[which];
            fell = fell || time < best[which] * noticeable;
            best[which] = std::min(best[which], time);
            measured += time;
            ++which;
        };
        (take(measures), ...);
        quiet = fell ? 0 : quiet + 1;
    }
    return best;
}

/// The least times of several pieces of work, measured by turns (see bestByTurns()) in `processes` processes of their
/// own, one after another, each starting as this one is now. The memory that the system gives a process, and with it
/// how the work's data fall into the processor's caches, holds for all the rounds of that process: work whose data
/// about fit the caches could take several hundredths longer in every round of one process than of the next. The
/// least over several processes does not follow one such placement. Where the system cannot start a process or share
/// memory with it, the work is measured here, once.
template <typename... Measures>
std::array<double, sizeof...(Measures)> bestByTurnsInProcesses(int processes, int rounds, Measures &&...measures)
{
    using Times = std::array<double, sizeof...(Measures)>;
    Times best;
    best.fill(std::numeric_limits<double>::max());
#if defined(__linux__)
    void *shared = mmap(nullptr, sizeof(Times), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared != MAP_FAILED) {
        auto *times = static_cast<Times *>(shared);
        for (int process = 0; process < processes; ++process) {
            times->fill(std::numeric_limits<double>::max());
            if (!inOwnProcess([&] {
                    *times = bestByTurns(rounds, measures...);
                    return true;
                }))
                qFatal("A process that measured failed");
            for (std::size_t which = 0; which < best.size(); ++which)
                best[which] = std::min(best[which], (*times)[which]);
        }
        munmap(shared, sizeof(Times));
        return best;
    }
#endif
    Q_UNUSED(processes)
    return bestByTurns(rounds, measures...);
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
