// A batch done a slice at a time writes, over all its steps, exactly what
// the batch over the whole text writes, whatever the size of the slices: the
// same entries (or message), the same result text and format note; and it
// counts its entries and its progress.

#include "choices.h"
#include "sliced_batch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using lq::BatchTarget;
using lq::Separators;
using lq::SlicedBatch;

const lq::Idioma& English()
{
    static const lq::Idioma record = [] {
        lq::Idioma r {};
        lq::LoadLanguage(r, lq::Index(lq::LanguageId::EnglishUS));
        return r;
    }();
    return record;
}

// Lines of prose, numbers well and badly grouped, amounts, empty lines and
// lines ended by CR, LF or both, from a fixed seed.
std::string Prose(std::uint32_t seed, std::size_t pieces)
{
    static const char* const kPieces[] = { "Pay 1,234 now", " and 5, 6", "12.5", "-17",
        "999,999,999,999,999", "1,23", "\r\n", "\n", "\r", " words only ", "7,000,000.25", "00012",
        ",5 .50 ", "1234567890123456789" };
    std::mt19937 gen(seed);
    std::string text;
    for (std::size_t i = 0; i < pieces; ++i)
        text += kPieces[gen() % std::size(kPieces)];
    return text;
}

// All the entries of a batch, a slice at a time.
std::string Sliced(SlicedBatch& batch, std::size_t slice)
{
    std::string entries;
    while (batch.step(entries, slice)) { }
    return entries;
}

TEST(SlicedBatch, WritesWhatTheWholeBatchWrites)
{
    lq::Pais spain {};
    lq::Idioma spanish {};
    lq::LoadCountry(spain, spanish, lq::Index(lq::CountryId::Spain));
    const BatchTarget targets[] = {
        BatchTarget::clipboardIntegers(English(), lq::Neuter),
        BatchTarget::paneIntegers(English(), lq::Feminine),
        BatchTarget::amounts(spain, spanish),
        BatchTarget::paneAmounts(spain, spanish),
    };
    const std::string texts[] = {
        Prose(1, 400),
        Prose(2, 3000),
        "no numbers at all\r\nnor here",
        "",
        std::string("12 34\n56") + '\0' + "78 90\n",
        std::string(70'000, '7') + " 5",
    };
    for (const BatchTarget& target : targets) {
        for (const std::string& text : texts) {
            for (const Separators sep : { Separators { ',', '.' }, Separators { ' ', ',' } }) {
                const lq::BatchResult whole = target.isPane()
                    ? lq::TranslateBatch(text, target, sep)
                    : lq::TranslateClipboard(text, target, sep);
                const SlicedBatch::Kind kind
                    = target.isPane() ? SlicedBatch::Kind::Pane : SlicedBatch::Kind::Clipboard;
                for (const std::size_t slice :
                    { std::size_t(1), std::size_t(50), std::size_t(1) << 20 }) {
                    int calls = 0;
                    SlicedBatch batch(
                        [&] {
                            ++calls;
                            return text;
                        },
                        text.size(), target, sep, kind);
                    const std::string entries = Sliced(batch, slice);
                    const std::string where = "kind " + std::to_string(int(target.kind)) + " slice "
                        + std::to_string(slice) + " text " + text.substr(0, 30);
                    ASSERT_EQ(entries, whole.paneText) << where;
                    EXPECT_EQ(calls, 1) << where;
                    EXPECT_TRUE(batch.done());
                    EXPECT_EQ(batch.found(), whole.found) << where;
                    EXPECT_EQ(batch.formatsDiffer(), whole.formatsDiffer) << where;
                    EXPECT_EQ(batch.resultText(), whole.resultText) << where;
                    EXPECT_EQ(batch.bytesDone(), batch.bytesTotal());
                    // On the clipboard each entry is one number of the text.
                    if (whole.found && !target.isPane()) {
                        EXPECT_EQ(
                            batch.entries(), lq::ScanNumberCandidates(text, sep).candidates.size())
                            << where;
                    }
                    std::string after;
                    EXPECT_FALSE(batch.step(after));
                    EXPECT_EQ(after, "");
                }
            }
        }
    }
}

// The progress moves with the slices; the records are the batch's own, so a
// caller may load others while it runs.
TEST(SlicedBatch, ProgressAndItsOwnRecords)
{
    lq::Idioma record = English();
    const std::string text = Prose(3, 20'000);
    SlicedBatch batch([&] { return text; }, 100, BatchTarget::paneIntegers(record, lq::Neuter),
        Separators { ',', '.' }, SlicedBatch::Kind::Pane);
    EXPECT_EQ(batch.bytesTotal(), 100u);
    lq::LoadLanguage(record, lq::Index(lq::LanguageId::German));
    std::string entries;
    ASSERT_TRUE(batch.step(entries, 4096));
    EXPECT_EQ(batch.bytesTotal(), text.size());
    EXPECT_GE(batch.bytesDone(), 4096u);
    EXPECT_LT(batch.bytesDone(), text.size());
    EXPECT_GT(batch.longestTextLine(), 0u);
    while (batch.step(entries, 4096)) { }
    EXPECT_EQ(entries,
        lq::TranslateBatch(text, BatchTarget::paneIntegers(English(), lq::Neuter), { ',', '.' })
            .paneText);
}

} // namespace
