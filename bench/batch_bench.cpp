// Batch throughput through the engine: a 1 MB clipboard of mixed text on both
// pages, a List of 95,000 values for the pane, and the streaming translation
// that the command-line tool runs (UTF-8 in, UTF-8 out).

#include "batch.h"
#include "bench_inputs.h"
#include "codepage.h"
#include "idioma.h"
#include "pais.h"
#include "series.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// The Spanish country's index, used by the amounts benchmark to load its currency.
constexpr std::uint8_t kSpain = lq::Index(lq::CountryId::Spain);
constexpr lq::Separators kCommaDot { ',', '.' };

using lq::bench::english;
using lq::bench::mixedText;
using lq::bench::oneMegabyte;

// Runs TranslateBatch over the same 1 MB text in each iteration with English integer words, and
// keeps the pane size of the last run for the counter.
void BM_ClipboardIntegers1MB(benchmark::State& state)
{
    const std::string& text = oneMegabyte();
    std::size_t paneBytes = 0;
    for (auto _ : state) {
        const lq::BatchResult r = lq::TranslateBatch(
            text, lq::BatchTarget::clipboardIntegers(english(), lq::Neuter), kCommaDot);
        paneBytes = r.paneText.size();
        benchmark::DoNotOptimize(r.paneText.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // pane_MB divides by 2^20, so it is given in mebibytes.
    state.counters["pane_MB"] = double(paneBytes) / (1 << 20);
}
BENCHMARK(BM_ClipboardIntegers1MB)->Unit(benchmark::kMillisecond);

void BM_ClipboardAmounts1MB(benchmark::State& state)
{
    lq::Pais spain {};
    // The currency and its language are loaded once, outside the timed loop.
    lq::LoadCurrency(spain, kSpain);
    lq::Idioma spanish {};
    lq::LoadLanguage(spanish, spain.Language);
    const std::string& text = oneMegabyte();
    for (auto _ : state) {
        const lq::BatchResult r
            = lq::TranslateBatch(text, lq::BatchTarget::amounts(spain, spanish), kCommaDot);
        benchmark::DoNotOptimize(r.paneText.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ClipboardAmounts1MB)->Unit(benchmark::kMillisecond);

void BM_ListPane95000(benchmark::State& state)
{
    // 0 to 94,999 by 1 gives 95,000 values, the items counted below; a List draws nothing, so the
    // seed of 1 has no effect.
    const lq::Series series { lq::SeriesMode::List, 0, 94'999, 1 };
    for (auto _ : state) {
        const std::string pane = lq::SeriesPaneText(series, english(), lq::Neuter, 1);
        benchmark::DoNotOptimize(pane.data());
    }
    state.SetItemsProcessed(state.iterations() * 95'000);
}
BENCHMARK(BM_ListPane95000)->Unit(benchmark::kMillisecond);

void BM_TranslateStream(benchmark::State& state)
{
    // The 16 MiB text is converted to UTF-8 once. Each iteration decodes it in 64 KiB blocks,
    // feeds each block to the translator, and converts each block's pane output back to UTF-8.
    const std::string text = mixedText(16 << 20);
    const std::string utf8 = lq::ToUtf8(text, lq::CodePage::Windows1252);
    constexpr std::size_t kBlock = 1 << 16;
    for (auto _ : state) {
        lq::BatchTranslator translator(
            lq::BatchTarget::clipboardIntegers(english(), lq::Neuter), kCommaDot);
        lq::ClipboardDecoder decoder(kCommaDot);
        std::string pane;
        std::string shown;
        for (std::size_t at = 0; at < utf8.size(); at += kBlock) {
            translator.feed(decoder.decode(std::string_view(utf8).substr(at, kBlock)), pane);
            shown.clear();
            lq::AppendUtf8(shown, pane, lq::CodePage::Windows1252);
            pane.clear();
            benchmark::DoNotOptimize(shown.data());
        }
        // finish flushes whatever the translator still holds; that output is neither converted nor
        // kept.
        translator.finish(pane);
    }
    // Throughput is counted in bytes of the UTF-8 input.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_TranslateStream)->Unit(benchmark::kMillisecond);

} // namespace

// Google Benchmark's main, which runs every registered benchmark.
BENCHMARK_MAIN();
