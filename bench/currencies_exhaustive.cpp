// Converts every amount from 0,01 to 10 000,00 in every currency but the
// Mark, both ways, through the calculator, and compares each result with
// the regulation's, computed here in integers. Too slow for the default
// test suite; prints what differs, how long it took, and how to run it:
//   build/release/bench/currencies_exhaustive
#include "calculator/calculator.h"
#include "calculator/currency.h"
#include "calculator/key.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr std::uint64_t lastcents = 1000000;

struct Rate {
    std::uint64_t units = 0;
    std::uint64_t scale = 1; // 10^places
};

Rate rateof(std::string_view text)
{
    Rate rate;
    bool after = false;
    for (const char ch : text) {
        if (ch == '.') {
            after = true;
            continue;
        }
        rate.units = rate.units * 10 + std::uint64_t(ch - '0');
        if (after)
            rate.scale *= 10;
    }
    return rate;
}

std::string written(std::uint64_t units, int places)
{
    std::string digits = std::to_string(units);
    if (places == 0)
        return digits;
    if (digits.size() <= std::size_t(places))
        digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(places), 1, ',');
    return digits;
}

// The shown result of converting the amount, without its trailing blank.
std::string shown(ukalvex::Calculator &calculator, const std::string &amount, ukalvex::Key key)
{
    calculator.paste(amount);
    calculator.press(key);
    std::string caption = calculator.caption();
    caption.pop_back();
    return caption;
}

} // namespace

int main()
{
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t conversions = 0;
    std::uint64_t differing = 0;
    for (const ukalvex::Currency &currency : ukalvex::currencies) {
        if (&currency == &ukalvex::deutschemark)
            continue;
        ukalvex::Calculator calculator(nullptr, ',');
        calculator.setcurrency(currency, ukalvex::Rounding::halfup);
        const Rate rate = rateof(currency.rate);
        std::uint64_t unit = 1;
        for (int i = 0; i < currency.places; ++i)
            unit *= 10;
        for (std::uint64_t cents = 1; cents <= lastcents; ++cents) {
            const std::string amount = written(cents, 2);
            // Never above 2^64: 10^6 cents × 10^6 × 2 into euro, and
            // 10^6 × 2 × 10^7 × 100 out of it.
            const std::uint64_t ineuro =
                (2 * cents * rate.scale + rate.units) / (2 * rate.units);
            const std::uint64_t den = rate.scale * 100;
            const std::uint64_t outofeuro = (2 * cents * rate.units * unit + den) / (2 * den);
            const std::string in = shown(calculator, amount, ukalvex::Key::dmtoeuro);
            const std::string out = shown(calculator, amount, ukalvex::Key::eurotodm);
            conversions += 2;
            if (in != written(ineuro, 2) || out != written(outofeuro, currency.places)) {
                if (++differing <= 10)
                    std::printf("%.*s %s: %s and %s\n", int(currency.code.size()),
                                currency.code.data(), amount.c_str(), in.c_str(), out.c_str());
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu conversions of 0,01 to 10 000,00 in 20 currencies, %llu differ from the "
                "regulation, %.1f s (%.0f ns each)\n",
                static_cast<unsigned long long>(conversions),
                static_cast<unsigned long long>(differing), seconds, seconds * 1e9 / double(conversions));
    std::printf("reproduce: build/release/bench/currencies_exhaustive\n");
    return differing == 0 ? 0 : 1;
}
