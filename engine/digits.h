#pragma once
// Checks and regrouping of digit strings, shared by the amount composer and
// the input layer, with the texts they append to a rejected number.

#include <string>
#include <string_view>

namespace lq {

inline constexpr std::string_view kMisplacedThousandSeparator
    = "\r\n(Misplaced Thousand separator)";
inline constexpr std::string_view kNotValidInteger = "\r\n(is not a valid integer)";
// The status-bar note shown when a number is echoed with another thousand
// separator than the one it was typed with.
inline constexpr std::string_view kFormatNote
    = " Note the different format of the input and output numbers.";

// The program reads two kinds of blank:
// - a control character or a space (a byte up to 32): what Convert trims from
//   the input field and from a typed number, and what the composer trims
//   from words;
// - white space as C's isspace knows it in the "C" locale (a space, \t, \n,
//   \v, \f, \r): what a number's reader skips before the number and what
//   the settings file's lines are trimmed of.
constexpr bool IsControlOrSpace(char c) { return static_cast<unsigned char>(c) <= 32; }
constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A digit or a sign: a character that cannot separate the digits of a typed
// number, which could not be told from the number's own characters.
constexpr bool IsDigitOrSign(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }

// The text without its leading and trailing controls and spaces, as Convert
// trims the input field and a typed number is trimmed.
std::string_view TrimControlsAndSpaces(std::string_view text);
// The text without its leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);

// True when every thousand separator in the integer part has a multiple of
// four characters from itself to the end (itself included). A part without
// separators, and an empty one, pass.
bool SeparatorsWellPlaced(std::string_view integerPart, char thousandSep);

// True when the whole normalised text reads as a decimal number: optional
// leading white space, optional sign, digits with at most one "." and at
// least one digit, optional exponent. Nothing may follow; no infinity,
// not-a-number or hexadecimal forms. An empty text is not a number.
bool IsCompleteNumber(std::string_view normalised);

// Inserts `sep` before the last 3, 6, 9 and 12 characters (at most four
// separators); a leading minus sign stays in front. Texts of three characters
// or fewer, sign not counted, come back unchanged.
std::string GroupDigits(std::string_view text, char sep);
// The same, appended to `out`.
void AppendGroupedDigits(std::string& out, std::string_view text, char sep);

// Length of the longest prefix of `text` that reads as a decimal number in
// the syntax above; 0 when none does.
std::size_t DecimalPrefixLength(std::string_view text);

} // namespace lq
