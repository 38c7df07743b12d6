#pragma once
// The records' fixed-width, zero-terminated text fields.

#include <cstddef>
#include <string_view>

namespace lq {

// Copies a text field up to and including its terminator.
template <std::size_t N> constexpr void CopyText(char (&dst)[N], const char (&src)[N])
{
    std::size_t i = 0;
    while (i < N - 1 && src[i] != '\0') {
        dst[i] = src[i];
        ++i;
    }
    dst[i] = '\0';
}

// The text of a field: its bytes up to the terminator, or all N of them.
template <std::size_t N> constexpr std::string_view FieldText(const char (&field)[N])
{
    std::size_t n = 0;
    while (n < N && field[n] != '\0')
        ++n;
    return { field, n };
}

} // namespace lq
