#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as it is drawn, eight bits a channel.
QColor drawn(float hue, float saturation, float lightness)
{
    return QColor(QColor::fromHslF(hue, saturation, lightness).rgb());
}

} // namespace

double relativeluminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double contrastratio(const QColor &a, const QColor &b)
{
    const double la = relativeluminance(a);
    const double lb = relativeluminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableink(const QColor &ink, const QColor &ground)
{
    if (contrastratio(ink, ground) >= readablecontrast)
        return ink;
    const bool darkground =
        contrastratio(Qt::white, ground) > contrastratio(Qt::black, ground);
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    ink.toHsl().getHslF(&hue, &saturation, &lightness);
    if (hue < 0)
        hue = 0; // grey: any hue will do
    // Luminance grows with lightness at a fixed hue and saturation, so the
    // lightness that just reaches the contrast is found by halving the span
    // between the ink's own and the far end, white or black, which always
    // reaches it. `far` passes throughout, `near` never does.
    float near = lightness;
    float far = darkground ? 1.0f : 0.0f;
    for (int step = 0; step < 24; ++step) {
        const float middle = (near + far) / 2;
        if (contrastratio(drawn(hue, saturation, middle), ground) >= readablecontrast)
            far = middle;
        else
            near = middle;
    }
    return drawn(hue, saturation, far);
}
