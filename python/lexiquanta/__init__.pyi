"""Numbers and money amounts written out in words, in many languages, for many countries.

Numbers given as str are read strictly as a person types them, with `thousand` between digit
groups and `decimal` before a fraction (by default the language's or the country's own). A
number the engine cannot write raises ValueError naming the number and the program's own text
without its parentheses; a bool or a float raises TypeError. Languages are named by a name of
languages() (any case), an index or a BCP 47 tag ("es", "pt-BR"); countries by a name of
countries(), an index or an ISO 3166-1 alpha-2 code ("DE").
"""

from collections.abc import Iterable
from decimal import Decimal

__version__: str

def words(
    number: int | str,
    language: int | str = "english (us)",
    gender: int | str = "neuter",
    thousand: str | None = None,
    decimal: str | None = None,
) -> str:
    """Writes an integer in words.

    `number` is an int or a str as typed ("1.234" with thousand="."); a fraction may hold
    zeros only. `thousand` and `decimal` default to the language's own separators.
    `language` is a name of languages() (any case), its index there or a BCP 47 tag; `gender`
    is 'feminine', 'masculine', 'neuter' or 0, 1, 2.

    >>> words(21000, language="es", gender="feminine")
    'veintiún mil'

    Raises ValueError ("'12-3': is not a valid integer"; also "Not converted - a valid integer
    is less than or equal to 999,999,999,999,999" and "Misplaced Thousand separator") and
    TypeError for a bool or a float.
    """

def words_many(
    numbers: Iterable[int | str],
    language: int | str = "english (us)",
    gender: int | str = "neuter",
    thousand: str | None = None,
    decimal: str | None = None,
) -> list[str]:
    """Writes many integers in words in one call: a list with the words of each.

    The numbers and the other arguments are those of words(); the first number that cannot be
    written raises ValueError after its place: "numbers[2]: '12-3': is not a valid integer".
    """

def amount(
    text: int | str | Decimal,
    country: int | str = "united states",
    thousand: str | None = None,
    decimal: str | None = None,
) -> tuple[str, str]:
    """Writes an amount of money: (the amount in the country's format, the words).

    `country` is a name of countries() (any case), its index there or an ISO 3166-1 alpha-2
    code; it decides the language, the echo's separators and the currency's names, and by
    default the separators the amount is typed with. More subunit digits than two (three where
    a unit has 1000 subunits) are refused, not dropped; a Decimal is written as its value.

    >>> amount("2.000.000,01", country="spain")
    ('2.000.000,01', 'dos millones de euros, con un céntimo')

    Raises ValueError as words() does, and "Not converted - at most 2 digits after the decimal
    separator" for too many subunit digits.
    """

def translate(
    text: str,
    language: int | str | None = None,
    gender: int | str | None = None,
    country: int | str | None = None,
    thousand: str | None = None,
    decimal: str | None = None,
) -> str:
    """Writes every number in a text, as the program's clipboard command does.

    Three CR LF lines per number: the number, its words (or a message in parentheses, not
    raised), an empty line; "The clipboard does not contain numbers." when there is none.
    Integers in `language` (default English (US)) and `gender` (default neuter), or with
    `country` that country's amounts (then leave `language` and `gender` out), read with
    `thousand` and `decimal` (default: the language's or the country's own). A separator
    followed by no digit ends a number; a character that Windows-1252 cannot hold, and a NUL,
    only end one.
    """

def languages() -> list[str]:
    """The languages, in index order."""

def countries() -> list[str]:
    """The countries, in index order."""
