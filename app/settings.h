#pragma once
// The user's choices kept from one run to the next in the settings file:
// the three list selections, the two separator fields' texts, and the output
// pane's font and colours.
//
// Every key of the file is one row of one table (section, key, type, the
// member that holds it, default, range); reading and writing both walk it.
// A value missing from the file, unreadable or outside its row's range reads
// as the row's default, so a damaged file never reaches the window and is not
// written back.

#include "pane_style.h"
#include "profile_file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lq {

// Colours are 32-bit values: 0x00BBGGRR for an RGB colour, or 0x80000000
// plus the index of a system colour (pane_style.h).
inline constexpr std::uint32_t kSystemColorWindow = 0x80000005u;
inline constexpr std::uint32_t kSystemColorWindowText = 0x80000008u;

// The font sizes kept from the file: those the font dialog accepts.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 512;

struct Settings {
    // Every value as its row's default; the separator texts empty, as their
    // defaults are the regional separators that LoadSettings is given.
    Settings();

    int language; // index of the language list
    int country; // index of the country list
    int gender; // index of the gender list
    std::string thousandText; // the thousand-separator field's whole text
    std::string decimalText; // the decimal-separator field's whole text
    std::string fontName; // Windows-1252
    int fontSize; // points
    std::uint32_t fontColor;
    int fontCharset; // 0 to 255
    bool fontBold;
    bool fontItalic;
    bool fontUnderline;
    bool fontStrikeOut;
    std::uint32_t backgroundColor;

    bool operator==(const Settings&) const = default;
};

enum class SettingType : std::uint8_t {
    // A decimal integer in [min, max].
    Integer,
    // A colour value (RGB, or a known system colour).
    Color,
    // A text; an empty one falls back only where `nonEmpty` is set.
    Text,
    // One of the two separator fields: its default is the regional separator.
    Separator,
    // 0 or 1.
    Flag,
};

// When a key is written.
enum class SettingWrite : std::uint8_t {
    Always,
    // Only when it differs from its default or is in the file already: keys
    // that older files never had add no lines for the default.
    WhenSet,
};

// One key of the settings file. Exactly the member pointer that matches
// `type` is set (`integer` for Integer, `color` for Color, `text` for Text
// and Separator, `flag` for Flag).
struct SettingKey {
    std::string_view section;
    std::string_view key;
    SettingType type;
    int Settings::*integer = nullptr;
    std::uint32_t Settings::*color = nullptr;
    std::string Settings::*text = nullptr;
    bool Settings::*flag = nullptr;
    std::int64_t defaultValue = 0; // Integer, Color, Flag
    std::string_view defaultText = {}; // Text
    std::int64_t min = 0; // Integer
    std::int64_t max = 0; // Integer
    bool lowByte = false; // Integer: only the value's low byte counts (the character set)
    bool nonEmpty = false; // Text
    bool thousand = false; // Separator: the thousand field (else the decimal one)
    SettingWrite write = SettingWrite::Always;
};

// Every key, in the order in which it is written: the sections come in that
// order into a new file.
std::span<const SettingKey> SettingKeys();

// The language and country that the system's locale names, where the lists
// have them: the choices of a first start.
struct LocaleChoices {
    std::optional<int> language;
    std::optional<int> country;

    bool operator==(const LocaleChoices&) const = default;
};

// The choices for a locale name as the system gives it ("de_DE.UTF-8",
// "pt_BR", "fr_CA@euro", "en"): its language by its tag (German for "de_DE",
// English (GB) for "en_GB") and its country by its territory's code; nothing
// for what the lists do not have ("C", "POSIX", "ru_RU"'s language).
LocaleChoices ChoicesForLocale(std::string_view locale);

// Reads the settings. The separator fields default to the input separators
// in force before the file is applied, `thousandSep` and `decimalSep`, as
// one-character texts; a separator key present with an empty value reads as
// an empty text. The language and the country default to `locale`'s where it
// names them. A text colour that the eye cannot tell from the background, a
// system colour among them as `desktop` shows it, gives both colours their
// defaults.
Settings LoadSettings(const ProfileFile& file, char thousandSep, char decimalSep,
    const LocaleChoices& locale = {}, const SystemColors& desktop = LightSystemColors());

// What to write over a settings file that another window may have written
// since this one read it: `disk` is the file as it is now and `diskSettings`
// what it reads as (LoadSettings); `mine` the choices in force and `base`
// those last read or written by this window. A key takes this window's value
// when this window changed it since `base`, or when the file lacks it or
// cannot read it; every other key keeps the file's value, so that the
// choices made in two windows both survive.
Settings MergedSettings(const ProfileFile& disk, const Settings& diskSettings, const Settings& mine,
    const Settings& base);

// Writes every value into `file`, section by section: "Combos", "separators",
// "font", "bkgrnd". Nothing reaches the disk until the caller saves the file.
void StoreSettings(ProfileFile& file, const Settings& settings);

} // namespace lq
