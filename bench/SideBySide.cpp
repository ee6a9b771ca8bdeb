/*
 * Times two workloads phase by phase against each other and reduces samples to a median and
 * quartiles. CompareSideBySide runs each side once untimed, then collects one vector of seconds
 * per side and round, and spreads these over the phases so that each phase has its own sample
 * series. SpreadOf later summarises such a series.
 */
#include "SideBySide.h"
#include <windows.h>
#include <algorithm>
#include "BenchFigure.h"

namespace {
double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    // The counter's frequency is fixed while the system runs, so one query serves all later calls.
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return static_cast<double>(to.QuadPart - from.QuadPart) / frequency;
}

std::vector<double> TimeEachPhase(const Workload& work) {
    std::vector<double> seconds;
    seconds.reserve(work.size());
    for (const Phase& phase : work) {
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        phase();
        ::QueryPerformanceCounter(&end);
        seconds.push_back(Seconds(start, end));
    }
    return seconds;
}

void RunUntimed(const Workload& work) {
    for (const Phase& phase : work) phase();
}

// The value below which a share q of the sorted values lies, interpolated.
double Quantile(const std::vector<double>& sorted, double q) {
    // For 1, 2, 3, 4 and q = 0.25 the position is 0.75, between indexes 0 and 1, which gives 1.75.
    // The values must not be empty, or size() - 1 would wrap around.
    const double position = q * static_cast<double>(sorted.size() - 1);
    const size_t below = static_cast<size_t>(position);
    // Keeps the upper neighbour in range when the position falls on the last value, as with a
    // single sample.
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (position - static_cast<double>(below));
}
}  // namespace

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

Comparison CompareSideBySide(const Workload& floor, const Workload* subject, int rounds) {
    Require(subject == nullptr || subject->size() == floor.size(), "floor and subject differ in their phases");
    Comparison comparison;
    comparison.phases.resize(floor.size());
    // One-time costs of a first run, such as cold caches, stay out of the samples this way.
    RunUntimed(floor);
    if (subject != nullptr) RunUntimed(*subject);
    comparison.runs = 1 + rounds;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> floorSeconds, subjectSeconds;
        // Odd rounds time the subject before the floor, even rounds after it.
        if (subject != nullptr && round % 2 == 1) subjectSeconds = TimeEachPhase(*subject);
        floorSeconds = TimeEachPhase(floor);
        if (subject != nullptr && round % 2 == 0) subjectSeconds = TimeEachPhase(*subject);
        for (size_t i = 0; i < floor.size(); ++i) {
            PhaseSamples& samples = comparison.phases[i];
            samples.floor.push_back(floorSeconds[i]);
            if (subject == nullptr) continue;
            samples.subject.push_back(subjectSeconds[i]);
            // Both times come from the same round, so a slow spell that spans the round largely
            // cancels out.
            samples.ratio.push_back(subjectSeconds[i] / floorSeconds[i]);
        }
    }
    return comparison;
}
