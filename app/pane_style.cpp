#include "pane_style.h"

namespace lq {

namespace {
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
}

CodePage CodePageForCharset(int charset)
{
    return charset == kEastEuropeCharset ? CodePage::Windows1250 : CodePage::Windows1252;
}

int CharsetForCodePage(CodePage cp)
{
    return cp == CodePage::Windows1250 ? kEastEuropeCharset : kAnsiCharset;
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

} // namespace lq
