#include "programicon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

#include "../resources/icons/kalvex.xpm"

// The sizes the window hands to the window system. Docks and task
// switchers that want larger ones take the installed icons, which the
// desktop entry names.
constexpr std::array<int, 3> sizes{16, 32, 48};

// The 32 x 32 picture is built into the program and decoded by Qt itself,
// without looking for an image-format plugin.
QImage windowpicture()
{
    return QImage(kalvex);
}

// The 48 x 48 picture, read as the PNG it is by Qt's own decoder: no
// image-format plugin is loaded to ask whether it knows the file.
QImage largepicture()
{
    QImageReader reader(QStringLiteral(":/icons/kalvex-48.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Reads a size from its picture whenever it is asked for and keeps
// nothing: the windows hand the sizes to the window system, which keeps
// them, and the program itself never draws its icon.
class PictureFiles final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        // Kept in the format it was read in, which is the one the window
        // system takes, so that handing it over makes no second copy.
        QPixmap picture = QPixmap::fromImage(wanted > 32 ? largepicture() : windowpicture(),
                                             Qt::NoFormatConversion);
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> available;
        for (int size : sizes)
            available.append(QSize(size, size));
        return available;
    }

    QIconEngine *clone() const override { return new PictureFiles; }
};

} // namespace

QIcon smallprogramicon()
{
    return QIcon(QPixmap::fromImage(windowpicture()));
}

QIcon fullprogramicon()
{
    return QIcon(new PictureFiles);
}
