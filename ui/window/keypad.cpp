/*
 * Holds the key pad as one constant table, with each button's place, texts, calculator key and,
 * for some, a shortcut, and works out from it how large the pad must be. An entry names its button
 * by a pointer to a member of the window class, so code that walks the table can reach the
 * window's own button fields without a branch per key. The size comes from the same coordinates
 * that the entries carry, so moving or widening a key here changes the pad's size with it where
 * that key is outermost. Nothing here changes while the program runs.
 */
#include "window/keypad.h"

#include <QtGlobal>

using ukalvex::Key;

// The entries go row by row from the top, each row from left to right: 7 keys at top 18, 7 at 58,
// 8 at 98 and 8 at 138. The array's length is fixed: a further key needs the 30 raised, and an
// entry taken out without lowering it leaves a blank one at the end. QT_TRANSLATE_NOOP only marks
// a text for translation; whoever shows it has to look it up in the context "Keypad".
const std::array<KeyDef, 30> keypad{{
    {&TFkalvex::btnmc, "btnmc", Key::memoryclear, 16, 18, 30, "MC", 13,
     QT_TRANSLATE_NOOP("Keypad", "clear memory"), QT_TRANSLATE_NOOP("Keypad", "clear memory"), Qt::Key_F5},
    {&TFkalvex::SpeedButton7, "SpeedButton7", Key::digit7, 56, 18, 30, "7", 0, "", "7"},
    {&TFkalvex::SpeedButton8, "SpeedButton8", Key::digit8, 96, 18, 30, "8", 0, "", "8"},
    {&TFkalvex::SpeedButton9, "SpeedButton9", Key::digit9, 136, 18, 30, "9", 0, "", "9"},
    {&TFkalvex::btndivide, "btndivide", Key::dividedby, 176, 18, 30, "/", 13,
     "", QT_TRANSLATE_NOOP("Keypad", "divided by")},
    {&TFkalvex::btnsquareroot, "btnsquareroot", Key::squareroot, 216, 18, 30, "", 8,
     QT_TRANSLATE_NOOP("Keypad", "key @"), QT_TRANSLATE_NOOP("Keypad", "square root")},
    {&TFkalvex::kalvex, "kalvex", Key::dmtoeuro, 256, 18, 95, "DM => EURO", 13,
     "", QT_TRANSLATE_NOOP("Keypad", "DM to euro"), Qt::CTRL | Qt::Key_E},
    {&TFkalvex::btnmr, "btnmr", Key::memoryrecall, 16, 58, 30, "MR", 13,
     QT_TRANSLATE_NOOP("Keypad", "read memory"), QT_TRANSLATE_NOOP("Keypad", "memory recall"), Qt::Key_F6},
    {&TFkalvex::SpeedButton4, "SpeedButton4", Key::digit4, 56, 58, 30, "4", 0, "", "4"},
    {&TFkalvex::SpeedButton5, "SpeedButton5", Key::digit5, 96, 58, 30, "5", 0, "", "5"},
    {&TFkalvex::SpeedButton6, "SpeedButton6", Key::digit6, 136, 58, 30, "6", 0, "", "6"},
    {&TFkalvex::btnmultiply, "btnmultiply", Key::times, 176, 58, 30, "*", 21,
     "", QT_TRANSLATE_NOOP("Keypad", "times")},
    {&TFkalvex::btnprozent, "btnprozent", Key::percent, 216, 58, 30, "%", 13,
     "", QT_TRANSLATE_NOOP("Keypad", "percent")},
    {&TFkalvex::eurodm, "eurodm", Key::eurotodm, 256, 58, 95, "EURO => DM", 13,
     "", QT_TRANSLATE_NOOP("Keypad", "euro to DM"), Qt::CTRL | Qt::Key_D},
    {&TFkalvex::btnms, "btnms", Key::memorystore, 16, 98, 30, "MS", 13,
     QT_TRANSLATE_NOOP("Keypad", "store in memory"), QT_TRANSLATE_NOOP("Keypad", "store in memory"), Qt::Key_F7},
    {&TFkalvex::SpeedButton1, "SpeedButton1", Key::digit1, 56, 98, 30, "1", 0, "", "1"},
    {&TFkalvex::SpeedButton2, "SpeedButton2", Key::digit2, 96, 98, 30, "2", 0, "", "2"},
    {&TFkalvex::SpeedButton3, "SpeedButton3", Key::digit3, 136, 98, 30, "3", 0, "", "3"},
    {&TFkalvex::btnminus, "btnminus", Key::minus, 176, 98, 30, "-", 27,
     "", QT_TRANSLATE_NOOP("Keypad", "minus")},
    {&TFkalvex::btnclear, "btnclear", Key::clear, 216, 98, 30, "CL", 13,
     QT_TRANSLATE_NOOP("Keypad", "clear"), QT_TRANSLATE_NOOP("Keypad", "clear")},
    {&TFkalvex::backspace, "backspace", Key::backspace, 256, 98, 25, "", 0,
     "", QT_TRANSLATE_NOOP("Keypad", "backspace")},
    {&TFkalvex::btnequals, "btnequals", Key::equals, 291, 98, 60, "=", 27,
     "", QT_TRANSLATE_NOOP("Keypad", "equals")},
    {&TFkalvex::btnmplus, "btnmplus", Key::memoryadd, 16, 138, 30, "M+", 13,
     QT_TRANSLATE_NOOP("Keypad", "add to memory"), QT_TRANSLATE_NOOP("Keypad", "add to memory"), Qt::Key_F8},
    {&TFkalvex::SpeedButton0, "SpeedButton0", Key::digit0, 56, 138, 30, "0", 0, "", "0"},
    {&TFkalvex::btncomma, "btncomma", Key::separator, 96, 138, 30, ",", 0,
     "", QT_TRANSLATE_NOOP("Keypad", "decimal separator")},
    {&TFkalvex::btnneg, "btnneg", Key::changesign, 136, 138, 30, "+/-", 0,
     "", QT_TRANSLATE_NOOP("Keypad", "change sign"), Qt::Key_F9},
    {&TFkalvex::btnplus, "btnplus", Key::plus, 176, 138, 30, "+", 21,
     "", QT_TRANSLATE_NOOP("Keypad", "plus")},
    {&TFkalvex::btnce, "btnce", Key::clearentry, 216, 138, 30, "CE", 13,
     QT_TRANSLATE_NOOP("Keypad", "clear entry"), QT_TRANSLATE_NOOP("Keypad", "clear entry")},
    {&TFkalvex::btnround1, "btnround1", Key::roundcents, 256, 138, 50, "..x,xx", 13,
     QT_TRANSLATE_NOOP("Keypad", "round"), QT_TRANSLATE_NOOP("Keypad", "round to cents"), Qt::CTRL | Qt::Key_2},
    {&TFkalvex::btnround2, "btnround2", Key::roundwhole, 311, 138, 40, "..x", 13,
     QT_TRANSLATE_NOOP("Keypad", "round"), QT_TRANSLATE_NOOP("Keypad", "round to whole number"), Qt::CTRL | Qt::Key_0},
}};

QSize keypadsize()
{
    // Less room than left of and above the buttons, where the bevels are.
    constexpr QSize margin(13, 14);
    // A default QSize is -1 by -1, so the first key's corner replaces it.
    QSize extents;
    for (const KeyDef &def : keypad)
        extents = extents.expandedTo(QSize(def.left + def.width, def.top + keyheight));
    // The right edge is at 351, reached by 256 + 95, 291 + 60 and 311 + 40, so the pad is 351 + 13
    // = 364 wide; its height is 138 + keyheight + 14.
    return extents + margin;
}
