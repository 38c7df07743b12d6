/*
 * Fills numbers into the windows' texts: the version line, the input field's limit, a batch's
 * count and the print job's title.
 */
#include "window_texts.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace lq {

std::string VersionText(std::string_view dottedVersion)
{
    std::array<unsigned, 4> parts {};
    std::size_t part = 0;
    std::string_view rest = dottedVersion;
    // At most four parts are read; later ones are ignored, and parts never reached stay 0, so
    // "1.2" gives "Version: 1.2  Build: 0.0".
    while (part < parts.size() && !rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view field = rest.substr(0, dot);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // An empty, signed, too large or partly numeric field, such as "x" in "1.x", counts as 0.
        parts[part++] = error == std::errc {} && end == field.data() + field.size() ? value : 0;
        rest = dot == std::string_view::npos ? std::string_view {} : rest.substr(dot + 1);
    }
    return "Version: " + std::to_string(parts[0]) + '.' + std::to_string(parts[1])
        + "  Build: " + std::to_string(parts[2]) + '.' + std::to_string(parts[3]);
}

std::string InputFieldFull(int characters)
{
    return "The input field holds at most " + std::to_string(characters) + " characters.";
}

std::string EntriesAnnouncement(std::uint64_t entries, bool generated)
{
    // "1 number translated." but "0 numbers generated."
    return std::to_string(entries) + (entries == 1 ? " number " : " numbers ")
        + (generated ? "generated." : "translated.");
}

std::string PrintJobTitle() { return "Printing " + std::string(kProductName); }

} // namespace lq
