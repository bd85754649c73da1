// Qt 6.4: every QFont at a new size is matched against the font
// configuration again, which at start-up costs more than drawing the whole
// window. The captions are drawn from one match per face. Measure the
// start-up (bench/startup_bench) against a plain QFont after each Qt
// upgrade; it can go once that costs no more.
#include "widgets/captionfont.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <cmath>

namespace {

struct Face {
    QFont font;
    QHash<int, QRawFont> sizes;
};

bool sameface(const QFont &a, const QFont &b)
{
    return a.families() == b.families() && a.weight() == b.weight() && a.style() == b.style() &&
           a.styleStrategy() == b.styleStrategy() && a.styleHint() == b.styleHint();
}

} // namespace

QRawFont captionfont(const QFont &font)
{
    // Kept for the program's whole run, so that no font is unloaded after
    // the application that loaded it has gone.
    static auto *const faces = new QList<Face>;
    for (Face &face : *faces) {
        if (!sameface(face.font, font))
            continue;
        if (const auto found = face.sizes.constFind(font.pixelSize()); found != face.sizes.cend())
            return *found;
        QRawFont sized = face.sizes.cbegin().value();
        sized.setPixelSize(font.pixelSize());
        face.sizes.insert(font.pixelSize(), sized);
        return sized;
    }
    const QRawFont matched = QRawFont::fromFont(font);
    faces->append(Face{font, {{font.pixelSize(), matched}}});
    return matched;
}

int captionheight(const QRawFont &face)
{
    return int(std::lround(face.ascent() + face.descent()));
}

CaptionLine captionline(const QRawFont &face, const QString &caption)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(caption);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    CaptionLine line;
    line.glyphs.setRawFont(face);
    line.glyphs.setGlyphIndexes(glyphs);
    line.glyphs.setPositions(positions);
    line.advance = x;
    return line;
}
