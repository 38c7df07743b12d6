#!/usr/bin/env python3
"""Writes tests/data/word_tables.txt: the expected contents of the five word
tables (Units, Hundreds, HundredsAnd, ScaleOne, ScaleMany) of every language
as LoadLanguage leaves them in a record.

This is a second, independent listing of the vocabulary: the base words are
copied here and the compound words are produced by the formation rules of each
language, written out in plain Python. Before writing anything the script
checks its own output against the quoted sample words, the spacing rules and
the length limits below, and stops with an error if one of them fails.

Usage: word_tables_listing.py [OUTPUT]   (default: ../data/word_tables.txt
next to this script). Standard library only.

Output: one line per non-empty cell,
    <language index> TAB <table> TAB <entry> TAB <column> TAB <text>
ScaleMany has no gender columns; its column is written as 0. The text is the
cell's bytes (Windows-1252; Hungarian in Windows-1250, whose 0xF5 is the
letter o with double acute; Esperanto's u with breve as 0xFC) with every byte
outside printable ASCII, every
backslash and a space at the very end written as \\xHH, so that no line ends
in a blank. A cell without a line is empty (all 30 bytes zero).
"""

import sys
from pathlib import Path

CELL_WIDTH = 30

LANGUAGES = [
    "Catalan", "Danish", "Dutch", "English (GB)", "English (US)", "Esperanto", "Finnish",
    "French", "German", "Hungarian", "Italian", "Japanese", "Norwegian", "Portuguese (Br)",
    "Portuguese (Pt)", "Spanish", "Swedish",
]
CATALAN, DANISH, DUTCH, ENGLISH_GB, ENGLISH_US, ESPERANTO, FINNISH, FRENCH, GERMAN, \
    HUNGARIAN, ITALIAN, JAPANESE, NORWEGIAN, PORTUGUESE_BR, PORTUGUESE_PT, SPANISH, \
    SWEDISH = range(len(LANGUAGES))

GERMANIC = [DANISH, DUTCH, ENGLISH_GB, ENGLISH_US, GERMAN, NORWEGIAN, SWEDISH]
ROMANCE = [CATALAN, FRENCH, ITALIAN, PORTUGUESE_BR, PORTUGUESE_PT, SPANISH]
OTHER = [ESPERANTO, FINNISH, HUNGARIAN, JAPANESE]

# Tables in record order, with their entry counts and whether they have columns.
TABLES = [("Units", 100, 3), ("Hundreds", 10, 3), ("HundredsAnd", 10, 3), ("ScaleOne", 5, 3),
          ("ScaleMany", 5, 1)]


def bare(word):
    """The word without its leading space."""
    return word[1:] if word.startswith(" ") else word


class Tables:
    """The non-empty cells of one language: (table, entry, column) -> text."""

    def __init__(self):
        self.cells = {}

    def put(self, table, entry, column, word):
        assert word, (table, entry, column)
        self.cells[(table, entry, column)] = word

    def get(self, table, entry, column=0):
        return self.cells.get((table, entry, column), "")


def base_columns(rows, count):
    """Splits a table of base-word rows (n, word, word, ...) into one dict per language."""
    result = [{} for _ in range(count)]
    for row in rows:
        assert len(row) == count + 1, row
        for i in range(count):
            result[i][row[0]] = row[1 + i]
    return result


def put_base(t, base):
    """Units column 0 for 1 to 19 and the tens."""
    for n, word in base.items():
        t.put("Units", n, 0, word)


def put_compounds(t, make, column=0, units=range(1, 10)):
    """Units t+u for the tens 20 to 90, from make(t, u)."""
    for tens in range(20, 100, 10):
        for u in units:
            t.put("Units", tens + u, column, make(tens, u))


def put_hundreds(t, hundreds, hundreds_and, column=0):
    for h in range(1, 10):
        if hundreds.get(h):
            t.put("Hundreds", h, column, hundreds[h])
        if hundreds_and.get(h):
            t.put("HundredsAnd", h, column, hundreds_and[h])


def put_scales(t, scale_one, scale_many):
    for k, word in enumerate(scale_one):
        if word:
            t.put("ScaleOne", k, 0, word)
    for k, word in enumerate(scale_many):
        if word:
            t.put("ScaleMany", k, 0, word)


# ---------------------------------------------------------------------------
# Danish, Dutch, English (GB and US), German, Norwegian, Swedish

GERMANIC_BASE_ROWS = [
    # n, Danish, Dutch, English, German, Norwegian, Swedish
    (1, " en", "een", " one", "eine", " en", "en"),
    (2, " to", "twee", " two", "zwei", " to", "två"),
    (3, " tre", "drie", " three", "drei", " tre", "tre"),
    (4, " fire", "vier", " four", "vier", " fire", "fyra"),
    (5, " fem", "vijf", " five", "fünf", " fem", "fem"),
    (6, " seks", "zes", " six", "sechs", " seks", "sex"),
    (7, " syv", "zeven", " seven", "sieben", " syv", "sju"),
    (8, " otte", "acht", " eight", "acht", " åtte", "åtta"),
    (9, " ni", "negen", " nine", "neun", " ni", "nio"),
    (10, " ti", "tien", " ten", "zehn", " ti", "tio"),
    (11, " elleve", "elf", " eleven", "elf", " elleve", "elva"),
    (12, " tolv", "twaalf", " twelve", "zwölf", " tolv", "tolv"),
    (13, " tretten", "dertien", " thirteen", "dreizehn", " tretten", "tretton"),
    (14, " fjorten", "veertien", " fourteen", "vierzehn", " fjorten", "fjorton"),
    (15, " femten", "vijftien", " fifteen", "fünfzehn", " femten", "femton"),
    (16, " seksten", "zestien", " sixteen", "sechzehn", " seksten", "sexton"),
    (17, " sytten", "zeventien", " seventeen", "siebzehn", " sytten", "sjutton"),
    (18, " atten", "achttien", " eighteen", "achtzehn", " atten", "arton"),
    (19, " nitten", "negentien", " nineteen", "neunzehn", " nitten", "nitton"),
    (20, " tyve", "twintig", " twenty", "zwanzig", " tjue", "tjugo"),
    (30, " tredive", "dertig", " thirty", "dreißig", " tretti", "trettio"),
    (40, " fyrre", "veertig", " forty", "vierzig", " førti", "fyrtio"),
    (50, " halvtreds", "vijftig", " fifty", "fünfzig", " femti", "femtio"),
    (60, " tres", "zestig", " sixty", "sechzig", " seksti", "sextio"),
    (70, " halvfjerds", "zeventig", " seventy", "siebzig", " sytti", "sjuttio"),
    (80, " firs", "tachtig", " eighty", "achtzig", " åtti", "åttio"),
    (90, " halvfems", "negentig", " ninety", "neunzig", " nitti", "nittio"),
]
(DA_BASE, NL_BASE, EN_BASE, DE_BASE, NO_BASE, SV_BASE) = base_columns(GERMANIC_BASE_ROWS, 6)

GERMANIC_SCALES = {
    # language: (ScaleOne 0..4, ScaleMany 0..4)
    DANISH: ([" en", " tusind", " en million", " en milliard", " en billion"],
             ["", " tusind", " millioner", " milliarder", " billioner"]),
    DUTCH: (["een", "eenduizend ", " een miljoen ", " een miljard ", " een biljoen "],
            ["", "duizend ", " miljoen ", " miljard ", " biljoen "]),
    ENGLISH_GB: ([" one", " one thousand", " one million", " one milliard", " one billion"],
                 ["", " thousand", " million", " milliard", " billion"]),
    ENGLISH_US: ([" one", " one thousand", " one million", " one billion", " one trillion"],
                 ["", " thousand", " million", " billion", " trillion"]),
    GERMAN: (["eine", "eintausend", " eine million ", " eine milliarde ", " eine billion "],
             ["", "tausend", " millionen ", " milliarden ", " billionen "]),
    NORWEGIAN: ([" ei", " ett tusen", " en million", " en milliard", " en billion"],
                ["", " tusen", " millioner", " milliarder", " billioner"]),
    SWEDISH: (["en", " ettusen ", " en miljon ", " en miljard ", " en biljon "],
              ["", "tusen ", " miljoner ", " miljarder ", " biljoner "]),
}


def danish():
    """Compounds in one word, the unit first: enogtyve. Neuter one: et."""
    t = Tables()
    put_base(t, DA_BASE)
    put_compounds(t, lambda tens, u: DA_BASE[u] + "og" + bare(DA_BASE[tens]))
    hundreds = {h: DA_BASE[h] + " hundrede" for h in range(1, 10)}
    hundreds[1] = " et hundrede"
    put_hundreds(t, hundreds, {h: w + " og" for h, w in hundreds.items()})
    t.put("Units", 1, 2, " et")
    t.put("ScaleOne", 0, 2, " et")
    return t


def dutch():
    """Compounds in one word; a trema on the e of "en" after a unit ending in
    e (tweeëntwintig, drieëntwintig)."""
    t = Tables()
    put_base(t, NL_BASE)

    def link(u):
        return "ën" if NL_BASE[u].endswith("e") else "en"

    put_compounds(t, lambda tens, u: NL_BASE[u] + link(u) + NL_BASE[tens])
    hundreds = {h: " " + NL_BASE[h] + "honderd" for h in range(1, 10)}
    hundreds_and = dict(hundreds)
    hundreds[1] = " honderd"
    put_hundreds(t, hundreds, hundreds_and)
    return t


def english(us):
    t = Tables()
    put_base(t, EN_BASE)
    if us:
        put_compounds(t, lambda tens, u: EN_BASE[tens] + "-" + bare(EN_BASE[u]))
    else:
        put_compounds(t, lambda tens, u: EN_BASE[tens] + EN_BASE[u])
    hundreds = {h: EN_BASE[h] + " hundred" for h in range(1, 10)}
    hundreds_and = dict(hundreds) if us else {h: w + " and" for h, w in hundreds.items()}
    put_hundreds(t, hundreds, hundreds_and)
    return t


def german():
    t = Tables()
    put_base(t, DE_BASE)
    unit = dict(DE_BASE)
    unit[1] = "ein"
    put_compounds(t, lambda tens, u: unit[u] + "und" + DE_BASE[tens])
    hundreds = {h: unit[h] + "hundert" for h in range(1, 10)}
    put_hundreds(t, hundreds, dict(hundreds))
    for entry in (("Units", 1), ("ScaleOne", 0)):
        t.put(*entry, 1, "ein")
        t.put(*entry, 2, "eins")
    return t


def norwegian():
    """Bokmål: tjue for 20 and in tjueen; one by gender: ei, én, ett."""
    t = Tables()
    put_base(t, NO_BASE)
    put_compounds(t, lambda tens, u: NO_BASE[tens] + bare(NO_BASE[u]))
    hundreds = {h: NO_BASE[h] + " hundre" for h in range(1, 10)}
    hundreds[1] = " ett hundre"
    put_hundreds(t, hundreds, {h: w + " og" for h, w in hundreds.items()})
    for g, one in enumerate((" ei", " én", " ett")):
        t.put("Units", 1, g, one)
        t.put("ScaleOne", 0, g, one)
    return t


def swedish():
    """One word below a thousand (etthundratjugoen), the tens whole
    (trettioen); one is en, neuter ett."""
    t = Tables()
    put_base(t, SV_BASE)
    put_compounds(t, lambda tens, u: SV_BASE[tens] + SV_BASE[u])
    for tens in range(20, 100, 10):
        t.put("Units", tens + 1, 2, SV_BASE[tens] + "ett")
    t.put("Units", 1, 2, "ett")
    t.put("ScaleOne", 0, 2, "ett")
    count = dict(SV_BASE)
    count[1] = "ett"
    hundreds = {h: " " + count[h] + "hundra" for h in range(1, 10)}
    put_hundreds(t, hundreds, dict(hundreds))
    return t


# ---------------------------------------------------------------------------
# Catalan, French, Italian, Portuguese (Br and Pt), Spanish

ROMANCE_BASE_ROWS = [
    # n, Catalan, French, Italian, Portuguese (Br), Portuguese (Pt), Spanish
    (1, " una", " un", "una", " uma", " uma", " una"),
    (2, " dues", " deux", "due", " duas", " duas", " dos"),
    (3, " tres", " trois", "tre", " três", " três", " tres"),
    (4, " quatre", " quatre", "quattro", " quatro", " quatro", " cuatro"),
    (5, " cinc", " cinq", "cinque", " cinco", " cinco", " cinco"),
    (6, " sis", " six", "sei", " seis", " seis", " seis"),
    (7, " set", " sept", "sette", " sete", " sete", " siete"),
    (8, " vuit", " huit", "otto", " oito", " oito", " ocho"),
    (9, " nou", " neuf", "nove", " nove", " nove", " nueve"),
    (10, " deu", " dix", "dieci", " dez", " dez", " diez"),
    (11, " onze", " onze", "undici", " onze", " onze", " once"),
    (12, " dotze", " douze", "dodici", " doze", " doze", " doce"),
    (13, " tretze", " treize", "tredici", " treze", " treze", " trece"),
    (14, " catorze", " quatorze", "quattordici", " quatorze", " catorze", " catorce"),
    (15, " quinze", " quinze", "quindici", " quinze", " quinze", " quince"),
    (16, " setze", " seize", "sedici", " dezesseis", " dezasseis", " dieciséis"),
    (17, " dèsset", " dix-sept", "diciassette", " dezessete", " dezassete", " diecisiete"),
    (18, " divuit", " dix-huit", "diciotto", " dezoito", " dezoito", " dieciocho"),
    (19, " dènou", " dix-neuf", "diciannove", " dezenove", " dezanove", " diecinueve"),
    (20, " vint", " vingt", "venti", " vinte", " vinte", " veinte"),
    (30, " trenta", " trente", "trenta", " trinta", " trinta", " treinta"),
    (40, " quaranta", " quarante", "quaranta", " quarenta", " quarenta", " cuarenta"),
    (50, " cinquanta", " cinquante", "cinquanta", " cinquenta", " cinquenta", " cincuenta"),
    (60, " seixanta", " soixante", "sessanta", " sessenta", " sessenta", " sesenta"),
    (70, " setanta", " soixante-dix", "settanta", " setenta", " setenta", " setenta"),
    (80, " vuitanta", " quatre-vingts", "ottanta", " oitenta", " oitenta", " ochenta"),
    (90, " noranta", " quatre-vingt-dix", "novanta", " noventa", " noventa", " noventa"),
]
(CA_BASE, FR_BASE, IT_BASE, PT_BR_BASE, PT_PT_BASE, ES_BASE) = \
    base_columns(ROMANCE_BASE_ROWS, 6)

ROMANCE_SCALES = {
    CATALAN: ([" una", " mil", " un milió", " mil milions", " un bilió"],
              ["", " mil", " milions", " mil milions", " bilions"]),
    FRENCH: ([" une", " mille", " un million", " un milliard", " un billion"],
             ["", " mille", " millions", " milliards", " billions"]),
    ITALIAN: (["una", "mille", " un milione ", " un miliardo ", " un bilione "],
              ["", "mila", " milioni ", " miliardi ", " bilioni "]),
    PORTUGUESE_BR: ([" uma", " mil", " um milhão", " um bilhão", " um trilhão"],
                    ["", " mil", " milhões", " bilhões", " trilhões"]),
    PORTUGUESE_PT: ([" uma", " mil", " um milhão", " mil milhões", " um bilião"],
                    ["", " mil", " milhões", " mil milhões", " biliões"]),
    SPANISH: ([" una", " mil", " un millón", " mil millones", " un billón"],
              ["", " mil", " millones", " mil millones", " billones"]),
}

# Hundreds of Portuguese (both) and Spanish: h -> (column 0, column 1).
PORTUGUESE_HUNDREDS = {
    1: (" cem", ""),
    2: (" duzentas", " duzentos"),
    3: (" trezentas", " trezentos"),
    4: (" quatrocentas", " quatrocentos"),
    5: (" quinhentas", " quinhentos"),
    6: (" seiscentas", " seiscentos"),
    7: (" setecentas", " setecentos"),
    8: (" oitocentas", " oitocentos"),
    9: (" novecentas", " novecentos"),
}
SPANISH_HUNDREDS = {
    1: (" cien", ""),
    2: (" doscientas", " doscientos"),
    3: (" trescientas", " trescientos"),
    4: (" cuatrocientas", " cuatrocientos"),
    5: (" quinientas", " quinientos"),
    6: (" seiscientas", " seiscientos"),
    7: (" setecientas", " setecientos"),
    8: (" ochocientas", " ochocientos"),
    9: (" novecientas", " novecientos"),
}


def catalan():
    """Tens and unit joined by -i- after vint (vint-i-una), by a hyphen after
    the other tens (trenta-una); Feminine and Masculine hundreds, both parts
    inflected (dues-centes, dos-cents)."""
    t = Tables()
    put_base(t, CA_BASE)

    def joined(tens, unit):
        return CA_BASE[tens] + ("-i-" if tens == 20 else "-") + bare(unit)

    put_compounds(t, lambda tens, u: joined(tens, CA_BASE[u]))
    masculine = {1: " un", 2: " dos"}
    for u, word in masculine.items():
        t.put("Units", u, 1, word)
    put_compounds(t, lambda tens, u: joined(tens, masculine[u]), column=1, units=(1, 2))
    for g in range(3):
        t.put("Hundreds", 1, g, " cent")
    for g in range(2):
        t.put("HundredsAnd", 1, g, " cent")
    for h in range(2, 10):
        for g, (count, ending) in enumerate(((CA_BASE[h], "-centes"),
                                             (masculine.get(h, CA_BASE[h]), "-cents"))):
            for table in ("Hundreds", "HundredsAnd"):
                t.put(table, h, g, " " + bare(count) + ending)
    t.put("ScaleOne", 0, 1, " un")
    return t


def french():
    """Traditional spelling: et un for 21 to 61, hyphens elsewhere. The
    Feminine column says une, the Masculine one un; the Neuter column holds
    the forms that count mille: cent and vingt without the plural s."""
    t = Tables()
    put_base(t, FR_BASE)

    def compound(tens, u, one):
        if tens <= 60:
            if u == 1:
                return FR_BASE[tens] + " et" + one
            return FR_BASE[tens] + "-" + bare(FR_BASE[u])
        if tens == 70:
            if u == 1:
                return " soixante et onze"
            return " soixante" + "-" + bare(FR_BASE[10 + u])
        if tens == 80:
            return " quatre-vingt-" + bare(one if u == 1 else FR_BASE[u])
        return " quatre-vingt-" + bare(FR_BASE[10 + u])

    put_compounds(t, lambda tens, u: compound(tens, u, " une"))
    t.put("Units", 1, 0, " une")
    t.put("Units", 1, 1, " un")
    for tens in (20, 30, 40, 50, 60, 80):
        t.put("Units", tens + 1, 1, compound(tens, 1, " un"))
    t.put("ScaleOne", 0, 1, " un")
    hundreds = {h: FR_BASE[h] + " cents" for h in range(2, 10)}
    hundreds[1] = " cent"
    hundreds_and = {h: FR_BASE[h] + " cent" for h in range(2, 10)}
    hundreds_and[1] = " cent"
    put_hundreds(t, hundreds, hundreds_and)
    put_hundreds(t, {h: FR_BASE[h] + " cent" for h in range(2, 10)}, {}, column=2)
    t.put("Units", 80, 2, " quatre-vingt")
    return t


def italian():
    """One word below a million: the tens lose their last vowel before uno
    and otto (ventuno, ventotto), and end in tré with three (ventitré)."""
    t = Tables()
    put_base(t, IT_BASE)

    def stem(tens, u):
        return IT_BASE[tens][:-1] if u in (1, 8) else IT_BASE[tens]

    put_compounds(t, lambda tens, u: stem(tens, u) + ("tré" if u == 3 else IT_BASE[u]))
    t.put("Units", 1, 1, "un")
    t.put("Units", 1, 2, "uno")
    put_compounds(t, lambda tens, u: stem(tens, u) + "un", column=1, units=(1,))
    put_compounds(t, lambda tens, u: stem(tens, u) + "uno", column=2, units=(1,))
    hundreds = {h: ("" if h == 1 else IT_BASE[h]) + "cento" for h in range(1, 10)}
    put_hundreds(t, hundreds, dict(hundreds))
    t.put("ScaleOne", 0, 1, "un")
    t.put("ScaleOne", 0, 2, "uno")
    return t


def portuguese(base):
    t = Tables()
    put_base(t, base)
    put_compounds(t, lambda tens, u: base[tens] + " e" + base[u])
    masculine = {1: " um", 2: " dois"}
    for u, word in masculine.items():
        t.put("Units", u, 1, word)
    put_compounds(t, lambda tens, u: base[tens] + " e" + masculine[u], column=1, units=(1, 2))
    for g in range(2):
        put_hundreds(t, {h: w[g] for h, w in PORTUGUESE_HUNDREDS.items()},
                     {h: w[g] + " e" for h, w in PORTUGUESE_HUNDREDS.items() if h > 1},
                     column=g)
    t.put("HundredsAnd", 1, 0, " cento e")
    t.put("ScaleOne", 0, 1, " um")
    return t


def spanish():
    t = Tables()
    put_base(t, ES_BASE)
    twenties = [" veintiuna", " veintidós", " veintitrés", " veinticuatro", " veinticinco",
                " veintiséis", " veintisiete", " veintiocho", " veintinueve"]

    def compound(tens, u):
        if tens == 20:
            return twenties[u - 1]
        return ES_BASE[tens] + " y" + ES_BASE[u]

    put_compounds(t, compound)
    for g, one in ((1, " un"), (2, " uno")):
        t.put("Units", 1, g, one)
        t.put("ScaleOne", 0, g, one)
        put_compounds(t, lambda tens, u: ES_BASE[tens] + " y" + one, column=g, units=(1,))
    t.put("Units", 21, 1, " veintiún")
    t.put("Units", 21, 2, " veintiuno")
    for g in range(2):
        hundreds = {h: w[g] for h, w in SPANISH_HUNDREDS.items()}
        hundreds_and = dict(hundreds)
        hundreds_and[1] = " ciento" if g == 0 else ""
        put_hundreds(t, hundreds, hundreds_and, column=g)
    return t


# ---------------------------------------------------------------------------
# Esperanto, Finnish, Hungarian, Japanese

OTHER_BASE_ROWS = [
    # n, Esperanto, Finnish, Hungarian, Japanese
    (1, " unu", "yksi", "egy", " iti"),
    (2, " du", "kaksi", "kettő", " ni"),
    (3, " tri", "kolme", "három", " san"),
    (4, " kvar", "neljä", "négy", " yon"),
    (5, " kvin", "viisi", "öt", " go"),
    (6, " ses", "kuusi", "hat", " roku"),
    (7, " sep", "seitsemän", "hét", " nana"),
    (8, " ok", "kahdeksan", "nyolc", " hati"),
    (9, " naŭ", "yhdeksän", "kilenc", " kyuu"),
    (10, " dek", "kymmenen", "tíz", " zyuu"),
    (11, " dek unu", "yksitoista", "tizenegy", " zyuu iti"),
    (12, " dek du", "kaksitoista", "tizenkettő", " zyuu ni"),
    (13, " dek tri", "kolmetoista", "tizenhárom", " zyuu san"),
    (14, " dek kvar", "neljätoista", "tizennégy", " zyuu yon"),
    (15, " dek kvin", "viisitoista", "tizenöt", " zyuu go"),
    (16, " dek ses", "kuusitoista", "tizenhat", " zyuu roku"),
    (17, " dek sep", "seitsemäntoista", "tizenhét", " zyuu nana"),
    (18, " dek ok", "kahdeksantoista", "tizennyolc", " zyuu hati"),
    (19, " dek naŭ", "yhdeksäntoista", "tizenkilenc", " zyuu kyuu"),
    (20, " dudek", "kaksikymmentä", "húsz", " ni zyuu"),
    (30, " tridek", "kolmekymmentä", "harminc", " san zyuu"),
    (40, " kvardek", "neljäkymmentä", "negyven", " yon zyuu"),
    (50, " kvindek", "viisikymmentä", "ötven", " go zyuu"),
    (60, " sesdek", "kuusikymmentä", "hatvan", " roku zyuu"),
    (70, " sepdek", "seitsemänkymmentä", "hetven", " nana zyuu"),
    (80, " okdek", "kahdeksankymmentä", "nyolcvan", " hati zyuu"),
    (90, " naŭdek", "yhdeksänkymmentä", "kilencven", " kyuu zyuu"),
]
(EO_BASE, FI_BASE, HU_BASE, JA_BASE) = base_columns(OTHER_BASE_ROWS, 4)

OTHER_HUNDREDS_ROWS = [
    # h, Esperanto, Finnish, Hungarian, Japanese
    (1, " cent", " sata", "száz", " hyaku"),
    (2, " ducent", " kaksisataa", "kétszáz", " ni hyaku"),
    (3, " tricent", " kolmesataa", "háromszáz", " san byaku"),
    (4, " kvarcent", " neljäsataa", "négyszáz", " yon hyaku"),
    (5, " kvincent", " viisisataa", "ötszáz", " go hyaku"),
    (6, " sescent", " kuusisataa", "hatszáz", " roppyaku"),
    (7, " sepcent", " seitsemänsataa", "hétszáz", " nana hyaku"),
    (8, " okcent", " kahdeksansataa", "nyolcszáz", " happyaku"),
    (9, " naŭcent", " yhdeksänsataa", "kilencszáz", " kyuu hyaku"),
]
(EO_HUNDREDS, FI_HUNDREDS, HU_HUNDREDS, JA_HUNDREDS) = base_columns(OTHER_HUNDREDS_ROWS, 4)

OTHER_SCALES = {
    ESPERANTO: ([" unu", " mil", " unu miliono", " unu miliardo", " unu duiliono"],
                ["", " mil", " milionoj", " miliardoj", " duilionoj"]),
    FINNISH: (["yksi", " tuhat ", " miljoona ", " miljardi ", " biljoona "],
              ["", "tuhatta ", " miljoonaa ", " miljardia ", " biljoonaa "]),
    HUNGARIAN: (["egy", "ezer", "egymillió", "egymilliárd", "egybillió"],
                ["", "ezer", "millió", "milliárd", "billió"]),
    JAPANESE: ([" iti", " sen", " iti man", " iti oku", " ittyou"],
               ["", " sen", " man", " oku", " tyou"]),
}


def check_teens_and_tens(base, teen, tens):
    """The copied base words agree with the language's rules for 11 to 19 and the tens."""
    for u in range(1, 10):
        assert base[10 + u] == teen(u), (base[10 + u], teen(u))
    for k in range(2, 10):
        assert base[10 * k] == tens(k), (base[10 * k], tens(k))


def esperanto():
    check_teens_and_tens(EO_BASE, lambda u: " dek" + EO_BASE[u],
                         lambda k: " " + bare(EO_BASE[k]) + "dek")
    t = Tables()
    put_base(t, EO_BASE)
    put_compounds(t, lambda tens, u: EO_BASE[tens] + EO_BASE[u])
    put_hundreds(t, EO_HUNDREDS, dict(EO_HUNDREDS))
    return t


def finnish():
    """One word below a thousand: the unit + toista for 11 to 19, + kymmentä
    for the tens, + sataa for the hundreds (kahdeksan in every one of them)."""
    check_teens_and_tens(FI_BASE, lambda u: FI_BASE[u] + "toista",
                         lambda k: FI_BASE[k] + "kymmentä")
    t = Tables()
    put_base(t, FI_BASE)
    put_compounds(t, lambda tens, u: FI_BASE[tens] + FI_BASE[u])
    put_hundreds(t, FI_HUNDREDS, dict(FI_HUNDREDS))
    return t


def hungarian():
    """One word per group: tizen-, huszon- and the tens before the unit. Two
    counts as két: in the hundreds (kétszáz) and in the Masculine column,
    which counts the scale words (tizenkétezer)."""
    check_teens_and_tens(HU_BASE, lambda u: "tizen" + HU_BASE[u], lambda k: HU_BASE[10 * k])
    t = Tables()
    put_base(t, HU_BASE)
    stem = dict(HU_BASE)
    stem[10] = "tizen"
    stem[20] = "huszon"
    put_compounds(t, lambda tens, u: stem[tens] + HU_BASE[u])
    t.put("Units", 2, 1, "két")
    for tens in range(10, 100, 10):
        t.put("Units", tens + 2, 1, stem[tens] + "két")
    put_hundreds(t, HU_HUNDREDS, dict(HU_HUNDREDS))
    return t


def japanese():
    check_teens_and_tens(JA_BASE, lambda u: " zyuu" + JA_BASE[u],
                         lambda k: JA_BASE[k] + " zyuu")
    t = Tables()
    put_base(t, JA_BASE)
    put_compounds(t, lambda tens, u: JA_BASE[tens] + JA_BASE[u])
    put_hundreds(t, JA_HUNDREDS, dict(JA_HUNDREDS))
    return t


# ---------------------------------------------------------------------------

def build_all():
    builders = {
        CATALAN: catalan, DANISH: danish, DUTCH: dutch,
        ENGLISH_GB: lambda: english(us=False), ENGLISH_US: lambda: english(us=True),
        ESPERANTO: esperanto, FINNISH: finnish, FRENCH: french, GERMAN: german,
        HUNGARIAN: hungarian, ITALIAN: italian, JAPANESE: japanese, NORWEGIAN: norwegian,
        PORTUGUESE_BR: lambda: portuguese(PT_BR_BASE),
        PORTUGUESE_PT: lambda: portuguese(PT_PT_BASE), SPANISH: spanish, SWEDISH: swedish,
    }
    scales = {**GERMANIC_SCALES, **ROMANCE_SCALES, **OTHER_SCALES}
    result = {}
    for lang in range(len(LANGUAGES)):
        t = builders[lang]()
        put_scales(t, *scales[lang])
        result[lang] = t
    return result


def encode_word(lang, word):
    """A word as the record holds it: Windows-1252 bytes; Hungarian in
    Windows-1250 (ő is 0xF5), Esperanto with 0xFC for ŭ."""
    if lang == HUNGARIAN:
        return word.encode("cp1250")
    return word.replace("ŭ", "ü").encode("cp1252")


def encode(tables):
    """The cells as loaded."""
    return {lang: {key: encode_word(lang, word) for key, word in t.cells.items()}
            for lang, t in tables.items()}


# Sample words, each as the language writes it: (language, table, entry,
# column, text). They check the rules above against words written out by hand.
SAMPLES = [
    # Catalan
    (CATALAN, "Units", 18, 0, " divuit"), (CATALAN, "Units", 21, 0, " vint-i-una"),
    (CATALAN, "Units", 21, 1, " vint-i-un"), (CATALAN, "Units", 31, 0, " trenta-una"),
    (CATALAN, "Units", 52, 1, " cinquanta-dos"), (CATALAN, "Units", 50, 0, " cinquanta"),
    (CATALAN, "Hundreds", 2, 0, " dues-centes"), (CATALAN, "Hundreds", 2, 1, " dos-cents"),
    (CATALAN, "HundredsAnd", 9, 0, " nou-centes"), (CATALAN, "HundredsAnd", 1, 2, ""),
    (CATALAN, "ScaleOne", 2, 0, " un milió"), (CATALAN, "ScaleMany", 2, 0, " milions"),
    (CATALAN, "ScaleMany", 4, 0, " bilions"),
    # Danish
    (DANISH, "Units", 21, 0, " enogtyve"), (DANISH, "Units", 55, 0, " femoghalvtreds"),
    (DANISH, "Units", 1, 2, " et"), (DANISH, "HundredsAnd", 1, 0, " et hundrede og"),
    # Dutch
    (DUTCH, "Units", 1, 0, "een"), (DUTCH, "Units", 21, 0, "eenentwintig"),
    (DUTCH, "Units", 22, 0, "tweeëntwintig"), (DUTCH, "Units", 43, 0, "drieënveertig"),
    (DUTCH, "Units", 45, 0, "vijfenveertig"), (DUTCH, "Hundreds", 1, 0, " honderd"),
    (DUTCH, "HundredsAnd", 1, 0, " eenhonderd"), (DUTCH, "ScaleOne", 1, 0, "eenduizend "),
    (DUTCH, "ScaleOne", 2, 0, " een miljoen "), (DUTCH, "ScaleMany", 3, 0, " miljard "),
    # English
    (ENGLISH_GB, "Units", 21, 0, " twenty one"), (ENGLISH_US, "Units", 21, 0, " twenty-one"),
    (ENGLISH_GB, "HundredsAnd", 1, 0, " one hundred and"),
    (ENGLISH_US, "HundredsAnd", 1, 0, " one hundred"),
    (ENGLISH_GB, "ScaleMany", 3, 0, " milliard"), (ENGLISH_US, "ScaleMany", 4, 0, " trillion"),
    # Esperanto
    (ESPERANTO, "Units", 9, 0, " naŭ"), (ESPERANTO, "Units", 99, 0, " naŭdek naŭ"),
    (ESPERANTO, "Hundreds", 9, 0, " naŭcent"),
    # Finnish
    (FINNISH, "Units", 8, 0, "kahdeksan"), (FINNISH, "Units", 80, 0, "kahdeksankymmentä"),
    (FINNISH, "Units", 88, 0, "kahdeksankymmentäkahdeksan"),
    (FINNISH, "Units", 77, 0, "seitsemänkymmentäseitsemän"),
    (FINNISH, "Hundreds", 1, 0, " sata"), (FINNISH, "Hundreds", 8, 0, " kahdeksansataa"),
    (FINNISH, "ScaleOne", 1, 0, " tuhat "), (FINNISH, "ScaleMany", 1, 0, "tuhatta "),
    # French
    (FRENCH, "Units", 1, 0, " une"), (FRENCH, "Units", 1, 1, " un"),
    (FRENCH, "Units", 21, 0, " vingt et une"), (FRENCH, "Units", 21, 1, " vingt et un"),
    (FRENCH, "Units", 50, 0, " cinquante"), (FRENCH, "Units", 71, 0, " soixante et onze"),
    (FRENCH, "Units", 80, 0, " quatre-vingts"), (FRENCH, "Units", 80, 2, " quatre-vingt"),
    (FRENCH, "Units", 81, 0, " quatre-vingt-une"), (FRENCH, "Units", 81, 1, " quatre-vingt-un"),
    (FRENCH, "Units", 94, 0, " quatre-vingt-quatorze"),
    (FRENCH, "Hundreds", 2, 0, " deux cents"), (FRENCH, "Hundreds", 2, 2, " deux cent"),
    (FRENCH, "HundredsAnd", 2, 0, " deux cent"),
    # German
    (GERMAN, "Units", 30, 0, "dreißig"), (GERMAN, "Units", 31, 0, "einunddreißig"),
    (GERMAN, "Units", 1, 2, "eins"), (GERMAN, "Hundreds", 1, 0, "einhundert"),
    (GERMAN, "ScaleOne", 2, 0, " eine million "),
    # Hungarian
    (HUNGARIAN, "Units", 2, 0, "kettő"), (HUNGARIAN, "Units", 2, 1, "két"),
    (HUNGARIAN, "Units", 10, 0, "tíz"), (HUNGARIAN, "Units", 12, 1, "tizenkét"),
    (HUNGARIAN, "Units", 22, 0, "huszonkettő"), (HUNGARIAN, "Units", 39, 0, "harminckilenc"),
    (HUNGARIAN, "Hundreds", 2, 0, "kétszáz"), (HUNGARIAN, "HundredsAnd", 2, 0, "kétszáz"),
    (HUNGARIAN, "ScaleOne", 2, 0, "egymillió"), (HUNGARIAN, "ScaleMany", 1, 0, "ezer"),
    # Italian
    (ITALIAN, "Units", 10, 0, "dieci"), (ITALIAN, "Units", 17, 0, "diciassette"),
    (ITALIAN, "Units", 19, 0, "diciannove"), (ITALIAN, "Units", 21, 0, "ventuna"),
    (ITALIAN, "Units", 21, 1, "ventun"), (ITALIAN, "Units", 21, 2, "ventuno"),
    (ITALIAN, "Units", 23, 0, "ventitré"), (ITALIAN, "Units", 28, 0, "ventotto"),
    (ITALIAN, "Hundreds", 2, 0, "duecento"), (ITALIAN, "ScaleMany", 1, 0, "mila"),
    (ITALIAN, "ScaleOne", 4, 0, " un bilione "), (ITALIAN, "ScaleMany", 4, 0, " bilioni "),
    # Japanese
    (JAPANESE, "Units", 11, 0, " zyuu iti"), (JAPANESE, "Units", 99, 0, " kyuu zyuu kyuu"),
    (JAPANESE, "Hundreds", 3, 0, " san byaku"), (JAPANESE, "Hundreds", 6, 0, " roppyaku"),
    (JAPANESE, "ScaleOne", 4, 0, " ittyou"), (JAPANESE, "ScaleMany", 4, 0, " tyou"),
    # Norwegian
    (NORWEGIAN, "Units", 1, 0, " ei"), (NORWEGIAN, "Units", 1, 1, " én"),
    (NORWEGIAN, "Units", 1, 2, " ett"), (NORWEGIAN, "Units", 17, 0, " sytten"),
    (NORWEGIAN, "Units", 20, 0, " tjue"), (NORWEGIAN, "Units", 21, 0, " tjueen"),
    (NORWEGIAN, "HundredsAnd", 1, 0, " ett hundre og"),
    # Portuguese
    (PORTUGUESE_BR, "Units", 50, 0, " cinquenta"), (PORTUGUESE_BR, "Units", 21, 1, " vinte e um"),
    (PORTUGUESE_PT, "Units", 22, 0, " vinte e duas"), (PORTUGUESE_BR, "Units", 16, 0, " dezesseis"),
    (PORTUGUESE_PT, "Units", 16, 0, " dezasseis"), (PORTUGUESE_BR, "HundredsAnd", 1, 0, " cento e"),
    (PORTUGUESE_PT, "HundredsAnd", 2, 1, " duzentos e"),
    (PORTUGUESE_PT, "ScaleOne", 3, 0, " mil milhões"), (PORTUGUESE_PT, "ScaleMany", 4, 0, " biliões"),
    (PORTUGUESE_BR, "ScaleMany", 3, 0, " bilhões"),
    # Spanish
    (SPANISH, "Units", 1, 0, " una"), (SPANISH, "Units", 1, 1, " un"), (SPANISH, "Units", 1, 2, " uno"),
    (SPANISH, "Units", 21, 1, " veintiún"), (SPANISH, "Units", 31, 2, " treinta y uno"),
    (SPANISH, "Hundreds", 1, 0, " cien"), (SPANISH, "HundredsAnd", 1, 0, " ciento"),
    (SPANISH, "Hundreds", 5, 1, " quinientos"), (SPANISH, "ScaleOne", 3, 0, " mil millones"),
    # Swedish
    (SWEDISH, "Units", 1, 0, "en"), (SWEDISH, "Units", 1, 2, "ett"),
    (SWEDISH, "Units", 21, 0, "tjugoen"), (SWEDISH, "Units", 31, 2, "trettioett"),
    (SWEDISH, "Units", 99, 0, "nittionio"), (SWEDISH, "Hundreds", 1, 0, " etthundra"),
    (SWEDISH, "HundredsAnd", 2, 0, " tvåhundra"), (SWEDISH, "ScaleOne", 1, 0, " ettusen "),
    (SWEDISH, "ScaleMany", 2, 0, " miljoner "),
]


def check(encoded):
    failures = []

    def fail(message):
        failures.append(message)

    for lang, table, entry, column, text in SAMPLES:
        got = encoded[lang].get((table, entry, column), b"")
        if got != encode_word(lang, text):
            fail(f"{LANGUAGES[lang]} {table}[{entry}][{column}]: {got!r} != {text!r}")

    for lang, cells in encoded.items():
        name = LANGUAGES[lang]
        for (table, entry, column), word in cells.items():
            if len(word) > CELL_WIDTH - 1:
                fail(f"{name} {table}[{entry}][{column}] does not fit: {word!r}")
            if entry == 0 and table != "ScaleOne":
                fail(f"{name} {table}[0][{column}] is not empty")
            if column > 0 and (table, entry, 0) not in cells:
                fail(f"{name} {table}[{entry}][{column}] has no column 0 word")

    # Every entry 1..99 of Units, 1..9 of the hundreds and 0..4 / 1..4 of the scale
    # tables has a column 0 word.
    for lang, cells in encoded.items():
        wanted = [("Units", n) for n in range(1, 100)]
        wanted += [(table, h) for table in ("Hundreds", "HundredsAnd") for h in range(1, 10)]
        wanted += [("ScaleOne", k) for k in range(5)] + [("ScaleMany", k) for k in range(1, 5)]
        for table, entry in wanted:
            if (table, entry, 0) not in cells:
                fail(f"{LANGUAGES[lang]} {table}[{entry}][0] is empty")

    # Longest word of each group of languages and overall.
    for group, longest in ((GERMANIC, 18), (ROMANCE, 22), (OTHER, 26)):
        got = max(len(w) for lang in group for w in encoded[lang].values())
        if got != longest:
            fail(f"longest word of {[LANGUAGES[lang] for lang in group]} is {got}, not {longest}")

    # Where the stored words carry their spaces: (leading, trailing) by table
    # and entry. Languages that write a number as one word keep their units
    # bare and let the words around them, or the scale words, bring the spaces.
    def spaces(lang, table, entry):
        scale = table in ("ScaleOne", "ScaleMany")
        units = table == "Units" or (table == "ScaleOne" and entry == 0)
        if lang == HUNGARIAN:
            return (False, False)
        if lang == GERMAN:
            return (False, False) if not scale or entry <= 1 else (True, True)
        if lang in (DUTCH, SWEDISH, FINNISH, ITALIAN):
            if units:
                return (False, False)
            if not scale:
                return (lang != ITALIAN, False)
            if entry == 1:
                if lang == ITALIAN:
                    return (False, False)
                return (table == "ScaleOne" and lang != DUTCH, True)
            return (True, True)
        return (True, False)

    def scale_apart(table, entry):
        return table in ("ScaleOne", "ScaleMany") and entry >= 2

    for lang, cells in encoded.items():
        for (table, entry, column), word in cells.items():
            leading, trailing = spaces(lang, table, entry)
            inner = word.strip(b" ")
            if (word.startswith(b" ") != leading or word.endswith(b" ") != trailing
                    or word.startswith(b"  ") or word.endswith(b"  ") or b"  " in inner
                    or (lang == HUNGARIAN and b" " in inner)
                    or (lang == ITALIAN and not scale_apart(table, entry) and b" " in inner)):
                fail(f"{LANGUAGES[lang]} {table}[{entry}][{column}] spacing: {word!r}")

    # Columns 1 and 2: only the cells named for each language.
    allowed = {
        DANISH: {("Units", 1, 2), ("ScaleOne", 0, 2)},
        GERMAN: {(t, e, g) for t, e in (("Units", 1), ("ScaleOne", 0)) for g in (1, 2)},
        NORWEGIAN: {(t, e, g) for t, e in (("Units", 1), ("ScaleOne", 0)) for g in (1, 2)},
        SWEDISH: {("Units", 1, 2), ("ScaleOne", 0, 2)}
        | {("Units", tens + 1, 2) for tens in range(20, 100, 10)},
        FRENCH: {("Units", 1, 1), ("ScaleOne", 0, 1), ("Units", 80, 2)}
        | {("Units", tens + 1, 1) for tens in (20, 30, 40, 50, 60, 80)}
        | {("Hundreds", h, 2) for h in range(2, 10)},
        HUNGARIAN: {("Units", tens + 2, 1) for tens in range(0, 100, 10)},
    }
    for lang in (DUTCH, ENGLISH_GB, ENGLISH_US, ESPERANTO, FINNISH, JAPANESE):
        allowed[lang] = set()
    for lang, expected in allowed.items():
        got = {key for key in encoded[lang] if key[2] > 0}
        if got != expected:
            fail(f"{LANGUAGES[lang]} gender cells {sorted(got ^ expected)}")

    # The Hungarian letter: 0xF5 (ő) in "kettő" and its compounds, where two
    # ends a number.
    hungarian_f5 = sorted(key for key, w in encoded[HUNGARIAN].items() if b"\xf5" in w)
    if hungarian_f5 != [("Units", n, 0) for n in range(2, 100, 10)]:
        fail(f"Hungarian 0xF5 cells: {hungarian_f5}")

    # Esperanto's only non-ASCII byte is 0xFC.
    for key, word in encoded[ESPERANTO].items():
        if any(b >= 0x80 and b != 0xFC for b in word):
            fail(f"Esperanto {key}: {word!r}")
    if any(b >= 0x80 for w in encoded[JAPANESE].values() for b in w):
        fail("Japanese has a non-ASCII byte")

    return failures


def escape(word):
    out = []
    for i, b in enumerate(word):
        last = i == len(word) - 1
        if b < 0x20 or b >= 0x7F or b == 0x5C or (b == 0x20 and last):
            out.append(f"\\x{b:02X}")
        else:
            out.append(chr(b))
    return "".join(out)


def listing(encoded):
    lines = [
        "# Generated by tests/tools/word_tables_listing.py; do not edit by hand.",
        "# The word tables of every language as LoadLanguage leaves them in a record.",
        "# One line per non-empty cell: language index, table, entry, column (0 for ScaleMany),",
        "# text; tab-separated. Bytes outside printable ASCII, backslashes and a final space",
        "# are written as \\xHH. A cell without a line is empty.",
    ]
    for lang in range(len(LANGUAGES)):
        cells = encoded[lang]
        for table, entries, columns in TABLES:
            for entry in range(entries):
                for column in range(columns):
                    word = cells.get((table, entry, column))
                    if word:
                        lines.append(f"{lang}\t{table}\t{entry}\t{column}\t{escape(word)}")
    return "\n".join(lines) + "\n"


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else \
        Path(__file__).resolve().parent.parent / "data" / "word_tables.txt"
    encoded = encode(build_all())
    failures = check(encoded)
    if failures:
        for message in failures:
            print(message, file=sys.stderr)
        return 1
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(listing(encoded), encoding="ascii", newline="\n")
    print(f"wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
