/*
 * Builds a real window in each test, grabs it or its widgets into images and judges the pixels, so
 * a wrong colour is caught wherever it comes from. Qt Test runs the caption test once for each row
 * of its _data slot, passing the row's palette in. Palettes are set on the window and reach its
 * child widgets by Qt's inheritance. The tests share no window, so their order does not matter.
 */
#include "window/tfkalvex.h"
#include "widgets/bevelpanel.h"
#include "widgets/colours.h"
#include "widgets/contrast.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>

// The main window drawn on the desktop's palettes: on the default one
// exactly as its picture in the documentation, on dark and high-contrast
// ones with every caption readable, measured on the drawn pixels.
class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void defaultpalettedrawsthepicture();
    void everycaptionreadable_data();
    void everycaptionreadable();
    void blankmenuentrieslooklikethebar();
};

namespace {

// QPalette(face) first derives a full set of roles from the one colour; the calls after it replace
// those given here. Without a colour group, setColor sets active, inactive and disabled alike, so
// disabled captions get the same text colour.
QPalette palette(const QColor &face, const QColor &text, const QColor &light, const QColor &dark)
{
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Midlight, light);
    palette.setColor(QPalette::Dark, dark);
    palette.setColor(QPalette::Shadow, dark.darker());
    return palette;
}

// The strongest contrast of any pixel in `area` of `image` against
// `ground`: that of the caption's ink, whose edges blend into the ground.
double inkcontrast(const QImage &image, const QRect &area, const QColor &ground)
{
    // 1 is the ratio of a colour against itself, so a blank or empty area returns 1 and fails the
    // callers' limit of 4.5.
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastratio(image.pixelColor(x, y), ground));
    return strongest;
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

void ThemeTest::defaultpalettedrawsthepicture()
{
    TFkalvex window(',');
    window.show();
    // With both images in RGB32, pixel() gives an opaque value for each, and the comparison
    // depends on colour alone.
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        QImage(QStringLiteral(KALVEX_WINDOW_PICTURE)).convertToFormat(QImage::Format_RGB32);
    // Must come before the loops, which use the picture's coordinates to read the drawn image too.
    QCOMPARE(drawn.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (drawn.pixel(x, y) != picture.pixel(x, y))
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, the picture has %4")
                                     .arg(x).arg(y)
                                     .arg(QColor(drawn.pixel(x, y)).name(),
                                          QColor(picture.pixel(x, y)).name())));
}

void ThemeTest::everycaptionreadable_data()
{
    // The column's name and type must match the QFETCH in everycaptionreadable.
    QTest::addColumn<QPalette>("palette");
    // By the WCAG formula, this text on this face has about 10.6:1, well above 4.5.
    QTest::newRow("dark") << palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xee),
                                     QColor(0x4d, 0x4d, 0x4d), QColor(0x23, 0x23, 0x23));
    QTest::newRow("high contrast, white on black")
        << palette(Qt::black, Qt::white, Qt::white, QColor(0x80, 0x80, 0x80));
    QTest::newRow("navy") << palette(QColor(0, 0, 0x80), Qt::white, QColor(0x40, 0x40, 0xc0),
                                     QColor(0, 0, 0x40));
}

void ThemeTest::everycaptionreadable()
{
    QFETCH(QPalette, palette);
    TFkalvex window(',');
    window.setPalette(palette);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<SpeedButton *> buttons = window.Panel2->findChildren<SpeedButton *>();
    // Keeps the loop below from passing with no or too few buttons found.
    QCOMPARE(buttons.size(), 30);
    const QColor face = resolve(SystemColour::clBtnFace, palette);
    for (SpeedButton *button : buttons) {
        const QImage image = button->grab().toImage();
        const double contrast = inkcontrast(image, buttonface(button->size()), face);
        // 4.5:1 is the WCAG AA minimum for normal text.
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QString("%1: %2:1").arg(button->objectName()).arg(contrast)));
    }
    const QImage display = window.display1->grab().toImage();
    // The display is measured against black in every row, not against the palette's face.
    const double contrast = inkcontrast(display, window.display1->innerrect(), clBlack);
    QVERIFY2(contrast >= 4.5, qPrintable(QString("display: %1:1").arg(contrast)));
}

// The blank entries are disabled only so that nothing stops on them; on a
// palette whose disabled colours differ they still look like the bar.
void ThemeTest::blankmenuentrieslooklikethebar()
{
    // Starts from the application's palette so that only the disabled colours differ, and pure red
    // marks where they are used.
    QPalette marked = QApplication::palette();
    marked.setColor(QPalette::Disabled, QPalette::Window, Qt::red);
    marked.setColor(QPalette::Disabled, QPalette::Button, Qt::red);
    TFkalvex window(',');
    window.setPalette(marked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage bar = window.MainMenu1->grab().toImage();
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            if (bar.pixelColor(x, y) == QColor(Qt::red))
                QFAIL(qPrintable(
                    QString("pixel (%1, %2) of the bar is drawn disabled").arg(x).arg(y)));
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
