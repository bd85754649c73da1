// The calculator core as the page's JavaScript sees it: one calculator with
// its tape, driven by key names and typed characters, read back as the
// display caption, the memory recall key's state and tape lines. The page
// decides nothing about numbers; everything goes through Calculator::press.

#include "calculator/calculator.h"
#include "calculator/currency.h"
#include "calculator/key.h"
#include "calculator/tape.h"

#include "numtext/numtext.h"

#include "tape/tapeline.h"

#include <emscripten/bind.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using ukalvex::Key;

// The page's names of the keys, as its key pad table gives them.
constexpr std::array<std::pair<std::string_view, Key>, 30> keynames{{
    {"0", Key::digit0}, {"1", Key::digit1}, {"2", Key::digit2}, {"3", Key::digit3},
    {"4", Key::digit4}, {"5", Key::digit5}, {"6", Key::digit6}, {"7", Key::digit7},
    {"8", Key::digit8}, {"9", Key::digit9}, {"separator", Key::separator},
    {"plus", Key::plus}, {"minus", Key::minus}, {"times", Key::times},
    {"dividedby", Key::dividedby}, {"equals", Key::equals}, {"percent", Key::percent},
    {"squareroot", Key::squareroot}, {"changesign", Key::changesign}, {"clear", Key::clear},
    {"clearentry", Key::clearentry}, {"backspace", Key::backspace}, {"dmtoeuro", Key::dmtoeuro},
    {"eurotodm", Key::eurotodm}, {"roundcents", Key::roundcents}, {"roundwhole", Key::roundwhole},
    {"memoryclear", Key::memoryclear}, {"memoryrecall", Key::memoryrecall},
    {"memorystore", Key::memorystore}, {"memoryadd", Key::memoryadd},
}};

std::optional<Key> keynamed(std::string_view name)
{
    for (const auto &[keyname, key] : keynames)
        if (keyname == name)
            return key;
    return std::nullopt;
}

// The kind of a failure that no operation caught, for the page to word in
// the user's language as the desktop's message box does.
std::string failurekind(const numtext::Exception &failure)
{
    if (dynamic_cast<const numtext::EConvertError *>(&failure))
        return "convert";
    if (dynamic_cast<const numtext::EInvalidOp *>(&failure))
        return "invalidop";
    if (dynamic_cast<const numtext::EZeroDivide *>(&failure))
        return "zerodivide";
    if (dynamic_cast<const numtext::EOverflow *>(&failure))
        return "overflow";
    if (dynamic_cast<const numtext::EUnderflow *>(&failure))
        return "underflow";
    return "other";
}

class PageCalculator final : ukalvex::CalculatorView {
public:
    // The separator is the browser locale's, as the page reads it.
    explicit PageCalculator(const std::string &decimalsep)
        : calculator_(this, decimalsep.size() == 1 ? decimalsep[0] : '.')
    {
        // The window's creation clears the calculator.
        calculator_.press(Key::clear);
        shown_ = false;
    }

    // Presses a key of the key pad by name. Returns what the page has to
    // do: {shown, failure, text}. shown says the display caption was set
    // (also to the same text); failure, when not empty, is the kind of a
    // failure that escaped, with its text.
    emscripten::val press(const std::string &name)
    {
        const std::optional<Key> key = keynamed(name);
        if (!key)
            return outcome();
        return run(*key);
    }

    // A typed character, as the keyboard handler dispatches it; anything
    // the keyboard does not know changes nothing.
    emscripten::val type(const std::string &character)
    {
        if (character.size() != 1)
            return outcome();
        const std::optional<Key> key = ukalvex::typedkey(character[0]);
        if (!key)
            return outcome();
        return run(*key);
    }

    bool paste(const std::string &text)
    {
        shown_ = false;
        return calculator_.paste(text);
    }

    bool recall(std::size_t index)
    {
        shown_ = false;
        return calculator_.recalltapeentry(index);
    }

    // For a changed browser language: texts already in the registers keep
    // the old separator, as on the desktop after a changed regional setting.
    void setdecimalsep(const std::string &decimalsep)
    {
        calculator_.setdecimalsep(decimalsep.size() == 1 ? decimalsep[0] : '.');
    }

    // The currency the conversions convert between the euro and, by its
    // code, and whether leva round up into euro; false, and nothing
    // changed, for a code that is none.
    bool setcurrency(const std::string &code, bool roundsup)
    {
        const ukalvex::Currency *currency = ukalvex::findcurrency(code);
        if (!currency)
            return false;
        calculator_.setcurrency(*currency, currency->roundsup && roundsup ? ukalvex::Rounding::up
                                                                        : ukalvex::Rounding::halfup);
        return true;
    }
    std::string currency() const { return std::string(calculator_.currency().code); }
    bool roundsup() const { return calculator_.rounding() == ukalvex::Rounding::up; }

    std::string caption() const { return calculator_.caption(); }
    bool memoryrecallenabled() const { return calculator_.memoryrecallenabled(); }
    bool shown() const { return shown_; }

    // Lines of the tape as the store keeps them, kept before this run's
    // entries; an empty line starts a group, as in the desktop's tape file,
    // and lines that are no entry are left out.
    int addolderlines(const std::vector<std::string> &lines)
    {
        std::deque<ukalvex::TapeEntry> older = entries(lines);
        const int taken = int(older.size());
        calculator_.addoldertape(std::move(older));
        return taken;
    }

    // Lines of the entries made since the last call, oldest first, for the
    // store.
    std::vector<std::string> takenewlines() { return std::exchange(newlines_, {}); }

    // The whole tape as the store would hold it.
    std::vector<std::string> tapelines() const
    {
        std::vector<std::string> lines;
        for (const ukalvex::TapeEntry &entry : calculator_.tape().entries())
            addlines(lines, entry);
        return lines;
    }

    // The tape's entries as the panel shows them, in today's decimal
    // notation: {shown, words, startsgroup}, oldest first. shown are the
    // calculation, the relation, the result and the unit; words the terms
    // one by one in their place, for a screen reader to say.
    emscripten::val tapeentries() const
    {
        const char separator = calculator_.decimalsep();
        const auto strings = [](const std::vector<std::string> &texts) {
            emscripten::val list = emscripten::val::array();
            for (const std::string &text : texts)
                list.call<void>("push", text);
            return list;
        };
        emscripten::val rows = emscripten::val::array();
        for (const ukalvex::TapeEntry &entry : calculator_.tape().entries()) {
            std::vector<std::string> shown{ukalvex::innotation(entry.calculation(), separator),
                                           std::string(entry.relation()),
                                           ukalvex::innotation(entry.result(), separator)};
            std::vector<std::string> words;
            for (const std::string_view term : entry.terms())
                words.push_back(ukalvex::innotation(term, separator));
            words.insert(words.end(), shown.begin() + 1, shown.end());
            if (!entry.unit().empty()) {
                shown.emplace_back(entry.unit());
                words.emplace_back(entry.unit());
            }
            emscripten::val row = emscripten::val::object();
            row.set("shown", strings(shown));
            row.set("words", strings(words));
            row.set("startsgroup", entry.startsgroup);
            rows.call<void>("push", row);
        }
        return rows;
    }

    // The entries at these places as the clipboard gets them; all of them
    // when none is named.
    std::string tapetext(const std::vector<int> &places) const
    {
        const char separator = calculator_.decimalsep();
        if (places.empty())
            return calculator_.tape().text(separator);
        const auto &entries = calculator_.tape().entries();
        std::vector<const ukalvex::TapeEntry *> chosen;
        for (const int place : places)
            if (place >= 0 && std::size_t(place) < entries.size())
                chosen.push_back(&entries[std::size_t(place)]);
        return ukalvex::tapetext(chosen, separator);
    }

    void cleartape() { calculator_.cleartape(); }
    bool canundoclear() const { return calculator_.tape().canundoclear(); }
    // An undone clear: the store's lines, the cleared ones back in their
    // places, become the tape.
    void restorelines(const std::vector<std::string> &lines)
    {
        std::deque<ukalvex::TapeEntry> restored = entries(lines);
        calculator_.restoretape({std::make_move_iterator(restored.begin()), std::make_move_iterator(restored.end())});
    }

private:
    void setdisplaycaption(std::string_view) override { shown_ = true; }
    void setmemoryrecallenabled(bool) override {}
    void addtapeentry(const ukalvex::TapeEntry &entry) override { addlines(newlines_, entry); }

    static void addlines(std::vector<std::string> &lines, const ukalvex::TapeEntry &entry)
    {
        if (entry.startsgroup)
            lines.emplace_back();
        lines.push_back(tapeline(entry));
    }

    static std::deque<ukalvex::TapeEntry> entries(const std::vector<std::string> &lines)
    {
        std::deque<ukalvex::TapeEntry> read;
        bool groupdue = false;
        for (const std::string &line : lines) {
            if (line.empty()) {
                groupdue = true;
            } else if (std::optional<ukalvex::TapeEntry> entry = readtapeline(line)) {
                entry->startsgroup = groupdue;
                groupdue = false;
                read.push_back(std::move(*entry));
            }
        }
        return read;
    }

    emscripten::val run(Key key)
    {
        shown_ = false;
        try {
            calculator_.press(key);
        } catch (const numtext::Exception &failure) {
            emscripten::val result = outcome();
            result.set("failure", failurekind(failure));
            const auto *convert = dynamic_cast<const numtext::EConvertError *>(&failure);
            result.set("text", convert ? convert->text() : failure.message());
            return result;
        }
        return outcome();
    }

    emscripten::val outcome() const
    {
        emscripten::val result = emscripten::val::object();
        result.set("shown", shown_);
        result.set("failure", std::string());
        result.set("text", std::string());
        return result;
    }

    ukalvex::Calculator calculator_;
    bool shown_ = false;
    std::vector<std::string> newlines_;
};

} // namespace

namespace {

// Every currency the calculator converts, in the table's order: {code,
// firstyear, lastyear, roundsup}.
emscripten::val currencies()
{
    emscripten::val list = emscripten::val::array();
    for (const ukalvex::Currency &currency : ukalvex::currencies) {
        emscripten::val row = emscripten::val::object();
        row.set("code", std::string(currency.code));
        row.set("firstyear", currency.firstyear);
        row.set("lastyear", currency.lastyear);
        row.set("roundsup", currency.roundsup);
        list.call<void>("push", row);
    }
    return list;
}

// The code of the currency a country had before the euro, by its
// two-letter code; empty for any other country.
std::string territorycurrency(const std::string &territory)
{
    const ukalvex::Currency *currency = ukalvex::territorycurrency(territory);
    return currency ? std::string(currency->code) : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(kalvex)
{
    emscripten::function("currencies", &currencies);
    emscripten::function("territorycurrency", &territorycurrency);
    emscripten::register_vector<std::string>("StringList");
    emscripten::register_vector<int>("PlaceList");
    emscripten::class_<PageCalculator>("Calculator")
        .constructor<std::string>()
        .function("press", &PageCalculator::press)
        .function("type", &PageCalculator::type)
        .function("paste", &PageCalculator::paste)
        .function("recall", &PageCalculator::recall)
        .function("setdecimalsep", &PageCalculator::setdecimalsep)
        .function("setcurrency", &PageCalculator::setcurrency)
        .function("currency", &PageCalculator::currency)
        .function("roundsup", &PageCalculator::roundsup)
        .function("caption", &PageCalculator::caption)
        .function("memoryrecallenabled", &PageCalculator::memoryrecallenabled)
        .function("addolderlines", &PageCalculator::addolderlines)
        .function("takenewlines", &PageCalculator::takenewlines)
        .function("tapelines", &PageCalculator::tapelines)
        .function("tapeentries", &PageCalculator::tapeentries)
        .function("tapetext", &PageCalculator::tapetext)
        .function("cleartape", &PageCalculator::cleartape)
        .function("canundoclear", &PageCalculator::canundoclear)
        .function("restorelines", &PageCalculator::restorelines);
}
