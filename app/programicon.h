#pragma once

#include <QIcon>

// The program's icon: the window icon's 32 x 32 picture and the same
// picture at 48, 64, 128 and 256 pixels.
QIcon smallprogramicon(); // the 32 x 32 picture alone
QIcon fullprogramicon();  // every size
