/*
 * Turns measurements into rows of eight strings and prints them as an aligned Markdown table. The
 * three Add methods format their numbers at once and append a row to m_rows, so Print only has to
 * measure, pad and write, and leaves the rows untouched. Verdicts are settled when a row is added,
 * from the median ratio or the growth.
 */
#include "ResultTable.h"
#include <algorithm>
#include <array>

namespace {
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Scales to the largest unit that keeps the number at 1 or more, down to microseconds: 0.00025 s
// gives "250.00 us", and exactly 0.001 s gives "1.00 ms".
std::string Duration(double seconds) {
    if (seconds < 1e-3) return Format("%.2f us", seconds * 1e6);
    if (seconds < 1) return Format("%.2f ms", seconds * 1e3);
    return Format("%.2f s", seconds);
}

// Samples cover a whole run of callsPerRun calls, so the median is divided by it; callsPerRun must
// not be 0.
std::string PerCall(const std::vector<double>& samples, int callsPerRun) {
    return Duration(SpreadOf(samples).median / callsPerRun);
}

std::string Amount(long long value, const char* unit) {
    return std::to_string(value) + (*unit != '\0' ? std::string(" ") + unit : std::string());
}

// A negative number brings its own minus sign and zero gets none, so only a rise needs the "+"
// added.
std::string Growth(long long growth, const char* unit) { return (growth > 0 ? "+" : "") + Amount(growth, unit); }
}  // namespace

void ResultTable::AddRatio(const char* id, const std::string& what, const std::string& against,
                           const PhaseSamples& samples, int callsPerRun, double goal) {
    Row row{id, what, against, PerCall(samples.floor, callsPerRun), "", "", Format("<= %.2f", goal), ""};
    // Without a subject the figure, ratio and verdict cells stay empty, while the goal is still
    // shown.
    if (!samples.ratio.empty()) {
        const Spread ratio = SpreadOf(samples.ratio);
        row.figureValue = PerCall(samples.subject, callsPerRun);
        row.ratio = Format("%.3f (%.3f-%.3f)", ratio.median, ratio.q1, ratio.q3);
        // The unrounded median is judged: 1.2504 against a goal of 1.25 prints as "1.250" and is
        // still missed.
        row.verdict = ratio.median <= goal ? "met" : "missed";
    }
    m_rows.push_back(row);
}

void ResultTable::AddGrowth(const char* id, const std::string& what, long long before, long long halfway,
                            long long after, const char* unit) {
    const long long growth = after - before;
    // With before 100, halfway 103, after 103 and an empty unit, the cell reads "+3 (second half
    // 0)" and the verdict is "missed", since the whole growth counts.
    m_rows.push_back({id, what, "after a warm-up cycle", Amount(before, unit), Amount(after, unit),
                      Growth(growth, unit) + " (second half " + Growth(after - halfway, unit) + ")", "0",
                      growth <= 0 ? "met" : "missed"});
}

void ResultTable::AddCheck(const char* id, const std::string& what, const std::string& outcome) {
    m_rows.push_back({id, what, "", "", "", outcome, "", ""});
}

void ResultTable::Print(FILE* out) const {
    const Row header{"id", "figure", "measured against", "against", "figure", "ratio (q1-q3) / growth", "goal", ""};
    auto cells = [](const Row& row) {
        return std::array<const std::string*, 8>{&row.id, &row.what, &row.against, &row.againstValue,
                                                 &row.figureValue, &row.ratio, &row.goal, &row.verdict};
    };
    std::array<size_t, 8> widths{};
    for (size_t i = 0; i < widths.size(); ++i) widths[i] = cells(header)[i]->size();
    for (const Row& row : m_rows) {
        for (size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], cells(row)[i]->size());
    }
    auto printRow = [&](const Row& row) {
        for (size_t i = 0; i < widths.size(); ++i) {
            std::fprintf(out, "| %-*s ", static_cast<int>(widths[i]), cells(row)[i]->c_str());
        }
        std::fprintf(out, "|\n");
    };
    printRow(header);
    // The two extra dashes cover the spaces that printRow puts on either side of a cell.
    for (size_t i = 0; i < widths.size(); ++i) std::fprintf(out, "|%s", std::string(widths[i] + 2, '-').c_str());
    std::fprintf(out, "|\n");
    for (const Row& row : m_rows) printRow(row);
}
