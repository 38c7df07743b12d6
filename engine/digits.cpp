/*
 * Trims blanks from the ends of a text, checks where thousand separators stand and whether a
 * normalised text is one whole number, and inserts separators into digit strings. Both trims share
 * one template that peels the characters its predicate accepts from each end, and GroupDigits
 * builds a fresh string through AppendGroupedDigits.
 */
#include "digits.h"

#include <algorithm>

namespace lq {

namespace {

template <bool (*IsTrimmed)(char)> std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string_view TrimControlsAndSpaces(std::string_view text)
{
    return Trimmed<IsControlOrSpace>(text);
}

std::string_view TrimWhiteSpace(std::string_view text) { return Trimmed<IsWhiteSpace>(text); }

bool SeparatorsWellPlaced(std::string_view integerPart, char thousandSep)
{
    const std::size_t n = integerPart.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Characters from this separator to the end, itself included.
        if (integerPart[i] == thousandSep && (n - i) % 4)
            return false;
    }
    return true;
}

bool IsCompleteNumber(std::string_view normalised)
{
    return !normalised.empty() && DecimalPrefixLength(normalised) == normalised.size();
}

void AppendGroupedDigits(std::string& out, std::string_view text, char sep)
{
    if (!text.empty() && text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t n = text.size();
    // For "1234567", n is 7, groups is min(6/3, 4) = 2 and head is 1, giving "1,234,567"; a
    // 16-digit text keeps four leading digits before its four separators.
    const std::size_t groups = n > 3 ? std::min<std::size_t>((n - 1) / 3, 4) : 0;
    std::size_t head = n - 3 * groups;
    const std::size_t start = out.size();
    // Grows the string once to its final length, digits plus separators, so the copies below write
    // into place.
    out.resize(start + n + groups);
    char* to = out.data() + start;
    to = std::copy_n(text.data(), head, to);
    for (std::size_t g = 0; g < groups; ++g, head += 3) {
        *to++ = sep;
        to = std::copy_n(text.data() + head, 3, to);
    }
}

std::string GroupDigits(std::string_view text, char sep)
{
    std::string result;
    AppendGroupedDigits(result, text, sep);
    return result;
}

} // namespace lq
