#include "Uabout/tfabout.h"
#include "ukalvex/tfkalvex.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    TFkalvex Fkalvex;
    Tfabout fabout;
    Fkalvex.setaboutbox(&fabout);
    Fkalvex.show();
    return application.exec();
}
