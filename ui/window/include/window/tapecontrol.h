#pragma once

#include "tape/tapefile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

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
    // Asks for the entry's note, F2.
    void editnote(int row);
    void setnote(int row, const QString &note);
    // Takes the entries off the tape and the file; Undo brings them back.
    void remove(const QList<int> &rows);
    // Asks for a file and writes the tape there: CSV, text or PDF by the
    // filter chosen.
    void saveas();
    // Writes the tape to `file` as its name ends: .txt, .pdf, else CSV.
    // False and a message box when it could not.
    bool save(const QString &file);
    // The desktop's print dialog, with a preview of the strip.
    void print();
    // "Keep the tape when Kalvex ends": off, the file goes at once and new
    // entries stay in memory; on again, the tape shown is written.
    void setkeep(bool keep);
    static bool keeps();

private:
    std::vector<ukalvex::TapeEntry> unremoved() const;
    void giveback();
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
    // The file has been read in this run: off at start, the setting leaves
    // it unread.
    bool fileread_ = false;
    // What the last clear or removal took off, for its undo while the tape
    // is kept in memory only.
    std::vector<ukalvex::TakenEntry> taken_;
    QString unreadable_;
    QString unsaved_;
};
