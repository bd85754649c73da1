#include "programicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 5> sizes{32, 48, 64, 128, 256};

QString picturefile(int size)
{
    return size == 32 ? QStringLiteral(":/icons/kalvex.xpm")
                      : QStringLiteral(":/icons/kalvex-%1.png").arg(size);
}

// Reads a size from its picture whenever it is asked for and keeps
// nothing: the windows hand the sizes to the window system, which keeps
// them, and the program itself never draws its icon. Held decoded, the
// sizes would take a third of a megabyte for good.
class PictureFiles : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The smallest picture that is large enough, else the largest.
        const int wanted = std::max(size.width(), size.height());
        const auto larger = std::find_if(sizes.begin(), sizes.end(),
                                         [wanted](int s) { return s >= wanted; });
        // Kept in the format it was read in, which is the one the window
        // system takes, so that handing it over makes no second copy.
        QPixmap picture =
            QPixmap::fromImage(QImage(picturefile(larger == sizes.end() ? sizes.back() : *larger)),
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
    QIcon icon;
    icon.addFile(picturefile(32), QSize(32, 32));
    return icon;
}

QIcon fullprogramicon()
{
    return QIcon(new PictureFiles);
}
