// Shows the failure message box of the application shell thousands of times
// on a real X server, each closed again as soon as it is up, and prints the
// process's memory after 0, 1 000 and 5 000 boxes: the resident set and its
// peak so far. A box that leaks shows as a straight rise.
//
//     tests/xserver/with-xvfb build/release/bench/failurebox_bench

#include "app/kalvexapplication.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// VmRSS and VmHWM of /proc/self/status, in kB.
void printmemory(int boxes)
{
    std::ifstream status("/proc/self/status");
    long rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            rss = std::stol(line.substr(6));
        else if (line.starts_with("VmHWM:"))
            peak = std::stol(line.substr(6));
    }
    std::printf("%5d boxes: RSS %6ld kB, peak RSS %6ld kB\n", boxes, rss, peak);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    int qtargc = 1;
    KalvexApplication application(qtargc, argv);
    (void)argc;

    QWidget window;
    window.resize(368, 262);
    window.show();
    window.activateWindow();

    // Closes each box from inside its own event loop, once it is on the
    // screen and drawn.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->windowHandle() && box->windowHandle()->isExposed())
            box->done(QMessageBox::Ok);
    });
    closer.start();

    // As in the program, each failure comes from the window, once it has
    // the keyboard back from the last box.
    const auto windowactive = [&window] {
        QDeadlineTimer deadline(5000);
        while (QApplication::activeWindow() != &window && !deadline.hasExpired()) {
            QApplication::processEvents();
            QThread::usleep(200);
        }
    };
    const QString message = QStringLiteral("'-' ist kein gültiger Fließkommawert");
    int shown = 0;
    for (const int upto : {0, 1000, 5000}) {
        for (; shown < upto; ++shown) {
            windowactive();
            application.reportfailure(message);
        }
        printmemory(shown);
    }
    return 0;
}
