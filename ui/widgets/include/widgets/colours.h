#pragma once

#include <QColor>

class QPalette;

// The desktop's named colours, looked up in the running palette each time
// something is drawn, so a theme change shows at the next repaint.
enum class SystemColour {
    clBtnFace,
    clBtnShadow,
    clBtnHighlight,
    clMenu,
    clWindowText,
    clInfoBk,
    clInfoText,
    // The two outer tones of a push-button frame and of a sunken client edge.
    cl3DLight,
    cl3DDkShadow,
};

QColor resolve(SystemColour colour, const QPalette &palette);

// Either a fixed colour or one of the desktop's.
class Colour {
public:
    Colour(SystemColour system) : system_(system) {}
    Colour(const QColor &fixed) : fixed_(fixed) {}

    QColor resolve(const QPalette &palette) const;

private:
    SystemColour system_ = SystemColour::clWindowText;
    QColor fixed_;
};

inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clLime{0x00, 0xff, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xff};
