#pragma once

#include "window/tfkalvex.h"

#include "calculator/key.h"

#include <QKeyCombination>
#include <QSize>

#include <array>

// One button of the key pad as it is laid out. Positions are measured from
// the key pad's top-left corner inside its client edge; every button is 25
// high.
struct KeyDef {
    SpeedButton *TFkalvex::*field;
    const char *name;
    ukalvex::Key key; // what a click on it presses
    int left;
    int top;
    int width;
    const char *caption; // empty for the two glyph buttons
    int bluebold;        // the height of its own blue bold font; 0 for the form font
    // Both in English, translated in the context "Keypad" when the button
    // is made.
    const char *hint; // empty for none
    const char *spokenname;
    // The key that presses it beside the typed characters; none for the
    // keys that are typed.
    QKeyCombination shortcut = Qt::Key_unknown;
};

inline constexpr int keyheight = 25;

extern const std::array<KeyDef, 30> keypad;

// The room the buttons take inside the key pad's client edge: the table's
// extents and the margin right of and below them.
QSize keypadsize();
