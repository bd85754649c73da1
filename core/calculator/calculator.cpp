#include "calculator/calculator.h"

#include "calculator/entry.h"
#include "calculator/exactconversion.h"
#include "calculator/factors.h"
#include "calculator/memorytext.h"
#include "calculator/pastedamount.h"
#include "calculator/tapeentry.h"
#include "numtext/numtext.h"

#include <cassert>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace ukalvex {

namespace {

constexpr char none = '\0';
constexpr std::size_t displaylength = 20;

[[maybe_unused]] bool isoperator(char ch)
{
    return ch == '*' || ch == '+' || ch == '-' || ch == '/';
}

} // namespace

Calculator::Calculator(CalculatorView *view, char decimalsep)
    : view_(view), decimalsep_(decimalsep)
{
}

numtext::Extended Calculator::parse(const RegisterText &text) const
{
    return numtext::parsenumber(text.view(), decimalsep_);
}

std::string Calculator::format(numtext::Extended value) const
{
    return numtext::formatgeneral(value, decimalsep_);
}

void Calculator::setcaption(std::string caption)
{
    caption_ = std::move(caption);
    if (view_)
        view_->setdisplaycaption(caption_);
}

void Calculator::setmemoryrecallenabled(bool enabled)
{
    memoryrecallenabled_ = enabled;
    if (view_)
        view_->setmemoryrecallenabled(enabled);
}

// Over-long results end here rather than in a separate limit check, so every
// operation that shows a number shares the one 20-character rule.
void Calculator::showdisplay()
{
    if (r_.displaytext.size() > displaylength) {
        showerror();
        return;
    }
    setcaption(std::string(r_.displaytext.view()) + ' ');
}

// The caption keeps "error " while the registers already hold a cleared
// calculation; the memory survives.
void Calculator::showerror()
{
    shownerror_ = true;
    setcaption("error ");
    r_.pendingop = none;
    r_.displaytext = "0";
    r_.operand1 = "0";
    r_.operand2 = "0";
    r_.newentry = true;
    r_.oppending = false;
}

void Calculator::press(Key key)
{
    const Registers before = r_;
    shownerror_ = false;
    try {
        run(key);
    } catch (const numtext::Exception &) {
        // The calculation failed as surely as one that shows the error
        // state: the tape says so, and the shell shows the message.
        record(key, before, true);
        throw;
    }
    if (key == Key::clear)
        tape_.startgroup();
    record(key, before, shownerror_);
}

std::int64_t CalculatorView::now() const
{
    return systemtime();
}

std::int64_t CalculatorView::systemtime()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Calculator::record(Key key, const Registers &before, bool failed)
{
    if (std::optional<TapeEntry> entry =
            tapeentry(key, before, r_, failed, tapecurrency(*currency_))) {
        entry->time = view_ ? view_->now() : CalculatorView::systemtime();
        const TapeEntry &kept = tape_.add(std::move(*entry));
        if (view_)
            view_->addtapeentry(kept);
    }
}

void Calculator::run(Key key)
{
    switch (key) {
    case Key::digit0: case Key::digit1: case Key::digit2: case Key::digit3: case Key::digit4:
    case Key::digit5: case Key::digit6: case Key::digit7: case Key::digit8: case Key::digit9:
        addziffer(char('0' + (int(key) - int(Key::digit0))));
        break;
    case Key::separator: btncommaClick(); break;
    case Key::plus: setoperator('+'); break;
    case Key::minus: setoperator('-'); break;
    case Key::times: setoperator('*'); break;
    case Key::dividedby: setoperator('/'); break;
    case Key::equals: btnenter(); break;
    case Key::percent: btnprozentClick(); break;
    case Key::squareroot: btnsquarerootClick(); break;
    case Key::changesign: vorzeichenclick(); break;
    case Key::clear: btnclearClick(); break;
    case Key::clearentry: btnceClick(); break;
    case Key::backspace: backspaceClick(); break;
    case Key::dmtoeuro: kalvexClick(); break;
    case Key::eurotodm: eurodmClick(); break;
    case Key::roundcents: btnround1Click(); break;
    case Key::roundwhole: btnround2Click(); break;
    case Key::memoryclear: btnmcClick(); break;
    case Key::memoryrecall: btnmrClick(); break;
    case Key::memorystore: btnmsClick(); break;
    case Key::memoryadd: btnmplusClick(); break;
    }
}

void Calculator::btnclearClick()
{
    r_.pendingop = none;
    r_.displaytext = "0";
    r_.operand1 = "0";
    r_.operand2 = "0";
    showdisplay();
    r_.newentry = true;
    r_.oppending = false;
}

// Keeps the pending operation so that it can still be completed.
void Calculator::btnceClick()
{
    r_.displaytext = "0";
    r_.newentry = true;
    showdisplay();
}

// A digit typed while a new number is due starts it, "0" included, and a
// lone "0" being typed gives way to the next digit, so that an amount such as
// 0,50 can be typed after an operator and no leading zeros appear.
void Calculator::addziffer(char ch)
{
    assert(ch >= '0' && ch <= '9');
    if (r_.newentry || r_.displaytext.view() == "0") {
        r_.displaytext = std::string_view(&ch, 1);
        r_.newentry = false;
    } else {
        // Equality, not "at least": a longer text left by a sign change
        // still takes digits, up to the display rule.
        if (r_.displaytext.size() == entrylength)
            return;
        r_.displaytext.append(ch);
    }
    showdisplay();
}

// The separator typed while a new number is due starts that number as "0"
// and the separator; otherwise it extends the number being typed, once.
void Calculator::btncommaClick()
{
    if (r_.newentry) {
        r_.displaytext = "0";
    } else {
        if (hasdecimalsep())
            return;
        if (r_.displaytext.size() == entrylength)
            return;
    }
    r_.displaytext.append(decimalsep_);
    r_.newentry = false;
    showdisplay();
}

bool Calculator::hasdecimalsep() const
{
    return r_.displaytext.view().find(decimalsep_) != std::string_view::npos;
}

void Calculator::backspaceClick()
{
    if (r_.newentry)
        return;
    if (r_.displaytext.size() == 1) {
        btnceClick();
        return;
    }
    r_.displaytext.removelast();
    if (!r_.displaytext.empty() && r_.displaytext.back() == decimalsep_)
        r_.displaytext.removelast();
    showdisplay();
}

// The conversions and roundings catch nothing: a failure reaches the caller
// with newentry already set and everything else as it was.
void Calculator::converttofixed(const numtext::Image *factor, int decimals)
{
    r_.newentry = true;
    numtext::Extended v = parse(r_.displaytext);
    if (factor)
        v = numtext::multiply(v, numtext::fromimage(*factor));
    r_.displaytext = numtext::formatfixed(v, decimals, decimalsep_);
    showdisplay();
}

void Calculator::setcurrency(const Currency &currency, Rounding rounding)
{
    currency_ = &currency;
    // Only a currency whose law knows the second rounding keeps it.
    rounding_ = currency.roundsup ? rounding : Rounding::halfup;
}

// The Deutsche Mark converts as the calculator always has, by its two
// extended factors; every other currency exactly as the regulation does.
// Where the two differ for the Mark (50000000638,43 DM gives
// 25564594386,24 EUR, the regulation ...,23), the factors hold.
void Calculator::kalvexClick()
{
    if (currency_ == &deutschemark) {
        converttofixed(&dmtoeuroimage, 2);
        return;
    }
    r_.newentry = true;
    r_.displaytext = toeuro(r_.displaytext.view(), *currency_, rounding_, decimalsep_);
    showdisplay();
}

void Calculator::eurodmClick()
{
    if (currency_ == &deutschemark) {
        converttofixed(&eurotodmimage, 2);
        return;
    }
    r_.newentry = true;
    r_.displaytext = fromeuro(r_.displaytext.view(), *currency_, decimalsep_);
    showdisplay();
}

void Calculator::btnround1Click()
{
    converttofixed(nullptr, 2);
}

void Calculator::btnround2Click()
{
    converttofixed(nullptr, 0);
}

void Calculator::setoperator(char ch)
{
    assert(isoperator(ch));
    // A second number typed since the last operator completes that operation
    // first: the calculator works strictly left to right. If that evaluation
    // fails, the error state has cleared the registers and the new operator
    // still becomes pending on them.
    if (r_.oppending && !r_.newentry)
        btnenter();
    r_.oppending = true;
    r_.newentry = true;
    r_.operand1 = r_.displaytext;
    r_.pendingop = ch;
}

void Calculator::btnenter()
{
    r_.newentry = true;
    if (r_.pendingop == none)
        return;
    // The first "=" takes the shown number as the second operand; every
    // further one takes the shown result as the first and repeats the last
    // operator with the same second operand.
    if (r_.oppending)
        r_.operand2 = r_.displaytext;
    else
        r_.operand1 = r_.displaytext;
    try {
        const numtext::Extended a = parse(r_.operand1);
        const numtext::Extended b = parse(r_.operand2);
        numtext::Extended result = 0;
        switch (r_.pendingop) {
        case '*': result = numtext::multiply(a, b); break;
        case '+': result = numtext::add(a, b); break;
        case '-': result = numtext::subtract(a, b); break;
        case '/': result = numtext::divide(a, b); break;
        }
        r_.displaytext = format(result);
    } catch (const numtext::Exception &) {
        showerror();
        return;
    }
    r_.oppending = false;
    showdisplay();
}

// A percentage of the first operand; the pending operation stays, so the
// following "=" takes the percentage as its second operand.
void Calculator::btnprozentClick()
{
    r_.newentry = true;
    if (r_.oppending) {
        try {
            const numtext::Extended product =
                numtext::multiply(parse(r_.displaytext), parse(r_.operand1));
            r_.displaytext = format(
                numtext::multiply(product, numtext::fromimage(percentimage)));
        } catch (const numtext::Exception &) {
            showerror();
            return;
        }
    } else {
        r_.displaytext = "0";
    }
    showdisplay();
}

void Calculator::btnsquarerootClick()
{
    r_.newentry = true;
    try {
        const numtext::Extended x = parse(r_.displaytext);
        // Negative zero is not below zero; its root is zero.
        if (x < 0) {
            showerror();
            return;
        }
        r_.displaytext = format(numtext::squareroot(x));
    } catch (const numtext::Exception &) {
        showerror();
        return;
    }
    showdisplay();
}

// Catches nothing and leaves newentry alone, so a number being typed can be
// continued after its sign was changed. Re-formatting drops trailing zeros
// and a trailing separator.
void Calculator::vorzeichenclick()
{
    r_.displaytext = format(-parse(r_.displaytext));
    showdisplay();
}

// Clearing the memory and storing or adding to it also make a repeated "="
// work with a second operand of 0.
void Calculator::btnmcClick()
{
    r_.newentry = true;
    r_.memory = "0";
    setmemoryrecallenabled(false);
    r_.operand2 = "0";
}

void Calculator::btnmrClick()
{
    r_.newentry = true;
    r_.displaytext = r_.memory;
    showdisplay();
}

void Calculator::btnmsClick()
{
    r_.newentry = true;
    r_.memory = r_.displaytext;
    setmemoryrecallenabled(true);
    r_.operand2 = "0";
}

void Calculator::btnmplusClick()
{
    r_.newentry = true;
    std::string sum;
    try {
        sum = format(numtext::add(parse(r_.memory), parse(r_.displaytext)));
    } catch (const numtext::Exception &) {
        showerror();
        return;
    }
    r_.memory = fitmemorytext(sum, decimalsep_);
    setmemoryrecallenabled(true);
    r_.operand2 = "0";
}

bool Calculator::recalltapeentry(std::size_t index)
{
    if (index >= tape_.entries().size() || tape_.entries()[index].failed())
        return false;
    r_.newentry = true;
    r_.displaytext = innotation(tape_.entries()[index].result(), decimalsep_);
    showdisplay();
    return true;
}

// Like memory recall, a pending operation stays pending and takes the
// pasted amount as its second operand.
bool Calculator::paste(std::string_view text)
{
    const std::optional<std::string> amount = pastedamount(text, decimalsep_, *currency_);
    if (!amount)
        return false;
    r_.newentry = true;
    r_.displaytext = *amount;
    showdisplay();
    return true;
}

} // namespace ukalvex
