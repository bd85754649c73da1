#pragma once

#include <QFont>

// The stand-in for the platform's bitmap face "System": a sans-serif face
// that Debian installs, at a character height in pixels (the em size,
// without internal leading).
QFont systemfont(int pixelheight, bool bold);
