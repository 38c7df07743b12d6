"""Numbers and money amounts written out in words, in many languages, for many countries.

The functions are those of the extension module lexiquanta._lexiquanta; help(lexiquanta) and
help(lexiquanta.words) tell how each reads its arguments and what it raises.
"""

from ._lexiquanta import (
    __doc__,
    __version__,
    amount,
    countries,
    languages,
    translate,
    words,
    words_many,
)

__all__ = ["amount", "countries", "languages", "translate", "words", "words_many"]
