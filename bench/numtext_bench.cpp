#include "calculatorvalues.h"
#include "numtext/numtext.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Times the number-text conversions against the C library's nearest
// equivalents on the same values: parsenumber against strtold,
// formatgeneral against "%.15Lg", formatfixed at two places against
// "%.2Lf". The separator is "." so that the C library reads and writes the
// same texts.

namespace {

// The separator of the C library's texts.
constexpr char point = '.';

using numtext::Extended;

// The same value for numtext, through its image: the x87's long double as it
// is, or the software unit's type.
Extended ours(long double value)
{
    numtext::Image image;
    std::memcpy(image.data(), &value, image.size());
    return numtext::fromimage(image);
}

// Each iteration converts the whole mix; items are single conversions.
template <typename Convert, typename Item>
void eachitem(benchmark::State &state, const std::vector<Item> &items, Convert convert)
{
    for (auto _ : state) {
        for (const Item &item : items)
            convert(item);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    numtext::setfpumode();

    const std::vector<long double> values = calculatorvalues();
    std::vector<Extended> ourvalues;
    std::vector<std::string> texts;
    // formatfixed writes plain notation below 10^15 only; above it falls back
    // to the general format, which "%.2Lf" has no counterpart for.
    std::vector<long double> plainvalues;
    std::vector<Extended> ourplainvalues;
    for (long double v : values) {
        ourvalues.push_back(ours(v));
        texts.push_back(numtext::formatgeneral(ourvalues.back(), point));
        if (std::fabs(v) < 1e15L) {
            plainvalues.push_back(v);
            ourplainvalues.push_back(ourvalues.back());
        }
    }

    benchmark::RegisterBenchmark("parsenumber", [&](benchmark::State &state) {
        eachitem(state, texts, [](const std::string &text) {
            benchmark::DoNotOptimize(numtext::parsenumber(text, point));
        });
    });
    benchmark::RegisterBenchmark("strtold", [&](benchmark::State &state) {
        eachitem(state, texts, [](const std::string &text) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        });
    });
    benchmark::RegisterBenchmark("formatgeneral", [&](benchmark::State &state) {
        eachitem(state, ourvalues, [](Extended v) {
            benchmark::DoNotOptimize(numtext::formatgeneral(v, point));
        });
    });
    benchmark::RegisterBenchmark("snprintf %.15Lg", [&](benchmark::State &state) {
        eachitem(state, values, [](long double v) {
            char text[64];
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", v));
            benchmark::DoNotOptimize(text);
        });
    });
    benchmark::RegisterBenchmark("formatfixed 2", [&](benchmark::State &state) {
        eachitem(state, ourplainvalues, [](Extended v) {
            benchmark::DoNotOptimize(numtext::formatfixed(v, 2, point));
        });
    });
    benchmark::RegisterBenchmark("snprintf %.2Lf", [&](benchmark::State &state) {
        eachitem(state, plainvalues, [](long double v) {
            char text[64];
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2Lf", v));
            benchmark::DoNotOptimize(text);
        });
    });

    RatioReporter reporter({{"parsenumber", "strtold"},
                            {"formatgeneral", "snprintf %.15Lg"},
                            {"formatfixed 2", "snprintf %.2Lf"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
