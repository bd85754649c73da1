#include "keys.h"

#include "numtext/numtext.h"

#include <charconv>
#include <stdexcept>

namespace keys {

namespace {

bool isentry(std::string_view token)
{
    return token.find_first_not_of("0123456789,") == std::string_view::npos;
}

void pressone(ukalvex::Calculator &c, std::string_view token)
{
    if (isentry(token)) {
        for (char ch : token) {
            if (ch == ',')
                c.btncommaClick();
            else
                c.addziffer(ch);
        }
    } else if (token == "+" || token == "-" || token == "*" || token == "/") {
        c.setoperator(token[0]);
    } else if (token == "=") {
        c.btnenter();
    } else if (token == "CL") {
        c.btnclearClick();
    } else if (token == "CE") {
        c.btnceClick();
    } else if (token == "BS") {
        c.backspaceClick();
    } else if (token == "NEG") {
        c.vorzeichenclick();
    } else if (token == "SQRT") {
        c.btnsquarerootClick();
    } else if (token == "%") {
        c.btnprozentClick();
    } else if (token == "DM>EUR") {
        c.kalvexClick();
    } else if (token == "EUR>DM") {
        c.eurodmClick();
    } else if (token == "R2") {
        c.btnround1Click();
    } else if (token == "R0") {
        c.btnround2Click();
    } else if (token == "MC") {
        c.btnmcClick();
    } else if (token == "MR") {
        c.btnmrClick();
    } else if (token == "MS") {
        c.btnmsClick();
    } else if (token == "M+") {
        c.btnmplusClick();
    } else if (token == "SWAP") {
        numtext::setdecimalsep(numtext::decimalsep() == ',' ? '.' : ',');
    } else {
        throw std::invalid_argument("unknown key token: " + std::string(token));
    }
}

} // namespace

void press(ukalvex::Calculator &calculator, std::string_view token)
{
    // "=x10": a count after the last "x", unless the token is itself a key.
    const std::size_t x = token.rfind('x');
    if (x != std::string_view::npos && x > 0 && x + 1 < token.size()) {
        int count = 0;
        const char *end = token.data() + token.size();
        const auto [ptr, ec] = std::from_chars(token.data() + x + 1, end, count);
        if (ec != std::errc() || ptr != end || count < 1)
            throw std::invalid_argument("bad repeat count: " + std::string(token));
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
        pos = end;
    }
    return tokens;
}

std::string forseparator(std::string_view text, char separator)
{
    std::string out(text);
    if (separator == ',')
        return out;
    for (char &ch : out) {
        if (ch == ',')
            ch = '.';
        else if (ch == '.')
            ch = ',';
    }
    return out;
}

} // namespace keys

void ukalvex::PrintTo(const Registers &r, std::ostream *out)
{
    *out << "{display «" << r.displaytext.view() << "», operand1 «" << r.operand1.view()
         << "», operand2 «" << r.operand2.view() << "», memory «" << r.memory.view()
         << "», pendingop '" << (r.pendingop ? r.pendingop : ' ') << "', newentry "
         << r.newentry << ", oppending " << r.oppending << "}";
}
