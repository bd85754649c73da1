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
};
