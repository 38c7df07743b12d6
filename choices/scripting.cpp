#include "scripting.h"

#include "codepage.h"
#include "typed_number.h"

#include <algorithm>
#include <vector>

namespace lq {

namespace {

// Words, or the bare sentence when the line holds a message.
Spelled spelledLine(std::string_view line)
{
    if (const std::optional<std::string_view> sentence = MessageSentence(line))
        return { std::string(*sentence), true };
    return { std::string(line), false };
}

// Bytes of the UTF-8 character that begins with `lead`; a stray continuation
// byte counts as a character of its own.
std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

const Idioma& LanguageRecord(std::uint8_t index)
{
    static const std::vector<Idioma> records = [] {
        std::vector<Idioma> r(kLanguageCount);
        for (std::uint8_t i = 0; i < kLanguageCount; ++i)
            LoadLanguage(r[i], i);
        return r;
    }();
    return records[index];
}

const Pais& CountryRecord(std::uint8_t index)
{
    static const std::vector<Pais> records = [] {
        std::vector<Pais> r(kCountryCount);
        for (std::uint8_t i = 0; i < kCountryCount; ++i)
            LoadCurrency(r[i], i);
        return r;
    }();
    return records[index];
}

std::optional<std::string_view> MessageSentence(std::string_view line)
{
    if (line.empty() || line.front() != '(')
        return std::nullopt;
    // ("tail" is not an integer): the tail is a piece of the typed text and
    // may hold a parenthesis itself, but it is shorter than this ending.
    constexpr std::string_view kNotAnIntegerEnd = "\" is not an integer)";
    if (line.starts_with("(\"")) {
        const std::size_t end = line.find(kNotAnIntegerEnd, 2);
        if (end != std::string_view::npos)
            return line.substr(1, end + kNotAnIntegerEnd.size() - 2);
    }
    return line.substr(1, line.find(')') - 1);
}

Spelled SpellInteger(std::string_view decimal, const Idioma& lang, Gender gender)
{
    Spelled result;
    NumberToWords(result.text, decimal, lang, gender, Separators {});
    if (const std::optional<std::string_view> sentence = MessageSentence(result.text)) {
        result.text = std::string(*sentence);
        result.isMessage = true;
    }
    return result;
}

Spelled SpellTyped(std::string_view typed, const Idioma& lang, Gender gender, Separators sep)
{
    std::string words;
    TypedIntegerWords(words, typed, lang, gender, sep);
    return spelledLine(words);
}

SpelledAmount SpellAmount(
    std::string_view typed, const Pais& country, const Idioma& lang, Separators sep)
{
    TypedAnswer answer = ConvertTypedAmount(typed, country, lang, sep);
    if (!answer.ok())
        return { {}, spelledLine(answer.words) };
    return { std::move(answer.echo), { std::move(answer.words), false } };
}

std::string TranslateText(std::string_view utf8, const BatchTarget& target, Separators sep)
{
    const std::string bytes = ClipboardBytes(utf8, sep);
    // A NUL given in a string is one of its characters, so it only ends a
    // number; the clipboard's text ends at one.
    BatchResult result = TranslateBatch(bytes, target, sep, NulByte::EndsNumber);
    if (!result.found)
        return std::string(kNoNumbersMessage);
    return std::move(result.paneText);
}

Windows1252Text ToWindows1252(std::string_view utf8)
{
    // A character without a byte becomes a NUL, so the text converted in full
    // holds exactly the NULs it was given.
    Windows1252Text result { FromUtf8(utf8, CodePage::Windows1252, '\0'), {} };
    if (std::count(result.bytes.begin(), result.bytes.end(), '\0')
        == std::count(utf8.begin(), utf8.end(), '\0'))
        return result;
    // Some character had no byte: find the first one, character by character.
    result.bytes.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view c = utf8.substr(i, utf8Length(static_cast<unsigned char>(utf8[i])));
        const std::string byte = FromUtf8(c, CodePage::Windows1252, '\0');
        if (byte.size() != 1 || (byte[0] == '\0' && c != std::string_view("\0", 1)))
            return { {}, std::string(c) };
        result.bytes += byte;
        i += c.size();
    }
    return result;
}

} // namespace lq
