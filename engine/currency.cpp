#include "currency.h"

#include "digits.h"
#include "identities.h"
#include "text_field.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace lq {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a text made only of leading blanks, an optional sign and decimal
// digits whose value fits a signed 64-bit integer, as every integer the
// program reads may begin with blanks; any other text, an over-long one
// included, reads as 0.
std::int64_t readInt64(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsWhiteSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return 0;
    // Accumulate the magnitude as a negative number, whose range reaches the
    // most negative value.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i]))
            return 0;
        const int d = s[i] - '0';
        if (v < (kMin + d) / 10)
            return 0;
        v = v * 10 - d;
    }
    if (negative)
        return v;
    return v == kMin ? 0 : -v;
}

// Said after the words of a whole number of millions, before the unit name
// (un millón de euros, due milioni di euro). French elides its de before a
// vowel (un million d'euros); `unit` is the unit name with its leading space.
// Returns the words to append and how many leading bytes of `unit` they
// stand for.
std::pair<std::string_view, std::size_t> millionsSuffix(
    std::uint8_t language, std::string_view unit)
{
    switch (language) {
    case Index(LanguageId::PortugueseBr):
    case Index(LanguageId::PortuguesePt):
    case Index(LanguageId::Spanish):
        return { " de", 0 };
    case Index(LanguageId::Italian):
        return { " di", 0 };
    case Index(LanguageId::French): {
        constexpr std::string_view kVowels = "aeiouyAEIOUY\xE0\xE2\xE9\xE8\xEA\xEE\xF4\xFB";
        const bool elided
            = unit.size() >= 2 && unit[0] == ' ' && kVowels.find(unit[1]) != std::string_view::npos;
        return elided ? std::pair<std::string_view, std::size_t> { " d'", 1 }
                      : std::pair<std::string_view, std::size_t> { " de", 0 };
    }
    default:
        return { {}, 0 };
    }
}

// Whether a count of `n` takes the singular name in the language: the CLDR
// plural category "one" for a whole number. It is 1 in most languages; 0 and
// 1 in French and Brazilian Portuguese ("zéro euro", "zero real"); none in
// Japanese, which has one form. A negative count goes by its magnitude.
bool singularCount(std::uint8_t language, std::uint64_t n)
{
    switch (static_cast<LanguageId>(language)) {
    case LanguageId::Japanese:
        return false;
    case LanguageId::French:
    case LanguageId::PortugueseBr:
        return n <= 1;
    default:
        return n == 1;
    }
}

std::uint64_t magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace

CurrencyResult CurrencyToWords(
    std::string_view amount, const Pais& country, const Idioma& lang, Separators sep)
{
    CurrencyResult result;

    const std::size_t decimalAt = amount.find(sep.decimal);
    const bool hasDecimal = decimalAt != std::string_view::npos;
    std::string_view whole = amount;
    std::string fraction;
    const std::size_t digits = country.SubunitsPerUnit == 1000 ? 3 : 2;
    if (hasDecimal) {
        whole = amount.substr(0, decimalAt);
        fraction = amount.substr(decimalAt + 1, digits);
    }

    result.gender = country.UnitGender;
    if (!SeparatorsWellPlaced(whole, sep.thousand)) {
        result.text.append(whole).append(kMisplacedThousandSeparator);
        result.secondLine = whole.size() + 2;
        return result;
    }

    const std::string normalized = StripSeparators(whole, sep);
    // An empty whole part (the amount begins with the decimal separator)
    // reads as 0.
    if (!normalized.empty() && !IsCompleteNumber(normalized)) {
        result.text.append(normalized).append(kNotValidInteger);
        result.secondLine = normalized.size() + 2;
        return result;
    }

    std::string& text = result.text;
    text = GroupDigits(normalized, country.ThousandSep);
    if (hasDecimal) {
        text += country.DecimalSep;
        text += fraction;
    }
    result.formatsDiffer = country.ThousandSep != sep.thousand;

    text += "\r\n";
    result.secondLine = text.size();
    text += NumberToWords(normalized, lang, country.UnitGender, sep);
    const std::int64_t units = readInt64(normalized);
    std::string_view unit = singularCount(country.Language, magnitude(units))
        ? FieldText(country.UnitOne)
        : FieldText(country.UnitMany);
    if (units != 0 && units % 1'000'000 == 0) {
        const auto [suffix, replaced] = millionsSuffix(country.Language, unit);
        text += suffix;
        unit.remove_prefix(replaced);
    }
    text += unit;

    if (hasDecimal && readInt64(fraction) != 0) {
        text += FieldText(lang.Connector);
        result.gender = country.SubunitGender;
        // The fraction counts subunits whatever its length: a shorter one
        // counts tens (or hundreds), so "0,5" is half a unit.
        fraction.resize(digits, '0');
        text += NumberToWords(fraction, lang, country.SubunitGender, sep);
        const std::int64_t subunits = readInt64(fraction);
        text += singularCount(country.Language, magnitude(subunits))
            ? FieldText(country.SubunitOne)
            : FieldText(country.SubunitMany);
    }
    return result;
}

} // namespace lq
