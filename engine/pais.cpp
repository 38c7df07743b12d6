/*
 * Supplies the currency settings of each country: a compile-time table holds one row per country,
 * and LoadCurrency picks a row by its position and passes its fields to FillCurrency, which copies
 * them into the caller's Pais record. FillCurrency can also be called directly with values that
 * are in no row. The static_assert after the table checks, at compile time, that the rows stand in
 * index order, so a position and the country it names cannot drift apart unnoticed.
 */
#include "pais.h"

#include "identities.h"
#include "text_field.h"

#include <stdexcept>
#include <string>

namespace lq {

namespace {

using enum LanguageId;
using enum CountryId;

// One country as written in the table; its text arrays have exactly the widths of the matching
// Pais fields, so they bind straight to FillCurrency's array-reference parameters with no copy or
// conversion.
struct CountryRow {
    // Never copied into the record and never read by LoadCurrency, which selects a row by its
    // position alone; it serves the order check on the table.
    CountryId id;
    // Kept as the enum in the table; LoadCurrency casts it to the byte index that Pais stores.
    LanguageId language;
    // The character that groups the echoed whole part, which differs by row: ',' for the English
    // rows, '.' for many others, a blank for the French rows, and an apostrophe for two rows.
    char thousandSep;
    // Either ',' or '.' in the rows, always different from the same row's thousand separator.
    char decimalSep;
    // At most kSymbolWidth - 1 = 5 visible bytes plus the terminator; "Lux F" fills all of them.
    char symbol[kSymbolWidth];
    // Its leading space is part of the text and counts against the width of 30, leaving 29 bytes
    // for the name; " Eastern Caribbean dollars" uses 26.
    char unitOne[kUnitWidth];
    char unitMany[kUnitWidth];
    // Masculine in most rows; the rows for lempira, lira and dobra give Feminine.
    Gender unitGender;
    // Subunit names have a width of only 20, so they hold at most 19 bytes with their leading
    // space.
    char subunitOne[kSubunitWidth];
    char subunitMany[kSubunitWidth];
    // 100 in most rows; the Bolivia row gives 1000.
    std::int32_t subunitsPerUnit;
    Gender subunitGender;
};

// clang-format off
// One row per country, in the order of the country list, which each row's id
// names. Unit and subunit names keep their leading space so that they can
// follow the words directly.
constexpr CountryRow kCountries[kCountryCount] = {
    { Andorra, Catalan, '.', ',', "EUR", " euro", " euros",
        Masculine, " c\xE8ntim", " c\xE8ntims", 100, Masculine },
    { Angola, PortuguesePt, '.', ',', "K$", " kwanza", " kwanzas",
        Masculine, " lwei", " lwei", 100, Masculine },
    { AntiguaAndBarbuda, EnglishGB, ',', '.', "EC$", " E.C. dollar", " E.C. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Argentina, Spanish, '.', ',', "Arg$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Australia, EnglishGB, ',', '.', "$A", " Australian dollar", " Australian dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Austria, German, '.', ',', "EUR", " euro", " euro",
        Masculine, " cent", " cent", 100, Masculine },
    { Bahamas, EnglishUS, ',', '.', "B$", " Bahamian dollar", " Bahamian dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Barbados, EnglishUS, ',', '.', "BD$", " Barbados dollar", " Barbados dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Belgium, Dutch, '.', ',', "EUR", " euro", " euro",
        Masculine, " cent", " cent", 100, Masculine },
    { Belize, EnglishUS, ',', '.', "BZ$", " Belize dollar", " Belize dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Benin, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Bolivia, Spanish, '.', ',', "Bs", " boliviano", " bolivianos",
        Masculine, " peso", " pesos", 1000, Masculine },
    { Brazil, PortugueseBr, '.', ',', "R$", " real", " reais",
        Masculine, " centavo", " centavos", 100, Masculine },
    { BurkinaFaso, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Burundi, French, ' ', ',', "FBu", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Canada, EnglishUS, ',', '.', "Can$", " Canadian dollar", " Canadian dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { CapeVerde, PortuguesePt, '.', ',', "CV E", " escudo", " escudos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { CentralAfricanRepublic, French, ' ', ',', "CFAC", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Chile, Spanish, '.', ',', "Ch$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Colombia, Spanish, '.', ',', "Col$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Comoros, French, ' ', ',', "CF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Congo, French, ' ', ',', "NZ", " za\xEFre", " za\xEFres",
        Masculine, " centime", " centimes", 100, Masculine },
    { CostaRica, Spanish, '.', ',', "C/.", " col\xF3n", " colones",
        Masculine, " c\xE9ntimo", " c\xE9ntimos", 100, Masculine },
    { Cuba, Spanish, '.', ',', "CUP", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Denmark, Danish, '.', ',', "Dkr", " krone", " kroner",
        Masculine, " \xF8re", " \xF8re", 100, Masculine },
    { Djibouti, French, ' ', ',', "DF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Dominica, EnglishUS, ',', '.', "EC$", " E.C. dollar", " E.C. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { DominicanRepublic, Spanish, '.', ',', "RD$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Ecuador, Spanish, '.', ',', "S/.", " sucre", " sucres",
        Masculine, " centavo", " centavos", 100, Masculine },
    { ElSalvador, Spanish, '.', ',', "\xA2", " col\xF3n", " colones",
        Masculine, " centavo", " centavos", 100, Masculine },
    { EquatorialGuinea, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Fiji, EnglishUS, ',', '.', "F$", " Fiji dollar", " Fiji dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Finland, Finnish, ' ', ',', "EUR", " euro", " euroa",
        Masculine, " sentti", " sentti\xE4", 100, Masculine },
    { France, French, ' ', ',', "EUR", " euro", " euros",
        Masculine, " cent", " cents", 100, Masculine },
    { Gabon, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Germany, German, '.', ',', "EUR", " euro", " euro",
        Masculine, " cent", " cent", 100, Masculine },
    { Grenada, EnglishUS, ',', '.', "EC$", " E.C. dollar", " E.C. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Guatemala, Spanish, '.', ',', "Q", " quetzal", " quetzales",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Guinea, French, ' ', ',', "GF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { GuineaBissau, PortuguesePt, '.', ',', "CFAF", " franco", " francos",
        Masculine, " c\xEAntimo", " c\xEAntimos", 100, Masculine },
    { Guyana, EnglishUS, ',', '.', "G$", " Guyana dollar", " Guyana dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Haiti, French, ' ', ',', "G", " gourde", " gourdes",
        Masculine, " centime", " centimes", 100, Masculine },
    { Honduras, Spanish, '.', ',', "L", " lempira", " lempiras",
        Feminine, " centavo", " centavos", 100, Masculine },
    { Hungary, Hungarian, '.', ',', "Ft", " forint", " forint",
        Masculine, " fill\xE9r", " fill\xE9r", 100, Masculine },
    { Ireland, EnglishGB, ',', '.', "EUR", " euro", " euro",
        Masculine, " cent", " cent", 100, Masculine },
    { Italy, Italian, '.', ',', "EUR", " euro", " euro",
        Masculine, " centesimo", " centesimi", 100, Masculine },
    { IvoryCoast, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Jamaica, EnglishUS, ',', '.', "J$", " Jamaican dollar", " Jamaican dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Japan, Japanese, ',', '.', "\xA5", " yen", " yen",
        Masculine, " sen", " sen", 100, Masculine },
    { Kenya, EnglishGB, ',', '.', "K Sh", " shilling", " shillings",
        Masculine, " cent", " cents", 100, Masculine },
    { Liberia, EnglishUS, ',', '.', "L$", " Liberian dollar", " Liberian dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Liechtenstein, German, '\'', '.', "SwF", " franken", " franken",
        Masculine, " rappen", " rappen", 100, Masculine },
    { Luxembourg, French, ' ', ',', "Lux F", " euro", " euros",
        Masculine, " centime", " centimes", 100, Masculine },
    { Madagascar, French, ' ', ',', "FMG", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Mali, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Mexico, Spanish, '.', ',', "Mex$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Monaco, French, ' ', ',', "F", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Mozambique, PortuguesePt, '.', ',', "Mt", " metical", " meticais",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Namibia, EnglishUS, ',', '.', "N$", " Namibian dollar", " Namibian dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Netherlands, Dutch, '.', ',', "EUR", " euro", " euro",
        Masculine, " cent", " cent", 100, Masculine },
    { NewZealand, EnglishGB, ',', '.', "$NZ", " N.Z. dollar", " N.Z. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Nicaragua, Spanish, '.', ',', "C$", " c\xF3rdoba", " c\xF3rdobas",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Niger, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Norway, Norwegian, ' ', ',', "Nkr", " krone", " kroner",
        Masculine, " \xF8re", " \xF8re", 100, Masculine },
    { Panama, Spanish, '.', ',', "B", " balboa", " balboas",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Paraguay, Spanish, '.', ',', "G/.", " guaran\xED", " guaran\xED" "es",
        Masculine, " c\xE9ntimo", " c\xE9ntimos", 100, Masculine },
    { Peru, Spanish, '.', ',', "S./", " sol", " soles",
        Masculine, " c\xE9ntimo", " c\xE9ntimos", 100, Masculine },
    { Philippines, EnglishUS, ',', '.', "Ph$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Portugal, PortuguesePt, '.', ',', "EUR", " euro", " euros",
        Masculine, " centavo", " centavos", 100, Masculine },
    { PuertoRico, Spanish, ',', '.', "US $", " d\xF3lar", " d\xF3lares",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Rwanda, French, ' ', ',', "RF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { SanMarino, Italian, '.', ',', "Lit", " lira", " lire",
        Feminine, " centesimo", " centesimi", 100, Masculine },
    { SaoTomeAndPrincipe, PortuguesePt, '.', ',', "DB", " dobra", " dobras",
        Feminine, " c\xEAntimo", " c\xEAntimos", 100, Masculine },
    { Senegal, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { Singapore, EnglishUS, ',', '.', "S$", " S. dollar", " S. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { SolomonIslands, EnglishUS, ',', '.', "SI$", " S.I. dollar", " S.I. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { SouthAfrica, EnglishGB, ',', '.', "R", " rand", " rands",
        Masculine, " cent", " cents", 100, Masculine },
    { Spain, Spanish, '.', ',', "EUR", " euro", " euros",
        Masculine, " c\xE9ntimo", " c\xE9ntimos", 100, Masculine },
    { StKittsAndNevis, EnglishUS, ',', '.', "EC$", " E.C. dollar", " E.C. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { StLucia, EnglishUS, ',', '.', "EC$", " E.C. dollar", " E.C. dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { StVincentAndGrenadines, EnglishUS, ',', '.', "EC$",
        " Eastern Caribbean dollar", " Eastern Caribbean dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Sweden, Swedish, '.', ',', "Skr", " krona", " kronor",
        Masculine, " \xF6re", " \xF6re", 100, Masculine },
    { Switzerland, French, '\'', '.', "Sw F", " franc suisse", " francs suisses",
        Masculine, " centime", " centimes", 100, Masculine },
    { Tanzania, EnglishUS, ',', '.', "T sh", " shilling", " shillings",
        Masculine, " cent", " cents", 100, Masculine },
    { Togo, French, ' ', ',', "CFAF", " franc", " francs",
        Masculine, " centime", " centimes", 100, Masculine },
    { TrinidadAndTobago, EnglishUS, ',', '.', "TT$", " TT dollar", " TT dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Tuvalu, EnglishUS, ',', '.', "$T", " Tuvalu dollar", " Tuvalu dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Uganda, EnglishUS, ',', '.', "U Sh", " Uganda shilling", " Uganda shillings",
        Masculine, " cent", " cents", 100, Masculine },
    { UnitedKingdom, EnglishGB, ',', '.', "\xA3", " pound sterling", " pounds sterling",
        Masculine, " penny", " pence", 100, Masculine },
    { UnitedStates, EnglishUS, ',', '.', "US $", " dollar", " dollars",
        Masculine, " cent", " cents", 100, Masculine },
    { Uruguay, Spanish, '.', ',', "Uru$", " peso", " pesos",
        Masculine, " centavo", " centavos", 100, Masculine },
    { Venezuela, Spanish, '.', ',', "Bs", " bol\xEDvar", " bol\xEDvares",
        Masculine, " c\xE9ntimo", " c\xE9ntimos", 100, Masculine },
    { Zimbabwe, EnglishUS, ',', '.', "Z$", " Zimbabwe dollar", " Zimbabwe dollars",
        Masculine, " cent", " cents", 100, Masculine },
};
// clang-format on
static_assert(InIndexOrder(kCountries));

} // namespace

// Takes each text as a reference to an array of its field's exact width, so the compiler rejects a
// text of any other width. The language byte is stored as given, with no check against the number
// of languages. Returns `rec` so that a call can be used as an expression.
Pais& FillCurrency(Pais& rec, std::uint8_t language, char thousandSep, char decimalSep,
    const char (&symbol)[kSymbolWidth], const char (&unitOne)[kUnitWidth],
    const char (&unitMany)[kUnitWidth], Gender unitGender, const char (&subunitOne)[kSubunitWidth],
    const char (&subunitMany)[kSubunitWidth], std::int32_t subunitsPerUnit, Gender subunitGender)
{
    rec.Language = language;
    rec.ThousandSep = thousandSep;
    rec.DecimalSep = decimalSep;
    // Each text field is filled from its array of the same width; the scalar fields are plain
    // assignments.
    CopyText(rec.Symbol, symbol);
    CopyText(rec.UnitOne, unitOne);
    CopyText(rec.UnitMany, unitMany);
    rec.UnitGender = unitGender;
    CopyText(rec.SubunitOne, subunitOne);
    CopyText(rec.SubunitMany, subunitMany);
    // Stored without a range check; a value of 0 is kept as it is.
    rec.SubunitsPerUnit = subunitsPerUnit;
    rec.SubunitGender = subunitGender;
    return rec;
}

// The only entry that reads kCountries: the index picks a row by position, and that row's fields
// go through FillCurrency.
Pais& LoadCurrency(Pais& rec, std::uint8_t index)
{
    // The check comes before any write, so on failure `rec` keeps its old contents. The message
    // names the index and the valid range; index 255, for example, gives "no country has the index
    // 255 (0-" followed by kCountryCount - 1 and ")".
    if (index >= kCountryCount)
        throw std::out_of_range("no country has the index " + std::to_string(index) + " (0-"
            + std::to_string(kCountryCount - 1) + ")");
    // A reference into the constexpr table; nothing is copied until FillCurrency runs.
    const CountryRow& c = kCountries[index];
    // The cast turns the LanguageId enum into the byte index that Pais.Language holds; the other
    // fields pass through unchanged.
    return FillCurrency(rec, static_cast<std::uint8_t>(c.language), c.thousandSep, c.decimalSep,
        c.symbol, c.unitOne, c.unitMany, c.unitGender, c.subunitOne, c.subunitMany,
        c.subunitsPerUnit, c.subunitGender);
}

} // namespace lq
