/*
 * Turns measurements into rows of ready-made text and prints them as a table with a legend and
 * numbered notes. The Add methods format each cell and decide the verdict at once, so Print only
 * measures column widths and writes. Rows refer to notes by position in m_notes, which may
 * therefore grow but must not be reordered.
 */
#include "ResultTable.h"
#include <algorithm>
#include <array>

namespace {
constexpr size_t kWidth = 100;

const char kLegend[] =
    "floor/start and figure/end: a ratio row's floor and subject, per call; a growth row's count "
    "after a warm-up cycle and after the last cycle. ratio: figure over floor, round by round, the "
    "median and its quartiles. growth: over the second half of the cycles, the whole run's in "
    "brackets; a leak grows in both halves.";

// The format may use fewer than three values, as the surplus arguments are ignored. Text beyond 63
// characters is cut off.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

std::string Duration(double seconds) {
    if (seconds < 1e-3) return Format("%.2f us", seconds * 1e6);
    if (seconds < 1) return Format("%.2f ms", seconds * 1e3);
    return Format("%.2f s", seconds);
}

// A sample covers a whole run, so the median is divided by the calls in it: 0.004 s over 2000
// calls prints as "2.00 us".
std::string PerCall(const std::vector<double>& samples, int callsPerRun) {
    return Duration(SpreadOf(samples).median / callsPerRun);
}

std::string Amount(long long value, const char* unit) {
    return std::to_string(value) + (*unit != '\0' ? std::string(" ") + unit : std::string());
}

// A minus sign comes from to_string, and zero stays a bare "0".
std::string Growth(long long growth) { return (growth > 0 ? "+" : "") + std::to_string(growth); }

// Words filled into lines of kWidth columns, each after the first indented
// by indent.
void PrintWrapped(FILE* out, const std::string& text, size_t indent) {
    size_t column = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the space before the word: at column 95 a word of 4 fills the line to 100, and
        // one of 5 wraps. Testing column against indent keeps a word wider than the line from
        // leaving an empty line before it.
        if (column > indent && column + 1 + word.size() > kWidth) {
            std::fprintf(out, "\n%*s", static_cast<int>(indent), "");
            column = indent;
        } else if (column > 0 && start > 0) {
            std::fputc(' ', out);
            ++column;
        }
        std::fputs(word.c_str(), out);
        column += word.size();
        start = end + 1;
    }
    std::fputc('\n', out);
}
}  // namespace

// Notes are matched by their text, so rows with equal notes share a number, counted from 1.
std::string ResultTable::Named(const RowLabel& label) {
    auto note = std::find(m_notes.begin(), m_notes.end(), label.note);
    if (note == m_notes.end()) note = m_notes.insert(m_notes.end(), label.note);
    return label.name + " [" + std::to_string(note - m_notes.begin() + 1) + "]";
}

// Without ratio samples there was no subject: the row shows the floor and the goal, and its other
// cells stay empty.
void ResultTable::AddRatio(const RowLabel& label, const PhaseSamples& samples, int callsPerRun, double goal) {
    Row row{label.id, Named(label), PerCall(samples.floor, callsPerRun), "", "", Format("<= %.2f", goal), ""};
    if (!samples.ratio.empty()) {
        const Spread ratio = SpreadOf(samples.ratio);
        row.figure = PerCall(samples.subject, callsPerRun);
        row.ratio = Format("%.3f (%.3f-%.3f)", ratio.median, ratio.q1, ratio.q3);
        // Judged on the unrounded median: 1.1004 against a goal of 1.10 prints as 1.100 and is
        // still missed.
        row.verdict = ratio.median <= goal ? "met" : "missed";
    }
    m_rows.push_back(row);
}

// Only the second half decides. Counts of 100, 104 and 104 print "0 (+4)" and are met; 100, 102
// and 104 print "+2 (+4)" and are missed. A falling count is met too.
void ResultTable::AddGrowth(const RowLabel& label, long long before, long long halfway, long long after,
                            const char* unit) {
    const long long secondHalf = after - halfway;
    m_rows.push_back({label.id, Named(label), Amount(before, unit), Amount(after, unit),
                      Growth(secondHalf) + " (" + Growth(after - before) + ")", "0",
                      secondHalf <= 0 ? "met" : "missed"});
}

// The outcome goes in the ratio column, and the row has neither goal nor verdict.
void ResultTable::AddCheck(const RowLabel& label, const std::string& outcome) {
    m_rows.push_back({label.id, Named(label), "", "", outcome, "", ""});
}

void ResultTable::Print(FILE* out) const {
    const Row header{"id", "row [note]", "floor/start", "figure/end", "ratio / growth", "goal", ""};
    // Returns pointers into the row, which must outlive their use. The order here sets the column
    // order for the header, widths and rows alike.
    auto cells = [](const Row& row) {
        return std::array<const std::string*, 7>{&row.id,    &row.name, &row.floor,  &row.figure,
                                                 &row.ratio, &row.goal, &row.verdict};
    };
    std::array<size_t, 7> widths{};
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
    // The 2 covers the spaces printed on either side of a cell.
    for (size_t i = 0; i < widths.size(); ++i) std::fprintf(out, "|%s", std::string(widths[i] + 2, '-').c_str());
    std::fprintf(out, "|\n");
    for (const Row& row : m_rows) printRow(row);
    PrintNotes(out);
}

void ResultTable::PrintNotes(FILE* out) const {
    std::fputc('\n', out);
    PrintWrapped(out, kLegend, 0);
    std::fputc('\n', out);
    for (size_t i = 0; i < m_notes.size(); ++i) {
        const std::string number = std::to_string(i + 1) + ". ";
        // Indenting by the number's own length lines up the wrapped text: 3 columns for "1. ", 4
        // for "10. ".
        PrintWrapped(out, number + m_notes[i], number.size());
    }
}
