#!/usr/bin/python3
"""lexiquanta against num2words on the same numbers, in one run.

Both write the same random integers (below 10**12, a fixed seed) in words, in
several languages: num2words one call per number; lexiquanta.words() one call
per number, and lexiquanta.words_many() the whole list in one call. The
figures are numbers per second, each the best of three passes (thirty for
words_many(), whose pass is short), and the ratios to num2words. num2words is Debian's python3-num2words.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_words.py [COUNT]
"""

import random
import sys
import time

import lexiquanta

try:
    from num2words import num2words
except ImportError:
    sys.exit("num2words is not installed (apt-get install python3-num2words)")

# lexiquanta's language, num2words' code for it.
LANGUAGES = [
    ("English (US)", "en"),
    ("Spanish", "es"),
    ("German", "de"),
    ("French", "fr"),
    ("Italian", "it"),
]


def best_seconds(run, repeats=3):
    """The shortest of `repeats` runs, in seconds."""
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


def per_call(call, numbers):
    def run():
        for n in numbers:
            call(n)
    return len(numbers) / best_seconds(run)


def many_per_pass(words_many, numbers, name):
    """The shortest of thirty passes of words_many() (a pass is short), in seconds. Each pass's
    list is kept until the next one is made, as a program that uses its results keeps them:
    dropping it first would hand its memory back to the system, and each pass would then
    spend most of its time taking it again."""
    best = float("inf")
    kept = None
    for _ in range(30):
        start = time.perf_counter()
        kept = words_many(numbers, language=name)
        best = min(best, time.perf_counter() - start)
    del kept
    return best


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    rng = random.Random(7)
    numbers = [rng.randrange(10**12) for _ in range(count)]
    words, words_many = lexiquanta.words, lexiquanta.words_many
    print("| language | num2words | lexiquanta.words | ratio | lexiquanta.words_many | ratio |")
    print("| --- | --- | --- | --- | --- | --- |")
    for name, code in LANGUAGES:
        theirs = per_call(lambda n: num2words(n, lang=code), numbers)
        ours = per_call(lambda n: words(n, language=name), numbers)
        batch = len(numbers) / many_per_pass(words_many, numbers, name)
        print(f"| {name} | {theirs / 1e3:.1f} k/s | {ours / 1e6:.2f} M/s | {ours / theirs:.0f}x "
              f"| {batch / 1e6:.2f} M/s | {batch / theirs:.0f}x |")


if __name__ == "__main__":
    main()
