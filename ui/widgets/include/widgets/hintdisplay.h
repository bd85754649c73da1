#pragma once

#include "hintschedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class HintWindow;
class QWidget;

// Shows the hints of the controls in one window: any widget in it whose
// "hint" property holds a text. Watches the pointer through an application
// event filter, which also sees moves over disabled controls, and drives a
// HintSchedule with the clock. Its timer runs only while a hint waits to be
// shown or hidden.
class HintDisplay : public QObject {
    Q_OBJECT

public:
    explicit HintDisplay(QWidget *window);
    ~HintDisplay() override;

    // Takes the hint away, as a menu command does.
    void cancel();

    // The hint window while a hint is up, else nullptr.
    const HintWindow *shownwindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HintSchedule::Time now() const;
    void pointermoved(const QWidget *receiverwindow, const QPoint &global);
    void sync();

    QWidget *window_;
    HintSchedule schedule_;
    QTimer timer_;
    QElapsedTimer clock_;
    QPointer<HintWindow> hintwindow_;
    HintSchedule::Target showing_ = nullptr;
};
