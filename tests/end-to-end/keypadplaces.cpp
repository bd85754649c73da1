// Prints where the main window puts its key pad, for the end-to-end scripts
// that click its buttons, measured from the top-left of the client area:
//   client WIDTH HEIGHT
//   NAME CAPTION X Y         a button's centre; its caption without blanks,
//                            the name again for a glyph button
#include "window/keypad.h"
#include "window/tfkalvex.h"
#include "widgets/speedbutton.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFkalvex window(',');
    window.show();
    const QWidget *client = window.centralWidget();
    std::printf("client %d %d\n", client->width(), client->height());
    for (const KeyDef &def : keypad) {
        const SpeedButton *button = window.*def.field;
        const QPoint centre = button->mapTo(client, QPoint(button->width() / 2, button->height() / 2));
        QString caption = button->text().remove(' ');
        if (caption.isEmpty())
            caption = QString::fromLatin1(def.name);
        std::printf("%s %s %d %d\n", def.name, qPrintable(caption), centre.x(), centre.y());
    }
    return 0;
}
