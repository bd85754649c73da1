/*
 * Keeps three things in step: the calculator's tape, the tape file and the panel that shows the
 * tape. New entries come in through entryadded and go to the model and the file; commands come
 * from the panel's signals. A clear, removal or note is made in the file first and in the
 * calculator only if that succeeded, so a failure leaves the shown tape as it was. Failures end as
 * text in unsaved_ or unreadable_, which shownotice puts on the panel. The model and the panel
 * exist only after panel() has been called, so what can run earlier tests for them.
 */
#include "window/tapecontrol.h"

#include "calculator/calculator.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"
#include "window/tapestrip.h"
#include "window/tapewords.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace {

// In milliseconds, as QTimer takes it.
constexpr int retryinterval = 2000;

// A note is one line of the user's words, long enough for «Sparbuch 1998,
// Seite 3, Zinsen»; at most three bytes of UTF-8 for each of these, which
// the tape takes.
constexpr int notelength = 160;

// Kept as desktop programs keep their settings:
// $XDG_CONFIG_HOME/kalvex/kalvex.conf.
QSettings settings()
{
    // QSettings cannot be copied; returning the unnamed object works because it is built directly
    // in the caller's place.
    return QSettings(QStringLiteral("kalvex"), QStringLiteral("kalvex"));
}

const QString keepkey = QStringLiteral("tape/keep");

} // namespace

// The window becomes the QObject parent and so deletes this object; the calculator is only
// referred to and has to outlive it.
TapeControl::TapeControl(ukalvex::Calculator &calculator, QWidget *window, TapeFile file)
    : QObject(window), calculator_(calculator), window_(window), file_(std::move(file))
{
    // One shot per failure: when the flush fails again, saved(false) starts the timer anew as long
    // as entries are pending.
    retry_.setSingleShot(true);
    retry_.setInterval(retryinterval);
    connect(&retry_, &QTimer::timeout, this, [this] { saved(file_.flush()); });
}

TapeControl::~TapeControl()
{
    // Nothing is reported from here. Asking the user about entries that cannot be saved is
    // mayquit's part, while there is still a window to ask in.
    file_.sync();
}

void TapeControl::load()
{
    // Clear and remove call this too if it has not run yet, so a second call must not add the
    // older entries twice.
    if (loaded_)
        return;
    if (!keeps()) {
        // Dropped: what an earlier run left goes, and nothing is read.
        QFile::remove(QString::fromStdString(file_.path()));
        // fileread_ is not set on this path, so that setkeep reads the file before it writes to it
        // if keeping is turned on later.
        loaded_ = true;
        return;
    }
    fileread_ = true;
    TapeFile::Contents contents = file_.load();
    calculator_.addoldertape(std::move(contents.entries));
    if (contents.unreadable) {
        // An empty setaside means the bad file is still in its place, hence the warning that
        // nothing is saved; otherwise its new name is told.
        unreadable_ =
            contents.setaside.empty()
                ? tr("The tape file %1 could not be read and could not be set aside: "
                     "new entries are not saved.")
                      .arg(QString::fromStdString(file_.path()))
                : tr("The tape file could not be read as a tape. It was kept as %1, and a "
                     "new tape begins.")
                      .arg(QString::fromStdString(contents.setaside));
    } else if (contents.refused) {
        unreadable_ = tr("Some lines of the tape file are no entries of a tape; they were "
                         "passed over.");
    }
    loaded_ = true;
    if (model_)
        model_->reload();
    // Needed even with nothing pending, since saved also brings the text in unreadable_ to the
    // panel.
    saved(!file_.pending());
}

// Expects the entry to be on the calculator's tape already, because the model compares its row
// count with the tape's size.
void TapeControl::entryadded(const ukalvex::TapeEntry &entry)
{
    if (model_)
        model_->entryadded();
    if (panel_)
        panel_->setundoable(false);
    // A new entry ends the undo, so what was taken off before is let go together with the button's
    // offer.
    taken_.clear();
    if (keeps())
        saved(file_.append(entry));
}

// True means the program may end: either all is written or the user accepts the loss. Each "Try
// again" goes round the loop to another flush.
bool TapeControl::mayquit()
{
    while (!file_.flush()) {
        QMessageBox box(QMessageBox::Warning, window_->windowTitle(),
                        tr("Entries of the tape could not be saved: %1. If Kalvex quits now, "
                           "they are lost.")
                            .arg(reason()),
                        QMessageBox::NoButton, window_);
        // The reason can hold a path or a system message, which must not be read as markup.
        box.setTextFormat(Qt::PlainText);
        QPushButton *again = box.addButton(tr("Try again"), QMessageBox::AcceptRole);
        QPushButton *quit = box.addButton(tr("Quit anyway"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(again);
        // Escape or closing the box counts as Cancel, so entries are given up only by an explicit
        // choice.
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == quit)
            return true;
        if (box.clickedButton() != again) {
            // The program goes on, so the notice is put up and the retry timer started again.
            saved(false);
            return false;
        }
    }
    saved(true);
    return true;
}

// Made on the first call; later calls return the same panel and ignore the parent given.
TapePanel *TapeControl::panel(QWidget *parent)
{
    if (!panel_) {
        model_ = new TapeModel(calculator_, this);
        panel_ = new TapePanel(model_, parent);
        connect(panel_, &TapePanel::copyrequested, this, &TapeControl::copy);
        connect(panel_, &TapePanel::recallrequested, this, &TapeControl::recall);
        connect(panel_, &TapePanel::clearrequested, this, &TapeControl::clear);
        connect(panel_, &TapePanel::undoclearrequested, this, &TapeControl::undoclear);
        // qOverload<> picks the setFocus that takes no argument, as the signal has none to give.
        connect(panel_, &TapePanel::leaverequested, window_, qOverload<>(&QWidget::setFocus));
        connect(panel_, &TapePanel::noterequested, this, &TapeControl::editnote);
        connect(panel_, &TapePanel::deleterequested, this, &TapeControl::remove);
        connect(panel_, &TapePanel::saverequested, this, &TapeControl::saveas);
        connect(panel_, &TapePanel::printrequested, this, &TapeControl::print);
        connect(panel_, &TapePanel::keepchanged, this, &TapeControl::setkeep);
        // Whatever happened before the panel existed was not shown anywhere, so its present state
        // is handed over now: the undo, the keep setting and any notice.
        panel_->setundoable(calculator_.tape().canundoclear());
        panel_->setkeep(keeps());
        shownotice();
    }
    return panel_;
}

void TapeControl::closed()
{
    // What was wrong on reading has been seen by now. unsaved_ stays, as it holds until the
    // entries are saved.
    unreadable_.clear();
    shownotice();
}

void TapeControl::copy(bool whole)
{
    std::string text;
    if (whole || !panel_) {
        text = calculator_.tape().text(calculator_.decimalsep());
    } else {
        // These point into the tape and are good only until it changes, so they are used at once.
        // The rows come sorted, which gives the text the tape's order whatever order they were
        // selected in.
        std::vector<const ukalvex::TapeEntry *> chosen;
        for (const int row : panel_->selectedrows())
            chosen.push_back(&calculator_.tape().entries()[std::size_t(row)]);
        // Nothing chosen leaves the clipboard as it was.
        if (chosen.empty())
            return;
        text = ukalvex::tapetext(chosen, calculator_.decimalsep());
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

// The keyboard goes back to the calculator, so that the next Enter is "=";
// first, so that a screen reader reads the display that takes it, with the
// recalled number, once.
void TapeControl::recall(int row)
{
    window_->setFocus();
    calculator_.recalltapeentry(std::size_t(row));
}

// Clear tape removes what the file holds at that moment, which the user
// sees only once it has been read.
void TapeControl::clear()
{
    if (!loaded_)
        load();
    if (keeps() && !file_.clear()) {
        changed(false);
        return;
    }
    // Copied before cleartape empties the source. No following entry is recorded, since none stays
    // behind to mark a place.
    taken_.clear();
    for (const ukalvex::TapeEntry &entry : calculator_.tape().entries())
        taken_.push_back({entry, std::nullopt});
    calculator_.cleartape();
    // The model and panel are used untested from here on, so panel() must have been called before.
    model_->reload();
    panel_->setundoable(true);
    changed(true);
}

void TapeControl::undoclear()
{
    // With keeping on, the file gives the tape back and may fail; otherwise it is rebuilt from
    // taken_, which therefore must not be cleared before this.
    std::optional<std::vector<ukalvex::TapeEntry>> tape =
        keeps() ? file_.undoclear() : std::optional(unremoved());
    if (!tape) {
        changed(false);
        return;
    }
    taken_.clear();
    calculator_.restoretape(std::move(*tape));
    model_->reload();
    panel_->setundoable(false);
    changed(true);
}

// The tape with what was taken off put back in place, as the file's undo
// does.
std::vector<ukalvex::TapeEntry> TapeControl::unremoved() const
{
    const auto &entries = calculator_.tape().entries();
    return ukalvex::putback({entries.begin(), entries.end()}, taken_);
}

void TapeControl::editnote(int row)
{
    const auto &entries = calculator_.tape().entries();
    if (row < 0 || std::size_t(row) >= entries.size())
        return;
    const ukalvex::TapeEntry &entry = entries[std::size_t(row)];
    QInputDialog dialog(window_);
    dialog.setWindowTitle(tr("Note"));
    dialog.setLabelText(tr("Note on %1:").arg(model_->index(row).data().toString()));
    dialog.setTextValue(QString::fromStdString(std::string(entry.note())));
    dialog.setInputMode(QInputDialog::TextInput);
    // The row is looked up again in setnote after the dialog, and the entry reference from above
    // is not used past this point.
    if (dialog.exec() == QDialog::Accepted)
        setnote(row, dialog.textValue());
    giveback();
}

void TapeControl::setnote(int row, const QString &note)
{
    const auto &entries = calculator_.tape().entries();
    if (row < 0 || std::size_t(row) >= entries.size())
        return;
    // One line: tabs and line breaks pasted in become blanks.
    QString line = note.left(notelength);
    // Blanking comes before simplified(), which then trims the ends and joins runs of blanks:
    // "Miete\t\tMai" becomes "Miete Mai".
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    const std::string text = line.simplified().toStdString();
    // A copy, because the file is given the entry as it was together with the noted one.
    const ukalvex::TapeEntry before = entries[std::size_t(row)];
    const std::optional<ukalvex::TapeEntry> noted = ukalvex::Tape::withnote(before, text);
    if (!noted)
        return;
    if (keeps() && !file_.setnote(before, *noted)) {
        changed(false);
        return;
    }
    calculator_.settapenote(std::size_t(row), text);
    if (model_)
        model_->notechanged(row);
    changed(true);
}

// Other windows' entries stay: the file loses only those chosen here.
void TapeControl::remove(const QList<int> &rows)
{
    if (!loaded_)
        load();
    const auto &entries = calculator_.tape().entries();
    std::vector<std::size_t> places;
    std::vector<ukalvex::TapeEntry> chosen;
    std::vector<ukalvex::TakenEntry> taken;
    for (const int row : rows)
        if (row >= 0 && std::size_t(row) < entries.size()) {
            const std::size_t place = std::size_t(row);
            places.push_back(place);
            chosen.push_back(entries[place]);
            // The entry that followed marks the place for undo. Taking B off A, B, C records B
            // with C; taking C records it with none.
            taken.push_back({entries[place], place + 1 < entries.size()
                                                 ? std::optional(entries[place + 1])
                                                 : std::nullopt});
        }
    if (keeps() && !file_.remove(chosen)) {
        changed(false);
        return;
    }
    // Replaces what an earlier removal left, so without a file the undo brings back only the
    // latest one.
    taken_ = std::move(taken);
    // All places go over in one call, as removing them one by one would shift the later ones.
    calculator_.removetapeentries(places);
    model_->reload();
    panel_->setundoable(true);
    changed(true);
}

void TapeControl::saveas()
{
    const QString csv = tr("CSV for spreadsheets (*.csv)");
    const QString text = tr("Plain text (*.txt)");
    const QString pdf = tr("PDF, the printed strip (*.pdf)");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    // Goes in as the filter chosen at first and comes back as the one the user picked.
    QString chosen = csv;
    QString file = QFileDialog::getSaveFileName(
        window_, tr("Save tape as"),
        documents + QStringLiteral("/kalvex-tape-") + QDate::currentDate().toString(Qt::ISODate) +
            QStringLiteral(".csv"),
        csv + QStringLiteral(";;") + text + QStringLiteral(";;") + pdf, &chosen);
    giveback();
    if (file.isEmpty())
        return;
    // A name without an ending gets the filter's.
    const QString ending = chosen == pdf    ? QStringLiteral(".pdf")
                           : chosen == text ? QStringLiteral(".txt")
                                            : QStringLiteral(".csv");
    // "tape" with the text filter becomes "tape.txt". An ending already typed stays and decides
    // the format in save, whatever the filter says.
    if (QFileInfo(file).suffix().isEmpty())
        file += ending;
    save(file);
}

// The ending alone selects the format, in either case of letters; one that is neither .pdf nor
// .txt gives CSV.
bool TapeControl::save(const QString &file)
{
    const auto &entries = calculator_.tape().entries();
    const char decimalsep = calculator_.decimalsep();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file untouched.
    QSaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly);
    if (written && file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // The writer lives only in this block, so it is gone before the commit.
        QPdfWriter pdf(&out);
        pdf.setTitle(tr("Kalvex tape"));
        pdf.setCreator(QStringLiteral("Kalvex"));
        TapeStrip::print(&pdf, entries, decimalsep);
    } else if (written) {
        const ukalvex::TapeWriting writing = TapeWords::writing(decimalsep);
        const std::string text = file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                                     ? ukalvex::tapeplaintext(entries, writing)
                                     : ukalvex::tapecsv(entries, writing);
        // A short write counts as a failure and skips the commit.
        written = out.write(text.data(), qint64(text.size())) == qint64(text.size());
    }
    if (written && out.commit())
        return true;
    QMessageBox::warning(window_, tr("Save tape as"),
                         tr("The tape could not be saved as %1: %2")
                             .arg(QDir::toNativeSeparators(file), out.errorString()));
    giveback();
    return false;
}

void TapeControl::print()
{
    QPrinter printer;
    printer.setDocName(tr("Kalvex tape"));
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(tr("Print tape"));
    // The preview asks for the pages whenever it needs them, so the tape is read afresh each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *to) {
        TapeStrip::print(to, calculator_.tape().entries(), calculator_.decimalsep());
    });
    preview.exec();
    giveback();
}

// After a dialog the keyboard is the list's again, also where no window
// manager gives the window back its focus.
void TapeControl::giveback()
{
    window_->activateWindow();
    if (panel_)
        panel_->list()->setFocus();
}

bool TapeControl::keeps()
{
    // Without a stored setting the tape is kept.
    return settings().value(keepkey, true).toBool();
}

void TapeControl::setkeep(bool keep)
{
    settings().setValue(keepkey, keep);
    if (keep) {
        // What other windows kept meanwhile comes first; then this tape.
        if (!std::exchange(fileread_, true))
            (void)file_.load();
        for (const ukalvex::TapeEntry &entry : calculator_.tape().entries())
            file_.append(entry);
        // One report for the whole run of appends.
        saved(!file_.pending());
    } else {
        // Entries still waiting for a full disk go with the file.
        file_ = TapeFile(file_.path());
        // Turning keeping on again then reads the file first.
        fileread_ = false;
        QFile::remove(QString::fromStdString(file_.path()));
        saved(true);
    }
    if (panel_)
        panel_->setkeep(keep);
}

// For entries to be written: a failure here is retried by the timer, unlike one passed to changed.
void TapeControl::saved(bool ok)
{
    if (ok) {
        unsaved_.clear();
        retry_.stop();
    } else {
        unsaved_ = tr("The tape could not be saved: %1. Its entries stay here and are saved "
                      "as soon as they can be.")
                       .arg(reason());
        if (file_.pending())
            retry_.start();
    }
    shownotice();
}

void TapeControl::changed(bool ok)
{
    // A change that worked does not lift the warning while entries still wait to be written.
    if (ok && !file_.pending())
        unsaved_.clear();
    else if (!ok)
        unsaved_ = tr("The tape could not be changed: %1. Try again.").arg(reason());
    shownotice();
}

QString TapeControl::reason() const
{
    if (file_.busy())
        return tr("another Kalvex window is using it");
    if (file_.notafile())
        return tr("%1 is not a file").arg(QString::fromStdString(file_.path()));
    // The error text is bytes in the locale's encoding, not UTF-8.
    return QString::fromLocal8Bit(file_.lasterror().c_str());
}

void TapeControl::shownotice()
{
    // With both texts present, the one about reading comes first, on a line of its own; with
    // neither, the empty text hides the notice.
    if (panel_)
        panel_->setnotice(unsaved_.isEmpty() ? unreadable_
                                             : unreadable_.isEmpty() ? unsaved_
                                                                     : unreadable_ + '\n' + unsaved_);
}
