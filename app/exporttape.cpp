/*
 * Loads the kept tape, renders it in memory as one text and writes that in a single go. Each
 * failure is reported through say and has its own exit code.
 */
#include "exporttape.h"

#include "numtext/numtext.h"
#include "calculator/tape.h"
#include "tape/tapefile.h"
#include "window/tapewords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

void say(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

int exporttape(const QString &file, const QString &tape)
{
    // Tested before the output is opened, so a missing tape leaves an existing file untouched.
    if (!QFileInfo::exists(tape)) {
        say(QCoreApplication::translate("CommandLine", "kalvex: there is no tape to export at %1")
                 .arg(tape));
        return 3;
    }
    ukalvex::Tape kept;
    kept.addolder(TapeFile(tape.toStdString()).load().entries);
    const ukalvex::TapeWriting writing = TapeWords::writing(numtext::loaddecimalsep());
    // Case does not count: "tape.TXT" gives plain text too.
    const std::string text = file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                                 ? ukalvex::tapeplaintext(kept.entries(), writing)
                                 : ukalvex::tapecsv(kept.entries(), writing);
    QSaveFile out(file);
    // QSaveFile writes to a temporary file that only commit renames to the target, so commit comes
    // last and runs only after a complete write.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit()) {
        say(QCoreApplication::translate("CommandLine", "kalvex: cannot write %1: %2")
                 .arg(file, out.errorString()));
        return 1;
    }
    return 0;
}
