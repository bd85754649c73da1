#include "commandline.h"

#include "kalvexversion.h"

#include <QString>
#include <QTranslator>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr char context[] = "CommandLine";

constexpr char usage[] = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: kalvex [--help | --version | --export-tape FILE]\n"
    "A pocket calculator for Deutsche Mark and euro (1 euro = 1.95583 DM).\n"
    "\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "  --export-tape FILE  write the tape to FILE (CSV, or plain text if FILE\n"
    "                      ends in .txt) and exit\n");

std::string translated(const QTranslator &messages, const char *text)
{
    const QString translation = messages.translate(context, text);
    return translation.isEmpty() ? std::string(text) : translation.toStdString();
}

// Output that cannot be written (a full disk, a closed pipe) must not end
// with the exit code of success.
int print(const QTranslator &messages, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fputs(translated(messages, QT_TRANSLATE_NOOP("CommandLine",
                                                          "kalvex: cannot write to standard output\n"))
                       .c_str(),
                   stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> readcommandline(int argc, char *argv[], const QTranslator &messages,
                                   std::string &exportto)
{
    std::string_view asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--export-tape" && i + 1 < argc && argv[i + 1][0] != '\0') {
            if (asked.empty())
                asked = argument;
            exportto = argv[++i];
            continue;
        }
        if (argument != "--help" && argument != "--version") {
            // The argument is quoted byte for byte, whatever its encoding.
            std::string unknown = translated(
                messages, QT_TRANSLATE_NOOP("CommandLine", "kalvex: unknown option '%1'\n"));
            if (const std::size_t at = unknown.find("%1"); at != std::string::npos)
                unknown.replace(at, 2, argument);
            std::fputs(unknown.c_str(), stderr);
            std::fputs(translated(messages, usage).c_str(), stderr);
            return 2;
        }
        if (asked.empty())
            asked = argument;
    }
    if (asked == "--help")
        return print(messages, translated(messages, usage));
    if (asked == "--version")
        return print(messages, std::string("kalvex ") + kalvexversion + "\n");
    if (asked != "--export-tape")
        exportto.clear();
    return std::nullopt;
}
