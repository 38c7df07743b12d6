#pragma once
// Compile-time helpers for building the constant word tables from base words
// and composition rules. Everything here runs during constant evaluation; a
// word that would not fit its 30-byte cell stops the build.

#include "idioma.h"

namespace lq::detail {

// A word of at most 29 bytes, as it will be stored in a cell.
struct Word {
    char s[kCellWidth] {};
    std::size_t n = 0;

    constexpr Word() = default;
    constexpr Word(const char* p)
    {
        while (p[n] != '\0') {
            if (n + 1 >= kCellWidth)
                throw "word does not fit its cell";
            s[n] = p[n];
            ++n;
        }
    }
    constexpr bool empty() const { return n == 0; }
    constexpr char back() const { return s[n - 1]; }
};

constexpr Word operator+(const Word& a, const Word& b)
{
    Word r = a;
    for (std::size_t i = 0; i < b.n; ++i) {
        if (r.n + 1 >= kCellWidth)
            throw "word does not fit its cell";
        r.s[r.n++] = b.s[i];
    }
    return r;
}

// The word without its leading space (unchanged when it has none).
constexpr Word bare(const Word& w)
{
    if (w.n == 0 || w.s[0] != ' ')
        return w;
    Word r;
    for (std::size_t i = 1; i < w.n; ++i)
        r.s[r.n++] = w.s[i];
    return r;
}

// The word without its last byte.
constexpr Word dropLast(const Word& w)
{
    Word r = w;
    if (r.n > 0)
        r.s[--r.n] = '\0';
    return r;
}

constexpr void put(Cell& cell, const Word& w)
{
    for (std::size_t i = 0; i < kCellWidth; ++i)
        cell[i] = i < w.n ? w.s[i] : '\0';
}

// The column 0 base words of a language: 1..19 and the tens 20..90.
struct BaseWords {
    Word unit[20]; // [0] unused
    Word tens[10]; // [2]..[9]
};

// Puts the base words into Units column 0 (entries 1..19 and the tens).
constexpr void putBase(WordTables& t, const BaseWords& b)
{
    for (int n = 1; n < 20; ++n)
        put(t.Units[n][0], b.unit[n]);
    for (int k = 2; k < 10; ++k)
        put(t.Units[k * 10][0], b.tens[k]);
}

} // namespace lq::detail
