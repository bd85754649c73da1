#pragma once

class BevelPanel;
class QString;

// Screen readers read a panel with a caption as text: its name and its text
// are the caption without its trailing blanks (the blanks only keep the
// text off the panel's edge). Each change of that text is announced once,
// as a change of the name and of the text.
void installpanelaccessible();
void announcecaption(BevelPanel *panel, const QString &before);
QString spokencaption(const QString &caption);
// Has a screen reader speak the caption of the panel with the focus now,
// also when it is the caption it spoke last.
void speakcaption(BevelPanel *panel);
