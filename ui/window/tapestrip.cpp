/*
 * Prints the tape as a narrow strip centred on the page. print() opens the painter, writes a title
 * and the time of printing, then passes the entries on in order. Printer's line(), entry() and
 * rule() each take one line's place from next(), which moves y_ down and changes the page when
 * needed, so the order of calls is the order on paper.
 */
#include "window/tapestrip.h"

#include "calculator/tapewriting.h"
#include "window/tapewords.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double stripmm = 80;
constexpr double marginmm = 4;

QString fromutf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Draws the strip one line after the other, starting a page where the
// next line does not fit.
class Printer {
public:
    Printer(QPagedPaintDevice *device, QPainter &painter) : device_(device), painter_(painter)
    {
        // Turns millimetres into device dots: at 254 dots per inch the strip is 800 wide and the
        // text 720. A narrower page limits the strip to its own width.
        const double dotspermm = device->logicalDpiX() / 25.4;
        const int width = std::min(int(stripmm * dotspermm), device->width());
        strip_ = QRect((device->width() - width) / 2, 0, width, device->height());
        text_ = strip_.adjusted(int(marginmm * dotspermm), 0, -int(marginmm * dotspermm), 0);
        font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font_.setPointSizeF(9);
        painter_.setFont(font_);
        // The height is measured with the font already set, and startpage() needs it to place the
        // first line.
        lineheight_ = painter_.fontMetrics().height();
        startpage();
    }

    void line(const QString &text, Qt::Alignment align, bool bold = false, bool italic = false)
    {
        QFont font = font_;
        font.setBold(bold);
        font.setItalic(italic);
        painter_.setFont(font);
        // A page started in here keeps the font just chosen, since startpage() changes only the
        // pen.
        const QRect at = next();
        painter_.drawText(at, align | Qt::AlignVCenter,
                          painter_.fontMetrics().elidedText(text, Qt::ElideRight, at.width()));
    }

    void entry(const QString &calculation, const QString &relation, const QString &result,
               const QString &unit)
    {
        painter_.setFont(font_);
        const QFontMetrics metrics = painter_.fontMetrics();
        const QRect at = next();
        const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
        int right = at.right() + 1;
        // Fills the line from the right: each cell ends at right, which then moves left by the
        // cell and a gap. With characters 10 dots wide on a line of 720, unit, result and a
        // one-character relation take 30, 150 and 10, which leaves 500 for the calculation.
        const auto put = [&](int width, const QString &value, Qt::Alignment align) {
            painter_.drawText(QRect(right - width, at.top(), width, at.height()),
                              align | Qt::AlignVCenter, value);
            right -= width + gap;
        };
        put(metrics.horizontalAdvance(QStringLiteral("EUR")), unit, Qt::AlignLeft);
        put(std::max(metrics.horizontalAdvance(result),
                     metrics.horizontalAdvance(QString(15, QLatin1Char('0')))),
            result, Qt::AlignRight);
        put(metrics.horizontalAdvance(relation), relation, Qt::AlignRight);
        // A calculation too long for the rest loses its beginning, and with no room at all it is
        // left out.
        if (right > at.left())
            put(right - at.left(),
                metrics.elidedText(calculation, Qt::ElideLeft, right - at.left()), Qt::AlignRight);
    }

    // A cut across the strip between groups.
    void rule()
    {
        const QRect at = next();
        painter_.drawLine(text_.left(), at.center().y(), text_.right(), at.center().y());
    }

private:
    QRect next()
    {
        // Keeps a line free at the foot, as startpage() does at the top: with a strip 1000 high
        // and lines of 40, the last one starts at 880.
        if (y_ + lineheight_ > strip_.bottom() - lineheight_) {
            device_->newPage();
            startpage();
        }
        const QRect at(text_.left(), y_, text_.width(), lineheight_);
        y_ += lineheight_;
        return at;
    }

    // The strip's edges, from the top of the page to the bottom.
    void startpage()
    {
        painter_.save();
        // Width 0 gives a line one dot wide at any resolution.
        painter_.setPen(QPen(Qt::gray, 0));
        painter_.drawLine(strip_.topLeft(), strip_.bottomLeft());
        painter_.drawLine(strip_.topRight(), strip_.bottomRight());
        painter_.restore();
        y_ = strip_.top() + lineheight_;
    }

    QPagedPaintDevice *device_;
    QPainter &painter_;
    QRect strip_;
    QRect text_;
    QFont font_;
    int lineheight_ = 0;
    int y_ = 0;
};

} // namespace

void TapeStrip::print(QPagedPaintDevice *device, const std::deque<ukalvex::TapeEntry> &entries,
                      char decimalsep)
{
    QPainter painter(device);
    Printer strip(device, painter);
    strip.line(tr("Kalvex tape"), Qt::AlignLeft, true);
    strip.line(tr("Printed %1")
                   .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)),
               Qt::AlignLeft);
    if (entries.empty())
        strip.line(tr("The tape is empty."), Qt::AlignLeft, false, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ukalvex::TapeEntry &entry = entries[i];
        // The first entry gets a rule even when it starts no group.
        if (i == 0 || entry.startsgroup)
            strip.rule();
        if (ukalvex::headed(entries, i))
            strip.line(TapeWords::heading(entry.time), Qt::AlignLeft, true);
        strip.entry(fromutf8(ukalvex::innotation(entry.calculation(), decimalsep)),
                    fromutf8(entry.relation()),
                    fromutf8(ukalvex::innotation(entry.result(), decimalsep)),
                    fromutf8(entry.unit()));
        if (!entry.note().empty())
            strip.line(fromutf8(entry.note()), Qt::AlignRight, false, true);
    }
}
