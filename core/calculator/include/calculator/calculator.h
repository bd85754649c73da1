#pragma once

#include "calculator/currency.h"
#include "calculator/key.h"
#include "calculator/registertext.h"
#include "calculator/tape.h"

#include "numtext/numtext.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ukalvex {

// The calculation's registers. Texts hold number texts in the current
// decimal separator's notation, or whatever entry left there.
struct Registers {
    RegisterText displaytext;
    RegisterText operand1;
    RegisterText operand2;
    RegisterText memory;
    char pendingop = '\0'; // '*', '+', '-', '/' or none
    bool newentry = false;
    bool oppending = false;

    bool operator==(const Registers &) const = default;
};

// What the calculator shows: the display caption, whether memory recall
// can be clicked, and each entry of its tape. The window implements it and
// renders; it decides nothing.
class CalculatorView {
public:
    virtual void setdisplaycaption(std::string_view caption) = 0;
    virtual void setmemoryrecallenabled(bool enabled) = 0;
    // A completed calculation went on the tape, as the tape keeps it.
    virtual void addtapeentry(const TapeEntry &) {}
    // The time a new entry is dated with, in seconds since 1970: the
    // system's clock.
    virtual std::int64_t now() const;
    static std::int64_t systemtime();

protected:
    ~CalculatorView() = default;
};

// The pocket calculator. Every input arrives through press; the operations
// behind it carry the names of the key-pad handlers they serve. Evaluation,
// percent, square root and memory add turn failures into the error state;
// the sign change, the conversions and the roundings let numtext::Exception
// escape with the registers as they left them.
class Calculator {
public:
    // Entry, parsing and formatting use the decimal separator given here,
    // the user's regional setting.
    Calculator(CalculatorView *view, char decimalsep);

    // For a changed regional setting: texts already in the registers keep
    // the old separator and no longer parse.
    void setdecimalsep(char decimalsep) { decimalsep_ = decimalsep; }
    char decimalsep() const { return decimalsep_; }

    // The currency the two conversions convert between the euro and, and
    // how a conversion into euro rounds. The Deutsche Mark, rounded half up,
    // until chosen.
    void setcurrency(const Currency &currency, Rounding rounding);
    const Currency &currency() const { return *currency_; }
    Rounding rounding() const { return rounding_; }

    const Registers &registers() const { return r_; }
    // The two outputs as last set.
    const std::string &caption() const { return caption_; }
    bool memoryrecallenabled() const { return memoryrecallenabled_; }

    // Runs the operation of the key, and puts the calculation it completes,
    // if any, on the tape.
    void press(Key key);

    // Every calculation completed since the start, and those read back
    // from earlier runs.
    const Tape &tape() const { return tape_; }
    // Puts entries of an earlier run before those of this one.
    void addoldertape(std::deque<TapeEntry> older) { tape_.addolder(std::move(older)); }
    // Empties the tape; until the next entry, restoretape can give it back.
    void cleartape() { tape_.clear(); }
    void restoretape(std::vector<TapeEntry> entries) { tape_.restore(std::move(entries)); }
    // Takes single entries off the tape; restoretape can give them back.
    void removetapeentries(std::span<const std::size_t> places) { tape_.remove(places); }
    bool settapenote(std::size_t place, std::string_view note)
    {
        return tape_.setnote(place, note);
    }
    // Shows the result of the tape's entry at that place as a recalled
    // number is shown, in today's decimal separator. False, and nothing
    // changed, for a failed calculation or a place beyond the tape.
    bool recalltapeentry(std::size_t index);

    // Shows the amount in a pasted text as a recalled number is shown.
    // False, and nothing changed, when the text holds no amount.
    bool paste(std::string_view text);

private:
    void btnclearClick();
    void btnceClick();

    void addziffer(char ch);
    void btncommaClick();
    void backspaceClick();

    void kalvexClick();
    void eurodmClick();
    void btnround1Click();
    void btnround2Click();

    void setoperator(char ch);
    void btnenter();
    void btnprozentClick();
    void btnsquarerootClick();
    void vorzeichenclick();

    void btnmcClick();
    void btnmrClick();
    void btnmsClick();
    void btnmplusClick();

    void run(Key key);
    void record(Key key, const Registers &before, bool failed);
    void showdisplay();
    void showerror();
    bool hasdecimalsep() const;
    void setcaption(std::string caption);
    void setmemoryrecallenabled(bool enabled);
    // Multiplies the shown number by the factor, if any, and writes the
    // product with that many decimals.
    void converttofixed(const numtext::Image *factor, int decimals);

    numtext::Extended parse(const RegisterText &text) const;
    std::string format(numtext::Extended value) const;

    Registers r_;
    CalculatorView *view_;
    char decimalsep_;
    const Currency *currency_ = &deutschemark;
    Rounding rounding_ = Rounding::halfup;
    std::string caption_;
    bool memoryrecallenabled_ = true;
    // Whether the key being pressed ended in the error state.
    bool shownerror_ = false;
    Tape tape_;
};

} // namespace ukalvex
