/*
 * Gives the fuzz targets the language and country records, picked by any byte, and turns input
 * bytes into a gender and a pair of separators. Each table is built on its first call and shared
 * by every later call in the process; an index wraps modulo the table's size, so every byte names
 * a valid record. The pick helpers consume bytes from the provider in the order they are called,
 * so that order fixes how an input maps onto a case. LQ_CHECK prints a failed condition with its
 * detail escaped, then aborts.
 */
#pragma once
// Shared pieces of the fuzz targets: the loaded records, separators picked
// from the input, and a check that reports a broken invariant and aborts so
// that libFuzzer keeps the input.

#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace lqfuzz {

inline const lq::Idioma& language(std::uint8_t index)
{
    // The static is set up once, and the array is never freed, so the references handed out stay
    // valid for the whole run; the braces value-initialize each record before LoadLanguage fills
    // it.
    static const auto* records = [] {
        auto* r = new lq::Idioma[lq::kLanguageCount] {};
        for (std::uint8_t i = 0; i < lq::kLanguageCount; ++i)
            lq::LoadLanguage(r[i], i);
        return r;
    }();
    // The modulo makes every byte valid: with 30 languages, byte 200 would give record 20.
    return records[index % lq::kLanguageCount];
}

inline const lq::Pais& country(std::uint8_t index)
{
    static const auto* records = [] {
        auto* r = new lq::Pais[lq::kCountryCount] {};
        for (std::uint8_t i = 0; i < lq::kCountryCount; ++i)
            lq::LoadCurrency(r[i], i);
        return r;
    }();
    return records[index % lq::kCountryCount];
}

// Mostly the separators people type, sometimes any byte at all.
inline char pickSeparator(FuzzedDataProvider& in)
{
    static constexpr char kUsual[]
        = { ',', '.', ' ', '\'', '-', '_', '0', '7', 'e', '\t', '\0', '+', '\r', '\xA0' };
    const std::uint8_t b = in.ConsumeIntegral<std::uint8_t>();
    // Bytes below 0xC0 pick from the list: 192 values over 14 entries give the first 10 entries 14
    // chances each and the last 4 entries 13 each. An exhausted provider yields 0, and so ','.
    if (b < 0xC0)
        return kUsual[b % sizeof kUsual];
    // The remaining quarter spends a second byte as the separator itself, any of 256 values.
    return static_cast<char>(in.ConsumeIntegral<std::uint8_t>());
}

inline lq::Separators pickSeparators(FuzzedDataProvider& in)
{
    lq::Separators sep;
    // The thousand separator is drawn first; the two may come out equal, which the targets must
    // cope with.
    sep.thousand = pickSeparator(in);
    sep.decimal = pickSeparator(in);
    return sep;
}

inline lq::Gender pickGender(FuzzedDataProvider& in)
{
    return static_cast<lq::Gender>(in.ConsumeIntegral<std::uint8_t>() % 3);
}

[[noreturn]] inline void fail(const char* what, std::string_view detail, const char* file, int line)
{
    // Printable ASCII is printed as it is and every other byte as \xNN (a tab shows as \x09), so
    // binary details stay readable on one line.
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  [", file, line, what);
    for (const char c : detail) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127)
            std::fputc(b, stderr);
        else
            std::fprintf(stderr, "\\x%02X", b);
    }
    std::fprintf(stderr, "]\n");
    // Aborting, rather than returning, makes libFuzzer treat the input as a crash and keep it.
    std::abort();
}

} // namespace lqfuzz

// The do-while makes the macro one statement even after an unbraced if; #cond prints the
// condition's source, and detail is evaluated only when the check fails.
#define LQ_CHECK(cond, detail)                                                                     \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::lqfuzz::fail(#cond, (detail), __FILE__, __LINE__);                                   \
    } while (0)
