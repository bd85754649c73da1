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

    const QPointer<QWidget> activebefore = activeWindow();
    QMessageBox box(QMessageBox::Critical, title_, failuremessage(message), QMessageBox::Ok,
                    activebefore);
    // The message may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The window system hands the keyboard on to whatever lies under the
    // pointer, or to a window manager's choice; the window the failure
    // came from goes on taking the keys.
    if (activebefore && activebefore->isVisible())
        activebefore->activateWindow();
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
