// The batch: the candidate scan, the three kinds of batch over a whole text,
// and the streaming translator and clipboard decoder against them for pieces
// and hold limits chosen from the input.

#include "batch.h"
#include "digits.h"
#include "fuzz_support.h"
#include "input_rules.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

struct Streamed {
    std::string out;
    bool found = false;
    bool formatsDiffer = false;
    std::size_t held = 0;
};

Streamed streamed(std::string_view text, const lq::BatchTarget& target, lq::Separators sep,
    std::size_t holdLimit, std::uint32_t seed, std::size_t maxPiece)
{
    lq::BatchTranslator translator(target, sep, holdLimit);
    std::minstd_rand cut(seed | 1);
    Streamed r;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t piece = std::min<std::size_t>(text.size() - at, cut() % maxPiece + 1);
        translator.feed(text.substr(at, piece), r.out);
        at += piece;
        // An empty piece changes nothing.
        if (cut() % 8 == 0)
            translator.feed({}, r.out);
    }
    translator.finish(r.out);
    r.found = translator.found();
    r.formatsDiffer = translator.formatsDiffer();
    r.held = translator.heldBytes();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::uint8_t kind = in.ConsumeIntegral<std::uint8_t>() % 3;
    const lq::Idioma& lang = lqfuzz::language(in.ConsumeIntegral<std::uint8_t>());
    const lq::Gender gender = lqfuzz::pickGender(in);
    const lq::Pais& country = lqfuzz::country(in.ConsumeIntegral<std::uint8_t>());
    const lq::Idioma& countryLang = lqfuzz::language(country.Language);
    const lq::Separators sep = lqfuzz::pickSeparators(in);
    const std::uint8_t holdChoice = in.ConsumeIntegral<std::uint8_t>();
    const std::uint32_t seed = in.ConsumeIntegral<std::uint32_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    lq::BatchTarget target = lq::BatchTarget::clipboardIntegers(lang, gender);
    if (kind == 1)
        target = lq::BatchTarget::paneIntegers(lang, gender);
    else if (kind == 2)
        target = lq::BatchTarget::amounts(country, countryLang);

    // The scan: candidates start at a digit and hold number characters only.
    const lq::CandidateList list = lq::ScanNumberCandidates(text, sep, target.page());
    LQ_CHECK(list.found == !list.candidates.empty(), text);
    for (const std::string& c : list.candidates) {
        LQ_CHECK(!c.empty() && c.front() >= '0' && c.front() <= '9', c);
        for (const char ch : c)
            LQ_CHECK(lq::IsNumberChar(ch, sep, target.page()) && ch != '\0', c);
    }

    const lq::BatchResult whole = lq::TranslateBatch(text, target, sep);
    LQ_CHECK(whole.found == list.found, text);
    LQ_CHECK(whole.resultText.has_value() <= whole.found, text);
    if (!whole.found)
        LQ_CHECK(whole.paneText.empty(), whole.paneText);

    // The named forms are the same batch.
    if (kind == 0) {
        LQ_CHECK(
            lq::TranslateBatch(text, lq::BatchTarget::clipboardIntegers(lang, gender), sep).paneText
                == whole.paneText,
            text);
        const lq::BatchResult cb = lq::TranslateClipboard(std::string_view(text), target, sep);
        LQ_CHECK(cb.paneText == (whole.found ? whole.paneText : std::string(lq::kNoNumbersMessage)),
            text);
        // The pane written now, read back with the language's own separators.
        const lq::Idioma& next = lqfuzz::language(static_cast<std::uint8_t>(seed >> 24));
        const lq::BatchResult again = lq::TranslateBatch(whole.paneText,
            lq::BatchTarget::paneIntegers(next, gender), { lang.ThousandSep, lang.DecimalSep });
        LQ_CHECK(again.found == whole.found, whole.paneText);
    } else if (kind == 1) {
        LQ_CHECK(lq::TranslateBatch(text, lq::BatchTarget::paneIntegers(lang, gender), sep).paneText
                == whole.paneText,
            text);
    } else {
        LQ_CHECK(
            lq::TranslateBatch(text, lq::BatchTarget::amounts(country, countryLang), sep).paneText
                == whole.paneText,
            text);
        const lq::Pais& next = lqfuzz::country(static_cast<std::uint8_t>(seed >> 24));
        lq::TranslateBatch(whole.paneText,
            lq::BatchTarget::amounts(next, lqfuzz::language(next.Language)),
            { country.ThousandSep, country.DecimalSep });
    }

    // Streaming: byte for byte the whole-text output, however the text is cut.
    std::size_t holdLimit = lq::BatchTranslator::kDefaultHoldLimit;
    if (holdChoice < 0xE0)
        holdLimit = holdChoice % 40;
    const std::size_t maxPiece = (seed & 0xFF) % 64 + 1;
    const Streamed s = streamed(text, target, sep, holdLimit, seed, maxPiece);
    LQ_CHECK(s.out == whole.paneText, text);
    LQ_CHECK(s.found == whole.found, text);
    LQ_CHECK(s.formatsDiffer == whole.formatsDiffer, text);
    LQ_CHECK(s.held == 0, text);

    // The clipboard decoder: pieces give the bytes of the whole.
    lq::ClipboardDecoder decoder(sep);
    std::string decoded;
    std::minstd_rand cut(seed + 7);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t piece = std::min<std::size_t>(text.size() - at, cut() % maxPiece + 1);
        decoded += decoder.decode(std::string_view(text).substr(at, piece));
        at += piece;
    }
    decoded += decoder.finish();
    LQ_CHECK(decoded == lq::ClipboardBytes(text, sep), text);
    return 0;
}
