#include "numtext/numtext.h"
#include "calculator/calculator.h"
#include "calculator/key.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// calc-sessions-sample.jsonl holds 1 000 sessions computed by an independent
// exact model of the calculator, kept here as data: each starts in a new
// program, and after every click or key gives the caption, the text of the
// stop box an escaped failure shows (or null) and whether memory recall is
// enabled. Every session must come out the same through the core.
namespace {

using ukalvex::Key;

// The sessions' names of the key-pad buttons and the keys they press; the
// digits press their own.
const std::map<std::string, Key> buttons{
    {"sep", Key::separator},   {"+", Key::plus},          {"-", Key::minus},
    {"*", Key::times},         {"/", Key::dividedby},     {"=", Key::equals},
    {"%", Key::percent},       {"sqrt", Key::squareroot}, {"+/-", Key::changesign},
    {"CL", Key::clear},        {"CE", Key::clearentry},   {"back", Key::backspace},
    {"MC", Key::memoryclear},  {"MR", Key::memoryrecall}, {"MS", Key::memorystore},
    {"M+", Key::memoryadd},    {"DM=>EURO", Key::dmtoeuro}, {"EURO=>DM", Key::eurotodm},
    {"round2", Key::roundcents}, {"round0", Key::roundwhole},
};

// X11 key names and the characters they type; the digits type themselves.
const std::map<std::string, char> typed{
    {"plus", '+'},  {"minus", '-'},     {"asterisk", '*'}, {"slash", '/'},
    {"equal", '='}, {"Return", '\r'},   {"Escape", '\x1b'}, {"BackSpace", '\b'},
    {"period", '.'}, {"comma", ','},    {"at", '@'},       {"percent", '%'},
    {"a", 'a'},     {"x", 'x'},         {"E", 'E'},        {"space", ' '},
    {"numbersign", '#'}, {"Tab", '\t'},
};

// Does with one action what the window does: a click presses the
// button's key, a disabled button takes none; a typed character through
// its key, if it has one; Delete, which types nothing, clears the entry.
// Returns false for an action the sessions should not hold.
bool run(ukalvex::Calculator &calculator, const std::string &action)
{
    if (action.starts_with("key:")) {
        const std::string name = action.substr(4);
        if (name == "Delete") {
            calculator.press(Key::clearentry);
            return true;
        }
        char ch = 0;
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            ch = name[0];
        else if (const auto found = typed.find(name); found != typed.end())
            ch = found->second;
        else
            return false;
        if (const std::optional<Key> key = ukalvex::typedkey(ch))
            calculator.press(*key);
        return true;
    }
    std::optional<Key> key;
    if (action.size() == 1 && action[0] >= '0' && action[0] <= '9')
        key = ukalvex::digitkey(action[0]);
    else if (const auto found = buttons.find(action); found != buttons.end())
        key = found->second;
    if (!key)
        return false;
    if (*key != Key::memoryrecall || calculator.memoryrecallenabled())
        calculator.press(*key);
    return true;
}

struct Session {
    int line;
    char separator;
    std::vector<std::string> actions;
    std::vector<std::string> captions;
    std::vector<std::optional<std::string>> boxes;
    std::vector<bool> recall;
};

std::vector<Session> readsessions()
{
    std::ifstream file(CALC_SESSIONS);
    std::vector<Session> sessions;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const nlohmann::json j = nlohmann::json::parse(line);
        Session s{number, j.at("sep").get<std::string>().at(0), j.at("actions"),
                  j.at("captions"), {}, j.at("mr_enabled")};
        for (const auto &box : j.at("boxes"))
            s.boxes.push_back(box.is_null() ? std::nullopt
                                            : std::optional(box.get<std::string>()));
        sessions.push_back(std::move(s));
    }
    return sessions;
}

// Every message the number texts raise ends in a letter or a quote, after
// which the shell's stop box adds a full stop.
std::string boxtext(const numtext::Exception &e)
{
    return e.message() + ".";
}

TEST(Sessions, MatchTheIndependentModel)
{
    const std::vector<Session> sessions = readsessions();
    ASSERT_EQ(sessions.size(), 1000u);
    for (const Session &s : sessions) {
        SCOPED_TRACE("session on line " + std::to_string(s.line));
        ASSERT_EQ(s.captions.size(), s.actions.size());
        ukalvex::Calculator calculator(nullptr, s.separator);
        calculator.press(Key::clear);
        for (std::size_t i = 0; i < s.actions.size(); ++i) {
            SCOPED_TRACE("action " + std::to_string(i + 1) + " «" + s.actions[i] + "»");
            std::optional<std::string> box;
            try {
                ASSERT_TRUE(run(calculator, s.actions[i])) << "unknown action";
            } catch (const numtext::Exception &e) {
                box = boxtext(e);
            }
            ASSERT_EQ(calculator.caption(), s.captions[i]);
            ASSERT_EQ(box, s.boxes[i]);
            ASSERT_EQ(calculator.memoryrecallenabled(), s.recall[i]);
        }
    }
}

} // namespace
