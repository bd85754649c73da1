#pragma once

#include "calculator/tapewriting.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// The words and formats a written or shown tape uses, in the user's
// language and locale.
class TapeWords {
    Q_DECLARE_TR_FUNCTIONS(TapeWords)

public:
    // «Freitag, 1. Januar 2027, 14:32»: the locale's long date and short
    // time.
    static QString heading(std::int64_t made);
    // The column titles, the headings and the notation of `decimalsep`.
    static ukalvex::TapeWriting writing(char decimalsep);
};
