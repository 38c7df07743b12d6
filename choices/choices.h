#pragma once
// The choices behind every conversion, decided once for the window, the
// command-line tool and the scripting module: which records a language or a
// country stands for, what a batch over a text writes, and the choices read
// from the texts a user gives on a command line or in a script.

#include "batch.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lq {

// ---- Records

// The records amounts of a country are written with: the country's record
// and the record of the language it names. An index outside the country list
// writes nothing and throws std::out_of_range.
void LoadCountry(Pais& country, Idioma& language, std::uint8_t countryIndex);

// What a batch over the clipboard's text (or a file read like it) writes:
// integers in `language` and `gender`, or, given a country, its amounts in
// `language`, which is then to be the record of the country's language. The
// records must outlive the batch.
BatchTarget ClipboardTarget(const Idioma& language, Gender gender, const Pais* country);

// ---- Choices named in text (UTF-8)

// A language given as an index of the language list, a name of it in any
// case, or a BCP 47 tag ("es", "pt-BR", "de-AT"; see LanguageByTag).
std::optional<std::uint8_t> ParseLanguage(std::string_view text);

// A gender given as a name of the gender list (any case) or 0, 1, 2.
std::optional<Gender> ParseGender(std::string_view text);

// A country given as an index of the country list, a name of it in any case
// (a former spelling of kFormerCountryNames too), or an ISO 3166-1 alpha-2
// code ("DE").
std::optional<std::uint8_t> ParseCountry(std::string_view text);

// A separator given as exactly one character that has a Windows-1252 byte.
std::optional<char> ParseSeparator(std::string_view text);

// A separator that numbers are typed with, as a user gives it: one
// Windows-1252 character, other than a digit or a sign, which a number could
// not tell from its own characters.
std::optional<char> ParseTypedSeparator(std::string_view text);

// The separators a typed number is read with, given on a command line or in
// a script: each one that is given, else the chosen language's or country's
// own. When only one is given and it is the other's own character, "." and
// "," turn the other into the second of the two, as the window's separator
// fields do. Nothing when the two would be the same character, which would
// leave a typed number open to two readings.
std::optional<Separators> InputSeparators(
    std::optional<char> thousand, std::optional<char> decimal, Separators own);

} // namespace lq
