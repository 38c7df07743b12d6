#pragma once
// The integer composer's fast path: for each language, the words of the 1,000
// group values prepared once, on first use, from the record that LoadLanguage
// fills (an internal header; not installed).
//
// What is prepared. For every gender and every place a group can take (the
// last group; thousands; millions; millions after a thousand millions; 10^9,
// also when it is said as a count of thousands; 10^12), and for the last
// group said after a higher one where the language's rules give it other
// words (a connector, a glued form), the whole text that the reference
// composer appends for each group value q = 1..999: the words that
// group_words.h names, in their resolved columns, already joined as the
// tidying pass joins them (a word's leading space dropped after a space).
// What is left at run time is the one join between two pieces: a piece that
// starts the result loses its leading blanks, a piece that starts with a
// space loses it after a space, a joiner goes between two groups where the
// rules put one, and a space at the very end is dropped. Japanese has its
// own pieces: the thousands of each four-digit part ("ni sen") and the rest
// of the part with its unit word ("san byaku oku"), joined without
// collapsing.
//
// Where it lives and when it is used. `Idioma` is a plain record that the
// caller owns, copies and may fill with FillLanguage, so the table is not
// found through the record's address: it is a process-wide table per language
// index, built once under std::call_once. It is used for a record whose Id
// names a language, and only while every field that the value at hand reads
// holds what LoadLanguage puts there: each piece carries the list of record
// bytes its text was made from (each resolved word up to and including its
// terminator, and the first byte of each empty column the fallback passed
// over), and those bytes are compared with the loaded record's, 16 at a time,
// as the piece is appended. Bytes after a terminator are not compared, so a
// record loaded over another one still qualifies. When any byte differs the
// fast path gives up and the reference composer writes the result from the
// record as it is. These comparisons are about a quarter of a call's time;
// a caller that writes many values with one record that does not change
// meanwhile (the command-line tool, a batch) uses a WordsWriter
// (words_writer.h), which
// compares the whole record once instead; and a caller that names a language
// rather than passing a record (the library's Language) compares nothing
// (WriteLanguageWords).

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lq::detail {

// Room that ComposePrepared needs: the longest result plus the slack its
// fixed-size copies write past the end.
inline constexpr std::size_t kComposeBuffer = 1024;

inline constexpr std::size_t kNotPrepared = static_cast<std::size_t>(-1);

// Writes the words of v (0 < |v| < 10^15) into buf (kComposeBuffer bytes) and
// returns their length; or returns kNotPrepared, writing nothing useful, when
// the record's Id names no language or the record's fields that v reads
// differ from the loaded language's. Builds the language's table on first
// use; safe to call from any thread.
std::size_t ComposePrepared(char* buf, const Idioma& lang, Gender gender, std::int64_t v);

// True when NumberToWords gives the words of a value for the text (then
// `value` is that value, or one outside the range when the text gives the
// range message); false when it gives the not-an-integer message.
bool ReadValue(std::string_view text, Separators sep, std::int64_t& value);

// True when the text is an integer in plain digits (an optional minus sign
// and at most 16 characters) that NumberToWords reads as `value` (separators
// that are digits or minus signs make no text plain).
bool ReadPlainDigits(std::string_view text, Separators sep, std::int64_t& value);

// The reference composer: the straightforward walk over the record's word
// tables that the fast path must equal byte for byte. NumberToWords falls back
// to it; the differential test compares the two.
void ReferenceNumberToWords(
    std::string& out, std::string_view text, const Idioma& lang, Gender gender, Separators sep);
void ReferenceNumberToWords(
    std::string& out, std::int64_t value, const Idioma& lang, Gender gender);

} // namespace lq::detail
