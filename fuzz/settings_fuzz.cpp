// The settings file: reading any text, writes keeping every other line, the
// text round trip, and the settings read from it and stored back.

#include "fuzz_support.h"
#include "idioma.h"
#include "pais.h"
#include "profile_file.h"
#include "settings.h"

#include <string>
#include <vector>

namespace {

// Blank here is the space and the characters from tab through CR (9 to 13), not NUL.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Names match after trimming, with only ASCII letters folded, so " font " equals "FONT" while
// bytes above 127 must match exactly.
bool sameName(std::string_view a, std::string_view b)
{
    a = trim(a);
    b = trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// What reading gives back for a value written as it stands.
std::string readBack(std::string_view value)
{
    // The explicit length of 3 puts NUL into the set; without it the literal would end there. The
    // min turns npos into the whole value.
    value = value.substr(
        0, std::min(value.find_first_of(std::string_view("\r\n\0", 3)), value.size()));
    value = trim(value);
    // Only one matching pair of quotes is stripped: "'a'" reads "a", "'a\"" stays as it is, and a
    // lone quote (size 1) is kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// A value that reads back as itself.
bool stable(const std::string& value) { return readBack(value) == value; }

// A plain name: the program's own, in any case, or letters, digits, blanks
// and a few marks (never '=', ']', ';' first, or a line end).
std::string pickName(FuzzedDataProvider& in)
{
    static constexpr std::string_view kNames[]
        = { "Combos", "lang", "COUNTRY", "gender", "separators", "thousand", "decimal", "font",
              "name", "size", "color", "charset", "bkgrnd", " font ", "x" };
    const std::uint8_t b = in.ConsumeIntegral<std::uint8_t>();
    // Three quarters of the bytes pick one of the 15 fixed names, mixing case and padding to
    // exercise case-insensitive, trimmed matching.
    if (b < 0xC0)
        return std::string(kNames[b % std::size(kNames)]);
    static constexpr std::string_view kChars = "abcXYZ019 _-.[";
    // A made-up name starts with 'n', so it never begins with '=', ']' or ';', and gets up to six
    // more characters, none of them a line end.
    std::string name(1, 'n');
    for (std::size_t n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
        name += kChars[in.ConsumeIntegral<std::uint8_t>() % kChars.size()];
    return name;
}

void checkSettings(const lq::Settings& s)
{
    // Loading any text must still leave every field in range; the font name serves only as the
    // detail printed on failure.
    LQ_CHECK(s.language >= 0 && s.language < lq::kLanguageCount, s.fontName);
    LQ_CHECK(s.country >= 0 && s.country < lq::kCountryCount, s.fontName);
    LQ_CHECK(s.gender >= 0 && s.gender < lq::kGenderCount, s.fontName);
    LQ_CHECK(s.fontSize >= 1 && s.fontSize <= lq::kMaxFontSize, s.fontName);
    LQ_CHECK(!s.fontName.empty(), s.fontName);
    LQ_CHECK(s.fontCharset >= 0 && s.fontCharset <= 255, s.fontName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // From none up to five writes are planned before the file text is read.
    const std::uint8_t writes = in.ConsumeIntegral<std::uint8_t>() % 6;
    const char thousand = lqfuzz::pickSeparator(in);
    const char decimal = lqfuzz::pickSeparator(in);
    // A write stores number through writeInteger when integer is set, and value through
    // writeString otherwise.
    struct Write {
        std::string section, key, value;
        bool integer;
        std::int32_t number;
    };
    std::vector<Write> plan;
    for (std::uint8_t i = 0; i < writes; ++i) {
        Write w;
        w.section = pickName(in);
        w.key = pickName(in);
        w.integer = in.ConsumeBool();
        w.number = in.ConsumeIntegral<std::int32_t>();
        w.value = in.ConsumeRandomLengthString(24);
        plan.push_back(std::move(w));
    }
    // The probe names a key that a write leaves alone, unless both of its names match the write's
    // under sameName.
    const std::string probeSection = pickName(in);
    const std::string probeKey = pickName(in);
    const std::string text = in.ConsumeRemainingBytesAsString();

    lq::ProfileFile file = lq::ProfileFile::fromText(text);
    // Parsing must keep the text byte for byte, whatever it holds.
    LQ_CHECK(file.text() == text, text);

    const lq::Settings loaded = lq::LoadSettings(file, thousand, decimal);
    checkSettings(loaded);

    for (const Write& w : plan) {
        // The defaults "\x01" and -77 let an absent key be told apart from one that holds a value.
        const std::string otherBefore = file.readString(probeSection, probeKey, "\x01");
        const std::int32_t otherInteger = file.readInteger(probeSection, probeKey, -77);
        std::string expected;
        if (w.integer) {
            file.writeInteger(w.section, w.key, w.number);
            // The default ~number always differs from number, so a missing key cannot pass this
            // check.
            LQ_CHECK(file.readInteger(w.section, w.key, ~w.number) == w.number, file.text());
            expected = std::to_string(w.number);
        } else {
            file.writeString(w.section, w.key, w.value);
            // A written string reads back as readBack predicts: cut at the first line end,
            // trimmed, and with one pair of quotes dropped.
            expected = readBack(w.value);
        }
        LQ_CHECK(file.readString(w.section, w.key, "\x01") == expected, file.text());
        // The probe must be untouched only when it is a different key, judged as sameName judges
        // the section and the key.
        if (!(sameName(probeSection, w.section) && sameName(probeKey, w.key))) {
            LQ_CHECK(file.readString(probeSection, probeKey, "\x01") == otherBefore, file.text());
            LQ_CHECK(file.readInteger(probeSection, probeKey, -77) == otherInteger, file.text());
        }
        // The text reads back as the same file.
        const std::string written = file.text();
        // Writing the text out, parsing it and writing it again must give the same bytes.
        LQ_CHECK(lq::ProfileFile::fromText(written).text() == written, written);
    }

    // Settings stored into the file read back as they were, as far as their
    // texts survive being written.
    lq::Settings settings = lq::LoadSettings(file, thousand, decimal);
    checkSettings(settings);
    lq::StoreSettings(file, settings);
    const lq::Settings again = lq::LoadSettings(file, thousand, decimal);
    checkSettings(again);
    // Full equality is asked for only when the separator texts and the font name read back as
    // themselves; otherwise only the numeric fields must survive.
    if (stable(settings.thousandText) && stable(settings.decimalText) && stable(settings.fontName))
        LQ_CHECK(again == settings, file.text());
    else
        LQ_CHECK(again.language == settings.language && again.country == settings.country
                && again.fontSize == settings.fontSize && again.fontColor == settings.fontColor
                && again.backgroundColor == settings.backgroundColor,
            file.text());

    // A fresh file holds the same settings.
    lq::ProfileFile fresh;
    // A default-constructed file starts with no keys, so everything it holds comes from
    // StoreSettings.
    lq::StoreSettings(fresh, settings);
    const lq::Settings fromFresh = lq::LoadSettings(fresh, thousand, decimal);
    checkSettings(fromFresh);
    // Only the charset is compared here; a fresh file holds nothing beyond what was just stored.
    LQ_CHECK(fromFresh.fontCharset == settings.fontCharset, fresh.text());
    return 0;
}
