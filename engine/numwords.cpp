// The integer composer.
//
// The text is first normalised (blanks trimmed, one leading and one trailing
// separator dropped, thousand separators removed), checked for length (at
// most 16 characters), read as a decimal number truncated toward zero, and
// checked for range (magnitude below 10^15). A value is then written group by
// group from the highest scale divisor d (10^12, 10^9, 10^6, 10^3, 1): the
// quotient q = v div d is the group, v keeps the remainder, and the loop stops
// as soon as the remainder is 0, so trailing zero groups say nothing. A group
// of 1 takes the single word for "one <scale>" (ScaleOne), a group of 2 or
// more takes the group's words followed by the counted scale name (ScaleMany).
// Languages that say 10^9 as "a thousand millions" write a billion group
// followed by a non-zero millions group as thousands followed by the millions
// in their counted form. Japanese counts in groups of four digits through its
// own branch.
//
// What a group's words are, and the language's hooks beyond its tables (the
// columns a group is read in by its place and gender, a connector before the
// last group, a joiner between groups, glued forms, Japanese sound changes),
// is defined once, in group_words.h, from the language's ComposerRules
// (composer_rules.h, which lists the hooks).
//
// The stored words carry their own spaces; the result is tidied as it is
// joined: leading blanks dropped, a word's leading space dropped after a
// space (so no two spaces stand together), and a space at the very end
// dropped.
//
// That walk is the reference. A value is written, when the record allows,
// from the words of its groups prepared once per language (prepared_words.h),
// which give the same bytes; the reference writes every other value.

#include "numwords.h"

#include "digits.h"
#include "group_words.h"
#include "prepared_words.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <limits>

namespace lq {

namespace {

constexpr std::int64_t kMaxMagnitude = 999'999'999'999'999;
constexpr std::size_t kMaxNormalisedLength = 16;

std::string_view cellText(const char* cell)
{
    return std::string_view(cell, ::strnlen(cell, kCellWidth));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What reading the normalised text as a decimal number gave.
struct Reading {
    std::size_t consumed = 0; // length of the longest prefix that is a number
    bool tooLarge = false; // magnitude of 10^15 or more
    bool negative = false;
    std::int64_t magnitude = 0; // truncated toward zero; valid unless tooLarge
};

// Reads [blanks][sign]digits[.digits][(e|E)[sign]digits], the usual decimal
// syntax and nothing else (no hexadecimal, no infinity or NaN words). The
// value is worked out exactly from its decimal digits, so an exponent of any
// size is safe and nothing is ever converted out of range.
Reading readDecimal(std::string_view s)
{
    Reading r;
    std::size_t i = 0;
    while (i < s.size() && IsWhiteSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Significant digits of the mantissa (leading zeros dropped) and the
    // number of them that stand before the point.
    std::array<char, 32> digits {};
    std::size_t nDigits = 0;
    long pointPos = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (nDigits == 0 && c == '0') {
                if (seenPoint)
                    --pointPos;
                continue;
            }
            if (nDigits < digits.size())
                digits[nDigits++] = c;
            if (!seenPoint)
                ++pointPos;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return r; // nothing read: the whole text is left over
    std::size_t end = i;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j) {
                if (exponent < 100'000)
                    exponent = exponent * 10 + (s[j] - '0');
            }
            if (expNegative)
                exponent = -exponent;
            end = j;
        }
    }
    r.consumed = end;
    r.negative = negative;
    // The integer part has intDigits digits: the first intDigits significant
    // digits, padded with zeros when the exponent reaches past them.
    long intDigits = nDigits == 0 ? 0 : pointPos + exponent;
    if (intDigits > 15) {
        r.tooLarge = true;
        return r;
    }
    std::int64_t v = 0;
    for (long k = 0; k < intDigits; ++k)
        v = v * 10 + (k < static_cast<long>(nDigits) ? digits[k] - '0' : 0);
    r.magnitude = v;
    return r;
}

// Reads the common form, an optional minus sign and digits only, directly;
// anything else goes through the full reader.
Reading readPlainInteger(std::string_view s)
{
    std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    if (i == s.size())
        return readDecimal(s);
    std::int64_t v = 0; // at most 16 digits: no overflow
    for (std::size_t k = i; k < s.size(); ++k) {
        const unsigned d = static_cast<unsigned char>(s[k]) - unsigned('0');
        if (d > 9)
            return readDecimal(s);
        v = v * 10 + d;
    }
    Reading r;
    r.consumed = s.size();
    r.negative = i == 1;
    r.tooLarge = v > kMaxMagnitude;
    r.magnitude = v;
    return r;
}

// Resolves a word cell for a gender column: the column itself, else the
// column to its left, else column 0.
const Cell& resolve(const Cell (&cells)[3], int column)
{
    if (cells[column][0] != '\0')
        return cells[column];
    if (column >= 1 && cells[column - 1][0] != '\0')
        return cells[column - 1];
    return cells[0];
}

// The result under construction, in a fixed buffer: the longest result
// (five groups of hundreds, units and scale word plus the minus word) is far
// below its size. Appending does the tidying pass on the fly: blanks at the
// very start are dropped, and with `collapse` set a word's leading space is
// dropped when the text so far ends in a space. No stored word holds two
// spaces in a row, so spaces can only double where two words meet.
struct Sink {
    // text() is storage[1 .. 1 + n): the byte in front lets a word whose
    // leading space is dropped be copied whole, one byte to the left, over a
    // byte that already holds a space (or over the spare byte at the start).
    char storage[1 + 1024];
    std::size_t n = 0;
    bool collapse = true;

    char* text() { return storage + 1; }
    const char* text() const { return storage + 1; }

    void put(const char* w, std::size_t len)
    {
        if (n == 0) {
            while (len > 0 && IsControlOrSpace(*w)) {
                ++w;
                --len;
            }
        } else if (collapse && len > 0 && *w == ' ' && text()[n - 1] == ' ') {
            ++w;
            --len;
        }
        std::memcpy(text() + n, w, len);
        n += len;
    }

    // Appends a whole cell. Its length is found in the cell itself, and its
    // 30 bytes are copied in one fixed-size move, one byte to the left when
    // its leading space is to be dropped; what lies past the word is
    // overwritten by the next one.
    void put(const Cell& cell)
    {
        const std::size_t cellLen = cellLength(cell);
        const std::size_t pos = n;
        const bool dropSpace = cell[0] == ' ' && (pos == 0 || (collapse && text()[pos - 1] == ' '));
        std::memcpy(text() + pos - (dropSpace ? 1 : 0), cell, kCellWidth);
        std::size_t len = cellLen - (dropSpace ? 1 : 0);
        if (pos == 0 && len != 0 && IsControlOrSpace(text()[0])) {
            std::size_t from = 0;
            while (from < len && IsControlOrSpace(text()[from]))
                ++from;
            std::memmove(text(), text() + from, len - from);
            len -= from;
        }
        n = pos + len;
    }
    void put(std::string_view w) { put(w.data(), w.size()); }

    // Length of the text in a cell: the position of its first zero byte,
    // which every cell holds within its 30 bytes.
    static std::size_t cellLength(const Cell& cell)
    {
#if defined(__SSE2__)
        // Two overlapping 16-byte loads cover bytes 0..29 exactly.
        const __m128i zero = _mm_setzero_si128();
        const auto lo = static_cast<std::uint32_t>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cell)), zero)));
        if (lo != 0)
            return static_cast<std::size_t>(__builtin_ctz(lo));
        const auto hi = static_cast<std::uint32_t>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + 14)), zero)));
        return 14 + static_cast<std::size_t>(__builtin_ctz(hi));
#else
        return ::strnlen(cell, kCellWidth);
#endif
    }
};

// The words of a group (group_words.h) appended to the result.
struct SinkWriter {
    Sink& sink;
    void cell(const Cell (&cells)[3], int column) { sink.put(resolve(cells, column)); }
    void field(const Cell& cell) { sink.put(cell); }
    void constant(std::string_view text) { sink.put(text); }
};

// Writes v (1 .. 10^15 - 1) group by group from the highest. Group k counts
// units of 10^(3k); zero groups say nothing.
void composeGroups(Sink& out, const Idioma& lang, Gender gender, std::int64_t v)
{
    const ComposerRules& rules = ComposerRulesFor(lang.Id);
    const int groups[5] = {
        static_cast<int>(v % 1'000),
        static_cast<int>(v / 1'000 % 1'000),
        static_cast<int>(v / 1'000'000 % 1'000),
        static_cast<int>(v / 1'000'000'000 % 1'000),
        static_cast<int>(v / 1'000'000'000'000),
    };
    int highest = 4;
    while (groups[highest] == 0)
        --highest;
    int lowest = 0;
    while (groups[lowest] == 0)
        ++lowest;
    const bool joined = !rules.joiner.empty() && v > rules.joinAbove;
    SinkWriter writer { out };
    for (int k = highest; k >= 0; --k) {
        const int q = groups[k];
        if (q == 0)
            continue;
        if (joined && k != highest)
            out.put(rules.joiner);
        detail::GroupWords(writer, lang, rules,
            detail::SlotOf(k, groups, lang.ThousandMillions == 1), q, gender,
            detail::ContextOf(k, highest, lowest, groups[1] != 0));
    }
}

// Japanese counts in parts of four digits (10^12, 10^8, 10^4 and the rest),
// each its thousands and its last three digits with the part's unit word.
void appendJapanese(Sink& out, const Idioma& lang, std::int64_t v)
{
    out.collapse = false;
    if (v < 0) {
        out.put(lang.MinusWord);
        v = -v;
    }
    const JapaneseWords& words = *ComposerRulesFor(kJapanese).japanese;
    SinkWriter writer { out };
    static constexpr std::int64_t kParts[] = { 1'000'000'000'000, 100'000'000, 10'000, 1 };
    for (int part = 0; part < 4; ++part) {
        const int p = static_cast<int>(v / kParts[part]);
        v %= kParts[part];
        if (p == 0)
            continue;
        if (p >= 1'000)
            detail::JapaneseThousandsWords(writer, lang, words, p / 1'000);
        detail::JapaneseRestWords(writer, lang, words, part, p % 1'000);
    }
}

// Normalises into a small buffer: returns the normalised length, which may
// exceed the buffer (only the first `cap` characters are kept then).
std::size_t stripInto(std::string_view text, Separators sep, char* buf, std::size_t cap)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsControlOrSpace(text[b]))
        ++b;
    while (e > b && IsControlOrSpace(text[e - 1]))
        --e;
    if (b < e && (text[b] == sep.decimal || text[b] == sep.thousand))
        ++b;
    if (b < e && (text[e - 1] == sep.thousand || text[e - 1] == sep.decimal))
        --e;
    std::size_t n = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] == sep.thousand)
            continue;
        if (n < cap)
            buf[n] = text[i];
        ++n;
    }
    return n;
}

// The commonest input of all, an optional minus sign and digits, read in
// one pass. Returns false for anything else, and when a separator is a digit
// or a minus sign (then the digits are not the number).
bool readDigits(std::string_view text, Separators sep, Reading& r)
{
    const auto special = [](char c) { return isDigit(c) || c == '-'; };
    if (special(sep.thousand) || special(sep.decimal))
        return false;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    if (p == end || text.size() > kMaxNormalisedLength)
        return false;
    std::int64_t v = 0; // at most 16 digits: no overflow
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned('0');
        if (d > 9)
            return false;
        v = v * 10 + d;
    }
    r.consumed = text.size();
    r.negative = negative;
    r.tooLarge = v > kMaxMagnitude;
    r.magnitude = v;
    return true;
}

// The common input, an optional minus sign, digits and thousand separators
// between them, read in one pass without normalising it first. Returns false
// for anything else (blanks, separators at either end, a fraction, an
// exponent, a sign other than a leading minus, too many characters), which
// the full path handles.
bool readTypicalInput(std::string_view text, Separators sep, Reading& r)
{
    const std::size_t size = text.size();
    if (size == 0 || size > 32)
        return false;
    const char first = text[0];
    const char last = text[size - 1];
    if (first == sep.thousand || first == sep.decimal || last == sep.thousand || last == sep.decimal
        || !isDigit(last))
        return false;
    std::size_t i = 0;
    std::size_t kept = 0;
    if (first == '-') {
        i = 1;
        kept = 1;
    }
    std::int64_t v = 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == sep.thousand)
            continue;
        const unsigned d = static_cast<unsigned char>(c) - unsigned('0');
        if (d > 9)
            return false;
        v = v * 10 + d; // at most 16 digits are taken: no overflow
        if (++kept > kMaxNormalisedLength)
            return false;
    }
    r.consumed = kept;
    r.negative = first == '-';
    r.tooLarge = v > kMaxMagnitude;
    r.magnitude = v;
    return true;
}

// The reference composer: the words of v (0 < |v| < 10^15) from the record's
// cells, tidied as they are appended.
void composeReference(std::string& out, const Idioma& lang, Gender gender, std::int64_t v)
{
    Sink sink;
    if (lang.Id == kJapanese) {
        appendJapanese(sink, lang, v);
    } else {
        if (v < 0) {
            sink.put(lang.MinusWord);
            v = -v;
        }
        composeGroups(sink, lang, gender, v);
    }
    // No result ends in a space, though a stored word may (the scale words
    // that keep the next group apart).
    std::size_t n = sink.n;
    while (n > 0 && sink.text()[n - 1] == ' ')
        --n;
    out.assign(sink.text(), n);
}

// The words of a value: the range message, the zero word, or the composed
// words (through the prepared pieces unless `reference` is set or they do
// not apply to this record).
void writeValue(std::string& out, std::int64_t v, const Idioma& lang, Gender gender, bool reference)
{
    if (v > kMaxMagnitude || v < -kMaxMagnitude) {
        out = kRangeMessage;
        return;
    }
    if (v == 0) {
        out = cellText(lang.ZeroWord);
        return;
    }
    if (!reference) {
        char buf[detail::kComposeBuffer];
        const std::size_t n = detail::ComposePrepared(buf, lang, gender, v);
        if (n != detail::kNotPrepared) {
            out.assign(buf, n);
            return;
        }
    }
    composeReference(out, lang, gender, v);
}

// Reads a text as the composer does: true with the value (a magnitude that
// the range excludes, also a normalised text of 17 characters or more, as the
// largest int64, which gives the range message); false when characters are
// left over, with the not-an-integer message's tail, which lies in `buf`.
bool readText(std::string_view text, Separators sep, char (&buf)[kMaxNormalisedLength],
    std::int64_t& value, std::string_view& tail)
{
    constexpr std::int64_t kBeyondRange = std::numeric_limits<std::int64_t>::max();
    Reading r;
    if (!readDigits(text, sep, r) && !readTypicalInput(text, sep, r)) {
        const std::size_t len = stripInto(text, sep, buf, sizeof buf);
        if (len > kMaxNormalisedLength) {
            value = kBeyondRange;
            return true;
        }
        const std::string_view norm(buf, len);
        r = readPlainInteger(norm);
        if (r.consumed < len) {
            tail = norm.substr(norm.find(norm[r.consumed]));
            return false;
        }
    }
    value = r.tooLarge ? kBeyondRange : r.negative ? -r.magnitude : r.magnitude;
    return true;
}

// The text path: the words of the value read, or the composer's message.
void writeText(std::string& out, std::string_view text, const Idioma& lang, Gender gender,
    Separators sep, bool reference)
{
    char buf[kMaxNormalisedLength];
    std::int64_t value;
    std::string_view tail;
    if (readText(text, sep, buf, value, tail)) {
        writeValue(out, value, lang, gender, reference);
        return;
    }
    out = "(\"";
    out += tail;
    out += "\" is not an integer)\r\n";
}

} // namespace

std::size_t DecimalPrefixLength(std::string_view text) { return readDecimal(text).consumed; }

std::string StripSeparators(std::string_view text, Separators sep)
{
    std::string out(text.size(), '\0');
    out.resize(stripInto(text, sep, out.data(), out.size()));
    return out;
}

void NumberToWords(
    std::string& out, std::string_view text, const Idioma& lang, Gender gender, Separators sep)
{
    writeText(out, text, lang, gender, sep, false);
}

void NumberToWords(std::string& out, std::int64_t value, const Idioma& lang, Gender gender)
{
    writeValue(out, value, lang, gender, false);
}

std::string NumberToWords(std::string_view text, const Idioma& lang, Gender gender, Separators sep)
{
    std::string out;
    NumberToWords(out, text, lang, gender, sep);
    return out;
}

namespace detail {

bool ReadValue(std::string_view text, Separators sep, std::int64_t& value)
{
    char buf[kMaxNormalisedLength];
    std::string_view tail;
    return readText(text, sep, buf, value, tail);
}

bool ReadPlainDigits(std::string_view text, Separators sep, std::int64_t& value)
{
    Reading r;
    if (!readDigits(text, sep, r))
        return false;
    value = r.negative ? -r.magnitude : r.magnitude;
    return true;
}

void ReferenceNumberToWords(
    std::string& out, std::string_view text, const Idioma& lang, Gender gender, Separators sep)
{
    writeText(out, text, lang, gender, sep, true);
}

void ReferenceNumberToWords(std::string& out, std::int64_t value, const Idioma& lang, Gender gender)
{
    writeValue(out, value, lang, gender, true);
}

} // namespace detail

} // namespace lq
