// The fast composer (prepared group words) against the reference composer,
// byte for byte: every group value in every scale position, language and
// gender, the last group said after a higher one, the values around a
// joiner's threshold, the thousand-millions cases, Japanese's four-digit
// groups, negative values, the range limits, a few million seeded random values, and records
// that differ from the loaded ones. The composer of a language named by its
// index (the library's Language, which compares no record) is checked on the
// same values, in the engine's bytes and in UTF-8.

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "prepared_words.h"
#include "words_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using lq::Gender;

constexpr std::uint8_t kEnglishUS = lq::Index(lq::LanguageId::EnglishUS),
                       kGerman = lq::Index(lq::LanguageId::German),
                       kJapanese = lq::Index(lq::LanguageId::Japanese),
                       kSpanish = lq::Index(lq::LanguageId::Spanish);

lq::Idioma load(std::uint8_t index)
{
    lq::Idioma rec {};
    lq::LoadLanguage(rec, index);
    return rec;
}

const std::vector<lq::Idioma>& records()
{
    static const std::vector<lq::Idioma> all = [] {
        std::vector<lq::Idioma> r;
        for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l)
            r.push_back(load(l));
        return r;
    }();
    return all;
}

constexpr std::int64_t kPowersOfThousand[5]
    = { 1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000 };

// Compares the integer path, the text path and the writer for many values
// (in the engine's bytes) with the reference for one value; returns false
// (and reports) at the first difference.
class Differ {
public:
    bool same(const lq::Idioma& rec, Gender g, std::int64_t v)
    {
        lq::detail::ReferenceNumberToWords(m_expected, v, rec, g);
        lq::NumberToWords(m_actual, v, rec, g);
        if (m_actual != m_expected)
            return report(rec, g, std::to_string(v), "integer path");
        std::unique_ptr<lq::WordsWriter>& writer = m_writers[{ &rec, g }];
        if (!writer)
            writer = std::make_unique<lq::WordsWriter>(rec, g, false);
        m_actual.assign(m_buf.data(), writer->write(m_buf.data(), v));
        if (m_actual != m_expected)
            return report(rec, g, std::to_string(v), "writer");
        const std::string text = std::to_string(v);
        lq::NumberToWords(m_actual, text, rec, g, lq::Separators {});
        if (m_actual != m_expected)
            return report(rec, g, text, "text path");
        if (isLoaded(rec) && v >= -kLargest && v <= kLargest) {
            for (const bool utf8 : { false, true }) {
                m_actual.assign(
                    m_buf.data(), lq::WriteLanguageWords(m_buf.data(), rec.Id, g, v, utf8));
                const std::string expected
                    = utf8 ? lq::ToUtf8(m_expected, lq::CodePageForLanguage(rec.Id)) : m_expected;
                if (m_actual != expected)
                    return report(rec, g, std::to_string(v),
                        utf8 ? "language composer, UTF-8" : "language composer");
            }
        }
        return true;
    }

    // The text path alone, for a text in any form.
    bool sameText(const lq::Idioma& rec, Gender g, std::string_view text, lq::Separators sep)
    {
        lq::detail::ReferenceNumberToWords(m_expected, text, rec, g, sep);
        lq::NumberToWords(m_actual, text, rec, g, sep);
        if (m_actual != m_expected)
            return report(rec, g, std::string(text), "text path");
        return true;
    }

private:
    static constexpr std::int64_t kLargest = 999'999'999'999'999;

    // One of the records that LoadLanguage filled, whose words the language
    // composer must give.
    static bool isLoaded(const lq::Idioma& rec)
    {
        return &rec >= records().data() && &rec < records().data() + records().size();
    }

    bool report(const lq::Idioma& rec, Gender g, const std::string& input, const char* path)
    {
        ADD_FAILURE() << path << ", " << lq::LanguageName(rec.Id) << ", gender " << int(g) << ", <"
                      << input << ">: \"" << m_actual << "\" instead of \"" << m_expected << "\"";
        return false;
    }

    std::string m_expected;
    std::string m_actual;
    // The writers, made once for each record and gender.
    std::map<std::pair<const lq::Idioma*, int>, std::unique_ptr<lq::WordsWriter>> m_writers;
    std::vector<char> m_buf = std::vector<char>(lq::WordsWriter::kRoom);
};

TEST(FastComposer, EveryGroupValueInEveryScalePosition)
{
    Differ d;
    for (const lq::Idioma& rec : records()) {
        for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < 5; ++k) {
                const std::int64_t unit = kPowersOfThousand[k];
                for (std::int64_t q = 0; q < 1000; ++q) {
                    // Alone, and with a group below it (so that it is not the
                    // last one said) and a group above it.
                    const std::int64_t below = k > 0 ? 7 * kPowersOfThousand[k - 1] : 0;
                    const std::int64_t above = k < 4 ? 21 * unit * 1000 : 0;
                    for (const std::int64_t v : { q * unit, q * unit + below, q * unit + above }) {
                        ASSERT_TRUE(d.same(rec, Gender(g), v));
                        ASSERT_TRUE(d.same(rec, Gender(g), -v));
                    }
                }
            }
        }
    }
}

// The last group said after a higher group with a zero group between them
// (a connector or a glued form depends on what was said before it), and the
// values around the magnitude above which a joiner parts the groups.
TEST(FastComposer, LastGroupAfterHigherOnesAndJoiners)
{
    Differ d;
    for (const lq::Idioma& rec : records()) {
        for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < 3; ++k)
                for (std::int64_t q = 1; q < 1000; ++q) {
                    const std::int64_t v = q * kPowersOfThousand[k] + kPowersOfThousand[k + 2];
                    ASSERT_TRUE(d.same(rec, Gender(g), v));
                    ASSERT_TRUE(d.same(rec, Gender(g), -v - 3 * kPowersOfThousand[k + 2]));
                }
            for (std::int64_t v = 1'990; v <= 2'010; ++v) {
                ASSERT_TRUE(d.same(rec, Gender(g), v));
                ASSERT_TRUE(d.same(rec, Gender(g), -v));
            }
        }
    }
}

// A count of 10^9 with and without millions below it, for every language (the
// four that say a thousand millions, and the others).
TEST(FastComposer, ThousandMillions)
{
    const std::int64_t counts[] = { 0, 1, 2, 5, 21, 100, 101, 999 };
    Differ d;
    for (const lq::Idioma& rec : records())
        for (int g = 0; g < 3; ++g)
            for (const std::int64_t billions : counts)
                for (const std::int64_t millions : counts)
                    for (const std::int64_t rest : { 0, 1, 1'001, 999'999 }) {
                        const std::int64_t v
                            = billions * 1'000'000'000 + millions * 1'000'000 + rest;
                        ASSERT_TRUE(d.same(rec, Gender(g), v));
                        ASSERT_TRUE(d.same(rec, Gender(g), v + 3'000'000'000'000));
                    }
}

TEST(FastComposer, JapaneseFourDigitGroups)
{
    const lq::Idioma& rec = records()[kJapanese];
    const std::int64_t parts[] = { 1, 10'000, 100'000'000, 1'000'000'000'000 };
    Differ d;
    for (int j = 0; j < 4; ++j)
        for (std::int64_t p = 0; p < 10'000; ++p) {
            if (j == 3 && p >= 1000)
                break; // beyond 10^15
            ASSERT_TRUE(d.same(rec, lq::Neuter, p * parts[j]));
            ASSERT_TRUE(d.same(rec, Gender(p % 3), -(p * parts[j] + 10'001)));
        }
}

TEST(FastComposer, RangeLimits)
{
    const std::int64_t values[] = { 0, 1, -1, 999'999'999'999'999, -999'999'999'999'999,
        1'000'000'000'000'000, -1'000'000'000'000'000, std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min() };
    Differ d;
    for (const lq::Idioma& rec : records())
        for (int g = 0; g < 3; ++g)
            for (const std::int64_t v : values)
                ASSERT_TRUE(d.same(rec, Gender(g), v));
    std::string out;
    lq::NumberToWords(out, std::numeric_limits<std::int64_t>::min(), records()[0], lq::Neuter);
    EXPECT_EQ(out, lq::kRangeMessage);
    lq::NumberToWords(out, -1'000'000'000'000'000, records()[0], lq::Neuter);
    EXPECT_EQ(out, lq::kRangeMessage);
}

// Values whose digit count is uniform from 1 to 15, signs mixed, in every
// language and gender; the text path also with separators and blanks.
TEST(FastComposer, SeededRandomValues)
{
    std::mt19937_64 random(20261215);
    Differ d;
    const lq::Separators dotComma { '.', ',' };
    for (int i = 0; i < 2'000'000; ++i) {
        const lq::Idioma& rec = records()[random() % lq::kLanguageCount];
        const auto g = Gender(random() % 3);
        const int digits = 1 + static_cast<int>(random() % 15);
        std::int64_t limit = 1;
        for (int k = 0; k < digits; ++k)
            limit *= 10;
        auto v = static_cast<std::int64_t>(random() % std::uint64_t(limit));
        if (random() % 4 == 0)
            v = -v;
        ASSERT_TRUE(d.same(rec, g, v));
        if (i % 16 == 0) {
            const std::string digits = std::to_string(v < 0 ? -v : v);
            std::string grouped = v < 0 ? "-" : "";
            for (std::size_t at = 0; at < digits.size(); ++at) {
                if (at != 0 && (digits.size() - at) % 3 == 0)
                    grouped += '.';
                grouped += digits[at];
            }
            ASSERT_TRUE(d.sameText(rec, g, grouped, dotComma));
            std::string padded = " ";
            padded.append(std::to_string(v)).append(",7 ");
            ASSERT_TRUE(d.sameText(rec, g, padded, dotComma));
        }
    }
}

// The fast path serves every loaded record, also one loaded over another
// language's record (whose bytes past each terminator are left over).
TEST(FastComposer, AppliesToLoadedRecords)
{
    char buf[lq::detail::kComposeBuffer];
    lq::Idioma reused {};
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
        lq::LoadLanguage(reused, (l + 7) % lq::kLanguageCount);
        lq::LoadLanguage(reused, l);
        for (int g = 0; g < 3; ++g) {
            for (const std::int64_t v :
                { 1LL, -21LL, 1'234'567'890'123LL, 999'999'999'999'999LL }) {
                EXPECT_NE(lq::detail::ComposePrepared(buf, records()[l], Gender(g), v),
                    lq::detail::kNotPrepared);
                EXPECT_NE(lq::detail::ComposePrepared(buf, reused, Gender(g), v),
                    lq::detail::kNotPrepared);
            }
        }
    }
}

// A record that holds other words than the loaded language gets the words of
// its own cells: a changed cell, a cell filled in an empty column, a changed
// minus word or thousand-millions flag, and a record of FillLanguage.
TEST(FastComposer, RecordsWithOtherWords)
{
    std::vector<lq::Idioma> changed;
    auto change = [&](std::uint8_t language, auto edit) {
        lq::Idioma rec = load(language);
        edit(rec);
        changed.push_back(rec);
    };
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.Units[7][0], " SEVEN"); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.Units[7][1], " seven-m"); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.Units[0][0], " nought"); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.HundredsAnd[3][2], "  three hundred"); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.ScaleMany[2], " millions "); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.ScaleOne[0][0], "\tone"); });
    change(kEnglishUS, [](lq::Idioma& r) { std::strcpy(r.MinusWord, "neg "); });
    change(kEnglishUS, [](lq::Idioma& r) { r.ThousandMillions = 1; });
    change(kSpanish, [](lq::Idioma& r) { r.ThousandMillions = 0; });
    change(kGerman, [](lq::Idioma& r) { std::strcpy(r.Units[1][2], "eins "); });
    change(kJapanese, [](lq::Idioma& r) { std::strcpy(r.Units[5][0], " GO"); });
    change(kJapanese, [](lq::Idioma& r) { r.Id = kEnglishUS; });
    change(kEnglishUS, [](lq::Idioma& r) { r.Id = kJapanese; });
    {
        lq::Idioma spanish = load(kSpanish);
        lq::WordTables tables {};
        std::memcpy(&tables, &spanish.Units, sizeof tables);
        std::strcpy(tables.Units[21][1], " veintiuno");
        lq::Idioma filled {};
        lq::FillLanguage(filled, kSpanish, '.', ',', spanish.ZeroWord, spanish.Mark,
            spanish.MinusWord, spanish.Connector, 1, tables);
        changed.push_back(filled);
    }
    Differ d;
    std::mt19937_64 random(7);
    for (const lq::Idioma& rec : changed) {
        for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < 5; ++k)
                for (std::int64_t q = 0; q < 1000; ++q)
                    ASSERT_TRUE(d.same(rec, Gender(g), -q * kPowersOfThousand[k]));
            for (int i = 0; i < 20'000; ++i)
                ASSERT_TRUE(d.same(
                    rec, Gender(g), static_cast<std::int64_t>(random() % 1'000'000'000'000'000)));
        }
    }
}

// The writer for many values (the command-line tool's) gives what
// NumberToWords gives, in the engine's bytes and in UTF-8, also for a record
// that holds other words.
TEST(WordsWriter, WritesWhatNumberToWordsGives)
{
    std::vector<lq::Idioma> recs = records();
    lq::Idioma changed = load(kSpanish);
    std::strcpy(changed.Units[21][2], " veintiuno");
    recs.push_back(changed);
    std::mt19937_64 random(11);
    std::vector<std::int64_t> values = { 0, 1, -1, 999'999'999'999'999, -999'999'999'999'999,
        1'000'000'000'000'000, std::numeric_limits<std::int64_t>::min(), 21, 21'000'021 };
    for (int i = 0; i < 3000; ++i)
        values.push_back(
            static_cast<std::int64_t>(random() % 2'000'000'000'000'000) - 1'000'000'000'000'000);
    std::string expected;
    std::vector<char> buf(lq::WordsWriter::kRoom);
    for (const lq::Idioma& rec : recs) {
        for (int g = 0; g < 3; ++g) {
            for (const bool utf8 : { false, true }) {
                const lq::WordsWriter writer(rec, Gender(g), utf8);
                for (const std::int64_t v : values) {
                    lq::NumberToWords(expected, v, rec, Gender(g));
                    if (utf8)
                        expected = lq::ToUtf8(expected, lq::CodePageForLanguage(rec.Id));
                    const char* end = writer.write(buf.data(), v);
                    ASSERT_EQ(std::string_view(buf.data(), std::size_t(end - buf.data())), expected)
                        << lq::LanguageName(rec.Id) << " " << g << " " << utf8 << " " << v;
                }
            }
        }
    }
}

} // namespace
