// Throughput of the integer composer against ICU's rule-based spellout for
// the same numbers and locales, so that one run shows the ratio.

#include "idioma.h"
#include "numwords.h"

#include <benchmark/benchmark.h>

#ifdef LQ_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fixed mix of values whose digit counts are spread evenly from 1 to 15,
// signs mixed, from a fixed-seed generator so every run sees the same set.
const std::vector<std::int64_t>& values()
{
    static const std::vector<std::int64_t> v = [] {
        std::vector<std::int64_t> out;
        std::uint64_t state = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < 1500; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            const int digits = 1 + i % 15;
            std::int64_t limit = 1;
            for (int d = 0; d < digits; ++d)
                limit *= 10;
            std::int64_t value = static_cast<std::int64_t>((state >> 11) % std::uint64_t(limit));
            out.push_back(i % 7 == 0 ? -value : value);
        }
        return out;
    }();
    return v;
}

const std::vector<std::string>& texts()
{
    static const std::vector<std::string> t = [] {
        std::vector<std::string> out;
        for (std::int64_t v : values())
            out.push_back(std::to_string(v));
        return out;
    }();
    return t;
}

void NumberToWords(benchmark::State& state, std::uint8_t language)
{
    lq::Idioma lang {};
    lq::LoadLanguage(lang, language);
    const auto& in = texts();
    std::string out;
    out.reserve(512);
    for (auto _ : state) {
        for (const std::string& s : in) {
            lq::NumberToWords(out, s, lang, lq::Masculine, { ',', '.' });
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(in.size()));
}

BENCHMARK_CAPTURE(NumberToWords, EnglishUS, 4);
BENCHMARK_CAPTURE(NumberToWords, Spanish, 15);
BENCHMARK_CAPTURE(NumberToWords, German, 8);
BENCHMARK_CAPTURE(NumberToWords, French, 7);
BENCHMARK_CAPTURE(NumberToWords, Hungarian, 9);
BENCHMARK_CAPTURE(NumberToWords, Japanese, 11);

#ifdef LQ_HAVE_ICU
void IcuSpellout(benchmark::State& state, const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat fmt(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU spellout unavailable");
        return;
    }
    const auto& in = values();
    icu::UnicodeString out;
    for (auto _ : state) {
        for (std::int64_t v : in) {
            out.remove();
            fmt.format(static_cast<int64_t>(v), out);
            benchmark::DoNotOptimize(out.getBuffer());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(in.size()));
}

BENCHMARK_CAPTURE(IcuSpellout, EnglishUS, "en_US");
BENCHMARK_CAPTURE(IcuSpellout, Spanish, "es");
BENCHMARK_CAPTURE(IcuSpellout, German, "de");
BENCHMARK_CAPTURE(IcuSpellout, French, "fr");
BENCHMARK_CAPTURE(IcuSpellout, Hungarian, "hu");
BENCHMARK_CAPTURE(IcuSpellout, Japanese, "ja");
#endif

} // namespace

BENCHMARK_MAIN();
