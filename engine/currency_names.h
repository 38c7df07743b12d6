#pragma once
// The names of the currencies in every language, as the constant tables of
// currency_names.cpp hold them: the two forms of each unit and subunit name and
// the gender column its count is written in. Only currencies.cpp reads them.

#include "currencies.h"

#include <cstdint>
#include <string_view>

namespace lq::detail {

struct NameForms {
    std::string_view one;
    std::string_view many;
    Gender gender;
};

// For a language index below kLanguageCount.
NameForms UnitNames(CurrencyId currency, std::uint8_t language);
NameForms SubunitNames(Subunit subunit, std::uint8_t language);

} // namespace lq::detail
