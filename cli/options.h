#pragma once
// Parsing of the command-line tool's option values into engine parameters.

#include "codepage.h"
#include "idioma.h"

#include <optional>
#include <string>
#include <string_view>

namespace lq::cli {

// A language given as an index 0..16 or a name of the language list, in any case.
std::optional<std::uint8_t> ParseLanguage(std::string_view text);

// A gender given as feminine, masculine, neuter (any case) or 0, 1, 2.
std::optional<Gender> ParseGender(std::string_view text);

// A separator given as exactly one character that has a Windows-1252 byte.
std::optional<char> ParseSeparator(std::string_view utf8);

// A list index given as a number below `count` or a name that `nameOf`
// returns for some index, in any case.
std::optional<std::uint8_t> ParseIndexOrName(
    std::string_view text, std::uint8_t count, std::string_view (*nameOf)(std::uint8_t));

// How results are written: UTF-8 through the words' code page, or the
// engine's bytes unchanged.
enum class Encoding { Utf8, Cp1252 };
std::optional<Encoding> ParseEncoding(std::string_view text);

} // namespace lq::cli
