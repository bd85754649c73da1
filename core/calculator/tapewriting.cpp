#include "calculator/tapewriting.h"

#include <ctime>
#include <initializer_list>
#include <utility>

namespace ukalvex {

namespace {

bool isamount(std::string_view field)
{
    return !field.empty() && field.find_first_not_of("0123456789,.-E") == std::string_view::npos;
}

std::tm localtime(std::int64_t made)
{
    const std::time_t at = std::time_t(made);
    std::tm local{};
    ::localtime_r(&at, &local);
    return local;
}

std::string calculation(const TapeEntry &entry, char decimalsep)
{
    std::string text;
    for (const std::string &term : entry.terms) {
        if (!text.empty())
            text += ' ';
        text += innotation(term, decimalsep);
    }
    return text;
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

std::string innotation(std::string_view field, char decimalsep)
{
    std::string text(field);
    if (isamount(field))
        for (char &c : text)
            if (c == ',' || c == '.')
                c = decimalsep;
    return text;
}

std::string isotime(std::int64_t made)
{
    if (made == 0)
        return {};
    const std::tm local = localtime(made);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return stamp;
}

bool headed(std::span<const TapeEntry> entries, std::size_t index)
{
    const TapeEntry &entry = entries[index];
    if (entry.made == 0)
        return false;
    if (index == 0 || entry.startsgroup || entries[index - 1].made == 0)
        return true;
    const std::tm day = localtime(entry.made);
    const std::tm before = localtime(entries[index - 1].made);
    return day.tm_yday != before.tm_yday || day.tm_year != before.tm_year;
}

std::string tapecsv(std::span<const TapeEntry> entries, const TapeWriting &writing)
{
    const auto &[when, what, result, unit, note] = writing.columns;
    std::string text = csvrow({when, what, result, unit, note});
    for (const TapeEntry &entry : entries) {
        std::string terms = calculation(entry, writing.decimalsep);
        // "=" goes without saying; a rounding reads «1,005 ≈».
        if (entry.relation != tapesign::equals)
            terms += ' ' + entry.relation;
        text += csvrow({isotime(entry.made), terms, innotation(entry.result, writing.decimalsep),
                        entry.currency, entry.note});
    }
    return text;
}

std::string tapeplaintext(std::span<const TapeEntry> entries, const TapeWriting &writing)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TapeEntry &entry = entries[i];
        const bool heading = headed(entries, i) && writing.heading;
        if ((heading || entry.startsgroup) && !text.empty())
            text += '\n';
        if (heading)
            text += writing.heading(entry.made) + '\n';
        text += calculation(entry, writing.decimalsep);
        text += ' ' + entry.relation + ' ' + innotation(entry.result, writing.decimalsep);
        if (!entry.currency.empty())
            text += ' ' + entry.currency;
        text += '\n';
        if (!entry.note.empty())
            text += "    " + entry.note + '\n';
    }
    return text;
}

} // namespace ukalvex
