// What a benchmark is made of. Each file registers one:
//     const Benchmark registered("templates", [](Report& report) { report.atMost("…", big / small, 2); });
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace lurova::bench {

// Prints each figure beside its target, one to a line.
class Report {
public:
    void atMost(const QString& what, double figure, double target);
    void atLeast(const QString& what, double figure, double target);
    bool allMet() const { return m_allMet; }

private:
    void print(const QString& what, double figure, const char* relation, double target, bool met);

    bool m_allMet = true;
};

struct Benchmark {
    Benchmark(const char* name, void (*run)(Report&));
    static std::vector<const Benchmark*>& all();

    const char* name;
    void (*run)(Report&);
};

// A measurement made in a process of its own (`lurova-bench --probe KIND`): prints its figures and returns
// the exit code.
int runProbe(const QString& kind);

// The seconds that the fastest of several runs took: the one least disturbed by the machine.
double fastestSeconds(int runs, const std::function<void()>& work);

// The middle of the figures (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> figures);

// The median of the seconds that several runs took, for work long enough that each run is a fair sample.
double medianSeconds(int runs, const std::function<void()>& work);

} // namespace lurova::bench
