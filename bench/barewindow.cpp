#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Typed digits go on the line of text, as on a calculator's display;
// Delete sets it back to 0.
class Window : public QMainWindow {
public:
    Window()
    {
        for (const char *entry : {"Exit", "Copy", "About"})
            menuBar()->addAction(QString::fromLatin1(entry));
        auto *client = new QWidget;
        line_ = new QLabel(QStringLiteral("0"), client);
        line_->setGeometry(8, 8, 352, 65);
        for (int key = 0; key < 30; ++key)
            (new QPushButton(QString::number(key), client))
                ->setGeometry(4 + 60 * (key % 6), 86 + 35 * (key / 6), 56, 30);
        setCentralWidget(client);
        resize(368, 281);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Delete)
            line_->setText(QStringLiteral("0"));
        else if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
            line_->setText((line_->text() == QLatin1String("0") ? QString() : line_->text()) +
                           event->text());
    }

private:
    QLabel *line_;
};

} // namespace

// The yardstick for start-up and keys: a bare Qt window of the calculator's
// size with what any calculator has, a menu bar with three entries, a line
// of text and thirty push buttons, all in Qt's own look and fonts.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Window window;
    window.show();
    return application.exec();
}
