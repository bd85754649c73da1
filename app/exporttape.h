#pragma once

#include <QString>

// Writes the tape kept at `tape` to `file` without opening a window: plain
// text if the file's name ends in ".txt", CSV otherwise, in the user's
// language and notation. The file is replaced whole or not at all. Returns
// the exit code: 0 when written, 1 when the file could not be written, 3
// when there is no tape; the last two with a line on standard error.
int exporttape(const QString &file, const QString &tape);
