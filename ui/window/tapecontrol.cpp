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
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace {

// A note is one line of the user's words; long enough for «Sparbuch 1998,
// Seite 3, Zinsen», short enough to stand beside an entry.
constexpr int notelength = 200;

// Kept as desktop programs keep their settings: $XDG_CONFIG_HOME/kalvex/kalvex.conf.
QSettings settings()
{
    return QSettings(QStringLiteral("kalvex"), QStringLiteral("kalvex"));
}

const QString keepkey = QStringLiteral("tape/keep");

} // namespace

TapeControl::TapeControl(ukalvex::Calculator &calculator, QWidget *window, TapeFile file)
    : QObject(window), calculator_(calculator), window_(window), file_(std::move(file))
{
}

TapeControl::~TapeControl()
{
    file_.sync();
}

void TapeControl::load()
{
    if (!keeps()) {
        // Dropped: what an earlier run left goes, and nothing is read.
        QFile::remove(QString::fromStdString(file_.path()));
        loaded_ = true;
        return;
    }
    fileread_ = true;
    TapeFile::Contents contents = file_.load();
    calculator_.addoldertape(std::move(contents.entries));
    if (contents.unreadable) {
        unreadable_ =
            contents.setaside.empty()
                ? tr("The tape file %1 could not be read and could not be set aside: "
                     "the entries that could be read are shown, new ones are not saved.")
                      .arg(QString::fromStdString(file_.path()))
                : tr("The tape file could not be read as a tape. It was kept as %1; "
                     "the entries that could be read are shown.")
                      .arg(QString::fromStdString(contents.setaside));
    }
    loaded_ = true;
    if (model_)
        model_->reload();
    saved(file_.lasterror().empty());
}

void TapeControl::entryadded(const ukalvex::TapeEntry &entry)
{
    if (model_)
        model_->entryadded();
    if (panel_)
        panel_->setundoable(false);
    if (keeps())
        saved(file_.append(entry));
}

TapePanel *TapeControl::panel(QWidget *parent)
{
    if (!panel_) {
        model_ = new TapeModel(calculator_.tape(), this);
        panel_ = new TapePanel(model_, parent);
        connect(panel_, &TapePanel::copyrequested, this, &TapeControl::copy);
        connect(panel_, &TapePanel::recallrequested, this, &TapeControl::recall);
        connect(panel_, &TapePanel::clearrequested, this, &TapeControl::clear);
        connect(panel_, &TapePanel::undoclearrequested, this, &TapeControl::undoclear);
        connect(panel_, &TapePanel::noterequested, this, &TapeControl::editnote);
        connect(panel_, &TapePanel::deleterequested, this, &TapeControl::remove);
        connect(panel_, &TapePanel::saverequested, this, &TapeControl::saveas);
        connect(panel_, &TapePanel::printrequested, this, &TapeControl::print);
        connect(panel_, &TapePanel::keepchanged, this, &TapeControl::setkeep);
        panel_->setundoable(calculator_.tape().canundoclear());
        panel_->setkeep(keeps());
        shownotice();
    }
    return panel_;
}

void TapeControl::closed()
{
    unreadable_.clear();
    shownotice();
}

void TapeControl::copy(bool whole)
{
    std::string text;
    if (whole || !panel_) {
        text = calculator_.tape().text();
    } else {
        std::vector<const ukalvex::TapeEntry *> chosen;
        for (const int row : panel_->selectedrows())
            chosen.push_back(&calculator_.tape().entries()[std::size_t(row)]);
        // Nothing chosen leaves the clipboard as it was.
        if (chosen.empty())
            return;
        text = ukalvex::tapetext(chosen);
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

// The keyboard goes back to the calculator, so that the next Enter is "=".
void TapeControl::recall(int row)
{
    calculator_.recalltapeentry(std::size_t(row));
    window_->setFocus();
}

void TapeControl::clear()
{
    calculator_.cleartape();
    rewrite();
    panel_->setundoable(true);
}

void TapeControl::undoclear()
{
    calculator_.undocleartape();
    rewrite();
    panel_->setundoable(false);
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
    dialog.setTextValue(QString::fromStdString(entry.note));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() == QDialog::Accepted)
        setnote(row, dialog.textValue());
    giveback();
}

void TapeControl::setnote(int row, const QString &note)
{
    // One line: tabs and line breaks pasted in become blanks.
    QString line = note.left(notelength);
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    calculator_.settapenote(std::size_t(row), line.simplified().toStdString());
    if (loaded_ && keeps())
        saved(file_.rewrite(calculator_.tape().entries()));
    if (model_)
        model_->notechanged(row);
}

void TapeControl::remove(const QList<int> &rows)
{
    std::vector<std::size_t> places(rows.begin(), rows.end());
    calculator_.removetapeentries(places);
    rewrite();
    panel_->setundoable(true);
}

void TapeControl::saveas()
{
    const QString csv = tr("CSV for spreadsheets (*.csv)");
    const QString text = tr("Plain text (*.txt)");
    const QString pdf = tr("PDF, the printed strip (*.pdf)");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    QString chosen = csv;
    QString file = QFileDialog::getSaveFileName(
        window_, tr("Save tape as"),
        documents + QStringLiteral("/kalvex-tape-") + QDate::currentDate().toString(Qt::ISODate) +
            QStringLiteral(".csv"),
        csv + QStringLiteral(";;") + text + QStringLiteral(";;") + pdf, &chosen);
    giveback();
    if (file.isEmpty())
        return;
    // A name without the filter's ending gets it.
    const QString ending = chosen == pdf    ? QStringLiteral(".pdf")
                           : chosen == text ? QStringLiteral(".txt")
                                            : QStringLiteral(".csv");
    if (QFileInfo(file).suffix().isEmpty())
        file += ending;
    save(file);
}

bool TapeControl::save(const QString &file)
{
    const auto entries = calculator_.tape().entries();
    const char decimalsep = calculator_.decimalsep();
    QSaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly);
    if (written && file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(&out);
        pdf.setTitle(tr("Kalvex tape"));
        pdf.setCreator(QStringLiteral("Kalvex"));
        TapeStrip::print(&pdf, entries, decimalsep);
    } else if (written) {
        const ukalvex::TapeWriting writing = TapeWords::writing(decimalsep);
        const std::string text =
            file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                ? ukalvex::tapeplaintext(entries, writing)
                : ukalvex::tapecsv(entries, writing);
        written = out.write(text.data(), qint64(text.size())) == qint64(text.size());
    }
    if (written && out.commit())
        return true;
    QMessageBox::warning(window_, tr("Save tape as"),
                         tr("The tape could not be saved as %1: %2")
                             .arg(QDir::toNativeSeparators(file), out.errorString()));
    return false;
}

void TapeControl::print()
{
    QPrinter printer;
    printer.setDocName(tr("Kalvex tape"));
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(tr("Print tape"));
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
    return settings().value(keepkey, true).toBool();
}

void TapeControl::setkeep(bool keep)
{
    settings().setValue(keepkey, keep);
    if (keep) {
        // What an earlier window may have left goes before this tape.
        if (!std::exchange(fileread_, true))
            (void)file_.load();
        saved(file_.rewrite(calculator_.tape().entries()));
    } else {
        // Entries still waiting for a full disk go with the file.
        file_ = TapeFile(file_.path());
        fileread_ = false;
        QFile::remove(QString::fromStdString(file_.path()));
        saved(true);
    }
    if (panel_)
        panel_->setkeep(keep);
}

// Before the file has been read, a rewrite would replace the tape of
// earlier runs unseen.
void TapeControl::rewrite()
{
    if (loaded_ && keeps())
        saved(file_.rewrite(calculator_.tape().entries()));
    model_->reload();
}

void TapeControl::saved(bool ok)
{
    if (ok)
        unsaved_.clear();
    else
        unsaved_ = tr("The tape could not be saved: %1. Its entries stay here until Kalvex "
                      "ends, and are saved with the next entry if they can be.")
                       .arg(QString::fromLocal8Bit(file_.lasterror().c_str()));
    shownotice();
}

void TapeControl::shownotice()
{
    if (panel_)
        panel_->setnotice(unsaved_.isEmpty() ? unreadable_
                                             : unreadable_.isEmpty() ? unsaved_
                                                                     : unreadable_ + '\n' + unsaved_);
}
