// The country table and the currency composer: stored rows byte for byte,
// loading out of range, and amounts written for several countries and both
// common input formats.

#include "currency.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lq::Gender;

// Table indexes looked up from the ids by lq::Index at compile time.
constexpr std::uint8_t kAndorra
    = lq::Index(lq::CountryId::Andorra),
    kArgentina = lq::Index(lq::CountryId::Argentina), kBolivia = lq::Index(lq::CountryId::Bolivia),
    kElSalvador = lq::Index(lq::CountryId::ElSalvador), kFrance = lq::Index(lq::CountryId::France),
    kDenmark = lq::Index(lq::CountryId::Denmark), kFinland = lq::Index(lq::CountryId::Finland),
    kNetherlands = lq::Index(lq::CountryId::Netherlands),
    kGermany = lq::Index(lq::CountryId::Germany), kHonduras = lq::Index(lq::CountryId::Honduras),
    kHungary = lq::Index(lq::CountryId::Hungary), kItaly = lq::Index(lq::CountryId::Italy),
    kJapan = lq::Index(lq::CountryId::Japan),
    kLiechtenstein = lq::Index(lq::CountryId::Liechtenstein),
    kLuxembourg = lq::Index(lq::CountryId::Luxembourg),
    kParaguay = lq::Index(lq::CountryId::Paraguay),
    kSanMarino = lq::Index(lq::CountryId::SanMarino),
    kSaoTome = lq::Index(lq::CountryId::SaoTomeAndPrincipe),
    kSpain = lq::Index(lq::CountryId::Spain),
    kStVincent = lq::Index(lq::CountryId::StVincentAndGrenadines),
    kSwitzerland = lq::Index(lq::CountryId::Switzerland),
    kUnitedKingdom = lq::Index(lq::CountryId::UnitedKingdom),
    kUnitedStates = lq::Index(lq::CountryId::UnitedStates);

constexpr lq::Separators kCommaPoint { ',', '.' }; // 1,234.56
constexpr lq::Separators kPointComma { '.', ',' }; // 1.234,56

// Reads a fixed-size char field up to its first NUL, or all N bytes when the field has none, so a
// full field is never read past its end.
template <std::size_t N> std::string_view text(const char (&field)[N])
{
    return { field, ::strnlen(field, N) };
}

// A value-initialised record filled by LoadCurrency, which throws for an index past the table.
lq::Pais loadCountry(std::uint8_t index)
{
    lq::Pais rec {};
    lq::LoadCurrency(rec, index);
    return rec;
}

// ---- The country table ----

struct Row {
    // Expected stored values of one country row; the names are the raw bytes of the table, each
    // with one leading space.
    std::uint8_t index;
    std::uint8_t language;
    char thousandSep;
    char decimalSep;
    const char* symbol;
    const char* unitOne;
    const char* unitMany;
    Gender unitGender;
    const char* subunitOne;
    const char* subunitMany;
    // Subunits in one unit: 100 in every row except Bolivia's, which has 1000.
    std::int32_t subunitsPerUnit;
};

class CountryRow : public testing::TestWithParam<Row> { };

// Every field is compared as stored, and SubunitGender must be Masculine, as EveryRowIsWellFormed
// also checks for every row.
TEST_P(CountryRow, LoadsEveryField)
{
    const Row& r = GetParam();
    // A load that throws fails the test through GoogleTest's handling of uncaught exceptions.
    const lq::Pais p = loadCountry(r.index);
    EXPECT_EQ(p.Language, r.language);
    EXPECT_EQ(p.ThousandSep, r.thousandSep);
    EXPECT_EQ(p.DecimalSep, r.decimalSep);
    EXPECT_EQ(text(p.Symbol), r.symbol);
    EXPECT_EQ(text(p.UnitOne), r.unitOne);
    EXPECT_EQ(text(p.UnitMany), r.unitMany);
    EXPECT_EQ(p.UnitGender, r.unitGender);
    EXPECT_EQ(text(p.SubunitOne), r.subunitOne);
    EXPECT_EQ(text(p.SubunitMany), r.subunitMany);
    EXPECT_EQ(p.SubunitsPerUnit, r.subunitsPerUnit);
    EXPECT_EQ(p.SubunitGender, lq::Masculine);
}

// Rows are compared byte for byte, so letters beyond ASCII are written as single escaped bytes,
// and the stored symbols and names are pinned as they stand.
const std::vector<Row> kRows = {
    { kAndorra, 0, '.', ',', "EUR", " euro", " euros", lq::Masculine, " c\xE8ntim", " c\xE8ntims",
        100 },
    { kBolivia, 15, '.', ',', "Bs", " boliviano", " bolivianos", lq::Masculine, " peso", " pesos",
        1000 },
    { kElSalvador, 15, '.', ',', "\xA2", " col\xF3n", " colones", lq::Masculine, " centavo",
        " centavos", 100 },
    { kHonduras, 15, '.', ',', "L", " lempira", " lempiras", lq::Feminine, " centavo", " centavos",
        100 },
    { kHungary, 9, '.', ',', "Ft", " forint", " forint", lq::Masculine, " fill\xE9r", " fill\xE9r",
        100 },
    { kItaly, 10, '.', ',', "EUR", " euro", " euro", lq::Masculine, " centesimo", " centesimi",
        100 },
    { kJapan, 11, ',', '.', "\xA5", " yen", " yen", lq::Masculine, " sen", " sen", 100 },
    { kLiechtenstein, 8, '\'', '.', "SwF", " franken", " franken", lq::Masculine, " rappen",
        " rappen", 100 },
    { kLuxembourg, 7, ' ', ',', "Lux F", " euro", " euros", lq::Masculine, " centime", " centimes",
        100 },
    { kParaguay, 15, '.', ',', "G/.", " guaran\xED",
        " guaran\xED"
        "es",
        lq::Masculine, " c\xE9ntimo", " c\xE9ntimos", 100 },
    { kSanMarino, 10, '.', ',', "Lit", " lira", " lire", lq::Feminine, " centesimo", " centesimi",
        100 },
    { kSaoTome, 14, '.', ',', "DB", " dobra", " dobras", lq::Feminine, " c\xEAntimo",
        " c\xEAntimos", 100 },
    { kStVincent, 4, ',', '.', "EC$", " Eastern Caribbean dollar", " Eastern Caribbean dollars",
        lq::Masculine, " cent", " cents", 100 },
    { kSwitzerland, 7, '\'', '.', "Sw F", " franc suisse", " francs suisses", lq::Masculine,
        " centime", " centimes", 100 },
    { kUnitedKingdom, 3, ',', '.', "\xA3", " pound sterling", " pounds sterling", lq::Masculine,
        " penny", " pence", 100 },
};

// A test's name is the country's name with everything but letters and digits dropped, since
// GoogleTest names allow no spaces or dots: St. Vincent and the Grenadines becomes
// StVincentandtheGrenadines.
INSTANTIATE_TEST_SUITE_P(
    Table, CountryRow, testing::ValuesIn(kRows), [](const testing::TestParamInfo<Row>& info) {
        std::string name;
        for (char c : lq::CountryName(info.param.index))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

TEST(CountryTable, EveryRowIsWellFormed)
{
    // The only three countries whose unit is Feminine.
    const std::set<int> feminineUnits = { kHonduras, kSanMarino, kSaoTome };
    std::set<std::string_view> names;
    // Every index below kCountryCount must load without throwing, since loadCountry is called
    // unguarded here.
    for (int i = 0; i < lq::kCountryCount; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        SCOPED_TRACE(std::string(lq::CountryName(index)));
        const lq::Pais p = loadCountry(index);
        // A row's language must be a valid index, since convert passes it straight to
        // LoadLanguage.
        EXPECT_LT(p.Language, lq::kLanguageCount);
        EXPECT_FALSE(text(p.Symbol).empty());
        // Every name follows the words directly, so it carries one leading space.
        for (std::string_view name :
            { text(p.UnitOne), text(p.UnitMany), text(p.SubunitOne), text(p.SubunitMany) }) {
            // Asserted first so that name[1] below is read only on a name of at least two bytes.
            ASSERT_GE(name.size(), 2u);
            EXPECT_EQ(name[0], ' ');
            // Exactly one leading space: the next byte must not be another.
            EXPECT_NE(name[1], ' ');
        }
        EXPECT_EQ(p.UnitGender, feminineUnits.count(i) ? lq::Feminine : lq::Masculine);
        EXPECT_EQ(p.SubunitGender, lq::Masculine);
        // Bolivia is the one row with 1000 subunits per unit.
        EXPECT_EQ(p.SubunitsPerUnit, i == kBolivia ? 1000 : 100);
        // Country names must be unique, because insert fails on a repeat.
        EXPECT_TRUE(names.insert(lq::CountryName(index)).second);
    }
    // Names are pinned at fixed indexes, the first being Andorra.
    EXPECT_EQ(lq::CountryName(0), "Andorra");
    EXPECT_EQ(lq::CountryName(kElSalvador), "El Salvador");
    EXPECT_EQ(lq::CountryName(kStVincent), "St. Vincent and the Grenadines");
    EXPECT_EQ(lq::CountryName(92), "Zimbabwe");
    // Past the table the name is empty rather than a throw.
    EXPECT_TRUE(lq::CountryName(lq::kCountryCount).empty());
}

TEST(CountryTable, IndexOutOfRangeThrowsAndLeavesRecordUntouched)
{
    // Both the first index past the table and the largest uint8_t must throw.
    for (std::uint8_t index : { lq::kCountryCount, std::uint8_t { 255 } }) {
        lq::Pais rec;
        // Filling the record with a known byte pattern lets memcmp catch any byte LoadCurrency
        // writes before throwing, padding included.
        std::memset(&rec, 0x5A, sizeof rec);
        lq::Pais before;
        std::memcpy(&before, &rec, sizeof rec);
        EXPECT_THROW(lq::LoadCurrency(rec, index), std::out_of_range);
        EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0) << int(index);
    }
    lq::Pais valid {};
    // LoadCurrency returns a reference to the record it filled.
    EXPECT_EQ(&lq::LoadCurrency(valid, 0), &valid);
}

// ---- The currency composer ----

struct Amount {
    const char* name;
    std::uint8_t country;
    lq::Separators sep;
    const char* input;
    // The echo, then CRLF, then the words or a message, in the code page of the country's
    // language.
    std::string expected;
    // True when the typed separators differ from the country's own pair, as for France with
    // point-comma even on "0".
    bool formatsDiffer;
};

void PrintTo(const Amount& a, std::ostream* os) { *os << a.name << " <" << a.input << ">"; }

// Loads the country, then the language its record names, and writes input with the typed
// separators.
lq::CurrencyResult convert(std::uint8_t country, lq::Separators sep, std::string_view input)
{
    const lq::Pais p = loadCountry(country);
    lq::Idioma lang {};
    lq::LoadLanguage(lang, p.Language);
    return lq::CurrencyToWords(input, p, lang, sep);
}

class CurrencyAmount : public testing::TestWithParam<Amount> { };

TEST_P(CurrencyAmount, WritesExpectedText)
{
    const Amount& a = GetParam();
    const lq::CurrencyResult r = convert(a.country, a.sep, a.input);
    EXPECT_EQ(r.text, a.expected);
    EXPECT_EQ(r.formatsDiffer, a.formatsDiffer);
}

// Kept as a std::string so expected texts can join it with +. In those texts the echo of an
// out-of-range whole part groups only its last twelve digits: sixteen digits echo as
// 1000,000,000,000,000.
const std::string kRange = std::string(lq::kRangeMessage);

// Worked examples: in "1,000,000.5" the single digit counts tens of cents, so it is fifty cents,
// yet the echo keeps .5. In "12.349" the echo keeps two digits, 12.34, and the words say
// thirty-four cents. For Bolivia's 1000 subunits, 1,5 is 500 pesos, 1,05 is 50, 1,005 is 5, and
// 2,0019 keeps three digits, echoing 2,001.
const std::vector<Amount> kAmounts = {
    // Units and subunits, singular and plural, the connector.
    { "US_Plain", kUnitedStates, kCommaPoint, "1,234.56",
        "1,234.56\r\none thousand two hundred thirty-four dollars and fifty-six cents", false },
    { "US_OneEach", kUnitedStates, kCommaPoint, "1.01", "1.01\r\none dollar and one cent", false },
    // The unit's number follows the count's magnitude by the language's
    // plural rule: zero dollars, minus five dollars, zéro euro.
    { "US_ZeroWhole", kUnitedStates, kCommaPoint, "0.50", "0.50\r\nzero dollars and fifty cents",
        false },
    { "US_EmptyWhole", kUnitedStates, kCommaPoint, ".5", ".5\r\nzero dollars and fifty cents",
        false },
    { "US_NegativeIsPlural", kUnitedStates, kCommaPoint, "-5", "-5\r\nminus five dollars", false },
    { "US_MinusOne", kUnitedStates, kCommaPoint, "-1", "-1\r\nminus one dollar", false },
    { "FR_ZeroIsSingular", kFrance, kPointComma, "0", "0\r\nz\xE9ro euro", true },
    { "US_ZeroFractionSaysNothing", kUnitedStates, kCommaPoint, "3.00", "3.00\r\nthree dollars",
        false },
    // One typed digit counts tens of subunits, and is echoed as typed.
    { "US_OneDigitFraction", kUnitedStates, kCommaPoint, "1,000,000.5",
        "1,000,000.5\r\none million dollars and fifty cents", false },
    // A fraction read like every integer: leading blanks pass, the two
    // characters are the subunits, nothing is added.
    { "US_BlankBeforeFraction", kUnitedStates, { ' ', ',' }, "5, 6",
        "5. 6\r\nfive dollars and six cents", true },
    { "US_BlankOnlyFraction", kUnitedStates, { ' ', ',' }, "5, ", "5. \r\nfive dollars", true },
    // Digits beyond the subunits are dropped, never rounded.
    { "US_ThirdDigitDropped", kUnitedStates, kCommaPoint, "12.349",
        "12.34\r\ntwelve dollars and thirty-four cents", false },
    { "US_InputFormatDiffers", kUnitedStates, kPointComma, "1.234,56",
        "1,234.56\r\none thousand two hundred thirty-four dollars and fifty-six cents", true },
    // The two input messages: the whole part as typed, or as normalised.
    { "US_MisplacedSeparator", kUnitedStates, kCommaPoint, "1,00",
        "1,00\r\n(Misplaced Thousand separator)", false },
    { "US_MisplacedBeforeFraction", kUnitedStates, kPointComma, "12.34,5",
        "12.34\r\n(Misplaced Thousand separator)", false },
    { "US_NotAnInteger", kUnitedStates, kCommaPoint, "12-3", "12-3\r\n(is not a valid integer)",
        false },
    { "US_NotAnIntegerNormalised", kUnitedStates, kCommaPoint, " 1,2a4.75 ",
        "12a4\r\n(is not a valid integer)", false },
    // The composer's own messages stand where the words would.
    { "US_SixteenDigits", kUnitedStates, kCommaPoint, "1000000000000000",
        "1000,000,000,000,000\r\n" + kRange + " dollars", false },
    // A whole part too long for 64 bits counts as 0: no suffix.
    { "US_TwentyDigits", kUnitedStates, kCommaPoint, "99999999999999999999",
        "99999999,999,999,999,999\r\n" + kRange + " dollars", false },
    { "ES_TwentyFiveDigits", kSpain, kPointComma, "1000000000000000000000000",
        "1000000000000.000.000.000.000\r\n" + kRange + " euros", false },
    { "JP_Yen", kJapan, kCommaPoint, "12345.67",
        "12,345.67\r\niti man ni sen san byaku yon zyuu go yen, roku zyuu nana sen", false },

    // Spanish and its connector; the suffix after whole millions.
    { "AR_Plain", kArgentina, kPointComma, "1.234,56",
        "1.234,56\r\nmil doscientos treinta y cuatro pesos, con cincuenta y seis centavos", false },
    { "ES_OneMillion", kSpain, kPointComma, "1000000", "1.000.000\r\nun mill\xF3n de euros",
        false },
    { "ES_MillionsAndCent", kSpain, kPointComma, "2.000.000,01",
        "2.000.000,01\r\ndos millones de euros, con un c\xE9ntimo", false },
    { "ES_NotWholeMillions", kSpain, kPointComma, "1.000.001", "1.000.001\r\nun mill\xF3n un euros",
        false },
    { "IT_Millions", kItaly, kPointComma, "2000000", "2.000.000\r\ndue milioni di euro", false },
    { "FR_Million", kFrance, kPointComma, "1000000", "1 000 000\r\nun million d'euros", true },
    { "CH_Millions", kSwitzerland, kPointComma, "2000000",
        "2'000'000\r\ndeux millions de francs suisses", true },
    // Words that end in a space before the unit: one space between them.
    { "NL_Thousand", kNetherlands, kPointComma, "1000", "1.000\r\neenduizend euro", false },
    { "DE_Million", kGermany, kPointComma, "1000000,50",
        "1.000.000,50\r\neine million euro und f\xFCnfzig cent", false },
    // Finnish counts in the partitive; Danish and Swedish öre are the same
    // in both numbers.
    { "FI_Partitive", kFinland, kPointComma, "2,50",
        "2,50\r\nkaksi euroa, viisikymment\xE4 sentti\xE4", true },
    { "DK_Ore", kDenmark, kPointComma, "1,50", "1,50\r\nen krone og halvtreds \xF8re", false },
    { "DE_Cents", kGermany, kPointComma, "21,21",
        "21,21\r\neinundzwanzig euro und einundzwanzig cent", false },
    // Three subunit digits: the fraction counts subunits whatever its length.
    { "BO_OneDigit", kBolivia, kPointComma, "1,5", "1,5\r\nun boliviano, con quinientos pesos",
        false },
    { "BO_TwoDigits", kBolivia, kPointComma, "1,05", "1,05\r\nun boliviano, con cincuenta pesos",
        false },
    { "BO_ThreeDigits", kBolivia, kPointComma, "1,005", "1,005\r\nun boliviano, con cinco pesos",
        false },
    { "BO_FourthDigitDropped", kBolivia, kPointComma, "2,0019",
        "2,001\r\ndos bolivianos, con un peso", false },
    // A Feminine unit.
    { "HN_Feminine", kHonduras, kPointComma, "1", "1\r\nuna lempira", false },
};

// Each case is named after its name field, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyAmount, testing::ValuesIn(kAmounts),
    [](const testing::TestParamInfo<Amount>& info) { return std::string(info.param.name); });

TEST(CurrencyToWords, ReportsTheGenderLastWritten)
{
    // The gender reported is that of the last name written. 21 ends on the Feminine lempira. With
    // 21,00 the zero fraction adds nothing, so it stays Feminine. 21,01 ends on the Masculine
    // centavo. 2.1 is misplaced under point-comma, yet the unit's Feminine is still reported.
    EXPECT_EQ(convert(kHonduras, kPointComma, "21").gender, lq::Feminine);
    EXPECT_EQ(convert(kHonduras, kPointComma, "21,00").gender, lq::Feminine);
    EXPECT_EQ(convert(kHonduras, kPointComma, "21,01").gender, lq::Masculine);
    EXPECT_EQ(convert(kHonduras, kPointComma, "2.1").gender, lq::Feminine); // misplaced
}

} // namespace
