#include "calculator/tape.h"

#include "calculator/registertext.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ukalvex {

namespace {

constexpr std::string_view termsigns[]{
    tapesign::plus,       tapesign::minus,     tapesign::times, tapesign::dividedby,
    tapesign::percent,    tapesign::squareroot, tapesign::memoryadd,
};

// The longest calculation is a percentage: amount, sign, amount, sign.
constexpr std::size_t mostterms = 4;
// Room for a short note; longer is no note of this program's.
constexpr std::size_t longestnote = 500;
// An entry's size is kept in 16 bits.
static_assert(mostterms * (RegisterText::capacity + 1) + 2 * RegisterText::capacity +
                  longestnote < 1 << 16);

// The parts between each `at`, none of an empty text. Found by hand: the
// standard library that emscripten builds the page with (libc++ 13) has no
// views::split.
std::vector<std::string_view> split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; !text.empty();) {
        const std::size_t end = text.find(at, from);
        parts.push_back(text.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    return parts;
}

std::size_t digits(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find_first_not_of("0123456789", from);
    return (end == std::string_view::npos ? text.size() : end) - from;
}

// The length of a number's text from the start of `text`: a minus sign,
// digits, a separator and more digits, an "E" and an exponent, as the
// number texts write them; while `typing`, digits may be missing after the
// separator.
std::size_t numberlength(std::string_view text, bool typing)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t whole = digits(text, at);
    if (whole == 0)
        return 0;
    at += whole;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        const std::size_t fraction = digits(text, at + 1);
        if (fraction == 0 && !typing)
            return 0;
        at += 1 + fraction;
    }
    if (at < text.size() && text[at] == 'E') {
        const std::size_t sign = text.substr(at + 1).starts_with('-') ? 1 : 0;
        // No exponent of an extended value has more than four digits.
        const std::size_t exponent = digits(text, at + 1 + sign);
        if (exponent == 0 || exponent > 4)
            return 0;
        at += 1 + sign + exponent;
    }
    return at;
}

// A register text as an operation finds it: a number, perhaps still being
// typed, a lone minus, or nothing after a recall of an empty memory.
bool isterm(std::string_view text)
{
    return text.size() <= RegisterText::capacity &&
           (text.empty() || text == "-" || numberlength(text, true) == text.size());
}

// A result is a number text that the calculator wrote and can read again.
bool isresult(std::string_view text)
{
    if (text == tapesign::error)
        return true;
    if (text.size() > RegisterText::capacity || numberlength(text, false) != text.size())
        return false;
    try {
        numtext::parsenumber(text, '.');
    } catch (const numtext::Exception &) {
        return false;
    }
    return true;
}

// The euro, or a currency the calculator converts, as the tape names it.
bool iscurrency(std::string_view text)
{
    if (text == tapesign::euro)
        return true;
    for (const Currency &currency : currencies)
        if (text == tapecurrency(currency))
            return true;
    return false;
}

bool issign(std::string_view text)
{
    return iscurrency(text) ||
           std::find(std::begin(termsigns), std::end(termsigns), text) != std::end(termsigns);
}

// UTF-8 as it is written, without control characters.
bool isnote(std::string_view text)
{
    if (text.size() > longestnote)
        return false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f)
                return false;
            ++i;
            continue;
        }
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            point = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            point = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3f);
        }
        // No overlong form, no surrogate, nothing beyond Unicode.
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff)
            return false;
        i += length;
    }
    return true;
}

std::string withpoint(std::string_view amount)
{
    std::string text(amount);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace

std::string_view tapecurrency(const Currency &currency)
{
    return &currency == &deutschemark ? tapesign::dm : currency.code;
}

std::optional<TapeEntry> TapeEntry::make(const std::vector<std::string_view> &terms,
                                         std::string_view relation, std::string_view result,
                                         std::string_view unit, std::string_view note)
{
    if (terms.empty() || terms.size() > mostterms)
        return std::nullopt;
    if (relation != tapesign::equals && relation != tapesign::roundsto)
        return std::nullopt;
    const std::string kept = withpoint(result);
    if (!isresult(kept))
        return std::nullopt;
    if (!unit.empty() && !iscurrency(unit))
        return std::nullopt;
    if (!isnote(note))
        return std::nullopt;

    std::string fields;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (!issign(terms[i]) && !isterm(terms[i]))
            return std::nullopt;
        if (i > 0)
            fields += ' ';
        fields += issign(terms[i]) ? std::string(terms[i]) : withpoint(terms[i]);
    }
    for (const std::string_view part : {relation, std::string_view(kept), unit, note}) {
        fields += '\t';
        fields += part;
    }
    return TapeEntry(fields);
}

// The longest entry, four terms and the longest note, is far below 64 KiB.
TapeEntry::TapeEntry(std::string_view fields)
    : text_(new char[fields.size()]),
      size_(std::uint16_t(fields.size()))
{
    std::copy(fields.begin(), fields.end(), text_.get());
}

TapeEntry::TapeEntry(const TapeEntry &other) : TapeEntry(other.fields())
{
    time = other.time;
    startsgroup = other.startsgroup;
}

TapeEntry &TapeEntry::operator=(const TapeEntry &other)
{
    if (this != &other)
        *this = TapeEntry(other);
    return *this;
}

std::optional<TapeEntry> TapeEntry::fromfields(std::string_view fields)
{
    const std::vector<std::string_view> parts = split(fields, '\t');
    if (parts.size() != 5)
        return std::nullopt;
    return make(split(parts[0], ' '), parts[1], parts[2], parts[3], parts[4]);
}

std::vector<std::string_view> TapeEntry::terms() const
{
    return split(calculation(), ' ');
}

std::string_view TapeEntry::part(int index) const
{
    std::string_view rest = fields();
    for (; index > 0; --index)
        rest.remove_prefix(std::min(rest.size(), rest.find('\t') + 1));
    return rest.substr(0, rest.find('\t'));
}

std::string innotation(std::string_view text, char separator)
{
    std::string written(text);
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

std::string tapetext(const std::vector<const TapeEntry *> &entries, char separator)
{
    std::string text;
    for (const TapeEntry *entry : entries) {
        if (entry->startsgroup && !text.empty())
            text += '\n';
        text += innotation(entry->calculation(), separator);
        text += ' ';
        text += entry->relation();
        text += '\t';
        text += innotation(entry->result(), separator);
        text += '\t';
        text += entry->unit();
        if (!entry->note().empty()) {
            text += '\t';
            text += entry->note();
        }
        text += '\n';
    }
    return text;
}

const TapeEntry &Tape::add(TapeEntry entry)
{
    undoable_ = false;
    entry.startsgroup = std::exchange(groupdue_, false);
    entries_.push_back(std::move(entry));
    trim();
    return entries_.back();
}

void Tape::addolder(std::deque<TapeEntry> older)
{
    // This run's entries, usually none yet, go after the older ones.
    older.insert(older.end(), std::make_move_iterator(entries_.begin()),
                 std::make_move_iterator(entries_.end()));
    entries_.swap(older);
    trim();
}

void Tape::clear()
{
    // A deque keeps its blocks until it is swapped out.
    std::deque<TapeEntry>().swap(entries_);
    undoable_ = true;
}

void Tape::restore(std::vector<TapeEntry> entries)
{
    std::deque<TapeEntry>(std::make_move_iterator(entries.begin()),
                          std::make_move_iterator(entries.end()))
        .swap(entries_);
    undoable_ = false;
    trim();
}

bool sameentry(const TapeEntry &a, const TapeEntry &b)
{
    return a.time == b.time && a.calculation() == b.calculation() &&
           a.relation() == b.relation() && a.result() == b.result() && a.unit() == b.unit();
}

std::vector<TapeEntry> putback(std::vector<TapeEntry> entries, const std::vector<TakenEntry> &taken)
{
    // From the last taken back, so that an entry whose follower was taken
    // too finds it in place again.
    for (auto one = taken.rbegin(); one != taken.rend(); ++one) {
        auto at = entries.end();
        if (one->before)
            at = std::find_if(entries.begin(), entries.end(), [&](const TapeEntry &entry) {
                return sameentry(entry, *one->before);
            });
        if (at == entries.end())
            at = std::upper_bound(entries.begin(), entries.end(), one->entry.time,
                                  [](std::int64_t time, const TapeEntry &entry) {
                                      return time < entry.time;
                                  });
        entries.insert(at, one->entry);
    }
    return entries;
}

void Tape::remove(std::span<const std::size_t> places)
{
    std::vector<bool> gone(entries_.size());
    for (const std::size_t place : places)
        if (place < gone.size())
            gone[place] = true;
    std::deque<TapeEntry> kept;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!gone[i])
            kept.push_back(std::move(entries_[i]));
    kept.swap(entries_);
    undoable_ = true;
}

std::optional<TapeEntry> Tape::withnote(const TapeEntry &entry, std::string_view note)
{
    std::optional<TapeEntry> noted =
        TapeEntry::make(entry.terms(), entry.relation(), entry.result(), entry.unit(), note);
    if (noted) {
        noted->time = entry.time;
        noted->startsgroup = entry.startsgroup;
    }
    return noted;
}

bool Tape::setnote(std::size_t place, std::string_view note)
{
    if (place >= entries_.size())
        return false;
    std::optional<TapeEntry> noted = withnote(entries_[place], note);
    if (!noted)
        return false;
    entries_[place] = std::move(*noted);
    return true;
}

std::string Tape::text(char separator) const
{
    std::vector<const TapeEntry *> all;
    for (const TapeEntry &entry : entries_)
        all.push_back(&entry);
    return tapetext(all, separator);
}

void Tape::trim()
{
    while (entries_.size() > capacity)
        entries_.pop_front();
}

} // namespace ukalvex
