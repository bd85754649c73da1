// The user's language: which one the environment asks for, the translation
// the program loads for it, and what the windows then show. Without a
// translation every text is the one in the code.
#include "selfclosingbox.h"
#include "about/tfabout.h"
#include "app/language.h"
#include "numtext/numtext.h"
#include "window/failuretext.h"
#include "window/keypad.h"
#include "window/tfkalvex.h"
#include "widgets/dialogcaption.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using Throw = std::function<void()>;

// Rows hold a Throw in a QVariant between addColumn and QFETCH, so the type is registered with
// Qt's metatype system. The macro has to stand at global scope, before the first use of the type
// in a column.
Q_DECLARE_METATYPE(Throw)

namespace {

// The translations for the first of `languages`, none for none.
QLocale localeof(const QStringList &languages)
{
    // An empty list falls back to "C", so the rows with QStringList() run on the texts in the
    // code.
    return QLocale(languages.value(0, QStringLiteral("C")));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first;
// the test then runs once per row and reads the row's columns by name with QFETCH. Renaming a
// test, a _data slot or a column therefore means renaming its partners too.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languagefromenvironment_data();
    void languagefromenvironment();
    void loadstranslation_data();
    void loadstranslation();
    void qtdialogsfollow();
    void menuandkeys_data();
    void menuandkeys();
    void failuretexts_data();
    void failuretexts();
    void aboutboxfits_data();
    void aboutboxfits();
    void closeboxnamed_data();
    void closeboxnamed();
};

// Which language the environment chooses, as the program itself reads it:
// its --help is in German or not.
void LanguageTest::languagefromenvironment_data()
{
    // The first four columns are the values of the environment variables for the child process; an
    // empty one means the variable is not set at all.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcall");
    QTest::addColumn<QByteArray>("lcmessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("german");

    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << false;
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray()
                          << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_MESSAGES before LANG")
        << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8")
        << false;
    // Only LC_ALL is German here, so true proves that it won over the other two. The value also
    // carries a codeset and a modifier, which must not hinder the match.
    QTest::newRow("LC_ALL before both")
        << QByteArray() << QByteArray("de_AT.UTF-8@euro") << QByteArray("en_US.UTF-8")
        << QByteArray("fr_FR.UTF-8") << true;
    // There is no French translation, so fr is passed over and de is taken; the English LC_ALL has
    // no say in it.
    QTest::newRow("LANGUAGE before all, the first one there is")
        << QByteArray("fr:de") << QByteArray("en_US.UTF-8") << QByteArray() << QByteArray()
        << true;
    // English counts as a translation that is there, so the search ends at en and reaches neither
    // de nor the German LC_ALL.
    QTest::newRow("LANGUAGE, English there before German")
        << QByteArray("fr:en:de") << QByteArray("de_DE.UTF-8") << QByteArray() << QByteArray()
        << false;
    // The empty entries are skipped and de_CH finds the German translation. LANG is set to a real
    // locale because LANGUAGE is ignored under C.
    QTest::newRow("LANGUAGE with empty places")
        << QByteArray(":de_CH::en") << QByteArray() << QByteArray() << QByteArray("fr_FR")
        << true;
    // Both LANGUAGE and LANG ask for German, yet LC_ALL=C overrules them: the locale is settled
    // first, and C shuts out LANGUAGE.
    QTest::newRow("LANGUAGE ignored under LC_ALL=C")
        << QByteArray("de") << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8")
        << false;
    QTest::newRow("LANGUAGE ignored under C.UTF-8")
        << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << false;
    QTest::newRow("LANGUAGE ignored under POSIX")
        << QByteArray("de") << QByteArray() << QByteArray("POSIX") << QByteArray() << false;
    // With none of the three locale variables set the locale counts as C, so LANGUAGE alone
    // changes nothing.
    QTest::newRow("LANGUAGE ignored without a locale")
        << QByteArray("de") << QByteArray() << QByteArray() << QByteArray() << false;
}

void LanguageTest::languagefromenvironment()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcall);
    QFETCH(QByteArray, lcmessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, german);
    // The child gets the full environment of the test run, with just the four language variables
    // replaced, so that it still finds whatever else it needs to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char *, QByteArray> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", lcall}, {"LC_MESSAGES", lcmessages}, {"LANG", lang}};
    for (const auto &[name, value] : variables) {
        // Removed first, so that a setting of the machine running the test can't leak into a row;
        // an empty value then leaves the variable unset instead of set to nothing.
        environment.remove(name);
        if (!value.isEmpty())
            environment.insert(name, QString::fromLatin1(value));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KALVEX_PROGRAM), {QStringLiteral("--help")});
    // Also false if the program could not be started, or is still running after Qt's default limit
    // of 30 seconds.
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    // Rows with false only demand that the help does not open with the German word; they don't
    // tell English from the texts in the code.
    QCOMPARE(program.readAllStandardOutput().startsWith("Aufruf:"), german);
}

void LanguageTest::loadstranslation_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("de_DE") << QStringList{"de_DE"} << "de";
    QTest::newRow("de_AT") << QStringList{"de_AT"} << "de";
    QTest::newRow("en_GB") << QStringList{"en_GB"} << "en";
    QTest::newRow("none there is") << QStringList{"fr_FR", "pt"} << "";
    QTest::newRow("none asked for") << QStringList() << "";
}

void LanguageTest::loadstranslation()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, loaded);
    // Not installed here: language() already answers after construction, and is empty when no
    // translation was found.
    const Translations translations(localeof(languages));
    QCOMPARE(translations.language(), loaded);
}

// Qt's own buttons speak the language of the rest.
void LanguageTest::qtdialogsfollow()
{
    Translations translations(QLocale(QStringLiteral("de_DE")));
    // Installed before the box is built, so that the button's text is looked up with the
    // translation already in place.
    translations.install();
    QDialogButtonBox buttons(QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QString("Schließen"));
}

void LanguageTest::menuandkeys_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("clearhint");

    QTest::newRow("C") << QStringList() << "E&xit" << "&About" << "clear";
    QTest::newRow("fr, untranslated") << QStringList{"fr_FR"} << "E&xit" << "&About" << "clear";
    QTest::newRow("en") << QStringList{"en_US"} << "E&xit" << "&About" << "clear";
    // The ampersands matter to the test as well: it derives the keys from these texts, here Alt+E
    // and Alt+B.
    QTest::newRow("de") << QStringList{"de_DE"} << "B&eenden" << "Ü&ber" << "löschen";
}

// The menu in the language, its own mnemonics working, Alt+X and Alt+A as
// well; the key captions as they are in every language.
void LanguageTest::menuandkeys()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, exit);
    QFETCH(QString, about);
    QFETCH(QString, clearhint);
    Translations translations(localeof(languages));
    translations.install();

    TFkalvex window(',');
    SelfClosingBox box;
    window.setaboutbox(&box);
    window.show();
    window.activateWindow();
    // Shortcuts only reach the actions of an active window, so no key may be sent before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(window.Exit1->text(), exit);
    QCOMPARE(window.About1->text(), about);
    QCOMPARE(window.btnclear->hint(), clearhint);
    // Each keypad entry pairs a pointer to a member of the window with its caption; the caption is
    // compared untranslated in every row.
    for (const KeyDef &def : keypad)
        QCOMPARE((window.*def.field)->text(), QString::fromLatin1(def.caption));

    QSignalSpy exits(window.Exit1, &QAction::triggered);
    int expectedexits = 0;
    int expectedabouts = 0;
    // With "E&xit" both sequences are Alt+X, so the same key is pressed twice and the count goes
    // to 1, then 2; in German it is Alt+X, then Alt+E.
    for (const QKeySequence &key :
         {QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence::mnemonic(exit)}) {
        QTest::keySequence(&window, key);
        QCOMPARE(exits.count(), ++expectedexits);
    }
    for (const QKeySequence &key :
         {QKeySequence(Qt::ALT | Qt::Key_A), QKeySequence::mnemonic(about)}) {
        QTest::keySequence(&window, key);
        // Counted up outside the macro, unlike above: QTRY_COMPARE evaluates its arguments again
        // and again while it waits, so an increment inside it would run more than once.
        ++expectedabouts;
        QTRY_COMPARE(box.shown, expectedabouts);
        // The box must be gone and the window active again before the next key, or the key would
        // not reach the window's shortcuts.
        QTRY_VERIFY(!box.isVisible());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
}

void LanguageTest::failuretexts_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Throw>("failure");
    QTest::addColumn<QString>("text"); // empty: the failure's own message

    // Each failure is a function that throws its own concrete type, so the test can catch it by
    // reference to the base class with that type intact.
    const Throw convert = [] { throw numtext::EConvertError("1.5"); };
    const Throw invalid = [] { throw numtext::EInvalidOp(); };
    const Throw zerodivide = [] { throw numtext::EZeroDivide(); };
    const Throw overflow = [] { throw numtext::EOverflow(); };
    const Throw underflow = [] { throw numtext::EUnderflow(); };
    // The plain base class has no text of its own in a translation; its message must come through
    // unchanged, as the English row for it expects.
    const Throw other = [] { throw numtext::Exception("anders"); };
    const std::pair<const char *, Throw> failures[] = {
        {"convert", convert},     {"invalid", invalid},     {"zerodivide", zerodivide},
        {"overflow", overflow}, {"underflow", underflow}, {"other", other},
    };
    for (const auto &[name, failure] : failures) {
        // Two rows for each of the six failures, named for example "C, convert" and "de, convert".
        // Their empty text makes the test expect the exception's own message, in German too.
        QTest::addRow("C, %s", name) << QStringList() << failure << QString();
        QTest::addRow("de, %s", name) << QStringList{"de_DE"} << failure << QString();
    }
    const QStringList en{"en_US"};
    // The value that failed, 1.5, has to reappear inside the translated sentence.
    QTest::newRow("en, convert") << en << convert << "'1.5' is not a valid floating-point value";
    QTest::newRow("en, invalid") << en << invalid << "Invalid floating-point operation";
    QTest::newRow("en, zerodivide") << en << zerodivide << "Floating-point division by zero";
    QTest::newRow("en, overflow") << en << overflow << "Floating-point overflow";
    QTest::newRow("en, underflow") << en << underflow << "Floating-point underflow";
    QTest::newRow("en, other") << en << other << "anders";
}

void LanguageTest::failuretexts()
{
    QFETCH(QStringList, languages);
    QFETCH(Throw, failure);
    QFETCH(QString, text);
    Translations translations(localeof(languages));
    translations.install();
    try {
        failure();
    } catch (const numtext::Exception &thrown) {
        // For "de, convert" the expected text is thrown.message(); for "en, overflow" it is the
        // text of the row.
        QCOMPARE(failuretext(thrown), text.isEmpty() ? QString::fromStdString(thrown.message()) : text);
        // Without this return a passing row would run on into the QFAIL below, which is there for
        // a function that throws nothing.
        return;
    }
    QFAIL("nothing was thrown");
}

void LanguageTest::aboutboxfits_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("C") << QStringList();
    QTest::newRow("de") << QStringList{"de_DE"};
    QTest::newRow("en") << QStringList{"en_US"};
}

// Every line of the about box inside its frame, in every language.
void LanguageTest::aboutboxfits()
{
    QFETCH(QStringList, languages);
    Translations translations(localeof(languages));
    translations.install();
    Tfabout box;
    // The area within the frame's border, in Panel1's own coordinates. A label's geometry is
    // relative to its parent, so the two compare directly for labels placed straight in Panel1.
    const QRect inside = box.Panel1->contentsRect();
    for (const QLabel *label : box.Panel1->findChildren<QLabel *>()) {
        // Touching the edge still counts as inside. QFAIL leaves the test, so only the first label
        // that reaches out is reported for a language.
        if (!inside.contains(label->geometry()))
            QFAIL(qPrintable(QStringLiteral("«%1» reaches out of the frame").arg(label->text())));
    }
}

void LanguageTest::closeboxnamed_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("name");
    QTest::newRow("C") << QStringList() << "Close";
    QTest::newRow("de") << QStringList{"de_DE"} << QString::fromUtf8("Schließen");
    QTest::newRow("en") << QStringList{"en_US"} << "Close";
}

// The about box's own close box, where it has one, is named and explained
// in the language of the rest, for the eye and for a screen reader.
void LanguageTest::closeboxnamed()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, name);
    Translations translations(localeof(languages));
    translations.install();
    Tfabout box;
    // Built after install(), so its texts can come from the translation, and declared after the
    // box, so it is destroyed before the box it was given.
    const DialogCaption caption(&box);
    // The accessible name serves the screen reader, the tool tip the eye; both must be the same
    // word.
    QCOMPARE(caption.closebox()->accessibleName(), name);
    QCOMPARE(caption.closebox()->toolTip(), name);
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
