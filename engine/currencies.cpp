#include "currencies.h"

#include "currency_names.h"
#include "numwords.h"
#include "text_field.h"

#include <stdexcept>

namespace lq {

namespace {

using enum CurrencyId;
using enum CountryId;

struct CountryCurrencyRow {
    CountryId id;
    CurrencyId currency;
};

// The currency each country of the country list pays in today. Where the
// country table names another: Ecuador's sucre and El Salvador's colon gave way
// to the US dollar (2000, 2001), the zaire to the Congolese franc (1997), the
// franc of Monaco and the lira of San Marino to the euro (2002), the Malagasy
// franc to the ariary (2005); Angola's kwanza has had cêntimos since 1999,
// São Tomé's dobra was renewed as STN (2018) and Venezuela's bolívar as VES
// (2018). Tuvalu pays in Australian dollars, Puerto Rico in US dollars,
// Liechtenstein in Swiss francs. Zimbabwe's dollar (ZWL) is the last it had
// beside the US dollar.
// clang-format off
constexpr CountryCurrencyRow kCountryCurrencies[kCountryCount] = {
    { Andorra, Euro }, { Angola, Kwanza }, { AntiguaAndBarbuda, EastCaribbeanDollar },
    { Argentina, ArgentinePeso }, { Australia, AustralianDollar }, { Austria, Euro },
    { Bahamas, BahamianDollar }, { Barbados, BarbadosDollar }, { Belgium, Euro },
    { Belize, BelizeDollar }, { Benin, WestAfricanCfaFranc }, { Bolivia, Boliviano },
    { Brazil, BrazilianReal }, { BurkinaFaso, WestAfricanCfaFranc }, { Burundi, BurundianFranc },
    { Canada, CanadianDollar }, { CapeVerde, CapeVerdeanEscudo },
    { CentralAfricanRepublic, CentralAfricanCfaFranc }, { Chile, ChileanPeso },
    { Colombia, ColombianPeso }, { Comoros, ComorianFranc }, { Congo, CongoleseFranc },
    { CostaRica, CostaRicanColon }, { Cuba, CubanPeso }, { Denmark, DanishKrone },
    { Djibouti, DjiboutianFranc }, { Dominica, EastCaribbeanDollar },
    { DominicanRepublic, DominicanPeso }, { Ecuador, UsDollar }, { ElSalvador, UsDollar },
    { EquatorialGuinea, CentralAfricanCfaFranc }, { Fiji, FijianDollar }, { Finland, Euro },
    { France, Euro }, { Gabon, CentralAfricanCfaFranc }, { Germany, Euro },
    { Grenada, EastCaribbeanDollar }, { Guatemala, Quetzal }, { Guinea, GuineanFranc },
    { GuineaBissau, WestAfricanCfaFranc }, { Guyana, GuyaneseDollar }, { Haiti, Gourde },
    { Honduras, Lempira }, { Hungary, Forint }, { Ireland, Euro }, { Italy, Euro },
    { IvoryCoast, WestAfricanCfaFranc }, { Jamaica, JamaicanDollar }, { Japan, Yen },
    { Kenya, KenyanShilling }, { Liberia, LiberianDollar }, { Liechtenstein, SwissFranc },
    { Luxembourg, Euro }, { Madagascar, Ariary }, { Mali, WestAfricanCfaFranc },
    { Mexico, MexicanPeso }, { Monaco, Euro }, { Mozambique, Metical },
    { Namibia, NamibianDollar }, { Netherlands, Euro }, { NewZealand, NewZealandDollar },
    { Nicaragua, Cordoba }, { Niger, WestAfricanCfaFranc }, { Norway, NorwegianKrone },
    { Panama, Balboa }, { Paraguay, Guarani }, { Peru, Sol }, { Philippines, PhilippinePeso },
    { Portugal, Euro }, { PuertoRico, UsDollar }, { Rwanda, RwandanFranc },
    { SanMarino, Euro }, { SaoTomeAndPrincipe, Dobra }, { Senegal, WestAfricanCfaFranc },
    { Singapore, SingaporeDollar }, { SolomonIslands, SolomonIslandsDollar },
    { SouthAfrica, Rand }, { Spain, Euro }, { StKittsAndNevis, EastCaribbeanDollar },
    { StLucia, EastCaribbeanDollar }, { StVincentAndGrenadines, EastCaribbeanDollar },
    { Sweden, SwedishKrona }, { Switzerland, SwissFranc }, { Tanzania, TanzanianShilling },
    { Togo, WestAfricanCfaFranc }, { TrinidadAndTobago, TrinidadAndTobagoDollar },
    { Tuvalu, AustralianDollar }, { Uganda, UgandanShilling }, { UnitedKingdom, PoundSterling },
    { UnitedStates, UsDollar }, { Uruguay, UruguayanPeso }, { Venezuela, Bolivar },
    { Zimbabwe, ZimbabweDollar },
};
// clang-format on
static_assert(InIndexOrder(kCountryCurrencies));

std::uint64_t magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The "of" that stands between a whole number of millions and the unit name
// (un millón de euros, due milioni di euro), in the languages whose plural
// rules have the category "many" for it. French and Catalan elide it before a
// vowel (un million d'euros, un milió d'euros).
struct MillionsOf {
    std::string_view word;
    bool elides;
};

MillionsOf millionsOf(std::uint8_t language)
{
    switch (static_cast<LanguageId>(language)) {
    case LanguageId::Catalan:
    case LanguageId::French:
        return { " de", true };
    case LanguageId::Italian:
        return { " di", false };
    case LanguageId::PortugueseBr:
    case LanguageId::PortuguesePt:
    case LanguageId::Spanish:
        return { " de", false };
    default:
        return { {}, false };
    }
}

bool isVowel(char c)
{
    constexpr std::string_view kVowels
        = "aeiouAEIOU\xE0\xE1\xE2\xE8\xE9\xEA\xEC\xED\xEE\xF2\xF3\xF4"
          "\xF9\xFA\xFB\xC0\xC1\xC8\xC9\xCD\xD2\xD3\xDA";
    return kVowels.find(c) != std::string_view::npos;
}

// Whether a name begins with a vowel sound that elides "de": a vowel letter,
// but not an i or u that glides into the vowel after it (de iuans, de yens).
bool elidesBefore(std::string_view name)
{
    if (name.empty() || !isVowel(name[0]))
        return false;
    const char c = name[0];
    const bool glide
        = (c == 'i' || c == 'u' || c == 'I' || c == 'U') && name.size() > 1 && isVowel(name[1]);
    return !glide;
}

// Appends a name after the words of a count of n: one of its two forms, with
// a space or the language's "of" before it.
void appendName(std::string& out, std::uint8_t language, std::uint64_t n, std::string_view one,
    std::string_view many)
{
    const PluralCategory category = CardinalPlural(language, n);
    const std::string_view name = category == PluralCategory::One ? one : many;
    if (category == PluralCategory::Many) {
        const MillionsOf of = millionsOf(language);
        if (of.elides && elidesBefore(name)) {
            out += " d'";
            out += name;
            return;
        }
        out += of.word;
    }
    out += ' ';
    out += name;
}

} // namespace

std::optional<CurrencyId> CurrencyByCode(std::string_view code)
{
    for (const CurrencyIdentity& c : kCurrencyIdentities)
        if (EqualsIgnoringCase(code, c.code))
            return c.id;
    return std::nullopt;
}

std::optional<CurrencyId> CountryCurrency(std::uint8_t country)
{
    if (country >= kCountryCount)
        return std::nullopt;
    return kCountryCurrencies[country].currency;
}

CurrencyNames NamesOf(CurrencyId currency, std::uint8_t language)
{
    if (language >= kLanguageCount || Index(currency) >= kCurrencyCount)
        throw std::out_of_range("no currency names for language " + std::to_string(language)
            + " and currency " + std::to_string(Index(currency)));
    const CurrencyIdentity& identity = Identity(currency);
    const detail::NameForms unit = detail::UnitNames(currency, language);
    const detail::NameForms subunit = detail::SubunitNames(identity.subunit, language);
    return { unit.one, unit.many, unit.gender, subunit.one, subunit.many, subunit.gender,
        identity.subunitDigits };
}

PluralCategory CardinalPlural(std::uint8_t language, std::uint64_t n)
{
    const bool millions = n != 0 && n % 1'000'000 == 0;
    switch (static_cast<LanguageId>(language)) {
    case LanguageId::Japanese:
        return PluralCategory::Other;
    case LanguageId::French:
    case LanguageId::PortugueseBr:
        return n <= 1  ? PluralCategory::One
            : millions ? PluralCategory::Many
                       : PluralCategory::Other;
    case LanguageId::Catalan:
    case LanguageId::Italian:
    case LanguageId::PortuguesePt:
    case LanguageId::Spanish:
        return n == 1  ? PluralCategory::One
            : millions ? PluralCategory::Many
                       : PluralCategory::Other;
    default:
        return n == 1 ? PluralCategory::One : PluralCategory::Other;
    }
}

void AmountWords(std::string& out, std::int64_t units, std::string_view fraction,
    CurrencyId currency, const Idioma& lang)
{
    const CurrencyNames names = NamesOf(currency, lang.Id);
    NumberToWords(out, units, lang, names.unitGender);
    appendName(out, lang.Id, magnitude(units), names.unitOne, names.unitMany);

    // The fraction counts subunits whatever its length: "5" is fifty cents.
    std::int64_t subunits = 0;
    for (int i = 0; i < names.subunitDigits; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        subunits = subunits * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
    }
    if (subunits == 0)
        return;
    out += FieldText(lang.Connector);
    std::string words;
    NumberToWords(words, subunits, lang, names.subunitGender);
    out += words;
    appendName(
        out, lang.Id, static_cast<std::uint64_t>(subunits), names.subunitOne, names.subunitMany);
}

} // namespace lq
