#pragma once

#include <QDialog>
#include <QMetaObject>

// An about box that closes itself as soon as it is up, and counts how often
// it was shown.
class SelfClosingBox : public QDialog {
public:
    int shown = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        ++shown;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
};
