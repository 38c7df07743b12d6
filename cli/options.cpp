/*
 * Turns an encoding name, matched in any letter case, into an Encoding.
 */
#include "options.h"

#include "choices.h"

namespace lq::cli {

std::optional<Encoding> ParseEncoding(std::string_view text)
{
    if (EqualsIgnoringCase(text, "utf-8") || EqualsIgnoringCase(text, "utf8"))
        return Encoding::Utf8;
    if (EqualsIgnoringCase(text, "cp1252") || EqualsIgnoringCase(text, "windows-1252"))
        return Encoding::Cp1252;
    // Any other name, empty text included, yields no value.
    return std::nullopt;
}

} // namespace lq::cli
