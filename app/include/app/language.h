#pragma once

#include <QStringList>
#include <QTranslator>

// The languages the user wants messages in, as gettext chooses them: the
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; under the
// C locale (C, C.UTF-8, POSIX, or none set) there are none; otherwise the
// list in LANGUAGE ("de:en") if it is set, else the locale itself. Each as
// "de_DE", without codeset or modifier.
QStringList messagelanguages(const QByteArray &language, const QByteArray &lcall,
                             const QByteArray &lcmessages, const QByteArray &lang);
// The same from the environment.
QStringList messagelanguages();

// The program's translation and Qt's own for its standard dialogs, for the
// first of the user's languages that the program has a translation for.
// With none, the program shows its own texts as they stand in the code.
class Translations {
public:
    explicit Translations(const QStringList &languages = messagelanguages());

    // Usable before the application object exists.
    const QTranslator &program() const { return program_; }
    // The language found, "de" or "en"; empty for none.
    QString language() const { return program_.language(); }

    // Into the application, which must exist by now.
    void install();

private:
    QTranslator program_;
    QTranslator qt_;
};
