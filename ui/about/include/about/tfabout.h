#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

// The about box: program name and version, the logo, the copyright and
// licence notices and the contact lines. Created hidden at start-up and
// shown modally by the main window's About command, any number of times.
class Tfabout : public QDialog {
    Q_OBJECT

public:
    explicit Tfabout(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *company;
    QLabel *prognameversion;
    QLabel *l0;
    QLabel *l1;
    QLabel *L2;
    QLabel *L3;
    QLabel *L4;
    QLabel *L5;
    QPushButton *Okbtn;
    QLabel *l6;

    // Sets the label texts; runs once, while the box is created.
    void FormCreate();
    // Closes the box; a modal showing ends with the cancel result.
    void OkbtnClick();

    // Centres the box on the screen at its first showing; later showings
    // keep it where it was left. Hiding it activates again the window that
    // was active when it was shown.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Draws the logo for the box's palette.
    void drawlogo();
    void applicationstatechanged(Qt::ApplicationState state);
    // Under a title bar of its own, where Qt would frame the box.
    void framewithcaption();

    bool placed_ = false;
    QPointer<QWidget> activebefore_;
};
