/*
 * Converts the stored forms of the pane's look (font character sets and 32-bit colour values) to
 * and from code pages and PaneColor, and works out which RGB colours the pane actually shows. A
 * system colour is resolved through a SystemColors palette indexed by systemIndex, in RgbOf, which
 * both Indistinguishable and ShownPaneColors use. The contrast checks run on the resolved RGB
 * values with the WCAG 2 luminance formula, and kReadableContrast is the line between readable and
 * not.
 */
#include "pane_style.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lq {

namespace {
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
// Two channels this close look alike on a screen.
constexpr int kSameChannel = 8;

// The bytes promote to int before subtracting, so std::abs sees the true distance: 3 and 250 give
// 247, not a wrapped byte.
bool CloseChannels(std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kSameChannel; }
} // namespace

CodePage CodePageForCharset(int charset)
{
    return charset == kEastEuropeCharset ? CodePage::Windows1250 : CodePage::Windows1252;
}

int CharsetForCodePage(CodePage cp)
{
    // Every code page but Windows-1250, Esperanto included, maps back to the ANSI character set.
    return cp == CodePage::Windows1250 ? kEastEuropeCharset : kAnsiCharset;
}

CodePage PaneCodePage(int charset, std::uint8_t language)
{
    const CodePage cp = CodePageForCharset(charset);
    // Only a Windows-1252 result is replaced, so with the East European character set the pane
    // keeps Windows-1250 whatever the language.
    return cp == CodePage::Windows1252 && CodePageForLanguage(language) == CodePage::Esperanto
        ? CodePage::Esperanto
        : cp;
}

PaneColor PaneColorFromValue(std::uint32_t value)
{
    // The flag bit decides the kind; only the low byte becomes the index, so bits 8 to 30 of a
    // system value are dropped here and only IsColorValue rejects them.
    if (value & kSystemColorFlag)
        return PaneColor::system(static_cast<std::uint8_t>(value & 0xFF));
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return PaneColor::rgb(static_cast<std::uint8_t>(value & 0xFF),
        static_cast<std::uint8_t>((value >> 8) & 0xFF),
        static_cast<std::uint8_t>((value >> 16) & 0xFF));
}

std::uint32_t ColorValueOf(PaneColor color)
{
    // For any value that passes IsColorValue, ColorValueOf(PaneColorFromValue(v)) gives back v.
    if (color.kind == PaneColor::Kind::System)
        return kSystemColorFlag | color.systemIndex;
    return std::uint32_t(color.red) | std::uint32_t(color.green) << 8
        | std::uint32_t(color.blue) << 16;
}

bool IsColorValue(std::uint32_t value)
{
    // The bits below the flag must form an index below kSystemColorCount: 0x80000008 passes,
    // 0x80000100 fails.
    if (value & kSystemColorFlag)
        return (value & ~kSystemColorFlag) < kSystemColorCount;
    return value <= 0x00FFFFFFu;
}

SystemColors LightSystemColors()
{
    SystemColors colors;
    // Only the window colour turns white; the window text and every other index stay black, so the
    // default pair reads as black on white.
    colors.fill(PaneColor::rgb(0, 0, 0));
    colors[kWindowColor.systemIndex] = PaneColor::rgb(0xFF, 0xFF, 0xFF);
    return colors;
}

PaneColor RgbOf(PaneColor color, const SystemColors& desktop)
{
    if (color.kind == PaneColor::Kind::Rgb)
        return color;
    // An index past the palette falls back to the window text's entry instead of indexing out of
    // range.
    return desktop[color.systemIndex < desktop.size() ? color.systemIndex
                                                      : kWindowTextColor.systemIndex];
}

bool Indistinguishable(PaneColor text, PaneColor background, const SystemColors& desktop)
{
    // Two system colours are the theme's pair, readable unless they are one.
    if (text.kind == PaneColor::Kind::System && background.kind == PaneColor::Kind::System)
        return text.systemIndex == background.systemIndex;
    const PaneColor a = RgbOf(text, desktop);
    const PaneColor b = RgbOf(background, desktop);
    // Each channel must be within kSameChannel: white on white differs by 0 and is
    // indistinguishable, while 0xF0F0F0 on white differs by 15 in each channel and is not.
    return CloseChannels(a.red, b.red) && CloseChannels(a.green, b.green)
        && CloseChannels(a.blue, b.blue);
}

namespace {

// The relative luminance of an sRGB colour (WCAG 2).
double Luminance(PaneColor c)
{
    const auto linear = [](std::uint8_t channel) {
        const double v = channel / 255.0;
        // For channel 128, v is about 0.502, above 0.04045, so the result is ((0.502 + 0.055) /
        // 1.055)^2.4, about 0.216.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

} // namespace

double ContrastRatio(PaneColor a, PaneColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top so the ratio is at least 1, and the 0.05 offsets keep black
    // from dividing by zero: black on white is 1.05 / 0.05 = 21. A system PaneColor has zero
    // channels and would measure as black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PaneColor ReadableOn(PaneColor background, std::initializer_list<PaneColor> candidates)
{
    // Candidates are tried in order, so the first one at or above kReadableContrast wins even when
    // a later one reads better.
    for (const PaneColor c : candidates)
        if (ContrastRatio(c, background) >= kReadableContrast)
            return c;
    const PaneColor black = PaneColor::rgb(0, 0, 0);
    const PaneColor white = PaneColor::rgb(0xFF, 0xFF, 0xFF);
    // This is also the result for an empty list; a tie goes to black.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

ShownColors ShownPaneColors(PaneColor text, PaneColor background, const SystemColors& desktop)
{
    ShownColors shown { RgbOf(text, desktop), RgbOf(background, desktop) };
    // Only a pair of exactly one system colour and one RGB colour is reconsidered; two RGB colours
    // or two system colours are shown as resolved, however they read.
    const bool mixed
        = (text.kind == PaneColor::Kind::System) != (background.kind == PaneColor::Kind::System);
    if (!mixed || ContrastRatio(shown.text, shown.background) >= kReadableContrast)
        return shown;
    const SystemColors light = LightSystemColors();
    // With the light palette an RGB colour stays as it is and only the system side changes: black
    // RGB text on the window colour of a dark desktop becomes black on white.
    const ShownColors asChosen { RgbOf(text, light), RgbOf(background, light) };
    // The light pair is used only when it reads strictly better; an equal ratio keeps the
    // desktop's colours.
    return ContrastRatio(asChosen.text, asChosen.background)
            > ContrastRatio(shown.text, shown.background)
        ? asChosen
        : shown;
}

} // namespace lq
