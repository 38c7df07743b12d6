#include "settings.h"

#include "idioma.h"
#include "pais.h"

namespace lq {

namespace {

int ReadIndex(const ProfileFile& file, std::string_view key, int listSize, int defaultValue)
{
    const int value = file.readInteger(kCombosSection, key, defaultValue);
    return value >= 0 && value < listSize ? value : defaultValue;
}

} // namespace

Settings LoadSettings(const ProfileFile& file, char thousandSep, char decimalSep)
{
    const Settings defaults;
    Settings s;
    s.language = ReadIndex(file, kLanguageKey, kLanguageCount, defaults.language);
    s.country = ReadIndex(file, kCountryKey, kCountryCount, defaults.country);
    s.gender = ReadIndex(file, kGenderKey, kGenderCount, defaults.gender);

    s.fontName = file.readString(kFontSection, kFontNameKey, defaults.fontName);
    if (s.fontName.empty())
        s.fontName = defaults.fontName;
    s.fontSize = file.readInteger(kFontSection, kFontSizeKey, defaults.fontSize);
    if (s.fontSize < 1 || s.fontSize > kMaxFontSize)
        s.fontSize = defaults.fontSize;
    s.fontColor = static_cast<std::uint32_t>(file.readInteger(
        kFontSection, kFontColorKey, static_cast<std::int32_t>(defaults.fontColor)));
    s.fontCharset = file.readInteger(kFontSection, kFontCharsetKey, defaults.fontCharset) & 0xFF;

    s.thousandText = file.readString(kSeparatorsSection, kThousandKey, std::string(1, thousandSep));
    s.decimalText = file.readString(kSeparatorsSection, kDecimalKey, std::string(1, decimalSep));

    s.backgroundColor = static_cast<std::uint32_t>(file.readInteger(kBackgroundSection,
        kBackgroundColorKey, static_cast<std::int32_t>(defaults.backgroundColor)));
    return s;
}

void StoreSettings(ProfileFile& file, const Settings& settings)
{
    file.writeInteger(kCombosSection, kLanguageKey, settings.language);
    file.writeInteger(kCombosSection, kCountryKey, settings.country);
    file.writeInteger(kCombosSection, kGenderKey, settings.gender);

    file.writeString(kSeparatorsSection, kThousandKey, settings.thousandText);
    file.writeString(kSeparatorsSection, kDecimalKey, settings.decimalText);

    file.writeString(kFontSection, kFontNameKey, settings.fontName);
    file.writeInteger(kFontSection, kFontSizeKey, settings.fontSize);
    file.writeInteger(kFontSection, kFontColorKey, static_cast<std::int32_t>(settings.fontColor));
    file.writeInteger(kFontSection, kFontCharsetKey, settings.fontCharset);

    file.writeInteger(kBackgroundSection, kBackgroundColorKey,
        static_cast<std::int32_t>(settings.backgroundColor));
}

} // namespace lq
