#pragma once

#include <QColor>

// Contrast between two colours as WCAG 2.x measures it, and the rule that
// keeps the fixed colours of the captions, glyphs and display digits
// readable on whatever palette the desktop gives the buttons.

// 0 for black to 1 for white, from the linearised sRGB channels.
double relativeluminance(const QColor &colour);
// From 1:1 for equal luminance to 21:1 for black on white, either order.
double contrastratio(const QColor &a, const QColor &b);

inline constexpr double readablecontrast = 4.5;

// `ink` itself when it stands out from `ground` by at least 4.5:1.
// Otherwise the colour of the same hue and saturation nearest to it that
// does: lighter on a dark ground, darker on a light one. A ground is dark
// when white stands out from it more than black does; white then reaches
// at least 4.58:1, and so does black on a light ground.
QColor readableink(const QColor &ink, const QColor &ground);
