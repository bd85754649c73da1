// Draws the main window as it first appears and saves it as a PNG picture:
// render_window OUTPUT.png
#include "ukalvex/tfkalvex.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_window OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFkalvex window(',');
    window.show();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_window: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
