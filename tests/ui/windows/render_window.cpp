// Draws the main window as it first appears and saves it as a PNG picture:
// render_window OUTPUT.png
// With --tape, the window after a few calculations with the tape open:
// render_window --tape OUTPUT.png
#include "window/tapecontrol.h"
#include "window/tapepanel.h"
#include "window/tfkalvex.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// A short day's work: conversions, a sum, a failure, a square root, a new
// group after clear all, roundings and a memory total.
void calculate(TFkalvex &window)
{
    QTest::keyClicks(&window, "100");
    QTest::mouseClick(window.kalvex, Qt::LeftButton);
    QTest::keyClicks(&window, "12,30+0,50=1/0=2@");
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClicks(&window, "51,13");
    QTest::mouseClick(window.eurodm, Qt::LeftButton);
    QTest::keyClicks(&window, "1,005");
    QTest::mouseClick(window.btnround1, Qt::LeftButton);
    QTest::mouseClick(window.btnms, Qt::LeftButton);
    QTest::keyClicks(&window, "200+10%=");
    QTest::mouseClick(window.btnmplus, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    // A picture of the newest entries, none chosen.
    window.tape()->panel()->scrolltonewest();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool tape = argc == 3 && std::strcmp(argv[1], "--tape") == 0;
    if (argc != 2 && !tape) {
        std::fprintf(stderr, "usage: render_window [--tape] OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFkalvex window(',');
    window.show();
    if (tape) {
        // The tape's key is the window's while it is active.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return 1;
        calculate(window);
    }
    if (!window.grab().save(QString::fromLocal8Bit(argv[argc - 1]), "PNG")) {
        std::fprintf(stderr, "render_window: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
