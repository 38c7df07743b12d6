// The constant word tables of Esperanto, Finnish, Hungarian and Japanese.
// Each table is composed at compile time from the language's base words and
// its rules for teens, tens, compounds, hundreds and scale words. Only column 0
// holds words; the other columns stay empty and fall back to it.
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

constexpr WordTables makeFinnish()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10] = { "", " yksi", " kaksi", " kolme", " nelj\xE4", " viisi", " kuusi",
        " seitsem\xE4n", " kahdeksan", " yhdeks\xE4n" };
    // The unit as it stands inside tens, compounds and hundreds: 8 becomes "kahdesan".
    const auto inner = [&](int u) { return u == 8 ? Word(" kahdesan") : unit[u]; };
    for (int n = 1; n < 10; ++n) {
        b.unit[n] = unit[n];
        b.unit[10 + n] = unit[n] + "toista"; // " yksitoista"
    }
    for (int n = 2; n < 10; ++n)
        b.tens[n] = inner(n) + "kymment\xE4"; // " kaksikymment\xE4"
    b.unit[10] = " kymmenen";
    putBase(t, b);
    putCompounds(t, [&](int tens, int u) {
        return b.tens[tens] + bare(inner(u)); // " kaksikymment\xE4yksi"
    });
    putHundreds(t, [&](int h) { return h == 1 ? Word(" sata") : inner(h) + "sataa"; });

    // Scale words carry no numeral: " tuhat" is one thousand, " tuhatta" the plural form.
    const Word one[5] = { " yksi", " tuhat", " miljoona", " miljardi", " biljoona" };
    const Word many[5] = { "", " tuhatta", " miljoonaa", " miljardia", " biljoonaa" };
    for (int k = 0; k < 5; ++k) {
        put(t.ScaleOne[k][0], one[k]);
        put(t.ScaleMany[k], many[k]);
    }
    return t;
}

// Words built on "kett\xF4" hold 0xF4 here; the loader stores 0xF5 in the record.
constexpr WordTables makeHungarian()
{
    WordTables t {};
    BaseWords b {};
    const Word unit[10] = { "", "egy", "kett\xF4", "h\xE1rom", "n\xE9gy", "\xF6t", "hat", "h\xE9t",
        "nyolc", "kilenc" };
    const Word tens[10] = { "", "", "h\xFAsz", "harminc", "negyven", "\xF6tven", "hatvan", "hetven",
        "nyolcvan", "kilencven" };
    for (int n = 1; n < 10; ++n) {
        b.unit[n] = unit[n];
        b.unit[10 + n] = Word("tizen") + unit[n]; // "tizenegy"
    }
    for (int n = 2; n < 10; ++n)
        b.tens[n] = tens[n];
    b.unit[10] = "tiz";
    putBase(t, b);
    putCompounds(t, [&](int ten, int u) {
        return (ten == 2 ? Word("huszon") : tens[ten]) + unit[u]; // "huszonegy", "harmincegy"
    });
    put(t.Units[39][0], " harminckilenc"); // the one compound stored with a leading space

    putHundreds(t, [&](int h) {
        if (h == 1)
            return Word(" sz\xE1z");
        return Word(" ") + (h == 2 ? Word("k\xE9t") : unit[h]) + "sz\xE1z"; // " k\xE9tsz\xE1z"
    });
    // Before a remainder 2 hundred is " kett\xF4sz\xE1z".
    put(t.HundredsAnd[2][0], Word(" ") + unit[2] + "sz\xE1z");

    // Scale words are followed by their own space; one of a million or more says "egy" first.
    const Word name[5] = { "", "ezer ", "milli\xF3 ", "milli\xE1rd ", "billi\xF3 " };
    put(t.ScaleOne[0][0], unit[1]);
    put(t.ScaleOne[1][0], name[1]);
    put(t.ScaleMany[1], name[1]);
    for (int k = 2; k < 5; ++k) {
        put(t.ScaleOne[k][0], unit[1] + name[k]); // "egymilli\xF3 "
        put(t.ScaleMany[k], name[k]);
    }
    return t;
}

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

    // Kept for a complete record; the Japanese composer uses fixed texts instead.
    const Word one[5] = { " iti", " sen", " man", " oku", " tyoo" };
    const Word many[5] = { "", " sen", " man", " oku", " chou" };
    for (int k = 0; k < 5; ++k) {
        put(t.ScaleOne[k][0], one[k]);
        put(t.ScaleMany[k], many[k]);
    }
    return t;
}

} // namespace

// Esperanto: "unu".."na\xFC", "dek", "dudek", "cent", "mil", "miliono" and their compounds.
constinit const WordTables kEsperanto = makeEsperanto();
// Finnish: "yksi".."yhdeks\xE4n", "-toista", "-kymment\xE4", "-sataa", "tuhat", "miljoona".
constinit const WordTables kFinnish = makeFinnish();
// Hungarian: "egy".."kilenc", "tizen-", "huszon-", "sz\xE1z", "ezer ", "milli\xF3 ".
constinit const WordTables kHungarian = makeHungarian();
// Japanese: "iti".."kyuu", "zyuu", "hyaku", "sen", "man", "oku", "tyoo".
constinit const WordTables kJapanese = makeJapanese();

} // namespace lq::tables
