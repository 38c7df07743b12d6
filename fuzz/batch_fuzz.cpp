// The batch: the candidate scan, the clipboard's batches and the pane's over
// a whole text, and the streaming translator and clipboard decoder against
// them for pieces and hold limits chosen from the input.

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

    // The scan: candidates end at a digit, and hold digits and separators
    // only, each separator before a digit and, but for a decimal separator
    // that begins a fraction, after one.
    const lq::CandidateList list = lq::ScanNumberCandidates(text, sep);
    LQ_CHECK(list.found == !list.candidates.empty(), text);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& c : list.candidates) {
        LQ_CHECK(c.size() >= 1 && isDigit(c.back()), c);
        LQ_CHECK(
            isDigit(c.front()) || (c.front() == sep.decimal && sep.decimal != sep.thousand), c);
        for (std::size_t i = 0; i < c.size(); ++i)
            LQ_CHECK(isDigit(c[i])
                    || ((c[i] == sep.thousand || c[i] == sep.decimal) && isDigit(c[i + 1])),
                c);
    }

    const lq::BatchResult whole = lq::TranslateBatch(text, target, sep);
    LQ_CHECK(whole.resultText.has_value() <= whole.found, text);
    if (!whole.found)
        LQ_CHECK(whole.paneText.empty(), whole.paneText);

    if (kind == 1) {
        // The pane, read back with the separators it was written with, keeps
        // its messages: the same pane read again is the same.
        const lq::BatchResult again = lq::TranslateBatch(whole.paneText,
            lq::BatchTarget::paneIntegers(lang, gender), { lang.ThousandSep, lang.DecimalSep });
        LQ_CHECK(again.found == whole.found, whole.paneText);
        return 0;
    }

    // Every candidate is one entry of three lines.
    LQ_CHECK(whole.found == list.found, text);
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = whole.paneText.find("\r\n\r\n", at)) != std::string::npos;
         at += 4)
        ++entries;
    LQ_CHECK(entries == list.candidates.size(), text);

    const lq::BatchResult cb = lq::TranslateClipboard(std::string_view(text), target, sep);
    LQ_CHECK(
        cb.paneText == (whole.found ? whole.paneText : std::string(lq::kNoNumbersMessage)), text);
    if (kind == 0) {
        // The pane written now, read back with the language's own separators.
        const lq::Idioma& next = lqfuzz::language(static_cast<std::uint8_t>(seed >> 24));
        const lq::BatchResult again = lq::TranslateBatch(whole.paneText,
            lq::BatchTarget::paneIntegers(next, gender), { lang.ThousandSep, lang.DecimalSep });
        LQ_CHECK(again.found == whole.found, whole.paneText);
    } else {
        const lq::Pais& next = lqfuzz::country(static_cast<std::uint8_t>(seed >> 24));
        const lq::BatchResult again = lq::TranslateBatch(whole.paneText,
            lq::BatchTarget::paneAmounts(next, lqfuzz::language(next.Language)),
            { country.ThousandSep, country.DecimalSep });
        LQ_CHECK(again.found == whole.found, whole.paneText);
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
