#pragma once

class BevelPanel;
class QString;

// Screen readers read a panel with a caption as text whose value is the
// caption without its trailing blanks (the blanks only keep the text off
// the panel's edge), and hear every change of it.
void installpanelaccessible();
void announcecaption(BevelPanel *panel);
QString spokencaption(const QString &caption);
