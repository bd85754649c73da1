#pragma once

// Where no window system can be reached, Qt ends the program with an
// abort, a core dump and its advice to reinstall the program, and the
// libraries of each window system it tried print their own complaints
// first (libwayland's about XDG_RUNTIME_DIR, for one). From
// catchdisplayfailure until displayopened, what is written to standard
// error is held back: when no display opens, the program prints the one
// line "kalvex: cannot open display" with the display it was given and
// ends with exit code 1; when one opens, what was held back is written out
// as it came.
void catchdisplayfailure();
void displayopened();
