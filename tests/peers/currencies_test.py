"""Every currency in every language against ICU's currency names and plural rules.

    currencies_test.py CURRENCY_WORDS VARIANTS_TSV

CURRENCY_WORDS is the test program that prints the engine's names and the words
of a few amounts for each language and currency. For each pair this checks:

- the subunit digits against ICU's;
- the singular and plural unit names against the names ICU gives for a count
  of 1 and of 2, once ICU's names are brought to the engine's style by the
  named rules below; every other difference is a recorded variant (the TSV:
  language, code, form, ICU's name after the rules, ours, and why), and a
  variant that no longer differs fails the test as well, so the table stays
  true;
- the agreement: the words of 1, 2, 5, 21, 0.01 and 1,000,000 take the form
  that ICU's plural category of the count asks for ("one": the singular;
  "many", a whole number of millions: the plural after the language's "of";
  "other": the plural), for the units and the subunits alike.

ICU has no currency names for Esperanto (it answers with the code); there the
agreement alone is checked, and that ICU still has no names.
"""

import csv
import re
import subprocess
import sys
import unicodedata

import icu

AMOUNTS = ["1", "2", "5", "21", "0.01", "1000000"]

LOCALES = {
    "ca": "ca", "da": "da", "nl": "nl", "en-GB": "en_GB", "en-US": "en_US", "eo": "eo",
    "fi": "fi", "fr": "fr", "de": "de", "hu": "hu", "it": "it", "ja-Latn": "ja", "nb": "nb",
    "pt-BR": "pt_BR", "pt-PT": "pt_PT", "es": "es", "sv": "sv",
}

# The word between a whole number of millions and the unit name, where the
# language's plural rules have the category "many" for it; French and Catalan
# elide it before a vowel.
MILLIONS_OF = {"ca": " de", "fr": " de", "it": " di", "pt-BR": " de", "pt-PT": " de", "es": " de"}
ELIDING = {"ca", "fr"}

# ---- The style rules: how ICU's names are brought to the engine's style ----


def code_page_letters(name, tag):
    """Code page: a letter the language's code page lacks loses its mark
    (ICU's "złoty" is "zloty" in Windows-1252)."""
    if tag == "ja-Latn":
        return name
    encoding = "cp1250" if tag == "hu" else "cp1252"
    out = []
    for c in name:
        try:
            c.encode(encoding)
            out.append(c)
        except UnicodeEncodeError:
            base = {"ł": "l", "Ł": "L"}.get(c)
            if base is None:
                base = "".join(
                    d for d in unicodedata.normalize("NFD", c) if not unicodedata.combining(d))
            out.append(base)
    return "".join(out)


def retired_mark(name, tag):
    """Retired: ICU marks the Zimbabwe dollar of 2009 as a former currency
    ("(2009)"); it is written without the year."""
    return re.sub(r"\s*\(\d{4}\)$", "", name)


def ampersand(name, tag):
    """Ampersand: ICU's English writes "&" inside country names (Trinidad &
    Tobago); an amount in words says "and"."""
    return name.replace(" & ", " and ") if tag.startswith("en") else name


def sentence_case(name, tag):
    """Case: ICU's Brazilian Portuguese names begin with a capital, as a list
    shows them; inside an amount they are written in small letters."""
    return name[:1].lower() + name[1:] if tag == "pt-BR" else name


def cfa_issuer(name, tag):
    """CFA francs: French, the language of the countries that pay in them,
    writes "francs CFA" without the issuing bank ICU adds."""
    return re.sub(r" \((BCEAO|BEAC)\)$", "", name) if tag == "fr" else name


# The language's own currency, written without the word that names its country
# (American "dollars", British "pounds", Swedish "kronor"...).
HOME = {("en-US", "USD"), ("en-GB", "GBP"), ("sv", "SEK"), ("da", "DKK"), ("nb", "NOK"),
        ("hu", "HUF"), ("pt-BR", "BRL"), ("ja-Latn", "JPY")}


def home_currency(name, tag, code):
    """Home currency: the language's own currency without its country's word."""
    if (tag, code) not in HOME or tag == "ja-Latn":
        return name
    words = name.split(" ")
    return " ".join(words[:-1] if tag == "pt-BR" else words[1:])


# Japanese: the engine writes the Latin letters of its numbers (Kunrei-siki,
# long vowels doubled); ICU's names are in kana and kanji. The kanji are read
# here, the kana transliterated by ICU and brought from Hepburn to Kunrei-siki.
KANJI = [("人民元", "zinmingen"), ("中国", "tyuugoku"), ("中央", "tyuuoo"), ("英国", "eikoku"),
         ("諸島", "syotoo"), ("米", "bei"), ("円", "en"), ("新", "sin"), ("南", "minami"),
         ("西", "nisi"), ("東", "higasi")]
HEPBURN_TO_KUNREI = [("sh", "sy"), ("ch", "ty"), ("tsu", "tu"), ("fu", "hu"), ("j", "zy"),
                     ("ā", "aa"), ("ī", "ii"), ("ū", "uu"), ("ē", "ee"), ("ō", "oo")]
KATAKANA_LATIN = icu.Transliterator.createInstance("Katakana-Latin")


def romanised(name, tag):
    """Japanese romanised: kanji read, kana in Kunrei-siki, spaces and the
    middle dot ignored (compared without them)."""
    if tag != "ja-Latn":
        return name
    for kanji, reading in KANJI:
        name = name.replace(kanji, " " + reading + " ")
    latin = KATAKANA_LATIN.transliterate(name)
    for hepburn, kunrei in HEPBURN_TO_KUNREI:
        latin = latin.replace(hepburn, kunrei)
    # ICU marks a small kana with "~": ツァ tsu~a, ウェ u~e, ウォ u~o.
    latin = latin.replace("tu~a", "tsa").replace("u~e", "we").replace("u~o", "wo")
    latin = latin.replace("zyi", "zi").replace("tyi", "ti").replace("syi", "si")
    return re.sub(r"[\s・]", "", latin)


RULES = [code_page_letters, retired_mark, ampersand, sentence_case, cfa_issuer, romanised]


def icu_name(locale, code, count):
    f = (icu.NumberFormatter.withLocale(icu.Locale(locale)).unit(icu.CurrencyUnit(code))
         .unitWidth(icu.UNumberUnitWidth.FULL_NAME).precision(icu.Precision.integer()))
    text = f.formatInt(count)
    return re.sub(r"^[\d\s\u00a0\u202f.,]+|[\d\s\u00a0\u202f.,]+$", "", text)


def icu_digits(code):
    f = (icu.NumberFormatter.withLocale(icu.Locale("en")).unit(icu.CurrencyUnit(code))
         .precision(icu.Precision.currency(icu.UCurrencyUsage.STANDARD)))
    text = f.formatDouble(1.0)
    return len(text.split(".")[1]) if "." in text else 0


def styled(name, tag, code):
    for rule in RULES:
        name = rule(name, tag)
    return home_currency(name, tag, code)


def elides(name):
    vowels = "aeiouàáâèéêìíîòóôùúû"
    first = name[:1].lower()
    glide = first in "iu" and name[1:2].lower() in vowels
    return first in vowels and not glide


def main():
    program, variants_path = sys.argv[1], sys.argv[2]
    table = subprocess.run([program] + AMOUNTS, check=True, capture_output=True,
                           text=True, encoding="utf-8").stdout
    with open(variants_path, encoding="utf-8", newline="") as f:
        variants = {(r["language"], r["code"], r["form"]): r
                    for r in csv.DictReader((l for l in f if not l.startswith("#")),
                                            delimiter="\t")}
    used = set()
    failures = []
    pairs = 0
    for line in table.splitlines():
        fields = line.split("\t")
        tag, code, digits = fields[0], fields[1], int(fields[2])
        one, many, sub_one, sub_many = fields[3], fields[4], fields[6], fields[7]
        locale = LOCALES[tag]
        rules = icu.PluralRules.forLocale(icu.Locale(locale))
        pairs += 1

        def differs(form, theirs, ours):
            key = (tag, code, form)
            if key in variants:
                used.add(key)
                v = variants[key]
                if v["icu"] == theirs and v["ours"] == ours:
                    return
                failures.append(f"{tag} {code} {form}: the variant ({v['icu']} / {v['ours']}) "
                                f"no longer holds: ICU {theirs!r}, ours {ours!r}")
            elif theirs != ours:
                failures.append(f"{tag} {code} {form}: ICU {theirs!r}, ours {ours!r}")

        d = icu_digits(code)
        if d != digits:
            differs("digits", str(d), str(digits))
        if tag == "eo":
            if icu_name(locale, code, 1) != code:
                failures.append(f"eo {code}: ICU now has a name: {icu_name(locale, code, 1)!r}")
        else:
            for form, count, ours in (("one", 1, one), ("many", 2, many)):
                theirs = styled(icu_name(locale, code, count), tag, code)
                if tag == "ja-Latn":
                    ours = ours.replace(" ", "")
                differs(form, theirs, ours)

        # Agreement: the words of each amount, from the composer's cardinals
        # and the form ICU's plural category of each count chooses.
        for k, amount in enumerate(AMOUNTS):
            whole_words, sub_words, words = fields[9 + 3 * k: 12 + 3 * k]
            whole, _, fraction = amount.partition(".")
            if digits < len(fraction):
                if not words.startswith("(Not converted"):
                    failures.append(f"{tag} {code} {amount}: not refused: {words!r}")
                continue
            category = rules.select(int(whole))
            name = one if category == "one" else many
            if category == "many":
                of = MILLIONS_OF[tag]
                head = whole_words + (" d'" + name if tag in ELIDING and elides(name)
                                      else of + " " + name)
            else:
                head = whole_words + " " + name
            subunits = int(fraction.ljust(digits, "0")) if fraction else 0
            ok = words == head if subunits == 0 else words.startswith(head)
            if subunits:
                sub_name = sub_one if rules.select(subunits) == "one" else sub_many
                ok = ok and words.endswith(" " + sub_words + " " + sub_name)
            if not ok:
                failures.append(f"{tag} {code} {amount}: {words!r} (ICU: {category})")

    for key in variants.keys() - used:
        failures.append(f"{' '.join(key)}: a recorded variant that no name differs by")
    for f in failures:
        print(f)
    print(f"{pairs} currency and language pairs, {len(variants)} recorded variants, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
