// Throughput of the integer composer against ICU's rule-based spellout for
// the same numbers in the same run, for every language, on three sets:
//   uniform  one million values whose digit count is uniform from 1 to 15
//   small    every value from 0 to 999,999 once, in a shuffled order
//   mixed    1,500 values with digit counts 1..15 in turn, signs mixed (the
//            set of earlier releases: small enough to stay in the caches and
//            in the branch predictor's memory, so the friendliest of the three)
// Each set is measured through the text path as a caller with an integer uses
// it (std::to_chars into a buffer, then NumberToWords on that text, both in
// the timed loop), through the integer path, and with ICU formatting the same
// int64 values into a UnicodeString. Gender Neuter, default separators. The
// library's Language is measured on the same values too.

#include "idioma.h"
#include "numwords.h"

#include <lexiquanta/lexiquanta.h>

#include <benchmark/benchmark.h>

#ifdef LQ_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A fixed-seed 64-bit generator, so that every run sees the same sets.
struct Generator {
    std::uint64_t state;
    std::uint64_t next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 11;
    }
};

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::vector<std::int64_t> uniformSet()
{
    std::vector<std::int64_t> out;
    Generator g { 0x243F6A8885A308D3ull };
    for (int i = 0; i < 1'000'000; ++i) {
        const int digits = 1 + static_cast<int>(g.next() % 15);
        const std::int64_t low = digits == 1 ? 0 : powerOfTen(digits - 1);
        const std::int64_t span = powerOfTen(digits) - low;
        out.push_back(low + static_cast<std::int64_t>(g.next() % std::uint64_t(span)));
    }
    return out;
}

std::vector<std::int64_t> smallSet()
{
    std::vector<std::int64_t> out(1'000'000);
    for (std::int64_t v = 0; v < 1'000'000; ++v)
        out[static_cast<std::size_t>(v)] = v;
    Generator g { 0x13198A2E03707344ull };
    for (std::size_t i = out.size() - 1; i > 0; --i)
        std::swap(out[i], out[g.next() % (i + 1)]);
    return out;
}

std::vector<std::int64_t> mixedSet()
{
    std::vector<std::int64_t> out;
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 1500; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const std::int64_t limit = powerOfTen(1 + i % 15);
        const auto value = static_cast<std::int64_t>((state >> 11) % std::uint64_t(limit));
        out.push_back(i % 7 == 0 ? -value : value);
    }
    return out;
}

struct Set {
    const char* name;
    std::vector<std::int64_t> values;
};

const std::vector<Set>& sets()
{
    static const std::vector<Set> s = [] {
        std::vector<Set> v;
        v.push_back({ "uniform", uniformSet() });
        v.push_back({ "small", smallSet() });
        v.push_back({ "mixed", mixedSet() });
        return v;
    }();
    return s;
}

// The language's name as one word: "English (US)" gives "EnglishUS".
std::string shortName(std::uint8_t language)
{
    std::string name;
    for (const char c : lq::LanguageName(language))
        if (c != ' ' && c != '(' && c != ')')
            name += c;
    return name;
}

void TextPath(benchmark::State& state, std::uint8_t language, const Set* set)
{
    lq::Idioma lang {};
    lq::LoadLanguage(lang, language);
    std::string out;
    std::size_t bytes = 0;
    char text[24];
    for (auto _ : state) {
        for (const std::int64_t v : set->values) {
            const char* end = std::to_chars(text, text + sizeof text, v).ptr;
            lq::NumberToWords(out, std::string_view(text, std::size_t(end - text)), lang,
                lq::Neuter, lq::Separators {});
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(set->values.size()));
    state.counters["bytes_per_result"]
        = double(bytes) / double(state.iterations()) / double(set->values.size());
}

void IntegerPath(benchmark::State& state, std::uint8_t language, const Set* set)
{
    lq::Idioma lang {};
    lq::LoadLanguage(lang, language);
    std::string out;
    for (auto _ : state) {
        for (const std::int64_t v : set->values) {
            lq::NumberToWords(out, v, lang, lq::Neuter);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(set->values.size()));
}

// The library's Language (the shared library's interface): an immutable
// language whose words come from the prepared pieces with no record to
// compare, appended to a string reused from call to call, as ICU appends to
// its UnicodeString.
void LanguagePath(benchmark::State& state, std::uint8_t language, const Set* set)
{
    const lexiquanta::Language lang = lexiquanta::Language::at(language);
    std::string out;
    for (auto _ : state) {
        for (const std::int64_t v : set->values) {
            out.clear();
            lang.appendWords(out, v);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(set->values.size()));
}

#ifdef LQ_HAVE_ICU
void Icu(benchmark::State& state, std::uint8_t language, const Set* set)
{
    // ICU's spellout for the language's BCP 47 tag.
    UErrorCode status = U_ZERO_ERROR;
    const std::string_view tag = lq::kLanguageIdentities[language].tag;
    const icu::Locale locale
        = icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), tag.size()), status);
    icu::RuleBasedNumberFormat fmt(icu::URBNF_SPELLOUT, locale, status);
    UErrorCode actualStatus = U_ZERO_ERROR;
    const icu::Locale actual = fmt.getLocale(ULOC_ACTUAL_LOCALE, actualStatus);
    if (U_FAILURE(status) || std::strcmp(actual.getLanguage(), locale.getLanguage()) != 0) {
        state.SkipWithError("ICU has no spellout for this language");
        return;
    }
    icu::UnicodeString out;
    for (auto _ : state) {
        for (const std::int64_t v : set->values) {
            out.remove();
            fmt.format(static_cast<int64_t>(v), out);
            benchmark::DoNotOptimize(out.getBuffer());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(set->values.size()));
}
#endif

} // namespace

// `lq_bench --print-set NAME` writes a set's values, one a line, for the
// command-line benchmarks; anything else runs the benchmarks.
int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--print-set") == 0) {
        for (const Set& set : sets()) {
            if (std::strcmp(set.name, argv[2]) != 0)
                continue;
            std::string lines;
            char text[24];
            for (const std::int64_t v : set.values) {
                lines.append(text, std::to_chars(text, text + sizeof text, v).ptr);
                lines += '\n';
            }
            return std::fwrite(lines.data(), 1, lines.size(), stdout) == lines.size() ? 0 : 1;
        }
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    for (const Set& set : sets()) {
        for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
            const std::string suffix = std::string("/") + set.name + "/" + shortName(l);
            benchmark::RegisterBenchmark(("NumberToWords" + suffix).c_str(), TextPath, l, &set);
            benchmark::RegisterBenchmark(("IntegerPath" + suffix).c_str(), IntegerPath, l, &set);
            benchmark::RegisterBenchmark(("Language" + suffix).c_str(), LanguagePath, l, &set);
#ifdef LQ_HAVE_ICU
            benchmark::RegisterBenchmark(("IcuSpellout" + suffix).c_str(), Icu, l, &set);
#endif
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
