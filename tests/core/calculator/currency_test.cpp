#include "calculator/calculator.h"
#include "calculator/currency.h"
#include "calculator/exactconversion.h"
#include "calculator/key.h"
#include "calculator/pastedamount.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// The conversions of every currency but the Mark against the regulation:
// amounts and results below were computed by an exact decimal model
// (Python's decimal module, 80 digits, ROUND_HALF_UP), independently of the
// calculator; the sweep recomputes them in 128-bit integers.
namespace {

using ukalvex::Calculator;
using ukalvex::Currency;
using ukalvex::Key;

struct Row {
    const char *code;
    const char *rate; // as Council Regulation 2866/98 and its amendments write it
    int places;
    const char *hundredineuro;
    // An amount whose euro value ends exactly in half a cent: it rounds up
    // to 0,01.
    const char *euroexactlyhalfcent;
    const char *largestineuro; // 99999999999999 of the currency
    const char *hundredeuro;
    // A euro amount that ends exactly in half of the smallest unit, and what
    // it rounds to.
    const char *halfunit;
    const char *halfunitrounded;
    const char *largestfromeuro; // 99999999999999 euro
};

const Row rows[] = {
    {"ATS", "13.7603", 2, "7,27", "0,0688015", "7267283416785,90", "1376,03", "50", "688,02", "1376029999999986,24"},
    {"BEF", "40.3399", 0, "2,48", "0,2016995", "2478935247732,37", "4034", "5000", "201700", "4033989999999960"},
    {"BGN", "1.95583", 2, "51,13", "0,00977915", "51129188119621,34", "195,58", "500", "977,92", "195582999999998,04"},
    {"CYP", "0.585274", 2, "170,86", "0,00292637", "170860144137615,89", "58,53", "2500", "1463,19", "58527399999999,41"},
    {"EEK", "15.6466", 2, "6,39", "0,078233", "6391164853706,17", "1564,66", "25", "391,17", "1564659999999984,35"},
    {"ESP", "166.386", 0, "0,60", "0,83193", "601012104383,78", "16639", "250", "41597", "16638599999999834"},
    {"FIM", "5.94573", 2, "16,82", "0,02972865", "16818792646150,94", "594,57", "500", "2972,87", "594572999999994,05"},
    {"FRF", "6.55957", 2, "15,24", "0,03279785", "15244901723740,89", "655,96", "500", "3279,79", "655956999999993,44"},
    {"GRD", "340.750", 2, "0,29", "1,70375", "293470286133,53", "34075,00", "0,1", "34,08", "34074999999999659,25"},
    {"HRK", "7.53450", 2, "13,27", "0,0376725", "13272280841462,47", "753,45", "10", "75,35", "753449999999992,47"},
    {"IEP", "0.787564", 2, "126,97", "0,00393782", "126973807842916,89", "78,76", "1250", "984,46", "78756399999999,21"},
    {"ITL", "1936.27", 0, "0,05", "9,68135", "51645689908,95", "193627", "50", "96814", "193626999999998064"},
    {"LTL", "3.45280", 2, "28,96", "0,017264", "28962001853567,83", "345,28", "1,5625", "5,40", "345279999999996,55"},
    {"LUF", "40.3399", 0, "2,48", "0,2016995", "2478935247732,37", "4034", "5000", "201700", "4033989999999960"},
    {"LVL", "0.702804", 2, "142,29", "0,00351402", "142287181063282,22", "70,28", "1250", "878,51", "70280399999999,30"},
    {"MTL", "0.429300", 2, "232,94", "0,0021465", "232937339855576,52", "42,93", "50", "21,47", "42929999999999,57"},
    {"NLG", "2.20371", 2, "45,38", "0,01101855", "45378021609013,44", "220,37", "500", "1101,86", "220370999999997,80"},
    {"PTE", "200.482", 2, "0,50", "1,00241", "498797897068,06", "20048,20", "2,5", "501,21", "20048199999999799,52"},
    {"SIT", "239.640", 2, "0,42", "1,1982", "417292605575,03", "23964,00", "0,125", "29,96", "23963999999999760,36"},
    {"SKK", "30.1260", 2, "3,32", "0,15063", "3319391887406,19", "3012,60", "2,5", "75,32", "3012599999999969,87"},
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.code;
}

// Types the amount, "," for the separator, and converts it.
std::string convert(Calculator &calculator, const char *amount, Key key)
{
    calculator.press(Key::clear);
    for (const char *ch = amount; *ch; ++ch)
        calculator.press(*ch == ',' ? Key::separator
                         : *ch == '-' ? Key::changesign
                                      : ukalvex::digitkey(*ch));
    calculator.press(key);
    std::string caption = calculator.caption();
    caption.pop_back(); // the display's trailing blank
    return caption;
}

class CurrencyTable : public testing::TestWithParam<Row> {
protected:
    CurrencyTable() : calculator(nullptr, ',')
    {
        currency = ukalvex::findcurrency(GetParam().code);
        if (currency)
            calculator.setcurrency(*currency, ukalvex::Rounding::halfup);
    }

    Calculator calculator;
    const Currency *currency = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Currencies, CurrencyTable, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.code); });

TEST_P(CurrencyTable, RateAndPlacesAreTheRegulations)
{
    const Row &row = GetParam();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->rate, row.rate);
    EXPECT_EQ(currency->places, row.places);
}

TEST_P(CurrencyTable, IntoEuroDividesAndRoundsHalfUpToTheCent)
{
    const Row &row = GetParam();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(convert(calculator, "100", Key::dmtoeuro), row.hundredineuro);
    EXPECT_EQ(convert(calculator, row.euroexactlyhalfcent, Key::dmtoeuro), "0,01");
    EXPECT_EQ(convert(calculator, "99999999999999", Key::dmtoeuro), row.largestineuro);
    EXPECT_EQ(convert(calculator, "0", Key::dmtoeuro), "0,00");
}

TEST_P(CurrencyTable, OutOfEuroMultipliesAndRoundsToTheSmallestUnit)
{
    const Row &row = GetParam();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(convert(calculator, "100", Key::eurotodm), row.hundredeuro);
    EXPECT_EQ(convert(calculator, row.halfunit, Key::eurotodm), row.halfunitrounded);
    EXPECT_EQ(convert(calculator, "99999999999999", Key::eurotodm), row.largestfromeuro);
}

// Half away from zero: a negative amount rounds as its magnitude does.
TEST_P(CurrencyTable, NegativeAmountsMirrorPositiveOnes)
{
    const Row &row = GetParam();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(convert(calculator, "100-", Key::dmtoeuro), std::string("-") + row.hundredineuro);
    EXPECT_EQ(convert(calculator, "100-", Key::eurotodm), std::string("-") + row.hundredeuro);
}

// Wide enough for 10^12 cents times a rate's digits times 10^6.
__extension__ typedef unsigned __int128 Wide;

Wide power10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

struct Rate {
    std::uint64_t units;
    int places;
};

Rate rateof(const char *text)
{
    Rate rate{0, 0};
    bool after = false;
    for (const char *ch = text; *ch; ++ch) {
        if (*ch == '.') {
            after = true;
            continue;
        }
        rate.units = rate.units * 10 + std::uint64_t(*ch - '0');
        rate.places += after;
    }
    return rate;
}

std::string written(Wide units, int places)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(units % 10)));
        units /= 10;
    } while (units != 0);
    if (places == 0)
        return digits;
    if (digits.size() <= std::size_t(places))
        digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(places), 1, ',');
    return digits;
}

// Amounts of up to 14 digits with two places, from a fixed linear
// congruential sequence, each way.
TEST_P(CurrencyTable, SweepMatchesIntegerReference)
{
    const Row &row = GetParam();
    ASSERT_NE(currency, nullptr);
    const Rate rate = rateof(row.rate);
    std::uint64_t state = 88172645463325252u;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const std::uint64_t cents = (state >> 11) % 1000000000000u;
        const std::string amount = written(cents, 2);
        // cents × 10^places / units, rounded half up
        const Wide in = (2 * Wide(cents) * power10(rate.places) +
                                      rate.units) / (2 * Wide(rate.units));
        // cents × units × 10^smallest / 10^(places + 2), rounded half up
        const Wide num = Wide(cents) * rate.units * power10(row.places);
        const Wide den = power10(rate.places + 2);
        const Wide out = (2 * num + den) / (2 * den);
        ASSERT_EQ(convert(calculator, amount.c_str(), Key::dmtoeuro), written(in, 2)) << amount;
        ASSERT_EQ(convert(calculator, amount.c_str(), Key::eurotodm), written(out, row.places))
            << amount;
    }
}

TEST(CurrencyTable, CoversEveryCurrencyButTheMark)
{
    EXPECT_EQ(std::size(rows) + 1, ukalvex::currencies.size());
}

// Register texts that typing cannot make but results can leave (an
// exponent), too long for the display, or far below a cent.
struct Unusual {
    const char *amount;
    bool intoeuro;
    const char *result;
};

const Unusual unusual[] = {
    // 22 characters with the places: the general format, exactly rounded.
    {"1E17", false, "1,37603E18"},
    {"-1E17", false, "-1,37603E18"},
    {"1,23456789012345E20", false, "1,69880245384657E21"},
    {"1E4000", true, "7,26728341678597E3998"},
    {"1,5E3", true, "109,01"},
    {"1E-4000", true, "0,00"},
    {"-1E-4000", true, "-0,00"},
    {" 100 ", true, "7,27"},
};

class UnusualAmounts : public testing::TestWithParam<Unusual> {};

INSTANTIATE_TEST_SUITE_P(Schilling, UnusualAmounts, testing::ValuesIn(unusual));

TEST_P(UnusualAmounts, ConvertExactly)
{
    const Unusual &row = GetParam();
    const Currency &ats = *ukalvex::findcurrency("ATS");
    const std::string shown = row.intoeuro
                                  ? ukalvex::toeuro(row.amount, ats, ukalvex::Rounding::halfup, ',')
                                  : ukalvex::fromeuro(row.amount, ats, ',');
    EXPECT_EQ(shown, row.result) << row.amount;
}

TEST(Conversion, TextThatIsNoNumberFailsAsParsingDoes)
{
    const Currency &ats = *ukalvex::findcurrency("ATS");
    EXPECT_THROW(ukalvex::toeuro("-", ats, ukalvex::Rounding::halfup, ','), numtext::EConvertError);
    EXPECT_THROW(ukalvex::fromeuro("1.5", ats, ','), numtext::EConvertError);
}

// The lev's second rounding, for wages, pensions and social payments: up to
// the next cent whenever the third decimal is above zero.
struct LevRow {
    const char *leva;
    const char *halfup;
    const char *up;
};

const LevRow levrows[] = {
    {"2000", "1022,58", "1022,59"},
    {"100", "51,13", "51,13"},     // 51,129188…: the third decimal is 9
    {"0,00977915", "0,01", "0,01"}, // exactly half a cent
    {"1,95583", "1,00", "1,00"},    // exactly one euro
    {"1,9754", "1,01", "1,01"},    // 1,0100059…: the third decimal is 0
    {"1,9774", "1,01", "1,02"},    // 1,0110285…
    {"2000-", "-1022,58", "-1022,59"},
};

class LevRounding : public testing::TestWithParam<LevRow> {};

INSTANTIATE_TEST_SUITE_P(Leva, LevRounding, testing::ValuesIn(levrows));

TEST_P(LevRounding, RoundsEitherWay)
{
    const LevRow &row = GetParam();
    Calculator calculator(nullptr, ',');
    calculator.setcurrency(*ukalvex::findcurrency("BGN"), ukalvex::Rounding::halfup);
    EXPECT_EQ(convert(calculator, row.leva, Key::dmtoeuro), row.halfup);
    calculator.setcurrency(*ukalvex::findcurrency("BGN"), ukalvex::Rounding::up);
    EXPECT_EQ(convert(calculator, row.leva, Key::dmtoeuro), row.up);
    // Out of euro the regulation's rounding holds either way.
    EXPECT_EQ(convert(calculator, "100", Key::eurotodm), "195,58");
}

TEST(LevRounding, OnlyTheLevKeepsTheSecondRounding)
{
    Calculator calculator(nullptr, ',');
    calculator.setcurrency(*ukalvex::findcurrency("ATS"), ukalvex::Rounding::up);
    EXPECT_EQ(calculator.rounding(), ukalvex::Rounding::halfup);
}

// The Mark keeps the extended factor the calculator was built with, where
// the lev at the same rate gives the regulation's cent.
TEST(Conversion, MarkKeepsItsFactorWhereTheLevFollowsTheRegulation)
{
    Calculator calculator(nullptr, ',');
    EXPECT_EQ(convert(calculator, "50000000638,43", Key::dmtoeuro), "25564594386,24");
    calculator.setcurrency(*ukalvex::findcurrency("BGN"), ukalvex::Rounding::halfup);
    EXPECT_EQ(convert(calculator, "50000000638,43", Key::dmtoeuro), "25564594386,23");
}

TEST(Conversion, TapeNamesTheCurrency)
{
    Calculator calculator(nullptr, ',');
    calculator.setcurrency(*ukalvex::findcurrency("ATS"), ukalvex::Rounding::halfup);
    convert(calculator, "100", Key::dmtoeuro);
    ASSERT_FALSE(calculator.tape().entries().empty());
    const ukalvex::TapeEntry &entry = calculator.tape().entries().back();
    EXPECT_EQ(entry.fields(), "100 ATS\t=\t7.27\tEUR\t");
    const std::optional<ukalvex::TapeEntry> read = ukalvex::TapeEntry::fromfields(entry.fields());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fields(), entry.fields());
}

} // namespace

namespace {

struct PasteRow {
    const char *code;
    const char *text;
    std::optional<std::string> amount;
};

const PasteRow pasterows[] = {
    {"ATS", "1.000 \u00f6S", "1000"},
    {"ATS", "ATS 12,50", "12,50"},
    {"ATS", "7,27 \u20ac", "7,27"},
    {"ATS", "100 DM", std::nullopt}, // a Mark amount is no schilling amount
    {"ESP", "1.000,- Ptas", "1000"},
    {"ESP", "Pta 500", "500"},
    {"FRF", "12,50 FF", "12,50"},
    {"BGN", "1 234,56 \u043b\u0432.", "1234,56"},
    {"ITL", "L. 1.000.000", "1000000"},
    {"DEM", "DM 500", "500"},
};

class PastedMarks : public testing::TestWithParam<PasteRow> {};

INSTANTIATE_TEST_SUITE_P(Currencies, PastedMarks, testing::ValuesIn(pasterows));

TEST_P(PastedMarks, TakeTheChosenCurrencysMarks)
{
    const PasteRow &row = GetParam();
    EXPECT_EQ(ukalvex::pastedamount(row.text, ',', *ukalvex::findcurrency(row.code)), row.amount)
        << row.text;
}

} // namespace

namespace {

// Without a kept choice the locale's country chooses: a euro country that
// had one of these currencies, or one whose money it was by law.
TEST(Territory, ChoosesTheCountrysFormerCurrency)
{
    const std::pair<const char *, const char *> rows[] = {
        {"AT", "ATS"}, {"BG", "BGN"}, {"DE", "DEM"}, {"HR", "HRK"}, {"VA", "ITL"}, {"MC", "FRF"},
    };
    for (const auto &[territory, code] : rows) {
        const Currency *currency = ukalvex::territorycurrency(territory);
        ASSERT_NE(currency, nullptr) << territory;
        EXPECT_EQ(currency->code, code);
    }
    EXPECT_EQ(ukalvex::territorycurrency("US"), nullptr);
    EXPECT_EQ(ukalvex::territorycurrency("CH"), nullptr);
    EXPECT_EQ(ukalvex::territorycurrency(""), nullptr);
    EXPECT_EQ(ukalvex::findcurrency("ats"), nullptr); // codes are capitals
    EXPECT_EQ(ukalvex::findcurrency("EUR"), nullptr);
}

} // namespace
