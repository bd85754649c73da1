#include "numtext/numtext.h"
#include "ukalvex/calculator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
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

using Action = std::function<void(ukalvex::Calculator &)>;

Action digit(char ch)
{
    return [ch](ukalvex::Calculator &c) { c.addziffer(ch); };
}

Action op(char ch)
{
    return [ch](ukalvex::Calculator &c) { c.setoperator(ch); };
}

// The buttons by the names the sessions give them, then the keys by their
// X11 names, each doing what the window does with it. Keys that type other
// characters (a, x, E, space, #) or move nowhere (Tab) change nothing.
const std::map<std::string, Action> &actions()
{
    static const std::map<std::string, Action> table = [] {
        std::map<std::string, Action> t{
            {"sep", &ukalvex::Calculator::btncommaClick},
            {"=", &ukalvex::Calculator::btnenter},
            {"%", &ukalvex::Calculator::btnprozentClick},
            {"sqrt", &ukalvex::Calculator::btnsquarerootClick},
            {"+/-", &ukalvex::Calculator::vorzeichenclick},
            {"CL", &ukalvex::Calculator::btnclearClick},
            {"CE", &ukalvex::Calculator::btnceClick},
            {"back", &ukalvex::Calculator::backspaceClick},
            {"MC", &ukalvex::Calculator::btnmcClick},
            // A disabled button takes no click.
            {"MR", [](ukalvex::Calculator &c) { if (c.memoryrecallenabled()) c.btnmrClick(); }},
            {"MS", &ukalvex::Calculator::btnmsClick},
            {"M+", &ukalvex::Calculator::btnmplusClick},
            {"DM=>EURO", &ukalvex::Calculator::kalvexClick},
            {"EURO=>DM", &ukalvex::Calculator::eurodmClick},
            {"round2", &ukalvex::Calculator::btnround1Click},
            {"round0", &ukalvex::Calculator::btnround2Click},
            {"key:plus", op('+')},
            {"key:minus", op('-')},
            {"key:asterisk", op('*')},
            {"key:slash", op('/')},
            {"key:equal", &ukalvex::Calculator::btnenter},
            {"key:Return", &ukalvex::Calculator::btnenter},
            {"key:Escape", &ukalvex::Calculator::btnclearClick},
            {"key:Delete", &ukalvex::Calculator::btnceClick},
            {"key:BackSpace", &ukalvex::Calculator::backspaceClick},
            {"key:period", &ukalvex::Calculator::btncommaClick},
            {"key:comma", &ukalvex::Calculator::btncommaClick},
            {"key:at", &ukalvex::Calculator::btnsquarerootClick},
            {"key:percent", &ukalvex::Calculator::btnprozentClick},
        };
        for (const char *ignored : {"key:a", "key:x", "key:E", "key:space", "key:numbersign",
                                    "key:Tab"})
            t.emplace(ignored, [](ukalvex::Calculator &) {});
        for (char ch = '0'; ch <= '9'; ++ch) {
            t.emplace(std::string(1, ch), digit(ch));
            t.emplace("key:" + std::string(1, ch), digit(ch));
        }
        for (char ch : {'+', '-', '*', '/'})
            t.emplace(std::string(1, ch), op(ch));
        return t;
    }();
    return table;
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

class Sessions : public testing::Test {
protected:
    void TearDown() override { numtext::setdecimalsep(','); }
};

TEST_F(Sessions, MatchTheIndependentModel)
{
    const std::vector<Session> sessions = readsessions();
    ASSERT_EQ(sessions.size(), 1000u);
    for (const Session &s : sessions) {
        SCOPED_TRACE("session on line " + std::to_string(s.line));
        ASSERT_EQ(s.captions.size(), s.actions.size());
        numtext::setdecimalsep(s.separator);
        ukalvex::Calculator calculator;
        calculator.btnclearClick();
        for (std::size_t i = 0; i < s.actions.size(); ++i) {
            SCOPED_TRACE("action " + std::to_string(i + 1) + " «" + s.actions[i] + "»");
            const auto action = actions().find(s.actions[i]);
            ASSERT_NE(action, actions().end()) << "unknown action";
            std::optional<std::string> box;
            try {
                action->second(calculator);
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
