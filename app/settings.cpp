/*
 * Maps Settings to and from a profile file through one table, kSettingKeys, whose rows give a
 * section, a key, a type, a pointer to the Settings member, and a default and limits. The
 * constructor, ReadKey, WriteKey, IsDefault, SameValue and CopyValue each switch on the row's type
 * and reach the member through its pointer, so one row is enough to load, store and merge a
 * setting. LoadSettings starts from defaults and the locale's choices, lets each readable key
 * override them and resets an invisible colour pair. MergedSettings combines what the file now
 * holds with this process's changes before StoreSettings writes them.
 */
#include "settings.h"

#include "idioma.h"
#include "pais.h"
#include "pane_style.h"

#include <cstdint>
#include <optional>

namespace lq {

namespace {

constexpr std::string_view kCombos = "Combos";
constexpr std::string_view kSeparators = "separators";
constexpr std::string_view kFont = "font";
constexpr std::string_view kBackground = "bkgrnd";

// clang-format off
constexpr SettingKey kSettingKeys[] = {
    { .section = kCombos, .key = "Lang", .type = SettingType::Integer,
      .integer = &Settings::language, .defaultValue = Index(LanguageId::EnglishUS),
      .min = 0, .max = kLanguageCount - 1 },
    { .section = kCombos, .key = "country", .type = SettingType::Integer,
      .integer = &Settings::country, .defaultValue = Index(CountryId::UnitedStates),
      .min = 0, .max = kCountryCount - 1 },
    { .section = kCombos, .key = "gender", .type = SettingType::Integer,
      .integer = &Settings::gender, .defaultValue = Neuter, .min = 0, .max = kGenderCount - 1 },
    { .section = kSeparators, .key = "thousand", .type = SettingType::Separator,
      .text = &Settings::thousandText, .thousand = true },
    { .section = kSeparators, .key = "decimal", .type = SettingType::Separator,
      .text = &Settings::decimalText },
    { .section = kFont, .key = "name", .type = SettingType::Text,
      .text = &Settings::fontName, .defaultText = "Arial", .nonEmpty = true },
    { .section = kFont, .key = "size", .type = SettingType::Integer,
      .integer = &Settings::fontSize, .defaultValue = 10, .min = kMinFontSize,
      .max = kMaxFontSize },
    { .section = kFont, .key = "color", .type = SettingType::Color,
      .color = &Settings::fontColor, .defaultValue = kSystemColorWindowText },
    { .section = kFont, .key = "charset", .type = SettingType::Integer,
      .integer = &Settings::fontCharset, .defaultValue = kAnsiCharset, .min = 0, .max = 255,
      .lowByte = true },
    { .section = kFont, .key = "bold", .type = SettingType::Flag,
      .flag = &Settings::fontBold, .write = SettingWrite::WhenSet },
    { .section = kFont, .key = "italic", .type = SettingType::Flag,
      .flag = &Settings::fontItalic, .write = SettingWrite::WhenSet },
    { .section = kFont, .key = "underline", .type = SettingType::Flag,
      .flag = &Settings::fontUnderline, .write = SettingWrite::WhenSet },
    { .section = kFont, .key = "strikeout", .type = SettingType::Flag,
      .flag = &Settings::fontStrikeOut, .write = SettingWrite::WhenSet },
    { .section = kBackground, .key = "color", .type = SettingType::Color,
      .color = &Settings::backgroundColor, .defaultValue = kSystemColorWindow },
};
// clang-format on

// A value missing from the file or unreadable comes back as this.
constexpr std::int64_t kUnreadable = std::int64_t(INT32_MAX) + 1;

std::int64_t ReadNumber(const ProfileFile& file, const SettingKey& row)
{
    const std::optional<std::int32_t> value = file.findInteger(row.section, row.key);
    // Missing and malformed values both become kUnreadable, one past INT32_MAX, which no int32
    // read can equal and which fails any range check whose maximum fits in an int32.
    return value ? std::int64_t(*value) : kUnreadable;
}

bool IsDefault(const SettingKey& row, const Settings& s)
{
    // Only WhenSet rows reach this test through WriteKey; a Separator row is never counted as
    // default, and a Flag default is compared as a boolean.
    switch (row.type) {
    case SettingType::Integer:
        return s.*row.integer == row.defaultValue;
    case SettingType::Color:
        // The default is converted to uint32_t just as the constructor converts it, so a fresh
        // Settings always counts as default here.
        return s.*row.color == std::uint32_t(row.defaultValue);
    case SettingType::Flag:
        return s.*row.flag == (row.defaultValue != 0);
    case SettingType::Text:
        return s.*row.text == row.defaultText;
    case SettingType::Separator:
        return false;
    }
    return false;
}

// Reads one key into `s`; false, leaving `s` as it was, when the file does
// not have the key or its value cannot be taken.
bool ReadKey(
    const ProfileFile& file, const SettingKey& row, Settings& s, char thousandSep, char decimalSep)
{
    switch (row.type) {
    case SettingType::Integer: {
        std::int64_t value = ReadNumber(file, row);
        // Only a charset's low byte is kept, so 494 (0x1EE) reads as 238; kUnreadable is left
        // alone so it still fails the range check.
        if (row.lowByte && value != kUnreadable)
            value &= 0xFF;
        // Out-of-range and unreadable values return false with the member unchanged, keeping its
        // default or the locale's choice.
        if (value < row.min || value > row.max)
            return false;
        s.*row.integer = static_cast<int>(value);
        return true;
    }
    case SettingType::Color: {
        const std::int64_t value = ReadNumber(file, row);
        // The int32 is reinterpreted as 32 bits, so "0x80000008", which reads as a negative
        // number, becomes a system colour value again before IsColorValue checks it.
        if (value == kUnreadable || !IsColorValue(static_cast<std::uint32_t>(value)))
            return false;
        s.*row.color = static_cast<std::uint32_t>(value);
        return true;
    }
    case SettingType::Flag: {
        const std::int64_t value = ReadNumber(file, row);
        // Only 0 and 1 are flags; 2, -1 and a missing key all leave the member as it was.
        if (value != 0 && value != 1)
            return false;
        s.*row.flag = value == 1;
        return true;
    }
    case SettingType::Text: {
        // hasKey comes first because readString cannot tell a missing key from one whose value
        // equals the default text.
        if (!file.hasKey(row.section, row.key))
            return false;
        std::string value = file.readString(row.section, row.key, row.defaultText);
        // An empty value is refused for a nonEmpty row such as the font name, keeping the current
        // text.
        if (value.empty() && row.nonEmpty)
            return false;
        s.*row.text = std::move(value);
        return true;
    }
    case SettingType::Separator:
        // A separator is always assigned, from the file or else from the caller's thousandSep or
        // decimalSep, and the constructor gives it nothing, so this is where it gets a value; the
        // return value still says whether the file had the key.
        s.*row.text = file.readString(
            row.section, row.key, std::string(1, row.thousand ? thousandSep : decimalSep));
        return file.hasKey(row.section, row.key);
    }
    return false;
}

// Whether `a` and `b` hold the same value for `row`'s key.
bool SameValue(const SettingKey& row, const Settings& a, const Settings& b)
{
    switch (row.type) {
    case SettingType::Integer:
        return a.*row.integer == b.*row.integer;
    case SettingType::Color:
        return a.*row.color == b.*row.color;
    case SettingType::Flag:
        return a.*row.flag == b.*row.flag;
    case SettingType::Text:
    case SettingType::Separator:
        return a.*row.text == b.*row.text;
    }
    return false;
}

void CopyValue(const SettingKey& row, const Settings& from, Settings& to)
{
    switch (row.type) {
    case SettingType::Integer:
        to.*row.integer = from.*row.integer;
        break;
    case SettingType::Color:
        to.*row.color = from.*row.color;
        break;
    case SettingType::Flag:
        to.*row.flag = from.*row.flag;
        break;
    case SettingType::Text:
    case SettingType::Separator:
        to.*row.text = from.*row.text;
        break;
    }
}

void WriteKey(ProfileFile& file, const SettingKey& row, const Settings& s)
{
    // A WhenSet row at its default is skipped only when the file lacks the key, so an existing
    // "bold=1" is rewritten as 0 while a file that never had "bold" stays without it.
    if (row.write == SettingWrite::WhenSet && IsDefault(row, s)
        && !file.hasKey(row.section, row.key))
        return;
    switch (row.type) {
    case SettingType::Integer:
        file.writeInteger(row.section, row.key, s.*row.integer);
        break;
    case SettingType::Color:
        // The colour's bits go out as a signed int, so 0x80000008 is written as -2147483640, which
        // ParseInteger reads back to the same bits.
        file.writeInteger(row.section, row.key, static_cast<std::int32_t>(s.*row.color));
        break;
    case SettingType::Flag:
        file.writeInteger(row.section, row.key, s.*row.flag ? 1 : 0);
        break;
    case SettingType::Text:
    case SettingType::Separator:
        file.writeString(row.section, row.key, s.*row.text);
        break;
    }
}

} // namespace

Settings::Settings()
{
    // Separator rows get no default here; ReadKey fills them in on load.
    for (const SettingKey& row : kSettingKeys) {
        switch (row.type) {
        case SettingType::Integer:
            this->*row.integer = static_cast<int>(row.defaultValue);
            break;
        case SettingType::Color:
            this->*row.color = static_cast<std::uint32_t>(row.defaultValue);
            break;
        case SettingType::Flag:
            this->*row.flag = row.defaultValue != 0;
            break;
        case SettingType::Text:
            this->*row.text = row.defaultText;
            break;
        case SettingType::Separator:
            break;
        }
    }
}

std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

LocaleChoices ChoicesForLocale(std::string_view locale)
{
    // "language_TERRITORY.codeset@modifier": the codeset and modifier say
    // nothing of the choices.
    locale = locale.substr(0, locale.find_first_of(".@"));
    LocaleChoices choices;
    if (const std::optional<std::uint8_t> language = LanguageByTag(locale))
        choices.language = *language;
    const std::size_t cut = locale.find_last_of("_-");
    // A country is taken only when exactly two characters follow the last '_' or '-': "en_US"
    // gives "US", while "es_419" or a bare "de" gives none.
    if (cut != std::string_view::npos && locale.size() - cut == 3) {
        if (const std::optional<std::uint8_t> country = CountryByCode(locale.substr(cut + 1)))
            choices.country = *country;
    }
    return choices;
}

Settings LoadSettings(const ProfileFile& file, char thousandSep, char decimalSep,
    const LocaleChoices& locale, const SystemColors& desktop)
{
    Settings s;
    // A value missing or damaged in the file reads as the locale's choice.
    if (locale.language)
        s.language = *locale.language;
    if (locale.country)
        s.country = *locale.country;
    // The results are ignored: a key that is not read keeps the default or locale value set above.
    for (const SettingKey& row : kSettingKeys)
        ReadKey(file, row, s, thousandSep, decimalSep);
    // An invisible pair resets both colours together to the constructor's defaults rather than
    // keeping either side.
    if (Indistinguishable(
            PaneColorFromValue(s.fontColor), PaneColorFromValue(s.backgroundColor), desktop)) {
        const Settings defaults;
        s.fontColor = defaults.fontColor;
        s.backgroundColor = defaults.backgroundColor;
    }
    return s;
}

Settings MergedSettings(const ProfileFile& disk, const Settings& diskSettings, const Settings& mine,
    const Settings& base)
{
    // The merge starts from what the file holds now.
    Settings merged = diskSettings;
    for (const SettingKey& row : kSettingKeys) {
        Settings probe;
        // probe only serves to learn whether the key reads from the file; the separator fallbacks
        // passed here do not matter, since only the return value is used.
        const bool onDisk = ReadKey(disk, row, probe, ' ', ' ');
        // This process's value wins where it differs from base, or where the file lacks the key or
        // holds one that cannot be read; otherwise the value from the file stays. A language
        // changed here overrides the file, while an untouched font size keeps a size the file now
        // holds.
        if (!SameValue(row, mine, base) || !onDisk)
            CopyValue(row, mine, merged);
    }
    return merged;
}

void StoreSettings(ProfileFile& file, const Settings& settings)
{
    // Rows are written in table order, which through writeString sets the order of new sections
    // and keys in a file that lacks them.
    for (const SettingKey& row : kSettingKeys)
        WriteKey(file, row, settings);
}

} // namespace lq
