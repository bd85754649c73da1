#pragma once

#include <QByteArray>
#include <QLocale>
#include <QTranslator>

// Whether messages are asked for in the C locale (C, C.UTF-8, POSIX, or no
// locale set): the locale being the first of LC_ALL, LC_MESSAGES and LANG
// that is set. Its texts are the ones in the code, whatever LANGUAGE asks
// for, as gettext has it.
bool messagesinclocale(const QByteArray &lcall, const QByteArray &lcmessages, const QByteArray &lang);
// The same from the environment.
bool messagesinclocale();

// The program's translation and Qt's own for its standard dialogs, for the
// first of the locale's languages (for the system's locale: LANGUAGE, then
// the message locale) that the program has a translation for. With none,
// or in the C locale, the program shows its own texts as they stand in the
// code.
class Translations {
public:
    Translations();
    explicit Translations(const QLocale &locale);

    // Usable before the application object exists.
    const QTranslator &program() const { return program_; }
    // The language found, "de" or "en"; empty for none.
    QString language() const { return program_.language(); }

    // Into the application, which must exist by now.
    void install();

private:
    void load(const QLocale &locale);

    QTranslator program_;
    QTranslator qt_;
};
