#include "app/kalvexapplication.h"

#include "app/failurereport.h"
#include "programicon.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

KalvexApplication::KalvexApplication(int &argc, char **argv)
    : QApplication(argc, argv), title_(applicationtitle(applicationFilePath()))
{
    setDesktopFileName(QStringLiteral("org.example.kalvex"));
    setWindowIcon(smallprogramicon());
}

void KalvexApplication::addlargeicons()
{
    setWindowIcon(fullprogramicon());
}

void KalvexApplication::reportfailure(const QString &message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    // Just after the last box closed, it may still count as the active
    // window, or no window may have the keyboard yet: the failure then
    // comes from the window the last one came from.
    QWidget *active = activeWindow();
    if (box_ && (active == box_ || !active))
        active = box_->parentWidget();
    const QPointer<QWidget> activebefore = active;
    QMessageBox &box = failurebox(activebefore);
    box.setText(failuremessage(message));
    // A screen reader names the box by its message, not by the program's
    // name, which the title bar shows.
    box.setAccessibleName(box.text());
    box.exec();
    // The window system hands the keyboard on to whatever lies under the
    // pointer, or to a window manager's choice; the window the failure
    // came from goes on taking the keys.
    if (activebefore && activebefore->isVisible())
        activebefore->activateWindow();
}

KalvexApplication::~KalvexApplication()
{
    delete box_;
}

// Every box that is made and destroyed again leaves memory behind in the
// window system's layer, so the one box is kept for the next failure from
// the same window.
QMessageBox &KalvexApplication::failurebox(QWidget *parent)
{
    if (!box_ || box_->parentWidget() != parent) {
        delete box_;
        box_ = new QMessageBox(QMessageBox::Critical, title_, QString(), QMessageBox::Ok, parent);
        // The message may quote what the user typed: never read it as markup.
        box_->setTextFormat(Qt::PlainText);
    }
    return *box_;
}

bool KalvexApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportfailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        reportfailure(tr("Unbekannter Fehler"));
    }
    return false;
}
