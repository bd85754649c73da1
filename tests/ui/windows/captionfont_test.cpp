#include "widgets/captionfont.h"
#include "widgets/systemfont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

// The captions are drawn as glyph runs of faces matched once, at whatever
// size each face was first asked for. They must land where Qt's own text
// layout puts them, kerning included, at every size.
class CaptionFontTest : public QObject {
    Q_OBJECT

private slots:
    void asqtlaysout_data();
    void asqtlaysout();
};

namespace {

QFont face(int pixelheight, bool bold)
{
    QFont font = systemfont(pixelheight, bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::green);
    draw(painter);
    return image;
}

} // namespace

void CaptionFontTest::asqtlaysout_data()
{
    QTest::addColumn<int>("pixelheight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");
    // The bold face is first asked for at 13 pixels: 21 and 27 are made
    // from that match.
    QTest::newRow("key caption") << 13 << true << "DM => EURO";
    QTest::newRow("form font digits") << 13 << false << "7";
    QTest::newRow("operator") << 21 << true << "*";
    QTest::newRow("display number with its blank") << 27 << true << "-1234567,89 ";
    QTest::newRow("a kerned pair") << 27 << true << "11 ";
    QTest::newRow("error") << 27 << true << "error ";
    QTest::newRow("exponent") << 27 << true << "1,5E-15 ";
}

void CaptionFontTest::asqtlaysout()
{
    QFETCH(int, pixelheight);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    captionfont(face(13, bold));
    const QFont font = face(pixelheight, bold);
    const QRawFont raw = captionfont(font);
    const CaptionLine line = captionline(raw, caption);

    QTextLayout layout(caption, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laidout = layout.createLine();
    laidout.setLineWidth(1000);
    layout.endLayout();
    QCOMPARE(line.advance, laidout.horizontalAdvance());
    // The layout's glyphs stand on its baseline, one ascent down.
    QList<QPointF> onbaseline = layout.glyphRuns().first().positions();
    for (QPointF &position : onbaseline)
        position.ry() -= laidout.ascent();
    QCOMPARE(line.glyphs.positions(), onbaseline);
    QCOMPARE(captionheight(raw), QFontMetrics(font).height());

    const QPointF baseline(5.25, 30);
    const QImage ours = drawn([&](QPainter &painter) { painter.drawGlyphRun(baseline, line.glyphs); });
    const QImage qts = drawn([&](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(baseline, caption);
    });
    QCOMPARE(ours, qts);
}

QTEST_MAIN(CaptionFontTest)
#include "captionfont_test.moc"
