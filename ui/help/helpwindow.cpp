/*
 * Shows the help as one scrollable text, written for the chosen currency, the calculator's decimal
 * separator and the desktop's names for keys. The constructor makes the text view and then calls
 * setcurrency, which composes the whole page as HTML and replaces what was there, so the same call
 * serves for a later change of currency or rounding. Small helpers do the composing: some name
 * keys and menu entries, one puts example numbers in the right notation, and list and section
 * escape plain text into HTML. Closing the window hands the keyboard back to its parent.
 */
#include "help/helpwindow.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <QList>

#include <initializer_list>
#include <utility>

namespace {

// A key as the desktop names it, in the user's language ("Strg+C").
QString keyname(QKeySequence key)
{
    return key.toString(QKeySequence::NativeText);
}

// Joins the names of several keys that do the same thing; on an English desktop Ctrl+V and
// Shift+Insert become "Ctrl+V, Shift+Ins".
QString keynames(std::initializer_list<QKeySequence> keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        names.append(keyname(key));
    return names.join(QStringLiteral(", "));
}

// A menu entry's caption as the menu bar shows it, without its "&".
QString menuentry(const char *caption)
{
    // The caption has to be the menu's source text to the letter, "&" included, and the context
    // that of the main window; otherwise the lookup finds no translation and the English caption
    // appears.
    return QCoreApplication::translate("TFkalvex", caption).remove(QLatin1Char('&'));
}

// The keys that choose a menu entry: its translated mnemonic, and the
// letter it has in every language.
QString menukeys(const char *caption, Qt::Key letter)
{
    // With "&About" left in English the mnemonic is Alt+A, the same as the fixed key, and one name
    // is enough. A translation with its "&" before another letter, say U, gives "Alt+U, Alt+A". A
    // translation without "&" has an empty mnemonic, and only the fixed key is named.
    const QKeySequence always(Qt::ALT | letter);
    const QKeySequence own = QKeySequence::mnemonic(QCoreApplication::translate("TFkalvex", caption));
    if (own.isEmpty() || own == always)
        return keyname(always);
    return keynames({own, always});
}

// Examples are written with "," for decimals and "." between groups of
// three; this writes them in the calculator's notation.
QString innotation(QString example, char decimalsep)
{
    // Both signs are exchanged in a single pass, because two replacements one after the other
    // would turn the first sign's results back. With "." as separator "1.234,56" becomes
    // "1,234.56"; with "," it stays as it is.
    const QChar grouping = decimalsep == '.' ? QLatin1Char(',') : QLatin1Char('.');
    for (QChar &ch : example) {
        if (ch == QLatin1Char(','))
            ch = QLatin1Char(decimalsep);
        else if (ch == QLatin1Char('.'))
            ch = grouping;
    }
    return example;
}

using Rows = QList<std::pair<QString, QString>>;

// Each key on a line of its own and what it does on the next, indented: a
// screen reader reads them line by line, which it could not do in a table.
QString list(const QString &heading, const Rows &rows)
{
    // Rows are plain text: escaping lets "=>" and "&" appear as typed. The two-argument arg fills
    // both places at once, so a "%2" inside a key's text would not be taken for a placeholder.
    QString html = QStringLiteral("<h3>%1</h3><dl>").arg(heading.toHtmlEscaped());
    for (const auto &[what, does] : rows)
        html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
                    .arg(what.toHtmlEscaped(), does.toHtmlEscaped());
    return html + QStringLiteral("</dl>");
}

// Paragraphs are escaped too, so markup put into one of them, or into its translation, would be
// shown as text.
QString section(const QString &heading, std::initializer_list<QString> paragraphs)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
    for (const QString &paragraph : paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

// The help is a window of its own, read as one: a screen reader names it
// by its title and then reads the text that has the keyboard. Read as a
// dialog, it would read that text's name once more with the title.
QAccessibleInterface *helpfactory(const QString &classname, QObject *object)
{
    // Qt asks the factory about other classes as well, and object may be null. Returning nullptr
    // leaves those to the other factories; an interface returned here belongs to Qt.
    if (classname == QLatin1String(HelpWindow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow(char decimalsep, const CurrencyChoice &currency,
                       const ButtonKeys &buttonkeys, QWidget *parent)
    : QDialog(parent), decimalsep_(decimalsep)
{
    // The initialiser of a local static runs once, so only the first help window registers the
    // factory, before a screen reader can ask about that window.
    static const bool installed = (QAccessible::installFactory(helpfactory), true);
    (void)installed;
    setObjectName(QStringLiteral("help"));
    setWindowTitle(tr("Kalvex Help"));
    resize(460, 520);

    text_ = new QTextBrowser(this);
    auto *text = text_;
    text->setObjectName(QStringLiteral("helptext"));
    // Arrow keys move a caret through the text, so that a screen reader
    // reads it line by line. Read-only, it reaches a screen reader as a
    // label, of which Orca speaks the name alone: the name says how to read.
    text->setAccessibleName(tr("Help; the arrow keys read it line by line"));
    // These flags replace the browser's own set, which includes following links; only selecting is
    // left.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Needs text_ and decimalsep_, so it comes after both are set.
    setcurrency(currency, buttonkeys);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so pressing it emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Push buttons in a dialog are auto-default from the start, and Enter could then press Close
    // while the user is reading.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    text->setFocus();
}

// Builds the page anew from its arguments and the stored separator. choice.currency must not be
// null, as it is dereferenced at once.
void HelpWindow::setcurrency(const CurrencyChoice &choice, const ButtonKeys &buttonkeys)
{
    const char decimalsep = decimalsep_;
    const ukalvex::Currency &currency = *choice.currency;
    // Compares addresses, not codes: a copy of the Mark's record would count as another currency,
    // be called by its code instead of "DM" and get the wrong account of its arithmetic.
    const bool mark = &currency == &ukalvex::deutschemark;
    const QString code = mark ? QStringLiteral("DM")
                              : QString::fromLatin1(currency.code.data(), qsizetype(currency.code.size()));
    const QString separator{QLatin1Char(decimalsep)};
    Rows keyrows{
        {QStringLiteral("0 \u2026 9"), tr("Type a digit")},
        // Named in words: a screen reader speaks no lone punctuation.
        {tr("Comma or period (, .)"),
         tr("Type the decimal separator, «%1»; either of the two keys types it").arg(separator)},
        {QStringLiteral("+ - * /"), tr("Choose the operation; a pending one is worked out first")},
        {keyname(Qt::Key_Enter) + QStringLiteral(", ="),
         tr("Work out the result; pressed again, repeat the last operation")},
        {QStringLiteral("%"), tr("Percent of the first operand")},
        {QStringLiteral("@"), tr("Square root")},
    };
    // The caller's rows for the calculator's buttons go between the typing keys and the editing
    // keys; the page keeps the order in which rows are added.
    keyrows += buttonkeys;
    keyrows += Rows{
        {keyname(Qt::Key_Backspace), tr("Remove the last character typed")},
        {keyname(Qt::Key_Delete), tr("Clear the entry, as CE does")},
        {keyname(Qt::Key_Escape), tr("Clear everything but the memory, as CL does")},
        {keyname(Qt::CTRL | Qt::Key_C), tr("Copy the display to the clipboard")},
        {keynames({Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}),
         tr("Paste one amount from the clipboard (see below)")},
        {keyname(Qt::Key_F1), tr("Show this help; in the help, F1 or Escape closes it")},
        {keyname(Qt::CTRL | Qt::Key_T), tr("Show or hide the tape of past calculations")},
        {keyname(Qt::Key_Tab),
         tr("With the tape open, take the keyboard to its newest entry; there %1 gives it back, "
            "and %2 or the Menu key opens the entries' menu")
             .arg(keyname(Qt::Key_Escape), keyname(Qt::SHIFT | Qt::Key_F10))},
        {menukeys("&About", Qt::Key_A), tr("Show the about box")},
        {menukeys("E&xit", Qt::Key_X), tr("End Kalvex")},
    };
    const QString keys = list(tr("Keys"), keyrows);
    const QString mouse = list(
        tr("Mouse"),
        {
            {tr("Click on a key"),
             tr("Presses it; only the left button counts, and letting go off the key presses nothing")},
            {QStringLiteral("MC  MR  MS  M+"),
             tr("Clear the memory, recall it, store the display in it, add the display to it")},
            {QStringLiteral("%1 => EURO  EURO => %1").arg(code),
             tr("Convert the amount shown, as the euro regulation rounds (see below)")},
            {tr("Right click on the display or on a conversion key, or %1 on the display")
                 .arg(keynames({Qt::SHIFT | Qt::Key_F10, Qt::Key_Menu})),
             tr("Choose the currency; Kalvex keeps the choice for its next start")},
            {QStringLiteral("..x,xx  ..x"), tr("Round to two decimals, round to a whole number")},
            {QStringLiteral("+/-"), tr("Change the sign")},
            {tr("Resting on a key"), tr("Shows its hint, where it has one")},
            {tr("Menu bar"), tr("%1 ends Kalvex, %2 copies the display, %3 shows the about box")
                                 .arg(menuentry("E&xit"), menuentry("Copy"), menuentry("&About"))},
        });
    // The currency's own sign in the examples, as they would be pasted.
    const QString sign = QString::fromUtf8(currency.abbreviation.data(),
                                           qsizetype(currency.abbreviation.size()));
    // The sign is joined on after innotation has run, so that a period within an abbreviation is
    // not exchanged. With "." as separator the last example starts as "1.000,-" and comes out as
    // "1,000.-", a space and the sign.
    QStringList quoted;
    for (const QString &example :
         {innotation(QStringLiteral("1.234,56"), decimalsep) + QStringLiteral(" \u20AC"),
          sign + QStringLiteral(" 500"), innotation(QStringLiteral("-12,30"), decimalsep),
          innotation(QStringLiteral("1.000,-"), decimalsep) + QLatin1Char(' ') + sign})
        quoted.append(tr("\u00AB%1\u00BB").arg(example));
    const QString examples = quoted.join(QStringLiteral(", "));
    // The limits named here, such as the 14 characters, are only described and not checked, so a
    // change to what paste accepts needs a change to this text and its translations.
    const QString paste = section(
        tr("Paste"),
        {
            tr("Paste takes one amount from the clipboard, written as on a bank statement, a "
               "spreadsheet or a price list: %1.")
                .arg(examples),
            tr("The digits may be grouped by threes; \u20AC, EUR or the chosen currency's code or "
               "sign (%1) may stand at either end; a "
               "dash in place of the cents (one or two, \u00AB-\u00BB or \u00AB\u2013\u00BB) makes a "
               "whole amount. At most 14 characters. Any other text changes nothing, and Kalvex "
               "beeps.")
                .arg(QStringList{code, QString::fromUtf8(currency.abbreviation.data(),
                                                         qsizetype(currency.abbreviation.size()))}
                         .join(QStringLiteral(", "))),
        });
    // The rate is stored with a decimal point, while innotation expects a decimal comma. 1.95583
    // therefore becomes 1,95583 first, and then 1.95583 again if the separator is ".". Without the
    // first step the point would be taken for a grouping sign.
    const QString rate = innotation(QString::fromLatin1(currency.rate.data(), qsizetype(currency.rate.size()))
                                        .replace(QLatin1Char('.'), QLatin1Char(',')),
                                    decimalsep);
    // The Mark is tested first because it is converted with binary factors; further down it would
    // be described as exact decimal arithmetic. The last branch speaks of two decimals for every
    // other currency whose places is not 0.
    QString law;
    if (mark)
        law = tr("For the Deutsche Mark Kalvex multiplies by the factors it was built with, the "
                 "binary numbers nearest to 1/1,95583 and to 1,95583, and rounds to two decimals. "
                 "For everyday amounts this gives the regulation's cents; a result of eleven "
                 "digits or more can be a cent off: 50.000.000.638,43 DM gives 25.564.594.386,24 \u20AC, "
                 "where the regulation gives 25.564.594.386,23 \u20AC.");
    else if (currency.places == 0)
        law = tr("Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro "
                 "it multiplies and rounds half up to a whole %1, the currency's smallest unit. "
                 "Both are worked out exactly in decimal digits.")
                  .arg(code);
    else
        law = tr("Into euro Kalvex divides by the rate and rounds half up to the cent; out of euro "
                 "it multiplies and rounds half up to two decimals. Both are worked out exactly in "
                 "decimal digits.");
    // The first paragraph does not go through innotation: its rate is already converted, and a
    // second pass would turn 1.95583 back into 1,95583. The date is read as ISO, year first, and
    // written in the long form of the user's locale.
    QStringList lawparagraphs{
        tr("1 euro = %1 %2, the rate fixed by the Council of the European Union from %3 on "
           "(Regulation 2866/98 and its amendments); conversions follow Regulation 1103/97: no "
           "inverse rate, no rate cut short.")
            .arg(rate, code,
                 QLocale().toString(QDate::fromString(QString::fromLatin1(currency.since.data(),
                                                                          qsizetype(currency.since.size())),
                                                      Qt::ISODate),
                                    QLocale::LongFormat)),
        innotation(law, decimalsep)};
    // At 1.95583 leva to the euro, 2000 leva are 1022.5837… euro: half up gives 1022.58, while the
    // third decimal, 3, lifts the other rounding to 1022.59. The paragraph also says which
    // rounding is in force, so the page has to be rebuilt when that changes, even if the currency
    // stays.
    if (currency.roundsup)
        lawparagraphs.append(innotation(
            tr("For wages, pensions and social payments the Bulgarian euro law rounds up: "
               "whenever the third decimal is above zero, the cent goes up by one, so 2.000 leva "
               "give 1.022,59 \u20AC instead of 1.022,58 \u20AC. Choose this rounding in the "
               "currency menu; it is %1.")
                .arg(choice.rounding == ukalvex::Rounding::up ? tr("chosen now") : tr("not chosen now")),
            decimalsep));
    // Put together by hand because section takes a fixed initializer list, while the number of
    // paragraphs here depends on the currency. The escaping is the same.
    QString currencies = QStringLiteral("<h3>%1</h3>").arg(tr("Currency").toHtmlEscaped());
    for (const QString &paragraph : lawparagraphs)
        currencies += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());

    const QString differs = section(
        tr("Where Kalvex differs"),
        {
            tr("M+ keeps the exponent of a long sum whole and gives up digits at the end of the "
               "mantissa instead, so the stored number keeps its size."),
            tr("A 0 or the decimal separator typed after an operator, a result or a cleared display "
               "starts the new number: 5 * 0 = shows 0, and 3 + %1 = shows %2.")
                .arg(innotation(QStringLiteral(",5"), decimalsep),
                     innotation(QStringLiteral("3,5"), decimalsep)),
        });
    // Replaces the entire document, so no text for the previous currency can remain.
    text_->setHtml(keys + mouse + paste + currencies + differs);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a plain F1 closes the help; with a modifier it goes on to QDialog, which also handles
    // Escape. Both ways end in reject, as the Close button does.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A parent that is missing or itself hidden is left alone, so hiding the help along with the main
// window does not try to activate that window.
void HelpWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The window system hands the keyboard to whatever lies under the
    // pointer; the main window, which the help belongs to, gets it back.
    if (QWidget *main = parentWidget(); main && main->isVisible())
        main->activateWindow();
}
