/*
 * Prints each measured figure beside its target and remembers whether any missed. Benchmarks put
 * themselves on one shared list as they are constructed, each with a function that hands its
 * figures to a Report. The timers here measure elapsed time, not processor time, and turn repeated
 * runs into one number.
 */
#include "Bench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace lurova::bench {

void Report::atMost(const QString& what, double figure, double target)
{
    // A NaN figure, such as infinity over infinity when two probes failed, compares false and so
    // counts as a miss.
    print(what, figure, "at most", target, figure <= target);
}

void Report::atLeast(const QString& what, double figure, double target)
{
    print(what, figure, "at least", target, figure >= target);
}

void Report::print(const QString& what, double figure, const char* relation, double target, bool met)
{
    std::printf("%-4s %-72s %8.2f  (%s %g)\n", met ? "ok" : "MISS", qUtf8Printable(what), figure, relation,
                target);
    std::fflush(stdout);
    m_allMet = m_allMet && met;
}

Benchmark::Benchmark(const char* name, void (*run)(Report&)) : name(name), run(run)
{
    all().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::all()
{
    // Built on the first call, so a benchmark constructed during static initialization of another
    // file finds the list ready, whatever the order of the files.
    static std::vector<const Benchmark*> registered;
    return registered;
}

double fastestSeconds(int runs, const std::function<void()>& work)
{
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return fastest;
}

double median(std::vector<double> figures)
{
    if (figures.empty())
        return 0;
    std::ranges::sort(figures);
    const size_t middle = figures.size() / 2;
    // For 1, 2, 3, 4 the middle is index 2, so the result is (2 + 3) / 2 = 2.5.
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

double medianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return median(std::move(seconds));
}

} // namespace lurova::bench
