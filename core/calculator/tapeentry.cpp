#include "calculator/tapeentry.h"

#include <string>

namespace ukalvex {

namespace {

std::string_view operatorsign(char op)
{
    switch (op) {
    case '+': return tapesign::plus;
    case '-': return tapesign::minus;
    case '*': return tapesign::times;
    default: return tapesign::dividedby;
    }
}

std::optional<TapeEntry> entry(const std::vector<std::string> &terms, std::string_view relation,
                               const std::string &result, std::string_view unit = {})
{
    return TapeEntry::make(std::vector<std::string_view>(terms.begin(), terms.end()), relation,
                           result, unit);
}

std::string text(const RegisterText &text)
{
    return std::string(text.view());
}

} // namespace

// Reads the calculation off the registers as the operation found them, the
// same way the operation itself takes its operands.
std::optional<TapeEntry> tapeentry(Key key, const Registers &before, const Registers &after,
                                   bool failed, std::string_view national)
{
    const std::string result = failed ? std::string(tapesign::error) : text(after.displaytext);
    const auto arithmetic = [&](const RegisterText &a, const RegisterText &b) {
        return entry({text(a), std::string(operatorsign(before.pendingop)), text(b)},
                     tapesign::equals, result);
    };
    const auto conversion = [&](std::string_view from, std::string_view to) {
        return entry({text(before.displaytext), std::string(from)}, tapesign::equals, result,
                     failed ? std::string_view() : to);
    };

    switch (key) {
    case Key::equals:
        if (before.pendingop == '\0')
            return std::nullopt;
        // The first "=" takes the shown number as the second operand, a
        // repeated one the shown result as the first.
        if (before.oppending)
            return arithmetic(before.operand1, before.displaytext);
        return arithmetic(before.displaytext, before.operand2);
    case Key::plus:
    case Key::minus:
    case Key::times:
    case Key::dividedby:
        // An operator evaluates the pending one only once a second number
        // has been typed.
        if (before.oppending && !before.newentry)
            return arithmetic(before.operand1, before.displaytext);
        return std::nullopt;
    case Key::percent:
        if (before.oppending)
            return entry({text(before.operand1), std::string(tapesign::times),
                          text(before.displaytext), std::string(tapesign::percent)},
                         tapesign::equals, result);
        return entry({text(before.displaytext), std::string(tapesign::percent)},
                     tapesign::equals, result);
    case Key::squareroot:
        return entry({std::string(tapesign::squareroot), text(before.displaytext)},
                     tapesign::equals, result);
    case Key::dmtoeuro:
        return conversion(national, tapesign::euro);
    case Key::eurotodm:
        return conversion(tapesign::euro, national);
    case Key::roundcents:
    case Key::roundwhole:
        return entry({text(before.displaytext)}, tapesign::roundsto, result);
    case Key::memoryadd:
        // What it shows is the new memory total; the display is unchanged.
        return entry({std::string(tapesign::memoryadd), text(before.displaytext)},
                     tapesign::equals,
                     failed ? std::string(tapesign::error) : text(after.memory));
    default:
        return std::nullopt;
    }
}

} // namespace ukalvex
