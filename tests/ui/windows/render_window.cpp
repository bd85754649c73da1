// Draws the main window as it first appears and saves it as a PNG picture:
// render_window OUTPUT.png
// With --tape, the window after a few calculations with the tape open:
// render_window --tape OUTPUT.png
// With --print, that tape printed, as a PDF:
// render_window --print OUTPUT.pdf
// With --currency CODE, converting that currency; with --language LOCALE,
// in the language of that locale (bg_BG):
// render_window [--tape | --print] [--currency CODE] [--language LOCALE] OUTPUT
#include "app/language.h"
#include "calculator/currency.h"
#include "window/tapecontrol.h"
#include "window/tapepanel.h"
#include "window/tfkalvex.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The window on Friday, 1 January 2027 at 14:32 UTC, so that the tape's
// headings are the same in every picture.
class RenderedWindow : public TFkalvex {
public:
    using TFkalvex::TFkalvex;

private:
    std::int64_t now() const override { return 1798813920; }
};

// A short day's work: conversions, a sum with a note, a failure, a square
// root, a new group after clear all, roundings and a memory total.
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
    window.tape()->setnote(1, QStringLiteral("Sparbuch 1998, Seite 3"));
    // A picture of the newest entries, none chosen.
    window.tape()->panel()->scrolltonewest();
}

} // namespace

int main(int argc, char *argv[])
{
    bool tape = false;
    bool print = false;
    const ukalvex::Currency *currency = nullptr;
    const char *language = nullptr;
    int i = 1;
    for (; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--tape") == 0)
            tape = true;
        else if (std::strcmp(argv[i], "--print") == 0)
            tape = print = true;
        else if (std::strcmp(argv[i], "--currency") == 0 && i + 2 < argc &&
                 (currency = ukalvex::findcurrency(argv[i + 1])))
            ++i;
        else if (std::strcmp(argv[i], "--language") == 0 && i + 2 < argc)
            language = argv[++i];
        else
            break;
    }
    if (i != argc - 1) {
        std::fprintf(stderr, "usage: render_window [--tape | --print] [--currency CODE] "
                             "[--language LOCALE] OUTPUT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qputenv("TZ", "UTC");
    std::optional<Translations> translations;
    if (language) {
        // The tape's dates as well as its words.
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        translations.emplace(QLocale());
        translations->install();
    }
    RenderedWindow window(',');
    if (currency)
        window.setcurrency({currency, ukalvex::Rounding::halfup});
    window.show();
    if (tape) {
        // The tape's key is the window's while it is active.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return 1;
        calculate(window);
    }
    if (print)
        return window.tape()->save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1;
    if (!window.grab().save(QString::fromLocal8Bit(argv[argc - 1]), "PNG")) {
        std::fprintf(stderr, "render_window: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
