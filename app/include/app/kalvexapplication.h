#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

// The application object: sets the desktop identity and icon, and shows
// every failure that reaches it in a message box, after which the program
// goes on with the next event.
class KalvexApplication : public QApplication {
    Q_OBJECT

public:
    // The windows get the icon's 32 x 32 picture only.
    KalvexApplication(int &argc, char **argv);
    ~KalvexApplication() override;

    // Gives every window the icon's larger sizes as well, for docks and
    // task switchers.
    void addlargeicons();

    // A failure no handler caught: its message in a stop box with a single
    // OK button, captioned with the application title. Once it is closed
    // the window that was active has the keyboard again.
    void reportfailure(const QString &message);

    // Failures that still escape an event handler end here rather than
    // ending the program.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QMessageBox &failurebox(QWidget *parent);

    QString title_;
    // Owned here, or by its parent window, whichever ends first.
    QPointer<QMessageBox> box_;
};
