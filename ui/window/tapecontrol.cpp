#include "window/tapecontrol.h"

#include "calculator/calculator.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int retryinterval = 2000;

} // namespace

TapeControl::TapeControl(ukalvex::Calculator &calculator, QWidget *window, TapeFile file)
    : QObject(window), calculator_(calculator), window_(window), file_(std::move(file))
{
    retry_.setSingleShot(true);
    retry_.setInterval(retryinterval);
    connect(&retry_, &QTimer::timeout, this, [this] { saved(file_.flush()); });
}

TapeControl::~TapeControl()
{
    file_.sync();
}

void TapeControl::load()
{
    if (loaded_)
        return;
    TapeFile::Contents contents = file_.load();
    calculator_.addoldertape(std::move(contents.entries));
    if (contents.unreadable) {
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
    saved(!file_.pending());
}

void TapeControl::entryadded(const ukalvex::TapeEntry &entry)
{
    if (model_)
        model_->entryadded();
    if (panel_)
        panel_->setundoable(false);
    saved(file_.append(entry));
}

bool TapeControl::mayquit()
{
    while (!file_.flush()) {
        QMessageBox box(QMessageBox::Warning, window_->windowTitle(),
                        tr("Entries of the tape could not be saved: %1. If Kalvex quits now, "
                           "they are lost.")
                            .arg(reason()),
                        QMessageBox::NoButton, window_);
        box.setTextFormat(Qt::PlainText);
        QPushButton *again = box.addButton(tr("Try again"), QMessageBox::AcceptRole);
        QPushButton *quit = box.addButton(tr("Quit anyway"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(again);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == quit)
            return true;
        if (box.clickedButton() != again) {
            saved(false);
            return false;
        }
    }
    saved(true);
    return true;
}

TapePanel *TapeControl::panel(QWidget *parent)
{
    if (!panel_) {
        model_ = new TapeModel(calculator_, this);
        panel_ = new TapePanel(model_, parent);
        connect(panel_, &TapePanel::copyrequested, this, &TapeControl::copy);
        connect(panel_, &TapePanel::recallrequested, this, &TapeControl::recall);
        connect(panel_, &TapePanel::clearrequested, this, &TapeControl::clear);
        connect(panel_, &TapePanel::undoclearrequested, this, &TapeControl::undoclear);
        panel_->setundoable(calculator_.tape().canundoclear());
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
        text = calculator_.tape().text(calculator_.decimalsep());
    } else {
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

// The keyboard goes back to the calculator, so that the next Enter is "=".
void TapeControl::recall(int row)
{
    calculator_.recalltapeentry(std::size_t(row));
    window_->setFocus();
}

// Clear tape removes what the file holds at that moment, which the user
// sees only once it has been read.
void TapeControl::clear()
{
    if (!loaded_)
        load();
    if (!file_.clear()) {
        changed(false);
        return;
    }
    calculator_.cleartape();
    model_->reload();
    panel_->setundoable(true);
    changed(true);
}

void TapeControl::undoclear()
{
    std::optional<std::vector<ukalvex::TapeEntry>> tape = file_.undoclear();
    if (!tape) {
        changed(false);
        return;
    }
    calculator_.restoretape(std::move(*tape));
    model_->reload();
    panel_->setundoable(false);
    changed(true);
}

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
    return QString::fromLocal8Bit(file_.lasterror().c_str());
}

void TapeControl::shownotice()
{
    if (panel_)
        panel_->setnotice(unsaved_.isEmpty() ? unreadable_
                                             : unreadable_.isEmpty() ? unsaved_
                                                                     : unreadable_ + '\n' + unsaved_);
}
