#include "calculator/tape.h"

#include "calculator/registertext.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ukalvex {

namespace {

constexpr std::string_view termsigns[]{
    tapesign::plus, tapesign::minus,      tapesign::times,     tapesign::dividedby,
    tapesign::percent, tapesign::squareroot, tapesign::memoryadd, tapesign::dm,
    tapesign::euro,
};

// A register text as the calculator leaves it in a register: digits, either
// separator, the minus sign and the exponent's "E"; empty after a recall of
// an empty memory.
bool isamount(std::string_view field)
{
    return field.size() <= RegisterText::capacity &&
           field.find_first_not_of("0123456789,.-E") == std::string_view::npos;
}

bool iscurrency(std::string_view field)
{
    return field == tapesign::dm || field == tapesign::euro;
}

std::vector<std::string_view> split(std::string_view line, char at)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(at, start);
        parts.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::vector<std::string_view> TapeEntry::fields() const
{
    std::vector<std::string_view> all(terms.begin(), terms.end());
    all.push_back(relation);
    all.push_back(result);
    if (!currency.empty())
        all.push_back(currency);
    return all;
}

std::string TapeEntry::line() const
{
    std::string text;
    const std::vector<std::string_view> all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            text += '\t';
        text += all[i];
    }
    return text;
}

std::optional<TapeEntry> readtapeline(std::string_view line)
{
    // The longest entry is a percentage: four terms, the relation, the result.
    constexpr std::size_t mostfields = 7;
    if (line.size() > mostfields * (RegisterText::capacity + 1))
        return std::nullopt;
    std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() < 3 || fields.size() > mostfields)
        return std::nullopt;

    TapeEntry entry;
    if (iscurrency(fields.back())) {
        entry.currency = fields.back();
        fields.pop_back();
        if (fields.size() < 3)
            return std::nullopt;
    }
    entry.result = fields.back();
    fields.pop_back();
    entry.relation = fields.back();
    fields.pop_back();
    if (entry.relation != tapesign::equals && entry.relation != tapesign::roundsto)
        return std::nullopt;
    if (entry.result != tapesign::error && (entry.result.empty() || !isamount(entry.result)))
        return std::nullopt;
    for (const std::string_view term : fields) {
        if (!isamount(term) &&
            std::find(std::begin(termsigns), std::end(termsigns), term) == std::end(termsigns))
            return std::nullopt;
        entry.terms.emplace_back(term);
    }
    return entry;
}

std::string tapetext(const std::vector<const TapeEntry *> &entries)
{
    std::string text;
    for (const TapeEntry *entry : entries) {
        if (entry->startsgroup && !text.empty())
            text += '\n';
        text += entry->line();
        text += '\n';
    }
    return text;
}

const TapeEntry &Tape::add(TapeEntry entry)
{
    cleared_.reset();
    entry.startsgroup = std::exchange(groupdue_, false);
    entries_.push_back(std::move(entry));
    trim();
    return entries_.back();
}

void Tape::addolder(std::vector<TapeEntry> older)
{
    compact();
    entries_.insert(entries_.begin(), std::make_move_iterator(older.begin()),
                    std::make_move_iterator(older.end()));
    trim();
}

void Tape::clear()
{
    compact();
    cleared_ = std::move(entries_);
    entries_.clear();
}

void Tape::undoclear()
{
    if (!cleared_)
        return;
    entries_ = std::move(*cleared_);
    cleared_.reset();
}

std::string Tape::text() const
{
    std::vector<const TapeEntry *> all;
    for (const TapeEntry &entry : entries())
        all.push_back(&entry);
    return tapetext(all);
}

void Tape::trim()
{
    const std::size_t kept = entries_.size() - dropped_;
    if (kept > capacity)
        dropped_ += kept - capacity;
    if (dropped_ >= capacity)
        compact();
}

void Tape::compact()
{
    entries_.erase(entries_.begin(), entries_.begin() + std::ptrdiff_t(dropped_));
    dropped_ = 0;
}

} // namespace ukalvex
