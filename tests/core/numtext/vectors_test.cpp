#include "values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

// numtext-sample.tsv holds 20 000 cases computed by an independent exact
// model of these rules (80-bit arithmetic emulated with exact rationals and
// checked against an x87 unit), kept here as data. One case a line: the
// kind (parse, general, fixed2, fixed0), the separator, the text or the
// value's image, and what must come out. Every case must come out bit for
// bit and character for character.
namespace numtext::testing {
namespace {

struct Case {
    int line;
    std::string kind;
    char separator;
    std::string input;
    std::string expected;
};

std::vector<Case> readsample()
{
    std::ifstream file(NUMTEXT_SAMPLE);
    std::vector<Case> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        EXPECT_EQ(fields.size(), 4u) << "line " << number;
        EXPECT_EQ(fields.size() > 1 ? fields[1].size() : 0u, 1u) << "line " << number;
        if (fields.size() == 4 && fields[1].size() == 1)
            cases.push_back({number, fields[0], fields[1][0], fields[2], fields[3]});
    }
    return cases;
}

std::string run(const Case &c)
{
    if (c.kind == "parse") {
        try {
            return hexof(parsenumber(c.input, c.separator));
        } catch (const EConvertError &) {
            return "ERR";
        }
    }
    const auto image = imagefromhex(c.input);
    if (!image)
        return "bad image " + c.input;
    const Extended value = fromimage(*image);
    if (c.kind == "general")
        return formatgeneral(value, c.separator);
    if (c.kind == "fixed2")
        return formatfixed(value, 2, c.separator);
    if (c.kind == "fixed0")
        return formatfixed(value, 0, c.separator);
    return "unknown kind " + c.kind;
}

TEST(SampleVectors, EveryCaseHolds)
{
    const std::vector<Case> cases = readsample();
    ASSERT_EQ(cases.size(), 20000u);
    int failures = 0;
    for (const Case &c : cases) {
        const std::string actual = run(c);
        if (actual != c.expected && ++failures <= 20)
            ADD_FAILURE() << "line " << c.line << ": " << c.kind << " sep '" << c.separator << "' «"
                          << c.input << "»: expected «" << c.expected << "», got «" << actual << "»";
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace numtext::testing
