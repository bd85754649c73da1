/*
 * Prints the usual console report while collecting one CPU time per benchmark name, then, once all
 * runs are over, divides the paired times into speed-ups.
 */
#include "ratioreporter.h"

#include <cstdio>
#include <ostream>

#include <unistd.h>

namespace {

constexpr double goal = 3.0;

}

RatioReporter::RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Repetitions overwrite one another here until the median, reported after them, replaces
        // the last; mean and deviation are skipped.
        if (run.run_type == Run::RT_Iteration || median)
            times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\nSpeed-up, C library time / our time (goal: " << goal << " or more)\n";
    for (const auto &[ours, theirs] : pairs_) {
        const auto our = times_.find(ours);
        const auto their = times_.find(theirs);
        // A pair is left out when a filter or an error kept either side from being timed, or when
        // the divisor is zero.
        if (our == times_.end() || their == times_.end() || our->second <= 0)
            continue;
        // Theirs at 200 ns against ours at 80 gives 2.50x, marked below goal.
        const double ratio = their->second / our->second;
        char line[160];
        std::snprintf(line, sizeof line, "  %-16s vs %-20s %6.2fx%s\n", ours.c_str(), theirs.c_str(),
                      ratio, ratio < goal ? "  below goal" : "");
        out << line;
    }
}
