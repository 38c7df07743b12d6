"""The Python package as a script uses it: results, the errors it raises, its stub and the
README's examples.

Run by ctest with Debian's interpreter and PYTHONPATH at the package; LEXIQUANTA_STUB names
the stub to compare with the package, LEXIQUANTA_READMES the READMEs whose Python examples run.
"""

import ast
import decimal
import doctest
import inspect
import os
import random
import re
import threading
import unittest

import lexiquanta

RANGE = "Not converted - a valid integer is less than or equal to 999,999,999,999,999"


class Words(unittest.TestCase):
    def test_ints_and_typed_texts(self):
        rows = [
            ((21000,), dict(language="spanish", gender="feminine"), "veintiún mil"),
            (("1.234",), dict(thousand="."), "one thousand two hundred thirty-four"),
            (("1 234 567,00",), dict(thousand=" ", decimal=","),
             "one million two hundred thirty-four thousand five hundred sixty-seven"),
            (("1.234",), dict(language="german"), "eintausendzweihundertvierunddreißig"),
            (("1 234",), dict(language="french", thousand=None), "mille deux cent trente-quatre"),
            ((-5,), dict(language="German"), "minus fünf"),
            ((2,), dict(language=9), "kettő"),  # Hungarian: Windows-1250
            ((1001000000,), dict(language="SPANISH", gender=0), "mil un millones"),
            ((999_999_999_999_999,), dict(language="japanese"),
             "kyuu hyaku kyuu zyuu kyuu tyou kyuu sen kyuu hyaku kyuu zyuu kyuu oku "
             "kyuu sen kyuu hyaku kyuu zyuu kyuu man kyuu sen kyuu hyaku kyuu zyuu kyuu"),
        ]
        for args, kwargs, expected in rows:
            with self.subTest(args=args, **kwargs):
                self.assertEqual(lexiquanta.words(*args, **kwargs), expected)

    def test_an_int_and_its_digits_give_the_same_words(self):
        for n in (0, 7, -1_000_000, 123_456_789_012):
            self.assertEqual(lexiquanta.words(n, "french"), lexiquanta.words(str(n), "french"))

    def test_an_object_with_index_is_an_int(self):
        class Count:
            def __index__(self):
                return 3

        self.assertEqual(lexiquanta.words(Count()), "three")

    def test_numbers_the_engine_cannot_write_raise_its_message_after_them(self):
        rows = [
            (10**15, {}, "1000000000000000: " + RANGE),
            (-(10**15), {}, "-1000000000000000: " + RANGE),
            (10**40, {}, RANGE),  # beyond 64 bits: not written out
            (-(10**5000), {}, RANGE),  # more digits than Python writes out
            ("1234567890123456", {}, "'1234567890123456': " + RANGE),
            ("12.34", dict(thousand="."), "'12.34': Misplaced Thousand separator"),
            ("12-3", {}, "'12-3': is not a valid integer"),
            ("", {}, "'': is not a valid integer"),
            ("7.9", {}, "'7.9': is not a valid integer"),
            ("1,2345", {}, "'1,2345': Misplaced Thousand separator"),
        ]
        for number, kwargs, message in rows:
            with self.subTest(number=number):
                with self.assertRaises(ValueError) as raised:
                    lexiquanta.words(number, **kwargs)
                self.assertEqual(str(raised.exception), message)

    def test_wrong_types_and_choices(self):
        for number in (True, 1.5, None, b"12"):
            with self.subTest(number=number):
                self.assertRaises(TypeError, lexiquanta.words, number)
        self.assertRaises(TypeError, lexiquanta.words, 5, language=True)
        self.assertRaises(TypeError, lexiquanta.words, 5, thousand=b".")
        for kwargs, named in [(dict(language="klingon"), "'klingon'"),
                              (dict(language=len(lexiquanta.languages())),
                               str(len(lexiquanta.languages()))),
                              (dict(gender="plural"), "'plural'"),
                              (dict(thousand="ab"), "'ab'"),
                              (dict(decimal="ж"), "'ж'"),
                              (dict(thousand="5"), "'5'"),
                              (dict(decimal="-"), "'-'"),
                              (dict(thousand=";", decimal=";"), "';'"),
                              (dict(language="french", decimal=" "), "' '")]:
            with self.subTest(**kwargs):
                with self.assertRaisesRegex(ValueError, re.escape(named)):
                    lexiquanta.words(5, **kwargs)
        with self.assertRaisesRegex(ValueError, "'ж'"):
            lexiquanta.words("1ж2")

    def test_languages_by_tag(self):
        for tag, expected in [("es", "veintiún mil"), ("ES-mx", "veintiún mil"),
                              ("pt_BR", "vinte e uma mil"), ("de-AT", "einundzwanzigtausend"),
                              ("en", "twenty-one thousand"), ("ja", "ni man sen")]:
            with self.subTest(tag=tag):
                self.assertEqual(lexiquanta.words(21000, language=tag, gender="feminine"),
                                 expected)
        with self.assertRaisesRegex(ValueError, "'pt'"):
            lexiquanta.words(1, language="pt")  # two languages: neither is meant

    def test_a_long_text_is_read_as_a_short_one(self):
        # Read with the GIL released: its words, and its refusals.
        self.assertEqual(lexiquanta.words("0" * 5000 + "7"), "seven")
        with self.assertRaisesRegex(ValueError, "is less than or equal"):
            lexiquanta.words("1" * 5000)
        with self.assertRaisesRegex(ValueError, "'ж'"):
            lexiquanta.words("1" * 5000 + "ж")

    def test_a_cached_choice_is_not_mixed_up_with_the_next(self):
        self.assertEqual(lexiquanta.words(1, "spanish", "feminine"), "una")
        self.assertEqual(lexiquanta.words(1, "spanish", "masculine"), "un")
        self.assertEqual(lexiquanta.words(1, "english (us)"), "one")
        self.assertRaises(ValueError, lexiquanta.words, 1, "spanish", "plural")
        self.assertEqual(lexiquanta.words(1, "spanish", "feminine"), "una")


class Amount(unittest.TestCase):
    def test_echo_and_words(self):
        rows = [
            (("2.000.000,01",), dict(country="spain", thousand=".", decimal=","),
             ("2.000.000,01", "dos millones de euros, con un céntimo")),
            (("1234.5",), {}, ("1,234.5", "one thousand two hundred thirty-four dollars "
                                          "and fifty cents")),
            ((12,), dict(country=11), ("12", "doce bolivianos")),
            ((-5,), dict(thousand=".", decimal=","), ("-5", "minus five dollars")),
            ((0,), dict(country="france"), ("0", "zéro euro")),
            (("1.234,50",), dict(country="germany"),
             ("1.234,50", "eintausendzweihundertvierunddreißig euro und fünfzig cent")),
            (("2,05",), dict(country="Hungary", thousand=".", decimal=","),
             ("2,05", "kettő forint, öt fillér")),
        ]
        for args, kwargs, expected in rows:
            with self.subTest(args=args, **kwargs):
                self.assertEqual(lexiquanta.amount(*args, **kwargs), expected)

    def test_messages_and_errors(self):
        for text, kwargs, message in [
                ("1,00", {}, "'1,00': Misplaced Thousand separator"),
                ("12-3", {}, "'12-3': is not a valid integer"),
                ("", {}, "'': is not a valid integer"),
                ("1234567890123456.50", {}, "'1234567890123456.50': " + RANGE),
                ("12.345", {}, "'12.345': Not converted - at most 2 digits after the decimal "
                               "separator"),
                ("1,0005", dict(country="bolivia"),
                 "'1,0005': Not converted - at most 3 digits after the decimal separator"),
                ("1234.50", dict(country="germany"), "'1234.50': Misplaced Thousand separator")]:
            with self.subTest(text=text):
                with self.assertRaises(ValueError) as raised:
                    lexiquanta.amount(text, **kwargs)
                self.assertEqual(str(raised.exception), message)
        self.assertRaisesRegex(ValueError, "'atlantis'", lexiquanta.amount, "1", country="atlantis")
        self.assertRaises(TypeError, lexiquanta.amount, 1.5)

    def test_decimals_and_ints_are_written_as_their_values(self):
        D = decimal.Decimal
        rows = [
            ((D("12.34"),), {}, ("12.34", "twelve dollars and thirty-four cents")),
            ((D("12.340"),), {}, ("12.34", "twelve dollars and thirty-four cents")),
            ((D("1E+3"),), {}, ("1,000", "one thousand dollars")),
            ((D("-0.50"),), {}, ("-0.50", "minus zero dollars and fifty cents")),
            ((D("1234.5"),), dict(country="DE"),
             ("1.234,5", "eintausendzweihundertvierunddreißig euro und fünfzig cent")),
            ((D("1.005"),), dict(country="bolivia"), ("1,005", "un boliviano, con cinco pesos")),
            # A fraction counts subunits whatever its length, so a value
            # gives the same words as a Decimal and as a str.
            ((D("0.5"),), dict(country="bolivia"), ("0,5", "cero bolivianos, con quinientos pesos")),
            ((D("0.500"),), dict(country="bolivia"),
             ("0,500", "cero bolivianos, con quinientos pesos")),
            (("0,5",), dict(country="bolivia"), ("0,5", "cero bolivianos, con quinientos pesos")),
            ((1234,), dict(country="DE"), ("1.234", "eintausendzweihundertvierunddreißig euro")),
        ]
        for args, kwargs, expected in rows:
            with self.subTest(args=args, **kwargs):
                self.assertEqual(lexiquanta.amount(*args, **kwargs), expected)
        for value, message in [
                (D("12.345"), "Decimal('12.345'): Not converted - at most 2 digits after the "
                              "decimal separator"),
                (D("NaN"), "Decimal('NaN'): is not a valid integer"),
                (D("-Infinity"), "Decimal('-Infinity'): is not a valid integer"),
                (D("1E+15"), "Decimal('1E+15'): " + RANGE)]:
            with self.subTest(value=value):
                with self.assertRaises(ValueError) as raised:
                    lexiquanta.amount(value)
                self.assertEqual(str(raised.exception), message)


class WordsMany(unittest.TestCase):
    def test_the_words_that_words_gives_each_number(self):
        rng = random.Random(19)
        numbers = [rng.randrange(-10**15 + 1, 10**15) for _ in range(2000)] + [0, 10**15 - 1]
        for language, gender in [("en-US", "neuter"), ("es", "feminine"), ("hu", "neuter"),
                                 ("ja", "neuter"), ("de", "masculine")]:
            with self.subTest(language=language):
                self.assertEqual(lexiquanta.words_many(numbers, language, gender),
                                 [lexiquanta.words(n, language, gender) for n in numbers])

    def test_any_iterable_of_ints_and_typed_strs(self):
        class Count:
            def __index__(self):
                return 3

        self.assertEqual(lexiquanta.words_many((n for n in [1, "1.000", Count()]),
                                               language="de"), ["eins", "eintausend", "drei"])
        self.assertEqual(lexiquanta.words_many(range(3), thousand=" "), ["zero", "one", "two"])
        self.assertEqual(lexiquanta.words_many([]), [])

    def test_the_first_number_that_cannot_be_written_raises_with_its_place(self):
        for numbers, message in [
                ([1, "12-3", "x"], "numbers[1]: '12-3': is not a valid integer"),
                ([5, 10**15], "numbers[1]: 1000000000000000: " + RANGE),
                ([2**70], "numbers[0]: " + RANGE)]:
            with self.subTest(numbers=numbers):
                with self.assertRaises(ValueError) as raised:
                    lexiquanta.words_many(numbers)
                self.assertEqual(str(raised.exception), message)
        for wrong in ["123", b"12", 5, [1.5], [True], [None]]:
            with self.subTest(wrong=wrong):
                self.assertRaises(TypeError, lexiquanta.words_many, wrong)

    def test_threads_share_the_prepared_words(self):
        results = {}

        def write(key):
            results[key] = lexiquanta.words_many(range(key * 1000, key * 1000 + 500), "sv")

        threads = [threading.Thread(target=write, args=(k,)) for k in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for key, words in results.items():
            self.assertEqual(words, [lexiquanta.words(n, "sv") for n in
                                     range(key * 1000, key * 1000 + 500)])


def verdicts():
    """The rows of the verdict table that every front end is checked against."""
    def unescaped(field):
        return re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), field)

    with open(os.environ["LEXIQUANTA_VERDICTS"], encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            kind, choice, thousand, decimal, typed, echo, result = line.split("\t")
            yield (number, kind, choice, None if thousand == "-" else unescaped(thousand),
                   None if decimal == "-" else unescaped(decimal), unescaped(typed), echo, result)


class Verdicts(unittest.TestCase):
    MESSAGES = {"!misplaced": "Misplaced Thousand separator",
                "!invalid": "is not a valid integer",
                "!range": RANGE,
                "!subunits": "Not converted - at most "}

    def test_the_same_verdict_as_the_tool_and_the_library(self):
        rows = list(verdicts())
        self.assertGreater(len(rows), 50)
        for number, kind, choice, thousand, decimal, typed, echo, result in rows:
            with self.subTest(line=number, typed=typed):
                if kind == "words":
                    call = lambda: lexiquanta.words(typed, language=choice, thousand=thousand,
                                                    decimal=decimal)
                    expected = result
                else:
                    call = lambda: lexiquanta.amount(typed, country=choice, thousand=thousand,
                                                     decimal=decimal)
                    expected = (echo, result)
                if result.startswith("!"):
                    with self.assertRaises(ValueError) as raised:
                        call()
                    self.assertTrue(str(raised.exception).startswith(repr(typed) + ": "))
                    self.assertIn(self.MESSAGES[result], str(raised.exception))
                else:
                    self.assertEqual(call(), expected)


class Translate(unittest.TestCase):
    def test_pane_text_with_messages_inline(self):
        # Read with German's own separators; a separator before no digit
        # ends a number, as in prose.
        self.assertEqual(
            lexiquanta.translate("Pay 1.234 now, 5, x 12.5", language="german"),
            "1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n"
            "5\r\nfünf\r\n\r\n12.5\r\n(Misplaced Thousand separator)\r\n\r\n")

    def test_any_character_only_ends_a_number(self):
        self.assertEqual(lexiquanta.translate("№7→8\x009"),
                         "7\r\nseven\r\n\r\n8\r\neight\r\n\r\n9\r\nnine\r\n\r\n")

    def test_amounts_of_a_country(self):
        self.assertEqual(lexiquanta.translate("x 12,5 € y 3,999.", country="spain"),
                         "12,5\r\ndoce euros, con cincuenta céntimos\r\n\r\n"
                         "3,999\r\n(Not converted - at most 2 digits after the decimal "
                         "separator)\r\n\r\n")
        self.assertEqual(lexiquanta.translate("x 12.5", country="spain", thousand=",",
                                              decimal="."),
                         "12,5\r\ndoce euros, con cincuenta céntimos\r\n\r\n")

    def test_no_numbers_and_conflicting_choices(self):
        self.assertEqual(lexiquanta.translate("none here"),
                         "The clipboard does not contain numbers.")
        self.assertRaises(ValueError, lexiquanta.translate, "1", language="german",
                          country="germany")


class Lists(unittest.TestCase):
    def test_names_in_index_order(self):
        languages, countries = lexiquanta.languages(), lexiquanta.countries()
        self.assertEqual(len(set(languages)), len(languages))
        self.assertEqual(len(set(countries)), len(countries))
        self.assertEqual((languages[15], countries[77]), ("Spanish", "Spain"))
        for index, name in enumerate(languages):
            self.assertEqual(lexiquanta.words(21, name), lexiquanta.words(21, index))
        for index, name in enumerate(countries):
            self.assertEqual(lexiquanta.amount("15", name), lexiquanta.amount("15", index))


def parameters(function):
    """The parameter names and default texts of a function of the package."""
    return [(p.name, None if p.default is p.empty else repr(p.default))
            for p in inspect.signature(function).parameters.values()]


class Stub(unittest.TestCase):
    def test_the_stub_declares_what_the_module_has(self):
        with open(os.environ["LEXIQUANTA_STUB"], encoding="utf-8") as f:
            stub = ast.parse(f.read())
        declared = {node.name: [(a.arg, None) for a in node.args.args]
                    for node in stub.body if isinstance(node, ast.FunctionDef)}
        for node in stub.body:
            if isinstance(node, ast.FunctionDef):
                defaults = node.args.defaults
                args = declared[node.name]
                for i, d in enumerate(defaults, len(args) - len(defaults)):
                    args[i] = (args[i][0], repr(ast.literal_eval(d)))
        public = {name for name in dir(lexiquanta)
                  if not name.startswith("_") and callable(getattr(lexiquanta, name))}
        self.assertEqual(set(declared), public)
        for name, args in declared.items():
            with self.subTest(function=name):
                self.assertEqual(args, parameters(getattr(lexiquanta, name)))
        self.assertTrue(lexiquanta.__version__)


class ReadmeExamples(unittest.TestCase):
    def test_the_readmes_python_examples_give_what_they_show(self):
        for readme in os.environ["LEXIQUANTA_READMES"].split(os.pathsep):
            with open(readme, encoding="utf-8") as f:
                text = f.read()
            blocks = re.findall(r"^```(?:pycon|python)\n(>>> .*?)^```", text, re.M | re.S)
            self.assertTrue(blocks, readme)
            for block in blocks:
                with self.subTest(readme=readme, block=block.splitlines()[0]):
                    test = doctest.DocTestParser().get_doctest(block, {}, readme, readme, 0)
                    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
                    runner.run(test, out=lambda _: None)
                    self.assertEqual(runner.failures, 0, block)


def load_tests(loader, tests, ignore):
    """The examples in the package's docstrings run as tests too."""
    tests.addTests(doctest.DocTestSuite(lexiquanta))
    return tests


if __name__ == "__main__":
    unittest.main()
