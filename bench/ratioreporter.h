#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by how many times faster each of ours ran
// than its C library counterpart.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of benchmark names: ours, then the C library's.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    // CPU time per iteration by benchmark name; the median when repeated.
    std::map<std::string, double> times_;
};
