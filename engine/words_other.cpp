// The constant word tables of Esperanto, Finnish, Hungarian and Japanese.
// Each table is composed at compile time from the language's base words and
// its rules for teens, tens, compounds, hundreds and scale words. Only column 0
// holds words (but for Hungarian's forms that count a scale word); the other
// columns stay empty and fall back to it. The composer rules of Hungarian and
// Japanese stand beside their tables.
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

// Puts compose(t, u) into Units column 0 for every entry 21..99 that is not a
// round ten (t = 2..9, u = 1..9).
template <typename Compose> constexpr void putCompounds(WordTables& t, Compose compose)
{
    for (int tens = 2; tens < 10; ++tens) {
        for (int unit = 1; unit < 10; ++unit)
            put(t.Units[tens * 10 + unit][0], compose(tens, unit));
    }
}

// Puts the same word for h hundred into Hundreds and HundredsAnd column 0.
template <typename Compose> constexpr void putHundreds(WordTables& t, Compose compose)
{
    for (int h = 1; h < 10; ++h) {
        const Word w = compose(h);
        put(t.Hundreds[h][0], w);
        put(t.HundredsAnd[h][0], w);
    }
}

constexpr WordTables makeEsperanto()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10]
        = { "", " unu", " du", " tri", " kvar", " kvin", " ses", " sep", " ok", " na\xFC" };
    for (int n = 1; n < 10; ++n) {
        b.unit[n] = unit[n];
        b.unit[10 + n] = Word(" dek") + unit[n]; // " dek unu"
    }
    for (int n = 2; n < 10; ++n)
        b.tens[n] = Word(" ") + bare(unit[n]) + "dek"; // " dudek"
    b.unit[10] = " dek";
    putBase(t, b);
    putCompounds(t, [&](int tens, int u) { return b.tens[tens] + unit[u]; }); // " dudek unu"
    putHundreds(t, [&](int h) {
        return h == 1 ? Word(" cent") : Word(" ") + bare(unit[h]) + "cent"; // " ducent"
    });

    // One of a scale unit says "unu" before the name; more than one takes the plural "-j".
    const Word name[5] = { "", " mil", " miliono", " miliardo", " duiliono" };
    put(t.ScaleOne[0][0], unit[1]);
    put(t.ScaleOne[1][0], name[1]);
    put(t.ScaleMany[1], name[1]);
    for (int k = 2; k < 5; ++k) {
        put(t.ScaleOne[k][0], unit[1] + name[k]); // " unu miliono"
        put(t.ScaleMany[k], name[k] + "j"); // " milionoj"
    }
    return t;
}

// Finnish: a number below a million is one word but for a space after the
// thousands (kaksituhatta viisisataa); the scale words from a million up stand
// apart. One thousand and one million say no numeral (tuhat, miljoona).
constexpr WordTables makeFinnish()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10] = { "", "yksi", "kaksi", "kolme", "nelj\xE4", "viisi", "kuusi",
        "seitsem\xE4n", "kahdeksan", "yhdeks\xE4n" };
    for (int n = 1; n < 10; ++n) {
        b.unit[n] = unit[n];
        b.unit[10 + n] = unit[n] + "toista"; // "yksitoista"
    }
    for (int n = 2; n < 10; ++n)
        b.tens[n] = unit[n] + "kymment\xE4"; // "kaksikymment\xE4"
    b.unit[10] = "kymmenen";
    putBase(t, b);
    putCompounds(t, [&](int tens, int u) { return b.tens[tens] + unit[u]; });
    putHundreds(t, [&](int h) { return Word(" ") + (h == 1 ? Word("sata") : unit[h] + "sataa"); });

    // " tuhat" is one thousand, "tuhatta" the form after a count.
    const Word one[5] = { unit[1], " tuhat ", " miljoona ", " miljardi ", " biljoona " };
    const Word many[5] = { "", "tuhatta ", " miljoonaa ", " miljardia ", " biljoonaa " };
    for (int k = 0; k < 5; ++k) {
        put(t.ScaleOne[k][0], one[k]);
        put(t.ScaleMany[k], many[k]);
    }
    return t;
}

// Hungarian: a number is one word up to 2000 (ezerkilencszáz); above it, its
// groups of three digits are joined by hyphens (kétezer-egy), which the
// composer rules add. Two is "kettő" where it ends a number and "két" where it
// counts: in the hundreds (kétszáz) and in the Masculine column, which counts
// the scale words (tizenkétezer, kétmillió).
constexpr WordTables makeHungarian()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10] = { "", "egy", "kett\xF5", "h\xE1rom", "n\xE9gy", "\xF6t", "hat", "h\xE9t",
        "nyolc", "kilenc" };
    const Word tens[10] = { "", "", "h\xFAsz", "harminc", "negyven", "\xF6tven", "hatvan", "hetven",
        "nyolcvan", "kilencven" };
    const Word stem[10] = { "", "tizen", "huszon", "harminc", "negyven", "\xF6tven", "hatvan",
        "hetven", "nyolcvan", "kilencven" };
    const Word two = "k\xE9t";
    for (int n = 1; n < 10; ++n)
        b.unit[n] = unit[n];
    for (int n = 2; n < 10; ++n)
        b.tens[n] = tens[n];
    b.unit[10] = "t\xEDz";
    for (int n = 1; n < 10; ++n)
        b.unit[10 + n] = stem[1] + unit[n]; // "tizenegy"
    putBase(t, b);
    putCompounds(t, [&](int ten, int u) { return stem[ten] + unit[u]; }); // "huszonegy"
    put(t.Units[2][Masculine], two);
    for (int ten = 1; ten < 10; ++ten)
        put(t.Units[ten * 10 + 2][Masculine], stem[ten] + two); // "tizenk\xE9t"

    putHundreds(t, [&](int h) {
        return (h == 1 ? Word() : h == 2 ? two : unit[h]) + "sz\xE1z"; // "k\xE9tsz\xE1z"
    });

    // One of a million or more says "egy" first.
    const Word name[5] = { "", "ezer", "milli\xF3", "milli\xE1rd", "billi\xF3" };
    put(t.ScaleOne[0][0], unit[1]);
    put(t.ScaleOne[1][0], name[1]);
    put(t.ScaleMany[1], name[1]);
    for (int k = 2; k < 5; ++k) {
        put(t.ScaleOne[k][0], unit[1] + name[k]); // "egymilli\xF3"
        put(t.ScaleMany[k], name[k]);
    }
    return t;
}

// Hungarian reads every gender in column 0 and the counts of scale words in
// the Masculine column, and joins the groups of a number above 2000 with
// hyphens.
constexpr ComposerRules makeHungarianRules()
{
    ComposerRules r {};
    for (std::uint8_t g = 0; g < kGenderCount; ++g) {
        r.columns[kLastPlace][g] = { Feminine, Feminine };
        for (int p = kThousandsPlace; p < kPlaces; ++p)
            r.columns[p][g] = { Masculine, Masculine };
    }
    r.joiner = "-";
    r.joinAbove = 2000;
    return r;
}

// Japanese, romanised in Kunrei-shiki with a space between the elements of a
// number (" ni zyuu iti"); a sound change joins or alters elements (" san
// byaku", " roppyaku").
constexpr WordTables makeJapanese()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10]
        = { "", " iti", " ni", " san", " yon", " go", " roku", " nana", " hati", " kyuu" };
    for (int n = 1; n < 10; ++n) {
        b.unit[n] = unit[n];
        b.unit[10 + n] = Word(" zyuu") + unit[n]; // " zyuu iti"
    }
    for (int n = 2; n < 10; ++n)
        b.tens[n] = unit[n] + " zyuu"; // " ni zyuu"
    b.unit[10] = " zyuu";
    putBase(t, b);
    putCompounds(t, [&](int tens, int u) { return b.tens[tens] + unit[u]; }); // " ni zyuu iti"
    putHundreds(t, [&](int h) {
        switch (h) {
        case 1:
            return Word(" hyaku");
        case 3:
            return Word(" san byaku");
        case 6:
            return Word(" roppyaku");
        case 8:
            return Word(" happyaku");
        default:
            return unit[h] + " hyaku"; // " ni hyaku"
        }
    });

    // The units for a complete record; the Japanese composer counts in parts
    // of four digits with the words of kJapaneseWords.
    const Word one[5] = { " iti", " sen", " iti man", " iti oku", " ittyou" };
    const Word many[5] = { "", " sen", " man", " oku", " tyou" };
    for (int k = 0; k < 5; ++k) {
        put(t.ScaleOne[k][0], one[k]);
        put(t.ScaleMany[k], many[k]);
    }
    return t;
}

// The units of Japanese's four-digit parts and their sound changes: 3000 and
// 8000 are "san zen" and "hassen", 10^12 once, eight and ten times are
// "ittyou", "hattyou", "zyuttyou".
constexpr JapaneseWords kJapaneseWords {
    { " tyou", " oku", " man", "" },
    " sen",
    { "", "", "", " san zen", "", "", "", "", " hassen", "" },
    { { 1, " ittyou" }, { 8, " hattyou" }, { 10, " zyuttyou" } },
};

constexpr ComposerRules makeJapaneseRules()
{
    ComposerRules r = PlainRules();
    r.japanese = &kJapaneseWords;
    return r;
}

} // namespace

// Esperanto: "unu".."na\xFC" (0xFC stands for u with breve, see codepage.h), "dek",
// "dudek", "cent", "mil", "miliono" and their compounds.
constinit const WordTables kEsperanto = makeEsperanto();
// Finnish: "yksi".."yhdeks\xE4n", "-toista", "-kymment\xE4", "-sataa", "tuhat", "miljoona".
constinit const WordTables kFinnish = makeFinnish();
// Hungarian: "egy".."kilenc", "tizen-", "huszon-", "sz\xE1z", "ezer", "milli\xF3".
constinit const WordTables kHungarian = makeHungarian();
// Japanese: "iti".."kyuu", "zyuu", "hyaku", "sen", "man", "oku", "tyou".
constinit const WordTables kJapanese = makeJapanese();

constinit const ComposerRules kHungarianRules = makeHungarianRules();
constinit const ComposerRules kJapaneseRules = makeJapaneseRules();

} // namespace lq::tables
