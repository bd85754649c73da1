#pragma once

#include <QDialog>

// The about box: program name, version, logo and contact lines.
class Tfabout : public QDialog {
    Q_OBJECT

public:
    explicit Tfabout(QWidget *parent = nullptr);
};
