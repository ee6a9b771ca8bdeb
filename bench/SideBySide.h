#pragma once
#include <functional>
#include <vector>

// Work to time: its phases run in order, each timed on its own, and together
// leave the process as they found it, so that the work can run again.
using Phase = std::function<void()>;
using Workload = std::vector<Phase>;

struct Spread {
    double median = 0;
    double q1 = 0;
    double q3 = 0;
};

Spread SpreadOf(std::vector<double> values);

// Seconds per run of one phase, one sample per round, and the ratio of the
// subject to the floor within each round. No subject: floor samples only.
struct PhaseSamples {
    std::vector<double> floor;
    std::vector<double> subject;
    std::vector<double> ratio;
};

struct Comparison {
    std::vector<PhaseSamples> phases;
    // How often each side ran, the untimed first run included.
    int runs = 0;
};

// Floor and subject take turns in every round, each going first in every
// other round, so that the machine's drift falls on both alike; each side
// runs once untimed first. A NULL subject times the floor alone.
Comparison CompareSideBySide(const Workload& floor, const Workload* subject, int rounds);
