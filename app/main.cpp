#include "commandline.h"
#include "exporttape.h"
#include "wayland/displayfailure.h"
#include "app/afterfirstpaint.h"
#include "app/kalvexapplication.h"
#include "app/language.h"
#include "about/tfabout.h"
#include "numtext/numtext.h"
#include "tape/tapefile.h"
#include "window/tfkalvex.h"

#include <algorithm>
#include <optional>
#include <string>

int main(int argc, char *argv[])
{
    // The user's language, for the command line's texts as well.
    Translations translations;
    const CommandLine commandline = readcommandline(argc, argv, translations.program());
    if (commandline.exitcode)
        return *commandline.exitcode;
    // Qt sees the program's name alone, so that none of its own options
    // (platform, style, style sheet file, window title, layout direction)
    // can change the program.
    int qtargc = std::min(argc, 1);
    if (!commandline.exportto.empty()) {
        const QCoreApplication application(qtargc, argv);
        translations.install();
        return exporttape(QString::fromLocal8Bit(commandline.exportto.c_str()),
                          QString::fromStdString(TapeFile::defaultpath()));
    }
    numtext::setfpumode();
    const char decimalsep = numtext::loaddecimalsep();
    catchdisplayfailure();
    // The menu bar is the window's own, so Qt need not ask the desktop over
    // D-Bus for a global one, and waits for no answer; no key the
    // calculator takes is composed, so no input method is loaded.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    qputenv("QT_IM_MODULE", "none");
    KalvexApplication application(qtargc, argv);
    displayopened();
    translations.install();

    TFkalvex Fkalvex(decimalsep);
    // A currency on the command line holds for this run; the kept one,
    // which follows the locale until the user chooses, for every other.
    CurrencyChoice currency = keptcurrency();
    if (commandline.currency)
        currency = {commandline.currency, ukalvex::Rounding::halfup};
    Fkalvex.setcurrency(currency);
    QObject::connect(&Fkalvex, &TFkalvex::handlerfailed, &application,
                     &KalvexApplication::reportfailure);
    Fkalvex.show();
    // What the first picture of the window does not need is made once it
    // is on the screen, before the first key or click is handled. The
    // icons go first: the about box then reuses the memory that their
    // conversion for the window system frees again.
    afterfirstpaint(Fkalvex, [&] {
        application.addlargeicons();
        // The main window owns it, as it owns its other controls.
        Fkalvex.setaboutbox(new Tfabout(&Fkalvex));
        Fkalvex.loadtape();
    });
    return application.exec();
}
