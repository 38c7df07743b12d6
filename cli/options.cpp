#include "options.h"

#include <algorithm>
#include <cctype>

namespace lq::cli {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<unsigned> parseSmallNumber(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    return v;
}

} // namespace

std::optional<std::uint8_t> ParseIndexOrName(
    std::string_view text, std::uint8_t count, std::string_view (*nameOf)(std::uint8_t))
{
    if (auto n = parseSmallNumber(text))
        return *n < count ? std::optional<std::uint8_t>(std::uint8_t(*n)) : std::nullopt;
    // Names are Windows-1252 bytes; compare them with the argument in that form.
    const std::string wanted = FromUtf8(text, CodePage::Windows1252, '\0');
    for (std::uint8_t i = 0; i < count; ++i)
        if (equalsIgnoringCase(nameOf(i), wanted))
            return i;
    return std::nullopt;
}

std::optional<std::uint8_t> ParseLanguage(std::string_view text)
{
    return ParseIndexOrName(text, kLanguageCount, &LanguageName);
}

std::optional<Gender> ParseGender(std::string_view text)
{
    static constexpr std::string_view kNames[] = { "feminine", "masculine", "neuter" };
    for (int g = 0; g < 3; ++g)
        if (equalsIgnoringCase(text, kNames[g]) || text == std::string(1, char('0' + g)))
            return Gender(g);
    return std::nullopt;
}

std::optional<char> ParseSeparator(std::string_view utf8)
{
    const std::string bytes = FromUtf8(utf8, CodePage::Windows1252, '\0');
    if (bytes.size() != 1 || (bytes[0] == '\0' && utf8 != std::string_view("\0", 1)))
        return std::nullopt;
    return bytes[0];
}

std::optional<Encoding> ParseEncoding(std::string_view text)
{
    if (equalsIgnoringCase(text, "utf-8") || equalsIgnoringCase(text, "utf8"))
        return Encoding::Utf8;
    if (equalsIgnoringCase(text, "cp1252") || equalsIgnoringCase(text, "windows-1252"))
        return Encoding::Cp1252;
    return std::nullopt;
}

} // namespace lq::cli
