#pragma once
// The user's choices kept from one run to the next in the settings file:
// the three list selections, the two separator fields' texts, and the output
// pane's font and background colour.

#include "profile_file.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

// Section and key names in the file.
inline constexpr std::string_view kCombosSection = "Combos";
inline constexpr std::string_view kLanguageKey = "Lang";
inline constexpr std::string_view kCountryKey = "country";
inline constexpr std::string_view kGenderKey = "gender";
inline constexpr std::string_view kSeparatorsSection = "separators";
inline constexpr std::string_view kThousandKey = "thousand";
inline constexpr std::string_view kDecimalKey = "decimal";
inline constexpr std::string_view kFontSection = "font";
inline constexpr std::string_view kFontNameKey = "name";
inline constexpr std::string_view kFontSizeKey = "size";
inline constexpr std::string_view kFontColorKey = "color";
inline constexpr std::string_view kFontCharsetKey = "charset";
inline constexpr std::string_view kBackgroundSection = "bkgrnd";
inline constexpr std::string_view kBackgroundColorKey = "color";

// Colours are 32-bit values: 0x00BBGGRR for an RGB colour, or 0x80000000
// plus the index of a system colour (pane_style.h).
inline constexpr std::uint32_t kSystemColorWindow = 0x80000005u;
inline constexpr std::uint32_t kSystemColorWindowText = 0x80000008u;

// The largest font size kept from the file; sizes from 1 to this are taken.
inline constexpr int kMaxFontSize = 1638;

struct Settings {
    int language = 4; // English (US)
    int country = 89; // United States
    int gender = 2; // Neuter
    std::string thousandText; // the thousand-separator field's whole text
    std::string decimalText; // the decimal-separator field's whole text
    std::string fontName = "Arial";
    int fontSize = 10; // points
    std::uint32_t fontColor = kSystemColorWindowText;
    int fontCharset = 0; // 0 to 255
    std::uint32_t backgroundColor = kSystemColorWindow;

    bool operator==(const Settings&) const = default;
};

// Reads the settings; every value missing or unreadable in `file` has its
// default. The separator fields default to the input separators in force
// before the file is applied, `thousandSep` and `decimalSep`, as one-character
// texts; a separator key present with an empty value reads as an empty text.
// A list index outside its list, a font size outside 1 to kMaxFontSize and an
// empty font name fall back to their defaults, so the window never builds a
// record from an invalid index. The character set is the value's low byte.
Settings LoadSettings(const ProfileFile& file, char thousandSep, char decimalSep);

// Writes every value into `file`, section by section: "Combos", "separators",
// "font", "bkgrnd". Nothing reaches the disk until the caller saves the file.
void StoreSettings(ProfileFile& file, const Settings& settings);

} // namespace lq
