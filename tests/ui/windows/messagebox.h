#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A widget whose mouse press runs whatever the test gives it, so that a
// failure can escape a real event handler.
class Target : public QWidget {
public:
    std::function<void()> onpress;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;
        if (onpress)
            onpress();
    }
};

// What a message box showed, taken while it was open.
struct Shown {
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs the action; the message box it opens is read and closed with OK.
inline Shown runwithbox(const std::function<void()> &action)
{
    auto shown = std::make_shared<Shown>();
    QTimer::singleShot(0, qApp, [shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown->seen = true;
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->format = box->textFormat();
        shown->icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            shown->buttons << button->text();
        box->button(QMessageBox::Ok)->click();
    });
    action();
    return *shown;
}
