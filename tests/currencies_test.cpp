// Amounts in a currency chosen apart from the language: the currency list and
// its lookups, the names in the languages' code pages, and typed amounts read,
// echoed and written. (Every name and its agreement in every language is held
// against ICU's by tests/peers/currencies_test.py.)

#include "codepage.h"
#include "currencies.h"
#include "idioma.h"
#include "typed_number.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using lq::CurrencyId;
using lq::LanguageId;

// Thousand separator first, decimal second: 1,234.50.
constexpr lq::Separators kCommaPoint { ',', '.' };
// The other common format: 1.234,50.
constexpr lq::Separators kPointComma { '.', ',' };

// Returns a language record loaded by its index, looked up from its id.
lq::Idioma language(LanguageId id)
{
    lq::Idioma lang {};
    lq::LoadLanguage(lang, lq::Index(id));
    return lang;
}

// The engine's names and texts are in each language's code page; converting them lets the
// expectations be written as UTF-8 literals.
std::string utf8(std::string_view bytes, LanguageId id)
{
    return lq::ToUtf8(bytes, lq::CodePageForLanguage(lq::Index(id)));
}

// ---- The currency list ----

TEST(CurrencyList, CodesAreUniqueAndFoundInAnyCase)
{
    // A code seen twice fails the insertion, so duplicates show up.
    std::set<std::string_view> codes;
    // kCurrencyIdentities is the whole list; each entry carries its code, id and subunit digits,
    // and each code must look up its own id.
    for (const lq::CurrencyIdentity& c : lq::kCurrencyIdentities) {
        EXPECT_TRUE(codes.insert(c.code).second) << c.code;
        EXPECT_EQ(lq::CurrencyByCode(c.code), c.id) << c.code;
    }
    EXPECT_EQ(lq::CurrencyByCode("usd"), CurrencyId::UsDollar);
    EXPECT_EQ(lq::CurrencyByCode("Eur"), CurrencyId::Euro);
    // Refused: the empty string, codes too short or too long, and three letters that name no
    // listed currency.
    for (const char* unknown : { "", "US", "USDX", "XXX", "DEM" })
        EXPECT_EQ(lq::CurrencyByCode(unknown), std::nullopt) << unknown;
}

TEST(CurrencyList, CountriesPayInTodaysCurrency)
{
    struct Case {
        lq::CountryId country;
        CurrencyId currency;
    };
    // The country table's own texts name the sucre, the zaire, the franc of
    // Monaco; the list gives what replaced them.
    for (const Case& c : {
             Case { lq::CountryId::Ecuador, CurrencyId::UsDollar },
             Case { lq::CountryId::Congo, CurrencyId::CongoleseFranc },
             Case { lq::CountryId::Monaco, CurrencyId::Euro },
             Case { lq::CountryId::Madagascar, CurrencyId::Ariary },
             Case { lq::CountryId::Tuvalu, CurrencyId::AustralianDollar },
             Case { lq::CountryId::Bolivia, CurrencyId::Boliviano },
             Case { lq::CountryId::Japan, CurrencyId::Yen },
         })
        EXPECT_EQ(lq::CountryCurrency(lq::Index(c.country)), c.currency)
            << lq::CountryName(lq::Index(c.country));
    // The index one past the last country yields no currency rather than throwing.
    EXPECT_EQ(lq::CountryCurrency(lq::kCountryCount), std::nullopt);
}

// ---- Names ----

TEST(CurrencyNames, EveryLanguageNamesEveryCurrency)
{
    // Every language index below kLanguageCount is paired with every listed currency.
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l)
        for (const lq::CurrencyIdentity& c : lq::kCurrencyIdentities) {
            const lq::CurrencyNames n = lq::NamesOf(c.id, l);
            // The unit must have a name for one and a name for many in every language.
            EXPECT_FALSE(n.unitOne.empty() || n.unitMany.empty()) << int(l) << ' ' << c.code;
            // A currency without subunit digits has no subunit to name.
            EXPECT_EQ(n.subunitOne.empty(), c.subunitDigits == 0) << int(l) << ' ' << c.code;
            EXPECT_EQ(n.subunitMany.empty(), c.subunitDigits == 0) << int(l) << ' ' << c.code;
            // The subunit digits come from the currency, whatever the language.
            EXPECT_EQ(n.subunitDigits, c.subunitDigits);
        }
    // A language index one past the last throws instead of returning empty names.
    EXPECT_THROW(lq::NamesOf(CurrencyId::Euro, lq::kLanguageCount), std::out_of_range);
}

// The names reach the edges as written: the letters beyond ASCII are those of
// each language's code page (Windows-1250 for Hungarian, Esperanto's own).
TEST(CurrencyNames, LettersSurviveTheLanguagesCodePage)
{
    // One expected unit name for one and one for many, both in UTF-8.
    struct Case {
        LanguageId language;
        CurrencyId currency;
        const char* one;
        const char* many;
    };
    for (const Case& c : {
             // The stored names are converted with the language's code page before comparing, so
             // Hungarian's ö and Esperanto's ŭ test the code page as well as the text.
             Case { LanguageId::Hungarian, CurrencyId::Forint, "forint", "forint" },
             Case { LanguageId::Hungarian, CurrencyId::UsDollar, "USA-dollár", "USA-dollár" },
             Case { LanguageId::Hungarian, CurrencyId::TurkishLira, "török líra", "török líra" },
             Case { LanguageId::Esperanto, CurrencyId::Euro, "eŭro", "eŭroj" },
             Case { LanguageId::Esperanto, CurrencyId::CzechKoruna, "ĉeĥa krono", "ĉeĥaj kronoj" },
             Case { LanguageId::Esperanto, CurrencyId::DjiboutianFranc, "ĝibutia franko",
                 "ĝibutiaj frankoj" },
             Case { LanguageId::Esperanto, CurrencyId::KenyanShilling, "kenja ŝilingo",
                 "kenjaj ŝilingoj" },
             Case {
                 LanguageId::Finnish, CurrencyId::CzechKoruna, "Tšekin koruna", "Tšekin korunaa" },
             Case { LanguageId::French, CurrencyId::UsDollar, "dollar des États-Unis",
                 "dollars des États-Unis" },
             Case { LanguageId::PortugueseBr, CurrencyId::BrazilianReal, "real", "reais" },
             Case { LanguageId::German, CurrencyId::Metical, "Mosambikanischer Metical",
                 "Mosambikanische Meticais" },
         }) {
        const lq::CurrencyNames n = lq::NamesOf(c.currency, lq::Index(c.language));
        EXPECT_EQ(utf8(n.unitOne, c.language), c.one);
        EXPECT_EQ(utf8(n.unitMany, c.language), c.many);
    }
    const lq::CurrencyNames eo = lq::NamesOf(CurrencyId::Zloty, lq::Index(LanguageId::Esperanto));
    // The subunit plural is checked the same way.
    EXPECT_EQ(utf8(eo.subunitMany, LanguageId::Esperanto), "groŝoj");
}

// ---- Typed amounts ----

struct Amount {
    // Becomes the generated test's name, so each must be unique and made of letters and digits.
    const char* name;
    LanguageId language;
    CurrencyId currency;
    // How typed is read; the echo uses the language's own format, as the French case "1234.5"
    // echoed "1 234,5" shows.
    lq::Separators sep;
    const char* typed;
    const char* echo; // UTF-8
    const char* words; // UTF-8
};

// Lets GoogleTest print a failing case as its name and typed text rather than as raw bytes.
void PrintTo(const Amount& a, std::ostream* os) { *os << a.name << " <" << a.typed << ">"; }

// Fixture for the table-driven amounts in kAmounts.
class ChosenCurrencyAmount : public testing::TestWithParam<Amount> { };

TEST_P(ChosenCurrencyAmount, EchoesAndWrites)
{
    const Amount& a = GetParam();
    // The typed text is read with sep, then echoed and written in the chosen language with the
    // chosen currency's names.
    const lq::TypedAnswer answer
        = lq::ConvertTypedAmount(a.typed, a.currency, language(a.language), a.sep);
    EXPECT_EQ(utf8(answer.echo, a.language), a.echo);
    // Both results are in the language's code page and are compared as UTF-8.
    EXPECT_EQ(utf8(answer.words, a.language), a.words);
}

// Worked example: the Bahraini dinar has three subunit digits. So in "1.5" the one digit counts
// hundreds of fils, giving one dinar and 500 fils. "1.005" gives five fils, and a fourth digit is
// refused. The yen has none, so any fraction is refused.
const Amount kAmounts[] = {
    // A currency apart from the language, echoed in the language's format.
    { "EnglishEuros", LanguageId::EnglishUS, CurrencyId::Euro, kCommaPoint, "1234.50", "1,234.50",
        "one thousand two hundred thirty-four euros and fifty cents" },
    { "GermanDollars", LanguageId::German, CurrencyId::UsDollar, kPointComma, "1.234,50",
        "1.234,50", "eintausendzweihundertvierunddreißig US-Dollar und fünfzig Cent" },
    { "FrenchEchoedInFrench", LanguageId::French, CurrencyId::Euro, kCommaPoint, "1234.5",
        "1 234,5", "mille deux cent trente-quatre euros et cinquante centimes" },
    { "BritishPence", LanguageId::EnglishGB, CurrencyId::PoundSterling, kCommaPoint, "2.01", "2.01",
        "two pounds and one penny" },
    // The unit's gender column: una libra, veintiuna libras, duas coroas; the
    // neuter pound and öre of Swedish beside its common krona.
    { "SpanishFeminineOne", LanguageId::Spanish, CurrencyId::PoundSterling, kCommaPoint, "1", "1",
        "una libra esterlina" },
    { "SpanishFeminine21", LanguageId::Spanish, CurrencyId::PoundSterling, kCommaPoint, "21", "21",
        "veintiuna libras esterlinas" },
    { "PortugueseFeminineTwo", LanguageId::PortuguesePt, CurrencyId::SwedishKrona, kCommaPoint, "2",
        "2", "duas coroas suecas" },
    { "SwedishCommon", LanguageId::Swedish, CurrencyId::SwedishKrona, kCommaPoint, "1.01", "1,01",
        "en krona och ett öre" },
    { "SwedishNeuter", LanguageId::Swedish, CurrencyId::PoundSterling, kCommaPoint, "1", "1",
        "ett brittiskt pund" },
    // The plural category: the partitive after two in Finnish, the singular
    // for zero in French, "of" after whole millions, elided before a vowel but
    // not before a gliding i or a y.
    { "FinnishPartitive", LanguageId::Finnish, CurrencyId::Euro, kCommaPoint, "2", "2",
        "kaksi euroa" },
    { "FrenchZeroIsSingular", LanguageId::French, CurrencyId::Euro, kCommaPoint, "0.01", "0,01",
        "zéro euro et un centime" },
    { "SpanishMillions", LanguageId::Spanish, CurrencyId::UsDollar, kCommaPoint, "1000000",
        "1.000.000", "un millón de dólares estadounidenses" },
    { "FrenchElides", LanguageId::French, CurrencyId::Euro, kCommaPoint, "1000000", "1 000 000",
        "un million d'euros" },
    { "FrenchBeforeY", LanguageId::French, CurrencyId::Yen, kCommaPoint, "2000000", "2 000 000",
        "deux millions de yens japonais" },
    { "CatalanElides", LanguageId::Catalan, CurrencyId::Euro, kCommaPoint, "2000000", "2.000.000",
        "dos milions d'euros" },
    { "CatalanBeforeGlide", LanguageId::Catalan, CurrencyId::Renminbi, kCommaPoint, "1000000",
        "1.000.000", "un milió de iuans" },
    { "ItalianMillions", LanguageId::Italian, CurrencyId::Euro, kCommaPoint, "1000000", "1.000.000",
        "un milione di euro" },
    { "NotWholeMillions", LanguageId::Spanish, CurrencyId::Euro, kCommaPoint, "1000001",
        "1.000.001", "un millón un euros" },
    // Subunit digits follow the currency: none for the yen, three for the
    // Bahraini dinar, whose fraction counts thousandths whatever its length.
    { "YenWhole", LanguageId::EnglishUS, CurrencyId::Yen, kCommaPoint, "1,234", "1,234",
        "one thousand two hundred thirty-four Japanese yen" },
    { "YenNoFraction", LanguageId::EnglishUS, CurrencyId::Yen, kCommaPoint, "12.5", "12.5",
        "(Not converted - no digits after the decimal separator)" },
    { "CfaFrancNoFraction", LanguageId::French, CurrencyId::WestAfricanCfaFranc, kCommaPoint,
        "500.00", "500.00", "(Not converted - no digits after the decimal separator)" },
    { "DinarOneDigit", LanguageId::EnglishUS, CurrencyId::BahrainiDinar, kCommaPoint, "1.5", "1.5",
        "one Bahraini dinar and five hundred fils" },
    { "DinarThreeDigits", LanguageId::EnglishUS, CurrencyId::BahrainiDinar, kCommaPoint, "1.005",
        "1.005", "one Bahraini dinar and five fils" },
    { "DinarFourDigits", LanguageId::EnglishUS, CurrencyId::BahrainiDinar, kCommaPoint, "1.0005",
        "1.0005", "(Not converted - at most 3 digits after the decimal separator)" },
    // Signs, and the strict reading's refusals.
    { "NegativeBelowOne", LanguageId::EnglishUS, CurrencyId::UsDollar, kCommaPoint, "-0.50",
        "-0.50", "minus zero dollars and fifty cents" },
    { "MinusOne", LanguageId::EnglishUS, CurrencyId::UsDollar, kCommaPoint, "-1", "-1",
        "minus one dollar" },
    { "Misplaced", LanguageId::EnglishUS, CurrencyId::Euro, kCommaPoint, "1,00", "1,00",
        "(Misplaced Thousand separator)" },
    { "Letters", LanguageId::EnglishUS, CurrencyId::Euro, kCommaPoint, "12a", "12a",
        "(is not a valid integer)" },
};

// Each case is named after its name field; GoogleTest accepts only unique names of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Amounts, ChosenCurrencyAmount, testing::ValuesIn(kAmounts),
    [](const testing::TestParamInfo<Amount>& info) { return std::string(info.param.name); });

TEST(ChosenCurrency, ReportsTheRefusalAndTheFormats)
{
    // German is loaded but read with comma-point separators, so the echo differs from what was
    // typed.
    const lq::Idioma german = language(LanguageId::German);
    const lq::TypedAnswer a
        = lq::ConvertTypedAmount("1,234.50", CurrencyId::Euro, german, kCommaPoint);
    // The amount itself converts; only the format of the echo, 1.234,50, differs from the typed
    // 1,234.50.
    EXPECT_TRUE(a.ok());
    EXPECT_TRUE(a.formatsDiffer); // typed with ",", echoed with "."
    // Typed in German's own format, the echo matches and the flag stays false.
    EXPECT_FALSE(
        lq::ConvertTypedAmount("1.234,50", CurrencyId::Euro, german, kPointComma).formatsDiffer);
    // The yen has no subunit digits, so any fraction gives the TooManySubunitDigits error.
    EXPECT_EQ(lq::ConvertTypedAmount("1.5", CurrencyId::Yen, german, kCommaPoint).error,
        lq::TypedError::TooManySubunitDigits);
    // Sixteen digits in the whole part are past the range and give OutOfRange.
    EXPECT_EQ(
        lq::ConvertTypedAmount("1000000000000000", CurrencyId::Yen, german, kCommaPoint).error,
        lq::TypedError::OutOfRange);
    // An id one past the last listed currency makes ConvertTypedAmount throw.
    const auto noCurrency = static_cast<CurrencyId>(lq::kCurrencyCount);
    EXPECT_THROW(lq::ConvertTypedAmount("1", noCurrency, german, kCommaPoint), std::out_of_range);
}

} // namespace
