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
    kDanish = lq::Index(lq::LanguageId::Danish), kFinnish = lq::Index(lq::LanguageId::Finnish),
    kFrench = lq::Index(lq::LanguageId::French), kItalian = lq::Index(lq::LanguageId::Italian),
    kNorwegian = lq::Index(lq::LanguageId::Norwegian),
    kPortugueseBr = lq::Index(lq::LanguageId::PortugueseBr),
    kSwedish = lq::Index(lq::LanguageId::Swedish), kDutch = lq::Index(lq::LanguageId::Dutch),
    kEnglishGB = lq::Index(lq::LanguageId::EnglishGB),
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
    // Portuguese (Pt): a thousand millions.
    { "PT_MilMilhoes", kPortuguesePt, lq::Feminine, "1,000,000,000",
        "mil milh\xF5"
        "es" },
    { "PT_DoisMilMilhoes", kPortuguesePt, lq::Feminine, "2,000,000,000",
        "dois mil milh\xF5"
        "es" },
    { "PT_MilEQuinhentos", kPortuguesePt, lq::Feminine, "1,500,000,000",
        "mil e quinhentos milh\xF5"
        "es" },
    // Dutch: no final space after duizend or miljoen.
    { "NL_1000", kDutch, lq::Neuter, "1,000", "eenduizend" },
    { "NL_TwoMilliardFiveMillion", kDutch, lq::Neuter, "2,005,000,000",
        "twee miljard vijf miljoen" },
    // German, Neuter: "eins" at the end, spaced scale words collapsed.
    { "DE_1", kGerman, lq::Neuter, "1", "eins" },
    { "DE_101", kGerman, lq::Neuter, "101", "einhunderteins" },
    { "DE_2000001", kGerman, lq::Neuter, "2,000,001", "zwei millionen eins" },
    { "DE_MinusMillion", kGerman, lq::Neuter, "-1,000,000", "minus eine million" },
    // Hungarian: the record's 0xF5 (o with double acute).
    { "HU_2", kHungarian, lq::Neuter, "2", "kett\xF5" },
    { "HU_202", kHungarian, lq::Neuter, "202", "k\xE9tsz\xE1zkett\xF5" },
    { "HU_200", kHungarian, lq::Neuter, "200", "k\xE9tsz\xE1z" },
    // Japanese: groups of four, fixed unit words, column 0.
    { "JA_1000", kJapanese, lq::Masculine, "1,000", "sen" },
    { "JA_12345", kJapanese, lq::Neuter, "12,345", "iti man ni sen san byaku yon zyuu go" },
    { "JA_Minus5", kJapanese, lq::Feminine, "-5", "mainasu go" },
    { "JA_Long", kJapanese, lq::Feminine, "-1,234,567,890,123",
        "mainasu ittyou ni sen san byaku yon zyuu go oku roku sen nana hyaku hati zyuu kyuu man "
        "hyaku ni zyuu san" },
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

// Each language's words where the language's own rules decide them: the
// columns a group is read in by its place and gender, connectors, joiners,
// glued forms and sound changes, and the words that used to be misspelt.
const std::vector<Case> kLanguageWords = {
    // Catalan: -i- only after vint, the Feminine hundreds and thousands.
    { "CA_31", kCatalan, lq::Masculine, "31", "trenta-un" },
    { "CA_21", kCatalan, lq::Masculine, "21", "vint-i-un" },
    { "CA_18", kCatalan, lq::Feminine, "18", "divuit" },
    { "CA_FeminineHundreds", kCatalan, lq::Feminine, "252", "dues-centes cinquanta-dues" },
    { "CA_FeminineThousands", kCatalan, lq::Feminine, "221,000", "dues-centes vint-i-una mil" },
    { "CA_Millions", kCatalan, lq::Masculine, "2,000,000", "dos milions" },
    { "CA_Minus", kCatalan, lq::Masculine, "-1,000,000,000,000", "menys un bili\xF3" },
    // Danish: one word for 21..99, og before a last group below 100,
    // neuter et, and tusind counted with et.
    { "DA_21", kDanish, lq::Feminine, "21", "enogtyve" },
    { "DA_Og", kDanish, lq::Feminine, "2,000,001", "to millioner og en" },
    { "DA_NoOgBeforeHundreds", kDanish, lq::Feminine, "1,100", "tusind et hundrede" },
    { "DA_NeuterOne", kDanish, lq::Neuter, "101", "et hundrede og et" },
    { "DA_TusindCountedNeuter", kDanish, lq::Feminine, "101,000", "et hundrede og et tusind" },
    { "DA_Zero", kDanish, lq::Feminine, "0", "nul" },
    // Dutch: the trema, scale words apart from a million up.
    { "NL_Trema", kDutch, lq::Feminine, "32",
        "twee\xEB"
        "ndertig" },
    { "NL_OneMillionOne", kDutch, lq::Feminine, "1,000,001", "een miljoen een" },
    { "NL_AfterDuizend", kDutch, lq::Feminine, "6,100", "zesduizend honderd" },
    // Finnish: one word below a thousand, kahdeksan everywhere.
    { "FI_88", kFinnish, lq::Neuter, "88", "kahdeksankymment\xE4kahdeksan" },
    { "FI_Thousands", kFinnish, lq::Neuter, "2,101", "kaksituhatta satayksi" },
    { "FI_Millions", kFinnish, lq::Neuter, "-2,000,000", "miinus kaksi miljoonaa" },
    // French: une in the Feminine, cent and vingt without s before mille.
    { "FR_50", kFrench, lq::Masculine, "50", "cinquante" },
    { "FR_FeminineOne", kFrench, lq::Feminine, "81", "quatre-vingt-une" },
    { "FR_NeuterIsMasculine", kFrench, lq::Neuter, "21", "vingt et un" },
    { "FR_MilleCountsMasculine", kFrench, lq::Feminine, "21,001", "vingt et un mille une" },
    { "FR_BeforeMille", kFrench, lq::Feminine, "280,000", "deux cent quatre-vingt mille" },
    { "FR_BeforeMillions", kFrench, lq::Feminine, "280,000,000",
        "deux cent quatre-vingts millions" },
    // German: dreißig.
    { "DE_30", kGerman, lq::Neuter, "30,000", "drei\xDFigtausend" },
    // Hungarian: one word up to 2000, hyphens above; két before scale words.
    { "HU_1999", kHungarian, lq::Neuter, "1,999", "ezerkilencsz\xE1zkilencvenkilenc" },
    { "HU_2001", kHungarian, lq::Neuter, "2,001", "k\xE9tezer-egy" },
    { "HU_Groups", kHungarian, lq::Neuter, "-12,000,200",
        "m\xEDnusz tizenk\xE9tmilli\xF3-k\xE9tsz\xE1z" },
    { "HU_10", kHungarian, lq::Neuter, "10", "t\xEDz" },
    // Italian: one word below a million, tré at the end of a compound.
    { "IT_2000", kItalian, lq::Feminine, "2,000", "duemila" },
    { "IT_Tre", kItalian, lq::Feminine, "3", "tre" },
    { "IT_CentoTre", kItalian, lq::Feminine, "103", "centotr\xE9" },
    { "IT_MilleTre", kItalian, lq::Feminine, "1,003", "milletr\xE9" },
    { "IT_TremilaVentitre", kItalian, lq::Feminine, "23,023", "ventitremilaventitr\xE9" },
    { "IT_MilioneTre", kItalian, lq::Feminine, "1,000,003", "un milione tre" },
    { "IT_Bilioni", kItalian, lq::Feminine, "2,000,000,000,000", "due bilioni" },
    // Japanese: sound changes before sen and tyou.
    { "JA_3000", kJapanese, lq::Neuter, "3,000", "san zen" },
    { "JA_8000", kJapanese, lq::Neuter, "8,000", "hassen" },
    { "JA_30000000", kJapanese, lq::Neuter, "30,000,000", "san zen man" },
    { "JA_Tyou8", kJapanese, lq::Neuter, "8,000,000,000,000", "hattyou" },
    { "JA_Tyou10", kJapanese, lq::Neuter, "10,000,000,000,000", "zyuttyou" },
    { "JA_Tyou2", kJapanese, lq::Neuter, "2,000,000,000,000", "ni tyou" },
    // Norwegian: one by gender, og before a last group below 100.
    { "NB_Feminine", kNorwegian, lq::Feminine, "2,001", "to tusen og ei" },
    { "NB_Masculine", kNorwegian, lq::Masculine, "1", "\xE9n" },
    { "NB_Neuter", kNorwegian, lq::Neuter, "101", "ett hundre og ett" },
    { "NB_17And20", kNorwegian, lq::Neuter, "1,017,020", "en million sytten tusen og tjue" },
    // Portuguese: e before a last group below 100 or a round hundred, the
    // Feminine thousands.
    { "PT_MilEUm", kPortugueseBr, lq::Masculine, "1,001", "mil e um" },
    { "PT_MilEDuzentas", kPortugueseBr, lq::Feminine, "1,200", "mil e duzentas" },
    { "PT_NoE", kPortugueseBr, lq::Masculine, "1,234", "mil duzentos e trinta e quatro" },
    { "PT_EBeforeThousands", kPortugueseBr, lq::Masculine, "1,100,000", "um milh\xE3o e cem mil" },
    { "PT_FeminineThousands", kPortugueseBr, lq::Feminine, "221,000",
        "duzentas e vinte e uma mil" },
    { "PT_MasculineMillions", kPortugueseBr, lq::Feminine, "200,000,000",
        "duzentos milh\xF5"
        "es" },
    { "PT_Biliao", kPortuguesePt, lq::Masculine, "1,000,000,000,000", "um bili\xE3o" },
    // Spanish: the Feminine hundreds count mil, one keeps its short form.
    { "ES_FeminineHundredsThousands", kSpanish, lq::Feminine, "221,000",
        "doscientas veinti\xFAn mil" },
    { "ES_MasculineThousandMillions", kSpanish, lq::Feminine, "200,000,000,000",
        "doscientos mil millones" },
    // Swedish: one word below a million, en and ett.
    { "SV_1200", kSwedish, lq::Feminine, "1,200", "ettusen tv\xE5hundra" },
    { "SV_101", kSwedish, lq::Feminine, "101", "etthundraen" },
    { "SV_101Neuter", kSwedish, lq::Neuter, "101", "etthundraett" },
    { "SV_Miljoner", kSwedish, lq::Neuter, "-81,000,000", "minus \xE5ttioen miljoner" },
    { "SV_Zero", kSwedish, lq::Neuter, "0", "noll" },
};

INSTANTIATE_TEST_SUITE_P(LanguageWords, NumberToWordsCase, testing::ValuesIn(kLanguageWords),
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
// ends of the range: words are never empty, never a message, never start or
// end with a blank and never hold two spaces in a row (Japanese, which does
// not collapse, included).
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
                    EXPECT_NE(out.back(), ' ');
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
