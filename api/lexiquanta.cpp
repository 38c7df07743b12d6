// The library's public interface (include/lexiquanta/lexiquanta.h) over the
// engine: UTF-8 at this edge, the engine's single bytes and records inside.
// A Language or Country is an index; its record is the one loaded once for
// that index (LanguageRecord, CountryRecord), never the caller's, so the
// integer words come from the prepared pieces with nothing to compare.

#include <lexiquanta/lexiquanta.h>

#include "choices.h"
#include "codepage.h"
#include "identities.h"
#include "product.h"
#include "scripting.h"
#include "typed_number.h"
#include "words_writer.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace lexiquanta {

namespace {

constexpr std::int64_t kLargest = 999'999'999'999'999;

// Room that the words of one value need while they are written.
constexpr std::size_t kRoom = lq::WordsWriter::kRoom;

// The engine's gender, or an Error for a value outside the enum.
lq::Gender engineGender(Gender gender)
{
    if (static_cast<std::uint8_t>(gender) > static_cast<std::uint8_t>(Gender::Neuter))
        throw Error(Error::Kind::InvalidGender,
            "no gender has the value " + std::to_string(int(gender)) + " (0-2)");
    return static_cast<lq::Gender>(gender);
}

// Whether the words of a value can be written: a magnitude of at most
// 999,999,999,999,999.
bool inRange(std::int64_t value)
{
    return static_cast<std::uint64_t>(value) + kLargest <= 2 * static_cast<std::uint64_t>(kLargest);
}

// A text as the message quotes it: in double quotes, cut after 64 bytes (at a
// character's first byte).
std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 64;
    if (text.size() <= kShown)
        return "\"" + std::string(text) + "\"";
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return "\"" + std::string(text.substr(0, end)) + "...\"";
}

// The Error for a typed number the engine refused, with the program's own
// message as a bare sentence.
[[noreturn]] void refuse(std::string_view typed, lq::TypedError error, int subunitDigits = 2)
{
    static constexpr Error::Kind kKinds[] = {
        Error::Kind::NotValidInteger, // None does not come here
        Error::Kind::MisplacedThousandSeparator,
        Error::Kind::NotValidInteger,
        Error::Kind::OutOfRange,
        Error::Kind::TooManySubunitDigits,
    };
    const std::string message = lq::TypedErrorMessage(error, subunitDigits);
    const std::string_view sentence = lq::MessageSentence(message).value_or(message);
    throw Error(kKinds[static_cast<int>(error)],
        quoted(typed) + ": " + lq::ToUtf8(sentence, lq::CodePage::Windows1252));
}

// The Error for a value out of range or a gender outside the enum; kept out
// of the callers' way, which write words for nearly every value.
[[noreturn, gnu::cold, gnu::noinline]] void refuseValue(std::int64_t value, Gender gender)
{
    engineGender(gender);
    refuse(std::to_string(value), lq::TypedError::OutOfRange);
}

// A typed number as the engine's bytes; a character that Windows-1252
// cannot hold makes it no number.
std::string typedBytes(std::string_view typed)
{
    lq::Windows1252Text converted = lq::ToWindows1252(typed);
    if (!converted.unencodable.empty())
        refuse(typed, lq::TypedError::NotValidInteger);
    return std::move(converted.bytes);
}

// One separator as the engine's byte; nothing for 0.
std::optional<char> separatorByte(char32_t c)
{
    if (c == 0)
        return std::nullopt;
    const int byte = lq::FromUnicode(c, lq::CodePage::Windows1252);
    const std::string utf8 = byte < 0
        ? std::string()
        : lq::ToUtf8(std::string(1, static_cast<char>(byte)), lq::CodePage::Windows1252);
    if (const std::optional<char> s = lq::ParseTypedSeparator(utf8))
        return s;
    // A code point as Unicode writes it: U+ and at least four hexadecimal digits.
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(c));
    throw Error(Error::Kind::InvalidSeparators,
        std::string(codePoint)
            + " cannot separate the digits of a number: a separator is one Windows-1252 "
              "character other than a digit or a sign");
}

// The separators numbers are read with: each one given, else the language's
// or country's own.
lq::Separators engineSeparators(Separators given, lq::Separators own)
{
    if (const std::optional<lq::Separators> sep
        = lq::InputSeparators(separatorByte(given.thousand), separatorByte(given.decimal), own))
        return *sep;
    throw Error(Error::Kind::InvalidSeparators,
        "the thousand and the decimal separator are the same character");
}

char32_t unicodeOf(char byte)
{
    return lq::ToUnicode(static_cast<unsigned char>(byte), lq::CodePage::Windows1252);
}

const lq::Idioma& record(const Language& language)
{
    return lq::LanguageRecord(static_cast<std::uint8_t>(language.index()));
}

const lq::Pais& record(const Country& country)
{
    return lq::CountryRecord(static_cast<std::uint8_t>(country.index()));
}

// Bytes of the engine as UTF-8, in a language's code page.
std::string utf8(std::string_view bytes, const lq::Idioma& language)
{
    return lq::ToUtf8(bytes, lq::CodePageForLanguage(language.Id));
}

// The values made by `make` for every index of a list of N.
template <std::size_t N, typename Make> constexpr auto everyIndex(Make make)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array { make(static_cast<std::uint8_t>(I))... };
    }
    (std::make_index_sequence<N>());
}

// What a list (of languages or countries) is called in messages.
const char* listOf(Error::Kind kind)
{
    return kind == Error::Kind::UnknownLanguage ? "language" : "country";
}

// An index of a list of `count`, or the Error of `kind`.
std::uint8_t checkedIndex(int index, int count, Error::Kind kind)
{
    if (index < 0 || index >= count)
        throw Error(kind,
            std::string("no ") + listOf(kind) + " has the index " + std::to_string(index) + " (0-"
                + std::to_string(count - 1) + ")");
    return static_cast<std::uint8_t>(index);
}

// The index of a name or a standard tag as `parse` reads it (not an index:
// at() takes those), or the Error of `kind`.
std::uint8_t namedIndex(
    std::string_view text, std::optional<std::uint8_t> (*parse)(std::string_view), Error::Kind kind)
{
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        if (const std::optional<std::uint8_t> found = parse(text))
            return *found;
    throw Error(kind,
        std::string("no ") + listOf(kind) + " has the name "
            + (kind == Error::Kind::UnknownLanguage ? "or tag " : "or code ") + quoted(text));
}

} // namespace

std::string_view version() noexcept { return lq::kProductVersion; }

Error::Error(Kind kind, const std::string& what)
    : std::invalid_argument(what)
    , m_kind(kind)
{
}

// Defined here, so that the class's type information lives in the library.
Error::~Error() = default;

// ---- Language

std::span<const Language> Language::all() noexcept
{
    static constexpr auto kAll
        = everyIndex<lq::kLanguageCount>([](std::uint8_t i) { return Language(i); });
    return kAll;
}

Language Language::at(int index)
{
    return Language(checkedIndex(index, lq::kLanguageCount, Error::Kind::UnknownLanguage));
}

Language Language::named(std::string_view nameOrTag)
{
    return Language(namedIndex(nameOrTag, &lq::ParseLanguage, Error::Kind::UnknownLanguage));
}

std::string_view Language::name() const noexcept { return lq::kLanguageIdentities[m_index].name; }

std::string_view Language::tag() const noexcept { return lq::kLanguageIdentities[m_index].tag; }

char32_t Language::thousandSeparator() const noexcept
{
    return unicodeOf(record(*this).ThousandSep);
}

char32_t Language::decimalSeparator() const noexcept { return unicodeOf(record(*this).DecimalSep); }

void Language::appendWords(std::string& out, std::int64_t value, Gender gender) const
{
    if (!inRange(value) || static_cast<std::uint8_t>(gender) > 2) [[unlikely]]
        refuseValue(value, gender);
#if __cpp_lib_string_resize_and_overwrite >= 202110L
    // The words are written straight into the string's room, which it keeps
    // from call to call, so a batch neither allocates nor copies them again.
    const std::size_t at = out.size();
    out.resize_and_overwrite(at + kRoom, [&](char* p, std::size_t) {
        return static_cast<std::size_t>(
            lq::WriteLanguageWords(p + at, m_index, static_cast<lq::Gender>(gender), value, true)
            - p);
    });
#else
    // A standard library without resize_and_overwrite (emscripten's) would
    // clear the whole room on every call: the words are copied in instead.
    char buf[kRoom];
    out.append(
        buf, lq::WriteLanguageWords(buf, m_index, static_cast<lq::Gender>(gender), value, true));
#endif
}

std::string Language::words(std::int64_t value, Gender gender) const
{
    if (!inRange(value) || static_cast<std::uint8_t>(gender) > 2) [[unlikely]]
        refuseValue(value, gender);
    char buf[kRoom];
    return std::string(
        buf, lq::WriteLanguageWords(buf, m_index, static_cast<lq::Gender>(gender), value, true));
}

std::string Language::words(std::string_view typed, Gender gender, Separators typedWith) const
{
    const lq::Idioma& lang = record(*this);
    const lq::Separators sep = engineSeparators(typedWith, { lang.ThousandSep, lang.DecimalSep });
    const lq::TypedNumber number = lq::ReadTypedInteger(typedBytes(typed), sep);
    if (number.error != lq::TypedError::None)
        refuse(typed, number.error);
    return words(number.value, gender);
}

std::string Language::translate(std::string_view text, Gender gender, Separators separators) const
{
    const lq::Idioma& lang = record(*this);
    const lq::Gender g = engineGender(gender);
    const lq::Separators sep = engineSeparators(separators, { lang.ThousandSep, lang.DecimalSep });
    return utf8(lq::TranslateText(text, lq::ClipboardTarget(lang, g, nullptr), sep), lang);
}

// ---- Country

std::span<const Country> Country::all() noexcept
{
    static constexpr auto kAll
        = everyIndex<lq::kCountryCount>([](std::uint8_t i) { return Country(i); });
    return kAll;
}

Country Country::at(int index)
{
    return Country(checkedIndex(index, lq::kCountryCount, Error::Kind::UnknownCountry));
}

Country Country::named(std::string_view nameOrCode)
{
    return Country(namedIndex(nameOrCode, &lq::ParseCountry, Error::Kind::UnknownCountry));
}

std::string_view Country::name() const noexcept { return lq::kCountryIdentities[m_index].name; }

std::string_view Country::code() const noexcept { return lq::kCountryIdentities[m_index].code; }

std::string_view Country::symbol() const noexcept
{
    static const auto kSymbols = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<std::string, sizeof...(I)> { lq::ToUtf8(
            lq::CountryRecord(I).Symbol, lq::CodePage::Windows1252)... };
    }
    (std::make_index_sequence<lq::kCountryCount>());
    return kSymbols[m_index];
}

Language Country::language() const noexcept { return Language(record(*this).Language); }

char32_t Country::thousandSeparator() const noexcept
{
    return unicodeOf(record(*this).ThousandSep);
}

char32_t Country::decimalSeparator() const noexcept { return unicodeOf(record(*this).DecimalSep); }

Amount Country::amount(std::string_view typed, Separators typedWith) const
{
    const lq::Pais& country = record(*this);
    const lq::Idioma& lang = record(language());
    const lq::Separators sep
        = engineSeparators(typedWith, { country.ThousandSep, country.DecimalSep });
    lq::TypedAnswer answer = lq::ConvertTypedAmount(typedBytes(typed), country, lang, sep);
    if (!answer.ok())
        refuse(typed, answer.error, lq::SubunitDigits(country));
    return { lq::ToUtf8(answer.echo, lq::CodePage::Windows1252), utf8(answer.words, lang) };
}

std::string Country::translate(std::string_view text, Separators separators) const
{
    const lq::Pais& country = record(*this);
    const lq::Idioma& lang = record(language());
    const lq::Separators sep
        = engineSeparators(separators, { country.ThousandSep, country.DecimalSep });
    return utf8(
        lq::TranslateText(text, lq::ClipboardTarget(lang, lq::Masculine, &country), sep), lang);
}

} // namespace lexiquanta
