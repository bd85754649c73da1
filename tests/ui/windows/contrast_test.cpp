/*
 * Checks the contrast ratio of two colours and the choice of an ink that can be read on a given
 * ground. The ratio is tested first against known values, and the ink tests then use it to demand
 * at least 4.5:1. An ink that already reaches that must come back unchanged; another must turn
 * lighter or darker within its hue.
 */
#include "widgets/contrast.h"

#include <QTest>

#include <cstdlib>

Q_DECLARE_METATYPE(QColor)

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void inkdrawn_data();
    void inkdrawn();
};

void ContrastTest::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white is 1 and black
    // 0, so 1.05 / 0.05 = 21.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35)
                                        << 1.0;
    QTest::newRow("grey 777777 on white, just short of 4.5")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    // Pure blue has a luminance of only 0.0722, so 0.1222 / 0.05 = 2.444.
    QTest::newRow("the glyphs' blue on black") << QColor(0, 0, 0xff) << QColor(Qt::black) << 2.444;
}

void ContrastTest::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    const double got = contrastratio(a, b);
    // The expected ratios are rounded to three decimals, hence the tolerance.
    QVERIFY2(std::abs(got - ratio) < 0.001, qPrintable(QString::number(got)));
}

void ContrastTest::inkdrawn_data()
{
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("drawn");
    const QColor blue(0, 0, 0xff);
    const QColor lime(0, 0xff, 0);
    // Colours that change are the nearest of their hue that reach 4.5:1,
    // searched independently over fine steps of lightness.
    QTest::newRow("blue on the light default face stays")
        << QColor(0xef, 0xef, 0xef) << blue << blue;
    QTest::newRow("lime on the display's black stays") << QColor(Qt::black) << lime << lime;
    QTest::newRow("blue on yellow stays") << QColor(0xff, 0xff, 0) << blue << blue;
    QTest::newRow("blue on a dark face turns lighter")
        << QColor(0x35, 0x35, 0x35) << blue << QColor(0x92, 0x92, 0xff);
    QTest::newRow("blue on a black face turns lighter")
        << QColor(Qt::black) << blue << QColor(0x5e, 0x5e, 0xff);
    QTest::newRow("blue on a navy face turns lighter")
        << QColor(0, 0, 0x80) << blue << QColor(0x78, 0x78, 0xff);
    // Lighter cannot help on this grey: its luminance is about 0.216, so even white reaches only
    // 1.05 / 0.266 = 3.95. Darker can, as black reaches 5.3.
    QTest::newRow("blue on a mid-grey face turns darker")
        << QColor(0x80, 0x80, 0x80) << blue << QColor(0, 0, 0x63);
    QTest::newRow("lime on white turns darker") << QColor(Qt::white) << lime << QColor(0, 0x8a, 0);
    QTest::newRow("black on a dark face turns grey")
        << QColor(0x20, 0x20, 0x20) << QColor(Qt::black) << QColor(0x87, 0x87, 0x87);
}

void ContrastTest::inkdrawn()
{
    QFETCH(QColor, ground);
    QFETCH(QColor, ink);
    QFETCH(QColor, drawn);
    const QColor got = readableink(ink, ground);
    const QString shown = got.name();
    QVERIFY2(contrastratio(got, ground) >= 4.5, qPrintable(shown));
    // An ink that needs no change must match exactly; the tolerance below is for searched colours
    // alone.
    if (drawn == ink) {
        QCOMPARE(got, ink);
        return;
    }
    // The search here and the one above may part on the last bit of a channel.
    QVERIFY2(std::abs(got.red() - drawn.red()) <= 1, qPrintable(shown));
    QVERIFY2(std::abs(got.green() - drawn.green()) <= 1, qPrintable(shown));
    QVERIFY2(std::abs(got.blue() - drawn.blue()) <= 1, qPrintable(shown));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
