#pragma once
// The integer composer: writes the text of an integer (up to fifteen digits)
// in words for a language record and gender.

#include "idioma.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

// The user's input format: the characters typed between digit groups and
// before a fraction.
struct Separators {
    char thousand = ',';
    char decimal = '.';
};

inline constexpr std::string_view kRangeMessage
    = "(Not converted - a valid integer is less than or equal to 999,999,999,999,999)";

// Trims blanks and control characters, drops one leading and one trailing
// separator of either kind and every remaining thousand separator.
std::string StripSeparators(std::string_view text, Separators sep);

// The words for the text, or one of the composer's messages; never empty
// for a record that LoadLanguage filled.
std::string NumberToWords(std::string_view text, const Idioma& lang, Gender gender, Separators sep);

// As above, writing into `out` (cleared first) so that a caller converting
// many numbers reuses one buffer: once `out` has grown, no call allocates.
void NumberToWords(
    std::string& out, std::string_view text, const Idioma& lang, Gender gender, Separators sep);

// The words for an integer given as a value: what the text path gives for its
// decimal digits (the range message for a magnitude of 10^15 or more).
void NumberToWords(std::string& out, std::int64_t value, const Idioma& lang, Gender gender);

} // namespace lq
