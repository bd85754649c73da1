/*
 * Shapes the caption and the text of message boxes by string operations alone.
 */
#include "app/failurereport.h"

#include <QFileInfo>

QString applicationtitle(const QString &programpath)
{
    const QString name = QFileInfo(programpath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString failuremessage(const QString &message)
{
    // back() needs a non-empty string, so the emptiness test comes first.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
