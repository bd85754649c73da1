#pragma once

#include <QIcon>

// The program's icon: the window icon's 32 x 32 picture, the same picture
// at 16 pixels and drawn again for 48.
QIcon smallprogramicon(); // the 32 x 32 picture alone
QIcon fullprogramicon();  // every size
