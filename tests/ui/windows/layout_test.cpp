/*
 * Checks the main window's geometry and painting by building a TFkalvex or a bare BevelPanel,
 * grabbing widgets into images and looking for known colours in them. The small pixel helpers
 * reduce a grab to masked colours or to the bounding box of one colour, and the drawing tests
 * compare those with expected coordinates. Table-driven tests get their rows from the matching
 * _data slot, the button rows straight from the keypad table. Placement arithmetic is also tested
 * without a window, through contentorigin and centredposition. Each test builds its own objects,
 * so no state passes from one to the next.
 */
#include "calculator/key.h"
#include "window/keypad.h"
#include "window/tfkalvex.h"
#include "widgets/placement.h"
#include "widgets/bevelpanel.h"
#include "widgets/colours.h"
#include "widgets/speedbutton.h"

#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <set>

// The glyph pictures the program is built with.
namespace pictures {
#include "../../../resources/glyphs/backspace.xpm"
#include "../../../resources/glyphs/squareroot.xpm"
} // namespace pictures

namespace {

// The colour of one pixel as plain RGB, comparable with any colour.
QRgb at(const QImage &image, int x, int y)
{
    // The mask clears the alpha byte, so a grabbed pixel and a QColor compare equal whenever red,
    // green and blue agree. The point must lie inside the image.
    return image.pixel(x, y) & RGB_MASK;
}

QRgb rgb(const QColor &colour)
{
    // QColor::rgb() fills in an opaque alpha; masking it here as in at() is what makes the two
    // results comparable.
    return colour.rgb() & RGB_MASK;
}

// The bounding box of the pixels of `colour`.
QRect pixelsof(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle; uniting it with the first matching pixel yields just that pixel.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) == rgb(colour))
                box |= QRect(x, y, 1, 1);
    // Still null if no pixel matched, so callers use isValid() to ask whether the colour occurs at
    // all.
    return box;
}

QRect lime(const QImage &image)
{
    return pixelsof(image, clLime);
}

QRect bluebox(QWidget *widget)
{
    // grab() renders the widget itself into a pixmap, so this also works for a window that was
    // never shown.
    return pixelsof(widget->grab().toImage(), clBlue);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and a slot ending in _data fills the table
    // for the slot it is named after.
    void clientarea();
    void buttons_data();
    void buttons();
    void keypadtable();
    void displaydrawing();
    void longcaptionlosesitsbeginning();
    void keypaddrawing();
    void glyphs_data();
    void glyphs();
    void contentplacement_data();
    void contentplacement();
    void pressedcontentshifts();
    void disabledcaptionisengraved();
    void centredposition_data();
    void centredposition();
    void centredatfirstshowing();
    void maximisedstretchesthedisplay();
    void captionandnames();
};

void LayoutTest::clientarea()
{
    TFkalvex window(',');
    window.show();
    // QVERIFY returns from the test on failure, so the geometry below is read only once the window
    // is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->geometry(),
             QRect(0, window.MainMenu1->height(), 368, 262));
    // The two panels share the client area without a gap: 81 + 181 = 262 pixels high.
    QCOMPARE(window.display1->geometry(), QRect(0, 0, 368, 81));
    QCOMPARE(window.Panel2->geometry(), QRect(0, 81, 368, 181));
    // A client edge of two pixels on each side leaves 368 - 4 = 364 by 181 - 4 = 177.
    QCOMPARE(window.Panel2->clientrect(), QRect(2, 2, 364, 177));
    // Sixteen pixels of bevel on each side leave 368 - 32 = 336 by 81 - 32 = 49.
    QCOMPARE(window.display1->innerrect(), QRect(16, 16, 336, 49));
    QCOMPARE(window.display1->caption(), QString("0 "));
}

void LayoutTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontheight");
    QTest::addColumn<bool>("bluebold");
    QTest::addColumn<QString>("hint");
    // In a KeyDef, bluebold is both flag and size: zero means a plain 13-pixel caption, any other
    // value is the pixel height of a bold blue one.
    for (const KeyDef &def : keypad)
        QTest::newRow(def.name) << QString(def.name)
                                << QRect(def.left, def.top, def.width, keyheight)
                                << QString(def.caption) << (def.bluebold ? def.bluebold : 13)
                                << (def.bluebold != 0) << QString(def.hint);
}

void LayoutTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, fontheight);
    QFETCH(bool, bluebold);
    QFETCH(QString, hint);

    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.findChild<SpeedButton *>(name);
    // Stops the row here if no button has this name, before the pointer is used.
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), window.Panel2);
    // Positions count from inside the key pad's two-pixel client edge.
    QCOMPARE(button->geometry(), place.translated(2, 2));
    // In the central widget's coordinates the client edge adds 2 across and the display above adds
    // 81 + 2 = 83 down.
    QCOMPARE(button->mapTo(window.centralWidget(), QPoint(0, 0)),
             place.topLeft() + QPoint(2, 83));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->font().pixelSize(), fontheight);
    QCOMPARE(button->font().bold(), bluebold);
    QCOMPARE(button->hint(), hint);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->isEnabled());
    // Captionless buttons are left out, since a glyph may be blue whatever the caption style says.
    // For the others, blue pixels must appear exactly when the table asks for them.
    if (!caption.isEmpty())
        QCOMPARE(pixelsof(button->grab().toImage(), clBlue).isValid(), bluebold);
}

// Facts about the table that no single row shows.
void LayoutTest::keypadtable()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSet<QString> names;
    std::set<ukalvex::Key> keys;
    QList<QRect> places;
    for (const KeyDef &def : keypad) {
        // The table names each button by a pointer to a member of the window, so this reads the
        // window's own field rather than searching by object name.
        const SpeedButton *button = window.*def.field;
        QVERIFY2(button, def.name);
        QVERIFY2(window.Panel2->clientrect().contains(button->geometry()), def.name);
        // Only the buttons already placed are compared, which still covers each pair once.
        for (const QRect &other : places)
            QVERIFY2(!other.intersects(button->geometry()), def.name);
        places.append(button->geometry());
        names.insert(QString(def.name));
        keys.insert(def.key);
        QVERIFY2(!QString(def.spokenname).isEmpty(), def.name);
    }
    // Sets drop duplicates, so a name used twice would leave this count short.
    QCOMPARE(names.size(), 30);
    // Each button presses a key of its own.
    QCOMPARE(keys.size(), std::size_t(30));
    // Counted from the panel's side, so a button on the key pad that the table does not know would
    // be noticed.
    QCOMPARE(window.Panel2->findChildren<SpeedButton *>().size(), 30);
    // The digits stand as on any pocket calculator: 7 8 9 on top, 0 at the
    // bottom under 1, each row left to right.
    const auto at = [&](SpeedButton *button) { return button->geometry().topLeft(); };
    // Here at is the lambda above, giving a button's top left corner; inside this function it
    // hides the pixel helper of the same name.
    QCOMPARE(at(window.SpeedButton8).y(), at(window.SpeedButton7).y());
    QVERIFY(at(window.SpeedButton7).x() < at(window.SpeedButton8).x());
    QVERIFY(at(window.SpeedButton8).x() < at(window.SpeedButton9).x());
    QVERIFY(at(window.SpeedButton7).y() < at(window.SpeedButton4).y());
    QVERIFY(at(window.SpeedButton4).y() < at(window.SpeedButton1).y());
    QVERIFY(at(window.SpeedButton1).y() < at(window.SpeedButton0).y());
    QCOMPARE(at(window.SpeedButton0).x(), at(window.SpeedButton1).x());
}

void LayoutTest::displaydrawing()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.display1->grab().toImage();
    const QColor shadow = resolve(SystemColour::clBtnShadow, window.display1->palette());
    const QColor highlight = resolve(SystemColour::clBtnHighlight, window.display1->palette());
    // With equal colours the loop below could not tell a lowered outline from a raised one.
    QVERIFY(shadow != highlight);

    // Sixteen lowered outlines: shadow above and left, highlight below and right.
    for (int ring = 0; ring < 16; ++ring) {
        // Row 40 crosses the left and right bevels and column 100 the top and bottom ones, both
        // away from the corners where the two colours meet. The last ring, 15, is read at x = 15
        // and 352 and at y = 15 and 65.
        QCOMPARE(at(image, ring, 40), rgb(shadow));
        QCOMPARE(at(image, 100, ring), rgb(shadow));
        QCOMPARE(at(image, 367 - ring, 40), rgb(highlight));
        QCOMPARE(at(image, 100, 80 - ring), rgb(highlight));
    }
    // The first and last pixels of the inner rectangle: 16 + 336 - 1 = 351 and 16 + 49 - 1 = 64.
    QCOMPARE(at(image, 16, 16), rgb(clBlack));
    QCOMPARE(at(image, 351, 64), rgb(clBlack));

    // «0 »: lime, right-aligned one blank's width in from the inner edge,
    // in a band one line high centred in the panel.
    const QRect digits = lime(image);
    QVERIFY(digits.isValid());
    const QFontMetrics metrics(window.display1->font());
    const int blank = metrics.horizontalAdvance(' ');
    // The inner area ends before x = 352. The ink must keep clear of that by more than half a
    // blank, yet come within a blank and one digit of it, which leaves room for the font's own
    // side bearings.
    QVERIFY2(digits.right() < 352 - blank / 2, qPrintable(QString::number(digits.right())));
    QVERIFY(digits.right() > 352 - blank - metrics.horizontalAdvance('0'));
    // The same halving as for a centred line: a font 31 pixels high would give a band from 25 up
    // to, but not including, 56.
    const int top = (81 - metrics.height()) / 2;
    QVERIFY(digits.top() >= top);
    QVERIFY(digits.bottom() < top + metrics.height());
}

void LayoutTest::longcaptionlosesitsbeginning()
{
    // A panel of its own, set up with the display's size and two lowered bevels of 8 pixels each,
    // so the inner rectangle again starts at 16 and ends before 352 and 65.
    BevelPanel panel;
    panel.resize(368, 81);
    panel.setbevelouter(BevelPanel::Bevel::bvLowered);
    panel.setbevelinner(BevelPanel::Bevel::bvLowered);
    panel.setbevelwidth(8);
    panel.setcolour(clBlack);
    panel.setfontcolour(clLime);
    QFont font = panel.font();
    font.setPixelSize(27);
    panel.setFont(font);
    panel.setcaption(QString(40, '8') + "1 ");

    // Cut at the inner rectangle's left edge: the first visible digit is
    // one of the eights, partly cut.
    const QRect digits = lime(panel.grab().toImage());
    QVERIFY(digits.left() >= 16);
    // Ink within one digit's width of the edge shows that the text runs up to the cut, instead of
    // being dropped digit by digit well short of it.
    QVERIFY(digits.left() < 16 + QFontMetrics(font).horizontalAdvance('8'));
    QVERIFY(digits.right() < 352);
    QVERIFY(digits.top() >= 16);
    QVERIFY(digits.bottom() < 65);
}

void LayoutTest::keypaddrawing()
{
    TFkalvex window(',');
    const QImage image = window.Panel2->grab().toImage();
    const QPalette &pal = window.Panel2->palette();
    const QColor shadow = resolve(SystemColour::clBtnShadow, pal);
    const QColor highlight = resolve(SystemColour::clBtnHighlight, pal);
    // The sunken client edge, then six raised outlines, then the fill.
    QCOMPARE(at(image, 0, 90), rgb(shadow));
    // The panel is 368 pixels wide, so 367 is its last column and 367 - ring mirrors a ring on the
    // right.
    QCOMPARE(at(image, 367, 90), rgb(highlight));
    for (int ring = 2; ring < 8; ++ring) {
        QCOMPARE(at(image, ring, 90), rgb(highlight));
        QCOMPARE(at(image, 367 - ring, 90), rgb(shadow));
    }
    // Edge and bevel together take 2 + 6 = 8 pixels, so x = 10 lies on the fill, which has the
    // same colour as the bevel's shadow side.
    QCOMPARE(at(image, 10, 10), rgb(shadow));
    QCOMPARE(at(image, 10, 170), rgb(shadow));
}

void LayoutTest::glyphs_data()
{
    // Each picture is paired with sixteen strings of sixteen characters, X for a blue pixel and a
    // dot for a white one. glyphs() indexes them by row and column, so a new row must keep that
    // size.
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("radical sign with a small x")
        << QImage(pictures::squareroot)
        << QStringList{"................", "................", "XXX......XXXXXXX",
                       "XXX......XXXXXXX", ".XX.....XX......", ".XX.....XX......",
                       ".XX....XX.......", ".XX....XX.......", ".XX...XX........",
                       ".XX...XX.XX...XX", ".XX..XX...XX.XX.", ".XX..XX....XXX..",
                       ".XX.XX.....XXX..", ".XXXXX....XX.XX.", ".XXXX....XX...XX",
                       "................"};
    QTest::newRow("arrow pointing left")
        << QImage(pictures::backspace)
        << QStringList{"................", "................", "................",
                       "......X.........", ".....XX.........", "....XX..........",
                       "...XX...........", "..XXXXXXXXXXXX..", "..XXXXXXXXXXXX..",
                       "...XX...........", "....XX..........", ".....XX.........",
                       "......X.........", "................", "................",
                       "................"};
}

void LayoutTest::glyphs()
{
    QFETCH(QImage, picture);
    QFETCH(QStringList, rows);
    // Checked first because the loops below read a fixed 16 × 16 area.
    QCOMPARE(picture.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(at(picture, x, y), rgb(rows[y][x] == 'X' ? clBlue : QColor(Qt::white)));
}

void LayoutTest::contentplacement_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("glyphbottom");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QPoint>("origin");

    // The face is the button less two pixels on every side: 26 × 21 here.
    QTest::newRow("odd free row above") << QSize(30, 25) << QSize(16, 16) << false << false
                                        << QPoint(7, 5);
    // The face is 21 × 21 and leaves 5 pixels free each way. Across, the larger half goes first, 2
    // + 3 = 5; down, this layout puts the smaller half first, 2 + 2 = 4.
    QTest::newRow("odd free row below with blGlyphBottom")
        << QSize(25, 25) << QSize(16, 16) << true << false << QPoint(5, 4);
    // 26 - 10 leaves 16 and 21 - 15 leaves 6, which halve evenly: 2 + 8 = 10 and 2 + 3 = 5.
    QTest::newRow("even free height the same either way")
        << QSize(30, 25) << QSize(10, 15) << true << false << QPoint(10, 5);
    QTest::newRow("down: one pixel right and down") << QSize(30, 25) << QSize(16, 16) << false
                                                    << true << QPoint(8, 6);
}

void LayoutTest::contentplacement()
{
    QFETCH(QSize, button);
    QFETCH(QSize, content);
    QFETCH(bool, glyphbottom);
    QFETCH(bool, down);
    QFETCH(QPoint, origin);
    const auto layout =
        glyphbottom ? SpeedButton::Layout::blGlyphBottom : SpeedButton::Layout::blGlyphLeft;
    QCOMPARE(contentorigin(button, content, layout, down), origin);
}

void LayoutTest::pressedcontentshifts()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (SpeedButton *button : {window.btnsquareroot, window.btnclear}) {
        // Taken before the press, as the reference for the shift; one button carries a glyph and
        // the other a caption.
        const QRect up = bluebox(button);
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(button->isDown());
        QCOMPARE(bluebox(button), up.translated(1, 1));
        // Released again so that the boxes compared after the loop are those of buttons at rest.
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    // The glyphs stand where their pictures put them: the arrow of the
    // bottom-aligned backspace one pixel higher than the radical's layout.
    QCOMPARE(bluebox(window.btnsquareroot), QRect(7 + 0, 5 + 2, 16, 13));
    // The origin (5, 4) is the one worked out for blGlyphBottom in contentplacement_data. The
    // arrow's ink begins at column 2 and row 3 of its picture and covers 12 × 10 pixels.
    QCOMPARE(bluebox(window.backspace), QRect(5 + 2, 4 + 3, 12, 10));
}

void LayoutTest::disabledcaptionisengraved()
{
    TFkalvex window(',');
    SpeedButton *button = window.btnmr;
    const QPalette &pal = button->palette();
    const QColor shadow = resolve(SystemColour::clBtnShadow, pal);
    const QColor highlight = resolve(SystemColour::clBtnHighlight, pal);
    // Measured while the button is still enabled, because the engraved caption is judged against
    // where the blue one stood.
    const QRect enabled = bluebox(button);
    QVERIFY(enabled.isValid());

    button->setEnabled(false);
    const QImage image = button->grab().toImage();
    QVERIFY(!pixelsof(image, clBlue).isValid());
    // Inside the face: the shadow caption where the blue one stood, its
    // highlight copy one pixel right and down.
    const QRect face = buttonface(button->size()).adjusted(1, 1, -1, -1);
    // The copied part counts from its own corner, so the box found in it is moved back by the
    // face's corner before it is compared.
    QCOMPARE(pixelsof(image.copy(face), shadow).translated(face.topLeft()), enabled);
    // Only this corner is compared: it lies one pixel outside the shadow caption's box, where that
    // caption cannot cover the highlight.
    QVERIFY(pixelsof(image.copy(face), highlight).translated(face.topLeft()).bottomRight() ==
            enabled.bottomRight() + QPoint(1, 1));
}

void LayoutTest::centredposition_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("centred") << QSize(376, 300) << QRect(0, 0, 1280, 1024) << QPoint(452, 362);
    // 1280 - 375 = 905 halves to 452 and 1024 - 301 = 723 to 361.
    QTest::newRow("odd leftovers round toward zero")
        << QSize(375, 301) << QRect(0, 0, 1280, 1024) << QPoint(452, 361);
    // Halving the leftover of -100 would give -50 both ways; the position stops at the screen's
    // corner instead.
    QTest::newRow("never off the top-left") << QSize(900, 700) << QRect(0, 0, 800, 600)
                                            << QPoint(0, 0);
    // The screen's own origin counts: 1280 + (1920 - 380) / 2 = 2050, and (1080 - 300) / 2 = 390.
    QTest::newRow("a second screen") << QSize(380, 300) << QRect(1280, 0, 1920, 1080)
                                     << QPoint(2050, 390);
}

void LayoutTest::centredposition()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    // The leading colons select the free function; without them the name would mean this test
    // slot.
    QCOMPARE(::centredposition(outer, screen), position);
}

void LayoutTest::centredatfirstshowing()
{
    TFkalvex window(',');
    // Moved into a corner first, so the test cannot pass merely because the window system happened
    // to centre the window.
    window.move(3, 4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    // The frame counts towards the size, and the whole screen is used rather than the area left
    // free by task bars.
    QCOMPARE(window.frameGeometry().topLeft(),
             ::centredposition(window.frameGeometry().size(), screen));
}

void LayoutTest::maximisedstretchesthedisplay()
{
    TFkalvex window(',');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize normal = window.size();
    const QPoint mc = window.btnmc->pos();

    window.showMaximized();
    // The window system may resize the window some time after the call, so the condition is
    // polled; the checks below depend on the new size.
    QTRY_VERIFY(window.width() > normal.width());
    QCOMPARE(window.display1->width(), window.centralWidget()->width());
    QCOMPARE(window.display1->height(), 81);
    // The display keeps its 81 pixels and the key pad takes up the remaining height, while the
    // keys stay where they were.
    QCOMPARE(window.Panel2->height(), window.centralWidget()->height() - 81);
    QCOMPARE(window.btnmc->pos(), mc);
    const int innerright = window.display1->width() - 16;
    // QRect::right() is the last column inside the rectangle, one less than the edge meant here.
    QCOMPARE(window.display1->innerrect().right() + 1, innerright);
    const QRect digits = lime(window.display1->grab().toImage());
    QVERIFY(digits.right() < innerright);
    QVERIFY(digits.right() > innerright - 40);

    window.showNormal();
    QTRY_COMPARE(window.size(), normal);
}

void LayoutTest::captionandnames()
{
    TFkalvex window(',');
    QCOMPARE(window.objectName(), QString("Fkalvex"));
    QVERIFY(window.windowTitle().startsWith("Kalvex  EURO-DM    "));
    // Something must follow the fixed beginning, but the test leaves open what it is.
    QVERIFY(window.windowTitle().size() > QString("Kalvex  EURO-DM    ").size());
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
