#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include "SideBySide.h"

// What a row shows: its Part, a short name for the table, and what it
// measures and against what, printed below the table as a numbered note
// that rows with the same text share.
struct RowLabel {
    const char* id;
    std::string name;
    std::string note;
};

// The benchmark's answer: one row per figure, printed as a Markdown table
// that fits 100 columns, its notes below it. Times are medians per call; a
// ratio is the median of the ratios taken round by round, with its quartiles
// beside it.
class ResultTable {
public:
    // A subject timed against its floor; samples without a subject give the
    // floor's row alone.
    void AddRatio(const RowLabel& label, const PhaseSamples& samples, int callsPerRun, double goal);
    // A count taken after a warm-up, halfway and after the cycles; the goal
    // is no growth in the second half. A leak grows in both halves, a
    // one-time rise (a page touched once) in the first alone; the whole
    // run's growth stands beside it.
    void AddGrowth(const RowLabel& label, long long before, long long halfway, long long after, const char* unit);
    // A check that the measurement itself works.
    void AddCheck(const RowLabel& label, const std::string& outcome);

    void Print(FILE* out) const;

private:
    struct Row {
        std::string id, name, floor, figure, ratio, goal, verdict;
    };
    // The row's name with the number of its note.
    std::string Named(const RowLabel& label);
    void PrintNotes(FILE* out) const;

    std::vector<Row> m_rows;
    std::vector<std::string> m_notes;
};
