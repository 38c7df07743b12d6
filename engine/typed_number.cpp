#include "typed_number.h"

#include "currency.h"
#include "digits.h"

#include <algorithm>
#include <cstring>

namespace lq {

namespace {

constexpr std::size_t kMaxDigits = 15; // significant digits of the largest magnitude

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

TypedNumber refused(TypedError error)
{
    TypedNumber r;
    r.error = error;
    return r;
}

// Reads what integers and amounts share: the sign, the integer part with its
// separators, and the fraction's characters (not yet checked).
TypedNumber readNumber(std::string_view typed, Separators sep)
{
    const std::string_view text = TrimControlsAndSpaces(typed);
    if (text.size() > kMaxTypedLength)
        return refused(TypedError::OutOfRange);
    std::string_view whole = text;
    std::string_view fraction;
    const bool hasDecimal
        = sep.decimal != sep.thousand && text.find(sep.decimal) != std::string_view::npos;
    if (hasDecimal) {
        const std::size_t at = text.find(sep.decimal);
        whole = text.substr(0, at);
        fraction = text.substr(at + 1);
    }

    bool negative = false;
    const bool signed_ = !whole.empty() && (whole.front() == '-' || whole.front() == '+');
    if (signed_) {
        negative = whole.front() == '-';
        whole.remove_prefix(1);
    }
    if (!whole.empty()
        && (whole.front() == sep.thousand || !SeparatorsWellPlaced(whole, sep.thousand)))
        return refused(TypedError::MisplacedThousandSeparator);

    TypedNumber r;
    if (negative)
        r.whole += '-';
    for (const char c : whole) {
        if (c == sep.thousand)
            continue;
        if (!isDigit(c))
            return refused(TypedError::NotValidInteger);
        r.whole += c;
    }
    // Some digit must stand somewhere, and a sign needs digits after it.
    if ((whole.empty() && (signed_ || fraction.empty())) || !allDigits(fraction))
        return refused(TypedError::NotValidInteger);

    const std::string_view digits = std::string_view(r.whole).substr(negative ? 1 : 0);
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    if (digits.size() - firstSignificant > kMaxDigits)
        return refused(TypedError::OutOfRange);
    for (const char c : digits)
        r.value = r.value * 10 + (c - '0');
    if (negative)
        r.value = -r.value;
    r.hasDecimal = hasDecimal;
    r.fraction = fraction;
    return r;
}

// The minus word in front of words that do not begin with it, joined as the
// composer joins words: one space between them, whatever the word holds.
std::string withMinusWord(const Idioma& lang, std::string_view words)
{
    std::string minus(lang.MinusWord, ::strnlen(lang.MinusWord, kShortWidth));
    if (minus.empty() || minus.back() != ' ')
        minus += ' ';
    return minus.append(words);
}

// The echo of a number as read: its sign, when the value (or an amount's
// fraction) is not zero, and its digits without leading zeros, grouped with
// `thousand`.
std::string echoOf(const TypedNumber& r, char thousand, bool fractionCounts)
{
    std::string_view digits = r.whole;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const bool nonZero = !digits.empty()
        || (fractionCounts && r.fraction.find_first_not_of('0') != std::string::npos);
    std::string echo = negative && nonZero ? "-" : "";
    AppendGroupedDigits(echo, digits.empty() ? "0" : digits, thousand);
    return echo;
}

} // namespace

TypedNumber ReadTypedInteger(std::string_view typed, Separators sep)
{
    TypedNumber r = readNumber(typed, sep);
    if (r.error == TypedError::None && r.fraction.find_first_not_of('0') != std::string::npos)
        return refused(TypedError::NotValidInteger);
    return r;
}

TypedNumber ReadTypedAmount(std::string_view typed, Separators sep, int subunitDigits)
{
    TypedNumber r = readNumber(typed, sep);
    if (r.error == TypedError::None && r.fraction.size() > static_cast<std::size_t>(subunitDigits))
        return refused(TypedError::TooManySubunitDigits);
    return r;
}

int SubunitDigits(const Pais& country) { return country.SubunitsPerUnit == 1000 ? 3 : 2; }

std::string TypedErrorMessage(TypedError error, int subunitDigits)
{
    switch (error) {
    case TypedError::None:
        break;
    case TypedError::MisplacedThousandSeparator:
        return std::string(kMisplacedThousandSeparator.substr(2));
    case TypedError::NotValidInteger:
        return std::string(kNotValidInteger.substr(2));
    case TypedError::OutOfRange:
        return std::string(kRangeMessage);
    case TypedError::TooManySubunitDigits:
        if (subunitDigits == 0) // a currency without subunits: the yen, the CFA francs
            return "(Not converted - no digits after the decimal separator)";
        return "(Not converted - at most " + std::to_string(subunitDigits)
            + " digits after the decimal separator)";
    }
    return {};
}

TypedError TypedIntegerWords(
    std::string& out, std::string_view typed, const Idioma& lang, Gender gender, Separators sep)
{
    const TypedNumber r = ReadTypedInteger(typed, sep);
    if (r.error != TypedError::None)
        out = TypedErrorMessage(r.error);
    else
        NumberToWords(out, r.value, lang, gender);
    return r.error;
}

TypedAnswer ConvertTypedInteger(
    std::string_view typed, const Idioma& lang, Gender gender, Separators sep)
{
    TypedAnswer answer;
    const TypedNumber r = ReadTypedInteger(typed, sep);
    answer.error = r.error;
    if (!answer.ok()) {
        answer.echo = TrimControlsAndSpaces(typed);
        answer.words = TypedErrorMessage(r.error);
        return answer;
    }
    answer.echo = echoOf(r, lang.ThousandSep, false);
    NumberToWords(answer.words, r.value, lang, gender);
    answer.formatsDiffer = lang.ThousandSep != sep.thousand;
    return answer;
}

namespace {

// A typed amount read with `subunitDigits`, echoed with the given separators
// and written by `write(words, number)`.
template <typename Write>
TypedAnswer convertAmount(std::string_view typed, Separators sep, int subunitDigits,
    char thousandSep, char decimalSep, const Idioma& lang, Write write)
{
    TypedAnswer answer;
    const TypedNumber r = ReadTypedAmount(typed, sep, subunitDigits);
    answer.error = r.error;
    if (!answer.ok()) {
        answer.echo = TrimControlsAndSpaces(typed);
        answer.words = TypedErrorMessage(r.error, subunitDigits);
        return answer;
    }
    write(answer.words, r);
    answer.echo = echoOf(r, thousandSep, true);
    if (r.hasDecimal)
        answer.echo.append(1, decimalSep).append(r.fraction);
    // "-0.50": the words of a zero whole part carry no sign of their own.
    if (r.value == 0 && !r.whole.empty() && r.whole.front() == '-'
        && r.fraction.find_first_not_of('0') != std::string::npos)
        answer.words = withMinusWord(lang, answer.words);
    answer.formatsDiffer = thousandSep != sep.thousand;
    return answer;
}

} // namespace

TypedAnswer ConvertTypedAmount(
    std::string_view typed, const Pais& country, const Idioma& lang, Separators sep)
{
    return convertAmount(typed, sep, SubunitDigits(country), country.ThousandSep,
        country.DecimalSep, lang, [&](std::string& words, const TypedNumber& r) {
            // The amount as the currency composer reads it, in a form its
            // checks pass unchanged: sign and digits without leading zeros
            // (which would count against the composer's length limit), a point
            // and the subunit digits.
            std::string amount = r.whole;
            const std::size_t sign = !amount.empty() && amount.front() == '-' ? 1 : 0;
            if (amount.size() > sign + 1) // the last digit stays, a zero included
                amount.erase(
                    sign, std::min(amount.find_first_not_of('0', sign), amount.size() - 1) - sign);
            if (r.hasDecimal)
                amount.append(".").append(r.fraction);
            const CurrencyResult written
                = CurrencyToWords(amount, country, lang, Separators { ',', '.' });
            words = std::string_view(written.text).substr(written.secondLine);
        });
}

TypedAnswer ConvertTypedAmount(
    std::string_view typed, CurrencyId currency, const Idioma& lang, Separators sep)
{
    // NamesOf throws for a currency or language outside the lists.
    return convertAmount(typed, sep, NamesOf(currency, lang.Id).subunitDigits, lang.ThousandSep,
        lang.DecimalSep, lang, [&](std::string& words, const TypedNumber& r) {
            AmountWords(words, r.value, r.fraction, currency, lang);
        });
}

} // namespace lq
