#include "tape/tapeline.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace std::chrono;

// "2027-01-01T02:17:05Z"; "-" for an entry whose time is not known.
constexpr std::string_view unknowntime = "-";
constexpr std::size_t stamplength = 20;

std::string stamp(std::int64_t time)
{
    if (time == 0)
        return std::string(unknowntime);
    const sys_seconds at{seconds(time)};
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss clock(at - day);
    // Room for any year the types can hold, though only four digits are
    // ever written.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

// The digits at [from, from + count) of `text` as a number, or -1.
int number(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (const char ch : text.substr(from, count)) {
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// The seconds of a stamp, 0 for the unknown time, nothing if it is none.
std::optional<std::int64_t> readstamp(std::string_view text)
{
    if (text == unknowntime)
        return 0;
    if (text.size() != stamplength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const int y = number(text, 0, 4), mo = number(text, 5, 2), d = number(text, 8, 2);
    const int h = number(text, 11, 2), mi = number(text, 14, 2), s = number(text, 17, 2);
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    if (y < 1970 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    const sys_seconds at = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    return std::int64_t(at.time_since_epoch().count());
}

// The fields between the tabs, none of an empty line. Found by hand: the
// standard library that emscripten builds the page with (libc++ 13) has no
// views::split.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; !line.empty();) {
        const std::size_t end = line.find('\t', from);
        parts.push_back(line.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    return parts;
}

bool iscurrency(std::string_view field)
{
    return field == ukalvex::tapesign::dm || field == ukalvex::tapesign::euro;
}

// The form of the tapes before: the terms, the relation, the result and a
// currency after a conversion, each a field; amounts with the separator
// of the day the entry was made.
std::optional<ukalvex::TapeEntry> readolderline(std::vector<std::string_view> parts)
{
    std::string_view unit;
    if (parts.size() >= 4 && iscurrency(parts.back())) {
        unit = parts.back();
        parts.pop_back();
    }
    if (parts.size() < 3)
        return std::nullopt;
    const std::string_view result = parts.back();
    parts.pop_back();
    const std::string_view relation = parts.back();
    parts.pop_back();
    return ukalvex::TapeEntry::make(parts, relation, result, unit);
}

} // namespace

std::string tapeline(const ukalvex::TapeEntry &entry)
{
    std::string line = stamp(entry.time);
    line += '\t';
    line += entry.fields();
    return line;
}

std::optional<ukalvex::TapeEntry> readtapeline(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Longer than any entry with the longest note: not worth splitting.
    if (line.size() > 1024)
        return std::nullopt;
    const std::vector<std::string_view> parts = fields(line);
    if (parts.size() == 6) {
        if (const std::optional<std::int64_t> time = readstamp(parts[0])) {
            std::optional<ukalvex::TapeEntry> entry =
                ukalvex::TapeEntry::fromfields(line.substr(parts[0].size() + 1));
            if (entry) {
                entry->time = *time;
                return entry;
            }
        }
    }
    return readolderline(parts);
}
