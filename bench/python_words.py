#!/usr/bin/python3
"""lexiquanta.words() against num2words on the same numbers, in one run.

Both write the same random integers (below 10**12, a fixed seed) in words, one
call per number, in several languages; the figure is calls per second of each
and their ratio, each the best of three passes. num2words is Debian's
python3-num2words.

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


def calls_per_second(call, numbers, repeats):
    """The best of `repeats` passes over the numbers, in calls per second."""
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        for n in numbers:
            call(n)
        best = min(best, time.perf_counter() - start)
    return len(numbers) / best


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    rng = random.Random(7)
    numbers = [rng.randrange(10**12) for _ in range(count)]
    words = lexiquanta.words
    print("| language | lexiquanta.words | num2words | ratio |")
    print("| --- | --- | --- | --- |")
    ratios = []
    for name, code in LANGUAGES:
        ours = calls_per_second(lambda n: words(n, language=name), numbers, 3)
        theirs = calls_per_second(lambda n: num2words(n, lang=code), numbers, 3)
        ratios.append(ours / theirs)
        print(f"| {name} | {ours / 1e6:.2f} M calls/s | {theirs / 1e3:.1f} k calls/s "
              f"| {ours / theirs:.0f}x |")
    print(f"smallest ratio: {min(ratios):.0f}x (goal: 100x)")


if __name__ == "__main__":
    main()
