#pragma once

#include <QProxyStyle>

// The application's style for a menu bar, with entries that have no text
// narrowed to a one-pixel slot. A bar with many blank entries then keeps
// its last entries in sight at larger desktop fonts instead of folding them
// into an overflow menu.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    MenuBarStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    // Stepping through the bar with the keyboard passes over disabled
    // entries, whatever the desktop's style would do.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override;
    // A blank entry is disabled only so that nothing stops on it: in an
    // enabled bar it is drawn as an enabled slot, in the bar's own colours.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
