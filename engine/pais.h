#pragma once
// The country record: how amounts of one country are
// written (language, echo separators, currency symbol, unit and subunit
// names with their genders, subunits per unit), as one flat block of
// fixed-width, zero-terminated text fields of Windows-1252 bytes.

#include "idioma.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lq {

inline constexpr std::size_t kSymbolWidth = 6; // bytes of Symbol, terminator included
inline constexpr std::size_t kUnitWidth = 30; // bytes of UnitOne and UnitMany
inline constexpr std::size_t kSubunitWidth = 20; // bytes of SubunitOne and SubunitMany

struct Pais {
    std::uint8_t Language; // language index in which amounts are written
    char ThousandSep; // groups the echoed whole part
    char DecimalSep; // stands before the echoed subunit digits
    char Symbol[kSymbolWidth]; // shown beside the amount field
    char UnitOne[kUnitWidth]; // after a whole amount of at most 1
    char UnitMany[kUnitWidth]; // after a whole amount of 2 or more
    Gender UnitGender; // column in which the whole amount is written
    char SubunitOne[kSubunitWidth];
    char SubunitMany[kSubunitWidth];
    std::int32_t SubunitsPerUnit; // 100, or 1000 for three subunit digits
    Gender SubunitGender; // column in which the subunit amount is written
};

// Stores the given values into the record, each text up to and including its
// terminator.
Pais& FillCurrency(Pais& rec, std::uint8_t language, char thousandSep, char decimalSep,
    const char (&symbol)[kSymbolWidth], const char (&unitOne)[kUnitWidth],
    const char (&unitMany)[kUnitWidth], Gender unitGender, const char (&subunitOne)[kSubunitWidth],
    const char (&subunitMany)[kSubunitWidth], std::int32_t subunitsPerUnit, Gender subunitGender);

// Fills the record for a country index below kCountryCount. Any other index writes nothing
// and throws std::out_of_range.
Pais& LoadCurrency(Pais& rec, std::uint8_t index);

} // namespace lq
