#include "window/tfkalvex.h"

#include "window/currencymenu.h"
#include "window/failuretext.h"
#include "window/keypad.h"
#include "window/tapecontrol.h"
#include "window/tapepanel.h"

#include "help/helpwindow.h"
#include "numtext/numtext.h"
#include "widgets/bevelpanel.h"
#include "widgets/blankmenuentry.h"
#include "widgets/clipboardreader.h"
#include "widgets/framesize.h"
#include "widgets/hintdisplay.h"
#include "widgets/menubarstyle.h"
#include "widgets/panelvoice.h"
#include "widgets/placement.h"
#include "widgets/speedbutton.h"
#include "widgets/systemfont.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int displayheight = 81;
// The tape panel beside the calculator: room for a calculation of two long
// amounts and a result of fifteen digits.
constexpr int tapewidth = 320;

// Runs one handler to its end. A failure the calculator leaves to the
// application goes out as handlerfailed and never unwinds through Qt.
template <typename Handler> void guarded(TFkalvex &window, Handler &&handler)
{
    try {
        handler();
    } catch (const numtext::Exception &failure) {
        emit window.handlerfailed(failuretext(failure));
    }
}

// Built into the program and decoded by Qt itself, without looking for an
// image-format plugin.
namespace pictures {
#include "../../resources/glyphs/backspace.xpm"
#include "../../resources/glyphs/squareroot.xpm"
} // namespace pictures

// The key captions and the display's numbers are all in the face the form
// names (Latin letters, digits and signs), so no fallback faces are looked
// up for them: fontconfig would sort every installed font for the list.
QFont formfont(int pixelheight, bool bold)
{
    QFont font = systemfont(pixelheight, bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString keypadtext(const char *text)
{
    return QCoreApplication::translate("Keypad", text);
}

// The keys that press a key-pad button, as the desktop names them in the
// user's language: the typed characters that stand for it, and its own key.
QStringList keynames(const KeyDef &def)
{
    QStringList names;
    if (def.key == ukalvex::Key::clearentry)
        names << QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText);
    for (int ch = 1; ch < 0x80; ++ch) {
        if (ukalvex::typedkey(char(ch)) != def.key)
            continue;
        switch (ch) {
        case '\b':
            names << QKeySequence(Qt::Key_Backspace).toString(QKeySequence::NativeText);
            break;
        case '\r':
            names << QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            break;
        case '\x1b':
            names << QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
            break;
        default:
            names << QString(QLatin1Char(char(ch)));
        }
    }
    if (def.shortcut.key() != Qt::Key_unknown)
        names << QKeySequence(def.shortcut).toString(QKeySequence::NativeText);
    return names;
}

// A button's description for screen readers: its hint, where it has one,
// and the keys that press it.
QString keysdescription(const KeyDef &def)
{
    const QStringList names = keynames(def);
    const QString keys =
        names.size() == 1
            ? QCoreApplication::translate("Keypad", "key %1").arg(names.front())
            : QCoreApplication::translate("Keypad", "keys %1")
                  .arg(names.join(QCoreApplication::translate("Keypad", " or ")));
    const QString hint = keypadtext(def.hint);
    return hint.isEmpty() ? keys : QCoreApplication::translate("Keypad", "%1; %2").arg(hint, keys);
}

// Alt+X and Alt+A choose Exit and About in every language, beside the
// mnemonic that a translated caption gives them.
void keepmnemonic(QAction *entry, Qt::Key letter)
{
    const QKeySequence alt(Qt::ALT | letter);
    if (QKeySequence::mnemonic(entry->text()) != alt)
        entry->setShortcut(alt);
}

} // namespace

TFkalvex::TFkalvex(char decimalsep, QWidget *parent)
    : QMainWindow(parent), calculator_(this, decimalsep)
{
    setObjectName(QStringLiteral("Fkalvex"));
    setWindowTitle(tr("Kalvex  EURO-DM    freeware"));
    setFont(formfont(13, false));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    // The calculator's own client area, with the tape beside it when open.
    auto *area = new QWidget(this);
    auto *arealayout = new QHBoxLayout(area);
    arealayout->setContentsMargins(0, 0, 0, 0);
    arealayout->setSpacing(0);
    auto *client = new QWidget(area);
    client->setObjectName(QStringLiteral("client"));
    arealayout->addWidget(client);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The display stands alone in a status area, which screen readers ask
    // for: they read it as the calculator's state, wherever the keyboard is.
    QWidget *displayarea = PanelVoice::makestatusarea(client);
    displayarea->setObjectName(QStringLiteral("displayarea"));
    auto *displaylayout = new QVBoxLayout(displayarea);
    displaylayout->setContentsMargins(0, 0, 0, 0);
    display1 = new BevelPanel(displayarea);
    displaylayout->addWidget(display1);
    display1->setObjectName(QStringLiteral("display1"));
    display1->setAccessibleDescription(tr("display"));
    display1->setFixedHeight(displayheight);
    display1->setbevelouter(BevelPanel::Bevel::bvLowered);
    display1->setbevelinner(BevelPanel::Bevel::bvLowered);
    display1->setbevelwidth(8);
    display1->setcolour(clBlack);
    display1->setfontcolour(clLime);
    display1->setFont(formfont(27, true));
    // The display holds the focus, so that a screen reader follows it and
    // reads it when the window is active again. It takes no key itself:
    // every key goes on to the window's handlers, and Tab finds nothing
    // else to move to.
    display1->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(display1);
    layout->addWidget(displayarea);

    Panel2 = new BevelPanel(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAccessibleName(tr("key pad"));
    Panel2->setbevelouter(BevelPanel::Bevel::bvRaised);
    Panel2->setbevelinner(BevelPanel::Bevel::bvRaised);
    Panel2->setbevelwidth(3);
    Panel2->setclientedge(true);
    Panel2->setcolour(SystemColour::clBtnShadow);
    layout->addWidget(Panel2, 1);
    setCentralWidget(area);
    tape_ = new TapeControl(calculator_, this, TapeFile(TapeFile::defaultpath()));

    buildkeypad();
    buildmenu();
    hints_ = new HintDisplay(this);
    clipboard_ = new ClipboardReader(this);
    connect(clipboard_, &ClipboardReader::arrived, this, [this](const QString &text) { pasted(&text); });
    connect(clipboard_, &ClipboardReader::nothing, this, [this] { pasted(nullptr); });
    connect(MainMenu1, &QMenuBar::triggered, hints_, &HintDisplay::cancel);

    // The display over the key pad, the key pad as large as its buttons
    // need, and the menu bar over both: the frame cannot be dragged to
    // another size, but the window can be maximised.
    framesize_ = FrameSize::make(this);
    framesize_->setsize(sizeHint());

    // The conversions' buttons and the display choose the currency.
    for (QWidget *chooser : {static_cast<QWidget *>(display1), static_cast<QWidget *>(kalvex),
                             static_cast<QWidget *>(eurodm)}) {
        chooser->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(chooser, &QWidget::customContextMenuRequested, this,
                [this, chooser](const QPoint &at) { popupcurrencies(chooser->mapToGlobal(at)); });
    }
    display1->installEventFilter(this);

    FormCreate();
}

CurrencyMenu *TFkalvex::currencymenu()
{
    if (!currencies_) {
        currencies_ = new CurrencyMenu(this);
        connect(currencies_, &CurrencyMenu::chosen, this, &TFkalvex::choosecurrency);
    }
    currencies_->setchoice(currency_);
    return currencies_;
}

void TFkalvex::popupcurrencies(const QPoint &at)
{
    hints_->cancel();
    currencymenu()->popup(at);
}

// The Mark keeps the captions, names and title the calculator was made
// with; every other currency shows its code in their place.
void TFkalvex::setcurrency(const CurrencyChoice &choice)
{
    currency_ = choice;
    calculator_.setcurrency(*choice.currency, choice.rounding);
    const ukalvex::Currency &currency = *choice.currency;
    if (&currency == &ukalvex::deutschemark) {
        setWindowTitle(tr("Kalvex  EURO-DM    freeware"));
        kalvex->setText(QStringLiteral("DM => EURO"));
        eurodm->setText(QStringLiteral("EURO => DM"));
        kalvex->setAccessibleName(keypadtext("DM to euro"));
        eurodm->setAccessibleName(keypadtext("euro to DM"));
    } else {
        const QString code = QString::fromLatin1(currency.code.data(), qsizetype(currency.code.size()));
        const QString name = currencyname(currency);
        setWindowTitle(tr("Kalvex  EURO-%1    freeware").arg(code));
        kalvex->setText(code + QStringLiteral(" => EURO"));
        eurodm->setText(QStringLiteral("EURO => ") + code);
        kalvex->setAccessibleName(tr("%1 to euro").arg(name));
        eurodm->setAccessibleName(tr("euro to %1").arg(name));
    }
    if (help_)
        help_->setcurrency(choice, buttonkeys());
}

void TFkalvex::choosecurrency(const CurrencyChoice &choice)
{
    const bool sameone = choice.currency == currency_.currency;
    setcurrency(choice);
    keepcurrency(choice);
    QString note = tr("%1 chosen").arg(currencyname(*choice.currency));
    if (sameone || choice.rounding == ukalvex::Rounding::up)
        note = choice.rounding == ukalvex::Rounding::up
                   ? tr("%1, rounded up as for wages and pensions").arg(note)
                   : tr("%1, rounded half up").arg(note);
    display1->speaknote(note);
}

TFkalvex::~TFkalvex() = default;

void TFkalvex::buildkeypad()
{
    Panel2->setclientsize(keypadsize());
    const QPoint origin = Panel2->clientrect().topLeft();
    for (const KeyDef &def : keypad) {
        auto *button = new SpeedButton(Panel2);
        this->*def.field = button;
        button->setObjectName(QString::fromLatin1(def.name));
        button->setGeometry(QRect(origin + QPoint(def.left, def.top),
                                  QSize(def.width, keyheight)));
        button->setText(QString::fromLatin1(def.caption));
        if (def.bluebold != 0) {
            button->setFont(formfont(def.bluebold, true));
            button->setfontcolour(clBlue);
        }
        button->sethint(keypadtext(def.hint));
        button->setAccessibleName(keypadtext(def.spokenname));
        button->setAccessibleDescription(keysdescription(def));
        connect(button, &SpeedButton::clicked, this, [this, key = def.key] {
            guarded(*this, [this, key] { input(key); });
        });
        if (def.shortcut.key() != Qt::Key_unknown) {
            auto *command = new QAction(this);
            command->setObjectName(QString::fromLatin1(def.name) + QStringLiteral("key"));
            command->setShortcut(QKeySequence(def.shortcut));
            command->setShortcutContext(Qt::WindowShortcut);
            addAction(command);
            connect(command, &QAction::triggered, this, [this, button, key = def.key] {
                // The key does what a click does: nothing on a disabled
                // button but say why.
                if (button->isEnabled())
                    guarded(*this, [this, key] { input(key); });
                else
                    refused(key);
            });
        }
    }
    btnmr->installEventFilter(this);
    btnsquareroot->setglyph(Glyph(QImage(pictures::squareroot)));
    backspace->setglyph(Glyph(QImage(pictures::backspace)));
    backspace->setlayout(SpeedButton::Layout::blGlyphBottom);
    btnround1->setlayout(SpeedButton::Layout::blGlyphBottom);
}

void TFkalvex::buildmenu()
{
    // Making a bar reads the picture of its overflow button, and Qt's first
    // reading of a picture loads every image-format plugin installed to ask
    // whether it knows the file, though Qt decodes that picture itself.
    // Made while no plugin folder is known, the bar loads none; the style,
    // which a plugin may give, is made before.
    QApplication::style();
    const QStringList pluginfolders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    MainMenu1 = new QMenuBar(this);
    QCoreApplication::setLibraryPaths(pluginfolders);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    // The bar keeps the desktop's menu font, not the form's.
    MainMenu1->setFont(QApplication::font("QMenuBar"));
    auto *style = new MenuBarStyle;
    style->setParent(MainMenu1);
    MainMenu1->setStyle(style);
    setMenuBar(MainMenu1);

    Exit1 = MainMenu1->addAction(tr("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    for (int place = 2; place <= 3; ++place)
        addblankentry(MainMenu1);
    Copy1 = MainMenu1->addAction(tr("Copy"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Copy1->setShortcutContext(Qt::WindowShortcut);
    Paste1 = new QAction(this);
    Paste1->setObjectName(QStringLiteral("Paste1"));
    Paste1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V),
                          QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    Paste1->setShortcutContext(Qt::WindowShortcut);
    addAction(Paste1);
    Tape1 = new QAction(this);
    Tape1->setObjectName(QStringLiteral("Tape1"));
    Tape1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Tape1->setShortcutContext(Qt::WindowShortcut);
    addAction(Tape1);
    for (int place = 5; place <= 20; ++place)
        addblankentry(MainMenu1);
    About1 = MainMenu1->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));
    keepmnemonic(Exit1, Qt::Key_X);
    keepmnemonic(About1, Qt::Key_A);
    // Help has its key but no entry in the bar.
    Help1 = new QAction(this);
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->setShortcut(QKeySequence(Qt::Key_F1));
    Help1->setShortcutContext(Qt::WindowShortcut);
    addAction(Help1);

    connect(Exit1, &QAction::triggered, this, &TFkalvex::Exit1Click);
    connect(Copy1, &QAction::triggered, this, &TFkalvex::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TFkalvex::Paste1Click);
    // The box's modal loop starts after the entry's trigger has returned:
    // a screen reader that pressed About through its Action interface gets
    // its answer at once, not when the box closes.
    connect(About1, &QAction::triggered, this, &TFkalvex::About1Click, Qt::QueuedConnection);
    connect(Help1, &QAction::triggered, this, &TFkalvex::Help1Click);
    connect(Tape1, &QAction::triggered, this, &TFkalvex::Tape1Click);
}

void TFkalvex::setaboutbox(QDialog *box)
{
    aboutbox_ = box;
}

void TFkalvex::loadtape()
{
    tape_->load();
}

void TFkalvex::addtapeentry(const ukalvex::TapeEntry &entry)
{
    tape_->entryadded(entry);
}

void TFkalvex::setdisplaycaption(std::string_view caption)
{
    ++captionsshown_;
    display1->setcaption(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    // Every number the calculator shows is spoken, also one equal to the
    // number before it (3,7 + 0 = =), but for one shown as the display
    // takes the keyboard, which a screen reader reads then.
    if (!displayfocused_)
        display1->speakcaption();
}

void TFkalvex::setmemoryrecallenabled(bool enabled)
{
    btnmr->setEnabled(enabled);
}

// What each does, by its name, and its caption, both as the currency has
// them now.
QList<std::pair<QString, QString>> TFkalvex::buttonkeys() const
{
    // In the order of the calculator's keys, not of the pad's rows.
    std::vector<const KeyDef *> defs;
    for (const KeyDef &def : keypad)
        if (def.shortcut.key() != Qt::Key_unknown)
            defs.push_back(&def);
    std::sort(defs.begin(), defs.end(),
              [](const KeyDef *a, const KeyDef *b) { return a->key < b->key; });
    QList<std::pair<QString, QString>> rows;
    for (const KeyDef *def : defs) {
        const SpeedButton *button = this->*def->field;
        QString does = button->accessibleName();
        if (!does.isEmpty())
            does[0] = does[0].toUpper();
        if (!button->text().isEmpty())
            does = tr("%1, as %2 does").arg(does, button->text());
        rows.append({QKeySequence(def->shortcut).toString(QKeySequence::NativeText), does});
    }
    return rows;
}

void TFkalvex::FormCreate()
{
    calculator_.press(ukalvex::Key::clear);
}

// The modifiers are not looked at: Shift, Ctrl and Alt with Delete clear
// the entry as well.
void TFkalvex::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Delete)
        input(ukalvex::Key::clearentry);
}

void TFkalvex::FormKeyPress(char key)
{
    if (const std::optional<ukalvex::Key> pressed = ukalvex::typedkey(key))
        input(*pressed);
}

// While a paste waits for the clipboard, what comes after it waits too, so
// that every input takes effect in the order it was given.
void TFkalvex::input(ukalvex::Key key)
{
    if (clipboard_->reading())
        held_.push_back([this, key] { press(key); });
    else
        press(key);
}

// The memory keys change nothing on the display: a screen reader says what
// they did. A digit or separator the entry refuses and a Backspace that
// removes nothing leave it as it was: the number is said again, so that
// the key's echo is not taken for a change.
void TFkalvex::press(ukalvex::Key key)
{
    using ukalvex::Key;
    const unsigned before = captionsshown_;
    calculator_.press(key);
    if (captionsshown_ != before)
        return;
    switch (key) {
    case Key::memorystore:
    case Key::memoryadd:
        display1->say(tr("Memory: %1")
                          .arg(QString::fromLatin1(calculator_.registers().memory.view().data(),
                                                   qsizetype(calculator_.registers().memory.size()))));
        break;
    case Key::memoryclear:
        display1->say(tr("Memory cleared"));
        break;
    case Key::separator:
    case Key::backspace:
        display1->speakcaption();
        break;
    default:
        if (key >= Key::digit0 && key <= Key::digit9)
            display1->speakcaption();
    }
}

// A disabled button does nothing; of the one that can be disabled, a
// screen reader says why.
void TFkalvex::refused(ukalvex::Key key)
{
    if (key == ukalvex::Key::memoryrecall)
        display1->say(tr("The memory is empty"));
}

bool TFkalvex::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == display1 && event->type() == QEvent::FocusIn) {
        displayfocused_ = true;
        QMetaObject::invokeMethod(this, [this] { displayfocused_ = false; }, Qt::QueuedConnection);
    }
    if (watched == btnmr && !btnmr->isEnabled() && event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton && btnmr->rect().contains(release->position().toPoint()))
            refused(ukalvex::Key::memoryrecall);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFkalvex::keyPressEvent(QKeyEvent *event)
{
    // The context menu's keys, on the display that holds the focus.
    const bool menukey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menukey && display1->hasFocus()) {
        popupcurrencies(display1->mapToGlobal(display1->rect().bottomRight()));
        return;
    }
    guarded(*this, [this, event] {
        FormKeyDown(event->key(), event->modifiers());
        // With Alt held a character belongs to the menu bar's mnemonics.
        if (event->modifiers() & Qt::AltModifier)
            return;
        for (const QChar ch : event->text())
            if (ch.unicode() < 0x80)
                FormKeyPress(char(ch.unicode()));
    });
}

// Entries of the tape that could not be saved are not given up unasked.
void TFkalvex::Exit1Click()
{
    if (tape_->mayquit())
        QCoreApplication::quit();
}

void TFkalvex::Copy1Click()
{
    if (clipboard_->reading())
        held_.push_back([this] { Copy1Click(); });
    else
        QGuiApplication::clipboard()->setText(display1->caption(), QClipboard::Clipboard);
}

// The clipboard is read while the window goes on; a paste while one is
// under way adds nothing to it.
void TFkalvex::Paste1Click()
{
    clipboard_->read();
}

// A text that holds no amount, an empty clipboard, one without text and a
// holder that did not answer in time change nothing; the beep says the
// paste was refused. Then what was held back meanwhile takes effect.
void TFkalvex::pasted(const QString *text)
{
    if (!text || !calculator_.paste(text->toStdString()))
        QApplication::beep();
    while (!held_.empty()) {
        const std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        guarded(*this, next);
    }
}

void TFkalvex::About1Click()
{
    if (aboutbox_)
        aboutbox_->exec();
}

void TFkalvex::Help1Click()
{
    if (!help_)
        help_ = new HelpWindow(calculator_.decimalsep(), currency_, buttonkeys(), this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

// The window grows by the panel and shrinks back to its own size; the
// calculator keeps its place at the left, so keys and clicks go on as
// before.
void TFkalvex::Tape1Click()
{
    TapePanel *panel = tape_->panel();
    if (!panel) {
        panel = tape_->panel(centralWidget());
        panel->setFixedWidth(tapewidth);
        centralWidget()->layout()->addWidget(panel);
    }
    const bool open = !panel->isVisible();
    if (!open) {
        if (panel->isAncestorOf(QApplication::focusWidget()))
            setFocus();
        tape_->closed();
    }
    panel->setVisible(open);
    // The size follows the layout with or without the panel.
    centralWidget()->layout()->activate();
    layout()->activate();
    framesize_->setsize(sizeHint());
    if (open)
        panel->scrolltonewest();
}

void TFkalvex::showEvent(QShowEvent *event)
{
    if (!placed_) {
        placed_ = true;
        centreonscreen(this);
    }
    QMainWindow::showEvent(event);
}
