#pragma once

#include <QList>
#include <QListView>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class TapeModel;

// The tape's list: it takes the keys that select and use entries, and
// hands every other key on to the window, where the calculator takes it.
class TapeList : public QListView {
    Q_OBJECT

public:
    explicit TapeList(QWidget *parent = nullptr);

signals:
    void recallrequested(int row);
    void copyrequested();
    // Escape: the keyboard goes back to the calculator.
    void leaverequested();
    void deleterequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;

private:
    void announcecurrent();

    QMenu *menu_ = nullptr;
};

// The tape as a panel beside the key pad: the entries, newest at the
// bottom, a notice when the tape file could not be read or written, and
// the buttons that copy and clear the tape. It shows; the window acts.
class TapePanel : public QWidget {
    Q_OBJECT

public:
    TapePanel(TapeModel *model, QWidget *parent = nullptr);

    TapeList *list() const { return list_; }
    // The selected rows in order, oldest first.
    QList<int> selectedrows() const;
    // Clear tape becomes Undo clear while the cleared tape can come back.
    void setundoable(bool undoable);
    // A notice above the entries; none when empty.
    void setnotice(const QString &text);
    QString notice() const;
    void scrolltonewest();
    // The mark of "Keep the tape when Kalvex ends".
    void setkeep(bool keep);
    // Ctrl+F: the find field, with the keyboard.
    void startfind();
    QLineEdit *findfield() const { return find_; }

signals:
    void recallrequested(int row);
    // Copy the selected entries, or the whole tape.
    void copyrequested(bool whole);
    void clearrequested();
    void undoclearrequested();
    void leaverequested();
    void noterequested(int row);
    void deleterequested(const QList<int> &rows);
    void saverequested();
    void printrequested();
    void keepchanged(bool keep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class FindFrom { newest, current };
    void makemenu();
    void find(FindFrom from);
    void gotomatch();

    TapeList *list_;
    QLabel *notice_;
    QPushButton *copy_;
    QPushButton *clear_;
    QAction *undo_;
    QAction *keep_ = nullptr;
    QLineEdit *find_;
    bool undoable_ = false;
};
