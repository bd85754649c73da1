/*
 * Writes tape entries out as CSV or as plain text, in the order they are held. Both writers pass
 * calculation and result through innotation, which puts the chosen decimal separator in place of
 * the stored point. The plain text also asks headed where a date heading belongs. A time of 0
 * means no date, which gives an empty CSV field and no heading.
 */
#include "calculator/tapewriting.h"

#include <ctime>
#include <initializer_list>
#include <utility>

namespace ukalvex {

namespace {

std::tm localtime(std::int64_t time)
{
    const std::time_t at = std::time_t(time);
    std::tm local{};
    ::localtime_r(&at, &local);
    return local;
}

// One row of RFC 4180, section 2: a field with a comma, a quote or a line
// break is quoted, a quote in it doubled.
std::string csvrow(std::initializer_list<std::string_view> fields)
{
    std::string row;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!std::exchange(first, false))
            row += ',';
        // With a decimal comma, an amount such as 1,5 contains the delimiter, so it is written as
        // "1,5" with the quotes.
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            row += field;
            continue;
        }
        row += '"';
        for (const char c : field) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\r\n";
}

} // namespace

std::string isotime(std::int64_t time)
{
    if (time == 0)
        return {};
    const std::tm local = localtime(time);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return stamp;
}

bool headed(const std::deque<TapeEntry> &entries, std::size_t index)
{
    const TapeEntry &entry = entries[index];
    if (entry.time == 0)
        return false;
    // Testing the index first keeps entries[index - 1] from being read before the start. A dated
    // entry after an undated one gets a heading, as there is no day to compare with.
    if (index == 0 || entry.startsgroup || entries[index - 1].time == 0)
        return true;
    const std::tm day = localtime(entry.time);
    const std::tm before = localtime(entries[index - 1].time);
    // The day of the year alone would take 1 January 2027 and 1 January 2028 for the same day.
    return day.tm_yday != before.tm_yday || day.tm_year != before.tm_year;
}

std::string tapecsv(const std::deque<TapeEntry> &entries, const TapeWriting &writing)
{
    const auto &[when, what, result, unit, note] = writing.columns;
    std::string text = csvrow({when, what, result, unit, note});
    for (const TapeEntry &entry : entries) {
        std::string terms = innotation(entry.calculation(), writing.decimalsep);
        // "=" goes without saying; a rounding reads «1,005 ≈».
        if (entry.relation() != tapesign::equals) {
            terms += ' ';
            terms += entry.relation();
        }
        text += csvrow({isotime(entry.time), terms, innotation(entry.result(), writing.decimalsep),
                        entry.unit(), entry.note()});
    }
    return text;
}

std::string tapeplaintext(const std::deque<TapeEntry> &entries, const TapeWriting &writing)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TapeEntry &entry = entries[i];
        // Calling an empty std::function throws, so without a heading function the headings are
        // left out, while groups still get their blank line.
        const bool heading = headed(entries, i) && writing.heading;
        if ((heading || entry.startsgroup) && !text.empty())
            text += '\n';
        if (heading)
            text += writing.heading(entry.time) + '\n';
        text += innotation(entry.calculation(), writing.decimalsep);
        text += ' ';
        text += entry.relation();
        text += ' ';
        text += innotation(entry.result(), writing.decimalsep);
        if (!entry.unit().empty()) {
            text += ' ';
            text += entry.unit();
        }
        text += '\n';
        if (!entry.note().empty()) {
            text += "    ";
            text += entry.note();
            text += '\n';
        }
    }
    return text;
}

} // namespace ukalvex
