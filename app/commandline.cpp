#include "commandline.h"

#include "kalvexversion.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr char usage[] =
    "Usage: kalvex [--help | --version]\n"
    "A pocket calculator for Deutsche Mark and euro (1 euro = 1.95583 DM).\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

// Output that cannot be written (a full disk, a closed pipe) must not end
// with the exit code of success.
int print(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fputs("kalvex: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> readcommandline(int argc, char *argv[])
{
    std::string_view asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument != "--help" && argument != "--version") {
            std::fprintf(stderr, "kalvex: unknown option '%s'\n", argv[i]);
            std::fputs(usage, stderr);
            return 2;
        }
        if (asked.empty())
            asked = argument;
    }
    if (asked == "--help")
        return print(usage);
    if (asked == "--version")
        return print(std::string("kalvex ") + kalvexversion + "\n");
    return std::nullopt;
}
