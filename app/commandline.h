#pragma once

#include "calculator/currency.h"

#include <optional>
#include <string>

class QTranslator;

// The program's own command line: "--version" and "--help" print to
// standard output and end the program with 0; "--currency CODE" (or
// "--currency=CODE") chooses the currency for this run, and an unknown code
// is refused with one line on standard error and 2; "--export-tape FILE"
// asks for the tape to be written to FILE; any other argument, Qt's options
// among them, is refused with the usage on standard error and 2.
// The texts are in the language of `messages`, which may be empty.
struct CommandLine {
    // The exit code when the program is to end here, nothing when it is to
    // open its window.
    std::optional<int> exitcode;
    // The currency asked for, if any.
    const ukalvex::Currency *currency = nullptr;
    // Where to write the tape instead of opening the window; empty for none.
    std::string exportto;
};
CommandLine readcommandline(int argc, char *argv[], const QTranslator &messages);
