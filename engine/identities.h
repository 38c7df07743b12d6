#pragma once
// The languages and countries that the word and country tables hold, each
// named once: its index (the order of the tables and of the program's lists,
// which saved settings store), the name its list shows, and the standard tag
// by which other programs name it: a BCP 47 language tag, an ISO 3166-1
// alpha-2 country code. The counts of languages and countries are the sizes
// of these tables.
//
// Doubtful codes, decided so:
// - "Congo" pays in zaires, the currency of Zaire, which is now the
//   Democratic Republic of the Congo: CD. (The Republic of the Congo, CG,
//   pays in CFA francs.)
// - "United Kingdom" is GB, its ISO code; "UK" is only reserved.
// - Japanese is written in Latin letters: ja-Latn, and plain "ja" finds it.
// - Norwegian is Bokmal: nb, and the macrolanguage "no" finds it.
// - English (US) answers to plain "en"; no other language shares a tag
//   without its region ("pt" alone names no language).

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace lq {

enum class LanguageId : std::uint8_t {
    Catalan,
    Danish,
    Dutch,
    EnglishGB,
    EnglishUS,
    Esperanto,
    Finnish,
    French,
    German,
    Hungarian,
    Italian,
    Japanese,
    Norwegian,
    PortugueseBr,
    PortuguesePt,
    Spanish,
    Swedish,
};

struct LanguageIdentity {
    LanguageId id;
    std::string_view name; // as the language list shows it
    std::string_view tag; // BCP 47
    std::string_view shortTag; // a shorter tag that also names it, or empty
};

// clang-format off
inline constexpr LanguageIdentity kLanguageIdentities[] = {
    { LanguageId::Catalan, "Catalan", "ca", "" },
    { LanguageId::Danish, "Danish", "da", "" },
    { LanguageId::Dutch, "Dutch", "nl", "" },
    { LanguageId::EnglishGB, "English (GB)", "en-GB", "" },
    { LanguageId::EnglishUS, "English (US)", "en-US", "en" },
    { LanguageId::Esperanto, "Esperanto", "eo", "" },
    { LanguageId::Finnish, "Finnish", "fi", "" },
    { LanguageId::French, "French", "fr", "" },
    { LanguageId::German, "German", "de", "" },
    { LanguageId::Hungarian, "Hungarian", "hu", "" },
    { LanguageId::Italian, "Italian", "it", "" },
    { LanguageId::Japanese, "Japanese", "ja-Latn", "ja" },
    { LanguageId::Norwegian, "Norwegian", "nb", "no" },
    { LanguageId::PortugueseBr, "Portuguese (Br)", "pt-BR", "" },
    { LanguageId::PortuguesePt, "Portuguese (Pt)", "pt-PT", "" },
    { LanguageId::Spanish, "Spanish", "es", "" },
    { LanguageId::Swedish, "Swedish", "sv", "" },
};
// clang-format on

inline constexpr std::uint8_t kLanguageCount = std::size(kLanguageIdentities);

enum class CountryId : std::uint8_t {
    Andorra,
    Angola,
    AntiguaAndBarbuda,
    Argentina,
    Australia,
    Austria,
    Bahamas,
    Barbados,
    Belgium,
    Belize,
    Benin,
    Bolivia,
    Brazil,
    BurkinaFaso,
    Burundi,
    Canada,
    CapeVerde,
    CentralAfricanRepublic,
    Chile,
    Colombia,
    Comoros,
    Congo,
    CostaRica,
    Cuba,
    Denmark,
    Djibouti,
    Dominica,
    DominicanRepublic,
    Ecuador,
    ElSalvador,
    EquatorialGuinea,
    Fiji,
    Finland,
    France,
    Gabon,
    Germany,
    Grenada,
    Guatemala,
    Guinea,
    GuineaBissau,
    Guyana,
    Haiti,
    Honduras,
    Hungary,
    Ireland,
    Italy,
    IvoryCoast,
    Jamaica,
    Japan,
    Kenya,
    Liberia,
    Liechtenstein,
    Luxembourg,
    Madagascar,
    Mali,
    Mexico,
    Monaco,
    Mozambique,
    Namibia,
    Netherlands,
    NewZealand,
    Nicaragua,
    Niger,
    Norway,
    Panama,
    Paraguay,
    Peru,
    Philippines,
    Portugal,
    PuertoRico,
    Rwanda,
    SanMarino,
    SaoTomeAndPrincipe,
    Senegal,
    Singapore,
    SolomonIslands,
    SouthAfrica,
    Spain,
    StKittsAndNevis,
    StLucia,
    StVincentAndGrenadines,
    Sweden,
    Switzerland,
    Tanzania,
    Togo,
    TrinidadAndTobago,
    Tuvalu,
    Uganda,
    UnitedKingdom,
    UnitedStates,
    Uruguay,
    Venezuela,
    Zimbabwe,
};

struct CountryIdentity {
    CountryId id;
    std::string_view name; // as the country list shows it (Windows-1252)
    std::string_view code; // ISO 3166-1 alpha-2
};

// clang-format off
inline constexpr CountryIdentity kCountryIdentities[] = {
    { CountryId::Andorra, "Andorra", "AD" },
    { CountryId::Angola, "Angola", "AO" },
    { CountryId::AntiguaAndBarbuda, "Antigua and Barbuda", "AG" },
    { CountryId::Argentina, "Argentina", "AR" },
    { CountryId::Australia, "Australia", "AU" },
    { CountryId::Austria, "Austria", "AT" },
    { CountryId::Bahamas, "Bahamas", "BS" },
    { CountryId::Barbados, "Barbados", "BB" },
    { CountryId::Belgium, "Belgium", "BE" },
    { CountryId::Belize, "Belize", "BZ" },
    { CountryId::Benin, "Benin", "BJ" },
    { CountryId::Bolivia, "Bolivia", "BO" },
    { CountryId::Brazil, "Brazil", "BR" },
    { CountryId::BurkinaFaso, "Burkina Faso", "BF" },
    { CountryId::Burundi, "Burundi", "BI" },
    { CountryId::Canada, "Canada", "CA" },
    { CountryId::CapeVerde, "Cape Verde", "CV" },
    { CountryId::CentralAfricanRepublic, "Central African Republic", "CF" },
    { CountryId::Chile, "Chile", "CL" },
    { CountryId::Colombia, "Colombia", "CO" },
    { CountryId::Comoros, "Comoros", "KM" },
    { CountryId::Congo, "Congo", "CD" },
    { CountryId::CostaRica, "Costa Rica", "CR" },
    { CountryId::Cuba, "Cuba", "CU" },
    { CountryId::Denmark, "Denmark", "DK" },
    { CountryId::Djibouti, "Djibouti", "DJ" },
    { CountryId::Dominica, "Dominica", "DM" },
    { CountryId::DominicanRepublic, "Dominican Republic", "DO" },
    { CountryId::Ecuador, "Ecuador", "EC" },
    { CountryId::ElSalvador, "El Salvador", "SV" },
    { CountryId::EquatorialGuinea, "Equatorial Guinea", "GQ" },
    { CountryId::Fiji, "Fiji", "FJ" },
    { CountryId::Finland, "Finland", "FI" },
    { CountryId::France, "France", "FR" },
    { CountryId::Gabon, "Gabon", "GA" },
    { CountryId::Germany, "Germany", "DE" },
    { CountryId::Grenada, "Grenada", "GD" },
    { CountryId::Guatemala, "Guatemala", "GT" },
    { CountryId::Guinea, "Guinea", "GN" },
    { CountryId::GuineaBissau, "Guinea-Bissau", "GW" },
    { CountryId::Guyana, "Guyana", "GY" },
    { CountryId::Haiti, "Haiti", "HT" },
    { CountryId::Honduras, "Honduras", "HN" },
    { CountryId::Hungary, "Hungary", "HU" },
    { CountryId::Ireland, "Ireland", "IE" },
    { CountryId::Italy, "Italy", "IT" },
    { CountryId::IvoryCoast, "Ivory Coast", "CI" },
    { CountryId::Jamaica, "Jamaica", "JM" },
    { CountryId::Japan, "Japan", "JP" },
    { CountryId::Kenya, "Kenya", "KE" },
    { CountryId::Liberia, "Liberia", "LR" },
    { CountryId::Liechtenstein, "Liechtenstein", "LI" },
    { CountryId::Luxembourg, "Luxembourg", "LU" },
    { CountryId::Madagascar, "Madagascar", "MG" },
    { CountryId::Mali, "Mali", "ML" },
    { CountryId::Mexico, "Mexico", "MX" },
    { CountryId::Monaco, "Monaco", "MC" },
    { CountryId::Mozambique, "Mozambique", "MZ" },
    { CountryId::Namibia, "Namibia", "NA" },
    { CountryId::Netherlands, "Netherlands", "NL" },
    { CountryId::NewZealand, "New Zealand", "NZ" },
    { CountryId::Nicaragua, "Nicaragua", "NI" },
    { CountryId::Niger, "Niger", "NE" },
    { CountryId::Norway, "Norway", "NO" },
    { CountryId::Panama, "Panama", "PA" },
    { CountryId::Paraguay, "Paraguay", "PY" },
    { CountryId::Peru, "Peru", "PE" },
    { CountryId::Philippines, "Philippines", "PH" },
    { CountryId::Portugal, "Portugal", "PT" },
    { CountryId::PuertoRico, "Puerto Rico", "PR" },
    { CountryId::Rwanda, "Rwanda", "RW" },
    { CountryId::SanMarino, "San Marino", "SM" },
    { CountryId::SaoTomeAndPrincipe, "Sao Tome and Principe", "ST" },
    { CountryId::Senegal, "Senegal", "SN" },
    { CountryId::Singapore, "Singapore", "SG" },
    { CountryId::SolomonIslands, "Solomon Islands", "SB" },
    { CountryId::SouthAfrica, "South Africa", "ZA" },
    { CountryId::Spain, "Spain", "ES" },
    { CountryId::StKittsAndNevis, "St. Kitts and Nevis", "KN" },
    { CountryId::StLucia, "St. Lucia", "LC" },
    { CountryId::StVincentAndGrenadines, "St. Vincent and the Grenadines", "VC" },
    { CountryId::Sweden, "Sweden", "SE" },
    { CountryId::Switzerland, "Switzerland", "CH" },
    { CountryId::Tanzania, "Tanzania", "TZ" },
    { CountryId::Togo, "Togo", "TG" },
    { CountryId::TrinidadAndTobago, "Trinidad and Tobago", "TT" },
    { CountryId::Tuvalu, "Tuvalu", "TV" },
    { CountryId::Uganda, "Uganda", "UG" },
    { CountryId::UnitedKingdom, "United Kingdom", "GB" },
    { CountryId::UnitedStates, "United States", "US" },
    { CountryId::Uruguay, "Uruguay", "UY" },
    { CountryId::Venezuela, "Venezuela", "VE" },
    { CountryId::Zimbabwe, "Zimbabwe", "ZW" },
};
// clang-format on

inline constexpr std::uint8_t kCountryCount = std::size(kCountryIdentities);

// Names that the country list showed misspelt in earlier releases: a country
// given by one of them is still found, so that no script that names it breaks.
struct FormerCountryName {
    CountryId id;
    std::string_view name;
};
inline constexpr FormerCountryName kFormerCountryNames[] = {
    { .id = CountryId::ElSalvador, .name = "El salvador" },
    { .id = CountryId::GuineaBissau, .name = "Guinea Bissau" },
    { .id = CountryId::StVincentAndGrenadines, .name = "St. Vicent and Grenadines" },
};

// Whether every row of a table stands at the index its id names, so that the
// enum, the table and the tables ordered like it cannot drift apart.
template <typename Row, std::size_t N> constexpr bool InIndexOrder(const Row (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].id) != i)
            return false;
    return true;
}
static_assert(InIndexOrder(kLanguageIdentities));
static_assert(InIndexOrder(kCountryIdentities));

// The index of a language or country in the tables and lists (the number
// saved settings store).
constexpr std::uint8_t Index(LanguageId id) { return static_cast<std::uint8_t>(id); }
constexpr std::uint8_t Index(CountryId id) { return static_cast<std::uint8_t>(id); }

// Whether two names are the same but for the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Names of the language list, in index order; empty for an index beyond it.
std::string_view LanguageName(std::uint8_t index);

// Names of the country list, in index order; empty for an index beyond it.
std::string_view CountryName(std::uint8_t index);

// The language a BCP 47 tag names, found as RFC 4647's lookup finds it: the
// whole tag, then the tag with its last subtag dropped, and so on ("de-AT"
// and "de-Latn-AT" find German, "en-AU" English (US), "pt" nothing). Letters
// in any case; "_" stands for "-" ("pt_BR").
std::optional<std::uint8_t> LanguageByTag(std::string_view tag);

// The country an ISO 3166-1 alpha-2 code names, in any case.
std::optional<std::uint8_t> CountryByCode(std::string_view code);

// The country that a former name (kFormerCountryNames) names, in any case.
std::optional<std::uint8_t> CountryByFormerName(std::string_view name);

} // namespace lq
