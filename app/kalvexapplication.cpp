#include "kalvexapplication.h"

#include "failurereport.h"

#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <exception>

namespace {

QIcon kalvexicon()
{
    // Qt loads each size only when a window first asks for it.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kalvex.xpm"), QSize(32, 32));
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kalvex-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

KalvexApplication::KalvexApplication(int &argc, char **argv)
    : QApplication(argc, argv), title_(applicationtitle(applicationFilePath()))
{
    setDesktopFileName(QStringLiteral("kalvex"));
    setWindowIcon(kalvexicon());
}

void KalvexApplication::reportfailure(const QString &message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    QMessageBox box(QMessageBox::Critical, title_, failuremessage(message), QMessageBox::Ok,
                    activeWindow());
    // The message may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool KalvexApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportfailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        reportfailure(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}
