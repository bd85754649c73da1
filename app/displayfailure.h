#pragma once

// Where no window system can be reached, Qt ends the program with an
// abort, a core dump and its advice to reinstall the program. Once this
// has run, the program prints "kalvex: cannot open display" with the
// display it was given and ends with exit code 1 instead. To be called
// before the application object is made.
void catchdisplayfailure();
