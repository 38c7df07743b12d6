#include "options.h"

#include <algorithm>

namespace lq::cli {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

} // namespace

std::optional<Encoding> ParseEncoding(std::string_view text)
{
    if (equalsIgnoringCase(text, "utf-8") || equalsIgnoringCase(text, "utf8"))
        return Encoding::Utf8;
    if (equalsIgnoringCase(text, "cp1252") || equalsIgnoringCase(text, "windows-1252"))
        return Encoding::Cp1252;
    return std::nullopt;
}

} // namespace lq::cli
