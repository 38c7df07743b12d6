// The strict reading of typed numbers: what was typed is what gets written.
// An accepted integer or amount is echoed with the digits and the sign that
// were typed, leading zeros left out (and the sign of a zero); a refused one
// carries its refusal's message; the words alone agree with the two-line
// answer.

#include "digits.h"
#include "fuzz_support.h"
#include "typed_number.h"

#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A separator that a number's own characters could be taken for.
bool ambiguous(char c) { return isDigit(c) || c == '-' || c == '+'; }

// The sign and digits of a text, other characters left out.
std::string signAndDigits(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if (isDigit(c) || c == '-')
            kept += c;
    return kept;
}

// The value that the sign and digits of a number show: leading zeros left
// out ("0" for none left), and the sign only when some digit is not zero.
// `fraction` follows the integer part's digits as it is.
std::string shownValue(std::string_view whole, std::string_view fraction)
{
    std::string kept = signAndDigits(whole);
    const bool negative = !kept.empty() && kept.front() == '-';
    std::string digits;
    for (const char c : kept)
        if (isDigit(c) && (c != '0' || !digits.empty()))
            digits += c;
    const std::string fractionDigits = signAndDigits(fraction);
    const bool zero = digits.empty() && fractionDigits.find_first_not_of('0') == std::string::npos;
    std::string shown;
    if (negative && !zero)
        shown += '-';
    shown.append(digits.empty() ? "0" : digits).append(fractionDigits);
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const lq::Idioma& lang = lqfuzz::language(in.ConsumeIntegral<std::uint8_t>());
    const lq::Pais& country = lqfuzz::country(in.ConsumeIntegral<std::uint8_t>());
    const lq::Idioma& words = lqfuzz::language(country.Language);
    const lq::Gender gender = lqfuzz::pickGender(in);
    const lq::Separators sep = lqfuzz::pickSeparators(in);
    const std::string typed = in.ConsumeRemainingBytesAsString();
    const bool plainSeparators = !ambiguous(sep.thousand) && !ambiguous(sep.decimal);

    const lq::TypedAnswer integer = lq::ConvertTypedInteger(typed, lang, gender, sep);
    std::string alone;
    LQ_CHECK(lq::TypedIntegerWords(alone, typed, lang, gender, sep) == integer.error, typed);
    LQ_CHECK(alone == integer.words, typed);
    if (integer.ok()) {
        LQ_CHECK(!integer.words.empty() && integer.words.front() != '(', typed);
        // The integer part's sign and digits, the fraction (zeros) left out;
        // blanks and control characters at either end do not count.
        const std::string_view text = lq::TrimControlsAndSpaces(typed);
        const std::size_t cut
            = sep.decimal == sep.thousand ? std::string::npos : text.find(sep.decimal);
        if (plainSeparators)
            LQ_CHECK(shownValue(text.substr(0, cut), {}) == signAndDigits(integer.echo), typed);
    } else {
        LQ_CHECK(integer.words == lq::TypedErrorMessage(integer.error), typed);
    }

    const lq::TypedAnswer amount = lq::ConvertTypedAmount(typed, country, words, sep);
    if (amount.ok()) {
        LQ_CHECK(!amount.words.empty() && amount.words.front() != '(', typed);
        const std::string_view text = lq::TrimControlsAndSpaces(typed);
        const std::size_t cut
            = sep.decimal == sep.thousand ? std::string::npos : text.find(sep.decimal);
        if (plainSeparators)
            LQ_CHECK(shownValue(text.substr(0, cut),
                         cut == std::string::npos ? std::string_view() : text.substr(cut + 1))
                    == signAndDigits(amount.echo),
                typed);
    } else {
        LQ_CHECK(
            amount.words == lq::TypedErrorMessage(amount.error, lq::SubunitDigits(country)), typed);
    }
    return 0;
}
