#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include "SideBySide.h"

// The benchmark's answer: one row per figure, printed as a Markdown table.
// Times are medians per call; a ratio is the median of the ratios taken
// round by round, with its quartiles beside it.
class ResultTable {
public:
    // A subject timed against its floor; samples without a subject give the
    // floor's row alone.
    void AddRatio(const char* id, const std::string& what, const std::string& against, const PhaseSamples& samples,
                  int callsPerRun, double goal);
    // A count taken after a warm-up, halfway and after the cycles; the goal
    // is no growth. The second half's growth tells a one-time rise from a
    // leak.
    void AddGrowth(const char* id, const std::string& what, long long before, long long halfway, long long after,
                   const char* unit);
    // A check that the measurement itself works.
    void AddCheck(const char* id, const std::string& what, const std::string& outcome);

    void Print(FILE* out) const;

private:
    struct Row {
        std::string id, what, against, againstValue, figureValue, ratio, goal, verdict;
    };
    std::vector<Row> m_rows;
};
