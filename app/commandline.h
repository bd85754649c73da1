#pragma once

#include <optional>
#include <string>

class QTranslator;

// The program's own command line: "--version" and "--help" print to
// standard output and end the program with 0; "--export-tape FILE" puts
// FILE in `exportto`; any other argument, Qt's options among them, is
// refused with the usage on standard error and 2.
// The texts are in the language of `messages`, which may be empty.
// Returns the exit code when the program is to end here, nothing when it
// is to go on, opening its window or exporting the tape.
std::optional<int> readcommandline(int argc, char *argv[], const QTranslator &messages,
                                   std::string &exportto);
