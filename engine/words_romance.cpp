// The word tables of Catalan, French, Italian, Portuguese (Brazil and Portugal) and
// Spanish, built at compile time from each language's base words and its rules for
// 21..99, the Masculine and Neuter forms, the hundreds and the scale words; the
// composer rules (composer_rules.h) of the languages that have hooks stand
// beside their tables.
#include "composer_rules.h"
#include "table_builder.h"
#include "word_tables.h"

#include <array>

namespace lq::tables {
namespace {

using detail::bare;
using detail::BaseWords;
using detail::dropLast;
using detail::put;
using detail::putBase;
using detail::Word;

// Scale words in column 0: one[k] is exactly one of 10^(3k) (one[0] the plain
// word for one), many[k] the unit after a count of two or more.
struct ScaleWords {
    Word one[5];
    Word many[5]; // [0] unused
};

constexpr void putScales(WordTables& t, const ScaleWords& s)
{
    for (int k = 0; k < 5; ++k)
        put(t.ScaleOne[k][0], s.one[k]);
    for (int k = 1; k < 5; ++k)
        put(t.ScaleMany[k], s.many[k]);
}

// Hundreds words of the languages that count hundreds with one stem and a
// gender ending: h * 100 is stem[h] + "as" (Feminine) or + "os" (Masculine).
constexpr void putHundredsByStem(WordTables& t, const Word (&stem)[10], int from)
{
    for (int h = from; h < 10; ++h) {
        put(t.Hundreds[h][0], stem[h] + "as");
        put(t.Hundreds[h][1], stem[h] + "os");
    }
}

// clang-format off
constexpr BaseWords kCatalanBase {
    { "", " una", " dues", " tres", " quatre", " cinc", " sis", " set", " vuit", " nou", " deu",
      " onze", " dotze", " tretze", " catorze", " quinze", " setze", " d\xE8" "sset",
      " divuit", " d\xE8" "nou" },
    { "", "", " vint", " trenta", " quaranta", " cinquanta", " seixanta", " setanta",
      " vuitanta", " noranta" },
};

constexpr BaseWords kFrenchBase {
    { "", " un", " deux", " trois", " quatre", " cinq", " six", " sept", " huit", " neuf", " dix",
      " onze", " douze", " treize", " quatorze", " quinze", " seize", " dix-sept", " dix-huit",
      " dix-neuf" },
    { "", "", " vingt", " trente", " quarante", " cinquante", " soixante", " soixante-dix",
      " quatre-vingts", " quatre-vingt-dix" },
};

constexpr BaseWords kItalianBase {
    { "", "una", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci",
      "undici", "dodici", "tredici", "quattordici", "quindici", "sedici", "diciassette",
      "diciotto", "diciannove" },
    { "", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta",
      "novanta" },
};

constexpr BaseWords kPortugueseBrBase {
    { "", " uma", " duas", " tr\xEA" "s", " quatro", " cinco", " seis", " sete", " oito", " nove",
      " dez", " onze", " doze", " treze", " quatorze", " quinze", " dezesseis", " dezessete",
      " dezoito", " dezenove" },
    { "", "", " vinte", " trinta", " quarenta", " cinquenta", " sessenta", " setenta",
      " oitenta", " noventa" },
};

constexpr BaseWords kPortuguesePtBase {
    { "", " uma", " duas", " tr\xEA" "s", " quatro", " cinco", " seis", " sete", " oito", " nove",
      " dez", " onze", " doze", " treze", " catorze", " quinze", " dezasseis", " dezassete",
      " dezoito", " dezanove" },
    { "", "", " vinte", " trinta", " quarenta", " cinquenta", " sessenta", " setenta",
      " oitenta", " noventa" },
};

constexpr BaseWords kSpanishBase {
    { "", " una", " dos", " tres", " cuatro", " cinco", " seis", " siete", " ocho", " nueve",
      " diez", " once", " doce", " trece", " catorce", " quince", " diecis\xE9" "is",
      " diecisiete", " dieciocho", " diecinueve" },
    { "", "", " veinte", " treinta", " cuarenta", " cincuenta", " sesenta", " setenta",
      " ochenta", " noventa" },
};
// clang-format on

// Catalan: 21..29 join the tens and the unit with "-i-" (vint-i-una), 31..99
// with a hyphen (trenta-una); one and two have Masculine forms, which also
// give the Masculine hundreds (" dos-cents" beside the Feminine " dues-centes").
constexpr WordTables makeCatalan()
{
    const BaseWords& b = kCatalanBase;
    const Word masculine[3] = { "", " un", " dos" };
    WordTables t {};
    putBase(t, b);
    put(t.Units[1][1], masculine[1]);
    put(t.Units[2][1], masculine[2]);
    for (int k = 2; k < 10; ++k) {
        const Word stem = b.tens[k] + (k == 2 ? "-i-" : "-");
        for (int u = 1; u < 10; ++u)
            put(t.Units[k * 10 + u][0], stem + bare(b.unit[u]));
        for (int u = 1; u <= 2; ++u)
            put(t.Units[k * 10 + u][1], stem + bare(masculine[u]));
    }

    // A bare hundred is " cent" in every column; before a remainder its Neuter
    // cell is left empty and falls back to the Masculine one.
    for (int g = 0; g < 3; ++g)
        put(t.Hundreds[1][g], " cent");
    put(t.HundredsAnd[1][0], " cent");
    put(t.HundredsAnd[1][1], " cent");
    for (int h = 2; h < 10; ++h) {
        const Word feminine = Word(" ") + bare(b.unit[h]) + "-centes";
        const Word masc = Word(" ") + bare(h == 2 ? masculine[2] : b.unit[h]) + "-cents";
        put(t.Hundreds[h][0], feminine);
        put(t.Hundreds[h][1], masc);
        put(t.HundredsAnd[h][0], feminine);
        put(t.HundredsAnd[h][1], masc);
    }

    putScales(t,
        { { b.unit[1], " mil", " un mili\xF3", " mil milions", " un bili\xF3" },
            { "", " mil", " milions", " mil milions", " bilions" } });
    put(t.ScaleOne[0][1], masculine[1]);
    return t;
}

// Catalan counts "mil" in the gender of what is counted (dues-centes mil,
// vint-i-una mil), as its last group.
constexpr ComposerRules makeCatalanRules()
{
    ComposerRules r = PlainRules();
    r.columns[kThousandsPlace][Feminine] = { Feminine, Feminine };
    return r;
}

// French: "et un" for 21..61, 71 as sixty-eleven, 72..79 and 91..99 on the
// words for 12..19. The Feminine column says "une" where the Masculine one
// says "un" (vingt et une, quatre-vingt-une); the Neuter column, which no
// French gender reads, holds the forms that count "mille", where cent and
// vingt take no plural s (deux cent mille, quatre-vingt mille).
constexpr WordTables makeFrench()
{
    const BaseWords& b = kFrenchBase;
    WordTables t {};
    putBase(t, b);
    const Word one[2] = { " une", " un" }; // Feminine, Masculine
    for (int g = 0; g < 2; ++g) {
        put(t.Units[1][g], one[g]);
        put(t.ScaleOne[0][g], one[g]);
    }
    for (int k = 2; k < 7; ++k) {
        for (int g = 0; g < 2; ++g)
            put(t.Units[k * 10 + 1][g], b.tens[k] + " et" + one[g]);
        for (int u = 2; u < 10; ++u)
            put(t.Units[k * 10 + u][0], b.tens[k] + "-" + bare(b.unit[u]));
    }
    put(t.Units[71][0], " soixante et onze");
    for (int u = 1; u < 10; ++u) {
        if (u > 1)
            put(t.Units[70 + u][0], Word(" soixante-") + bare(b.unit[10 + u]));
        put(t.Units[80 + u][0], Word(" quatre-vingt-") + bare(b.unit[u]));
        put(t.Units[90 + u][0], Word(" quatre-vingt-") + bare(b.unit[10 + u]));
    }
    for (int g = 0; g < 2; ++g)
        put(t.Units[81][g], Word(" quatre-vingt-") + bare(one[g]));

    // Hundreds take the plural "cents" only when nothing follows them.
    put(t.Hundreds[1][0], " cent");
    put(t.HundredsAnd[1][0], " cent");
    for (int h = 2; h < 10; ++h) {
        put(t.Hundreds[h][0], b.unit[h] + " cents");
        put(t.Hundreds[h][Neuter], b.unit[h] + " cent");
        put(t.HundredsAnd[h][0], b.unit[h] + " cent");
    }
    put(t.Units[80][Neuter], " quatre-vingt");

    putScales(t,
        { { one[0], " mille", " un million", " un milliard", " un billion" },
            { "", " mille", " millions", " milliards", " billions" } });
    return t;
}

// French reads its last group in the Feminine or the Masculine column (a
// Neuter request writes the Masculine words), the count of "mille" in the
// Neuter column, and the counts of the scale nouns in the Masculine one.
constexpr ComposerRules makeFrenchRules()
{
    ComposerRules r = PlainRules();
    r.columns[kLastPlace][Neuter] = { Masculine, Masculine };
    for (std::uint8_t g = 0; g < kGenderCount; ++g)
        r.columns[kThousandsPlace][g] = { Neuter, Neuter };
    return r;
}

// Italian: a number below a million is one word (duemilatrecentoventuno);
// the scale words from a million up stand apart. The tens drop their final
// vowel before "uno" and "otto", and a compound ending in three writes tré
// (ventitré). One has a Masculine "un" and a Neuter "uno".
constexpr WordTables makeItalian()
{
    const BaseWords& b = kItalianBase;
    WordTables t {};
    putBase(t, b);
    put(t.Units[1][1], "un");
    put(t.Units[1][2], "uno");
    for (int k = 2; k < 10; ++k) {
        const Word elided = dropLast(b.tens[k]);
        for (int u = 1; u < 10; ++u) {
            const Word& tens = (u == 1 || u == 8) ? elided : b.tens[k];
            put(t.Units[k * 10 + u][0], tens + (u == 3 ? Word("tr\xE9") : b.unit[u]));
        }
        put(t.Units[k * 10 + 1][1], elided + "un");
        put(t.Units[k * 10 + 1][2], elided + "uno");
    }

    // The same hundreds stand before a remainder.
    for (int h = 1; h < 10; ++h) {
        const Word word = (h == 1 ? Word() : b.unit[h]) + "cento";
        put(t.Hundreds[h][0], word);
        put(t.HundredsAnd[h][0], word);
    }

    putScales(t,
        { { b.unit[1], "mille", " un milione ", " un miliardo ", " un bilione " },
            { "", "mila", " milioni ", " miliardi ", " bilioni " } });
    put(t.ScaleOne[0][1], "un");
    put(t.ScaleOne[0][2], "uno");
    return t;
}

// Italian writes three as tré where it ends a compound word: after a hundreds
// word (centotré) and after the thousands (milletré); and a compound on tre
// loses its accent where the word goes on with the thousands (ventitré, but
// ventitremila).
constexpr auto kItalianThrees = [] {
    std::array<Word, 10> threes {};
    for (int k = 2; k < 10; ++k)
        threes[std::size_t(k)] = kItalianBase.tens[k] + kItalianBase.unit[3]; // "ventitre"
    return threes;
}();

constexpr auto kItalianBeforeThousands = [] {
    std::array<UnitForm, 8> forms {};
    for (int k = 2; k < 10; ++k) {
        const Word& w = kItalianThrees[std::size_t(k)];
        forms[std::size_t(k - 2)] = { static_cast<std::uint8_t>(k * 10 + 3), { w.s, w.n } };
    }
    return forms;
}();

constexpr ComposerRules makeItalianRules()
{
    ComposerRules r = PlainRules();
    r.gluedUnit = 3;
    r.gluedForm = "tr\xE9";
    r.beforeThousands = kItalianBeforeThousands;
    return r;
}

// Portuguese (both variants): 21..99 join the tens and the unit with " e";
// one, two and the hundreds 200..900 have Masculine forms, and a hundred
// followed by a remainder carries the " e" itself.
constexpr WordTables makePortuguese(const BaseWords& b, const ScaleWords& scales)
{
    const Word masculine[3] = { "", " um", " dois" };
    const Word stems[10] = { "", "", " duzent", " trezent", " quatrocent", " quinhent", " seiscent",
        " setecent", " oitocent", " novecent" };
    WordTables t {};
    putBase(t, b);
    put(t.Units[1][1], masculine[1]);
    put(t.Units[2][1], masculine[2]);
    for (int k = 2; k < 10; ++k) {
        for (int u = 1; u < 10; ++u)
            put(t.Units[k * 10 + u][0], b.tens[k] + " e" + b.unit[u]);
        for (int u = 1; u <= 2; ++u)
            put(t.Units[k * 10 + u][1], b.tens[k] + " e" + masculine[u]);
    }

    put(t.Hundreds[1][0], " cem");
    put(t.HundredsAnd[1][0], " cento e");
    putHundredsByStem(t, stems, 2);
    for (int h = 2; h < 10; ++h) {
        for (int g = 0; g < 2; ++g)
            put(t.HundredsAnd[h][g], Word(t.Hundreds[h][g]) + " e");
    }

    putScales(t, scales);
    put(t.ScaleOne[0][1], masculine[1]);
    return t;
}

// Portuguese (Br): 10^9 and 10^12 are the billion and the trillion.
constexpr WordTables makePortugueseBr()
{
    return makePortuguese(kPortugueseBrBase,
        { { kPortugueseBrBase.unit[1], " mil", " um milh\xE3o", " um bilh\xE3o", " um trilh\xE3o" },
            { "", " mil",
                " milh\xF5"
                "es",
                " bilh\xF5"
                "es",
                " trilh\xF5"
                "es" } });
}

// Portuguese (Pt): 10^9 is a thousand millions (mil milhões) and 10^12 the
// billion (bilião).
constexpr WordTables makePortuguesePt()
{
    return makePortuguese(kPortuguesePtBase,
        { { kPortuguesePtBase.unit[1], " mil", " um milh\xE3o",
              " mil milh\xF5"
              "es",
              " um bili\xE3o" },
            { "", " mil",
                " milh\xF5"
                "es",
                " mil milh\xF5"
                "es",
                " bili\xF5"
                "es" } });
}

// Spanish: 21..29 are single words, 31..99 join the tens and the unit with
// " y"; one has the apocopated Masculine "un" and a Neuter "uno", and the
// hundreds 200..900 have Masculine forms.
constexpr WordTables makeSpanish()
{
    const BaseWords& b = kSpanishBase;
    const Word twenties[10] = { "", " veintiuna",
        " veintid\xF3"
        "s",
        " veintitr\xE9"
        "s",
        " veinticuatro", " veinticinco",
        " veintis\xE9"
        "is",
        " veintisiete", " veintiocho", " veintinueve" };
    const Word stems[10] = { "", "", " doscient", " trescient", " cuatrocient", " quinient",
        " seiscient", " setecient", " ochocient", " novecient" };
    WordTables t {};
    putBase(t, b);
    put(t.Units[1][1], " un");
    put(t.Units[1][2], " uno");
    for (int u = 1; u < 10; ++u)
        put(t.Units[20 + u][0], twenties[u]);
    put(t.Units[21][1], " veinti\xFAn");
    put(t.Units[21][2], " veintiuno");
    for (int k = 3; k < 10; ++k) {
        for (int u = 1; u < 10; ++u)
            put(t.Units[k * 10 + u][0], b.tens[k] + " y" + b.unit[u]);
        put(t.Units[k * 10 + 1][1], b.tens[k] + " y un");
        put(t.Units[k * 10 + 1][2], b.tens[k] + " y uno");
    }

    // A bare hundred is " cien", one followed by a remainder " ciento".
    put(t.Hundreds[1][0], " cien");
    put(t.HundredsAnd[1][0], " ciento");
    putHundredsByStem(t, stems, 2);
    for (int h = 2; h < 10; ++h) {
        for (int g = 0; g < 2; ++g)
            put(t.HundredsAnd[h][g], Word(t.Hundreds[h][g]));
    }

    putScales(t,
        { { b.unit[1], " mil", " un mill\xF3n", " mil millones", " un bill\xF3n" },
            { "", " mil", " millones", " mil millones", " billones" } });
    put(t.ScaleOne[0][1], " un");
    put(t.ScaleOne[0][2], " uno");
    return t;
}

// Portuguese (both variants) counts "mil" in the gender of what is counted
// (duzentas mil, vinte e uma mil), and says " e" before the last group said
// when it follows a higher one and is below 100 or a round hundred (mil e um,
// dois mil e trezentos, um milhão e cem mil).
constexpr ComposerRules makePortugueseRules()
{
    ComposerRules r = PlainRules();
    r.columns[kThousandsPlace][Feminine] = { Feminine, Feminine };
    r.connector = " e";
    r.connectPlaces = (1 << kPlaces) - 1;
    r.connectRoundHundreds = true;
    return r;
}

// Spanish counts "mil" with hundreds in the gender of what is counted
// (doscientas mil), while one before "mil" keeps its short form (veintiún mil).
constexpr ComposerRules makeSpanishRules()
{
    ComposerRules r = PlainRules();
    r.columns[kThousandsPlace][Feminine] = { Feminine, Masculine };
    return r;
}

} // namespace

constinit const WordTables kCatalan = makeCatalan(); // Catalan, language 0
constinit const WordTables kFrench = makeFrench(); // French, language 7
constinit const WordTables kItalian = makeItalian(); // Italian, language 10
constinit const WordTables kPortugueseBr = makePortugueseBr(); // Portuguese (Br), language 13
constinit const WordTables kPortuguesePt = makePortuguesePt(); // Portuguese (Pt), language 14
constinit const WordTables kSpanish = makeSpanish(); // Spanish, language 15

constinit const ComposerRules kCatalanRules = makeCatalanRules();
constinit const ComposerRules kFrenchRules = makeFrenchRules();
constinit const ComposerRules kItalianRules = makeItalianRules();
constinit const ComposerRules kPortugueseRules = makePortugueseRules();
constinit const ComposerRules kSpanishRules = makeSpanishRules();

} // namespace lq::tables
