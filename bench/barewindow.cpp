#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// The yardstick for start-up: a bare Qt window of the calculator's size with
// a menu bar and one line of text, so that it loads the fonts as any window
// with text must.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Exit"));
    window.setCentralWidget(new QLabel(QStringLiteral("0")));
    window.resize(368, 281);
    window.show();
    return application.exec();
}
