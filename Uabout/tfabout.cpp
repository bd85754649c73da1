/*
 * Gives the about dialog its window title and nothing else.
 */
#include "tfabout.h"

Tfabout::Tfabout(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Kalvex"));
}
