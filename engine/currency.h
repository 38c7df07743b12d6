#pragma once
// The currency composer: writes an amount of money for a country, echoed in
// the country's number format and then in words with the unit and subunit
// names.

#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lq {

struct CurrencyResult {
    // The echoed amount, CR LF and the words; or the whole part followed by
    // one of the two input messages. Never empty.
    std::string text;
    // Where the second line begins in `text`: the words (which begin with
    // the range message when the whole part is too long), or the input
    // message in parentheses.
    std::size_t secondLine = 0;
    // The country's thousand separator differs from the input one, so the
    // caller may show kFormatNote. Never set when a message is returned.
    bool formatsDiffer = false;
    // The gender the amount was last written in: the unit gender, or the
    // subunit gender when subunits were written. A caller that keeps one
    // current gender for both pages may take it over.
    Gender gender = Masculine;
};

// Writes `amount` (typed in the input format `sep`) for `country`, in `lang`,
// which is to be the record of the country's Language. The whole part is cut
// at the first input decimal separator; two subunit digits follow it, or
// three when the country has 1000 subunits per unit, the rest being dropped
// (the front ends read an amount with ReadTypedAmount first, which refuses
// what would be dropped). Fewer digits are padded with zeros: they count
// subunits whatever their number. The unit and subunit names agree with their
// counts by the language's plural rule (a negative count by its magnitude).
CurrencyResult CurrencyToWords(
    std::string_view amount, const Pais& country, const Idioma& lang, Separators sep);

} // namespace lq
