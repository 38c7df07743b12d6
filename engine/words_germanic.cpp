// The word tables of the Germanic languages: Danish, Dutch, English (GB),
// English (US), German, Norwegian and Swedish. Each table is composed during
// constant evaluation from the language's base words (1..19 and the tens) by
// its own rules for 21..99, the hundreds and the scale words; every cell that
// no rule fills stays empty (all zero bytes).
#include "table_builder.h"
#include "word_tables.h"

namespace lq::tables {

namespace {

using detail::bare;
using detail::BaseWords;
using detail::dropLast;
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
    { "", "eene", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien",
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
    { "", "", "zwanzig", "dreissig", "vierzig", "f\xFCnfzig", "sechzig", "siebzig", "achtzig",
      "neunzig" },
};

constexpr BaseWords kNorwegianBase {
    { "", " en", " to", " tre", " fire", " fem", " seks", " syv", " \xE5tte", " ni", " ti",
      " elleve", " tolv", " tretten", " fjorten", " femten", " seksten", " s\xF8tten",
      " atten", " nitten" },
    { "", "", " tyve", " tretti", " f\xF8rti", " femti", " seksti", " sytti", " \xE5tti",
      " nitti" },
};

constexpr BaseWords kSwedishBase {
    { "", " ett", " tv\xE5", " tre", " fyra", " fem", " sex", " sju", " \xE5tta", " nio", " tio",
      " elva", " tolv", " tretton", " fjorton", " femton", " sexton", " sjutton", " arton",
      " nitton" },
    { "", "", " tjugo", " trettio", " fyrtio", " femtio", " sextio", " sjuttio", " \xE5ttio",
      " nittio" },
};
// clang-format on

// Danish: the unit comes first, joined to the tens by " og"; a hundreds word
// followed by a remainder ends in " og". One hundred is " et hundrede", and
// one thousand is " tusind" without a numeral.
constexpr WordTables makeDanish()
{
    const BaseWords& b = kDanishBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) { return b.unit[unit] + " og" + b.tens[tens]; });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = (h == 1 ? Word(" et") : b.unit[h]) + " hundrede";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds + " og");
    }
    putScales(t, { " en", " tusind", " en million", " en milliard", " en billion" },
        { "", " tusind", " millioner", " milliarder", " billioner" });
    return t;
}

// Dutch: one closed compound per number, unit + "en" + tens with "een" for the
// unit 1 and no diaeresis after "twee" and "drie". The feminine "eene" stands
// alone; the masculine column holds "een". An exact hundred is " honderd", but
// " eenhonderd" when a remainder follows. Scale words end in a space so that
// the next group stays apart.
constexpr WordTables makeDutch()
{
    const BaseWords& b = kDutchBase;
    WordTables t {};
    putBase(t, b);
    const Word one = "een";
    put(t.Units[1][1], one);
    putCompounds(t,
        [&](int tens, int unit) { return (unit == 1 ? one : b.unit[unit]) + "en" + b.tens[tens]; });
    for (int h = 1; h < 10; ++h) {
        const Word unit = h == 1 ? Word() : b.unit[h];
        put(t.Hundreds[h][0], Word(" ") + unit + "honderd");
        put(t.HundredsAnd[h][0], Word(" ") + (h == 1 ? one : unit) + "honderd");
    }
    const Word many[5] = { "", "duizend ", "miljoen ", "duizendmiljoen ", "biljoen " };
    putScales(t, { b.unit[1], one + many[1], one + many[2], one + many[3], one + many[4] }, many);
    put(t.ScaleOne[0][1], one);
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
// the unit 1; 31..39 are built on thirty spelt with sharp s, while 30 itself is
// stored as "dreissig". The word for one is "eine", "ein", "eins" in the three columns.
// The scale words for 10^6 and up are lower case with a space on both sides.
constexpr WordTables makeGerman()
{
    const BaseWords& b = kGermanBase;
    WordTables t {};
    putBase(t, b);
    const Word one = "ein";
    const Word thirty = "drei\xDF"
                        "ig";
    put(t.Units[1][1], one);
    put(t.Units[1][2], "eins");
    putCompounds(t, [&](int tens, int unit) {
        return (unit == 1 ? one : b.unit[unit]) + "und" + (tens == 3 ? thirty : b.tens[tens]);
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

// Norwegian: tens then unit in one word, on the stem " tjue" for 21..29 and on
// the tens word itself from 31; a hundreds word followed by a remainder ends
// in " og". The standalone one, one hundred and one thousand use " ett".
constexpr WordTables makeNorwegian()
{
    const BaseWords& b = kNorwegianBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) {
        return (tens == 2 ? Word(" tjue") : b.tens[tens]) + bare(b.unit[unit]);
    });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = (h == 1 ? Word(" ett") : b.unit[h]) + " hundre";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds + " og");
    }
    putScales(t, { " ett", " ett tusen", " en million", " en milliard", " en billion" },
        { "", " tusen", " millioner", " milliarder", " billioner" });
    return t;
}

// Swedish: tens then unit in one word; 21..29 keep the full " tjugo", while
// 31..99 drop the final "o" of the tens word (" trettiett"). A hundreds word
// followed by a remainder ends in " och".
constexpr WordTables makeSwedish()
{
    const BaseWords& b = kSwedishBase;
    WordTables t {};
    putBase(t, b);
    putCompounds(t, [&](int tens, int unit) {
        return (tens == 2 ? b.tens[tens] : dropLast(b.tens[tens])) + bare(b.unit[unit]);
    });
    for (int h = 1; h < 10; ++h) {
        const Word hundreds = b.unit[h] + " hundra";
        put(t.Hundreds[h][0], hundreds);
        put(t.HundredsAnd[h][0], hundreds + " och");
    }
    putScales(t, { " ett", " ett tusen", " en milljon", " en milljard", " en billjon" },
        { "", " tusen", " milljoner", " milljarder", " billjoner" });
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

} // namespace lq::tables
