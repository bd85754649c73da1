#pragma once

class BevelPanel;
class QString;

// Screen readers read a panel with a caption as text: its name and its text
// are the caption without its trailing blanks (the blanks only keep the
// text off the panel's edge). Each change of that text is announced once,
// as a change of the name; speakcaption has a screen reader speak it,
// changed or not.
void installpanelaccessible();
void announcecaption(BevelPanel *panel, const QString &before);
QString spokencaption(const QString &caption);
void speakcaption(BevelPanel *panel);
