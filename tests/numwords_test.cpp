// The integer composer against the examples it must reproduce word for word,
// its messages and their order of checks, and sweeps over every language.

#include "idioma.h"
#include "numwords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lq::Gender;

constexpr std::uint8_t kCatalan
    = lq::Index(lq::LanguageId::Catalan),
    kDutch = lq::Index(lq::LanguageId::Dutch), kEnglishGB = lq::Index(lq::LanguageId::EnglishGB),
    kEnglishUS = lq::Index(lq::LanguageId::EnglishUS), kGerman = lq::Index(lq::LanguageId::German),
    kHungarian = lq::Index(lq::LanguageId::Hungarian),
    kJapanese = lq::Index(lq::LanguageId::Japanese),
    kPortuguesePt = lq::Index(lq::LanguageId::PortuguesePt),
    kSpanish = lq::Index(lq::LanguageId::Spanish);

const std::string kRange = std::string(lq::kRangeMessage);

std::string notAnInteger(const std::string& tail)
{
    return "(\"" + tail + "\" is not an integer)\r\n";
}

lq::Idioma load(std::uint8_t index)
{
    lq::Idioma rec {};
    lq::LoadLanguage(rec, index);
    return rec;
}

struct Case {
    const char* name;
    std::uint8_t language;
    Gender gender;
    const char* input;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name << " <" << c.input << ">"; }

class NumberToWordsCase : public testing::TestWithParam<Case> { };

TEST_P(NumberToWordsCase, WritesExpectedText)
{
    const Case& c = GetParam();
    const lq::Idioma lang = load(c.language);
    EXPECT_EQ(lq::NumberToWords(c.input, lang, c.gender, { ',', '.' }), c.expected);
}

const std::vector<Case> kCases = {
    // English (GB): the "and" after hundreds and the milliard, in every gender.
    { "GB_Million", kEnglishGB, lq::Feminine, "1,234,567",
        "one million two hundred and thirty four thousand five hundred and sixty seven" },
    { "GB_MillionNeuter", kEnglishGB, lq::Neuter, "1,234,567",
        "one million two hundred and thirty four thousand five hundred and sixty seven" },
    { "GB_101", kEnglishGB, lq::Masculine, "101", "one hundred and one" },
    { "GB_1001", kEnglishGB, lq::Neuter, "1,001", "one thousand one" },
    { "GB_TwoMilliard", kEnglishGB, lq::Feminine, "2,000,000,000", "two milliard" },
    { "GB_Minus5", kEnglishGB, lq::Feminine, "-5", "minus five" },
    { "GB_Zero", kEnglishGB, lq::Feminine, "0", "zero" },
    // English (US): short-scale names.
    { "US_Billion", kEnglishUS, lq::Neuter, "1,000,000,000", "one billion" },
    { "US_Trillion", kEnglishUS, lq::Neuter, "1,000,000,000,000", "one trillion" },
    { "US_Typical", kEnglishUS, lq::Neuter, "1234567",
        "one million two hundred thirty-four thousand five hundred sixty-seven" },
    { "US_Largest", kEnglishUS, lq::Neuter, "999,999,999,999,999",
        "nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred "
        "ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine" },
    { "US_SmallestNegative", kEnglishUS, lq::Neuter, "-999999999999999",
        "minus nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred "
        "ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine" },
    { "US_SkipsZeroGroups", kEnglishUS, lq::Neuter, "5,000,000,007", "five billion seven" },
    // Spanish, Feminine: multipliers are Masculine, the last group Feminine,
    // a thousand millions with and without millions below.
    { "ES_1", kSpanish, lq::Feminine, "1", "una" },
    { "ES_21", kSpanish, lq::Feminine, "21", "veintiuna" },
    { "ES_201", kSpanish, lq::Feminine, "201", "doscientas una" },
    { "ES_21000", kSpanish, lq::Feminine, "21,000", "veinti\xFAn mil" },
    { "ES_1000", kSpanish, lq::Feminine, "1,000", "mil" },
    { "ES_Million", kSpanish, lq::Feminine, "1,000,000", "un mill\xF3n" },
    { "ES_ThousandMillions", kSpanish, lq::Feminine, "1,000,000,000", "mil millones" },
    { "ES_ThousandOneMillions", kSpanish, lq::Feminine, "1,001,000,000", "mil un millones" },
    { "ES_TwoThousandFiveMillions", kSpanish, lq::Feminine, "2,005,000,000",
        "dos mil cinco millones" },
    { "ES_Neuter", kSpanish, lq::Neuter, "31", "treinta y uno" },
    { "CA_Neuter100", kCatalan, lq::Neuter, "100", "cent" },
    // Portuguese (Pt): a thousand millions in its own words.
    { "PT_MilharDeMilhao", kPortuguesePt, lq::Feminine, "1,000,000,000", "um milhar de milh\xE3o" },
    { "PT_DoisMilhares", kPortuguesePt, lq::Feminine, "2,000,000,000",
        "dois milhares de milh\xE3o" },
    { "PT_MilQuinhentos", kPortuguesePt, lq::Feminine, "1,500,000,000",
        "mil quinhentos milh\xF5"
        "es" },
    // Dutch: compounds keep their final space.
    { "NL_1000", kDutch, lq::Neuter, "1,000", "eenduizend " },
    { "NL_TwoThousandFiveMillions", kDutch, lq::Neuter, "2,005,000,000",
        "tweeduizend vijfmiljoen " },
    // German, Neuter: "eins" at the end, spaced scale words collapsed.
    { "DE_1", kGerman, lq::Neuter, "1", "eins" },
    { "DE_101", kGerman, lq::Neuter, "101", "einhunderteins" },
    { "DE_2000001", kGerman, lq::Neuter, "2,000,001", "zwei millionen eins" },
    { "DE_MinusMillion", kGerman, lq::Neuter, "-1,000,000", "minus eine million " },
    // Hungarian: the loaded record's 0xF5.
    { "HU_2", kHungarian, lq::Neuter, "2", "kett\xF5" },
    { "HU_202", kHungarian, lq::Neuter, "202", "kett\xF5sz\xE1zkett\xF5" },
    { "HU_200", kHungarian, lq::Neuter, "200", "k\xE9tsz\xE1z" },
    // Japanese: groups of four, fixed unit words, column 0.
    { "JA_1000", kJapanese, lq::Masculine, "1,000", "sen" },
    { "JA_12345", kJapanese, lq::Neuter, "12,345", "iti man ni sen san byaku yon zyuu go" },
    { "JA_Minus5", kJapanese, lq::Feminine, "-5", "mainasu go" },
    { "JA_Long", kJapanese, lq::Feminine, "-1,234,567,890,123",
        "mainasu iti chou ni sen san byaku yon zyuu go oku roku sen nana hyaku hati zyuu kyuu "
        "man hyaku ni zyuu san" },
    { "JA_Zero", kJapanese, lq::Feminine, "0", "rei" },
    // Reading: truncation, exponents, negative zero, the empty text.
    { "Read_Truncates", kEnglishUS, lq::Neuter, "7.9", "seven" },
    { "Read_NegativeTruncates", kEnglishUS, lq::Neuter, "-7.9", "minus seven" },
    { "Read_Exponent", kEnglishUS, lq::Neuter, "1e3", "one thousand" },
    { "Read_NegativeExponent", kEnglishUS, lq::Neuter, "125e-1", "twelve" },
    { "Read_FractionOnly", kEnglishUS, lq::Neuter, "0.5", "zero" },
    { "Read_MinusZero", kEnglishUS, lq::Neuter, "-0", "zero" },
    { "Read_PlusSign", kEnglishUS, lq::Neuter, "+12", "twelve" },
    { "Read_Empty", kEnglishUS, lq::Neuter, "", "zero" },
    { "Read_OnlySeparator", kEnglishUS, lq::Neuter, " , ", "zero" },
    { "Read_SeparatorsAtEnds", kEnglishUS, lq::Neuter, ".12,", "twelve" },
    // Order of checks: length first, then leftovers, then magnitude.
    { "Range_Magnitude16", kEnglishUS, lq::Neuter, "1,000,000,000,000,000", kRange },
    { "Range_Length17", kEnglishUS, lq::Neuter, "12345678901234567", kRange },
    { "Range_Length17WithLetter", kEnglishUS, lq::Neuter, "1234567890123456x", kRange },
    { "Range_LetterBeatsMagnitude", kEnglishUS, lq::Neuter, "1e16x", notAnInteger("x") },
    { "Range_HugeExponent", kEnglishUS, lq::Neuter, "1e300", kRange },
    { "Range_Int64Overflow", kEnglishUS, lq::Neuter, "9e18", kRange },
    { "Range_BeyondUint64", kEnglishUS, lq::Neuter, "-1e19", kRange },
    { "Range_ExponentOfAnySize", kEnglishUS, lq::Neuter, "1e99999999999999", kRange },
    { "Range_TinyNegativeExponent", kEnglishUS, lq::Neuter, "1e-9999999999999", "zero" },
    { "Range_JustOver", kEnglishUS, lq::Neuter, "9.99999999999999e14",
        kRange }, // 19 characters: the length test
    // Not an integer: the tail starts at the first occurrence of the first
    // character left over.
    { "Tail_Letter", kEnglishUS, lq::Neuter, "12a4", notAnInteger("a4") },
    { "Tail_FirstOccurrence", kEnglishUS, lq::Neuter, "1.5.3", notAnInteger(".5.3") },
    { "Tail_RepeatedChar", kEnglishUS, lq::Neuter, "4-4-", notAnInteger("-4-") },
    { "Tail_Infinity", kEnglishUS, lq::Neuter, "inf", notAnInteger("inf") },
    { "Tail_Infinity2", kEnglishUS, lq::Neuter, "-infinity", notAnInteger("-infinity") },
    { "Tail_NaN", kEnglishUS, lq::Neuter, "nan", notAnInteger("nan") },
    { "Tail_Hex", kEnglishUS, lq::Neuter, "0x1F", notAnInteger("x1F") },
    { "Tail_LoneSign", kEnglishUS, lq::Neuter, "-", notAnInteger("-") },
    { "Tail_ExponentWithoutDigits", kEnglishUS, lq::Neuter, "5e", notAnInteger("e") },
    { "Tail_InnerBlank", kEnglishUS, lq::Neuter, "1 2", notAnInteger(" 2") },
};

INSTANTIATE_TEST_SUITE_P(Examples, NumberToWordsCase, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StripSeparators, DropsOneSeparatorAtEachEndAndEveryThousandSeparator)
{
    const lq::Separators dotComma { '.', ',' };
    EXPECT_EQ(lq::StripSeparators("  1.234.567  ", dotComma), "1234567");
    EXPECT_EQ(lq::StripSeparators(",,5,,", dotComma), ",5,");
    EXPECT_EQ(lq::StripSeparators("..5..", dotComma), "5");
    EXPECT_EQ(lq::StripSeparators("\t-1.000,5\r\n", dotComma), "-1000,5");
    EXPECT_EQ(lq::StripSeparators("", dotComma), "");
    EXPECT_EQ(lq::StripSeparators(".", dotComma), "");
    // A space as thousand separator disappears inside the number.
    EXPECT_EQ(lq::StripSeparators("1 234 567", { ' ', ',' }), "1234567");
}

// The decimal separator of the input format is not the reader's point: with
// "," as decimal separator a fraction is left over.
TEST(NumberToWordsReading, ReadsOnlyThePoint)
{
    const lq::Idioma lang = load(kEnglishUS);
    EXPECT_EQ(lq::NumberToWords("7,9", lang, lq::Neuter, { '.', ',' }), notAnInteger(",9"));
    EXPECT_EQ(lq::NumberToWords("1.234.567", lang, lq::Neuter, { '.', ',' }),
        "one million two hundred thirty-four thousand five hundred sixty-seven");
}

// Every language and gender, around every power of a thousand and at the
// ends of the range: words are never empty, never a message, never start with
// a blank and never hold two spaces in a row (Japanese, which does not
// collapse, included).
TEST(NumberToWordsSweep, EveryLanguageAroundEveryScale)
{
    std::vector<std::int64_t> values = { 1, 2, 9, 10, 11, 99, 100, 101, 999, 999'999'999'999'999 };
    for (std::int64_t p = 1'000; p <= 1'000'000'000'000; p *= 1'000)
        for (std::int64_t d : { -1, 0, 1 })
            values.push_back(p + d);
    std::string out;
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
        const lq::Idioma lang = load(l);
        for (int g = 0; g < 3; ++g) {
            for (std::int64_t v : values) {
                for (std::int64_t signedV : { v, -v }) {
                    const std::string text = std::to_string(signedV);
                    lq::NumberToWords(out, text, lang, Gender(g), { ',', '.' });
                    SCOPED_TRACE(std::string(lq::LanguageName(l)) + " " + text);
                    ASSERT_FALSE(out.empty());
                    EXPECT_NE(out[0], ' ');
                    EXPECT_NE(out[0], '(');
                    EXPECT_EQ(out.find("  "), std::string::npos) << out;
                }
            }
        }
    }
}

} // namespace

namespace {

// The composer tidies spaces as it joins words, which is only the same as
// tidying the joined text when no stored word holds two spaces in a row.
TEST(NumberToWordsSweep, NoStoredWordHoldsTwoSpacesInARow)
{
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
        const lq::Idioma lang = load(l);
        const auto check = [&](const char* cell) {
            EXPECT_EQ(std::string_view(cell).find("  "), std::string_view::npos)
                << lq::LanguageName(l) << ": \"" << cell << "\"";
        };
        for (const auto& entry : lang.Units)
            for (const auto& cell : entry)
                check(cell);
        for (const auto* table : { &lang.Hundreds, &lang.HundredsAnd })
            for (const auto& entry : *table)
                for (const auto& cell : entry)
                    check(cell);
        for (const auto& entry : lang.ScaleOne)
            for (const auto& cell : entry)
                check(cell);
        for (const auto& cell : lang.ScaleMany)
            check(cell);
        check(lang.MinusWord);
    }
}

} // namespace
