/*
 * Reads the arguments once from left to right and gathers what they ask for in a CommandLine. The
 * first argument it refuses ends the reading at once with exit code 2. Help and version are
 * printed only after the loop, so a wrong argument behind "--help" still wins over the help.
 * Messages are looked up in the translator as they are printed, with the English literal as the
 * fallback.
 */
#include "commandline.h"

#include "kalvexversion.h"

#include <QString>
#include <QTranslator>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Has to equal the literal context in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// the text stays English.
constexpr char context[] = "CommandLine";

constexpr char usage[] = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: kalvex [--help | --version | --currency CODE | --export-tape FILE]\n"
    "A pocket calculator for Deutsche Mark and euro (1 euro = 1.95583 DM).\n"
    "\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "  --currency CODE     convert between the euro and the currency of that\n"
    "                      code (ATS, BEF, BGN, CYP, DEM, EEK, ESP, FIM, FRF,\n"
    "                      GRD, HRK, IEP, ITL, LTL, LUF, LVL, MTL, NLG, PTE,\n"
    "                      SIT, SKK) for this run, without keeping the choice\n"
    "  --export-tape FILE  write the tape to FILE (CSV, or plain text if FILE\n"
    "                      ends in .txt) and exit\n");

std::string translated(const QTranslator &messages, const char *text)
{
    // The translator answers with an empty string for a text it does not know, and for any text
    // when nothing is loaded.
    const QString translation = messages.translate(context, text);
    return translation.isEmpty() ? std::string(text) : translation.toStdString();
}

// Output that cannot be written (a full disk, a closed pipe) must not end
// with the exit code of success.
int print(const QTranslator &messages, std::string_view text)
{
    // A short text can sit in stdio's buffer after fwrite has reported success; the flush brings a
    // full disk to light while the exit code can still change.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fputs(translated(messages, QT_TRANSLATE_NOOP("CommandLine",
                                                          "kalvex: cannot write to standard output\n"))
                       .c_str(),
                   stderr);
        return 1;
    }
    return 0;
}

// The argument is quoted byte for byte, whatever its encoding.
std::string quoting(const QTranslator &messages, const char *text, std::string_view argument)
{
    std::string line = translated(messages, text);
    // Works on bytes, as a detour through QString would alter an argument that is not valid UTF-8.
    // A translation without "%1" is printed as it stands.
    if (const std::size_t at = line.find("%1"); at != std::string::npos)
        line.replace(at, 2, argument);
    return line;
}

// Codes are written in capitals; "ats" means ATS as well.
const ukalvex::Currency *currencyof(std::string_view code)
{
    // Only a to z are changed, independent of the locale; other bytes reach the lookup as typed.
    std::string upper(code);
    for (char &ch : upper)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    return ukalvex::findcurrency(upper);
}

} // namespace

CommandLine readcommandline(int argc, char *argv[], const QTranslator &messages)
{
    constexpr std::string_view currencyoption = "--currency";
    CommandLine read;
    std::string_view asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The bounds test must come before the look at the next argument. Without a file name, or
        // with an empty one, the option falls through to the unknown ones below and ends with 2.
        if (argument == "--export-tape" && i + 1 < argc && argv[i + 1][0] != '\0') {
            if (asked.empty())
                asked = argument;
            read.exportto = argv[++i];
            continue;
        }
        if (argument == currencyoption || argument.starts_with(std::string(currencyoption) + '=')) {
            std::string_view code;
            // In "--currency=ATS" the option takes 10 characters and "=" one, so the code starts
            // at index 11. Given twice, the last currency holds.
            if (argument.size() > currencyoption.size())
                code = argument.substr(currencyoption.size() + 1);
            else if (i + 1 < argc)
                code = argv[++i];
            else {
                std::fputs(translated(messages, QT_TRANSLATE_NOOP("CommandLine",
                               "kalvex: --currency needs a currency code, such as ATS or BGN\n"))
                               .c_str(),
                           stderr);
                read.exitcode = 2;
                return read;
            }
            read.currency = currencyof(code);
            if (!read.currency) {
                std::fputs(quoting(messages, QT_TRANSLATE_NOOP("CommandLine",
                               "kalvex: '%1' is not a currency Kalvex converts; 'kalvex --help' "
                               "lists the codes\n"),
                               code)
                               .c_str(),
                           stderr);
                read.exitcode = 2;
                return read;
            }
            continue;
        }
        if (argument != "--help" && argument != "--version") {
            std::fputs(quoting(messages,
                               QT_TRANSLATE_NOOP("CommandLine", "kalvex: unknown option '%1'\n"),
                               argument)
                           .c_str(),
                       stderr);
            std::fputs(translated(messages, usage).c_str(), stderr);
            read.exitcode = 2;
            return read;
        }
        // The first of help, version and export decides: "--version --help" prints the version
        // alone.
        if (asked.empty())
            asked = argument;
    }
    if (asked == "--help")
        read.exitcode = print(messages, translated(messages, usage));
    else if (asked == "--version")
        read.exitcode = print(messages, std::string("kalvex ") + kalvexversion + "\n");
    // With "--help --export-tape FILE" the loop has stored FILE although help was asked for first;
    // no export may be left over.
    if (asked != "--export-tape")
        read.exportto.clear();
    return read;
}
