// A program outside the project, built against the installed engine: an
// integer, an amount of money and a scan of a text, printed as UTF-8.
#include <lexiquanta/lexiquanta.h>

#include <cstdint>
#include <iostream>
#include <string_view>

namespace {

// Walks the language names in order and returns the first index whose name equals name, or
// kLanguageCount when none does.
std::uint8_t FindLanguage(std::string_view name)
{
    std::uint8_t i = 0;
    while (i < lq::kLanguageCount && lq::LanguageName(i) != name)
        ++i;
    return i;
}

// The same search over the country names, ending at kCountryCount.
std::uint8_t FindCountry(std::string_view name)
{
    std::uint8_t i = 0;
    while (i < lq::kCountryCount && lq::CountryName(i) != name)
        ++i;
    return i;
}

} // namespace

int main()
{
    const lq::Separators typed { ',', '.' };

    lq::Idioma spanish {};
    lq::LoadLanguage(spanish, FindLanguage("Spanish"));
    const std::string words = lq::NumberToWords("21000", spanish, lq::Feminine, typed);
    // The words come back in the language's code page, so they are converted to UTF-8 before
    // printing.
    std::cout << lq::ToUtf8(words, lq::CodePageForLanguage(spanish.Id)) << '\n';

    lq::Pais spain {};
    lq::LoadCurrency(spain, FindCountry("Spain"));
    lq::Idioma language {};
    // The amount is written in the language that the country record names.
    lq::LoadLanguage(language, spain.Language);
    const lq::CurrencyResult amount = lq::CurrencyToWords("2000000.01", spain, language, typed);
    std::cout << lq::ToUtf8(amount.text, lq::CodePageForLanguage(spain.Language)) << '\n';

    // The sentence is read with the typed separators, and each number found comes back as a
    // string.
    const lq::CandidateList found
        = lq::ScanNumberCandidates("pay 1,250 by the 3rd", typed, lq::BatchPage::Integers);
    for (const std::string& candidate : found.candidates)
        std::cout << candidate << '\n';
    return 0;
}
