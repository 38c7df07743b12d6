// Batch translation and generated series: the scan, the clipboard batches and
// their messages, the re-translation of a pane, the streaming form against the
// whole-text form, the generator's fields, the series and the series file.

#include "batch.h"
#include "codepage.h"
#include "digits.h"
#include "idioma.h"
#include "input_rules.h"
#include "pais.h"
#include "series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using lq::BatchTarget;
using lq::Separators;
using lq::Series;
using lq::SeriesMode;

// Index positions of the language records that language() loads.
constexpr std::uint8_t kEnglishUS = lq::Index(lq::LanguageId::EnglishUS),
                       kFrench = lq::Index(lq::LanguageId::French),
                       kGerman = lq::Index(lq::LanguageId::German),
                       kHungarian = lq::Index(lq::LanguageId::Hungarian);
// Index positions of the country records that country() loads.
constexpr std::uint8_t kBolivia = lq::Index(lq::CountryId::Bolivia),
                       kHungary = lq::Index(lq::CountryId::Hungary),
                       kSpain = lq::Index(lq::CountryId::Spain),
                       kUnitedStates = lq::Index(lq::CountryId::UnitedStates);

constexpr Separators kCommaDot { ',', '.' };
constexpr Separators kDotComma { '.', ',' };

// Loads each language record on its first request and keeps it in a static array for the rest of
// the run. References handed out stay valid, and later calls do no loading. index is used
// unchecked as the array position, so it must be below kLanguageCount.
const lq::Idioma& language(std::uint8_t index)
{
    static lq::Idioma records[lq::kLanguageCount] {};
    static bool loaded[lq::kLanguageCount] {};
    if (!loaded[index]) {
        lq::LoadLanguage(records[index], index);
        loaded[index] = true;
    }
    return records[index];
}

// The same lazy cache for country records, filled by LoadCurrency. index must be below
// kCountryCount.
const lq::Pais& country(std::uint8_t index)
{
    static lq::Pais records[lq::kCountryCount] {};
    static bool loaded[lq::kCountryCount] {};
    if (!loaded[index]) {
        lq::LoadCurrency(records[index], index);
        loaded[index] = true;
    }
    return records[index];
}

// Separators in the order {thousand, decimal}, as the test rows write them.
Separators separatorsOf(const lq::Idioma& lang) { return { lang.ThousandSep, lang.DecimalSep }; }
Separators separatorsOf(const lq::Pais& c) { return { c.ThousandSep, c.DecimalSep }; }

// Uses each row's name as the parameter suffix of its test name. Names must be unique and made of
// letters and digits only.
template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// The scan.

struct ScanRow {
    const char* name;
    std::string text;
    Separators sep;
    std::vector<std::string> candidates;
};

// Lets gtest print a row by its name in failure output instead of its bytes.
void PrintTo(const ScanRow& r, std::ostream* os) { *os << r.name; }

class Scan : public testing::TestWithParam<ScanRow> { };

TEST_P(Scan, FindsCandidatesLineByLine)
{
    const ScanRow& row = GetParam();
    const lq::CandidateList list = lq::ScanNumberCandidates(row.text, row.sep);
    EXPECT_EQ(list.candidates, row.candidates);
    // found is true exactly when at least one candidate is listed.
    EXPECT_EQ(list.found, !row.candidates.empty());
}

// Each row gives a text, its {thousand, decimal} separators and the candidates expected, in text
// order. NulEndsText shows that by default a NUL ends the whole text, so 45 after it is never
// found.
INSTANTIATE_TEST_SUITE_P(Rows, Scan,
    testing::ValuesIn(std::vector<ScanRow> {
        { "PayNow", "Pay 1,234 now", kCommaDot, { "1,234" } },
        { "DecimalBetweenDigits", "12.5", kCommaDot, { "12.5" } },
        { "SentenceEnds", "Total is 12.5. Thanks 3.999", kCommaDot, { "12.5", "3.999" } },
        { "SignIsNotPart", "-17 +4", kCommaDot, { "17", "4" } },
        // A separator that no digit follows ends the number, as a blank does.
        { "NumbersInProse", "I have 3, 4, and 5 apples.", kCommaDot, { "3", "4", "5" } },
        { "BlankSeparatorInProse", "J'ai 3 pommes et 12 poires, 1 234 en tout", { ' ', ',' },
            { "3", "12", "1 234" } },
        { "MisplacedGroupsStay", "1,23 and 1,2345", kCommaDot, { "1,23", "1,2345" } },
        // A separator before the first digit is skipped, but for a decimal
        // separator after a blank or a mark: it begins a fraction.
        { "LeadingSeparators", ",5 .5 ,.,7 $.50 No.5 12..5", kCommaDot,
            { "5", ".5", "7", ".50", "5", "12", "5" } },
        { "LineEnds", "12\r\n34\r56\n78\n\r9", kCommaDot, { "12", "34", "56", "78", "9" } },
        { "NumberBrokenAcrossLines", "1,\r\n,234", kCommaDot, { "1", "234" } },
        { "NulEndsText", std::string("12 3\0 45", 8), kCommaDot, { "12", "3" } },
        { "EqualSeparators", "1;234; 5", { ';', ';' }, { "1;234", "5" } },
        { "SeparatorRuns", ",,,,.,.,1,,2,,,", kCommaDot, { "1", "2" } },
        // A date written with the separators is one candidate (which no
        // reading accepts); one written with other marks is three numbers.
        { "DateWithTheSeparators", "d 17.12.2024 x", kCommaDot, { "17.12.2024" } },
        { "DateWithOtherMarks", "17/12/2024", kCommaDot, { "17", "12", "2024" } },
        { "OtherBytes", "\2001\2402\3773", kCommaDot, { "1", "2", "3" } },
        { "NothingFound", "no numbers, here.", kCommaDot, {} },
    }),
    rowName<ScanRow>);

TEST(Scan, NulCanEndANumberOnly)
{
    // The literal is split so that "\0" and the digits after it are not read as one octal escape.
    // With EndsNumber, the NUL among the seven bytes only ends "3", so "45" after it is still
    // found.
    EXPECT_EQ(lq::ScanNumberCandidates(std::string("12 3\0"
                                                   "45",
                                           7),
                  kCommaDot, lq::NulByte::EndsNumber)
                  .candidates,
        (std::vector<std::string> { "12", "3", "45" }));
}

// The batches over a whole text.

TEST(Batch, ClipboardIntegersEntries)
{
    // Trace: the sign of -17 is dropped; the seventeen-digit run is echoed with the range message;
    // 0022 loses its leading zeros; 12.5 is refused as an integer; and 12.00 reads as 12, since
    // its decimals are zero.
    const lq::BatchResult r
        = lq::TranslateBatch("Pay 1,234 now; 5, 6\n-17 12345678901234567 0022 12.5 12.00",
            BatchTarget::clipboardIntegers(language(kEnglishUS), lq::Neuter), kCommaDot);
    EXPECT_EQ(r.paneText,
        "1,234\r\none thousand two hundred thirty-four\r\n\r\n"
        "5\r\nfive\r\n\r\n"
        "6\r\nsix\r\n\r\n"
        "17\r\nseventeen\r\n\r\n"
        "12345678901234567\r\n"
            + std::string(lq::kRangeMessage)
            + "\r\n\r\n"
              "22\r\ntwenty-two\r\n\r\n"
              "12.5\r\n(is not a valid integer)\r\n\r\n"
              "12\r\ntwelve\r\n\r\n");
    EXPECT_TRUE(r.found);
    // English groups with a comma, as the input does, so no regrouping is noted.
    EXPECT_FALSE(r.formatsDiffer);
    // resultText holds the words of the last entry that was translated.
    EXPECT_EQ(r.resultText, "twelve");
}

TEST(Batch, RegroupsWithTheLanguageSeparatorAndNotesIt)
{
    const lq::BatchResult r = lq::TranslateBatch(
        "1,234", BatchTarget::clipboardIntegers(language(kGerman), lq::Neuter), kCommaDot);
    // German groups with a dot, so 1,234 is echoed as 1.234 and formatsDiffer is set.
    EXPECT_EQ(r.paneText.substr(0, 7), "1.234\r\n");
    EXPECT_TRUE(r.formatsDiffer);
}

TEST(Batch, MisplacedEntryKeepsThePreviousResultText)
{
    const lq::Idioma& en = language(kEnglishUS);
    // 1,2 is a misplaced group and gives no result, so resultText keeps "seven". With nothing
    // translated before it, resultText stays empty.
    EXPECT_EQ(lq::TranslateBatch("7 1,2", BatchTarget::clipboardIntegers(en, lq::Neuter), kCommaDot)
                  .resultText,
        "seven");
    EXPECT_EQ(lq::TranslateBatch("1,2", BatchTarget::clipboardIntegers(en, lq::Neuter), kCommaDot)
                  .resultText,
        std::nullopt);
}

// No amount is written but the one meant: a full stop after an amount ends
// the sentence, more subunit digits than the currency has get their message
// rather than a cut, and a run that reads as no amount is reported.
TEST(Batch, AmountEntries)
{
    // Trace: "1,00.5" is a misplaced group; "3." ends a sentence and reads as 3; "3.999" has three
    // subunit digits where the currency has two; the date is one candidate that no reading
    // accepts.
    const lq::BatchResult r
        = lq::TranslateBatch("12.5 and 1,00.5 and 3. Total is 12.5. Thanks 3.999 d 17.12.2024 x",
            BatchTarget::amounts(country(kUnitedStates), language(kEnglishUS)), kCommaDot);
    EXPECT_EQ(r.paneText,
        "12.5\r\ntwelve dollars and fifty cents\r\n\r\n"
        "1,00.5\r\n(Misplaced Thousand separator)\r\n\r\n"
        "3\r\nthree dollars\r\n\r\n"
        "12.5\r\ntwelve dollars and fifty cents\r\n\r\n"
        "3.999\r\n(Not converted - at most 2 digits after the decimal separator)\r\n\r\n"
        "17.12.2024\r\n(is not a valid integer)\r\n\r\n");
    // For this amounts batch, resultText holds the last entry's echo together with its message.
    EXPECT_EQ(r.resultText, "17.12.2024\r\n(is not a valid integer)");
}

TEST(Batch, MessagesWhenNothingIsFound)
{
    const BatchTarget integers = BatchTarget::clipboardIntegers(language(kEnglishUS), lq::Neuter);
    const BatchTarget amounts = BatchTarget::amounts(country(kSpain), language(15));
    EXPECT_EQ(
        lq::TranslateClipboard(std::nullopt, integers, kCommaDot).paneText, lq::kNoTextMessage);
    EXPECT_EQ(lq::TranslateClipboard("", integers, kCommaDot).paneText, lq::kNoNumbersMessage);
    EXPECT_EQ(
        lq::TranslateClipboard("a, b. c", amounts, kCommaDot).paneText, lq::kNoNumbersMessage);
    // The NUL at the start ends the text, so the 12 after it is never read. The literal is split
    // so "\0" and "12" are not one octal escape.
    EXPECT_EQ(lq::TranslateClipboard(std::string_view("\0"
                                                      "12",
                                         3),
                  integers, kCommaDot)
                  .paneText,
        lq::kNoNumbersMessage);
    // A re-translated pane without numbers becomes empty.
    const lq::BatchResult pane = lq::TranslateBatch(
        "only words", BatchTarget::paneIntegers(language(kGerman), lq::Neuter), kCommaDot);
    // A pane target reports nothing found with an empty text rather than a message.
    EXPECT_FALSE(pane.found);
    EXPECT_EQ(pane.paneText, "");
    // Each entry is the echo, then the words, then a blank line, each line ended by CR LF.
    EXPECT_EQ(lq::TranslateClipboard("1", integers, kCommaDot).paneText, "1\r\none\r\n\r\n");
}

// Re-translation: a pane written in one language, read back with that
// language's separators, gives what a batch in the new language gives.

struct RoundTripRow {
    const char* name;
    std::uint8_t from;
    std::uint8_t to;
};

void PrintTo(const RoundTripRow& r, std::ostream* os) { *os << r.name; }

class RoundTrip : public testing::TestWithParam<RoundTripRow> { };

TEST_P(RoundTrip, RetranslatedPaneEqualsDirectBatch)
{
    // Mixes grouped numbers, a fifteen-digit value, a zero, a decimal and a misplaced group, so
    // every kind of entry passes through the pane.
    const std::string clipboard
        = "Pay 1,234 now, 5,678,901 and 42 or 999,999,999,999,999; 0, 12.5, 1,23 or 7.";
    const lq::Idioma& from = language(GetParam().from);
    const lq::Idioma& to = language(GetParam().to);
    const lq::BatchResult first = lq::TranslateBatch(
        clipboard, BatchTarget::clipboardIntegers(from, lq::Feminine), kCommaDot);
    const lq::BatchResult direct = lq::TranslateBatch(
        clipboard, BatchTarget::clipboardIntegers(to, lq::Feminine), kCommaDot);
    // The pane written in from's language is read with from's separators, since its numbers were
    // grouped that way.
    const lq::BatchResult again = lq::TranslateBatch(
        first.paneText, BatchTarget::paneIntegers(to, lq::Feminine), separatorsOf(from));
    EXPECT_EQ(again.paneText, direct.paneText);
    // Regrouping is noted exactly when the two languages group with different thousand separators.
    EXPECT_EQ(again.formatsDiffer, from.ThousandSep != to.ThousandSep);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundTrip,
    testing::ValuesIn(std::vector<RoundTripRow> {
        { "EnglishToGerman", kEnglishUS, kGerman },
        { "GermanToFrench", kGerman, kFrench },
        { "FrenchToEnglish", kFrench, kEnglishUS },
        { "HungarianToEnglish", kHungarian, kEnglishUS },
    }),
    rowName<RoundTripRow>);

// The program's messages in the pane are kept as they stand, with the text
// they answer, and never read as numbers; a line that begins with a minus
// sign and a digit is a negative number's echo.
TEST(Retranslate, KeepsTheProgramsMessages)
{
    const std::string range(lq::kRangeMessage);
    // The pane mixes CR LF and LF line ends. It holds an over-long echo with its message, the
    // message standing alone, a negative echo with words, and a decimal with its message.
    const std::string pane = "1234567890123456789\r\n" + range + "\r\n\r\n" + range
        + "\n\n-1,234\nminus one thousand two hundred thirty-four\n"
          "12.5\r\n(is not a valid integer)";
    const lq::BatchResult german = lq::TranslateBatch(
        pane, BatchTarget::paneIntegers(language(kGerman), lq::Neuter), kCommaDot);
    // Trace: messages and the lines they answer are copied; -1,234 is regrouped with a dot and
    // given German words; every line end comes out as CR LF.
    EXPECT_EQ(german.paneText,
        "1234567890123456789\r\n" + range + "\r\n\r\n" + range
            + "\r\n\r\n-1.234\r\nminus eintausendzweihundertvierunddrei\xDF"
              "ig\r\n\r\n12.5\r\n(is not a valid integer)\r\n\r\n");
    // Once in the pane's form, the pane read again is the same.
    EXPECT_EQ(lq::TranslateBatch(german.paneText,
                  BatchTarget::paneIntegers(language(kGerman), lq::Neuter), kDotComma)
                  .paneText,
        german.paneText);
}

TEST(Retranslate, AmountsForTheNewCountry)
{
    const std::string clipboard = "12.5 and 1,00.5 and 1,234,567.891 and .50";
    const lq::Pais& us = country(kUnitedStates);
    const lq::Pais& spain = country(kSpain);
    const lq::Idioma& spanish = language(spain.Language);
    const lq::BatchResult first
        = lq::TranslateBatch(clipboard, BatchTarget::amounts(us, language(us.Language)), kCommaDot);
    // The US pane is read with US separators and translated for Spain in Spain's language. The
    // result must match a direct Spanish batch of the clipboard.
    const lq::BatchResult again = lq::TranslateBatch(
        first.paneText, BatchTarget::paneAmounts(spain, spanish), separatorsOf(us));
    EXPECT_EQ(again.paneText,
        lq::TranslateBatch(clipboard, BatchTarget::amounts(spain, spanish), kCommaDot).paneText);
    // The two countries group differently, so regrouping is noted.
    EXPECT_TRUE(again.formatsDiffer);
    // As with integers, a pane without amounts becomes empty.
    EXPECT_EQ(lq::TranslateBatch("no amounts", BatchTarget::paneAmounts(spain, spanish), kCommaDot)
                  .paneText,
        "");
}

// The streaming form gives the whole-text form's bytes however the text is
// cut and however little of a long candidate it may hold.

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string s;
    // Reserves the full length once, so the appends below do not reallocate.
    s.reserve(piece.size() * times);
    while (times--)
        s += piece;
    return s;
}

// Joins pieces in one pass (GCC 12 misreads prepending to a temporary string).
std::string cat(std::initializer_list<std::string_view> pieces)
{
    std::string s;
    for (const std::string_view p : pieces)
        s += p;
    return s;
}

// Writes 1 to n, each followed by sep, so joinedCount(3, ',') is "1,2,3,". With a comma separator,
// the whole run is one candidate made of one-digit groups.
std::string joinedCount(std::size_t n, char sep)
{
    std::string s;
    for (std::size_t i = 1; i <= n; ++i)
        s.append(std::to_string(i)).push_back(sep);
    return s;
}

// Text made of runs of digits, separators, zeros, blanks, letters and line
// ends, from a fixed seed.
std::string mixedText(std::uint32_t seed, std::size_t runs)
{
    // std::mt19937's sequence is fixed by the standard, so a seed gives the same text in every
    // build. Each run draws one kind, then fills itself with characters of that kind.
    std::mt19937 gen(seed);
    static const std::string kinds[] = { "0123456789", ",", ".", "0", " ", "xyz", "\r\n", "\n" };
    std::string s;
    for (std::size_t r = 0; r < runs; ++r) {
        const std::string& from = kinds[gen() % std::size(kinds)];
        // About one run in four is 0 to 399 characters long and the rest are 1 to 6, so long runs
        // of digits or separators appear among short ones.
        const std::size_t length = gen() % 4 == 0 ? gen() % 400 : gen() % 6 + 1;
        for (std::size_t i = 0; i < length; ++i)
            s += from[gen() % from.size()];
    }
    return s;
}

// Feeds text in slices of piece bytes (the last slice may be shorter), then flushes with finish.
// piece must not be zero, or the loop never advances. An empty text feeds nothing, and only finish
// writes.
std::string streamed(std::string_view text, const BatchTarget& target, Separators sep,
    std::size_t piece, std::size_t holdLimit,
    lq::BatchTranslator::Output output = lq::BatchTranslator::Output::EngineBytes,
    lq::BatchTranslator::LineEnds lineEnds = lq::BatchTranslator::LineEnds::CrLf)
{
    lq::BatchTranslator translator(target, sep, holdLimit, output, lineEnds);
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += piece)
        translator.feed(text.substr(at, piece), out);
    translator.finish(out);
    return out;
}

TEST(Streaming, SameBytesAsWholeText)
{
    // Each text aims at a point where streaming could differ: runs past the range beside leading
    // zeros, long misplaced candidates, chains of groups, a long joined count, long zero decimals
    // and subunits, blanks after a separator, and random mixes.
    const std::vector<std::string> texts = {
        "Pay 1,234 now; 5, 6\n-17 12.5 ,5 .50 1,00.5 999,999,999,999,999\r\n",
        cat({ repeat("7", 3000), " ", repeat("0", 40), "1 ", repeat("0", 3000), "\n" }),
        cat({ "1,2", repeat("3", 2000), " 4" }),
        cat({ repeat("1,000", 800), "\n", repeat("1,000", 800), "0" }),
        joinedCount(1500, ','),
        cat({ "7", repeat("0", 2000), ".55 ", repeat("0", 1000), "12.5 9", repeat("0", 1500),
            "25 1", repeat("9", 1000), ".123456 ", joinedCount(300, ','), ".5 x" }),
        cat({ repeat("1 2 3", 500), ",", repeat(" ", 500) }),
        cat({ "0", repeat(",000", 17000), ",001 1.", repeat("0", 70000), " 2" }),
        mixedText(1, 600),
        mixedText(2, 600),
    };
    const lq::Idioma& en = language(kEnglishUS);
    const lq::Idioma& es = language(country(kSpain).Language);
    const BatchTarget targets[] = {
        BatchTarget::clipboardIntegers(en, lq::Neuter),
        BatchTarget::amounts(country(kSpain), es),
        BatchTarget::amounts(country(kBolivia), es),
    };
    for (const std::string& text : texts) {
        for (const BatchTarget& target : targets) {
            // Three separator pairs; the last one groups with a blank.
            for (const Separators sep : { kCommaDot, kDotComma, Separators { ' ', ',' } }) {
                const lq::BatchResult whole = lq::TranslateBatch(text, target, sep);
                // Slices of 1 and 7 bytes cut candidates at many positions, and text.size() feeds
                // the whole text at once. Hold limits run from 1 byte up to the default.
                for (const std::size_t piece : { std::size_t(1), std::size_t(7), text.size() }) {
                    for (const std::size_t hold : { std::size_t(1), std::size_t(24),
                             lq::BatchTranslator::kDefaultHoldLimit }) {
                        ASSERT_EQ(streamed(text, target, sep, piece, hold), whole.paneText)
                            << "text " << text.substr(0, 40) << "... kind " << int(target.kind)
                            << " separator '" << sep.thousand << "' piece " << piece << " hold "
                            << hold;
                    }
                }
                // With LF line ends, every CR LF of the pane's text is an LF.
                std::string lf = whole.paneText;
                // Removes the CR of each CR LF in turn. at is set by the search in the condition
                // before it is used.
                for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;)
                    lf.erase(at, 1);
                ASSERT_EQ(
                    streamed(text, target, sep, 7, 24, lq::BatchTranslator::Output::EngineBytes,
                        lq::BatchTranslator::LineEnds::Lf),
                    lf)
                    << "text " << text.substr(0, 40) << "... kind " << int(target.kind);
            }
        }
    }
}

// Entries written as UTF-8 are the engine's bytes converted, whichever path
// wrote them: the one-pass integers, the general entries, misplaced and long
// candidates passed through, amounts; with a separator above 127 among them.
TEST(Streaming, Utf8OutputIsTheEngineBytesConverted)
{
    // The literals are split wherever digits follow a \x escape. Such an escape takes every hex
    // digit after it and would otherwise swallow them.
    const std::string text = cat({ "1,234 5,6 12\xA0"
                                   "345 007 x ",
        repeat("9", 40), " ", repeat("1,2", 900), "\n", mixedText(3, 300),
        " 2.5 1\xA0"
        "000,25\n" });
    const lq::Idioma& hu = language(kHungarian);
    const lq::Idioma& de = language(kGerman);
    const BatchTarget targets[] = {
        BatchTarget::clipboardIntegers(hu, lq::Feminine),
        BatchTarget::clipboardIntegers(de, lq::Neuter),
        BatchTarget::amounts(country(kHungary), hu),
    };
    for (const BatchTarget& target : targets) {
        for (const Separators sep : { kCommaDot, Separators { '\xA0', ',' } }) {
            // The expected text is the whole-text pane, in the engine's bytes, converted with the
            // code page of the target's language.
            const std::string expected = lq::ToUtf8(lq::TranslateBatch(text, target, sep).paneText,
                lq::CodePageForLanguage(target.language->Id));
            for (const std::size_t hold :
                { std::size_t(24), lq::BatchTranslator::kDefaultHoldLimit })
                EXPECT_EQ(streamed(text, target, sep, 7, hold, lq::BatchTranslator::Output::Utf8),
                    expected)
                    << "kind " << int(target.kind) << " hold " << hold;
        }
    }
}

TEST(Streaming, HoldsLittleOfLongCandidates)
{
    const lq::Idioma& en = language(kEnglishUS);
    const lq::Idioma& es = language(country(kSpain).Language);
    struct Case {
        BatchTarget target;
        std::string text;
    };
    // Each input runs to megabytes; repeat("1234567", 1 << 20) alone is 7,340,032 bytes.
    const std::vector<Case> cases = {
        { BatchTarget::clipboardIntegers(en, lq::Neuter), repeat("1234567", 1 << 20) },
        { BatchTarget::clipboardIntegers(en, lq::Neuter), joinedCount(1 << 19, ',') },
        { BatchTarget::clipboardIntegers(en, lq::Neuter), repeat("12,345", 1 << 20) },
        // Runs that could still be read as a number, up to the longest text
        // that is: leading zeros, and an integer's zero decimals.
        { BatchTarget::clipboardIntegers(en, lq::Neuter), cat({ repeat("0", 1 << 22), "1" }) },
        { BatchTarget::clipboardIntegers(en, lq::Neuter), cat({ "1.", repeat("0", 1 << 22) }) },
        { BatchTarget::amounts(country(kSpain), es), cat({ "0", repeat(",000", 1 << 20), ".5" }) },
        { BatchTarget::amounts(country(kSpain), es), repeat("98", 1 << 22) },
        { BatchTarget::amounts(country(kSpain), es), cat({ "5.", repeat("1", 1 << 22) }) },
        { BatchTarget::amounts(country(kSpain), es), cat({ repeat("1,2", 1 << 21), ".5" }) },
    };
    for (const Case& c : cases) {
        lq::BatchTranslator translator(c.target, kCommaDot);
        std::string out;
        std::size_t mostHeld = 0;
        // The text is fed in slices of 1 << 16 = 65536 bytes, and the amount held is noted after
        // each slice.
        for (std::size_t at = 0; at < c.text.size(); at += 1 << 16) {
            translator.feed(std::string_view(c.text).substr(at, 1 << 16), out);
            mostHeld = std::max(mostHeld, translator.heldBytes());
        }
        translator.finish(out);
        // The held bytes stay within twice the default limit however long the candidate is, while
        // the output still equals the whole-text form.
        EXPECT_LE(mostHeld, 2 * lq::BatchTranslator::kDefaultHoldLimit) << c.text.substr(0, 20);
        EXPECT_EQ(out, lq::TranslateBatch(c.text, c.target, kCommaDot).paneText)
            << c.text.substr(0, 20);
    }
}

TEST(Streaming, AdversarialText)
{
    const lq::Idioma& en = language(kEnglishUS);
    const BatchTarget integers = BatchTarget::clipboardIntegers(en, lq::Neuter);

    // Megabytes of lines, cut short by a NUL.
    const std::string lines = repeat("12 abc 3,456 x\r\n", 1 << 16);
    // lines is 1 << 16 lines of 16 bytes each, one mebibyte. The NUL between the two copies ends
    // the text, so only the first copy counts.
    const std::string withNul = cat({ lines, std::string_view("\0", 1), lines });
    const lq::BatchResult r = lq::TranslateBatch(withNul, integers, kCommaDot);
    EXPECT_EQ(r.paneText, lq::TranslateBatch(lines, integers, kCommaDot).paneText);
    // Two candidates per line, 12 and 3,456, over 65536 lines gives 2 << 16 = 131072.
    EXPECT_EQ(lq::ScanNumberCandidates(withNul, kCommaDot).candidates.size(), std::size_t(2) << 16);

    // A run of separators without a digit is no number.
    EXPECT_EQ(lq::TranslateClipboard(repeat(",.", 1 << 20), integers, kCommaDot).paneText,
        lq::kNoNumbersMessage);

    // A digit followed by a million separators: the number 1.
    const std::string run = cat({ "1", repeat(",", 1 << 20) });
    // A separator that no digit follows ends the number, so the million commas add nothing to the
    // 1.
    EXPECT_EQ(lq::TranslateBatch(run, integers, kCommaDot).paneText, "1\r\none\r\n\r\n");

    // A single line of two megabytes of digits: echoed as found, and the
    // range message.
    const std::string digits = repeat("9", 1 << 21);
    // The whole 2 MiB run is echoed, not cut short.
    EXPECT_EQ(lq::TranslateBatch(digits, integers, kCommaDot).paneText,
        digits + "\r\n" + std::string(lq::kRangeMessage) + "\r\n\r\n");
}

TEST(ClipboardText, DecodedInPiecesAsAWhole)
{
    // Western letters, a euro sign, a character without a single byte, and
    // broken sequences (a lone lead byte, a cut three-byte one, a stray
    // continuation byte).
    const std::string utf8 = "1 \xC3\xA9"
                             "2\xE2\x82\xAC"
                             "3\xF0\x9D\x84\x9E"
                             "4\xC3"
                             "5\xE2\x82"
                             "6\x80"
                             "7 \xC3\xA9";
    // The conversion of the whole text in one call, against which every split conversion below is
    // compared.
    const std::string whole = lq::ClipboardBytes(utf8, kCommaDot);
    // The two-byte sequence after "1 " comes out as a single byte.
    EXPECT_EQ(whole.substr(0, 4),
        "1 \xE9"
        "2");
    // Slices of 1 to 8 bytes cut the sequences, which are up to 4 bytes long, at every offset. The
    // decoder must carry an unfinished sequence into the next call and settle it in finish.
    for (std::size_t piece = 1; piece <= 8; ++piece) {
        lq::ClipboardDecoder decoder(kCommaDot);
        std::string bytes;
        for (std::size_t at = 0; at < utf8.size(); at += piece)
            bytes += decoder.decode(std::string_view(utf8).substr(at, piece));
        bytes += decoder.finish();
        EXPECT_EQ(bytes, whole) << "piece " << piece;
    }
}

TEST(ClipboardText, UnmappedCharacterOnlyEndsANumber)
{
    // With "?" as the thousand separator a character without a single byte
    // must not turn into one.
    const Separators questionMark { '?', '.' };
    const std::string bytes = lq::ClipboardBytes("1\xF0\x9F\x98\x80"
                                                 "2",
        questionMark);
    // The character between 1 and 2 ends the first number without turning into the "?" separator,
    // so two candidates result.
    EXPECT_EQ(lq::ScanNumberCandidates(bytes, questionMark).candidates,
        (std::vector<std::string> { "1", "2" }));
}

// The generator's fields, read as typed integers.

struct FieldsRow {
    const char* name;
    SeriesMode mode;
    const char* from;
    const char* to;
    const char* step;
    std::int64_t wantFrom;
    std::int64_t wantTo;
    std::int32_t wantStep;
    lq::SeriesError error;
    // The index of the refused field: 0 for From, 1 for To, 2 for the step or count; -1 when all
    // three are read.
    int refusedField; // -1: read
};

void PrintTo(const FieldsRow& r, std::ostream* os) { *os << r.name; }

class Fields : public testing::TestWithParam<FieldsRow> { };

TEST_P(Fields, ReadOrRefused)
{
    const FieldsRow& row = GetParam();
    const lq::SeriesReading r = lq::ReadSeries(row.mode, row.from, row.to, row.step, kCommaDot);
    EXPECT_EQ(r.field, row.refusedField);
    EXPECT_EQ(int(r.error), int(row.error));
    // A refused reading's series is not compared.
    if (row.refusedField >= 0)
        return;
    EXPECT_EQ(r.series.mode, row.mode);
    EXPECT_EQ(r.series.from, row.wantFrom);
    EXPECT_EQ(r.series.to, row.wantTo);
    EXPECT_EQ(r.series.step, row.wantStep);
}

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr SeriesMode kList = SeriesMode::List;
constexpr SeriesMode kRandom = SeriesMode::Random;
constexpr lq::SeriesError kRead = lq::SeriesError::None;
constexpr lq::SeriesError kNotANumber = lq::SeriesError::NotANumber;
constexpr lq::SeriesError kOutOfRange = lq::SeriesError::OutOfRange;

// Trace: From and To are put in order, so the third row gives 5 to 1000, and "2.00" reads as 2. A
// Random series may ask for 0 values, but a List needs an increment of at least 1. Bounds reach at
// most 999,999,999,999,999 and the step at most 2,147,483,647, so 10^15 and 2^31 are out of range.
INSTANTIATE_TEST_SUITE_P(Rows, Fields,
    testing::ValuesIn(std::vector<FieldsRow> {
        { "Defaults", kList, "0", "10", "1", 0, 10, 1, kRead, -1 },
        { "BoundsSwapped", kList, "10", "0", "1", 0, 10, 1, kRead, -1 },
        { "SeparatorsBlanksAndSigns", kList, " 1,000 ", "+5", "2.00", 5, 1000, 2, kRead, -1 },
        { "Largest", kRandom, "999,999,999,999,999", "0", "2,147,483,647", 0, 999'999'999'999'999,
            2147483647, kRead, -1 },
        { "RandomMayBeEmpty", kRandom, "0", "1", "0", 0, 1, 0, kRead, -1 },
        { "Exponent", kList, "1e3", "5", "1", 0, 0, 0, kNotANumber, 0 },
        { "Fraction", kList, "0", "2.9", "1", 0, 0, 0, kNotANumber, 1 },
        { "Blank", kList, "0", "5", " ", 0, 0, 0, kNotANumber, 2 },
        { "Tail", kList, "7x", "5", "1", 0, 0, 0, kNotANumber, 0 },
        { "Misplaced", kList, "1,00", "5", "1", 0, 0, 0, kNotANumber, 0 },
        { "NegativeBound", kList, "-5", "3", "1", 0, 0, 0, kOutOfRange, 0 },
        { "BoundPastTheRange", kList, "0", "1,000,000,000,000,000", "1", 0, 0, 0, kOutOfRange, 1 },
        { "StepPastTheRange", kList, "0", "5", "2147483648", 0, 0, 0, kOutOfRange, 2 },
        { "NegativeCount", kRandom, "0", "5", "-1", 0, 0, 0, kOutOfRange, 2 },
        { "ZeroIncrement", kList, "0", "5", "0", 0, 0, 0, lq::SeriesError::ZeroIncrement, 2 },
    }),
    rowName<FieldsRow>);

TEST(Fields, MessagesNameTheField)
{
    // The decimal separator is a comma when the thousand separator is a dot, and a dot otherwise.
    const auto message
        = [](SeriesMode mode, const char* from, const char* to, const char* step, char thousand) {
              return lq::SeriesFieldMessage(
                  lq::ReadSeries(mode, from, to, step, { thousand, thousand == '.' ? ',' : '.' }),
                  mode, thousand);
          };
    EXPECT_EQ(message(kList, "0", "10", "0", ','),
        "An increment of 0 gives no series; enter an increment of at least 1.");
    // The count limit 2147483647 is written with the thousand separator of the call, here a dot.
    EXPECT_EQ(message(kRandom, "0", "5", "2147483648", '.'),
        "The value of \"How many:\" must be from 0 to 2.147.483.647.");
    EXPECT_EQ(message(kList, "1e19", "5", "1", ','),
        "The value of \"From:\" is not a valid integer: \"1e19\".");
    EXPECT_EQ(message(kList, "0", "12,34", "1", ','),
        "The value of \"To:\" has a misplaced thousand separator: \"12,34\".");
}

// Draws until next reports no more values; the seed is 1 unless one is given.
std::vector<std::int64_t> valuesOf(const Series& s, std::uint64_t seed = 1)
{
    lq::SeriesValues values(s, seed);
    std::vector<std::int64_t> out;
    std::int64_t v;
    while (values.next(v))
        out.push_back(v);
    return out;
}

TEST(Series, ListValues)
{
    // A List runs from From to To inclusive, one step at a time.
    EXPECT_EQ(valuesOf({ kList, 0, 10, 1 }),
        (std::vector<std::int64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    const Series evens { kList, 0, 400000, 2 };
    // 400000 / 2 + 1 = 200001 values.
    EXPECT_EQ(lq::SeriesCount(evens), 200001);
    const std::vector<std::int64_t> v = valuesOf(evens);
    ASSERT_EQ(v.size(), 200001u);
    EXPECT_EQ(v.back(), 400000);
    // At the top of the range the next value would overflow: the series stops.
    EXPECT_EQ(valuesOf({ kList, kMax64 - 1000, kMax64, 300 }),
        (std::vector<std::int64_t> { kMax64 - 1000, kMax64 - 700, kMax64 - 400, kMax64 - 100 }));
    // One step from kMax64 - 1 would pass kMax64, so only the first value is given.
    EXPECT_EQ(valuesOf({ kList, kMax64 - 1, kMax64, 2147483647 }),
        std::vector<std::int64_t> { kMax64 - 1 });
}

TEST(Series, RandomValuesCoverTheWholeRange)
{
    // For Random, the third field is a count: five draws from a one-value range are all 42, and a
    // count of 0 draws nothing.
    EXPECT_EQ(valuesOf({ kRandom, 42, 42, 5 }), std::vector<std::int64_t>(5, 42));
    EXPECT_TRUE(valuesOf({ kRandom, 0, 10, 0 }).empty());

    // 300 draws over three values must hit each of them.
    const std::vector<std::int64_t> small = valuesOf({ kRandom, 5, 7, 300 });
    EXPECT_EQ(
        std::set<std::int64_t>(small.begin(), small.end()), (std::set<std::int64_t> { 5, 6, 7 }));

    // Far more than 2^32 values apart: draws fall all over the range.
    const std::int64_t from = 1000, to = std::int64_t(1) << 62;
    const std::vector<std::int64_t> wide = valuesOf({ kRandom, from, to, 64 });
    EXPECT_TRUE(std::all_of(
        wide.begin(), wide.end(), [&](std::int64_t v) { return v >= from && v <= to; }));
    // Draws confined to a 2^32 span above from would all lie far below to / 2 = 2^61, so at least
    // 16 of 64 above it shows the whole range is used.
    EXPECT_GE(
        std::count_if(wide.begin(), wide.end(), [&](std::int64_t v) { return v > to / 2; }), 16);
    // The same seed gives the same draws.
    EXPECT_EQ(valuesOf({ kRandom, 0, kMax64, 8 }, 7), valuesOf({ kRandom, 0, kMax64, 8 }, 7));
}

// A seed draws the same series in every build, whatever its standard
// library: these are the desktop's first draws with seed 42.
TEST(Series, RandomValuesOfASeedArePinned)
{
    const struct {
        std::int64_t from, to;
        std::vector<std::int64_t> first;
    } cases[] = {
        { 0, 10, { 8, 7, 8, 1 } },
        { 5, 1'000'000'000'000, { 755155532956, 639031393857, 752145200750, 136272683636 } },
        { 0, kMax64,
            { 6965080426129060203, 5894024288751747412, 6937315012233870725,
                1256893659602577831 } },
    };
    // Each case checks the first four draws with seed 42.
    for (const auto& c : cases)
        EXPECT_EQ(valuesOf({ kRandom, c.from, c.to, 4 }, 42), c.first) << c.from << ".." << c.to;
}

TEST(Series, PaneEntries)
{
    const lq::Idioma& en = language(kEnglishUS);
    // Entries as in a batch: the echo, the words, then a blank line.
    EXPECT_EQ(lq::SeriesPaneText({ kList, 0, 2, 1 }, en, lq::Neuter, 1),
        "0\r\nzero\r\n\r\n1\r\none\r\n\r\n2\r\ntwo\r\n\r\n");
    // 10^15 is past the range, so its entry is the echo followed by the range message.
    EXPECT_EQ(lq::SeriesPaneText(
                  { kList, 1'000'000'000'000'000, 1'000'000'000'000'000, 1 }, en, lq::Neuter, 1),
        "1000000000000000\r\n" + std::string(lq::kRangeMessage) + "\r\n\r\n");
    // A Random series of 0 values gives empty text.
    EXPECT_EQ(lq::SeriesPaneText({ kRandom, 0, 9, 0 }, en, lq::Neuter, 1), "");
}

// The series file.

class SeriesFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test runs apart, and leftovers of an earlier run with
        // the same id are removed first.
        dir = std::filesystem::temp_directory_path()
            / ("lq_batch_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string read(const std::filesystem::path& p)
    {
        // Binary mode keeps the CR LF bytes exactly as written.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::filesystem::path> entries() const
    {
        std::vector<std::filesystem::path> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename());
        return names;
    }

    std::filesystem::path dir;
};

TEST_F(SeriesFile, OneLinePerValue)
{
    const std::filesystem::path file = dir / "evens.txt";
    ASSERT_EQ(lq::WriteSeriesFile(file, { kList, 0, 400000, 2 }, 1).status,
        lq::SeriesFileResult::Status::Written);
    const std::string text = read(file);
    std::string expected;
    // Each value sits on its own line ended by CR LF, from 0 to 400000 by 2.
    for (int v = 0; v <= 400000; v += 2)
        expected.append(std::to_string(v)).append("\r\n");
    EXPECT_EQ(text, expected);
    // No temporary remains beside the file.
    EXPECT_EQ(entries(), std::vector<std::filesystem::path> { "evens.txt" });
}

TEST_F(SeriesFile, ReplacesAnExistingFileKeepingItsPermissions)
{
    const std::filesystem::path file = dir / "old.txt";
    // The stream is a temporary, closed and flushed at the end of this statement, before the
    // chmod.
    std::ofstream(file) << "old content that is longer than the new one\n";
    ::chmod(file.c_str(), 0640);
    // Random 3..3 with a count of 2 writes 3 twice.
    ASSERT_EQ(lq::WriteSeriesFile(file, { kRandom, 3, 3, 2 }, 1).status,
        lq::SeriesFileResult::Status::Written);
    EXPECT_EQ(read(file), "3\r\n3\r\n");
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SeriesFile, SizeIsKnownBeforeWriting)
{
    // Ranges that cross digit counts: 95 to 1005 by 10 goes from two to four digits, and 999,999
    // to 1,000,001 from six to seven. The last series is a single value.
    const Series lists[] = { { kList, 0, 10, 1 }, { kList, 5, 123457, 7 }, { kList, 95, 1005, 10 },
        { kList, 999'999, 1'000'001, 1 }, { kList, 3, 3, 5 } };
    for (const Series& series : lists) {
        const std::filesystem::path file = dir / "size.txt";
        ASSERT_TRUE(
            lq::WriteSeriesFile(file, series, 1).status == lq::SeriesFileResult::Status::Written);
        EXPECT_EQ(lq::SeriesFileSize(series), std::filesystem::file_size(file))
            << series.from << ".." << series.to << " by " << series.step;
    }
    // Nineteen-digit values, without overflow at the top of the range.
    EXPECT_EQ(lq::SeriesFileSize({ kList, kMax64 - 2, kMax64, 1 }), 3u * 21);
    // A Random series may take its largest values only.
    EXPECT_EQ(lq::SeriesFileSize({ kRandom, 0, 99'999, 10 }), 10u * 7);
}

TEST_F(SeriesFile, ProgressCanCancelLeavingTheOldFile)
{
    const std::filesystem::path file = dir / "old.txt";
    std::ofstream(file) << "kept";
    std::vector<std::uint64_t> seen;
    const Series series { kList, 0, 3'000'000, 1 };
    // The callback gets the bytes written and the full size, and returns whether to go on. It
    // returns true on its first call and false on its second, so the write is cancelled after two
    // reports.
    const lq::SeriesFileResult r
        = lq::WriteSeriesFile(file, series, 1, [&](std::uint64_t written, std::uint64_t size) {
              EXPECT_EQ(size, lq::SeriesFileSize(series));
              seen.push_back(written);
              return seen.size() < 2;
          });
    EXPECT_EQ(r.status, lq::SeriesFileResult::Status::Cancelled);
    ASSERT_EQ(seen.size(), 2u);
    // The bytes written grow between the two reports.
    EXPECT_LT(seen[0], seen[1]);
    // The cancelled write left the old content, and no temporary remains.
    EXPECT_EQ(read(file), "kept");
    EXPECT_EQ(entries(), std::vector<std::filesystem::path> { "old.txt" });
}

TEST(Series, ByteSizes)
{
    EXPECT_EQ(lq::ByteSizeText(1), "1 byte");
    EXPECT_EQ(lq::ByteSizeText(999), "999 bytes");
    // Units step by 1000, with one decimal: 1500 bytes is 1.5 kB.
    EXPECT_EQ(lq::ByteSizeText(1500), "1.5 kB");
    // 999,960 bytes is 999.96 kB, which rounds to 1000.0 and is therefore shown as 1.0 MB.
    EXPECT_EQ(lq::ByteSizeText(999'960), "1.0 MB");
    // 1,599,999,999,999,998 bytes is just under 1.6 PB and rounds up to 1.6.
    EXPECT_EQ(lq::ByteSizeText(1'599'999'999'999'998), "1.6 PB");
}

TEST_F(SeriesFile, MissingFolderCannotBeOpened)
{
    const std::string file = (dir / "gone" / "series.txt").string();
    const lq::SeriesFileResult r = lq::WriteSeriesFile(file, { kList, 0, 10, 1 }, 1);
    // A missing folder gives CannotOpen with a non-empty reason.
    EXPECT_EQ(r.status, lq::SeriesFileResult::Status::CannotOpen);
    EXPECT_FALSE(r.reason.empty());
}

TEST_F(SeriesFile, FullDeviceIsReportedIncomplete)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    const lq::SeriesFileResult r = lq::WriteSeriesFile("/dev/full", { kList, 0, 100000, 1 }, 1);
    // Writes to the device fail partway, reported as Incomplete with a reason.
    EXPECT_EQ(r.status, lq::SeriesFileResult::Status::Incomplete);
    EXPECT_FALSE(r.reason.empty());
    // Written in place: the device is still a device.
    struct stat st { };
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

} // namespace
