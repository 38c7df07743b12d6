// The word tables of the Germanic languages: Danish, Dutch, English (GB),
// English (US), German, Norwegian and Swedish. Each table is composed during
// constant evaluation from the language's base words (1..19 and the tens) by
// its own rules for 21..99, the hundreds and the scale words; every cell that
// no rule fills stays empty (all zero bytes). Each language's composer rules
// (composer_rules.h) stand beside its table.
#include "composer_rules.h"
#include "table_builder.h"
#include "word_tables.h"

namespace lq::tables {

namespace {

using detail::bare;
using detail::BaseWords;
using detail::put;
using detail::putBase;
using detail::Word;

// Puts compose(tens, unit) into Units column 0 for every entry 21..99 whose
// unit digit is not 0.
template <typename Compose> constexpr void putCompounds(WordTables& t, Compose compose)
{
    for (int tens = 2; tens < 10; ++tens) {
        for (int unit = 1; unit < 10; ++unit)
            put(t.Units[tens * 10 + unit][0], compose(tens, unit));
    }
}

// Puts the column 0 scale words: ScaleOne entries 0..4 and ScaleMany entries
// 1..4 (ScaleMany entry 0 stays empty).
constexpr void putScales(WordTables& t, const Word (&one)[5], const Word (&many)[5])
{
    for (int k = 0; k < 5; ++k)
        put(t.ScaleOne[k][0], one[k]);
    for (int k = 1; k < 5; ++k)
        put(t.ScaleMany[k], many[k]);
}

// clang-format off
constexpr BaseWords kDanishBase {
    { "", " en", " to", " tre", " fire", " fem", " seks", " syv", " otte", " ni", " ti",
      " elleve", " tolv", " tretten", " fjorten", " femten", " seksten", " sytten", " atten",
      " nitten" },
    { "", "", " tyve", " tredive", " fyrre", " halvtreds", " tres", " halvfjerds", " firs",
      " halvfems" },
};

constexpr BaseWords kDutchBase {
    { "", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien",
      "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien",
      "negentien" },
    { "", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig",
      "negentig" },
};

// Shared by English (GB) and English (US).
constexpr BaseWords kEnglishBase {
    { "", " one", " two", " three", " four", " five", " six", " seven", " eight", " nine",
      " ten", " eleven", " twelve", " thirteen", " fourteen", " fifteen", " sixteen",
      " seventeen", " eighteen", " nineteen" },
    { "", "", " twenty", " thirty", " forty", " fifty", " sixty", " seventy", " eighty",
      " ninety" },
};

constexpr BaseWords kGermanBase {
    { "", "eine", "zwei", "drei", "vier", "f\xFCnf", "sechs", "sieben", "acht", "neun", "zehn",
      "elf", "zw\xF6lf", "dreizehn", "vierzehn", "f\xFCnfzehn", "sechzehn", "siebzehn",
      "achtzehn", "neunzehn" },
    { "", "", "zwanzig", "drei\xDF" "ig", "vierzig", "f\xFCnfzig", "sechzig", "siebzig", "achtzig",
      "neunzig" },
};

constexpr BaseWords kNorwegianBase {
    { "", " en", " to", " tre", " fire", " fem", " seks", " syv", " \xE5tte", " ni", " ti",
      " elleve", " tolv", " tretten", " fjorten", " femten", " seksten", " sytten",
      " atten", " nitten" },
    { "", "", " tjue", " tretti", " f\xF8rti", " femti", " seksti", " sytti", " \xE5tti",
      " nitti" },
};

constexpr BaseWords kSwedishBase {
    { "", "en", "tv\xE5", "tre", "fyra", "fem", "sex", "sju", "\xE5tta", "nio", "tio", "elva",
      "tolv", "tretton", "fjorton", "femton", "sexton", "sjutton", "arton", "nitton" },
    { "", "", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "\xE5ttio", "nittio" },
};
// clang-format on

// Danish: the unit comes first, joined to the tens by "og" in one word
// (" enogtyve"); a hundreds word followed by a remainder ends in " og". One is
// " en" (common gender) or " et" (neuter); one hundred is " et hundrede", and
// one thousand is " tusind" without a numeral.
constexpr WordTables makeDanish()
{
    const BaseWords& b = kDanishBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) { return b.unit[unit] + "og" + bare(b.tens[tens]); });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = (h == 1 ? Word(" et") : b.unit[h]) + " hundrede";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds + " og");
    }
    putScales(t, { " en", " tusind", " en million", " en milliard", " en billion" },
        { "", " tusind", " millioner", " milliarder", " billioner" });
    put(t.Units[1][Neuter], " et");
    put(t.ScaleOne[0][Neuter], " et");
    return t;
}

// Danish counts "tusind", a neuter noun, with " et" (et hundrede og et
// tusind), and says " og" before a last group below 100 that follows a
// higher one (to tusind og en).
constexpr ComposerRules makeDanishRules()
{
    ComposerRules r = PlainRules();
    for (std::uint8_t g = 0; g < kGenderCount; ++g)
        r.columns[kThousandsPlace][g] = { Neuter, Neuter };
    r.connector = " og";
    r.connectPlaces = 1 << kLastPlace;
    return r;
}

// Dutch: one closed compound per number, unit + "en" + tens with "ën" after a
// unit that ends in e (tweeëntwintig). An exact hundred is " honderd", but
// " eenhonderd" when a remainder follows. The scale words from a million up
// stand apart (twee miljoen); duizend joins its count and keeps the next
// group apart ("tweeduizend vijf", "eenduizend" for one thousand).
constexpr WordTables makeDutch()
{
    const BaseWords& b = kDutchBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) {
        const Word& u = b.unit[unit];
        return u + (u.back() == 'e' ? "\xEBn" : "en") + b.tens[tens];
    });
    for (int h = 1; h < 10; ++h) {
        const Word unit = h == 1 ? Word() : b.unit[h];
        put(t.Hundreds[h][0], Word(" ") + unit + "honderd");
        put(t.HundredsAnd[h][0], Word(" ") + b.unit[h] + "honderd");
    }
    const Word& one = b.unit[1];
    const Word many[5] = { "", "duizend ", " miljoen ", " miljard ", " biljoen " };
    putScales(t,
        { one, one + many[1], Word(" ") + one + many[2], Word(" ") + one + many[3],
            Word(" ") + one + many[4] },
        many);
    return t;
}

// English: " one hundred", " one thousand" and so on. British English joins
// tens and unit with a space and puts " and" after a hundreds word followed by
// a remainder; it names 10^9 " milliard" and 10^12 " billion". American
// English hyphenates tens and unit, has no " and", and names them " billion"
// and " trillion".
constexpr WordTables makeEnglish(bool american)
{
    const BaseWords& b = kEnglishBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) {
        return american ? b.tens[tens] + "-" + bare(b.unit[unit]) : b.tens[tens] + b.unit[unit];
    });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = b.unit[h] + " hundred";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], american ? hundreds : hundreds + " and");
    }
    const Word many[5] = { "", " thousand", " million", american ? " billion" : " milliard",
        american ? " trillion" : " billion" };
    const Word& one = b.unit[1];
    putScales(t, { one, one + many[1], one + many[2], one + many[3], one + many[4] }, many);
    return t;
}

// German: one closed compound per number, unit + "und" + tens with "ein" for
// the unit 1. The word for one is "eine", "ein", "eins" in the three columns.
// The scale words for 10^6 and up are lower case with a space on both sides.
constexpr WordTables makeGerman()
{
    const BaseWords& b = kGermanBase;
    WordTables t {};
    putBase(t, b);
    const Word one = "ein";
    put(t.Units[1][1], one);
    put(t.Units[1][2], "eins");
    putCompounds(t, [&](int tens, int unit) {
        return (unit == 1 ? one : b.unit[unit]) + "und" + b.tens[tens];
    });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = (h == 1 ? one : b.unit[h]) + "hundert";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds);
    }
    putScales(t, { "eine", "eintausend", " eine million ", " eine milliarde ", " eine billion " },
        { "", "tausend", " millionen ", " milliarden ", " billionen " });
    put(t.ScaleOne[0][1], one);
    put(t.ScaleOne[0][2], "eins");
    return t;
}

// Norwegian (Bokmål): tens then unit in one word (" tjueen"); a hundreds word
// followed by a remainder ends in " og". One is " ei", " én", " ett" in the
// three genders; one hundred and one thousand are " ett hundre", " ett tusen".
constexpr WordTables makeNorwegian()
{
    const BaseWords& b = kNorwegianBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) { return b.tens[tens] + bare(b.unit[unit]); });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = (h == 1 ? Word(" ett") : b.unit[h]) + " hundre";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds + " og");
    }
    const Word one[3] = { " ei", " \xE9n", " ett" };
    putScales(t, { one[0], " ett tusen", " en million", " en milliard", " en billion" },
        { "", " tusen", " millioner", " milliarder", " billioner" });
    for (int g = 0; g < 3; ++g) {
        put(t.Units[1][g], one[g]);
        put(t.ScaleOne[0][g], one[g]);
    }
    return t;
}

// Norwegian says " og" before a last group below 100 that follows a higher
// one (to tusen og én).
constexpr ComposerRules makeNorwegianRules()
{
    ComposerRules r = PlainRules();
    r.connector = " og";
    r.connectPlaces = 1 << kLastPlace;
    return r;
}

// Swedish: a number below a million is written as one word but for a space
// after the thousands (tvåtusen trehundrafyrtiofem); the scale words from a
// million up stand apart. Tens and unit join as they are (trettioen); one is
// "en" (common gender) or "ett" (neuter), and one hundred and one thousand
// are "etthundra", "ettusen".
constexpr WordTables makeSwedish()
{
    const BaseWords& b = kSwedishBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) { return b.tens[tens] + b.unit[unit]; });
    const Word neuterOne = "ett";
    for (int tens = 2; tens < 10; ++tens)
        put(t.Units[tens * 10 + 1][Neuter], b.tens[tens] + neuterOne);
    put(t.Units[1][Neuter], neuterOne);
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = Word(" ") + (h == 1 ? neuterOne : b.unit[h]) + "hundra";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds);
    }
    putScales(t, { b.unit[1], " ettusen ", " en miljon ", " en miljard ", " en biljon " },
        { "", "tusen ", " miljoner ", " miljarder ", " biljoner " });
    put(t.ScaleOne[0][Neuter], neuterOne);
    return t;
}

} // namespace

constinit const WordTables kDanish = makeDanish(); // language 1: Danish words
constinit const WordTables kDutch = makeDutch(); // language 2: Dutch words
constinit const WordTables kEnglishGB = makeEnglish(false); // language 3: British English words
constinit const WordTables kEnglishUS = makeEnglish(true); // language 4: American English words
constinit const WordTables kGerman = makeGerman(); // language 8: German words
constinit const WordTables kNorwegian = makeNorwegian(); // language 12: Norwegian words
constinit const WordTables kSwedish = makeSwedish(); // language 16: Swedish words

constinit const ComposerRules kDanishRules = makeDanishRules();
constinit const ComposerRules kNorwegianRules = makeNorwegianRules();

} // namespace lq::tables
