#include "commandline.h"
#include "displayfailure.h"
#include "app/kalvexapplication.h"
#include "Uabout/tfabout.h"
#include "numtext/numtext.h"
#include "ukalvex/tfkalvex.h"

#include <algorithm>
#include <optional>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitcode = readcommandline(argc, argv))
        return *exitcode;
    numtext::setfpumode();
    numtext::loaddecimalsep();
    // Qt sees the program's name alone, so that none of its own options
    // (platform, style, style sheet file, window title, layout direction)
    // can change the program.
    int qtargc = std::min(argc, 1);
    catchdisplayfailure();
    KalvexApplication application(qtargc, argv);

    TFkalvex Fkalvex;
    Tfabout fabout(&Fkalvex);
    QObject::connect(&Fkalvex, &TFkalvex::handlerfailed, &application,
                     &KalvexApplication::reportfailure);
    Fkalvex.setaboutbox(&fabout);
    Fkalvex.show();
    return application.exec();
}
