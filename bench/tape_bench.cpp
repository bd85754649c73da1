// Opening a full tape of 10 000 entries: reading the tape file into the
// calculator's tape, as the program does after its first paint, and showing
// the tape panel with all of them. The goal is under 50 ms for both.
#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "tape/tapefile.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A day's work of conversions and sums: amounts in cents, a conversion
// each way, a sum, a square root, a failure, a group now and then.
std::vector<ukalvex::TapeEntry> fulltape()
{
    std::vector<ukalvex::TapeEntry> entries;
    for (int i = 0; entries.size() < ukalvex::Tape::capacity; ++i) {
        const std::string amount = std::to_string(1000 + i * 37) + "," + std::to_string(10 + i % 90);
        const char *lines[] = {"\tDM\t=\t", "\tEUR\t=\t", "\t+\t0,50\t=\t", "\t×\t12\t=\t"};
        std::string line = amount + lines[i % 4] + std::to_string(i * 3) + ",13";
        if (i % 4 < 2)
            line += i % 4 == 0 ? "\tEUR" : "\tDM";
        if (i % 97 == 0)
            line = "\u221a\t" + amount + "\t=\t1,4142135623731";
        if (i % 89 == 0)
            line = amount + "\t\u00f7\t0\t=\terror";
        ukalvex::TapeEntry entry = *ukalvex::readtapeline(line);
        entry.startsgroup = i % 25 == 0;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    char folder[] = "/tmp/tape_bench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::filesystem::path path = std::filesystem::path(folder) / "tape";
    if (!TapeFile(path).rewrite(fulltape()))
        return 1;
    std::printf("tape file: %ju bytes, %zu entries\n",
                std::uintmax_t(std::filesystem::file_size(path)), ukalvex::Tape::capacity);

    benchmark::RegisterBenchmark("read the tape file", [&](benchmark::State &state) {
        for (auto _ : state) {
            ukalvex::Calculator calculator(nullptr, ',');
            TapeFile file(path);
            calculator.addoldertape(file.load().entries);
            benchmark::DoNotOptimize(calculator.tape().entries().size());
        }
    })->Unit(benchmark::kMillisecond);

    ukalvex::Calculator calculator(nullptr, ',');
    calculator.addoldertape(TapeFile(path).load().entries);
    benchmark::RegisterBenchmark("show the tape panel", [&](benchmark::State &state) {
        for (auto _ : state) {
            TapeModel model(calculator.tape());
            TapePanel panel(&model);
            panel.resize(288, 262);
            panel.show();
            // The first picture, newest entries at the bottom.
            benchmark::DoNotOptimize(panel.grab());
        }
    })->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    std::printf("\nReproduce: cmake --build build/release --target tape_bench && "
                "build/release/bench/tape_bench --benchmark_repetitions=5 "
                "--benchmark_report_aggregates_only=true\n");
    return 0;
}
