#pragma once

#include <QString>

// The title of the program's message boxes: the program file's name
// without its directory, cut at its first ".", every character after the
// first in lower case ("/opt/KALVEX.BIN" gives "Kalvex").
QString applicationtitle(const QString &programpath);

// A failure's message as the message box shows it: "." is appended when
// the last character sorts after "." ("ist kein Wert" gets one, "Fehler!"
// and "Ende." do not).
QString failuremessage(const QString &message);
