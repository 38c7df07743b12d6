#include "colors.h"

#include <QPalette>

namespace lq {

namespace {

// The palette colour that stands for each Windows system colour index.
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr SystemColor kSystemColors[] = {
    { QPalette::Active, QPalette::Button }, // 0 scroll bar
    { QPalette::Active, QPalette::Dark }, // 1 desktop
    { QPalette::Active, QPalette::Highlight }, // 2 active caption
    { QPalette::Active, QPalette::Mid }, // 3 inactive caption
    { QPalette::Active, QPalette::Window }, // 4 menu
    { QPalette::Active, QPalette::Base }, // 5 window
    { QPalette::Active, QPalette::Shadow }, // 6 window frame
    { QPalette::Active, QPalette::WindowText }, // 7 menu text
    { QPalette::Active, QPalette::Text }, // 8 window text
    { QPalette::Active, QPalette::HighlightedText }, // 9 caption text
    { QPalette::Active, QPalette::Window }, // 10 active border
    { QPalette::Active, QPalette::Window }, // 11 inactive border
    { QPalette::Active, QPalette::Mid }, // 12 application workspace
    { QPalette::Active, QPalette::Highlight }, // 13 highlight
    { QPalette::Active, QPalette::HighlightedText }, // 14 highlighted text
    { QPalette::Active, QPalette::Button }, // 15 button face
    { QPalette::Active, QPalette::Dark }, // 16 button shadow
    { QPalette::Disabled, QPalette::Text }, // 17 grey text
    { QPalette::Active, QPalette::ButtonText }, // 18 button text
    { QPalette::Disabled, QPalette::WindowText }, // 19 inactive caption text
    { QPalette::Active, QPalette::Light }, // 20 button highlight
    { QPalette::Active, QPalette::Shadow }, // 21 3-D dark shadow
    { QPalette::Active, QPalette::Midlight }, // 22 3-D light
    { QPalette::Active, QPalette::ToolTipText }, // 23 information text
    { QPalette::Active, QPalette::ToolTipBase }, // 24 information background
    { QPalette::Active, QPalette::Base }, // 25 (unused)
    { QPalette::Active, QPalette::Link }, // 26 hot-tracked item
    { QPalette::Active, QPalette::Highlight }, // 27 active caption gradient
    { QPalette::Active, QPalette::Mid }, // 28 inactive caption gradient
    { QPalette::Active, QPalette::Highlight }, // 29 menu highlight
    { QPalette::Active, QPalette::Window }, // 30 menu bar
};
static_assert(std::size(kSystemColors) == kSystemColorCount);

} // namespace

QColor ToQColor(PaneColor color, const QPalette& palette)
{
    if (color.kind == PaneColor::Kind::System) {
        const SystemColor c = color.systemIndex < std::size(kSystemColors)
            ? kSystemColors[color.systemIndex]
            : kSystemColors[kWindowTextColor.systemIndex];
        return palette.color(c.group, c.role);
    }
    return QColor(color.red, color.green, color.blue);
}

SystemColors SystemColorsOf(const QPalette& palette)
{
    SystemColors colors;
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = FromQColor(palette.color(kSystemColors[i].group, kSystemColors[i].role));
    return colors;
}

PaneColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return PaneColor::rgb(static_cast<std::uint8_t>(rgb.red()),
        static_cast<std::uint8_t>(rgb.green()), static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace lq
