/*
 * Turns the textual key notation into presses on a calculator. A sequence is cut at blanks by
 * split, run hands each token to press, press unfolds a repeat count, and pressone decides what a
 * single token means. Calculator failures are caught in run alone, so a caller of press sees them
 * directly.
 */
#include "keys.h"

#include "numtext/numtext.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace keys {

namespace {

bool isentry(std::string_view token)
{
    // An empty token also passes, as it holds no other character; pressone then presses nothing.
    // Tokens from split are not empty.
    return token.find_first_not_of("0123456789,") == std::string_view::npos;
}

// The named tokens; the entry characters and the one-character operator
// tokens are the keys typed on the keyboard.
constexpr std::pair<std::string_view, ukalvex::Key> namedkeys[]{
    {"CL", ukalvex::Key::clear},
    {"CE", ukalvex::Key::clearentry},
    {"BS", ukalvex::Key::backspace},
    {"NEG", ukalvex::Key::changesign},
    {"SQRT", ukalvex::Key::squareroot},
    {"DM>EUR", ukalvex::Key::dmtoeuro},
    {"EUR>DM", ukalvex::Key::eurotodm},
    {"R2", ukalvex::Key::roundcents},
    {"R0", ukalvex::Key::roundwhole},
    {"MC", ukalvex::Key::memoryclear},
    {"MR", ukalvex::Key::memoryrecall},
    {"MS", ukalvex::Key::memorystore},
    {"M+", ukalvex::Key::memoryadd},
};

std::optional<ukalvex::Key> tokenkey(std::string_view token)
{
    // Narrower than typedkey on purpose of the notation: "@" and "." are typed keys but not
    // tokens, so they end as unknown.
    if (token.size() == 1 && std::string_view("+-*/=%").find(token[0]) != std::string_view::npos)
        return ukalvex::typedkey(token[0]);
    for (const auto &[name, key] : namedkeys)
        if (name == token)
            return key;
    return std::nullopt;
}

void pressone(ukalvex::Calculator &c, std::string_view token)
{
    if (isentry(token)) {
        for (char ch : token)
            c.press(*ukalvex::typedkey(ch));
    } else if (token == "SWAP") {
        // The separator is a setting, not a key, so it is changed directly; number texts already
        // entered keep their old mark.
        c.setdecimalsep(c.decimalsep() == ',' ? '.' : ',');
    } else if (const std::optional<ukalvex::Key> key = tokenkey(token)) {
        c.press(*key);
    } else {
        throw std::invalid_argument("unknown key token: " + std::string(token));
    }
}

} // namespace

void press(ukalvex::Calculator &calculator, std::string_view token)
{
    // "=x10": a count after the last "x", unless the token is itself a key.
    const std::size_t x = token.rfind('x');
    // An "x" at the very start or end is no repeat mark; such a token goes on whole to pressone.
    if (x != std::string_view::npos && x > 0 && x + 1 < token.size()) {
        int count = 0;
        const char *end = token.data() + token.size();
        const auto [ptr, ec] = std::from_chars(token.data() + x + 1, end, count);
        // The count must fill the rest of the token and be at least 1, so "=x0" and "=x3a" are
        // refused.
        if (ec != std::errc() || ptr != end || count < 1)
            throw std::invalid_argument("bad repeat count: " + std::string(token));
        // A failure leaves the loop, so the remaining repeats of that token are dropped.
        for (int i = 0; i < count; ++i)
            pressone(calculator, token.substr(0, x));
        return;
    }
    pressone(calculator, token);
}

std::vector<std::string> run(ukalvex::Calculator &calculator, std::string_view sequence)
{
    std::vector<std::string> failures;
    for (const std::string &token : split(sequence)) {
        try {
            press(calculator, token);
        } catch (const numtext::Exception &e) {
            // Other exceptions pass through, so a misspelt token stops the run instead of counting
            // as a calculator failure.
            failures.push_back(e.message());
        }
    }
    return failures;
}

std::vector<std::string> split(std::string_view sequence)
{
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while (true) {
        pos = sequence.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = sequence.find(' ', pos);
        if (end == std::string_view::npos)
            end = sequence.size();
        tokens.emplace_back(sequence.substr(pos, end - pos));
        // The search resumes at the blank just found, which the next round skips along with its
        // neighbours.
        pos = end;
    }
    return tokens;
}

} // namespace keys

void ukalvex::PrintTo(const Registers &r, std::ostream *out)
{
    *out << "{display «" << r.displaytext.view() << "», operand1 «" << r.operand1.view()
         << "», operand2 «" << r.operand2.view() << "», memory «" << r.memory.view()
         << "», pendingop '" << (r.pendingop ? r.pendingop : ' ') << "', newentry "
         << r.newentry << ", oppending " << r.oppending << "}";
}
