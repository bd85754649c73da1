#pragma once

#include "calculator/tape.h"

#include <QCoreApplication>

#include <deque>

class QPagedPaintDevice;

// The tape on paper as an adding machine's strip: a column 80 mm wide in
// the middle of each page, the title and the date printed at its head, then
// the entries as the panel shows them, results right-aligned in one column,
// each group under its heading with the date and time, each note below its
// entry. A strip longer than a page goes on on the next.
class TapeStrip {
    Q_DECLARE_TR_FUNCTIONS(TapeStrip)

public:
    // Prints on a printer or a PDF writer that has not been painted on yet.
    static void print(QPagedPaintDevice *device, const std::deque<ukalvex::TapeEntry> &entries,
                      char decimalsep);
};
