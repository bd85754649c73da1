#include "ukalvex/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/colours.h"
#include "widgets/speedbutton.h"

#include <QImage>
#include <QTest>

// Run at a screen scale of 2: the window is drawn at twice the size from
// its logical coordinates, with every edge and glyph pixel a sharp 2 × 2
// block rather than a blurred enlargement.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void glyphpixelsaresharpblocks();
    void bevelsaresharp();
};

void ScaleTest::initTestCase()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
}

void ScaleTest::glyphpixelsaresharpblocks()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.btnsquareroot->grab().toImage();
    QCOMPARE(image.size(), QSize(60, 50));
    const QRgb blue = clBlue.rgb() & RGB_MASK;
    const QRgb face = resolve(SystemColour::clBtnFace, window.palette()).rgb() & RGB_MASK;
    // The glyph's 16 × 16 pixels at (7, 5) become 32 × 32 device pixels,
    // each logical pixel one solid block.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb block = image.pixel(2 * (7 + x), 2 * (5 + y)) & RGB_MASK;
            QVERIFY(block == blue || block == face);
            for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                QCOMPARE(image.pixel(QPoint(2 * (7 + x), 2 * (5 + y)) + d) & RGB_MASK, block);
        }
    }
}

void ScaleTest::bevelsaresharp()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.display1->grab().toImage();
    QCOMPARE(image.size(), QSize(736, 162));
    const QRgb shadow = resolve(SystemColour::clBtnShadow, window.palette()).rgb() & RGB_MASK;
    const QRgb black = 0;
    for (int x = 0; x < 32; ++x)
        QCOMPARE(image.pixel(x, 80) & RGB_MASK, shadow);
    QCOMPARE(image.pixel(32, 80) & RGB_MASK, black);
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
