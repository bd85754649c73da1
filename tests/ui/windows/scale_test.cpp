/*
 * Grabs widgets of the main window at a fractional or whole screen scale and examines the device
 * pixels they produce. The scale is read once before the other tests and kept in scale_, from
 * which they derive device coordinates and block sizes. The glyph test compares the grab with the
 * picture file itself, pixel by pixel, while the others look along a bevel and along the menu
 * bar's lowest rows. The environment variable has to be set before the program starts, since Qt
 * reads it when the application is created.
 */
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/colours.h"
#include "widgets/speedbutton.h"

#include <QImage>
#include <QMenuBar>
#include <QTest>

#include <cmath>

// Run at the screen scale in QT_SCALE_FACTOR (1.25, 1.5, 2 and 3): the
// window is drawn from its logical coordinates at that scale, the bevels
// sharp, every glyph pixel an even square of whole device pixels (at 1.5
// a pixel cut to the device grid would be one device pixel here and two
// there) and the menu bar's bottom line unbroken.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void glyphpixelsareevenblocks_data();
    void glyphpixelsareevenblocks();
    void bevelsaresharp();
    void menubarlineisunbroken();

private:
    // Device pixels per logical pixel, set by initTestCase().
    qreal scale_ = 1;
};

void ScaleTest::initTestCase()
{
    bool ok = false;
    // An unset or unreadable variable leaves ok false. Qt Test runs this slot first and skips the
    // tests if it fails, so none of them runs at scale 1 by mistake.
    scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    QVERIFY(ok && scale_ > 1);
}

void ScaleTest::glyphpixelsareevenblocks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    // KALVEX_GLYPHS has to be a string literal, as it is joined to the file name at compile time.
    QTest::newRow("square root") << "btnsquareroot" << KALVEX_GLYPHS "/squareroot.xpm";
    QTest::newRow("backspace") << "backspace" << KALVEX_GLYPHS "/backspace.xpm";
}

void ScaleTest::glyphpixelsareevenblocks()
{
    QFETCH(QString, button);
    QFETCH(QString, picture);
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.findChild<SpeedButton *>(button)->grab().toImage();
    const QImage source = QImage(picture).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!source.isNull());
    // The side of the square drawn for one glyph pixel: 1 at scale 1.25, 2 at 1.5 and at 2, 3 at
    // 3.
    const int block = qRound(scale_);
    const QRgb blue = clBlue.rgb() & RGB_MASK;

    QRect drawn;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == blue) {
                drawn |= QRect(x, y, 1, 1);
                ++inked;
            }
    // The same box and count for the picture, where any pixel that is not white counts as ink.
    QRect opaque;
    int opaquepixels = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if ((source.pixel(x, y) & RGB_MASK) != 0xffffff) {
                opaque |= QRect(x, y, 1, 1);
                ++opaquepixels;
            }
    // An ink box of 12 × 10 must come out as 24 × 20 when block is 2, with four times as many blue
    // pixels.
    QCOMPARE(drawn.size(), opaque.size() * block);
    QCOMPARE(inked, opaquepixels * block * block);
    for (int y = opaque.top(); y <= opaque.bottom(); ++y)
        for (int x = opaque.left(); x <= opaque.right(); ++x) {
            const bool ink = (source.pixel(x, y) & RGB_MASK) != 0xffffff;
            // Both boxes are matched at their top left corners, so the test does not depend on
            // where the button places its glyph. A picture pixel two columns into the box starts 2
            // * block device pixels into the drawing.
            const QPoint corner = drawn.topLeft() + (QPoint(x, y) - opaque.topLeft()) * block;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    QVERIFY2(((image.pixel(corner + QPoint(dx, dy)) & RGB_MASK) == blue) == ink,
                             qPrintable(QStringLiteral("glyph pixel %1,%2").arg(x).arg(y)));
        }
}

void ScaleTest::bevelsaresharp()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.display1->grab().toImage();
    // At 1.25 this is 460 × 101, the height rounded from 101.25.
    QCOMPARE(image.size(), (QSizeF(368, 81) * scale_).toSize());
    const QRgb shadow = resolve(SystemColour::clBtnShadow, window.palette()).rgb() & RGB_MASK;
    // Sixteen logical pixels of shadow on the left, then black.
    const int row = int(40 * scale_);
    // Gives 20, 24, 32 and 48 at the four scales.
    const int edge = int(std::lround(16 * scale_));
    for (int x = 0; x < edge; ++x)
        QCOMPARE(image.pixel(x, row) & RGB_MASK, shadow);
    // The very next pixel must be pure black already; a blurred edge would leave a mixed colour on
    // one side or the other.
    QCOMPARE(image.pixel(edge, row) & RGB_MASK, QRgb(0));
}

void ScaleTest::menubarlineisunbroken()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.MainMenu1->grab().toImage();
    const int block = qRound(scale_);
    // Covers the lowest two blocks of rows, four device rows at 1.5. Each pixel is compared with
    // the first of its own row, so no colour is assumed.
    for (int y = image.height() - 2 * block; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            QVERIFY2(image.pixel(x, y) == image.pixel(0, y),
                     qPrintable(QStringLiteral("device pixel %1,%2 of the menu bar").arg(x).arg(y)));
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
