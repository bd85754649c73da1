#pragma once

#include <QGlyphRun>
#include <QRawFont>

class QFont;
class QString;

// The faces the captions are drawn in. Each face is matched against the
// font configuration once, at the first size asked for; every other size
// is drawn from that match, with the rendering settings it found (hinting,
// antialiasing, subpixel order), instead of matching the face again.
QRawFont captionfont(const QFont &font);

// The line height of a caption in `face`, as QFontMetrics::height gives it.
int captionheight(const QRawFont &face);

// A caption's glyphs on one line from the origin along the baseline, with
// the face's kerning, where Qt's own text layout places them, and how far
// the line reaches.
struct CaptionLine {
    QGlyphRun glyphs;
    qreal advance = 0;
};
CaptionLine captionline(const QRawFont &face, const QString &caption);
