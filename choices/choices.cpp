/*
 * Turns the texts a user gives into list indexes, genders and separators, and loads the records a
 * country's amounts need. Each list parser tries a number first, then a name compared as
 * Windows-1252 bytes, then fallbacks such as tags, former names or codes. InputSeparators fills in
 * missing separators from `own` and refuses a pair that would coincide.
 */
#include "choices.h"

#include "codepage.h"
#include "digits.h"

namespace lq {

namespace {

// A number of one to three digits, or nothing.
std::optional<unsigned> smallNumber(std::string_view text)
{
    // Three digits cover any index below a std::uint8_t count, and they keep v below 1000.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    return v;
}

// An index below `count` given as a number, or as a name that `nameOf` gives
// for some index, in any case. The names are Windows-1252 bytes, so the text
// is compared in that form.
template <typename NameOf>
std::optional<std::uint8_t> indexOrName(std::string_view text, std::uint8_t count, NameOf nameOf)
{
    // Digits never fall through to names: "12" with a count of 10 gives nothing.
    if (const std::optional<unsigned> n = smallNumber(text))
        return *n < count ? std::optional<std::uint8_t>(std::uint8_t(*n)) : std::nullopt;
    // A character without a Windows-1252 byte becomes a NUL here.
    const std::string wanted = FromUtf8(text, CodePage::Windows1252, '\0');
    for (std::uint8_t i = 0; i < count; ++i)
        if (EqualsIgnoringCase(nameOf(i), wanted))
            return i;
    return std::nullopt;
}

} // namespace

void LoadCountry(Pais& country, Idioma& language, std::uint8_t countryIndex)
{
    LoadCurrency(country, countryIndex); // throws before writing anything
    // This must follow LoadCurrency, which sets country.Language.
    LoadLanguage(language, country.Language);
}

BatchTarget ClipboardTarget(const Idioma& language, Gender gender, const Pais* country)
{
    return country ? BatchTarget::amounts(*country, language)
                   : BatchTarget::clipboardIntegers(language, gender);
}

std::optional<std::uint8_t> ParseLanguage(std::string_view text)
{
    // An index or name is tried before a tag.
    if (const auto l = indexOrName(text, kLanguageCount, &LanguageName))
        return l;
    return LanguageByTag(text);
}

std::optional<Gender> ParseGender(std::string_view text)
{
    const std::optional<std::uint8_t> g
        = indexOrName(text, kGenderCount, [](std::uint8_t i) { return GenderName(Gender(i)); });
    return g ? std::optional<Gender>(Gender(*g)) : std::nullopt;
}

std::optional<std::uint8_t> ParseCountry(std::string_view text)
{
    if (const auto c = indexOrName(text, kCountryCount, &CountryName))
        return c;
    if (const auto c = CountryByFormerName(text))
        return c;
    return CountryByCode(text);
}

std::optional<char> ParseSeparator(std::string_view text)
{
    const std::string bytes = FromUtf8(text, CodePage::Windows1252, '\0');
    // A NUL also marks a character without a byte, so a NUL is accepted only when the text itself
    // was one NUL.
    if (bytes.size() != 1 || (bytes[0] == '\0' && text != std::string_view("\0", 1)))
        return std::nullopt;
    return bytes[0];
}

std::optional<char> ParseTypedSeparator(std::string_view text)
{
    const std::optional<char> c = ParseSeparator(text);
    if (c && IsDigitOrSign(*c))
        return std::nullopt;
    return c;
}

std::optional<Separators> InputSeparators(
    std::optional<char> thousand, std::optional<char> decimal, Separators own)
{
    // The other of "." and ",", or 0 for any other character.
    const auto swapped = [](char c) { return c == '.' ? ',' : c == ',' ? '.' : '\0'; };
    Separators sep { thousand.value_or(own.thousand), decimal.value_or(own.decimal) };
    // Example: own {',', '.'} and only decimal ',' given gives {',', ','}. The thousand separator
    // swaps to '.', giving {'.', ','}. A character such as ';' has no swap and stays.
    if (sep.thousand == sep.decimal && thousand.has_value() != decimal.has_value()) {
        char& other = thousand ? sep.decimal : sep.thousand;
        if (const char c = swapped(other))
            other = c;
    }
    // This is reached when both separators were given as the same character, or when no swap was
    // possible.
    if (sep.thousand == sep.decimal)
        return std::nullopt;
    return sep;
}

} // namespace lq
