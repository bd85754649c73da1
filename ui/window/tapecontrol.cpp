#include "window/tapecontrol.h"

#include "calculator/calculator.h"
#include "window/tapemodel.h"
#include "window/tapepanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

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

// Before the file has been read, a rewrite would replace the tape of
// earlier runs unseen.
void TapeControl::rewrite()
{
    if (loaded_)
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
