/*
 * Compares two implementations of extended arithmetic by drawing random operands and running both
 * on them. An entry of the operations table bundles the draw with both computations and returns a
 * Case holding the two outcomes, so main needs to know nothing else about an operation. parse
 * picks the entries, and main takes them one after another, spreading each over its own set of
 * threads, which share a mismatch counter and a print lock. The software flags are kept apart from
 * the results, so they are cleared just before an operation and read right after it.
 */
#include "hex.h"
#include "operands.h"
#include "x87unit.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Runs every operation of the software extended arithmetic and the x87 unit
// on the same random operands and counts the cases where the result's image
// or the flags differ.
//
//     x87_differential [--cases=N] [--threads=N] [--seed=N] [operation...]
//
// N cases in total, shared evenly among the operations named (all of them by
// default) and spread over the threads. Prints the first mismatches of each
// operation and the count per operation; exits with 1 when any is found.

namespace {

using namespace differential;
using numtext::testing::hexof;
namespace soft = numtext::soft;

// The argument is computed before the body runs, so soft::flags() gives what the operation raised
// since the last clearflags(). Clear the flags before the call, not inside it.
Outcome outcomeof(soft::Extended result)
{
    Outcome outcome;
    outcome.image = result.image();
    outcome.flags = soft::flags();
    return outcome;
}

template <typename Operation>
Outcome softbinary(const Image &a, const Image &b, Operation operation)
{
    const soft::Extended x = soft::Extended::fromimage(a);
    const soft::Extended y = soft::Extended::fromimage(b);
    // Comes after both loads, so that a flag raised by fromimage would not be counted as the
    // operation's.
    soft::clearflags();
    return outcomeof(operation(x, y));
}

std::string describe(const Outcome &outcome, bool integer)
{
    // " flags " takes 7 characters and the 16-bit flags of a compare up to 4 digits, so with the
    // final NUL 12 of the 16 bytes are used at most.
    char flags[16];
    std::snprintf(flags, sizeof flags, " flags %02X", static_cast<unsigned>(outcome.flags));
    return (integer ? std::to_string(outcome.integer) : hexof(outcome.image)) + flags;
}

// One case: its operands as text, and both outcomes.
struct Case {
    std::string operands;
    Outcome x87;
    Outcome soft;
};

// integerresult tells describe which field of the outcome holds the result. Several threads call
// run at once on the same object, so it must keep no state of its own and draw from the Random it
// is given.
struct Operation {
    const char *name;
    bool integerresult;
    std::function<Case(Random &)> run;
};

const std::vector<Operation> operations = {
    {"add", false, [](Random &random) {
         const auto [a, b] = addends(random);
         return Case{hexof(a) + " + " + hexof(b), binary(a, b, std::plus<long double>()),
                     softbinary(a, b, std::plus<soft::Extended>())};
     }},
    {"subtract", false, [](Random &random) {
         const auto [a, b] = addends(random);
         return Case{hexof(a) + " - " + hexof(b), binary(a, b, std::minus<long double>()),
                     softbinary(a, b, std::minus<soft::Extended>())};
     }},
    {"multiply", false, [](Random &random) {
         const auto [a, b] = factors(random);
         return Case{hexof(a) + " * " + hexof(b), binary(a, b, std::multiplies<long double>()),
                     softbinary(a, b, std::multiplies<soft::Extended>())};
     }},
    {"divide", false, [](Random &random) {
         const auto [a, b] = dividendanddivisor(random);
         return Case{hexof(a) + " / " + hexof(b), binary(a, b, std::divides<long double>()),
                     softbinary(a, b, std::divides<soft::Extended>())};
     }},
    {"squareroot", false, [](Random &random) {
         const Image a = radicand(random);
         const soft::Extended x = soft::Extended::fromimage(a);
         soft::clearflags();
         return Case{"sqrt " + hexof(a), squareroot(a), outcomeof(soft::sqrt(x))};
     }},
    {"roundtointeger", true, [](Random &random) {
         const Image a = nearinteger(random);
         const soft::Extended x = soft::Extended::fromimage(a);
         soft::clearflags();
         Outcome mine;
         mine.integer = soft::roundtointeger(x);
         mine.flags = soft::flags();
         return Case{"fistp " + hexof(a), roundtointeger(a), mine};
     }},
    {"compare", true, [](Random &random) {
         // Mixes pairs that addends draws together with pairs of operands drawn apart from each
         // other.
         const auto [a, b] = random.oneIn(2) ? addends(random) : std::pair{operand(random), operand(random)};
         const soft::Extended x = soft::Extended::fromimage(a);
         const soft::Extended y = soft::Extended::fromimage(b);
         // Packs two comparisons into one outcome, in the layout that compare() must use too. The
         // flags of < go into the low byte and those of == into the high byte, so they are cleared
         // in between: a flag 01 from == alone gives 0100. The integer is 1 for less, 2 for equal
         // and 0 when neither holds, as for greater or for a NaN.
         Outcome mine;
         soft::clearflags();
         const bool less = x < y;
         mine.flags = soft::flags();
         soft::clearflags();
         const bool equal = x == y;
         mine.flags = static_cast<std::uint16_t>(mine.flags | soft::flags() << 8);
         mine.integer = (less ? 1 : 0) + (equal ? 2 : 0);
         return Case{hexof(a) + " <=> " + hexof(b), compare(a, b), mine};
     }},
    {"loadinteger", false, [](Random &random) {
         const std::int64_t i = integer(random);
         soft::clearflags();
         // Narrower integers load as their 64-bit widening.
         if (random.oneIn(4)) {
             // Keeps the low 32 bits, so 4294967295 becomes -1. The software side is built from
             // the narrow integer itself, the x87 side from its widening.
             const auto n = static_cast<std::int32_t>(i);
             return Case{"int " + std::to_string(n), loadinteger(std::int64_t{n}), outcomeof(soft::Extended(n))};
         }
         if (random.oneIn(2)) {
             // The same bits read without a sign: -1 becomes 2^64 - 1, which reaches values no
             // signed integer has.
             const auto u = static_cast<std::uint64_t>(i);
             return Case{"unsigned " + std::to_string(u), loadinteger(u), outcomeof(soft::Extended(u))};
         }
         return Case{"signed " + std::to_string(i), loadinteger(i), outcomeof(soft::Extended(i))};
     }},
};

struct Options {
    std::uint64_t cases = 1'000'000;
    unsigned threads = 1;
    std::uint64_t seed = 1;
    // Points into operations. Left empty by the arguments, it is filled with the whole table by
    // parse.
    std::vector<const Operation *> chosen;
};

// True only if the prefix matches and the whole rest is a number that fits. "--cases=",
// "--cases=10x" and "--cases=-1" all fail, as from_chars reads no sign into an unsigned value.
bool numberafter(std::string_view argument, std::string_view prefix, std::uint64_t &value)
{
    if (!argument.starts_with(prefix))
        return false;
    argument.remove_prefix(prefix.size());
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    return error == std::errc() && end == argument.data() + argument.size();
}

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::uint64_t value = 0;
        // An option with a bad number falls through to the search by operation name and is
        // reported there as unknown; --threads=0 ends the same way.
        if (numberafter(argument, "--cases=", value)) {
            options.cases = value;
        } else if (numberafter(argument, "--threads=", value) && value > 0) {
            options.threads = static_cast<unsigned>(value);
        } else if (numberafter(argument, "--seed=", value)) {
            options.seed = value;
        } else {
            const auto found = std::find_if(operations.begin(), operations.end(),
                                            [&](const Operation &o) { return argument == o.name; });
            if (found == operations.end()) {
                std::fprintf(stderr, "x87_differential: unknown argument '%s'\n", argv[i]);
                return false;
            }
            // An operation named twice is run twice, with different seeds because its index
            // differs.
            options.chosen.push_back(&*found);
        }
    }
    if (options.chosen.empty())
        for (const Operation &o : operations)
            options.chosen.push_back(&o);
    return true;
}

constexpr int shownmismatches = 5;

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options))
        return 2;

    const auto start = std::chrono::steady_clock::now();
    std::mutex printing;
    std::uint64_t total = 0;
    std::uint64_t totalmismatches = 0;
    std::vector<std::pair<const Operation *, std::uint64_t>> counts;
    // Whole cases only; chosen is not empty after parse. A million cases over three operations
    // make 333,333 each, and the total printed below is then 999,999.
    const std::uint64_t percase = options.cases / options.chosen.size();
    for (std::size_t index = 0; index < options.chosen.size(); ++index) {
        const Operation &operation = *options.chosen[index];
        std::atomic<std::uint64_t> mismatches{0};
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < options.threads; ++t) {
            // The first threads take one case more until the remainder is used up: 10 cases on 4
            // threads are shared as 3, 3, 2, 2.
            const std::uint64_t share = percase / options.threads + (t < percase % options.threads ? 1 : 0);
            // Gives each thread a start of its own. Index and thread number are part of it, so
            // repeating a mismatch takes the same seed, thread count and list of operations; an
            // operation run alone may draw other cases than in a full run.
            const std::uint64_t seed = options.seed * 1'000'003 + (operation.name[0] * 977 + index) * 65'537 + t;
            // share and seed are copied because they end with this pass of the loop while the
            // thread runs on. The rest is taken by reference and lives until the threads are
            // joined.
            threads.emplace_back([&, share, seed] {
                // Runs in each worker and not once in main, since floating-point control settings
                // belong to a thread.
                setcalculationmode();
                Random random(seed);
                for (std::uint64_t n = 0; n < share; ++n) {
                    const Case c = operation.run(random);
                    if (c.x87 == c.soft)
                        continue;
                    // fetch_add returns the count before this mismatch, so five are printed per
                    // operation whichever threads find them, and counting goes on after that.
                    if (mismatches.fetch_add(1) < shownmismatches) {
                        const std::lock_guard lock(printing);
                        std::printf("%s: %s\n  x87:  %s\n  soft: %s\n", operation.name, c.operands.c_str(),
                                    describe(c.x87, operation.integerresult).c_str(),
                                    describe(c.soft, operation.integerresult).c_str());
                    }
                }
            });
        }
        // The counter is final only after this, and the threads must have ended before it goes out
        // of scope.
        for (std::thread &thread : threads)
            thread.join();
        counts.emplace_back(&operation, mismatches.load());
        total += percase;
        totalmismatches += mismatches.load();
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-16s %14s %12s\n", "operation", "cases", "mismatches");
    for (const auto &[operation, mismatches] : counts)
        std::printf("%-16s %14llu %12llu\n", operation->name, static_cast<unsigned long long>(percase),
                    static_cast<unsigned long long>(mismatches));
    std::printf("%-16s %14llu %12llu\n", "total", static_cast<unsigned long long>(total),
                static_cast<unsigned long long>(totalmismatches));
    std::printf("seed %llu, %u threads, %.1f s\n", static_cast<unsigned long long>(options.seed), options.threads,
                seconds);
    // A bad argument has already returned 2, so a script can tell it from a mismatch.
    return totalmismatches == 0 ? 0 : 1;
}
