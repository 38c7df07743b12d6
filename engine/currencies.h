#pragma once
// Currencies by ISO 4217 code, their names in every language, and the words
// of an amount in a currency chosen apart from the language: an English
// invoice in euros, a German one in US dollars.
//
// The engine API:
//
//   CurrencyId                   a currency; kCurrencyIdentities holds its ISO
//                                4217 code, the name the currency list shows and
//                                its subunit digits (ISO 4217's minor unit)
//   CurrencyByCode("usd")        the currency of a code, in any case
//   CountryCurrency(country)     the currency a country of the country list pays
//                                in today (its own amounts keep their own texts)
//   NamesOf(currency, language)  the unit and subunit names in the language,
//                                singular and plural, with the gender column each
//                                count is written in
//   CardinalPlural(language, n)  the plural category of a count of n: which form
//                                of a name follows it
//   AmountWords(...)             the words of an amount already read
//   ConvertTypedAmount(typed, currency, lang, sep)   (typed_number.h) a typed
//                                amount read strictly, echoed in the language's
//                                format and written in words
//
// The words of an amount are the composer's words for the whole units in the
// unit's gender column, the unit name in the form the count's plural category
// asks for, and, when the subunits are not zero, the language's connector, the
// subunits' words in their gender column and the subunit name. A whole number
// of millions puts the language's "of" before the unit name where its grammar
// does (un millón de euros, un million d'euros, un milió d'euros). The names
// are single-byte text in the language's code page (CodePageForLanguage).
//
// A currency with no subunit digits (the yen, the CFA francs) takes no
// fraction: a typed amount with digits after the decimal separator is refused.
//
// For example, a German invoice in US dollars:
//
//   lq::Idioma german {};
//   lq::LoadLanguage(german, lq::Index(lq::LanguageId::German));
//   const lq::TypedAnswer a = lq::ConvertTypedAmount(
//       "1.234,50", *lq::CurrencyByCode("USD"), german, lq::Separators { '.', ',' });
//   // a.echo "1.234,50"; a.words, shown through CodePageForLanguage:
//   // "eintausendzweihundertvierunddreißig US-Dollar und fünfzig Cent"

#include "identities.h"
#include "idioma.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lq {

enum class CurrencyId : std::uint8_t {
    Kwanza,
    ArgentinePeso,
    AustralianDollar,
    BarbadosDollar,
    BahrainiDinar,
    BurundianFranc,
    Boliviano,
    BrazilianReal,
    BahamianDollar,
    BelizeDollar,
    CanadianDollar,
    CongoleseFranc,
    SwissFranc,
    ChileanPeso,
    Renminbi,
    ColombianPeso,
    CostaRicanColon,
    CubanPeso,
    CapeVerdeanEscudo,
    CzechKoruna,
    DjiboutianFranc,
    DanishKrone,
    DominicanPeso,
    Euro,
    FijianDollar,
    PoundSterling,
    GuineanFranc,
    Quetzal,
    GuyaneseDollar,
    Lempira,
    Gourde,
    Forint,
    IndianRupee,
    JamaicanDollar,
    Yen,
    KenyanShilling,
    ComorianFranc,
    LiberianDollar,
    Ariary,
    MexicanPeso,
    Metical,
    NamibianDollar,
    Cordoba,
    NorwegianKrone,
    NewZealandDollar,
    Balboa,
    Sol,
    PhilippinePeso,
    Zloty,
    Guarani,
    Ruble,
    RwandanFranc,
    SolomonIslandsDollar,
    SwedishKrona,
    SingaporeDollar,
    Dobra,
    TurkishLira,
    TrinidadAndTobagoDollar,
    TanzanianShilling,
    UgandanShilling,
    UsDollar,
    UruguayanPeso,
    Bolivar,
    CentralAfricanCfaFranc,
    EastCaribbeanDollar,
    WestAfricanCfaFranc,
    Rand,
    ZimbabweDollar,
};

// The hundredth (or thousandth) part of a unit, named alike in a language for
// every currency that has it: "cent" for the dollars, "centavo" for the pesos.
enum class Subunit : std::uint8_t {
    None, // no subunit digits
    EuroCent,
    Cent,
    Centavo,
    SpanishCentimo, // the céntimo of the sol, the colón, the bolívar
    PortugueseCentimo, // the cêntimo of the kwanza and the dobra
    Centesimo, // the centésimo of the balboa and the Uruguayan peso
    Centime,
    Rappen, // the Swiss franc's: Rappen, centime, centesimo
    Penny,
    Ore, // the Danish and Norwegian øre
    SwedishOre,
    Filler,
    Fen,
    Paisa,
    Grosz,
    Haler,
    Kopek,
    Kurus,
    Fils,
};
// The number of kinds: one more than the last one.
inline constexpr std::uint8_t kSubunitCount = static_cast<std::uint8_t>(Subunit::Fils) + 1;

struct CurrencyIdentity {
    CurrencyId id;
    std::string_view code; // ISO 4217 alphabetic code
    std::string_view name; // as the currency list shows it (English)
    std::uint8_t subunitDigits; // digits after the decimal separator: 0, 2 or 3
    Subunit subunit;
};

// In the order of the codes. The digits are ISO 4217's minor unit, but for the
// ariary: its iraimbilanja is a fifth of it, which no decimal fraction names,
// so an ariary amount is whole.
// clang-format off
inline constexpr CurrencyIdentity kCurrencyIdentities[] = {
    { CurrencyId::Kwanza, "AOA", "Angolan kwanza", 2, Subunit::PortugueseCentimo },
    { CurrencyId::ArgentinePeso, "ARS", "Argentine peso", 2, Subunit::Centavo },
    { CurrencyId::AustralianDollar, "AUD", "Australian dollar", 2, Subunit::Cent },
    { CurrencyId::BarbadosDollar, "BBD", "Barbadian dollar", 2, Subunit::Cent },
    { CurrencyId::BahrainiDinar, "BHD", "Bahraini dinar", 3, Subunit::Fils },
    { CurrencyId::BurundianFranc, "BIF", "Burundian franc", 0, Subunit::None },
    { CurrencyId::Boliviano, "BOB", "Bolivian boliviano", 2, Subunit::Centavo },
    { CurrencyId::BrazilianReal, "BRL", "Brazilian real", 2, Subunit::Centavo },
    { CurrencyId::BahamianDollar, "BSD", "Bahamian dollar", 2, Subunit::Cent },
    { CurrencyId::BelizeDollar, "BZD", "Belize dollar", 2, Subunit::Cent },
    { CurrencyId::CanadianDollar, "CAD", "Canadian dollar", 2, Subunit::Cent },
    { CurrencyId::CongoleseFranc, "CDF", "Congolese franc", 2, Subunit::Centime },
    { CurrencyId::SwissFranc, "CHF", "Swiss franc", 2, Subunit::Rappen },
    { CurrencyId::ChileanPeso, "CLP", "Chilean peso", 0, Subunit::None },
    { CurrencyId::Renminbi, "CNY", "Chinese yuan", 2, Subunit::Fen },
    { CurrencyId::ColombianPeso, "COP", "Colombian peso", 2, Subunit::Centavo },
    { CurrencyId::CostaRicanColon, "CRC", "Costa Rican col\xF3n", 2, Subunit::SpanishCentimo },
    { CurrencyId::CubanPeso, "CUP", "Cuban peso", 2, Subunit::Centavo },
    { CurrencyId::CapeVerdeanEscudo, "CVE", "Cape Verdean escudo", 2, Subunit::Centavo },
    { CurrencyId::CzechKoruna, "CZK", "Czech koruna", 2, Subunit::Haler },
    { CurrencyId::DjiboutianFranc, "DJF", "Djiboutian franc", 0, Subunit::None },
    { CurrencyId::DanishKrone, "DKK", "Danish krone", 2, Subunit::Ore },
    { CurrencyId::DominicanPeso, "DOP", "Dominican peso", 2, Subunit::Centavo },
    { CurrencyId::Euro, "EUR", "euro", 2, Subunit::EuroCent },
    { CurrencyId::FijianDollar, "FJD", "Fijian dollar", 2, Subunit::Cent },
    { CurrencyId::PoundSterling, "GBP", "pound sterling", 2, Subunit::Penny },
    { CurrencyId::GuineanFranc, "GNF", "Guinean franc", 0, Subunit::None },
    { CurrencyId::Quetzal, "GTQ", "Guatemalan quetzal", 2, Subunit::Centavo },
    { CurrencyId::GuyaneseDollar, "GYD", "Guyanese dollar", 2, Subunit::Cent },
    { CurrencyId::Lempira, "HNL", "Honduran lempira", 2, Subunit::Centavo },
    { CurrencyId::Gourde, "HTG", "Haitian gourde", 2, Subunit::Centime },
    { CurrencyId::Forint, "HUF", "Hungarian forint", 2, Subunit::Filler },
    { CurrencyId::IndianRupee, "INR", "Indian rupee", 2, Subunit::Paisa },
    { CurrencyId::JamaicanDollar, "JMD", "Jamaican dollar", 2, Subunit::Cent },
    { CurrencyId::Yen, "JPY", "Japanese yen", 0, Subunit::None },
    { CurrencyId::KenyanShilling, "KES", "Kenyan shilling", 2, Subunit::Cent },
    { CurrencyId::ComorianFranc, "KMF", "Comorian franc", 0, Subunit::None },
    { CurrencyId::LiberianDollar, "LRD", "Liberian dollar", 2, Subunit::Cent },
    { CurrencyId::Ariary, "MGA", "Malagasy ariary", 0, Subunit::None },
    { CurrencyId::MexicanPeso, "MXN", "Mexican peso", 2, Subunit::Centavo },
    { CurrencyId::Metical, "MZN", "Mozambican metical", 2, Subunit::Centavo },
    { CurrencyId::NamibianDollar, "NAD", "Namibian dollar", 2, Subunit::Cent },
    { CurrencyId::Cordoba, "NIO", "Nicaraguan c\xF3rdoba", 2, Subunit::Centavo },
    { CurrencyId::NorwegianKrone, "NOK", "Norwegian krone", 2, Subunit::Ore },
    { CurrencyId::NewZealandDollar, "NZD", "New Zealand dollar", 2, Subunit::Cent },
    { CurrencyId::Balboa, "PAB", "Panamanian balboa", 2, Subunit::Centesimo },
    { CurrencyId::Sol, "PEN", "Peruvian sol", 2, Subunit::SpanishCentimo },
    { CurrencyId::PhilippinePeso, "PHP", "Philippine peso", 2, Subunit::Centavo },
    { CurrencyId::Zloty, "PLN", "Polish zloty", 2, Subunit::Grosz },
    { CurrencyId::Guarani, "PYG", "Paraguayan guarani", 0, Subunit::None },
    { CurrencyId::Ruble, "RUB", "Russian ruble", 2, Subunit::Kopek },
    { CurrencyId::RwandanFranc, "RWF", "Rwandan franc", 0, Subunit::None },
    { CurrencyId::SolomonIslandsDollar, "SBD", "Solomon Islands dollar", 2, Subunit::Cent },
    { CurrencyId::SwedishKrona, "SEK", "Swedish krona", 2, Subunit::SwedishOre },
    { CurrencyId::SingaporeDollar, "SGD", "Singapore dollar", 2, Subunit::Cent },
    { CurrencyId::Dobra, "STN", "S\xE3o Tom\xE9 and Pr\xEDncipe dobra", 2,
        Subunit::PortugueseCentimo },
    { CurrencyId::TurkishLira, "TRY", "Turkish lira", 2, Subunit::Kurus },
    { CurrencyId::TrinidadAndTobagoDollar, "TTD", "Trinidad and Tobago dollar", 2, Subunit::Cent },
    { CurrencyId::TanzanianShilling, "TZS", "Tanzanian shilling", 2, Subunit::Cent },
    { CurrencyId::UgandanShilling, "UGX", "Ugandan shilling", 0, Subunit::None },
    { CurrencyId::UsDollar, "USD", "US dollar", 2, Subunit::Cent },
    { CurrencyId::UruguayanPeso, "UYU", "Uruguayan peso", 2, Subunit::Centesimo },
    { CurrencyId::Bolivar, "VES", "Venezuelan bol\xEDvar", 2, Subunit::SpanishCentimo },
    { CurrencyId::CentralAfricanCfaFranc, "XAF", "Central African CFA franc", 0, Subunit::None },
    { CurrencyId::EastCaribbeanDollar, "XCD", "East Caribbean dollar", 2, Subunit::Cent },
    { CurrencyId::WestAfricanCfaFranc, "XOF", "West African CFA franc", 0, Subunit::None },
    { CurrencyId::Rand, "ZAR", "South African rand", 2, Subunit::Cent },
    { CurrencyId::ZimbabweDollar, "ZWL", "Zimbabwean dollar", 2, Subunit::Cent },
};
// clang-format on
static_assert(InIndexOrder(kCurrencyIdentities));

inline constexpr std::uint8_t kCurrencyCount = std::size(kCurrencyIdentities);

constexpr std::uint8_t Index(CurrencyId id) { return static_cast<std::uint8_t>(id); }

constexpr const CurrencyIdentity& Identity(CurrencyId id) { return kCurrencyIdentities[Index(id)]; }

// The currency of an ISO 4217 code, letters in any case.
std::optional<CurrencyId> CurrencyByCode(std::string_view code);

// The currency a country of the country list pays in today, for a country
// index below kCountryCount (nullopt beyond). Where the country table still
// names a retired currency (the sucre, the zaire, the franc of Monaco...), this
// is the one that replaced it.
std::optional<CurrencyId> CountryCurrency(std::uint8_t country);

// A currency's names in one language: single-byte text in the language's code
// page, without leading spaces. The subunit names are empty for a currency
// without subunit digits.
struct CurrencyNames {
    std::string_view unitOne; // after a count whose plural category is "one"
    std::string_view unitMany; // after any other count
    Gender unitGender; // the column the whole units are written in
    std::string_view subunitOne;
    std::string_view subunitMany;
    Gender subunitGender;
    int subunitDigits;
};

// The names of a currency in a language of index below kLanguageCount; any
// other index throws std::out_of_range.
CurrencyNames NamesOf(CurrencyId currency, std::uint8_t language);

// The plural categories of CLDR that choose between a name's forms: "one"
// takes the singular; "many" (a whole number of millions in the Romance
// languages) takes the plural after the language's "of"; "other" the plural.
enum class PluralCategory : std::uint8_t { One, Many, Other };

// The category of a whole count of `n` in a language (a negative count goes by
// its magnitude): "one" for 1, and for 0 too in French and Brazilian
// Portuguese; none in Japanese, which has one form.
PluralCategory CardinalPlural(std::uint8_t language, std::uint64_t n);

// Writes into `out` (cleared first) the words of an amount of `units` whole
// units (a magnitude up to 999,999,999,999,999) and `fraction`, the subunit
// digits as typed: decimal digits only, as many as the currency's subunit
// digits or fewer, which count as if padded with zeros ("5" is fifty cents);
// digits beyond are not read. ReadTypedAmount gives both.
void AmountWords(std::string& out, std::int64_t units, std::string_view fraction,
    CurrencyId currency, const Idioma& lang);

} // namespace lq
