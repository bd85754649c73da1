/*
 * Supplies the tape's wording in the user's language and locale: heading() turns seconds since the
 * epoch into local date and time, and writing() bundles it with the separator and the translated
 * column names.
 */
#include "window/tapewords.h"

#include <QDateTime>
#include <QLocale>

QString TapeWords::heading(std::int64_t made)
{
    const QLocale locale;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(made);
    return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(when.time(), QLocale::ShortFormat);
}

ukalvex::TapeWriting TapeWords::writing(char decimalsep)
{
    ukalvex::TapeWriting writing;
    writing.decimalsep = decimalsep;
    writing.columns = {tr("Date and time").toStdString(), tr("Calculation").toStdString(),
                       tr("Result").toStdString(), tr("Unit").toStdString(),
                       tr("Note").toStdString()};
    // Captures nothing, so it stays valid after this call returns.
    writing.heading = [](std::int64_t made) { return heading(made).toStdString(); };
    return writing;
}
