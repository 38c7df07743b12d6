// Every currency in every language as the engine writes it, for the test that
// holds the names and their agreement against ICU's (tests/peers/currencies_test.py).
//   currency_words AMOUNT... > TABLE
// One line per language and currency, in UTF-8, fields separated by tabs:
//   language tag, ISO code, subunit digits,
//   unit one, unit many, unit gender, subunit one, subunit many, subunit gender,
// then for each AMOUNT (typed with "," and "."): the words of the whole part
// alone in the unit's gender, the words of the subunits alone in the
// subunit's gender (empty when none), and the amount's words.

#include "codepage.h"
#include "currencies.h"
#include "identities.h"
#include "idioma.h"
#include "numwords.h"
#include "typed_number.h"

#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: currency_words AMOUNT... > TABLE\n";
        return 2;
    }
    constexpr lq::Separators kCommaPoint { ',', '.' };
    std::string line;
    for (const lq::LanguageIdentity& language : lq::kLanguageIdentities) {
        const std::uint8_t l = lq::Index(language.id);
        lq::Idioma lang {};
        lq::LoadLanguage(lang, l);
        const lq::CodePage cp = lq::CodePageForLanguage(l);
        auto field = [&](std::string_view bytes) {
            line += '\t';
            lq::AppendUtf8(line, bytes, cp);
        };
        for (const lq::CurrencyIdentity& currency : lq::kCurrencyIdentities) {
            const lq::CurrencyNames n = lq::NamesOf(currency.id, l);
            line.assign(language.tag).append("\t").append(currency.code);
            line.append("\t").append(std::to_string(n.subunitDigits));
            field(n.unitOne);
            field(n.unitMany);
            field(lq::GenderName(n.unitGender));
            field(n.subunitOne);
            field(n.subunitMany);
            field(lq::GenderName(n.subunitGender));
            for (int i = 1; i < argc; ++i) {
                const lq::TypedNumber read = lq::ReadTypedAmount(argv[i], kCommaPoint, 9);
                std::string words;
                lq::NumberToWords(words, read.value, lang, n.unitGender);
                field(words);
                std::int64_t subunits = 0;
                for (int d = 0; d < n.subunitDigits; ++d) {
                    const auto at = static_cast<std::size_t>(d);
                    subunits
                        = subunits * 10 + (at < read.fraction.size() ? read.fraction[at] - '0' : 0);
                }
                words.clear();
                if (subunits != 0)
                    lq::NumberToWords(words, subunits, lang, n.subunitGender);
                field(words);
                field(lq::ConvertTypedAmount(argv[i], currency.id, lang, kCommaPoint).words);
            }
            line += '\n';
            std::cout << line;
        }
    }
    return std::cout ? 0 : 1;
}
