#pragma once

#include "tape/tapefile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class TapeModel;
class TapePanel;
class QWidget;

namespace ukalvex {
class Calculator;
} // namespace ukalvex

// The tape's part of the main window: the file that keeps it across runs,
// the panel that shows it, made the first time it is opened, and what the
// panel's commands do to the calculator's tape.
class TapeControl : public QObject {
    Q_OBJECT

public:
    TapeControl(ukalvex::Calculator &calculator, QWidget *window, TapeFile file);
    ~TapeControl() override;

    // Reads the file; until then entries wait in memory.
    void load();
    void entryadded(const ukalvex::TapeEntry &entry);
    // Before the program ends: true once every entry is saved, or the user
    // chose to quit without those that could not be.
    bool mayquit();

    // The panel, made on first use as a child of `parent`.
    TapePanel *panel(QWidget *parent);
    // Nothing until the panel is first made.
    TapePanel *panel() const { return panel_; }
    // After the panel was shown and hidden again: the notice about an
    // unreadable file has been seen.
    void closed();

    // Copies the selected entries, or the whole tape, as text.
    void copy(bool whole);
    void recall(int row);
    void clear();
    void undoclear();

private:
    void saved(bool ok);
    void changed(bool ok);
    QString reason() const;
    void shownotice();

    ukalvex::Calculator &calculator_;
    QWidget *window_;
    TapeFile file_;
    TapeModel *model_ = nullptr;
    TapePanel *panel_ = nullptr;
    bool loaded_ = false;
    // Pending entries are tried again after a while, as a held lock or a
    // full disk may let them go by then.
    QTimer retry_;
    QString unreadable_;
    QString unsaved_;
};
