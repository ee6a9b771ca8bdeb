#pragma once
#include <stdexcept>
#include <string>

class ResultTable;
class BenchInstallation;

struct BenchSettings {
    // CI's mode: few repetitions, enough to build and run every measurement.
    bool shortRun = false;
};

// Thrown when a measurement cannot stand for what it claims to measure: a
// request that failed or never arrived, a probe that does not see a leak.
class MeasurementBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const std::string& what) {
    if (!holds) throw MeasurementBroken(what);
}

struct BenchContext {
    const BenchSettings& settings;
    ResultTable& table;
    BenchInstallation& installation;

    // The number of repetitions for this mode.
    int Pick(int full, int shortRun) const { return settings.shortRun ? shortRun : full; }
};

// Each figure registers itself from its own file; they run in order.
using FigureRun = void (*)(BenchContext& bench);

class FigureRegistration {
public:
    FigureRegistration(int order, FigureRun run);
};

void RunFigures(BenchContext& bench);

// The other side of a figure whose subject lives in a file of its own: that
// file, once built in, fills the slot while the program starts. An empty
// slot leaves the figure with its floor alone.
template <class Maker>
Maker& SubjectSlot() {
    static Maker maker = nullptr;
    return maker;
}

template <class Maker>
class SubjectRegistration {
public:
    explicit SubjectRegistration(Maker maker) { SubjectSlot<Maker>() = maker; }
};

// A file that the build placed beside this program.
std::string BesideProgram(const char* fileName);
