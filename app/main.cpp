#include "app/kalvexapplication.h"
#include "Uabout/tfabout.h"
#include "numtext/numtext.h"
#include "ukalvex/tfkalvex.h"

int main(int argc, char *argv[])
{
    numtext::setfpumode();
    numtext::loaddecimalsep();
    KalvexApplication application(argc, argv);

    TFkalvex Fkalvex;
    Tfabout fabout;
    QObject::connect(&Fkalvex, &TFkalvex::handlerfailed, &application,
                     &KalvexApplication::reportfailure);
    Fkalvex.setaboutbox(&fabout);
    Fkalvex.show();
    return application.exec();
}
