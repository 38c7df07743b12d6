// The strict reading of typed numbers: what was typed is what gets written.
// An accepted integer or amount is echoed with exactly the digits and the
// sign that were typed; a refused one carries its refusal's message; the
// words alone agree with the two-line answer.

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
        // Only a fraction typed (".0"): the integer part is 0.
        const std::string part = signAndDigits(text.substr(0, cut));
        if (plainSeparators)
            LQ_CHECK((part.empty() ? "0" : part) == signAndDigits(integer.echo), typed);
    } else {
        LQ_CHECK(integer.words == lq::TypedErrorMessage(integer.error), typed);
    }

    const lq::TypedAnswer amount = lq::ConvertTypedAmount(typed, country, words, sep);
    if (amount.ok()) {
        LQ_CHECK(!amount.words.empty() && amount.words.front() != '(', typed);
        if (plainSeparators)
            LQ_CHECK(signAndDigits(typed) == signAndDigits(amount.echo), typed);
    } else {
        LQ_CHECK(
            amount.words == lq::TypedErrorMessage(amount.error, lq::SubunitDigits(country)), typed);
    }
    return 0;
}
