// Opening a full tape: reading the tape file into the calculator's tape, as
// the program does after its first paint, from a file of 10 000 lines and
// from one of 1 000 000 (a tape merged by hand, or years of use), and
// showing the tape panel with all of them. The goal is under 50 ms for
// each, the same memory for both files, and at most 1 MB for a full tape.
#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "tape/tapefile.h"
#include "tape/tapeline.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A day's work of conversions and sums: amounts in cents, a conversion
// each way, a sum, a square root, a failure, a group now and then.
ukalvex::TapeEntry workday(int i)
{
    const std::string amount = std::to_string(1000 + i * 37) + "," + std::to_string(10 + i % 90);
    const std::string result = std::to_string(i * 3) + ",13";
    std::optional<ukalvex::TapeEntry> entry;
    if (i % 97 == 0)
        entry = ukalvex::TapeEntry::make({"\u221a", amount}, "=", "1,4142135623731");
    else if (i % 89 == 0)
        entry = ukalvex::TapeEntry::make({amount, "\u00f7", "0"}, "=", "error");
    else if (i % 4 == 0)
        entry = ukalvex::TapeEntry::make({amount, "DM"}, "=", result, "EUR");
    else if (i % 4 == 1)
        entry = ukalvex::TapeEntry::make({amount, "EUR"}, "=", result, "DM");
    else if (i % 4 == 2)
        entry = ukalvex::TapeEntry::make({amount, "+", "0,50"}, "=", result);
    else
        entry = ukalvex::TapeEntry::make({amount, "\u00d7", "12"}, "=", result);
    entry->time = 1'800'000'000 + i * 7;
    entry->startsgroup = i % 25 == 0;
    return *entry;
}

void writetape(const fs::path &path, int lines)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < lines; ++i)
        out << (workday(i).startsgroup ? "\n" : "") << tapeline(workday(i)) << '\n';
}

long kibibytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

struct Memory {
    long peak = 0;  // KiB the reading raised the peak
    long code = 0;  // KiB of it the program's code and data read from its files
    long held = 0;  // bytes the full tape holds once read
};

// In a process of its own, so that each file starts from the same peak.
Memory measure(const fs::path &source, const fs::path &scratch)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        fs::copy_file(source, scratch, fs::copy_options::overwrite_existing);
        const long peakbefore = kibibytes("VmHWM:");
        const long codebefore = kibibytes("RssFile:");
        const std::size_t heapbefore = mallinfo2().uordblks;
        Memory memory;
        {
            ukalvex::Calculator calculator(nullptr, ',');
            calculator.addoldertape(TapeFile(scratch).load().entries);
            memory.held = long(mallinfo2().uordblks - heapbefore);
            memory.peak = kibibytes("VmHWM:") - peakbefore;
            memory.code = kibibytes("RssFile:") - codebefore;
        }
        if (::write(pipe[1], &memory, sizeof memory) != sizeof memory)
            std::_Exit(1);
        std::_Exit(0);
    }
    Memory memory;
    ::close(pipe[1]);
    if (::read(pipe[0], &memory, sizeof memory) != sizeof memory)
        memory = {};
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return memory;
}

} // namespace

int main(int argc, char **argv)
{
    char name[] = "/tmp/tape_bench.XXXXXX";
    if (!mkdtemp(name))
        return 1;
    const fs::path folder = name;
    const fs::path scratch = folder / "tape";
    struct File {
        int lines;
        fs::path path;
    };
    const File files[] = {{int(ukalvex::Tape::capacity), folder / "full"},
                          {1'000'000, folder / "long"}};
    for (const File &file : files) {
        writetape(file.path, file.lines);
        std::printf("%d lines: %ju bytes\n", file.lines, std::uintmax_t(fs::file_size(file.path)));
    }
    // Measured first, before Qt and the benchmarks have filled the heap
    // that each measuring process starts from.
    Memory memory[std::size(files)];
    for (std::size_t i = 0; i < std::size(files); ++i)
        memory[i] = measure(files[i].path, scratch);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    for (const File &file : files) {
        const std::string title = "read a tape file of " + std::to_string(file.lines) + " lines";
        benchmark::RegisterBenchmark(title.c_str(), [&](benchmark::State &state) {
            for (auto _ : state) {
                // Reading cuts an over-long file back: each time a copy.
                state.PauseTiming();
                fs::copy_file(file.path, scratch, fs::copy_options::overwrite_existing);
                state.ResumeTiming();
                ukalvex::Calculator calculator(nullptr, ',');
                calculator.addoldertape(TapeFile(scratch).load().entries);
                benchmark::DoNotOptimize(calculator.tape().entries().size());
            }
        })->Unit(benchmark::kMillisecond);
    }

    ukalvex::Calculator calculator(nullptr, ',');
    fs::copy_file(files[0].path, scratch, fs::copy_options::overwrite_existing);
    calculator.addoldertape(TapeFile(scratch).load().entries);
    benchmark::RegisterBenchmark("show the tape panel", [&](benchmark::State &state) {
        for (auto _ : state) {
            TapeModel model(calculator);
            TapePanel panel(&model);
            panel.resize(288, 262);
            panel.show();
            // The first picture, newest entries at the bottom.
            benchmark::DoNotOptimize(panel.grab());
        }
    })->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n");
    for (std::size_t i = 0; i < std::size(files); ++i)
        std::printf("%d lines: reading raises the peak by %ld KiB (%ld KiB of it program "
                    "code paged in); the tape read holds %ld bytes (%ld per entry)\n",
                    files[i].lines, memory[i].peak, memory[i].code, memory[i].held,
                    memory[i].held / long(ukalvex::Tape::capacity));
    fs::remove_all(folder);
    std::printf("\nReproduce: cmake --build build/release --target tape_bench && "
                "build/release/bench/tape_bench --benchmark_repetitions=5 "
                "--benchmark_report_aggregates_only=true\n");
    return 0;
}
