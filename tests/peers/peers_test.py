#!/usr/bin/env python3
"""Every word Lexiquanta writes is a word that an independent number speller
writes for the same number, or a variant kept on purpose.

The peers are three spellers that Debian packages: ICU's rule-based spellout
(python3-icu), num2words (python3-num2words) and libnumbertext's `spellout`
tool. For every language and gender, a sweep of numbers (every value 0-1000,
each scale word with its neighbours and multiples, seeded random values of 1 to
15 digits, negatives) is written by Lexiquanta, through its Python module in
this process, and by each peer that has the language. Then:

- no output begins or ends with a space or holds two spaces in a row;
- after the named normalisations below, every word of Lexiquanta's text is a
  word of some peer's text for the same number and gender;
- every kept variant of data/kept_variants.tsv still occurs (a row that no
  output needs any more is to be removed from the table).

Differences of style that the peers themselves disagree on are normalised by
the NORMALISATIONS below, each with its reason and the languages it applies
to; Lexiquanta's own variants are rewritten by the kept-variant table before
the comparison. Nothing else is allowed for.

Usage: peers_test.py KEPT_VARIANTS_TSV   (PYTHONPATH must find lexiquanta)
"""

import csv
import random
import re
import subprocess
import sys
import unicodedata
from concurrent.futures import ThreadPoolExecutor

import icu
import lexiquanta
from num2words import num2words

SPELLOUT = "/usr/lib/libnumbertext/spellout"
GENDERS = ("feminine", "masculine", "neuter")
LARGEST = 999_999_999_999_999

# ---------------------------------------------------------------------------
# The peers of each language: ICU's locale and rule sets by gender, num2words'
# language, numbertext's language and its prefix by gender. A gender that a
# peer does not distinguish takes the peer's plain cardinal. ICU's and
# numbertext's Japanese are written in kanji, which is no spelling of romanised
# words; num2words' reading in kana is romanised instead (see below).

F, M, N = GENDERS


def by_gender(feminine, masculine, neuter):
    return {F: feminine, M: masculine, N: neuter}


ICU_CARDINAL = "%spellout-cardinal"
ICU_GENDERED = by_gender(["%spellout-cardinal-feminine"], ["%spellout-cardinal-masculine"],
                         ["%spellout-cardinal-masculine"])
ICU_THREE = by_gender(["%spellout-cardinal-feminine"], ["%spellout-cardinal-masculine"],
                      ["%spellout-cardinal-neuter"])
ICU_PLAIN = by_gender([ICU_CARDINAL], [ICU_CARDINAL], [ICU_CARDINAL])

PEERS = {
    # tag: (ICU locale, ICU rule sets, num2words language, numbertext language,
    #       numbertext prefixes)
    "ca": ("ca", ICU_GENDERED, None, "ca", by_gender("feminine", "masculine", "masculine")),
    "da": ("da", by_gender(["%spellout-cardinal-common"], ["%spellout-cardinal-common"],
                           ["%spellout-cardinal-neuter"]), "dk", "da", by_gender(None, None, None)),
    "nl": ("nl", ICU_PLAIN, "nl", "nl", by_gender(None, None, None)),
    # British English: ICU's verbose rules say "and" as British English does.
    "en-GB": ("en_GB", by_gender(*[[ICU_CARDINAL, "%spellout-cardinal-verbose"]] * 3), "en",
              "en-GB", by_gender(None, None, None)),
    "en-US": ("en_US", ICU_PLAIN, "en", "en-US", by_gender(None, None, None)),
    "eo": ("eo", ICU_PLAIN, None, "eo", by_gender(None, None, None)),
    "fi": ("fi", ICU_PLAIN, "fi", "fi", by_gender(None, None, None)),
    "fr": ("fr", ICU_GENDERED, "fr", "fr", by_gender("feminine", "masculine", "masculine")),
    "de": ("de", ICU_THREE, "de", "de", by_gender(None, None, None)),
    "hu": ("hu", ICU_PLAIN, None, "hu", by_gender(None, None, None)),
    "it": ("it", ICU_GENDERED, "it", "it",
           by_gender("cardinal-feminine", "cardinal-masculine", None)),
    "ja": (None, None, "ja", None, None),
    "nb": ("nb", ICU_THREE, "no", "nb",
           by_gender("cardinal-feminine", "cardinal-masculine", "cardinal-neuter")),
    "pt-BR": ("pt_BR", ICU_GENDERED, "pt_BR", "pt-BR",
              by_gender("feminine", "masculine", "masculine")),
    "pt-PT": ("pt_PT", ICU_GENDERED, "pt", "pt-PT",
              by_gender("feminine", "masculine", "masculine")),
    "es": ("es", ICU_GENDERED, "es", "es", by_gender("feminine", "masculine", "masculine")),
    "sv": ("sv", ICU_THREE, None, "sv",
           by_gender("cardinal-feminine", "cardinal-masculine", "cardinal-neuter")),
}

# ---------------------------------------------------------------------------
# Named normalisations: differences of style between the peers themselves.
# Each applies to the languages listed with it, to Lexiquanta's text and to
# every peer's alike.


def lower_case(text):
    """Case: the peers capitalise German nouns (eine Million) and Lexiquanta
    writes every number word in lower case; case carries no spelling here."""
    return text.lower()


def soft_hyphens(text):
    """Soft hyphens: ICU marks the parts of a compound with U+00AD, a
    hyphenation hint that is never written; the compound is one word."""
    return text.replace("\u00ad", "")


def punctuation(text):
    """Commas: num2words parts long numbers with commas, which no other
    speller writes and which are no part of any word."""
    return text.replace(",", " ")


def hyphen_or_space(text):
    """Hyphen or space: the peers disagree on them. French: numbertext writes
    the 1990 spelling with a hyphen between every part (deux-cent-mille), ICU
    and num2words the traditional one (deux cent mille). Catalan: ICU writes
    cent-un, numbertext cent u. Norwegian: num2words writes tjue-en, ICU and
    numbertext tjueen."""
    return text.replace("-", " ")


def italian_mila(text):
    """Italian thousands: numbertext parts a number of six digits after mila
    (centomila uno), ICU and num2words write it as one word (centomilauno)."""
    return re.sub(r"(mila|mille) (?=\w)", r"\1", text)


def italian_cento(text):
    """Italian cento before otto and ottanta: ICU and num2words elide its o
    (centotto, centottanta), numbertext keeps it (centootto, centoottanta)."""
    return text.replace("centoott", "centott")


def norwegian_acute(text):
    """Norwegian é: Bokmål marks the stressed numeral én with an optional
    acute (ICU and numbertext write én, tjueén; num2words en, tjue-en)."""
    return text.replace("é", "e")


# Kunrei-shiki romanisation of the kana of number readings: the syllables
# that occur, the small ya/yu/yo after an i-row kana, the small tsu that
# doubles the next consonant, and the long-vowel mark of katakana.
KANA = {
    "あ": "a", "い": "i", "う": "u", "え": "e", "お": "o",
    "か": "ka", "き": "ki", "く": "ku", "け": "ke", "こ": "ko",
    "が": "ga", "ぎ": "gi", "ぐ": "gu", "げ": "ge", "ご": "go",
    "さ": "sa", "し": "si", "す": "su", "せ": "se", "そ": "so",
    "ざ": "za", "じ": "zi", "ず": "zu", "ぜ": "ze", "ぞ": "zo",
    "た": "ta", "ち": "ti", "つ": "tu", "て": "te", "と": "to",
    "だ": "da", "で": "de", "ど": "do",
    "な": "na", "に": "ni", "ぬ": "nu", "ね": "ne", "の": "no",
    "は": "ha", "ひ": "hi", "ふ": "hu", "へ": "he", "ほ": "ho",
    "ば": "ba", "び": "bi", "ぶ": "bu", "べ": "be", "ぼ": "bo",
    "ぱ": "pa", "ぴ": "pi", "ぷ": "pu", "ぺ": "pe", "ぽ": "po",
    "ま": "ma", "み": "mi", "む": "mu", "め": "me", "も": "mo",
    "や": "ya", "ゆ": "yu", "よ": "yo",
    "ら": "ra", "り": "ri", "る": "ru", "れ": "re", "ろ": "ro",
    "わ": "wa", "ん": "n",
}
SMALL_Y = {"ゃ": "ya", "ゅ": "yu", "ょ": "yo"}


def kunrei(kana):
    """Kana in Kunrei-shiki, the romanisation of Lexiquanta's Japanese."""
    hiragana = "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in kana)
    out = []
    double = False
    for c in hiragana:
        if c == "っ":
            double = True
            continue
        if c == "ー":
            out.append(out[-1][-1])
            continue
        if c in SMALL_Y:
            out[-1] = out[-1][:-1] + SMALL_Y[c]
            continue
        if c not in KANA:
            raise ValueError(f"no romanisation for {c!r} in {kana!r}")
        syllable = KANA[c]
        if double:
            syllable = syllable[0] + syllable
            double = False
        out.append(syllable)
    return "".join(out)


def japanese_kana(text):
    """Japanese: the peers write kana or kanji. The kana reading (num2words)
    is romanised in Kunrei-shiki, Lexiquanta's romanisation; a text already in
    Latin letters is left as it is."""
    if any(ord(c) > 0x2FFF for c in text):
        text = kunrei(text)
    return text


NORMALISATIONS = [
    # (function, the languages it applies to; None for every language)
    (lower_case, None),
    (soft_hyphens, None),
    (punctuation, None),
    (hyphen_or_space, {"fr", "ca", "nb"}),
    (italian_mila, {"it"}),
    (italian_cento, {"it"}),
    (norwegian_acute, {"nb"}),
    (japanese_kana, {"ja"}),
]


def normalise(tag, text):
    text = unicodedata.normalize("NFC", text)
    for rule, languages in NORMALISATIONS:
        if languages is None or tag in languages:
            text = rule(text)
    return text


def words_of(text):
    return text.split()

# ---------------------------------------------------------------------------
# The sweep


def sweep_values():
    values = list(range(0, 1001))
    for k in range(1, 5):
        scale = 10 ** (3 * k)
        for base in (scale, 2 * scale, 21 * scale, 100 * scale, 101 * scale, 999 * scale):
            if base <= LARGEST:
                values += [base - 1, base, base + 1, base + 21, base + 100, base + 1000]
    values.append(LARGEST)
    rng = random.Random(20260126)
    for digits in range(1, 16):
        low = 10 ** (digits - 1) if digits > 1 else 0
        values += [rng.randrange(low, 10 ** digits) for _ in range(40)]
    values += [-v for v in rng.sample([v for v in values if v > 0], 150)]
    values = sorted(set(v for v in values if -LARGEST <= v <= LARGEST), key=lambda v: (abs(v), v))
    return values


# ---------------------------------------------------------------------------
# The peers' words


def icu_words(locale, rule_set, values):
    formatter = icu.RuleBasedNumberFormat(icu.URBNFRuleSetTag.SPELLOUT, icu.Locale(locale))
    formatter.setDefaultRuleSet(rule_set)
    return [formatter.format(v) for v in values]


def numbertext_words(language, prefix, values):
    args = [SPELLOUT, "-l", language] + (["-p", prefix] if prefix else [])
    out = subprocess.run(args + [str(v) for v in values], capture_output=True, text=True,
                         check=True).stdout.split("\n")
    assert len(out) >= len(values), (language, prefix, len(out))
    return out[:len(values)]


def num2words_words(language, values):
    kwargs = {"reading": True} if language == "ja" else {}
    out = []
    for v in values:
        try:
            out.append(num2words(v, lang=language, **kwargs))
        except Exception:  # a value the peer cannot write: it has no say on it
            out.append(None)
    return out


def peer_texts(tag, values):
    """For each gender, the peers' texts of each value: {gender: [[text, ...], ...]}."""
    locale, rule_sets, n2w, nt, nt_prefixes = PEERS[tag]
    jobs = {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        if nt:
            for prefix in set(nt_prefixes.values()):
                jobs[("nt", prefix)] = pool.submit(numbertext_words, nt, prefix, values)
        if n2w:
            jobs[("n2w", None)] = pool.submit(num2words_words, n2w, values)
        if locale:
            for rule_set in {r for sets in rule_sets.values() for r in sets}:
                jobs[("icu", rule_set)] = pool.submit(icu_words, locale, rule_set, values)
        done = {key: job.result() for key, job in jobs.items()}
    result = {}
    for gender in GENDERS:
        sources = []
        if nt:
            sources.append(done[("nt", nt_prefixes[gender])])
        if n2w:
            sources.append(done[("n2w", None)])
        if locale:
            sources += [done[("icu", r)] for r in rule_sets[gender]]
        result[gender] = [[s[i] for s in sources if s[i] is not None]
                          for i in range(len(values))]
    return result

# ---------------------------------------------------------------------------
# Kept variants


def read_kept_variants(path):
    """Rows of (tag, compiled pattern, replacement, finding, reason), in the
    table's order, which is the order they are applied in."""
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader((line for line in f if not line.startswith("#")),
                                  delimiter="\t"):
            rows.append((row["language"], re.compile(row["pattern"]), row["replacement"],
                         row["finding"], row["reason"]))
    return rows


def apply_kept(tag, text, kept, used):
    for i, (language, pattern, replacement, _, _) in enumerate(kept):
        if language == tag:
            text, n = pattern.subn(replacement, text)
            if n:
                used.add(i)
    return text

# ---------------------------------------------------------------------------


def check_language(tag, values, kept, used):
    failures = []
    peers = peer_texts(tag, values)
    for gender in GENDERS:
        ours = lexiquanta.words_many(values, language=tag, gender=gender)
        for value, text, theirs in zip(values, ours, peers[gender]):
            where = f"{tag} {gender} {value}"
            if text != text.strip() or "  " in text:
                failures.append(f"{where}: spaces in {text!r}")
            mine = normalise(tag, apply_kept(tag, text, kept, used))
            known = set()
            for peer in theirs:
                known.update(words_of(normalise(tag, peer)))
            unknown = [w for w in words_of(mine) if w not in known]
            if unknown:
                failures.append(f"{where}: {' '.join(unknown)!r} in {text!r}; peers: "
                                + " | ".join(theirs))
    return failures


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    kept = read_kept_variants(argv[1])
    values = sweep_values()
    used = set()
    failures = {}
    for tag in PEERS:
        failures[tag] = check_language(tag, values, kept, used)
    status = 0
    for tag, found in failures.items():
        if found:
            status = 1
            print(f"{tag}: {len(found)} outputs fail, e.g.")
            for line in found[:8]:
                print("   ", line)
    for i, (tag, pattern, _, finding, _) in enumerate(kept):
        if i not in used:
            status = 1
            print(f"kept variant never written: {tag} {pattern.pattern!r} ({finding})")
    print(f"{len(values)} values in {len(PEERS)} languages and 3 genders: "
          + ("every word written by a peer or kept" if status == 0 else "FAILED"))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
