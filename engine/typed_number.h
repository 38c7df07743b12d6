#pragma once
// The strict reading of a number as a person types it, for every front end
// that answers a typed text (the window and the web page, the command-line
// tool, the scripting module, a program built on the library) and for every
// number a batch finds in a text: what was typed is what gets written, or the
// text is refused with a reason the caller can tell apart.
//
// A typed integer is, after blanks and control characters at either end are
// trimmed: an optional sign ("-" or "+"), then digits with the thousand
// separator only where a group of three digits ends (the Integers page's
// placement rule: from a separator to the end of the integer part there is a
// multiple of four characters, and a separator never comes first), then
// optionally the decimal separator and a fraction. An integer's fraction may
// hold zeros only ("12.00" is twelve); an amount's holds at most as many
// digits as its currency has subunit digits: two, or three where a unit has
// 1000 subunits. Nothing else is read: no blanks inside (unless the blank is
// the thousand separator), no exponent, no second sign, and an empty or blank
// text is refused rather than read as zero. Magnitudes up to
// 999,999,999,999,999; a text of more than kMaxTypedLength bytes is out of
// range whatever its digits, so that a batch reading a text in pieces can
// settle any number in bounded memory.
//
// When the two separators are the same character, it is read as the thousand
// separator and no fraction can be typed.
//
// The echo shows the value: the sign (none for zero), the digits without
// leading zeros, grouped with the output thousand separator, and for an
// amount the fraction as typed. A refused text is echoed as typed.

#include "currencies.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

// The longest text read as a number, blanks at either end not counted.
inline constexpr std::size_t kMaxTypedLength = std::size_t(1) << 16;

// Why a typed number was refused.
enum class TypedError : std::uint8_t {
    None,
    MisplacedThousandSeparator, // a separator where no group of three digits ends
    NotValidInteger, // empty, blank, letters, a stray sign, a fraction that is not zero
    OutOfRange, // a magnitude above 999,999,999,999,999, or a text above kMaxTypedLength
    TooManySubunitDigits, // an amount with more subunit digits than its currency has
};

// A typed number as read.
struct TypedNumber {
    TypedError error = TypedError::None;
    // "-" when a minus sign was typed, then the digits of the integer part as
    // typed, leading zeros included and separators removed. Empty when only a
    // fraction was typed (".50"), which reads as 0.
    std::string whole;
    std::int64_t value = 0; // the integer part's value
    bool hasDecimal = false; // a decimal separator was typed
    std::string fraction; // the digits after it
};

// Reads a typed integer.
TypedNumber ReadTypedInteger(std::string_view typed, Separators sep);

// Reads a typed amount whose currency has `subunitDigits` digits after the
// decimal separator.
TypedNumber ReadTypedAmount(std::string_view typed, Separators sep, int subunitDigits);

// The digits an amount of the country has after its decimal separator: 3
// where a unit has 1000 subunits, else 2.
int SubunitDigits(const Pais& country);

// The text that stands in place of the words of a refused number, in
// parentheses: the input layer's and the composer's own messages, and for
// too many subunit digits "(Not converted - at most N digits after the
// decimal separator)", or "(Not converted - no digits after the decimal
// separator)" for a currency without subunits.
std::string TypedErrorMessage(TypedError error, int subunitDigits = 2);

// Writes into `out` (cleared first) the words of a typed integer, or the
// message of its refusal, and returns the refusal (None for words).
TypedError TypedIntegerWords(
    std::string& out, std::string_view typed, const Idioma& lang, Gender gender, Separators sep);

// A typed number answered in two lines.
struct TypedAnswer {
    TypedError error = TypedError::None;
    // The number as read, in the language's or the country's format; for a
    // refused number, the text as typed (trimmed).
    std::string echo;
    // The words, or the refusal's message.
    std::string words;
    // The echo is grouped with another thousand separator than the input's.
    bool formatsDiffer = false;

    bool ok() const { return error == TypedError::None; }
};

// A typed integer: echoed with the language's thousand separator, then its
// words.
TypedAnswer ConvertTypedInteger(
    std::string_view typed, const Idioma& lang, Gender gender, Separators sep);

// A typed amount: echoed in the country's format, then in words with the
// currency's names, as CurrencyToWords writes it (`lang` is the record of the
// country's Language). A negative amount below one unit keeps its minus word.
// The fraction counts subunits whatever its length: with 1000 subunits,
// "0,5", "0,50" and "0,500" are the same five hundred.
TypedAnswer ConvertTypedAmount(
    std::string_view typed, const Pais& country, const Idioma& lang, Separators sep);

// A typed amount in a currency chosen apart from the language: read with the
// currency's subunit digits (none for the yen: any digit after the decimal
// separator is refused), echoed in the language's format, then in words with
// the currency's names in the language (AmountWords).
TypedAnswer ConvertTypedAmount(
    std::string_view typed, CurrencyId currency, const Idioma& lang, Separators sep);

} // namespace lq
