#pragma once
// How the command-line tool writes its results.

#include <optional>
#include <string_view>

namespace lq::cli {

// UTF-8 through the words' code page, or the engine's bytes unchanged.
enum class Encoding { Utf8, Cp1252 };

// "utf-8" (or "utf8") and "cp1252" (or "windows-1252"), in any case.
std::optional<Encoding> ParseEncoding(std::string_view text);

} // namespace lq::cli
