#pragma once
// Conversions for a scripting language's module: one integer, one typed
// number, one amount or a whole text, each with the engine's words told apart
// from its messages, so that a module can return the one and raise the other.
//
// How a message is told from words: every message the engine writes instead
// of words stands in parentheses ("(Misplaced Thousand separator)", "(is not a
// valid integer)", the range message, and "("a4" is not an integer)"), while
// no stored word, unit name, connector or suffix holds a parenthesis. So the
// line under an echoed number is a message exactly when it begins with "(".
// A message is handed on as its bare sentence: without the parentheses and
// without the line breaks the output pane shows around it.

#include "batch.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lq {

// The records of every language and country, loaded once on first use and
// only read afterwards. The index must be below kLanguageCount or
// kCountryCount.
const Idioma& LanguageRecord(std::uint8_t index);
const Pais& CountryRecord(std::uint8_t index);

// The message in a line of the engine's output, as a bare sentence
// ("Misplaced Thousand separator", "\"a4\" is not an integer"), or nothing
// when the line holds words.
std::optional<std::string_view> MessageSentence(std::string_view line);

// Words, or the bare sentence of the message that stands instead of them.
// Engine bytes: the words are in the language's code page, a message in
// Windows-1252.
struct Spelled {
    std::string text;
    bool isMessage = false;
};

// An integer given as its decimal digits, with a leading "-" when negative,
// of any length: more than fifteen digits give the range message.
Spelled SpellInteger(std::string_view decimal, const Idioma& lang, Gender gender);

// A number as a person types it, read strictly (typed_number.h): thousand
// separators where they belong, no fraction but zeros, and a text that is
// empty or only blanks gives the "is not a valid integer" message.
Spelled SpellTyped(std::string_view typed, const Idioma& lang, Gender gender, Separators sep);

// An amount of money as a person types it, read strictly: the amount echoed
// in the country's format (Windows-1252 bytes; empty when a message stands
// instead of the words) and the words. More subunit digits than the currency
// has give their own message rather than being dropped.
struct SpelledAmount {
    std::string amount;
    Spelled words;
};

// `lang` is to be the record of the country's Language.
SpelledAmount SpellAmount(
    std::string_view typed, const Pais& country, const Idioma& lang, Separators sep);

// Every number in a text (UTF-8), as the clipboard command writes them: the
// pane's entries with CR LF line ends, or the no-numbers message. The text is
// read as the clipboard's is, so any character without a Windows-1252 byte
// only ends a number; so does a NUL, which is a character of the text here
// (the clipboard's text ends at one).
std::string TranslateText(std::string_view utf8, const BatchTarget& target, Separators sep);

// Text (UTF-8) as Windows-1252 bytes, for a number or an amount, where a
// character without such a byte cannot stand for anything.
struct Windows1252Text {
    std::string bytes;
    // The first character (UTF-8) that has no Windows-1252 byte, or an
    // invalid UTF-8 sequence; empty when the whole text was converted.
    std::string unencodable;
};
Windows1252Text ToWindows1252(std::string_view utf8);

} // namespace lq
