// The WebAssembly module's functions for JavaScript: a small C interface over
// the public library (lexiquanta/lexiquanta.h: its Language and Country values,
// names and composer), the choices (choices.h) and, for amounts and texts,
// the conversions for scripts (scripting.h); and the buffers that every
// function of the module uses (binding.h). The window's logic has its
// functions in window_binding.cpp, the generator's in generator_binding.cpp.
//
// The library reports a refusal by throwing, and the module is built without
// exceptions: every call here is checked first, so that the library is only
// asked what it can answer, and a refusal is given the program's own
// sentence, as the desktop shows it.
//
// Text crosses in UTF-8 through two buffers that this file owns: JavaScript
// writes a call's text into the input buffer (lq_input) and reads the result
// from the output buffer (lq_output, lq_output_size). The engine's own bytes
// never reach JavaScript: every text is converted with the code page of the
// language that wrote it.
//
// A plain C interface rather than generated bindings: calls take and return
// numbers only, so a call costs no more than the conversion, a batch of
// results crosses as one block that JavaScript decodes in one step, and the
// module needs no glue code of its own.

#include "binding.h"
#include "choices.h"
#include "codepage.h"
#include "identities.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"
#include "product.h"
#include "scripting.h"
#include "typed_number.h"
#include "words_writer.h"

#include <emscripten/emscripten.h>
#include <lexiquanta/lexiquanta.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace lq;

// Status of a conversion: the output holds words, a message of the engine
// (a bare sentence), or the first character of the input that has no
// Windows-1252 byte.
enum Status : int { kWords = 0, kMessage = 1, kUnencodable = 2 };

// The input buffer, 8-byte aligned so that it can hold numbers as well as text.
std::vector<std::uint64_t> g_input;
std::string g_output;
// Where the output's first part ends, for results of two parts (an amount).
std::size_t g_split = 0;
std::string g_scratch;

std::string_view input(std::uint32_t size)
{
    return { reinterpret_cast<const char*>(g_input.data()), size };
}

// Engine bytes to the output, replacing it.
void setOutput(std::string_view bytes, CodePage cp)
{
    g_output.clear();
    AppendUtf8(g_output, bytes, cp);
    g_split = g_output.size();
}

Status spelled(const Spelled& s, CodePage cp)
{
    setOutput(s.text, s.isMessage ? CodePage::Windows1252 : cp);
    return s.isMessage ? kMessage : kWords;
}

Gender gender(int index) { return static_cast<Gender>(index); }

std::uint8_t index(int i) { return static_cast<std::uint8_t>(i); }

lexiquanta::Language publicLanguage(int i) { return lexiquanta::Language::all()[index(i)]; }

constexpr std::int64_t kLargest = 999'999'999'999'999;

// The integer of a JavaScript number that holds one. Every magnitude of 10^15
// or more gives the range message, so larger values all stand as 10^15.
std::int64_t integerOf(double value)
{
    return static_cast<std::int64_t>(std::clamp(value, -1e15, 1e15));
}

bool inRange(std::int64_t value) { return value >= -kLargest && value <= kLargest; }

// The sentence of the message that stands in place of the words of `value`,
// one out of range, into the output.
void rangeMessage(std::int64_t value, const Idioma& lang, Gender g)
{
    NumberToWords(g_scratch, value, lang, g);
    setOutput(MessageSentence(g_scratch).value_or(g_scratch), CodePage::Windows1252);
}

// The words of `value` (in range) appended to the output, in UTF-8, by the
// library's composer.
void appendWords(std::int64_t value, int language, int g)
{
    publicLanguage(language).appendWords(g_output, value, static_cast<lexiquanta::Gender>(g));
}

// The words of an integer in range into the output, replacing it.
Status valueWords(std::int64_t value, int language, int g)
{
    g_output.clear();
    appendWords(value, language, g);
    g_split = g_output.size();
    return kWords;
}

// Typed text (UTF-8) as Windows-1252 bytes into `bytes`, or the status and
// output that say which character has none.
std::optional<Status> typedBytes(std::uint32_t size, std::string& bytes)
{
    Windows1252Text converted = ToWindows1252(input(size));
    if (!converted.unencodable.empty()) {
        g_output = std::move(converted.unencodable);
        g_split = g_output.size();
        return kUnencodable;
    }
    bytes = std::move(converted.bytes);
    return std::nullopt;
}

// Whether a language's single bytes are its words' Latin-1 as they stand: a
// Windows-1252 language whose record holds no byte of 0x80-0x9F, where the
// two differ. JavaScript makes a string of Latin-1 bytes faster than of UTF-8.
// Found once for each language.
bool latin1Words(std::uint8_t language)
{
    static std::int8_t known[kLanguageCount] = {}; // 0 not yet known, 1 yes, -1 no
    if (known[language] == 0) {
        bool latin1 = CodePageForLanguage(language) == CodePage::Windows1252;
        if (latin1) {
            Idioma rec {};
            LoadLanguage(rec, language);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
            latin1 = std::none_of(
                bytes, bytes + sizeof rec, [](unsigned char b) { return b >= 0x80 && b < 0xA0; });
        }
        known[language] = latin1 ? 1 : -1;
    }
    return known[language] > 0;
}

// The words of v (in range) at `to`, which has WordsWriter::kRoom bytes: the
// language's single bytes where they are Latin-1, else UTF-8. Returns their
// size, with kUtf8Words set for UTF-8.
constexpr int kUtf8Words = 1 << 30;
int wordsAt(char* to, std::int64_t v, std::uint8_t language, Gender g)
{
    if (latin1Words(language))
        return static_cast<int>(WriteLanguageWords(to, language, g, v, false) - to);
    return static_cast<int>(WriteLanguageWords(to, language, g, v, true) - to) | kUtf8Words;
}

int indexOrMinusOne(std::optional<std::uint8_t> choice) { return choice ? *choice : -1; }

} // namespace

std::string_view lqweb::Input(std::uint32_t size) { return input(size); }
std::string& lqweb::Output() { return g_output; }
void lqweb::SetOutput(std::string_view bytes, CodePage cp) { setOutput(bytes, cp); }
void lqweb::SetOutputSplit(std::size_t split) { g_split = split; }

extern "C" {

// ---- Buffers

// The input buffer with room for at least `size` bytes; its address may
// change with each call.
EMSCRIPTEN_KEEPALIVE char* lq_input(std::uint32_t size)
{
    g_input.resize(std::max<std::size_t>(1, (std::size_t { size } + 7) / 8));
    return reinterpret_cast<char*>(g_input.data());
}

EMSCRIPTEN_KEEPALIVE const char* lq_output() { return g_output.data(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t lq_output_size()
{
    return static_cast<std::uint32_t>(g_output.size());
}
// Where the first part of a two-part result ends.
EMSCRIPTEN_KEEPALIVE std::uint32_t lq_output_split() { return static_cast<std::uint32_t>(g_split); }

// ---- Names and choices

// The library's texts are UTF-8 already.
void setOutputUtf8(std::string_view utf8)
{
    g_output = utf8;
    g_split = g_output.size();
}

EMSCRIPTEN_KEEPALIVE void lq_version() { setOutputUtf8(lexiquanta::version()); }
EMSCRIPTEN_KEEPALIVE int lq_language_count()
{
    return static_cast<int>(lexiquanta::Language::all().size());
}
EMSCRIPTEN_KEEPALIVE int lq_country_count()
{
    return static_cast<int>(lexiquanta::Country::all().size());
}

EMSCRIPTEN_KEEPALIVE void lq_language_name(int i) { setOutputUtf8(publicLanguage(i).name()); }
EMSCRIPTEN_KEEPALIVE void lq_country_name(int i)
{
    setOutputUtf8(lexiquanta::Country::all()[index(i)].name());
}

// The index a text (in the input buffer) names, or -1.
EMSCRIPTEN_KEEPALIVE int lq_parse_language(std::uint32_t size)
{
    return indexOrMinusOne(ParseLanguage(input(size)));
}
EMSCRIPTEN_KEEPALIVE int lq_parse_country(std::uint32_t size)
{
    return indexOrMinusOne(ParseCountry(input(size)));
}
EMSCRIPTEN_KEEPALIVE int lq_parse_gender(std::uint32_t size)
{
    const std::optional<Gender> g = ParseGender(input(size));
    return g ? *g : -1;
}
// The Windows-1252 byte of a one-character separator, or -1.
EMSCRIPTEN_KEEPALIVE int lq_parse_separator(std::uint32_t size)
{
    const std::optional<char> c = ParseSeparator(input(size));
    return c ? static_cast<unsigned char>(*c) : -1;
}
// The same for a separator that numbers are typed with, which may be no
// digit or sign.
EMSCRIPTEN_KEEPALIVE int lq_parse_typed_separator(std::uint32_t size)
{
    const std::optional<char> c = ParseTypedSeparator(input(size));
    return c ? static_cast<unsigned char>(*c) : -1;
}

// The separators a typed number is read with: `thousand` and `decimal` (bytes,
// or -1 where the caller gave none), else the own ones of the language
// (`country` -1) or of the country, as InputSeparators settles them. Returns
// thousand | decimal << 8, or -1 when the two would be one character.
EMSCRIPTEN_KEEPALIVE int lq_typed_separators(int language, int country, int thousand, int decimal)
{
    Separators own;
    if (country >= 0) {
        const Pais& pais = CountryRecord(index(country));
        own = { pais.ThousandSep, pais.DecimalSep };
    } else {
        const Idioma& lang = LanguageRecord(index(language));
        own = { lang.ThousandSep, lang.DecimalSep };
    }
    const auto given = [](int byte) {
        return byte >= 0 ? std::optional<char>(static_cast<char>(byte)) : std::nullopt;
    };
    const std::optional<Separators> sep = InputSeparators(given(thousand), given(decimal), own);
    if (!sep)
        return -1;
    return static_cast<unsigned char>(sep->thousand)
        | static_cast<unsigned char>(sep->decimal) << 8;
}

// ---- Conversions: each returns a Status, with its text in the output

// The words of one value, written where lq_words_buffer() says: an address
// that never changes, so that JavaScript reads them with no further call.
alignas(16) char g_words[WordsWriter::kRoom];

EMSCRIPTEN_KEEPALIVE const char* lq_words_buffer() { return g_words; }

// An integer held by a JavaScript number: the size of its words at
// lq_words_buffer(), with kUtf8Words set when they are UTF-8 rather than
// Latin-1; or -1 when the output holds the message that stands in their place.
EMSCRIPTEN_KEEPALIVE int lq_words_value(double value, int language, int g)
{
    const std::int64_t v = integerOf(value);
    if (!inRange(v)) [[unlikely]] {
        rangeMessage(v, LanguageRecord(index(language)), gender(g));
        return -1;
    }
    return wordsAt(g_words, v, index(language), gender(g));
}

// Whether lq_words_values() writes a language's words in Latin-1 (else UTF-8).
EMSCRIPTEN_KEEPALIVE int lq_language_latin1(int language) { return latin1Words(index(language)); }

// The words of `count` numbers from the input buffer (8-byte floats holding
// integers), each followed by a NUL, in Latin-1 or UTF-8 as
// lq_language_latin1() says. Returns `count`, or the index of the first
// number that has a message instead of words, whose sentence (UTF-8) is then
// the output.
EMSCRIPTEN_KEEPALIVE std::uint32_t lq_words_values(std::uint32_t count, int language, int g)
{
    const auto* values = reinterpret_cast<const double*>(g_input.data());
    const std::uint8_t l = index(language);
    const bool utf8 = !latin1Words(l);
    g_output.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int64_t v = integerOf(values[i]);
        if (!inRange(v)) [[unlikely]] {
            rangeMessage(v, LanguageRecord(l), gender(g));
            return i;
        }
        g_output.append(g_words, WriteLanguageWords(g_words, l, gender(g), v, utf8));
        g_output += '\0';
    }
    g_split = g_output.size();
    return count;
}

// An integer as decimal digits with an optional leading "-", of any length.
EMSCRIPTEN_KEEPALIVE int lq_words_digits(std::uint32_t size, int language, int g)
{
    const std::string_view digits = input(size);
    std::int64_t v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + size, v);
    if (error == std::errc {} && end == digits.data() + size && inRange(v))
        return valueWords(v, language, g);
    // Beyond the range, or no integer at all: the composer's message.
    const Idioma& lang = LanguageRecord(index(language));
    return spelled(SpellInteger(digits, lang, gender(g)), CodePageForLanguage(lang.Id));
}

// A number as a person types it (UTF-8).
EMSCRIPTEN_KEEPALIVE int lq_words_typed(
    std::uint32_t size, int language, int g, int thousand, int decimal)
{
    std::string bytes;
    if (const auto status = typedBytes(size, bytes))
        return *status;
    const TypedNumber number
        = ReadTypedInteger(bytes, { static_cast<char>(thousand), static_cast<char>(decimal) });
    if (number.error != TypedError::None) {
        const std::string message = TypedErrorMessage(number.error);
        setOutput(MessageSentence(message).value_or(message), CodePage::Windows1252);
        return kMessage;
    }
    return valueWords(number.value, language, g);
}

// An amount typed (UTF-8), or with `whole` the digits of an integer, which
// hold no separator. The output is the amount as echoed, then the words from
// lq_output_split() on.
EMSCRIPTEN_KEEPALIVE int lq_amount(
    std::uint32_t size, int country, int thousand, int decimal, int whole)
{
    std::string bytes;
    Separators sep { static_cast<char>(thousand), static_cast<char>(decimal) };
    if (whole) {
        bytes = input(size);
        sep = Separators {};
    } else if (const auto status = typedBytes(size, bytes)) {
        return *status;
    }
    const Pais& pais = CountryRecord(index(country));
    const Idioma& lang = LanguageRecord(pais.Language);
    const SpelledAmount r = SpellAmount(bytes, pais, lang, sep);
    const CodePage cp = r.words.isMessage ? CodePage::Windows1252 : CodePageForLanguage(lang.Id);
    setOutput(r.amount, CodePage::Windows1252);
    const std::size_t split = g_output.size();
    AppendUtf8(g_output, r.words.text, cp);
    g_split = split;
    return r.words.isMessage ? kMessage : kWords;
}

// Every number in a text (UTF-8), as the clipboard command writes them:
// integers in `language` and `gender`, or with a country (not -1) its amounts.
EMSCRIPTEN_KEEPALIVE void lq_translate(
    std::uint32_t size, int language, int g, int country, int thousand, int decimal)
{
    const Pais* pais = country >= 0 ? &CountryRecord(index(country)) : nullptr;
    const Idioma& lang = LanguageRecord(pais ? pais->Language : index(language));
    const std::string pane = TranslateText(input(size), ClipboardTarget(lang, gender(g), pais),
        { static_cast<char>(thousand), static_cast<char>(decimal) });
    setOutput(pane, CodePageForLanguage(lang.Id));
}

} // extern "C"
