// The names of the currencies in every language. Each name is written once, in
// UTF-8, as a pattern of its two forms: "[s]" is said in the plural only,
// "{a|b}" says a in the singular and b in the plural ("dólar[es]
// estadounidense[s]", "re{al|ais}"). The tables are expanded while the program
// is compiled into one block of single-byte text in each language's code page;
// a letter the code page cannot hold does not compile.
//
// The names are those a writer of the language puts on an invoice: the
// currency's full name with the adjective or the country that tells it apart
// from its namesakes (dollar canadien, Schweizer Franken), but the plain name of
// the language's own currency where no namesake is meant (dollar in American
// English, pound in British English, krona in Swedish, forint in Hungarian, real
// in Brazilian Portuguese, en in Japanese). Japanese is written in the Latin
// letters of its numbers (Kunrei-siki, long vowels doubled). The subunits are
// named by the language for their kind (Subunit): the Spanish say "centavo" for
// a dollar's cent and "céntimo" for a euro's.

#include "currency_names.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace lq::detail {

namespace {

using enum CurrencyId;
using enum Subunit;

// One row of a language's unit table: the currency it names, the pattern both forms of its name
// come from, and the gender numbers and adjectives agree with. Only `text` is expanded into the
// block. UnitNames returns `gender` unchanged from this row.
struct UnitPattern {
    // Must equal the row's position. The tables are brace lists, so a row out of place would name
    // another currency; inOrder rejects that when the tables are checked.
    CurrencyId id;
    // UTF-8 with the markers "[...]" for text said only in the plural and "{one|many}" for a
    // choice between the forms. expand reads it. A unit's pattern may not be empty.
    std::string_view text;
    // Masculine unless the row names another gender, as the feminine crowns and pounds or the
    // neuter pund do. German's column rule keeps neuter names here too.
    Gender gender = Masculine;
};

// A subunit row, built like UnitPattern but keyed by Subunit. Row 0, None, carries the only empty
// pattern, and it expands to two empty forms.
struct SubunitPattern {
    Subunit id;
    std::string_view text;
    Gender gender = Masculine;
};

using UnitTable = std::array<UnitPattern, kCurrencyCount>;
using SubunitTable = std::array<SubunitPattern, kSubunitCount>;

// Checks at compile time that every row sits at the position of its currency and has a name. With
// a missing initializer, std::array leaves trailing rows value-initialized: id 0 and empty text.
// Those rows fail both tests, so a short table is caught as well as a misordered one.
template <std::size_t N> constexpr bool inOrder(const std::array<UnitPattern, N>& rows)
{
    // Index(id) != i catches a swapped or skipped row, and empty text catches a default-filled
    // one.
    for (std::size_t i = 0; i < N; ++i)
        if (Index(rows[i].id) != i || rows[i].text.empty())
            return false;
    // Reached only when every row passed both tests.
    return true;
}

// The subunit check. Each row's id must equal its position, and the text must be empty exactly at
// position 0. For example, an empty EuroCent row (i = 1) gives true != false and fails, and a None
// row with a name also fails.
constexpr bool inOrder(const SubunitTable& rows)
{
    // The cast compares the Subunit enumerator's value directly with the position, since Subunit
    // is used as a plain number in the lookups.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].id) != i || rows[i].text.empty() != (i == 0))
            return false;
    // All rows passed, so SubunitNames may index the table by the Subunit's value.
    return true;
}

// A table with some rows replaced: a language that names most currencies as
// another does.
constexpr UnitTable withRows(UnitTable table, std::initializer_list<UnitPattern> rows)
{
    // `table` is taken by value, so the source table stays as written and the copy is changed.
    // Each row goes to the position of its own id, so replacements may be listed in any order. If
    // an id is listed twice, the later row wins.
    for (const UnitPattern& r : rows)
        table[Index(r.id)] = r;
    // The result still passes inOrder, because each stored row's id equals its new position.
    return table;
}

// ---- Catalan ----
// clang-format off
constexpr UnitTable kCatalanUnits = { {
    { Kwanza, "kwanza[s] angol{ès|esos}" },
    { ArgentinePeso, "peso[s] argent{í|ins}" },
    { AustralianDollar, "dòlar[s] australi{à|ans}" },
    { BarbadosDollar, "dòlar[s] de Barbados" },
    { BahrainiDinar, "dinar[s] de Bahrain" },
    { BurundianFranc, "franc[s] de Burundi" },
    { Boliviano, "bolivi{à|ans}" },
    { BrazilianReal, "real[s] brasiler[s]" },
    { BahamianDollar, "dòlar[s] de les Bahames" },
    { BelizeDollar, "dòlar[s] de Belize" },
    { CanadianDollar, "dòlar[s] canadenc[s]" },
    { CongoleseFranc, "franc[s] congol{ès|esos}" },
    { SwissFranc, "franc[s] su{ís|ïssos}" },
    { ChileanPeso, "peso[s] xil{è|ens}" },
    { Renminbi, "iuan[s]" },
    { ColombianPeso, "peso[s] colombi{à|ans}" },
    { CostaRicanColon, "colon[s] costa-riqueny[s]" },
    { CubanPeso, "peso[s] cub{à|ans}" },
    { CapeVerdeanEscudo, "escut[s] de Cap Verd" },
    { CzechKoruna, "coron{a|es} tx{eca|eques}", Feminine },
    { DjiboutianFranc, "franc[s] de Djibouti" },
    { DanishKrone, "coron{a|es} dan{esa|eses}", Feminine },
    { DominicanPeso, "peso[s] dominic{à|ans}" },
    { Euro, "euro[s]" },
    { FijianDollar, "dòlar[s] fiji{à|ans}" },
    { PoundSterling, "lliur{a|es} esterlin{a|es}", Feminine },
    { GuineanFranc, "franc[s] guine{à|ans}" },
    { Quetzal, "quetzal[s]" },
    { GuyaneseDollar, "dòlar[s] de Guyana" },
    { Lempira, "lempir{a|es}", Feminine },
    { Gourde, "gourde[s]", Feminine },
    { Forint, "fòrint[s]" },
    { IndianRupee, "rupi{a|es} índi{a|es}", Feminine },
    { JamaicanDollar, "dòlar[s] jamaic{à|ans}" },
    { Yen, "ien[s]" },
    { KenyanShilling, "xíling[s] keny{à|ans}" },
    { ComorianFranc, "franc[s] de les Comores" },
    { LiberianDollar, "dòlar[s] liberi{à|ans}" },
    { Ariary, "ariary[s] malga{ix|ixos}" },
    { MexicanPeso, "peso[s] mexic{à|ans}" },
    { Metical, "metical[s] moçambiqu{ès|esos}" },
    { NamibianDollar, "dòlar[s] namibi{à|ans}" },
    { Cordoba, "córdoba[s] nicaragüenc[s]" },
    { NorwegianKrone, "coron{a|es} norueg{a|ues}", Feminine },
    { NewZealandDollar, "dòlar[s] neozeland{ès|esos}" },
    { Balboa, "balbo{a|es}" },
    { Sol, "sol[s]" },
    { PhilippinePeso, "peso[s] filip{í|ins}" },
    { Zloty, "zlot{y|e}" },
    { Guarani, "guaraní[s]" },
    { Ruble, "ruble[s]" },
    { RwandanFranc, "franc[s] de Ruanda" },
    { SolomonIslandsDollar, "dòlar[s] de les illes Salomó" },
    { SwedishKrona, "coron{a|es} su{eca|eques}", Feminine },
    { SingaporeDollar, "dòlar[s] de Singapur" },
    { Dobra, "dobra[s] de São Tomé i Príncipe", Feminine },
    { TurkishLira, "lir{a|es} tur{ca|ques}", Feminine },
    { TrinidadAndTobagoDollar, "dòlar[s] de Trinitat i Tobago" },
    { TanzanianShilling, "xíling[s] tanz{à|ans}" },
    { UgandanShilling, "xíling[s] ugand{ès|esos}" },
    { UsDollar, "dòlar[s] dels Estats Units" },
    { UruguayanPeso, "peso[s] uruguai{à|ans}" },
    { Bolivar, "bolívar[s] veneçol{à|ans}" },
    { CentralAfricanCfaFranc, "franc[s] CFA BEAC" },
    { EastCaribbeanDollar, "dòlar[s] del Carib Oriental" },
    { WestAfricanCfaFranc, "franc[s] CFA BCEAO" },
    { Rand, "rand[s] sud-afric{à|ans}" },
    { ZimbabweDollar, "dòlar[s] zimbabu{ès|esos}" },
} };
// Subunit tables follow the Subunit order from None onward, with one row per kind. A pattern with
// no markers gives both forms the same text, as "øre" does. "grosz{|y}" has an empty singular
// side, so it gives "grosz" and "groszy".
constexpr SubunitTable kCatalanSubunits = { {
    { None, "" },
    { EuroCent, "cèntim[s]" },
    { Cent, "cèntim[s]" },
    { Centavo, "centau[s]" },
    { SpanishCentimo, "cèntim[s]" },
    { PortugueseCentimo, "cèntim[s]" },
    { Centesimo, "centèsim[s]" },
    { Centime, "cèntim[s]" },
    { Rappen, "cèntim[s]" },
    { Penny, "penic[s]" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér[s]" },
    { Fen, "fen[s]" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler[s]" },
    { Kopek, "copec[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Danish ----
// An adjective before the name takes -e in the plural (danske kroner).
// clang-format off
constexpr UnitTable kDanishUnits = { {
    { Kwanza, "angolansk[e] kwanza" },
    { ArgentinePeso, "argentinsk[e] peso[s]" },
    { AustralianDollar, "australsk[e] dollar" },
    { BarbadosDollar, "barbadisk[e] dollar" },
    { BahrainiDinar, "bahrainsk[e] dinar[er]" },
    { BurundianFranc, "burundisk[e] franc" },
    { Boliviano, "boliviansk[e] boliviano" },
    { BrazilianReal, "brasiliansk[e] real[er]" },
    { BahamianDollar, "bahamansk[e] dollar" },
    { BelizeDollar, "belizisk[e] dollar" },
    { CanadianDollar, "canadisk[e] dollar" },
    { CongoleseFranc, "congolesisk[e] franc" },
    { SwissFranc, "schweizerfranc" },
    { ChileanPeso, "chilensk[e] peso[s]" },
    { Renminbi, "kinesisk[e] yuan" },
    { ColombianPeso, "colombiansk[e] peso[s]" },
    { CostaRicanColon, "costaricansk[e] colón" },
    { CubanPeso, "cubansk[e] peso[s]" },
    { CapeVerdeanEscudo, "kapverdisk[e] escudo[s]" },
    { CzechKoruna, "tjekkisk[e] koruna[er]" },
    { DjiboutianFranc, "djiboutisk[e] franc" },
    { DanishKrone, "kron{e|er}" },
    { DominicanPeso, "dominikansk[e] peso[s]" },
    { Euro, "euro" },
    { FijianDollar, "fijiansk[e] dollar" },
    { PoundSterling, "britisk[e] pund", Neuter },
    { GuineanFranc, "guineansk[e] franc" },
    { Quetzal, "guatemalansk[e] quetzal" },
    { GuyaneseDollar, "guyansk[e] dollar" },
    { Lempira, "honduransk[e] lempira" },
    { Gourde, "haitisk[e] gourde" },
    { Forint, "ungarsk[e] forint[er]" },
    { IndianRupee, "indisk[e] rupee[s]" },
    { JamaicanDollar, "jamaicansk[e] dollar" },
    { Yen, "japansk[e] yen" },
    { KenyanShilling, "kenyansk[e] shilling" },
    { ComorianFranc, "comorisk[e] franc" },
    { LiberianDollar, "liberisk[e] dollar" },
    { Ariary, "madagaskisk[e] ariary" },
    { MexicanPeso, "mexicansk[e] peso[s]" },
    { Metical, "mozambiquisk[e] metical" },
    { NamibianDollar, "namibisk[e] dollar" },
    { Cordoba, "nicaraguansk[e] cordoba" },
    { NorwegianKrone, "norsk[e] kron{e|er}" },
    { NewZealandDollar, "newzealandsk[e] dollar" },
    { Balboa, "panamansk[e] balboa" },
    { Sol, "peruansk[e] sol[es]" },
    { PhilippinePeso, "filippinsk[e] peso[s]" },
    { Zloty, "polsk[e] zloty" },
    { Guarani, "paraguaysk[e] guarani" },
    { Ruble, "russisk[e] rub{el|ler}" },
    { RwandanFranc, "rwandisk[e] franc" },
    { SolomonIslandsDollar, "salomonsk[e] dollar" },
    { SwedishKrona, "svensk[e] kron{e|er}" },
    { SingaporeDollar, "singaporeansk[e] dollar" },
    { Dobra, "dobra fra Sao Tome og Principe" },
    { TurkishLira, "tyrkisk[e] lira" },
    { TrinidadAndTobagoDollar, "trinidadisk[e] dollar" },
    { TanzanianShilling, "tanzanisk[e] shilling" },
    { UgandanShilling, "ugandisk[e] shilling" },
    { UsDollar, "amerikansk[e] dollar" },
    { UruguayanPeso, "uruguayansk[e] peso[s]" },
    { Bolivar, "venezuelansk[e] bolivar[er]" },
    { CentralAfricanCfaFranc, "centralafrikansk[e] CFA-franc" },
    { EastCaribbeanDollar, "østkaribisk[e] dollar" },
    { WestAfricanCfaFranc, "CFA-franc BCEAO" },
    { Rand, "sydafrikansk[e] rand" },
    { ZimbabweDollar, "zimbabwisk[e] dollar" },
} };
// "{penny|pence}" expands to "penny" for the singular and "pence" for the plural. Plain "cent" and
// "øre" stay the same in both forms.
constexpr SubunitTable kDanishSubunits = { {
    { None, "" },
    { EuroCent, "cent" },
    { Cent, "cent" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centime[s]" },
    { Rappen, "rappen" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "øre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "kopek[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Dutch ----
// A name after a number stays in the singular but for the crowns (twee kronen).
// clang-format off
constexpr UnitTable kDutchUnits = { {
    { Kwanza, "Angolese kwanza" },
    { ArgentinePeso, "Argentijnse peso" },
    { AustralianDollar, "Australische dollar" },
    { BarbadosDollar, "Barbadaanse dollar" },
    { BahrainiDinar, "Bahreinse dinar" },
    { BurundianFranc, "Burundese frank" },
    { Boliviano, "Boliviaanse boliviano" },
    { BrazilianReal, "Braziliaanse real" },
    { BahamianDollar, "Bahamaanse dollar" },
    { BelizeDollar, "Belizaanse dollar" },
    { CanadianDollar, "Canadese dollar" },
    { CongoleseFranc, "Congolese frank" },
    { SwissFranc, "Zwitserse frank" },
    { ChileanPeso, "Chileense peso" },
    { Renminbi, "Chinese yuan" },
    { ColombianPeso, "Colombiaanse peso" },
    { CostaRicanColon, "Costa Ricaanse colon" },
    { CubanPeso, "Cubaanse peso" },
    { CapeVerdeanEscudo, "Kaapverdische escudo" },
    { CzechKoruna, "Tsjechische kro{on|nen}" },
    { DjiboutianFranc, "Djiboutiaanse frank" },
    { DanishKrone, "Deense kro{on|nen}" },
    { DominicanPeso, "Dominicaanse peso" },
    { Euro, "euro" },
    { FijianDollar, "Fiji-dollar" },
    { PoundSterling, "Britse pond" },
    { GuineanFranc, "Guinese frank" },
    { Quetzal, "Guatemalteekse quetzal" },
    { GuyaneseDollar, "Guyaanse dollar" },
    { Lempira, "Hondurese lempira" },
    { Gourde, "Haïtiaanse gourde" },
    { Forint, "Hongaarse forint" },
    { IndianRupee, "Indiase roepie" },
    { JamaicanDollar, "Jamaicaanse dollar" },
    { Yen, "Japanse yen" },
    { KenyanShilling, "Keniaanse shilling" },
    { ComorianFranc, "Comorese frank" },
    { LiberianDollar, "Liberiaanse dollar" },
    { Ariary, "Malagassische ariary" },
    { MexicanPeso, "Mexicaanse peso" },
    { Metical, "Mozambikaanse metical" },
    { NamibianDollar, "Namibische dollar" },
    { Cordoba, "Nicaraguaanse córdoba" },
    { NorwegianKrone, "Noorse kro{on|nen}" },
    { NewZealandDollar, "Nieuw-Zeelandse dollar" },
    { Balboa, "Panamese balboa" },
    { Sol, "Peruaanse sol" },
    { PhilippinePeso, "Filipijnse peso" },
    { Zloty, "Poolse zloty" },
    { Guarani, "Paraguayaanse guarani" },
    { Ruble, "Russische roebel" },
    { RwandanFranc, "Rwandese frank" },
    { SolomonIslandsDollar, "Salomon-dollar" },
    { SwedishKrona, "Zweedse kro{on|nen}" },
    { SingaporeDollar, "Singaporese dollar" },
    { Dobra, "Santomese dobra" },
    { TurkishLira, "Turkse lira" },
    { TrinidadAndTobagoDollar, "Trinidad en Tobago-dollar" },
    { TanzanianShilling, "Tanzaniaanse shilling" },
    { UgandanShilling, "Oegandese shilling" },
    { UsDollar, "Amerikaanse dollar" },
    { UruguayanPeso, "Uruguayaanse peso" },
    { Bolivar, "Venezolaanse bolivar" },
    { CentralAfricanCfaFranc, "CFA-frank BEAC" },
    { EastCaribbeanDollar, "Oost-Caribische dollar" },
    { WestAfricanCfaFranc, "CFA-frank BCEAO" },
    { Rand, "Zuid-Afrikaanse rand" },
    { ZimbabweDollar, "Zimbabwaanse dollar" },
} };
// "kopeke[n]" gives "kopeke" and "kopeken". The other Dutch subunits have no markers, so a count
// never changes them.
constexpr SubunitTable kDutchSubunits = { {
    { None, "" },
    { EuroCent, "cent" },
    { Cent, "cent" },
    { Centavo, "centavo" },
    { SpanishCentimo, "céntimo" },
    { PortugueseCentimo, "cêntimo" },
    { Centesimo, "centésimo" },
    { Centime, "centime" },
    { Rappen, "rappen" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "kopeke[n]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- English ----
// American English says "dollar" for its own, British English "pound"; each
// names the other's with its country. British English spells the rouble so.
// clang-format off
constexpr UnitTable kEnglishUSUnits = { {
    { Kwanza, "Angolan kwanza[s]" },
    { ArgentinePeso, "Argentine peso[s]" },
    { AustralianDollar, "Australian dollar[s]" },
    { BarbadosDollar, "Barbadian dollar[s]" },
    { BahrainiDinar, "Bahraini dinar[s]" },
    { BurundianFranc, "Burundian franc[s]" },
    { Boliviano, "Bolivian boliviano[s]" },
    { BrazilianReal, "Brazilian real[s]" },
    { BahamianDollar, "Bahamian dollar[s]" },
    { BelizeDollar, "Belize dollar[s]" },
    { CanadianDollar, "Canadian dollar[s]" },
    { CongoleseFranc, "Congolese franc[s]" },
    { SwissFranc, "Swiss franc[s]" },
    { ChileanPeso, "Chilean peso[s]" },
    { Renminbi, "Chinese yuan" },
    { ColombianPeso, "Colombian peso[s]" },
    { CostaRicanColon, "Costa Rican col{ón|ones}" },
    { CubanPeso, "Cuban peso[s]" },
    { CapeVerdeanEscudo, "Cape Verdean escudo[s]" },
    { CzechKoruna, "Czech koruna[s]" },
    { DjiboutianFranc, "Djiboutian franc[s]" },
    { DanishKrone, "Danish kron{e|er}" },
    { DominicanPeso, "Dominican peso[s]" },
    { Euro, "euro[s]" },
    { FijianDollar, "Fijian dollar[s]" },
    { PoundSterling, "British pound[s]" },
    { GuineanFranc, "Guinean franc[s]" },
    { Quetzal, "Guatemalan quetzal[s]" },
    { GuyaneseDollar, "Guyanese dollar[s]" },
    { Lempira, "Honduran lempira[s]" },
    { Gourde, "Haitian gourde[s]" },
    { Forint, "Hungarian forint[s]" },
    { IndianRupee, "Indian rupee[s]" },
    { JamaicanDollar, "Jamaican dollar[s]" },
    { Yen, "Japanese yen" },
    { KenyanShilling, "Kenyan shilling[s]" },
    { ComorianFranc, "Comorian franc[s]" },
    { LiberianDollar, "Liberian dollar[s]" },
    { Ariary, "Malagasy ariary" },
    { MexicanPeso, "Mexican peso[s]" },
    { Metical, "Mozambican metical[s]" },
    { NamibianDollar, "Namibian dollar[s]" },
    { Cordoba, "Nicaraguan córdoba[s]" },
    { NorwegianKrone, "Norwegian kron{e|er}" },
    { NewZealandDollar, "New Zealand dollar[s]" },
    { Balboa, "Panamanian balboa[s]" },
    { Sol, "Peruvian sol[es]" },
    { PhilippinePeso, "Philippine peso[s]" },
    { Zloty, "Polish zloty[s]" },
    { Guarani, "Paraguayan guarani[s]" },
    { Ruble, "Russian ruble[s]" },
    { RwandanFranc, "Rwandan franc[s]" },
    { SolomonIslandsDollar, "Solomon Islands dollar[s]" },
    { SwedishKrona, "Swedish kron{a|or}" },
    { SingaporeDollar, "Singapore dollar[s]" },
    { Dobra, "São Tomé and Príncipe dobra[s]" },
    { TurkishLira, "Turkish lira" },
    { TrinidadAndTobagoDollar, "Trinidad and Tobago dollar[s]" },
    { TanzanianShilling, "Tanzanian shilling[s]" },
    { UgandanShilling, "Ugandan shilling[s]" },
    { UsDollar, "dollar[s]" },
    { UruguayanPeso, "Uruguayan peso[s]" },
    { Bolivar, "Venezuelan bolívar[s]" },
    { CentralAfricanCfaFranc, "Central African CFA franc[s]" },
    { EastCaribbeanDollar, "East Caribbean dollar[s]" },
    { WestAfricanCfaFranc, "West African CFA franc[s]" },
    { Rand, "South African rand" },
    { ZimbabweDollar, "Zimbabwean dollar[s]" },
} };
// Built from the American table with three rows replaced. kLanguages points EnglishGB at this
// copy, and forEachForm visits each language's table in full. As a result, the block holds the
// shared English names twice, once for each variety.
constexpr UnitTable kEnglishGBUnits = withRows(kEnglishUSUnits, {
    { PoundSterling, "pound[s]" },
    { Ruble, "Russian rouble[s]" },
    { UsDollar, "US dollar[s]" },
});
// Both English varieties point at this one table. It is still expanded once for each, because
// forEachForm visits languages, not tables.
constexpr SubunitTable kEnglishSubunits = { {
    { None, "" },
    { EuroCent, "cent[s]" },
    { Cent, "cent[s]" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centime[s]" },
    { Rappen, "centime[s]" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler[s]" },
    { Kopek, "kopek[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Esperanto ----
// Noun and adjective take -j in the plural (usonaj dolaroj).
// clang-format off
constexpr UnitTable kEsperantoUnits = { {
    { Kwanza, "angola[j] kvanzo[j]" },
    { ArgentinePeso, "argentina[j] peso[j]" },
    { AustralianDollar, "aŭstralia[j] dolaro[j]" },
    { BarbadosDollar, "barbada[j] dolaro[j]" },
    { BahrainiDinar, "barejna[j] dinaro[j]" },
    { BurundianFranc, "burunda[j] franko[j]" },
    { Boliviano, "bolivia[j] boliviano[j]" },
    { BrazilianReal, "brazila[j] realo[j]" },
    { BahamianDollar, "bahama[j] dolaro[j]" },
    { BelizeDollar, "beliza[j] dolaro[j]" },
    { CanadianDollar, "kanada[j] dolaro[j]" },
    { CongoleseFranc, "kongola[j] franko[j]" },
    { SwissFranc, "svisa[j] franko[j]" },
    { ChileanPeso, "ĉilia[j] peso[j]" },
    { Renminbi, "ĉina[j] juano[j]" },
    { ColombianPeso, "kolombia[j] peso[j]" },
    { CostaRicanColon, "kostarika[j] kolono[j]" },
    { CubanPeso, "kuba[j] peso[j]" },
    { CapeVerdeanEscudo, "kaboverda[j] eskudo[j]" },
    { CzechKoruna, "ĉeĥa[j] krono[j]" },
    { DjiboutianFranc, "ĝibutia[j] franko[j]" },
    { DanishKrone, "dana[j] krono[j]" },
    { DominicanPeso, "dominika[j] peso[j]" },
    { Euro, "eŭro[j]" },
    { FijianDollar, "fiĝia[j] dolaro[j]" },
    { PoundSterling, "brita[j] pundo[j]" },
    { GuineanFranc, "gvinea[j] franko[j]" },
    { Quetzal, "gvatemala[j] kecalo[j]" },
    { GuyaneseDollar, "gujana[j] dolaro[j]" },
    { Lempira, "hondura[j] lempiro[j]" },
    { Gourde, "haitia[j] gurdo[j]" },
    { Forint, "hungara[j] forinto[j]" },
    { IndianRupee, "hinda[j] rupio[j]" },
    { JamaicanDollar, "jamajka[j] dolaro[j]" },
    { Yen, "japana[j] eno[j]" },
    { KenyanShilling, "kenja[j] ŝilingo[j]" },
    { ComorianFranc, "komora[j] franko[j]" },
    { LiberianDollar, "liberia[j] dolaro[j]" },
    { Ariary, "malagasa[j] ariaro[j]" },
    { MexicanPeso, "meksika[j] peso[j]" },
    { Metical, "mozambika[j] metikalo[j]" },
    { NamibianDollar, "namibia[j] dolaro[j]" },
    { Cordoba, "nikaragva[j] kordovo[j]" },
    { NorwegianKrone, "norvega[j] krono[j]" },
    { NewZealandDollar, "novzelanda[j] dolaro[j]" },
    { Balboa, "panama[j] balboo[j]" },
    { Sol, "perua[j] suno[j]" },
    { PhilippinePeso, "filipina[j] peso[j]" },
    { Zloty, "pola[j] zloto[j]" },
    { Guarani, "paragvaja[j] gvaranio[j]" },
    { Ruble, "rusa[j] rublo[j]" },
    { RwandanFranc, "ruanda[j] franko[j]" },
    { SolomonIslandsDollar, "salomona[j] dolaro[j]" },
    { SwedishKrona, "sveda[j] krono[j]" },
    { SingaporeDollar, "singapura[j] dolaro[j]" },
    { Dobra, "santomea[j] dobro[j]" },
    { TurkishLira, "turka[j] liro[j]" },
    { TrinidadAndTobagoDollar, "trinidada[j] dolaro[j]" },
    { TanzanianShilling, "tanzania[j] ŝilingo[j]" },
    { UgandanShilling, "uganda[j] ŝilingo[j]" },
    { UsDollar, "usona[j] dolaro[j]" },
    { UruguayanPeso, "urugvaja[j] peso[j]" },
    { Bolivar, "venezuela[j] bolivaro[j]" },
    { CentralAfricanCfaFranc, "centrafrika[j] CFA-franko[j]" },
    { EastCaribbeanDollar, "orientkariba[j] dolaro[j]" },
    { WestAfricanCfaFranc, "okcidentafrika[j] CFA-franko[j]" },
    { Rand, "sudafrika[j] rando[j]" },
    { ZimbabweDollar, "zimbabva[j] dolaro[j]" },
} };
// The letters with a circumflex or breve lie outside U+00A0..U+00FF. encode finds them only in
// kEsperanto: "groŝo[j]" turns ŝ into that table's byte and gives "groŝo" and "groŝoj".
constexpr SubunitTable kEsperantoSubunits = { {
    { None, "" },
    { EuroCent, "cendo[j]" },
    { Cent, "cendo[j]" },
    { Centavo, "centavo[j]" },
    { SpanishCentimo, "centimo[j]" },
    { PortugueseCentimo, "centimo[j]" },
    { Centesimo, "centezimo[j]" },
    { Centime, "centimo[j]" },
    { Rappen, "centimo[j]" },
    { Penny, "penco[j]" },
    { Ore, "oero[j]" },
    { SwedishOre, "oero[j]" },
    { Filler, "filero[j]" },
    { Fen, "feno[j]" },
    { Paisa, "pajso[j]" },
    { Grosz, "groŝo[j]" },
    { Haler, "helero[j]" },
    { Kopek, "kopeko[j]" },
    { Kurus, "kuruŝo[j]" },
    { Fils, "filso[j]" },
} };
// clang-format on

// ---- Finnish ----
// After a number other than one the name is in the partitive (kaksi euroa).
// clang-format off
constexpr UnitTable kFinnishUnits = { {
    { Kwanza, "Angolan kwanza[a]" },
    { ArgentinePeso, "Argentiinan peso[a]" },
    { AustralianDollar, "Australian dollari[a]" },
    { BarbadosDollar, "Barbadosin dollari[a]" },
    { BahrainiDinar, "Bahrainin dinaari[a]" },
    { BurundianFranc, "Burundin frangi[a]" },
    { Boliviano, "Bolivian boliviano[a]" },
    { BrazilianReal, "Brasilian real[ia]" },
    { BahamianDollar, "Bahaman dollari[a]" },
    { BelizeDollar, "Belizen dollari[a]" },
    { CanadianDollar, "Kanadan dollari[a]" },
    { CongoleseFranc, "Kongon frangi[a]" },
    { SwissFranc, "Sveitsin frangi[a]" },
    { ChileanPeso, "Chilen peso[a]" },
    { Renminbi, "Kiinan juan[ia]" },
    { ColombianPeso, "Kolumbian peso[a]" },
    { CostaRicanColon, "Costa Rican colón[ia]" },
    { CubanPeso, "Kuuban peso[a]" },
    { CapeVerdeanEscudo, "Kap Verden escudo[a]" },
    { CzechKoruna, "Tšekin koruna[a]" },
    { DjiboutianFranc, "Djiboutin frangi[a]" },
    { DanishKrone, "Tanskan kruunu[a]" },
    { DominicanPeso, "Dominikaanisen tasavallan peso[a]" },
    { Euro, "euro[a]" },
    { FijianDollar, "Fidžin dollari[a]" },
    { PoundSterling, "Englannin punta[a]" },
    { GuineanFranc, "Guinean frangi[a]" },
    { Quetzal, "Guatemalan quetzal[ia]" },
    { GuyaneseDollar, "Guyanan dollari[a]" },
    { Lempira, "Hondurasin lempira[a]" },
    { Gourde, "Haitin gourde[a]" },
    { Forint, "Unkarin forintti[a]" },
    { IndianRupee, "Intian rupia[a]" },
    { JamaicanDollar, "Jamaikan dollari[a]" },
    { Yen, "Japanin jeni[ä]" },
    { KenyanShilling, "Kenian šillinki[ä]" },
    { ComorianFranc, "Komorien frangi[a]" },
    { LiberianDollar, "Liberian dollari[a]" },
    { Ariary, "Madagaskarin ariary[a]" },
    { MexicanPeso, "Meksikon peso[a]" },
    { Metical, "Mosambikin metical[ia]" },
    { NamibianDollar, "Namibian dollari[a]" },
    { Cordoba, "Nicaraguan córdoba[a]" },
    { NorwegianKrone, "Norjan kruunu[a]" },
    { NewZealandDollar, "Uuden-Seelannin dollari[a]" },
    { Balboa, "Panaman balboa[a]" },
    { Sol, "Perun sol[ia]" },
    { PhilippinePeso, "Filippiinien peso[a]" },
    { Zloty, "Puolan zloty[a]" },
    { Guarani, "Paraguayn guarani[a]" },
    { Ruble, "Venäjän rupla[a]" },
    { RwandanFranc, "Ruandan frangi[a]" },
    { SolomonIslandsDollar, "Salomonsaarten dollari[a]" },
    { SwedishKrona, "Ruotsin kruunu[a]" },
    { SingaporeDollar, "Singaporen dollari[a]" },
    { Dobra, "São Tomén ja Príncipen dobra[a]" },
    { TurkishLira, "Turkin liira[a]" },
    { TrinidadAndTobagoDollar, "Trinidadin ja Tobagon dollari[a]" },
    { TanzanianShilling, "Tansanian šillinki[ä]" },
    { UgandanShilling, "Ugandan šillinki[ä]" },
    { UsDollar, "Yhdysvaltain dollari[a]" },
    { UruguayanPeso, "Uruguayn peso[a]" },
    { Bolivar, "Venezuelan suvereeni[a] bolívar[ia]" },
    { CentralAfricanCfaFranc, "CFA-frangi[a] BEAC" },
    { EastCaribbeanDollar, "Itä-Karibian dollari[a]" },
    { WestAfricanCfaFranc, "CFA-frangi[a] BCEAO" },
    { Rand, "Etelä-Afrikan randi[a]" },
    { ZimbabweDollar, "Zimbabwen dollari[a]" },
} };
// Finnish plurals add the partitive ending: "sentti[ä]" gives "sentti" and "senttiä". The ä,
// U+00E4, lies in U+00A0..U+00FF, so encode's default branch writes it as the byte 0xE4.
constexpr SubunitTable kFinnishSubunits = { {
    { None, "" },
    { EuroCent, "sentti[ä]" },
    { Cent, "sentti[ä]" },
    { Centavo, "centavo[a]" },
    { SpanishCentimo, "céntimo[a]" },
    { PortugueseCentimo, "cêntimo[a]" },
    { Centesimo, "centésimo[a]" },
    { Centime, "centime[ä]" },
    { Rappen, "rappen[ia]" },
    { Penny, "penny[ä]" },
    { Ore, "äyri[ä]" },
    { SwedishOre, "äyri[ä]" },
    { Filler, "filleri[ä]" },
    { Fen, "fen[iä]" },
    { Paisa, "paisa[a]" },
    { Grosz, "grosz[ia]" },
    { Haler, "haleri[a]" },
    { Kopek, "kopeekka[a]" },
    { Kurus, "kurus[ta]" },
    { Fils, "fils[iä]" },
} };
// clang-format on

// ---- French ----
// The CFA francs are "francs CFA" as the countries that pay in them write it.
// clang-format off
constexpr UnitTable kFrenchUnits = { {
    { Kwanza, "kwanza[s] angolais" },
    { ArgentinePeso, "peso[s] argentin[s]" },
    { AustralianDollar, "dollar[s] australien[s]" },
    { BarbadosDollar, "dollar[s] barbadien[s]" },
    { BahrainiDinar, "dinar[s] bahreïni[s]" },
    { BurundianFranc, "franc[s] burundais" },
    { Boliviano, "boliviano[s] bolivien[s]" },
    { BrazilianReal, "réal[s] brésilien[s]" },
    { BahamianDollar, "dollar[s] bahaméen[s]" },
    { BelizeDollar, "dollar[s] bélizéen[s]" },
    { CanadianDollar, "dollar[s] canadien[s]" },
    { CongoleseFranc, "franc[s] congolais" },
    { SwissFranc, "franc[s] suisse[s]" },
    { ChileanPeso, "peso[s] chilien[s]" },
    { Renminbi, "yuan[s] renminbi chinois" },
    { ColombianPeso, "peso[s] colombien[s]" },
    { CostaRicanColon, "colón[s] costaricain[s]" },
    { CubanPeso, "peso[s] cubain[s]" },
    { CapeVerdeanEscudo, "escudo[s] capverdien[s]" },
    { CzechKoruna, "couronne[s] tchèque[s]", Feminine },
    { DjiboutianFranc, "franc[s] djiboutien[s]" },
    { DanishKrone, "couronne[s] danoise[s]", Feminine },
    { DominicanPeso, "peso[s] dominicain[s]" },
    { Euro, "euro[s]" },
    { FijianDollar, "dollar[s] fidjien[s]" },
    { PoundSterling, "livre[s] sterling", Feminine },
    { GuineanFranc, "franc[s] guinéen[s]" },
    { Quetzal, "quetzal[s] guatémaltèque[s]" },
    { GuyaneseDollar, "dollar[s] du Guyana" },
    { Lempira, "lempira[s] hondurien[s]" },
    { Gourde, "gourde[s] haïtienne[s]", Feminine },
    { Forint, "forint[s] hongrois" },
    { IndianRupee, "roupie[s] indienne[s]", Feminine },
    { JamaicanDollar, "dollar[s] jamaïcain[s]" },
    { Yen, "yen[s] japonais" },
    { KenyanShilling, "shilling[s] kényan[s]" },
    { ComorianFranc, "franc[s] comorien[s]" },
    { LiberianDollar, "dollar[s] libérien[s]" },
    { Ariary, "ariary[s] malgache[s]" },
    { MexicanPeso, "peso[s] mexicain[s]" },
    { Metical, "metica{l|is} mozambicain[s]" },
    { NamibianDollar, "dollar[s] namibien[s]" },
    { Cordoba, "córdoba[s] oro nicaraguayen[s]" },
    { NorwegianKrone, "couronne[s] norvégienne[s]", Feminine },
    { NewZealandDollar, "dollar[s] néo-zélandais" },
    { Balboa, "balboa[s] panaméen[s]" },
    { Sol, "sol[s] péruvien[s]" },
    { PhilippinePeso, "peso[s] philippin[s]" },
    { Zloty, "zloty[s] polonais" },
    { Guarani, "guaraní[s] paraguayen[s]" },
    { Ruble, "rouble[s] russe[s]" },
    { RwandanFranc, "franc[s] rwandais" },
    { SolomonIslandsDollar, "dollar[s] des îles Salomon" },
    { SwedishKrona, "couronne[s] suédoise[s]", Feminine },
    { SingaporeDollar, "dollar[s] de Singapour" },
    { Dobra, "dobra[s] santoméen[s]" },
    { TurkishLira, "livre[s] turque[s]", Feminine },
    { TrinidadAndTobagoDollar, "dollar[s] de Trinité-et-Tobago" },
    { TanzanianShilling, "shilling[s] tanzanien[s]" },
    { UgandanShilling, "shilling[s] ougandais" },
    { UsDollar, "dollar[s] des États-Unis" },
    { UruguayanPeso, "peso[s] uruguayen[s]" },
    { Bolivar, "bolivar[s] vénézuélien[s]" },
    { CentralAfricanCfaFranc, "franc[s] CFA" },
    { EastCaribbeanDollar, "dollar[s] des Caraïbes orientales" },
    { WestAfricanCfaFranc, "franc[s] CFA" },
    { Rand, "rand[s] sud-africain[s]" },
    { ZimbabweDollar, "dollar[s] zimbabwéen[s]" },
} };
// French names the euro's subunit differently from other cents: EuroCent is "centime[s]" while
// Cent is "cent[s]". The choice follows the Subunit a country carries, not the currency.
constexpr SubunitTable kFrenchSubunits = { {
    { None, "" },
    { EuroCent, "centime[s]" },
    { Cent, "cent[s]" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centime[s]" },
    { Rappen, "centime[s]" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér[s]" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler[s]" },
    { Kopek, "kopeck[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- German ----
// The adjective of a currency's name is written with a capital, as a part of
// the name; after "ein" it ends in -er (-e, -es), after a number in -e.
// Masculine and neuter names are counted in the Masculine column: "ein".
// clang-format off
constexpr UnitTable kGermanUnits = { {
    { Kwanza, "Angolanische{r|} Kwanza" },
    { ArgentinePeso, "Argentinische{r|} Peso[s]" },
    { AustralianDollar, "Australische{r|} Dollar" },
    { BarbadosDollar, "Barbados-Dollar" },
    { BahrainiDinar, "Bahrain-Dinar" },
    { BurundianFranc, "Burundi-Franc[s]" },
    { Boliviano, "Bolivianische{r|} Boliviano[s]" },
    { BrazilianReal, "Brasilianische{r|} Real" },
    { BahamianDollar, "Bahamas-Dollar" },
    { BelizeDollar, "Belize-Dollar" },
    { CanadianDollar, "Kanadische{r|} Dollar" },
    { CongoleseFranc, "Kongo-Franc[s]" },
    { SwissFranc, "Schweizer Franken" },
    { ChileanPeso, "Chilenische{r|} Peso[s]" },
    { Renminbi, "Chinesische{r|} Yuan" },
    { ColombianPeso, "Kolumbianische{r|} Peso[s]" },
    { CostaRicanColon, "Costa-Rica-Colón" },
    { CubanPeso, "Kubanische{r|} Peso[s]" },
    { CapeVerdeanEscudo, "Cabo-Verde-Escudo[s]" },
    { CzechKoruna, "Tschechische Krone[n]", Feminine },
    { DjiboutianFranc, "Dschibuti-Franc[s]" },
    { DanishKrone, "Dänische Krone[n]", Feminine },
    { DominicanPeso, "Dominikanische{r|} Peso[s]" },
    { Euro, "Euro" },
    { FijianDollar, "Fidschi-Dollar" },
    { PoundSterling, "Britische{s|} Pfund" },
    { GuineanFranc, "Guinea-Franc[s]" },
    { Quetzal, "Guatemaltekische{r|} Quetzal[es]" },
    { GuyaneseDollar, "Guyana-Dollar" },
    { Lempira, "Honduras-Lempira" },
    { Gourde, "Haitianische Gourde[s]", Feminine },
    { Forint, "Ungarische{r|} Forint" },
    { IndianRupee, "Indische Rupie[n]", Feminine },
    { JamaicanDollar, "Jamaika-Dollar" },
    { Yen, "Japanische{r|} Yen" },
    { KenyanShilling, "Kenia-Schilling" },
    { ComorianFranc, "Komoren-Franc[s]" },
    { LiberianDollar, "Liberianische{r|} Dollar" },
    { Ariary, "Madagaskar-Ariary" },
    { MexicanPeso, "Mexikanische{r|} Peso[s]" },
    { Metical, "Mosambikanische{r Metical| Meticais}" },
    { NamibianDollar, "Namibia-Dollar" },
    { Cordoba, "Nicaragua-Córdoba[s]" },
    { NorwegianKrone, "Norwegische Krone[n]", Feminine },
    { NewZealandDollar, "Neuseeland-Dollar" },
    { Balboa, "Panamaische{r|} Balboa[s]" },
    { Sol, "Peruanische{r|} Sol" },
    { PhilippinePeso, "Philippinische{r|} Peso[s]" },
    { Zloty, "Polnische{r|} Zloty" },
    { Guarani, "Paraguayische{r|} Guaraní[es]" },
    { Ruble, "Russische{r|} Rubel" },
    { RwandanFranc, "Ruanda-Franc[s]" },
    { SolomonIslandsDollar, "Salomonen-Dollar" },
    { SwedishKrona, "Schwedische Krone[n]", Feminine },
    { SingaporeDollar, "Singapur-Dollar" },
    { Dobra, "São-toméische{r|} Dobra[s]" },
    { TurkishLira, "Türkische Lira", Feminine },
    { TrinidadAndTobagoDollar, "Trinidad-und-Tobago-Dollar" },
    { TanzanianShilling, "Tansania-Schilling" },
    { UgandanShilling, "Uganda-Schilling" },
    { UsDollar, "US-Dollar" },
    { UruguayanPeso, "Uruguayische{r|} Peso[s]" },
    { Bolivar, "Venezolanische{r|} Bolívar[es]" },
    { CentralAfricanCfaFranc, "CFA-Franc[s] (BEAC)" },
    { EastCaribbeanDollar, "Ostkaribische{r|} Dollar" },
    { WestAfricanCfaFranc, "CFA-Franc[s] (BCEAO)" },
    { Rand, "Südafrikanische{r|} Rand" },
    { ZimbabweDollar, "Simbabwe-Dollar" },
} };
// Only the Kopek row carries a gender other than Masculine. SubunitNames returns that gender with
// the forms.
constexpr SubunitTable kGermanSubunits = { {
    { None, "" },
    { EuroCent, "Cent" },
    { Cent, "Cent" },
    { Centavo, "Centavo[s]" },
    { SpanishCentimo, "Céntimo[s]" },
    { PortugueseCentimo, "Cêntimo[s]" },
    { Centesimo, "Centésimo[s]" },
    { Centime, "Centime[s]" },
    { Rappen, "Rappen" },
    { Penny, "{Penny|Pence}" },
    { Ore, "Øre" },
    { SwedishOre, "Öre" },
    { Filler, "Fillér" },
    { Fen, "Fen" },
    { Paisa, "{Paisa|Paise}" },
    { Grosz, "Grosz{|y}" },
    { Haler, "Heller" },
    { Kopek, "Kopeke[n]", Feminine },
    { Kurus, "Kurus" },
    { Fils, "Fils" },
} };
// clang-format on

// ---- Hungarian ----
// A name after a number stays in the singular (két dollár).
// clang-format off
constexpr UnitTable kHungarianUnits = { {
    { Kwanza, "angolai kwanza" },
    { ArgentinePeso, "argentin peso" },
    { AustralianDollar, "ausztrál dollár" },
    { BarbadosDollar, "barbadosi dollár" },
    { BahrainiDinar, "bahreini dinár" },
    { BurundianFranc, "burundi frank" },
    { Boliviano, "bolíviai boliviano" },
    { BrazilianReal, "brazil real" },
    { BahamianDollar, "bahamai dollár" },
    { BelizeDollar, "belize-i dollár" },
    { CanadianDollar, "kanadai dollár" },
    { CongoleseFranc, "kongói frank" },
    { SwissFranc, "svájci frank" },
    { ChileanPeso, "chilei peso" },
    { Renminbi, "kínai jüan" },
    { ColombianPeso, "kolumbiai peso" },
    { CostaRicanColon, "Costa Rica-i colon" },
    { CubanPeso, "kubai peso" },
    { CapeVerdeanEscudo, "zöld-foki escudo" },
    { CzechKoruna, "cseh korona" },
    { DjiboutianFranc, "dzsibuti frank" },
    { DanishKrone, "dán korona" },
    { DominicanPeso, "dominikai peso" },
    { Euro, "euró" },
    { FijianDollar, "fidzsi dollár" },
    { PoundSterling, "angol font" },
    { GuineanFranc, "guineai frank" },
    { Quetzal, "guatemalai quetzal" },
    { GuyaneseDollar, "guyanai dollár" },
    { Lempira, "hondurasi lempira" },
    { Gourde, "haiti gourde" },
    { Forint, "forint" },
    { IndianRupee, "indiai rúpia" },
    { JamaicanDollar, "jamaicai dollár" },
    { Yen, "japán jen" },
    { KenyanShilling, "kenyai shilling" },
    { ComorianFranc, "comorei frank" },
    { LiberianDollar, "libériai dollár" },
    { Ariary, "madagaszkári ariary" },
    { MexicanPeso, "mexikói peso" },
    { Metical, "mozambiki metikális" },
    { NamibianDollar, "namíbiai dollár" },
    { Cordoba, "nicaraguai córdoba" },
    { NorwegianKrone, "norvég korona" },
    { NewZealandDollar, "új-zélandi dollár" },
    { Balboa, "panamai balboa" },
    { Sol, "perui sol" },
    { PhilippinePeso, "fülöp-szigeteki peso" },
    { Zloty, "lengyel zloty" },
    { Guarani, "paraguayi guarani" },
    { Ruble, "orosz rubel" },
    { RwandanFranc, "ruandai frank" },
    { SolomonIslandsDollar, "salamon-szigeteki dollár" },
    { SwedishKrona, "svéd korona" },
    { SingaporeDollar, "szingapúri dollár" },
    { Dobra, "Sao Tomé és Príncipe-i dobra" },
    { TurkishLira, "török líra" },
    { TrinidadAndTobagoDollar, "Trinidad és Tobago-i dollár" },
    { TanzanianShilling, "tanzániai shilling" },
    { UgandanShilling, "ugandai shilling" },
    { UsDollar, "USA-dollár" },
    { UruguayanPeso, "uruguayi peso" },
    { Bolivar, "venezuelai bolivar" },
    { CentralAfricanCfaFranc, "CFA frank BEAC" },
    { EastCaribbeanDollar, "kelet-karibi dollár" },
    { WestAfricanCfaFranc, "CFA frank BCEAO" },
    { Rand, "dél-afrikai rand" },
    { ZimbabweDollar, "zimbabwei dollár" },
} };
// No Hungarian pattern has markers, so both forms are one text. Hungarian goes through
// kWindows1250 alone, so each accented letter here, such as the é of "fillér", must appear in that
// table.
constexpr SubunitTable kHungarianSubunits = { {
    { None, "" },
    { EuroCent, "cent" },
    { Cent, "cent" },
    { Centavo, "centavo" },
    { SpanishCentimo, "céntimo" },
    { PortugueseCentimo, "céntimo" },
    { Centesimo, "centésimo" },
    { Centime, "centime" },
    { Rappen, "rappen" },
    { Penny, "penny" },
    { Ore, "öre" },
    { SwedishOre, "öre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "paisza" },
    { Grosz, "grosz" },
    { Haler, "heller" },
    { Kopek, "kopejka" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Italian ----
// Names from other languages stay the same in the plural (due rand, due yen).
// clang-format off
constexpr UnitTable kItalianUnits = { {
    { Kwanza, "kwanza angolan{o|i}" },
    { ArgentinePeso, "peso[s] argentin{o|i}" },
    { AustralianDollar, "dollar{o|i} australian{o|i}" },
    { BarbadosDollar, "dollar{o|i} di Barbados" },
    { BahrainiDinar, "dinar{o|i} del Bahrein" },
    { BurundianFranc, "franc{o|hi} del Burundi" },
    { Boliviano, "bolivian{o|i}" },
    { BrazilianReal, "real brasilian{o|i}" },
    { BahamianDollar, "dollar{o|i} delle Bahamas" },
    { BelizeDollar, "dollar{o|i} del Belize" },
    { CanadianDollar, "dollar{o|i} canades{e|i}" },
    { CongoleseFranc, "franc{o|hi} congoles{e|i}" },
    { SwissFranc, "franc{o|hi} svizzer{o|i}" },
    { ChileanPeso, "peso[s] cilen{o|i}" },
    { Renminbi, "renminbi cines{e|i}" },
    { ColombianPeso, "peso[s] colombian{o|i}" },
    { CostaRicanColon, "colón costarican{o|i}" },
    { CubanPeso, "peso[s] cuban{o|i}" },
    { CapeVerdeanEscudo, "escudo[s] capoverdian{o|i}" },
    { CzechKoruna, "coron{a|e} cec{a|he}", Feminine },
    { DjiboutianFranc, "franc{o|hi} di Gibuti" },
    { DanishKrone, "coron{a|e} danes{e|i}", Feminine },
    { DominicanPeso, "peso[s] dominican{o|i}" },
    { Euro, "euro" },
    { FijianDollar, "dollar{o|i} delle Figi" },
    { PoundSterling, "sterlin{a|e} britannic{a|he}", Feminine },
    { GuineanFranc, "franc{o|hi} della Guinea" },
    { Quetzal, "quetzal guatemalte{co|chi}" },
    { GuyaneseDollar, "dollar{o|i} della Guyana" },
    { Lempira, "lempir{a|e} honduregn{a|e}", Feminine },
    { Gourde, "gourde haitian{o|i}" },
    { Forint, "fiorin{o|i} ungheres{e|i}" },
    { IndianRupee, "rupi{a|e} indian{a|e}", Feminine },
    { JamaicanDollar, "dollar{o|i} giamaican{o|i}" },
    { Yen, "yen giappones{e|i}" },
    { KenyanShilling, "scellin{o|i} keniot{a|i}" },
    { ComorianFranc, "franc{o|hi} comorian{o|i}" },
    { LiberianDollar, "dollar{o|i} liberian{o|i}" },
    { Ariary, "ariary malgasc{io|i}" },
    { MexicanPeso, "peso[s] messican{o|i}" },
    { Metical, "metical mozambican{o|i}" },
    { NamibianDollar, "dollar{o|i} namibian{o|i}" },
    { Cordoba, "córdoba nicaraguens{e|i}" },
    { NorwegianKrone, "coron{a|e} norveges{e|i}", Feminine },
    { NewZealandDollar, "dollar{o|i} neozelandes{e|i}" },
    { Balboa, "balboa panamens{e|i}" },
    { Sol, "sol peruvian{o|i}" },
    { PhilippinePeso, "peso[s] filippin{o|i}" },
    { Zloty, "zloty polacc{o|hi}" },
    { Guarani, "guaraní paraguayan{o|i}" },
    { Ruble, "rubl{o|i} russ{o|i}" },
    { RwandanFranc, "franc{o|hi} ruandes{e|i}" },
    { SolomonIslandsDollar, "dollar{o|i} delle Isole Salomone" },
    { SwedishKrona, "coron{a|e} svedes{e|i}", Feminine },
    { SingaporeDollar, "dollar{o|i} di Singapore" },
    { Dobra, "dobra di Sao Tomé e Príncipe", Feminine },
    { TurkishLira, "lir{a|e} turc{a|he}", Feminine },
    { TrinidadAndTobagoDollar, "dollar{o|i} di Trinidad e Tobago" },
    { TanzanianShilling, "scellin{o|i} della Tanzania" },
    { UgandanShilling, "scellin{o|i} ugandes{e|i}" },
    { UsDollar, "dollar{o|i} statunitens{e|i}" },
    { UruguayanPeso, "peso[s] uruguayan{o|i}" },
    { Bolivar, "bolívar[es] venezuelan{o|i}" },
    { CentralAfricanCfaFranc, "franc{o|hi} CFA BEAC" },
    { EastCaribbeanDollar, "dollar{o|i} dei Caraibi orientali" },
    { WestAfricanCfaFranc, "franc{o|hi} CFA BCEAO" },
    { Rand, "rand sudafrican{o|i}" },
    { ZimbabweDollar, "dollar{o|i} zimbabwian{o|i}" },
} };
// "centesim{o|i}" gives "centesimo" and "centesimi", and "copec{o|hi}" gives "copeco" and
// "copechi". Rows without markers, such as "fen", stay the same.
constexpr SubunitTable kItalianSubunits = { {
    { None, "" },
    { EuroCent, "centesim{o|i}" },
    { Cent, "centesim{o|i}" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centesim{o|i}" },
    { Rappen, "centesim{o|i}" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "copec{o|hi}" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Japanese ----
// In the Latin letters of the numbers (Kunrei-siki: si, ti, tu, hu, zi, zyu;
// long vowels doubled); sounds Kunrei-siki has no letters for keep the common
// ones (fi, fo, tsa). One form for every number.
// clang-format off
constexpr UnitTable kJapaneseUnits = { {
    { Kwanza, "angora kuwanza" },
    { ArgentinePeso, "aruzentin peso" },
    { AustralianDollar, "oosutoraria doru" },
    { BarbadosDollar, "barubadosu doru" },
    { BahrainiDinar, "baareen dinaaru" },
    { BurundianFranc, "burunzi huran" },
    { Boliviano, "boribia boribiaano" },
    { BrazilianReal, "buraziru rearu" },
    { BahamianDollar, "bahama doru" },
    { BelizeDollar, "beriizu doru" },
    { CanadianDollar, "kanada doru" },
    { CongoleseFranc, "kongo huran" },
    { SwissFranc, "suisu huran" },
    { ChileanPeso, "tiri peso" },
    { Renminbi, "tyuugoku zinmingen" },
    { ColombianPeso, "koronbia peso" },
    { CostaRicanColon, "kosutarika koron" },
    { CubanPeso, "kyuuba peso" },
    { CapeVerdeanEscudo, "kaaboberude esukuudo" },
    { CzechKoruna, "tyeko koruna" },
    { DjiboutianFranc, "zibuti huran" },
    { DanishKrone, "denmaaku kuroone" },
    { DominicanPeso, "dominika peso" },
    { Euro, "yuuro" },
    { FijianDollar, "fizii doru" },
    { PoundSterling, "eikoku pondo" },
    { GuineanFranc, "ginia huran" },
    { Quetzal, "guatemara ketsaru" },
    { GuyaneseDollar, "gaiana doru" },
    { Lempira, "honzyurasu renpira" },
    { Gourde, "haiti guurudo" },
    { Forint, "hangarii forinto" },
    { IndianRupee, "indo rupii" },
    { JamaicanDollar, "zyamaika doru" },
    { Yen, "en" },
    { KenyanShilling, "kenia siringu" },
    { ComorianFranc, "komoro huran" },
    { LiberianDollar, "riberia doru" },
    { Ariary, "madagasukaru ariari" },
    { MexicanPeso, "mekisiko peso" },
    { Metical, "mozanbiiku metikaru" },
    { NamibianDollar, "namibia doru" },
    { Cordoba, "nikaragua korudoba oro" },
    { NorwegianKrone, "noruwee kuroone" },
    { NewZealandDollar, "nyuuziirando doru" },
    { Balboa, "panama baruboa" },
    { Sol, "peruu soru" },
    { PhilippinePeso, "firipin peso" },
    { Zloty, "poorando zuwoti" },
    { Guarani, "paraguai guarani" },
    { Ruble, "rosia ruuburu" },
    { RwandanFranc, "ruwanda huran" },
    { SolomonIslandsDollar, "soromon syotoo doru" },
    { SwedishKrona, "suweeden kuroona" },
    { SingaporeDollar, "singapooru doru" },
    { Dobra, "santome purinsipe dobura" },
    { TurkishLira, "toruko rira" },
    { TrinidadAndTobagoDollar, "torinidaado tobago doru" },
    { TanzanianShilling, "tanzania siringu" },
    { UgandanShilling, "uganda siringu" },
    { UsDollar, "bei doru" },
    { UruguayanPeso, "uruguai peso" },
    { Bolivar, "benezuera boribaru" },
    { CentralAfricanCfaFranc, "tyuuoo ahurika CFA huran" },
    { EastCaribbeanDollar, "higasi karibu doru" },
    { WestAfricanCfaFranc, "nisi ahurika CFA huran" },
    { Rand, "minami ahurika rando" },
    { ZimbabweDollar, "zinbabue doru" },
} };
// Plain ASCII without markers, so encode copies every byte. In CurrencyToWords, singularCount is
// false for Japanese, so the many form is taken, and it is the same text anyway.
constexpr SubunitTable kJapaneseSubunits = { {
    { None, "" },
    { EuroCent, "sento" },
    { Cent, "sento" },
    { Centavo, "sentaabo" },
    { SpanishCentimo, "sentimo" },
    { PortugueseCentimo, "sentimo" },
    { Centesimo, "sentesimo" },
    { Centime, "santiimu" },
    { Rappen, "rappen" },
    { Penny, "pensu" },
    { Ore, "eere" },
    { SwedishOre, "eere" },
    { Filler, "fireeru" },
    { Fen, "fen" },
    { Paisa, "paisa" },
    { Grosz, "gurosyu" },
    { Haler, "hareeru" },
    { Kopek, "kopeika" },
    { Kurus, "kurusyu" },
    { Fils, "firusu" },
} };
// clang-format on

// ---- Norwegian ----
// An adjective before the name takes -e in the plural (norske kroner); the
// pound and the øre are neuter (ett pund, ett øre).
// clang-format off
constexpr UnitTable kNorwegianUnits = { {
    { Kwanza, "angolansk[e] kwanza" },
    { ArgentinePeso, "argentinsk[e] peso[s]" },
    { AustralianDollar, "australsk[e] dollar" },
    { BarbadosDollar, "barbadisk[e] dollar" },
    { BahrainiDinar, "bahrainsk[e] dinar[er]" },
    { BurundianFranc, "burundisk[e] franc" },
    { Boliviano, "boliviansk[e] boliviano" },
    { BrazilianReal, "brasiliansk[e] real" },
    { BahamianDollar, "bahamansk[e] dollar" },
    { BelizeDollar, "belizisk[e] dollar" },
    { CanadianDollar, "kanadisk[e] dollar" },
    { CongoleseFranc, "kongolesisk[e] franc" },
    { SwissFranc, "sveitsisk[e] franc" },
    { ChileanPeso, "chilensk[e] peso[s]" },
    { Renminbi, "kinesisk[e] yuan" },
    { ColombianPeso, "colombiansk[e] peso[s]" },
    { CostaRicanColon, "costaricansk[e] colón" },
    { CubanPeso, "kubansk[e] peso[s]" },
    { CapeVerdeanEscudo, "kappverdisk[e] escudo[s]" },
    { CzechKoruna, "tsjekkisk[e] koruna" },
    { DjiboutianFranc, "djiboutisk[e] franc" },
    { DanishKrone, "dansk[e] kron{e|er}" },
    { DominicanPeso, "dominikansk[e] peso[s]" },
    { Euro, "euro" },
    { FijianDollar, "fijiansk[e] dollar" },
    { PoundSterling, "britisk[e] pund", Neuter },
    { GuineanFranc, "guineansk[e] franc" },
    { Quetzal, "guatemalansk[e] quetzal" },
    { GuyaneseDollar, "guyansk[e] dollar" },
    { Lempira, "honduransk[e] lempira" },
    { Gourde, "haitisk[e] gourde" },
    { Forint, "ungarsk[e] forint[er]" },
    { IndianRupee, "indisk[e] rupi[er]" },
    { JamaicanDollar, "jamaikansk[e] dollar" },
    { Yen, "japansk[e] yen" },
    { KenyanShilling, "kenyansk[e] shilling" },
    { ComorianFranc, "komorisk[e] franc" },
    { LiberianDollar, "liberisk[e] dollar" },
    { Ariary, "madagassisk[e] ariary" },
    { MexicanPeso, "meksikansk[e] peso[s]" },
    { Metical, "mosambikisk[e] metical" },
    { NamibianDollar, "namibisk[e] dollar" },
    { Cordoba, "nicaraguansk[e] córdoba" },
    { NorwegianKrone, "kron{e|er}" },
    { NewZealandDollar, "newzealandsk[e] dollar" },
    { Balboa, "panamansk[e] balboa" },
    { Sol, "peruansk[e] sol" },
    { PhilippinePeso, "filippinsk[e] peso[s]" },
    { Zloty, "polsk[e] zloty" },
    { Guarani, "paraguayansk[e] guarani" },
    { Ruble, "russisk[e] rub{el|ler}" },
    { RwandanFranc, "rwandisk[e] franc" },
    { SolomonIslandsDollar, "salomonsk[e] dollar" },
    { SwedishKrona, "svensk[e] kron{e|er}" },
    { SingaporeDollar, "singaporsk[e] dollar" },
    { Dobra, "saotomesisk[e] dobra" },
    { TurkishLira, "tyrkisk[e] lire" },
    { TrinidadAndTobagoDollar, "trinidadisk[e] dollar" },
    { TanzanianShilling, "tanzaniansk[e] shilling" },
    { UgandanShilling, "ugandisk[e] shilling" },
    { UsDollar, "amerikansk[e] dollar" },
    { UruguayanPeso, "uruguayansk[e] peso[s]" },
    { Bolivar, "venezuelansk[e] bolivar" },
    { CentralAfricanCfaFranc, "sentralafrikansk[e] CFA-franc" },
    { EastCaribbeanDollar, "østkaribisk[e] dollar" },
    { WestAfricanCfaFranc, "vestafrikansk[e] CFA-franc" },
    { Rand, "sørafrikansk[e] rand" },
    { ZimbabweDollar, "zimbabwisk[e] dollar" },
} };
// The øre rows are Neuter so that numbers agree with them (ett øre). Their letter ø, U+00F8, is
// written as 0xF8 by the default branch of encode.
constexpr SubunitTable kNorwegianSubunits = { {
    { None, "" },
    { EuroCent, "cent" },
    { Cent, "cent" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centime[s]" },
    { Rappen, "rappen" },
    { Penny, "{penny|pence}" },
    { Ore, "øre", Neuter },
    { SwedishOre, "øre", Neuter },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "kopek[er]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Portuguese ----
// Brazil writes its own currency as "real", Portugal and Brazil the rest with
// their adjectives, each in its own spelling (canadiano, canadense).
// clang-format off
constexpr UnitTable kPortugueseBrUnits = { {
    { Kwanza, "kwanza[s] angolano[s]" },
    { ArgentinePeso, "peso[s] argentino[s]" },
    { AustralianDollar, "dólar[es] australiano[s]" },
    { BarbadosDollar, "dólar[es] barbadense[s]" },
    { BahrainiDinar, "dinar[es] bareinita[s]" },
    { BurundianFranc, "franco[s] burundiano[s]" },
    { Boliviano, "boliviano[s] da Bolívia" },
    { BrazilianReal, "re{al|ais}" },
    { BahamianDollar, "dólar[es] bahamense[s]" },
    { BelizeDollar, "dólar[es] belizenho[s]" },
    { CanadianDollar, "dólar[es] canadense[s]" },
    { CongoleseFranc, "franco[s] congol{ês|eses}" },
    { SwissFranc, "franco[s] suíço[s]" },
    { ChileanPeso, "peso[s] chileno[s]" },
    { Renminbi, "yuan[s] chin{ês|eses}" },
    { ColombianPeso, "peso[s] colombiano[s]" },
    { CostaRicanColon, "colón[s] costarriquenho[s]" },
    { CubanPeso, "peso[s] cubano[s]" },
    { CapeVerdeanEscudo, "escudo[s] cabo-verdiano[s]" },
    { CzechKoruna, "coroa[s] tcheca[s]", Feminine },
    { DjiboutianFranc, "franco[s] djiboutiano[s]" },
    { DanishKrone, "coroa[s] dinamarquesa[s]", Feminine },
    { DominicanPeso, "peso[s] dominicano[s]" },
    { Euro, "euro[s]" },
    { FijianDollar, "dólar[es] fijiano[s]" },
    { PoundSterling, "libra[s] esterlina[s]", Feminine },
    { GuineanFranc, "franco[s] guineano[s]" },
    { Quetzal, "quetza{l|is} guatemalteco[s]" },
    { GuyaneseDollar, "dólar[es] guianense[s]" },
    { Lempira, "lempira[s] hondurenha[s]", Feminine },
    { Gourde, "gourde[s] haitiano[s]" },
    { Forint, "flori{m|ns} húngaro[s]" },
    { IndianRupee, "rupia[s] indiana[s]", Feminine },
    { JamaicanDollar, "dólar[es] jamaicano[s]" },
    { Yen, "iene[s] japon{ês|eses}" },
    { KenyanShilling, "xeli{m|ns} queniano[s]" },
    { ComorianFranc, "franco[s] comoriano[s]" },
    { LiberianDollar, "dólar[es] liberiano[s]" },
    { Ariary, "ariary[s] malgaxe[s]" },
    { MexicanPeso, "peso[s] mexicano[s]" },
    { Metical, "metica{l|is} moçambicano[s]" },
    { NamibianDollar, "dólar[es] namibiano[s]" },
    { Cordoba, "córdoba[s] nicaraguense[s]" },
    { NorwegianKrone, "coroa[s] norueguesa[s]", Feminine },
    { NewZealandDollar, "dólar[es] neozeland{ês|eses}" },
    { Balboa, "balboa[s] panamenho[s]" },
    { Sol, "s{ol|óis} peruano[s]" },
    { PhilippinePeso, "peso[s] filipino[s]" },
    { Zloty, "zloty[s] polon{ês|eses}" },
    { Guarani, "guarani[s] paraguaio[s]" },
    { Ruble, "rublo[s] russo[s]" },
    { RwandanFranc, "franco[s] ruand{ês|eses}" },
    { SolomonIslandsDollar, "dólar[es] das Ilhas Salomão" },
    { SwedishKrona, "coroa[s] sueca[s]", Feminine },
    { SingaporeDollar, "dólar[es] singapuriano[s]" },
    { Dobra, "dobra[s] de São Tomé e Príncipe", Feminine },
    { TurkishLira, "lira[s] turca[s]", Feminine },
    { TrinidadAndTobagoDollar, "dólar[es] de Trinidad e Tobago" },
    { TanzanianShilling, "xeli{m|ns} tanzaniano[s]" },
    { UgandanShilling, "xeli{m|ns} ugandense[s]" },
    { UsDollar, "dólar[es] americano[s]" },
    { UruguayanPeso, "peso[s] uruguaio[s]" },
    { Bolivar, "bolívar[es] venezuelano[s]" },
    { CentralAfricanCfaFranc, "franco[s] CFA de BEAC" },
    { EastCaribbeanDollar, "dólar[es] do Caribe Oriental" },
    { WestAfricanCfaFranc, "franco[s] CFA de BCEAO" },
    { Rand, "rand[s] sul-africano[s]" },
    { ZimbabweDollar, "dólar[es] do Zimbábue" },
} };
// Brazilian Portuguese calls every cent-like subunit of the euro and the dollar "centavo[s]", as
// it does its own.
constexpr SubunitTable kPortugueseBrSubunits = { {
    { None, "" },
    { EuroCent, "centavo[s]" },
    { Cent, "centavo[s]" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "cêntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "cêntimo[s]" },
    { Rappen, "cêntimo[s]" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér[s]" },
    { Fen, "fen[s]" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler[s]" },
    { Kopek, "copeque[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// A full table of its own rather than a withRows copy of the Brazilian one. Many rows differ in
// spelling or wording, such as "canadiano" for "canadense".
constexpr UnitTable kPortuguesePtUnits = { {
    { Kwanza, "kwanza[s] angolano[s]" },
    { ArgentinePeso, "peso[s] argentino[s]" },
    { AustralianDollar, "dólar[es] australiano[s]" },
    { BarbadosDollar, "dólar[es] barbadense[s]" },
    { BahrainiDinar, "dinar[es] baremita[s]" },
    { BurundianFranc, "franco[s] burundiano[s]" },
    { Boliviano, "boliviano[s]" },
    { BrazilianReal, "re{al|ais} brasileiro[s]" },
    { BahamianDollar, "dólar[es] das Bahamas" },
    { BelizeDollar, "dólar[es] belizense[s]" },
    { CanadianDollar, "dólar[es] canadiano[s]" },
    { CongoleseFranc, "franco[s] congol{ês|eses}" },
    { SwissFranc, "franco[s] suíço[s]" },
    { ChileanPeso, "peso[s] chileno[s]" },
    { Renminbi, "yuan[s]" },
    { ColombianPeso, "peso[s] colombiano[s]" },
    { CostaRicanColon, "colon[s] costa-riquenho[s]" },
    { CubanPeso, "peso[s] cubano[s]" },
    { CapeVerdeanEscudo, "escudo[s] cabo-verdiano[s]" },
    { CzechKoruna, "coroa[s] checa[s]", Feminine },
    { DjiboutianFranc, "franco[s] jibutiano[s]" },
    { DanishKrone, "coroa[s] dinamarquesa[s]", Feminine },
    { DominicanPeso, "peso[s] dominicano[s]" },
    { Euro, "euro[s]" },
    { FijianDollar, "dólar[es] fijiano[s]" },
    { PoundSterling, "libra[s] esterlina[s] britânica[s]", Feminine },
    { GuineanFranc, "franco[s] guineense[s]" },
    { Quetzal, "quetzal[es] da Guatemala" },
    { GuyaneseDollar, "dólar[es] da Guiana" },
    { Lempira, "lempira[s] das Honduras", Feminine },
    { Gourde, "gourde[s] haitiano[s]" },
    { Forint, "forint[s] húngaro[s]" },
    { IndianRupee, "rupia[s] indiana[s]", Feminine },
    { JamaicanDollar, "dólar[es] jamaicano[s]" },
    { Yen, "iene[s] japon{ês|eses}" },
    { KenyanShilling, "xeli{m|ns} queniano[s]" },
    { ComorianFranc, "franco[s] comoriano[s]" },
    { LiberianDollar, "dólar[es] liberiano[s]" },
    { Ariary, "ariari[s] malgaxe[s]" },
    { MexicanPeso, "peso[s] mexicano[s]" },
    { Metical, "metica{l|is} moçambicano[s]" },
    { NamibianDollar, "dólar[es] namibiano[s]" },
    { Cordoba, "córdoba[s] nicaraguano[s]" },
    { NorwegianKrone, "coroa[s] norueguesa[s]", Feminine },
    { NewZealandDollar, "dólar[es] neozeland{ês|eses}" },
    { Balboa, "balboa[s] do Panamá" },
    { Sol, "s{ol|óis} peruano[s]" },
    { PhilippinePeso, "peso[s] filipino[s]" },
    { Zloty, "zloti[s] polaco[s]" },
    { Guarani, "guarani[s] paraguaio[s]" },
    { Ruble, "rublo[s] russo[s]" },
    { RwandanFranc, "franco[s] ruand{ês|eses}" },
    { SolomonIslandsDollar, "dólar[es] das Ilhas Salomão" },
    { SwedishKrona, "coroa[s] sueca[s]", Feminine },
    { SingaporeDollar, "dólar[es] singapuriano[s]" },
    { Dobra, "dobra[s] de São Tomé e Príncipe", Feminine },
    { TurkishLira, "lira[s] turca[s]", Feminine },
    { TrinidadAndTobagoDollar, "dólar[es] de Trindade e Tobago" },
    { TanzanianShilling, "xeli{m|ns} tanzaniano[s]" },
    { UgandanShilling, "xeli{m|ns} ugandense[s]" },
    { UsDollar, "dólar[es] dos Estados Unidos" },
    { UruguayanPeso, "peso[s] uruguaio[s]" },
    { Bolivar, "bolívar[es]" },
    { CentralAfricanCfaFranc, "franco[s] CFA (BEAC)" },
    { EastCaribbeanDollar, "dólar[es] das Caraíbas Orientais" },
    { WestAfricanCfaFranc, "franco[s] CFA (BCEAO)" },
    { Rand, "rand[s] sul-africano[s]" },
    { ZimbabweDollar, "dólar[es] do Zimbabué" },
} };
// European Portuguese says "cêntimo[s]" where Brazil says "centavo[s]" for the euro and the plain
// cent. The ê, U+00EA, encodes as 0xEA.
constexpr SubunitTable kPortuguesePtSubunits = { {
    { None, "" },
    { EuroCent, "cêntimo[s]" },
    { Cent, "cêntimo[s]" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "cêntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "cêntimo[s]" },
    { Rappen, "cêntimo[s]" },
    { Penny, "{penny|pence}" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér[s]" },
    { Fen, "fen[s]" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler[s]" },
    { Kopek, "copeque[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Spanish ----
// Noun and adjective both take the plural (dólares estadounidenses).
// clang-format off
constexpr UnitTable kSpanishUnits = { {
    { Kwanza, "kuanza[s]" },
    { ArgentinePeso, "peso[s] argentino[s]" },
    { AustralianDollar, "dólar[es] australiano[s]" },
    { BarbadosDollar, "dólar[es] barbadense[s]" },
    { BahrainiDinar, "dinar[es] bareiní[es]" },
    { BurundianFranc, "franco[s] burund{és|eses}" },
    { Boliviano, "boliviano[s]" },
    { BrazilianReal, "real[es] brasileño[s]" },
    { BahamianDollar, "dólar[es] bahameño[s]" },
    { BelizeDollar, "dólar[es] beliceño[s]" },
    { CanadianDollar, "dólar[es] canadiense[s]" },
    { CongoleseFranc, "franco[s] congoleño[s]" },
    { SwissFranc, "franco[s] suizo[s]" },
    { ChileanPeso, "peso[s] chileno[s]" },
    { Renminbi, "yuan[es]" },
    { ColombianPeso, "peso[s] colombiano[s]" },
    { CostaRicanColon, "col{ón|ones} costarricense[s]" },
    { CubanPeso, "peso[s] cubano[s]" },
    { CapeVerdeanEscudo, "escudo[s] de Cabo Verde" },
    { CzechKoruna, "corona[s] checa[s]", Feminine },
    { DjiboutianFranc, "franco[s] yibutiano[s]" },
    { DanishKrone, "corona[s] danesa[s]", Feminine },
    { DominicanPeso, "peso[s] dominicano[s]" },
    { Euro, "euro[s]" },
    { FijianDollar, "dólar[es] fiyiano[s]" },
    { PoundSterling, "libra[s] esterlina[s]", Feminine },
    { GuineanFranc, "franco[s] guineano[s]" },
    { Quetzal, "quetzal[es] guatemalteco[s]" },
    { GuyaneseDollar, "dólar[es] guyan{és|eses}" },
    { Lempira, "lempira[s] hondureño[s]" },
    { Gourde, "gurde[s] haitiano[s]" },
    { Forint, "forinto[s] húngaro[s]" },
    { IndianRupee, "rupia[s] india[s]", Feminine },
    { JamaicanDollar, "dólar[es] jamaicano[s]" },
    { Yen, "yen[es]" },
    { KenyanShilling, "chel{ín|ines} keniano[s]" },
    { ComorianFranc, "franco[s] comorense[s]" },
    { LiberianDollar, "dólar[es] liberiano[s]" },
    { Ariary, "ariari[s]" },
    { MexicanPeso, "peso[s] mexicano[s]" },
    { Metical, "metical[es]" },
    { NamibianDollar, "dólar[es] namibio[s]" },
    { Cordoba, "córdoba[s] oro" },
    { NorwegianKrone, "corona[s] noruega[s]", Feminine },
    { NewZealandDollar, "dólar[es] neozeland{és|eses}" },
    { Balboa, "balboa[s] panameño[s]" },
    { Sol, "sol[es] peruano[s]" },
    { PhilippinePeso, "peso[s] filipino[s]" },
    { Zloty, "esloti[s]" },
    { Guarani, "guaran{í|íes} paraguayo[s]" },
    { Ruble, "rublo[s] ruso[s]" },
    { RwandanFranc, "franco[s] ruand{és|eses}" },
    { SolomonIslandsDollar, "dólar[es] salomonense[s]" },
    { SwedishKrona, "corona[s] sueca[s]", Feminine },
    { SingaporeDollar, "dólar[es] singapurense[s]" },
    { Dobra, "dobra[s]", Feminine },
    { TurkishLira, "lira[s] turca[s]", Feminine },
    { TrinidadAndTobagoDollar, "dólar[es] de Trinidad y Tobago" },
    { TanzanianShilling, "chel{ín|ines} tanzano[s]" },
    { UgandanShilling, "chel{ín|ines} ugand{és|eses}" },
    { UsDollar, "dólar[es] estadounidense[s]" },
    { UruguayanPeso, "peso[s] uruguayo[s]" },
    { Bolivar, "bolívar[es] venezolano[s]" },
    { CentralAfricanCfaFranc, "franco[s] CFA de África Central" },
    { EastCaribbeanDollar, "dólar[es] del Caribe Oriental" },
    { WestAfricanCfaFranc, "franco[s] CFA de África Occidental" },
    { Rand, "rand[s]" },
    { ZimbabweDollar, "dólar[es] zimbabuense[s]" },
} };
// This table holds the header's example: EuroCent is "céntimo[s]" while Cent is "centavo[s]", so a
// dollar's cent and a euro's cent are named apart.
constexpr SubunitTable kSpanishSubunits = { {
    { None, "" },
    { EuroCent, "céntimo[s]" },
    { Cent, "centavo[s]" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "céntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "céntimo[s]" },
    { Rappen, "céntimo[s]" },
    { Penny, "penique[s]" },
    { Ore, "øre" },
    { SwedishOre, "öre" },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "kopek[s]" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

// ---- Swedish ----
// An adjective before the name takes -a in the plural (svenska kronor); the
// pound and the öre are neuter (ett brittiskt pund, ett öre).
// clang-format off
constexpr UnitTable kSwedishUnits = { {
    { Kwanza, "angolansk[a] kwanza" },
    { ArgentinePeso, "argentinsk[a] peso[s]" },
    { AustralianDollar, "australisk[a] dollar" },
    { BarbadosDollar, "barbadisk[a] dollar" },
    { BahrainiDinar, "bahrainsk[a] dinar[er]" },
    { BurundianFranc, "burundisk[a] franc" },
    { Boliviano, "boliviansk[a] boliviano[s]" },
    { BrazilianReal, "brasiliansk[a] real" },
    { BahamianDollar, "bahamansk[a] dollar" },
    { BelizeDollar, "belizisk[a] dollar" },
    { CanadianDollar, "kanadensisk[a] dollar" },
    { CongoleseFranc, "kongolesisk[a] franc" },
    { SwissFranc, "schweizisk[a] franc" },
    { ChileanPeso, "chilensk[a] peso[s]" },
    { Renminbi, "kinesisk[a] yuan" },
    { ColombianPeso, "colombiansk[a] peso[s]" },
    { CostaRicanColon, "costarikansk[a] colón" },
    { CubanPeso, "kubansk[a] peso[s]" },
    { CapeVerdeanEscudo, "kapverdisk[a] escudo[s]" },
    { CzechKoruna, "tjeckisk[a] koruna" },
    { DjiboutianFranc, "djiboutisk[a] franc" },
    { DanishKrone, "dansk[a] kron{a|or}" },
    { DominicanPeso, "dominikansk[a] peso[s]" },
    { Euro, "euro" },
    { FijianDollar, "Fijidollar" },
    { PoundSterling, "brittisk{t|a} pund", Neuter },
    { GuineanFranc, "guineansk[a] franc" },
    { Quetzal, "guatemalansk[a] quetzal" },
    { GuyaneseDollar, "Guyanadollar" },
    { Lempira, "honduransk[a] lempira" },
    { Gourde, "haitisk[a] gourde[r]" },
    { Forint, "ungersk[a] forint[er]" },
    { IndianRupee, "indisk[a] rupie[r]" },
    { JamaicanDollar, "jamaicansk[a] dollar" },
    { Yen, "japansk[a] yen" },
    { KenyanShilling, "kenyansk[a] shilling" },
    { ComorianFranc, "komorisk[a] franc" },
    { LiberianDollar, "liberiansk[a] dollar" },
    { Ariary, "madagaskisk[a] ariary" },
    { MexicanPeso, "mexikansk[a] peso[s]" },
    { Metical, "moçambikisk[a] metical" },
    { NamibianDollar, "namibisk[a] dollar" },
    { Cordoba, "nicaraguansk[a] córdoba[s]" },
    { NorwegianKrone, "norsk[a] kron{a|or}" },
    { NewZealandDollar, "nyzeeländsk[a] dollar" },
    { Balboa, "panamansk[a] balboa" },
    { Sol, "peruansk[a] sol" },
    { PhilippinePeso, "filippinsk[a] peso[s]" },
    { Zloty, "polsk[a] zloty" },
    { Guarani, "paraguayansk[a] guarani" },
    { Ruble, "rysk[a] rubel" },
    { RwandanFranc, "rwandisk[a] franc" },
    { SolomonIslandsDollar, "Salomondollar" },
    { SwedishKrona, "kron{a|or}" },
    { SingaporeDollar, "singaporiansk[a] dollar" },
    { Dobra, "saotomeansk[a] dobra" },
    { TurkishLira, "turkisk[a] lira" },
    { TrinidadAndTobagoDollar, "Trinidaddollar" },
    { TanzanianShilling, "tanzanisk[a] shilling" },
    { UgandanShilling, "ugandisk[a] shilling" },
    { UsDollar, "amerikansk[a] dollar" },
    { UruguayanPeso, "uruguayansk[a] peso[s]" },
    { Bolivar, "venezuelansk[a] bolívar" },
    { CentralAfricanCfaFranc, "centralafrikansk[a] franc" },
    { EastCaribbeanDollar, "östkaribisk[a] dollar" },
    { WestAfricanCfaFranc, "västafrikansk[a] franc" },
    { Rand, "sydafrikansk[a] rand" },
    { ZimbabweDollar, "Zimbabwe-dollar" },
} };
// Norwegian and Swedish øre both read "öre" in Swedish and are Neuter (ett öre). Their ö, U+00F6,
// encodes as 0xF6.
constexpr SubunitTable kSwedishSubunits = { {
    { None, "" },
    { EuroCent, "cent" },
    { Cent, "cent" },
    { Centavo, "centavo[s]" },
    { SpanishCentimo, "céntimo[s]" },
    { PortugueseCentimo, "cêntimo[s]" },
    { Centesimo, "centésimo[s]" },
    { Centime, "centime[s]" },
    { Rappen, "rappen" },
    { Penny, "{penny|pence}" },
    { Ore, "öre", Neuter },
    { SwedishOre, "öre", Neuter },
    { Filler, "fillér" },
    { Fen, "fen" },
    { Paisa, "{paisa|paise}" },
    { Grosz, "grosz{|y}" },
    { Haler, "haler" },
    { Kopek, "kopek" },
    { Kurus, "kurus" },
    { Fils, "fils" },
} };
// clang-format on

struct LanguagePatterns {
    // A row's position in kLanguages is the language number that UnitNames and SubunitNames index
    // by. buildBlock derives the same number from the order of visits.
    LanguageId id;
    // Points at a constexpr table with static storage. EnglishGB and EnglishUS point at different
    // unit tables but share one subunit table.
    const UnitTable* units;
    // The subunit table for the same language, checked by the non-template inOrder overload.
    const SubunitTable* subunits;
};

// Fixes the layout of the block. forEachForm walks these rows in order, and buildBlock turns the
// count of forms visited back into a row number. Reordering the rows therefore moves the language
// numbers with them.
constexpr LanguagePatterns kLanguages[kLanguageCount] = {
    { LanguageId::Catalan, &kCatalanUnits, &kCatalanSubunits },
    { LanguageId::Danish, &kDanishUnits, &kDanishSubunits },
    { LanguageId::Dutch, &kDutchUnits, &kDutchSubunits },
    { LanguageId::EnglishGB, &kEnglishGBUnits, &kEnglishSubunits },
    { LanguageId::EnglishUS, &kEnglishUSUnits, &kEnglishSubunits },
    { LanguageId::Esperanto, &kEsperantoUnits, &kEsperantoSubunits },
    { LanguageId::Finnish, &kFinnishUnits, &kFinnishSubunits },
    { LanguageId::French, &kFrenchUnits, &kFrenchSubunits },
    { LanguageId::German, &kGermanUnits, &kGermanSubunits },
    { LanguageId::Hungarian, &kHungarianUnits, &kHungarianSubunits },
    { LanguageId::Italian, &kItalianUnits, &kItalianSubunits },
    { LanguageId::Japanese, &kJapaneseUnits, &kJapaneseSubunits },
    { LanguageId::Norwegian, &kNorwegianUnits, &kNorwegianSubunits },
    { LanguageId::PortugueseBr, &kPortugueseBrUnits, &kPortugueseBrSubunits },
    { LanguageId::PortuguesePt, &kPortuguesePtUnits, &kPortuguesePtSubunits },
    { LanguageId::Spanish, &kSpanishUnits, &kSpanishSubunits },
    { LanguageId::Swedish, &kSwedishUnits, &kSwedishSubunits },
};
// Compilation stops unless InIndexOrder accepts kLanguages. The lookups at the end index
// kLanguages and kBlock by the same language number, so they depend on the row order this asserts.
static_assert(InIndexOrder(kLanguages));
// A lambda called on the spot inside a static_assert runs inOrder over every table of every
// language. A misplaced, missing or unnamed row then stops the build instead of naming the wrong
// currency.
static_assert([] {
    // *l.units matches the template overload and *l.subunits the SubunitTable one. The shared
    // English subunit table is simply checked twice.
    for (const LanguagePatterns& l : kLanguages)
        if (!inOrder(*l.units) || !inOrder(*l.subunits))
            return false;
    // Every table of every language is in order, so indexing a table by Index(currency) or by a
    // Subunit's value reaches the right row.
    return true;
}());

// ---- From the patterns to the engine's text ----

struct CodePoint {
    // A code point above ASCII that some name uses.
    char32_t from;
    // The single byte that code point becomes in the language's code page.
    unsigned char to;
};

// The letters beyond ASCII that the names use, in each language's code page.
// Windows-1252 holds U+00A0..U+00FF at the same values.
constexpr CodePoint kWindows1252[] = {
    { U'Š', 0x8A },
    { U'š', 0x9A },
    { U'Ž', 0x8E },
    { U'ž', 0x9E },
    { U'Œ', 0x8C },
    { U'œ', 0x9C },
};
// Hungarian letters in Windows-1250. The Hungarian branch of encode searches only this table, with
// no fallback to the U+00A0..U+00FF values. That is why even letters whose byte equals their code
// point, such as á as 0xE1, are listed next to ő (U+0151, written as 0xF5) and ű.
constexpr CodePoint kWindows1250[] = {
    { U'Á', 0xC1 },
    { U'É', 0xC9 },
    { U'Í', 0xCD },
    { U'Ó', 0xD3 },
    { U'Ö', 0xD6 },
    { U'Ő', 0xD5 },
    { U'Ú', 0xDA },
    { U'Ü', 0xDC },
    { U'Ű', 0xDB },
    { U'á', 0xE1 },
    { U'é', 0xE9 },
    { U'í', 0xED },
    { U'ó', 0xF3 },
    { U'ö', 0xF6 },
    { U'ő', 0xF5 },
    { U'ú', 0xFA },
    { U'ü', 0xFC },
    { U'ű', 0xFB },
};
// Esperanto's: Windows-1252 with its own letters where it has no use for
// Windows-1252's: u with breve for u with diaeresis, the others where ISO 8859-3
// puts them.
constexpr CodePoint kEsperanto[] = {
    { U'Ĉ', 0xC6 },
    { U'ĉ', 0xE6 },
    { U'Ĝ', 0xD8 },
    { U'ĝ', 0xF8 },
    { U'Ĥ', 0xA6 },
    { U'ĥ', 0xB6 },
    { U'Ĵ', 0xAC },
    { U'ĵ', 0xBC },
    { U'Ŝ', 0xDE },
    { U'ŝ', 0xFE },
    { U'Ŭ', 0xDC },
    { U'ŭ', 0xFC },
};

// Turns one code point into the byte of the language's code page. Hungarian and Esperanto use
// their own tables, and every other language uses Windows-1252. The throw happens during constant
// evaluation of kBlockSize and kBlock, so a letter a code page cannot hold becomes a compile
// error, not a runtime one.
constexpr char encode(char32_t c, LanguageId language)
{
    // All three code pages agree with ASCII below 0x80. Letters, spaces, hyphens and parentheses
    // therefore pass through unchanged for every language.
    if (c < 0x80)
        return static_cast<char>(c);
    // A linear search over a small table. It returns the byte as an int so that -1, which no byte
    // 0..255 can equal, can mean "not found".
    auto find = [c](const auto& table) -> int {
        for (const CodePoint& p : table)
            if (p.from == c)
                return p.to;
        // Not in this table: the caller turns -1 into the throw below.
        return -1;
    };
    int byte = -1;
    // Picks the code page by language. Only Hungarian and Esperanto have tables of their own, and
    // all other languages take the default branch.
    switch (language) {
    // Hungarian letters come only from kWindows1250, so a Latin-1 letter missing from it, such as
    // ä, is refused.
    case LanguageId::Hungarian:
        byte = find(kWindows1250);
        break;
    // Esperanto letters come only from kEsperanto. The branch does not fall back to
    // U+00A0..U+00FF, so any non-ASCII letter an Esperanto name uses must be listed there, like ŭ
    // in "eŭro[j]".
    case LanguageId::Esperanto:
        byte = find(kEsperanto);
        break;
    default:
        // Windows-1252 equals Latin-1 from U+00A0 to U+00FF, so é (U+00E9) becomes 0xE9 without a
        // lookup. Letters above that range come from kWindows1252, so the š (U+0161) of Finnish
        // "šillinki" becomes 0x9A. Code points 0x80..0x9F fall to the search and find nothing.
        byte = c >= 0xA0 && c <= 0xFF ? static_cast<int>(c) : find(kWindows1252);
        break;
    }
    // Only -1 reaches here, and it makes kBlock's constant evaluation fail.
    if (byte < 0)
        throw std::logic_error("a currency name holds a letter its language's code page lacks");
    // The value is 0..255. Under C++20 the conversion to char is modular, so a byte such as 0xE9
    // keeps its bits even where char is signed.
    return static_cast<char>(byte);
}

// Decodes the UTF-8 sequence at s[i] and advances i past it.
constexpr char32_t decode(std::string_view s, std::size_t& i)
{
    // Reads the lead byte and moves past it. The continuation bytes are consumed by the loop
    // below, so on return `i` points at the next character.
    const auto b0 = static_cast<unsigned char>(s[i++]);
    // A byte below 0x80 is a whole character, and its value is the code point.
    if (b0 < 0x80)
        return b0;
    // The lead byte tells how many continuation bytes follow: 0xF0 and up take three, 0xE0 and up
    // take two, and the rest take one.
    const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    // Keeps only the lead's payload bits. The mask is 0x1F for one extra byte, 0x0F for two and
    // 0x07 for three. For é (C3 A9), 0xC3 & 0x1F gives 0x03.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // Stops at the end of the pattern or at a byte that is not 10xxxxxx. A cut or malformed
        // sequence thus fails compilation instead of reading past the text.
        if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            throw std::logic_error("a currency name is not UTF-8");
        // Shifts in six bits from each continuation byte. For é: (0x03 << 6) | (0xA9 & 0x3F) =
        // 0xC0 | 0x29 = 0xE9. For ŝ (C5 9D): (0x05 << 6) | 0x1D = 0x15D.
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The full code point, which encode then maps to one byte of the code page.
    return c;
}

// Calls put(byte) for each byte of one form of a pattern.
template <typename Put>
constexpr void expand(std::string_view pattern, bool many, LanguageId language, Put put)
{
    // `side` tracks braces: Both outside them, OneSide between '{' and '|', ManySide between '|'
    // and '}'. `pluralOnly` is true inside '[' ... ']'. Markers may not nest inside each other.
    enum { Both, OneSide, ManySide } side = Both;
    bool pluralOnly = false;
    // `i` advances in two ways: past a one-byte marker, or through decode for a character. Markers
    // are ASCII, so they can never be a byte inside a multibyte UTF-8 letter.
    for (std::size_t i = 0; i < pattern.size();) {
        switch (pattern[i]) {
        case '[':
        case ']':
            // For '[', the test throws if a bracket is already open. For ']', it throws if none is
            // open. Either one inside braces is refused too, so the brackets in "dólar[es]" must
            // open and close outside any "{...}".
            if (side != Both || pluralOnly == (pattern[i] == '['))
                throw std::logic_error("a currency name's brackets do not pair");
            // After a '[' the text is said only in the plural. After its ']' it is said in both
            // forms again.
            pluralOnly = pattern[i++] == '[';
            continue;
        case '{':
        case '|':
        case '}': {
            // Each brace needs the state the previous one left: '{' needs Both, '|' needs OneSide
            // and '}' needs ManySide. A group therefore has exactly one '|', and a second '|' or a
            // '}' before it is refused.
            const auto expected = pattern[i] == '{' ? Both : pattern[i] == '|' ? OneSide : ManySide;
            // A brace inside brackets is refused as well, so the two kinds of marker never nest.
            if (side != expected || pluralOnly)
                throw std::logic_error("a currency name's braces do not pair");
            // Moves to the next part of the group: '{' opens the singular side, '|' switches to
            // the plural side, and '}' returns to text common to both.
            side = pattern[i] == '{' ? OneSide : pattern[i] == '|' ? ManySide : Both;
            ++i;
            continue;
        }
        default:
            break;
        }
        // Only non-marker text gets here. It is decoded from UTF-8 so that a letter spread over
        // several bytes becomes one code point for encode.
        const char32_t c = decode(pattern, i);
        // Text inside brackets is said only in the plural. Inside braces the singular side is said
        // for `many` false and the plural side for true, and text outside both is always said.
        // "re{al|ais}" gives "real" and "reais". "Mosambikanische{r Metical| Meticais}" gives
        // "Mosambikanischer Metical" and "Mosambikanische Meticais".
        const bool said = pluralOnly ? many : side == Both || (side == ManySide) == many;
        if (said)
            put(encode(c, language));
    }
    // A pattern that ends inside a bracket or brace is refused. After every pattern, the state is
    // therefore back to Both with no bracket open.
    if (side != Both || pluralOnly)
        throw std::logic_error("a currency name's brackets are left open");
}

// Calls visit(language, pattern, many) for every form of every name, in the
// order of the block.
template <typename Visit> constexpr void forEachForm(Visit visit)
{
    // The order is language by language as kLanguages lists them, each language's units in table
    // order and then its subunits, and each pattern's singular before its plural. blockSize and
    // buildBlock both go through this one walk, so the count and the layout agree, and buildBlock
    // derives positions from it.
    for (const LanguagePatterns& l : kLanguages) {
        // A fixed count of unit forms per language: two per currency row.
        for (const UnitPattern& u : *l.units)
            for (bool many : { false, true })
                visit(l.id, u.text, many);
        // Subunit forms follow the units of the same language, including the two empty forms of
        // the None row.
        for (const SubunitPattern& s : *l.subunits)
            for (bool many : { false, true })
                visit(l.id, s.text, many);
    }
}

// A first pass that only counts bytes. The size of NameBlock's text array must be a constant
// before a second pass can fill it.
constexpr std::size_t blockSize()
{
    std::size_t n = 0;
    // Runs the same expansion as buildBlock, so any pattern, UTF-8 or code page error already
    // surfaces while this count is evaluated.
    forEachForm([&n](LanguageId language, std::string_view pattern, bool many) {
        // Each byte that would be written adds one to the count, and its value is ignored.
        expand(pattern, many, language, [&n](char) { ++n; });
    });
    // The exact number of bytes buildBlock will write, with no terminators or separators between
    // forms.
    return n;
}

// Where one form lies in NameBlock::text.
struct Span {
    // Byte offset of the form's first byte from the start of the text.
    std::uint32_t offset;
    // Length in bytes. buildBlock narrows it with a cast, so one form is held to 65535 bytes. The
    // empty None forms have size 0.
    std::uint16_t size;
};

// The two spans of one name: the form said after a singular count and the one said after a plural
// count.
struct FormSpans {
    Span one;
    Span many;
};

// Every form of every name, one after another, and where each one stands.
template <std::size_t N> struct NameBlock {
    // All forms back to back in code-page bytes, with nothing between them. A form is found only
    // through its Span, never by a terminator.
    char text[N];
    // Indexed first by the language number (a row of kLanguages) and then by Index(currency).
    FormSpans units[kLanguageCount][kCurrencyCount];
    // Indexed by language number and then by the Subunit's value. Row 0 holds the empty None
    // forms.
    FormSpans subunits[kLanguageCount][kSubunitCount];
};

// A constexpr variable, so every pattern is expanded during compilation. Any rule broken in any
// table stops the build here.
constexpr std::size_t kBlockSize = blockSize();

// The second pass. It writes each form's bytes one after another and records where each one starts
// and how long it is.
constexpr NameBlock<kBlockSize> buildBlock()
{
    // Value-initialized, so every byte and span has a defined value. A constexpr result may hold
    // no indeterminate value.
    NameBlock<kBlockSize> b {};
    // Next free byte in b.text. It ends at kBlockSize because the expansion is the one blockSize
    // counted.
    std::size_t at = 0;
    // Visit number. Since forEachForm's order is fixed, this number alone tells which language,
    // which name and which form is being written.
    std::size_t form = 0; // counts the forms in the order forEachForm visits them
    forEachForm([&](LanguageId language, std::string_view pattern, bool many) {
        // Start of this form's bytes, taken before expand advances `at`.
        const std::size_t start = at;
        // expand calls put once per byte of the chosen form, appending it to the block.
        expand(pattern, many, language, [&](char c) { b.text[at++] = c; });
        // offset is the start; size is how many bytes this form added.
        const Span span { static_cast<std::uint32_t>(start),
            static_cast<std::uint16_t>(at - start) };
        // Forms per language: two for every unit and subunit row. With the 68 currency rows and 20
        // subunit rows the tables hold, this is 2 × 88 = 176.
        const std::size_t perLanguage = 2 * (kCurrencyCount + kSubunitCount);
        // Language number: how many whole languages were visited before. Visit 180 gives 180 / 176
        // = 1, Danish in kLanguages.
        const std::size_t l = form / perLanguage;
        // Position of the pattern within its language, halved because each pattern is visited
        // twice. Visit 180 gives (180 % 176) / 2 = 2, the AustralianDollar row.
        const std::size_t k = form % perLanguage / 2;
        // Positions below the currency count are unit rows, and the rest are subunit rows shifted
        // down by that count. In the example, 2 < 68, so the span goes to units[1][2].
        FormSpans& spans = k < kCurrencyCount ? b.units[l][k] : b.subunits[l][k - kCurrencyCount];
        (many ? spans.many : spans.one) = span;
        // Counted after the span is stored, so the first visit of every language maps to k = 0.
        ++form;
    });
    return b;
}

// The expanded names live here as constant data with static storage. At run time no pattern is
// expanded; only spans are read.
constexpr NameBlock<kBlockSize> kBlock = buildBlock();

// A view into kBlock, valid for the whole run of the program. It has no terminator, so its size is
// the only end.
std::string_view textOf(Span s) { return { kBlock.text + s.offset, s.size }; }

} // namespace

// Returns both forms and the gender of a currency's name in one language. The forms come from
// kBlock and the gender from the pattern row, since the block holds only text. `language` indexes
// arrays directly, so it must be below kLanguageCount and follow kLanguages' order.
NameForms UnitNames(CurrencyId currency, std::uint8_t language)
{
    // Same two indices buildBlock used: language number, then Index(currency).
    const FormSpans& s = kBlock.units[language][Index(currency)];
    // The gender is read from the same language's table through kLanguages. It is therefore the
    // gender given for that language, such as Feminine for a crown or Neuter for a Scandinavian
    // pund.
    return { textOf(s.one), textOf(s.many), (*kLanguages[language].units)[Index(currency)].gender };
}

// Subunit counterpart of UnitNames, indexed by the Subunit's value. For None it returns two empty
// views and the default Masculine gender, because row 0's empty pattern expands to nothing.
NameForms SubunitNames(Subunit subunit, std::uint8_t language)
{
    // The Subunit's own value is its row, as the subunit inOrder checked for every table.
    const auto k = static_cast<std::size_t>(subunit);
    const FormSpans& s = kBlock.subunits[language][k];
    // The same language and position index both kBlock and the pattern table, so the forms and the
    // gender always come from the same row.
    return { textOf(s.one), textOf(s.many), (*kLanguages[language].subunits)[k].gender };
}

} // namespace lq::detail
