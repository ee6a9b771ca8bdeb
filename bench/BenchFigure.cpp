/*
 * Gathers the figures that register during static initialisation and runs them by ascending order
 * number.
 */
#include "BenchFigure.h"
#include <algorithm>
#include <vector>
#include "InstalledFile.h"

namespace {
struct Figure {
    int order;
    FigureRun run;
};

// The list is built on the first call, so a registration finds it ready whichever file's static
// objects are initialised first.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}
}  // namespace

FigureRegistration::FigureRegistration(int order, FigureRun run) { Figures().push_back({order, run}); }

void RunFigures(BenchContext& bench) {
    std::vector<Figure> figures = Figures();
    std::sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.order < b.order; });
    for (const Figure& figure : figures) figure.run(bench);
}

std::string BesideProgram(const char* fileName) { return ProgramFolder() + "\\" + fileName; }
