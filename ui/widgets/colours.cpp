/*
 * Turns named and fixed colours into concrete ones, taking the palette's Active group so that a
 * window without the focus keeps the same colours.
 */
#include "widgets/colours.h"

#include <QPalette>

QColor resolve(SystemColour colour, const QPalette &palette)
{
    switch (colour) {
    case SystemColour::clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case SystemColour::clBtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case SystemColour::clMenu:
        return palette.color(QPalette::Active, QPalette::Window);
    case SystemColour::clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColour::clInfoBk:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case SystemColour::clInfoText:
        return palette.color(QPalette::Active, QPalette::ToolTipText);
    case SystemColour::cl3DLight:
        return palette.color(QPalette::Active, QPalette::Midlight);
    case SystemColour::cl3DDkShadow:
        return palette.color(QPalette::Active, QPalette::Shadow);
    }
    // Reached only by a value outside the enumeration; the result is an invalid colour.
    return {};
}

QColor Colour::resolve(const QPalette &palette) const
{
    // An invalid fixed_ marks a Colour made from a SystemColour. The leading :: is needed because
    // this method hides the free function.
    return fixed_.isValid() ? fixed_ : ::resolve(system_, palette);
}
