// The WebAssembly module's functions for JavaScript: a small C interface over
// the conversions for scripts (scripting.h) and the choices (choices.h), and
// the buffers that every function of the module uses (binding.h). The window's
// logic has its functions in window_binding.cpp.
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
#include "idioma.h"
#include "numwords.h"
#include "pais.h"
#include "product.h"
#include "scripting.h"

#include <emscripten/emscripten.h>

#include <algorithm>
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

// The integer of a JavaScript number that holds one. Every magnitude of 10^15
// or more gives the range message, so larger values all stand as 10^15.
std::int64_t integerOf(double value)
{
    return static_cast<std::int64_t>(std::clamp(value, -1e15, 1e15));
}

// The words of `value` into g_scratch, and the sentence of the message that
// stands there instead of words, if any.
std::optional<std::string_view> valueWords(double value, const Idioma& lang, Gender g)
{
    NumberToWords(g_scratch, integerOf(value), lang, g);
    return MessageSentence(g_scratch);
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

EMSCRIPTEN_KEEPALIVE void lq_version() { setOutput(kProductVersion, CodePage::Windows1252); }
EMSCRIPTEN_KEEPALIVE int lq_language_count() { return kLanguageCount; }
EMSCRIPTEN_KEEPALIVE int lq_country_count() { return kCountryCount; }

EMSCRIPTEN_KEEPALIVE void lq_language_name(int i)
{
    setOutput(LanguageName(index(i)), CodePage::Windows1252);
}
EMSCRIPTEN_KEEPALIVE void lq_country_name(int i)
{
    setOutput(CountryName(index(i)), CodePage::Windows1252);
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

// ---- Conversions: each returns a Status, with its text in the output

// An integer held by a JavaScript number.
EMSCRIPTEN_KEEPALIVE int lq_words_value(double value, int language, int g)
{
    const Idioma& lang = LanguageRecord(index(language));
    if (const auto message = valueWords(value, lang, gender(g))) {
        setOutput(*message, CodePage::Windows1252);
        return kMessage;
    }
    setOutput(g_scratch, CodePageForLanguage(lang.Id));
    return kWords;
}

// The words of `count` numbers from the input buffer (8-byte floats holding
// integers), each followed by a NUL. Returns `count`, or the index of the
// first number that has a message instead of words, whose sentence is then
// the output.
EMSCRIPTEN_KEEPALIVE std::uint32_t lq_words_values(std::uint32_t count, int language, int g)
{
    const Idioma& lang = LanguageRecord(index(language));
    const CodePage cp = CodePageForLanguage(lang.Id);
    const auto* values = reinterpret_cast<const double*>(g_input.data());
    g_output.clear();
    std::size_t size = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (const auto message = valueWords(values[i], lang, gender(g))) {
            setOutput(*message, CodePage::Windows1252);
            return i;
        }
        // Room for the longest UTF-8 form of the words and the NUL.
        g_output.resize(size + 3 * g_scratch.size() + 4);
        char* const end = WriteUtf8(g_output.data() + size, g_scratch, cp);
        *end = '\0';
        size = static_cast<std::size_t>(end + 1 - g_output.data());
    }
    g_output.resize(size);
    g_split = size;
    return count;
}

// An integer as decimal digits with an optional leading "-", of any length.
EMSCRIPTEN_KEEPALIVE int lq_words_digits(std::uint32_t size, int language, int g)
{
    const Idioma& lang = LanguageRecord(index(language));
    return spelled(SpellInteger(input(size), lang, gender(g)), CodePageForLanguage(lang.Id));
}

// A number as a person types it (UTF-8).
EMSCRIPTEN_KEEPALIVE int lq_words_typed(
    std::uint32_t size, int language, int g, int thousand, int decimal)
{
    std::string bytes;
    if (const auto status = typedBytes(size, bytes))
        return *status;
    const Idioma& lang = LanguageRecord(index(language));
    return spelled(SpellTyped(bytes, lang, gender(g),
                       { static_cast<char>(thousand), static_cast<char>(decimal) }),
        CodePageForLanguage(lang.Id));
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
