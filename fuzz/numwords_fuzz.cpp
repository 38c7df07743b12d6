// NumberToWords over every language, gender and separator pair, with the
// invariants every result keeps, and byte for byte the reference composer's
// result.

#include "digits.h"
#include "fuzz_support.h"
#include "prepared_words.h"

#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The composer's messages start with "("; its words never do.
bool isMessage(std::string_view r) { return !r.empty() && r.front() == '('; }

void checkWords(std::string_view r, const std::string& text)
{
    LQ_CHECK(!r.empty(), text);
    if (isMessage(r))
        return;
    LQ_CHECK(static_cast<unsigned char>(r.front()) > 32, r);
    LQ_CHECK(r.find("  ") == std::string_view::npos, r);
    for (const char c : r)
        LQ_CHECK(c != '\0' && c != '\r' && c != '\n', r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const lq::Idioma& lang = lqfuzz::language(in.ConsumeIntegral<std::uint8_t>());
    const lq::Gender gender = lqfuzz::pickGender(in);
    const lq::Separators sep = lqfuzz::pickSeparators(in);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const std::string r = lq::NumberToWords(text, lang, gender, sep);
    checkWords(r, text);
    std::string reference;
    lq::detail::ReferenceNumberToWords(reference, text, lang, gender, sep);
    LQ_CHECK(r == reference, text);

    // The reusable buffer gives the same text whatever it held.
    std::string reused(200, 'x');
    lq::NumberToWords(reused, text, lang, gender, sep);
    LQ_CHECK(reused == r, text);

    // Surrounding blanks are trimmed: the slow path agrees with the fast one.
    const std::string padded = " " + text + "\t";
    LQ_CHECK(lq::NumberToWords(padded, lang, gender, sep) == r, text);

    // Plain digits say the same with their thousands grouped.
    bool digitsOnly = !text.empty() && text.size() <= 15;
    for (const char c : text)
        digitsOnly = digitsOnly && isDigit(c);
    if (digitsOnly && !isDigit(sep.thousand) && sep.thousand != '-') {
        const std::string grouped = lq::GroupDigits(text, sep.thousand);
        LQ_CHECK(lq::NumberToWords(grouped, lang, gender, sep) == r, grouped);
        // Up to fifteen digits are always words, never a message.
        LQ_CHECK(!isMessage(r), text);
    }
    return 0;
}
