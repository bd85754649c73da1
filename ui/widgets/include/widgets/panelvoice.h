#pragma once

class BevelPanel;
class QString;
class QWidget;

// What a screen reader hears of a panel that shows a caption, such as the
// calculator's display. The panel reads as a text label named by its
// caption, without the trailing blanks that only keep the text off the
// panel's edge, and it stands in a status area of its own. Every caption
// it shows, and whatever is said about it, is spoken once, wherever the
// keyboard is in its window, also when it is the same as the last.
//
// How that reaches a screen reader depends on the toolkit's version; the
// platform code defines it.
class PanelVoice {
public:
    // Screen readers meet every panel so; done once per process.
    static void install();
    // The holder to put such a panel in: the status area it reports to.
    static QWidget *makestatusarea(QWidget *parent);
    // The panel's caption changed from `before`.
    static void captionchanged(BevelPanel *panel, const QString &before);
    // Speaks `text` now, as news from the panel.
    static void say(BevelPanel *panel, const QString &text);
};

// The caption as it is read: without its trailing blanks.
QString spokencaption(const QString &caption);
