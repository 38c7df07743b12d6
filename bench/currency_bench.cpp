// Throughput of typed amounts, read strictly, echoed and written in words:
//   CountryAmounts          each country's own amount (its table row), 93 rows
//   ChosenCurrencyAmounts   the same languages with the currency each country
//                           pays in today, chosen apart from the language
//   AnyCurrencyAnyLanguage  every currency in every language
// Each pair writes the same 1,000 amounts (whole parts of 1 to 12 digits, with
// as many subunit digits as the currency has), in the input format ",", ".".

#include "currencies.h"
#include "idioma.h"
#include "pais.h"
#include "typed_number.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr lq::Separators kCommaPoint { ',', '.' };
constexpr int kAmountsPerPair = 1000;

// A fixed-seed generator, so that every run sees the same amounts.
struct Generator {
    std::uint64_t state;
    std::uint64_t next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 11;
    }
};

std::vector<std::string> typedAmounts(int subunitDigits)
{
    std::vector<std::string> out;
    Generator g { 0x452821E638D01377ull };
    for (int i = 0; i < kAmountsPerPair; ++i) {
        const int digits = 1 + static_cast<int>(g.next() % 12);
        std::string typed;
        for (int d = 0; d < digits; ++d)
            typed += static_cast<char>('0' + (d == 0 ? 1 + g.next() % 9 : g.next() % 10));
        if (subunitDigits > 0) {
            typed += '.';
            for (int d = 0; d < subunitDigits; ++d)
                typed += static_cast<char>('0' + g.next() % 10);
        }
        out.push_back(typed);
    }
    return out;
}

struct Pair {
    lq::Idioma lang;
    lq::Pais country;
    lq::CurrencyId currency;
    std::vector<std::string> amounts;
};

std::vector<Pair> countryPairs()
{
    std::vector<Pair> pairs(lq::kCountryCount);
    for (std::uint8_t c = 0; c < lq::kCountryCount; ++c) {
        Pair& p = pairs[c];
        lq::LoadCurrency(p.country, c);
        lq::LoadLanguage(p.lang, p.country.Language);
        p.currency = *lq::CountryCurrency(c);
        p.amounts = typedAmounts(lq::SubunitDigits(p.country));
    }
    return pairs;
}

void countryAmounts(benchmark::State& state, bool ownTable)
{
    const std::vector<Pair> pairs = countryPairs();
    std::int64_t written = 0;
    for (auto _ : state) {
        for (const Pair& p : pairs)
            for (const std::string& typed : p.amounts) {
                const lq::TypedAnswer a = ownTable
                    ? lq::ConvertTypedAmount(typed, p.country, p.lang, kCommaPoint)
                    : lq::ConvertTypedAmount(typed, p.currency, p.lang, kCommaPoint);
                benchmark::DoNotOptimize(a.words.data());
            }
        written += static_cast<std::int64_t>(pairs.size()) * kAmountsPerPair;
    }
    state.SetItemsProcessed(written);
}

void BM_CountryAmounts(benchmark::State& state) { countryAmounts(state, true); }
BENCHMARK(BM_CountryAmounts)->Name("CountryAmounts")->Unit(benchmark::kMillisecond);

void BM_ChosenCurrencyAmounts(benchmark::State& state) { countryAmounts(state, false); }
BENCHMARK(BM_ChosenCurrencyAmounts)->Name("ChosenCurrencyAmounts")->Unit(benchmark::kMillisecond);

void BM_AnyCurrencyAnyLanguage(benchmark::State& state)
{
    std::vector<lq::Idioma> langs(lq::kLanguageCount);
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l)
        lq::LoadLanguage(langs[l], l);
    std::vector<std::vector<std::string>> amounts;
    for (const lq::CurrencyIdentity& c : lq::kCurrencyIdentities)
        amounts.push_back(typedAmounts(c.subunitDigits));
    std::int64_t written = 0;
    for (auto _ : state) {
        for (const lq::Idioma& lang : langs)
            for (const lq::CurrencyIdentity& c : lq::kCurrencyIdentities)
                for (const std::string& typed : amounts[lq::Index(c.id)]) {
                    const lq::TypedAnswer a
                        = lq::ConvertTypedAmount(typed, c.id, lang, kCommaPoint);
                    benchmark::DoNotOptimize(a.words.data());
                }
        written += std::int64_t(lq::kLanguageCount) * lq::kCurrencyCount * kAmountsPerPair;
    }
    state.SetItemsProcessed(written);
}
BENCHMARK(BM_AnyCurrencyAnyLanguage)->Name("AnyCurrencyAnyLanguage")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
