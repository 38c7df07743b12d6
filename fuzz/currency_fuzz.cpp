// CurrencyToWords over every country, with any input separators.

#include "currency.h"
#include "digits.h"
#include "fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Any byte picks a country; its language is then looked up by the country's own Language
    // field, so the words are checked in the language the country writes amounts in.
    const lq::Pais& country = lqfuzz::country(in.ConsumeIntegral<std::uint8_t>());
    const lq::Idioma& lang = lqfuzz::language(country.Language);
    const lq::Separators sep = lqfuzz::pickSeparators(in);
    const std::string amount = in.ConsumeRemainingBytesAsString();

    const lq::CurrencyResult r = lq::CurrencyToWords(amount, country, lang, sep);
    LQ_CHECK(!r.text.empty(), amount);
    // The result's gender is the one of the unit or of the subunit, never the gender of anything
    // else.
    LQ_CHECK(r.gender == country.UnitGender || r.gender == country.SubunitGender, amount);
    const bool message = r.text.ends_with(lq::kMisplacedThousandSeparator)
        || r.text.ends_with(lq::kNotValidInteger);
    if (r.formatsDiffer) {
        LQ_CHECK(!message, r.text);
        LQ_CHECK(country.ThousandSep != sep.thousand, r.text);
    }
    if (!message) {
        // The echo, CR LF and the words.
        const std::size_t lineEnd = r.text.find("\r\n");
        LQ_CHECK(lineEnd != std::string::npos, r.text);
        // The CR LF was found, so the substring starts at most at the end and cannot throw; an
        // empty result is what the next check catches.
        const std::string_view words = std::string_view(r.text).substr(lineEnd + 2);
        LQ_CHECK(!words.empty(), r.text);
    }
    return 0;
}
