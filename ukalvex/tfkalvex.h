#pragma once

#include <QMainWindow>

class QDialog;

// The calculator's main window.
class TFkalvex : public QMainWindow {
    Q_OBJECT

public:
    explicit TFkalvex(QWidget *parent = nullptr);

    // The about box that the menu command About shows modally.
    void setaboutbox(QDialog *box);

signals:
    // A handler ended with a failure it did not catch; the application
    // shell shows the message and the calculator goes on as it was left.
    void handlerfailed(const QString &message);
};
