#include "widgets/systemfont.h"

#include <QStringList>

QFont systemfont(int pixelheight, bool bold)
{
    QFont font;
    // Liberation Sans has the metrics of the desktop's usual sans face, and
    // its digits are narrow enough for a full display line.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelheight);
    font.setBold(bold);
    return font;
}
