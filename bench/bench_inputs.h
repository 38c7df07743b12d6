#pragma once
// Inputs shared by the batch benchmarks: the same 1 MB clipboard of mixed
// text for the engine and for the window, and the English record.

#include "idioma.h"

#include <cstdint>
#include <string>

namespace lq::bench {

inline constexpr std::uint8_t kEnglishUS = lq::Index(lq::LanguageId::EnglishUS);

// Lines of prose, dates, amounts, long and misplaced numbers, and numbers from
// a fixed-seed generator, up to `bytes`.
inline std::string mixedText(std::size_t bytes)
{
    static const char* const kLines[] = {
        "Invoice 2024-117 dated 12.05.2024: 1,234,567.89 due, 3 items at 19.99 each\r\n",
        "Order 55 shipped 1,000 units; ref ABC-7781, total 12,50 \xE9t\xE9\r\n",
        "No numbers on this line at all, just words and punctuation.\r\n",
        "999,999,999,999,999 and 1234567890123456789 and 5, 6, 7\r\n",
    };
    std::string text;
    text.reserve(bytes + 128);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kLines[i % 4];
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        text += "value ";
        text += std::to_string((state >> 20) % 1'000'000'000'000ull);
        text += " and ";
        text += std::to_string((state >> 40) % 100'000);
        text += "\r\n";
    }
    text.resize(bytes);
    return text;
}

inline const std::string& oneMegabyte()
{
    static const std::string text = mixedText(1 << 20);
    return text;
}

inline const Idioma& english()
{
    static const Idioma rec = [] {
        Idioma r {};
        LoadLanguage(r, kEnglishUS);
        return r;
    }();
    return rec;
}

} // namespace lq::bench
