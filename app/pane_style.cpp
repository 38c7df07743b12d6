#include "pane_style.h"

#include <cstdlib>

namespace lq {

namespace {
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
// Two channels this close look alike on a screen.
constexpr int kSameChannel = 8;

bool CloseChannels(std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kSameChannel; }
} // namespace

CodePage CodePageForCharset(int charset)
{
    return charset == kEastEuropeCharset ? CodePage::Windows1250 : CodePage::Windows1252;
}

int CharsetForCodePage(CodePage cp)
{
    return cp == CodePage::Windows1250 ? kEastEuropeCharset : kAnsiCharset;
}

CodePage PaneCodePage(int charset, std::uint8_t language)
{
    const CodePage cp = CodePageForCharset(charset);
    return cp == CodePage::Windows1252 && CodePageForLanguage(language) == CodePage::Esperanto
        ? CodePage::Esperanto
        : cp;
}

PaneColor PaneColorFromValue(std::uint32_t value)
{
    if (value & kSystemColorFlag)
        return PaneColor::system(static_cast<std::uint8_t>(value & 0xFF));
    return PaneColor::rgb(static_cast<std::uint8_t>(value & 0xFF),
        static_cast<std::uint8_t>((value >> 8) & 0xFF),
        static_cast<std::uint8_t>((value >> 16) & 0xFF));
}

std::uint32_t ColorValueOf(PaneColor color)
{
    if (color.kind == PaneColor::Kind::System)
        return kSystemColorFlag | color.systemIndex;
    return std::uint32_t(color.red) | std::uint32_t(color.green) << 8
        | std::uint32_t(color.blue) << 16;
}

bool IsColorValue(std::uint32_t value)
{
    if (value & kSystemColorFlag)
        return (value & ~kSystemColorFlag) < kSystemColorCount;
    return value <= 0x00FFFFFFu;
}

SystemColors LightSystemColors()
{
    SystemColors colors;
    colors.fill(PaneColor::rgb(0, 0, 0));
    colors[kWindowColor.systemIndex] = PaneColor::rgb(0xFF, 0xFF, 0xFF);
    return colors;
}

PaneColor RgbOf(PaneColor color, const SystemColors& desktop)
{
    if (color.kind == PaneColor::Kind::Rgb)
        return color;
    return desktop[color.systemIndex < desktop.size() ? color.systemIndex
                                                      : kWindowTextColor.systemIndex];
}

bool Indistinguishable(PaneColor text, PaneColor background)
{
    if (text.kind != background.kind)
        return false;
    if (text.kind == PaneColor::Kind::System)
        return text.systemIndex == background.systemIndex;
    return CloseChannels(text.red, background.red) && CloseChannels(text.green, background.green)
        && CloseChannels(text.blue, background.blue);
}

} // namespace lq
