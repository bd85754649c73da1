#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

// The yardstick for start-up: a bare Qt window of the calculator's size
// with what any calculator has, a menu bar with three entries, a line of
// text and thirty push buttons, all in Qt's own look and fonts.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char *entry : {"Exit", "Copy", "About"})
        window.menuBar()->addAction(QString::fromLatin1(entry));

    auto *client = new QWidget;
    (new QLabel(QStringLiteral("0"), client))->setGeometry(8, 8, 352, 65);
    for (int key = 0; key < 30; ++key)
        (new QPushButton(QString::number(key), client))
            ->setGeometry(4 + 60 * (key % 6), 86 + 35 * (key / 6), 56, 30);
    window.setCentralWidget(client);

    window.resize(368, 281);
    window.show();
    return application.exec();
}
