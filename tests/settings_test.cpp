// The profile-file reader and writer (names, trimming, integers, what a write
// keeps, saving safely) and the settings read from and written to it.

#include "idioma.h"
#include "pais.h"
#include "profile_file.h"
#include "settings.h"
#include "settings_location.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace lq {

void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{lang " << s.language << ", country " << s.country << ", gender " << s.gender
        << ", thousand " << testing::PrintToString(s.thousandText) << ", decimal "
        << testing::PrintToString(s.decimalText) << ", font " << testing::PrintToString(s.fontName)
        << " " << s.fontSize << " colour " << s.fontColor << " charset " << s.fontCharset
        << (s.fontBold ? " bold" : "") << (s.fontItalic ? " italic" : "")
        << (s.fontUnderline ? " underline" : "") << (s.fontStrikeOut ? " strikeout" : "")
        << ", background " << s.backgroundColor << "}";
}

} // namespace lq

namespace {

namespace fs = std::filesystem;
using lq::CountryId;
using lq::LanguageId;
using lq::ProfileFile;
using lq::Settings;

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_path = fs::temp_directory_path()
            / (std::string("lq_settings_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// ---- Reading ------------------------------------------------------------

TEST(ProfileRead, NamesCaseInsensitiveValuesTrimmed)
{
    const ProfileFile file = ProfileFile::fromText("top=outside any section\r\n"
                                                   "; a comment\r\n"
                                                   "[Combos]\r\n"
                                                   "Lang=7\r\n"
                                                   "  country = 12  \r\n"
                                                   "empty=\r\n"
                                                   "space= \r\n"
                                                   "nokey\r\n"
                                                   "[ Font ]\r\n"
                                                   "NAME=  Times New Roman\t\r\n"
                                                   "quoted=\"Courier New\"\r\n"
                                                   "apostrophe='\r\n"
                                                   "nbsp=\xA0\r\n"
                                                   ";hidden=1\r\n"
                                                   "dup=first\r\n"
                                                   "dup=second\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        { "Combos", "Lang", "7" },
        { "combos", "lang", "7" },
        { "COMBOS", "LANG", "7" },
        { " Combos ", " Lang ", "7" },
        { "Combos", "country", "12" },
        { "Combos", "empty", "" }, // present and empty: not the default
        { "Combos", "space", "" }, // a space after "=" reads back empty
        { "Combos", "nokey", "<default>" }, // a line without "=" is no key
        { "Combos", "missing", "<default>" },
        { "Combos", "name", "<default>" }, // keys of the next section do not leak back
        { "Nowhere", "Lang", "<default>" },
        { "font", "name", "Times New Roman" },
        { "font", "quoted", "Courier New" },
        { "font", "apostrophe", "'" },
        { "font", "nbsp", "\xA0" }, // only ASCII blanks are trimmed
        { "font", "hidden", "<default>" },
        { "font", ";hidden", "<default>" },
        { "font", "dup", "first" },
        { "", "top", "<default>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(file.readString(c.section, c.key, "<default>"), c.expected);
    }
}

TEST(ProfileRead, Integers)
{
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    const Case cases[] = {
        { "42", 42 },
        { " 7 ", 7 },
        { "+5", 5 },
        { "-2147483640", -2147483640 },
        { "-2147483648", INT_MIN },
        { "2147483647", INT_MAX },
        { "0x0000FF", 255 },
        { "0X1f", 31 },
        { "0x80000008", static_cast<std::int32_t>(0x80000008u) },
        { "0xFFFFFFFF", -1 },
        { "0x0000000001", 1 },
        // Unreadable values give the default.
        { "", -99 },
        { "abc", -99 },
        { "12abc", -99 },
        { "1.5", -99 },
        { "1e3", -99 },
        { "-", -99 },
        { "0x", -99 },
        { "0xG1", -99 },
        { "-0x10", -99 },
        { "0x100000000", -99 },
        { "2147483648", -99 },
        { "-2147483649", -99 },
        { "99999999999999999999", -99 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("size=") + c.value);
        const ProfileFile file = ProfileFile::fromText(std::string("[font]\r\nsize=") + c.value);
        EXPECT_EQ(file.readInteger("FONT", "Size", -99), c.expected);
    }
    EXPECT_EQ(ProfileFile::fromText("[font]\r\n").readInteger("font", "size", -99), -99);
}

TEST(ProfileRead, LineEndsAndByteOrderMark)
{
    const char* const texts[]
        = { "[a]\nx=1\n", "[a]\rx=1\r", "[a]\r\nx=1", "\xEF\xBB\xBF[a]\r\nx=1\r\n" };
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(ProfileFile::fromText(text).readInteger("a", "x", 0), 1);
    }
}

// ---- Writing ------------------------------------------------------------

TEST(ProfileWrite, KeepsEverythingElse)
{
    ProfileFile file = ProfileFile::fromText("; kept comment\n"
                                             "[Other]\n"
                                             "Key = value \n"
                                             "\n"
                                             "[combos]\n"
                                             "lang=1\n"
                                             "odd line\n"
                                             "\n"
                                             "[font]\n"
                                             "name=Arial\n");
    file.writeInteger("Combos", "Lang", 7);
    file.writeInteger("Combos", "country", 89);
    file.writeString("separators", "thousand", " ");
    file.writeInteger("font", "size", 12);
    file.writeString("separators", "decimal", ",");

    EXPECT_EQ(file.text(),
        "; kept comment\n"
        "[Other]\n"
        "Key = value \n"
        "\n"
        "[combos]\n"
        "lang=7\n" // the name keeps its spelling in the file
        "odd line\n"
        "country=89\n" // after the section's last line, before the blank one
        "\n"
        "[font]\n"
        "name=Arial\n"
        "size=12\n"
        "[separators]\n"
        "thousand= \n"
        "decimal=,\n");
}

TEST(ProfileWrite, SmallCases)
{
    struct Case {
        const char* name;
        std::string before;
        std::string value;
        std::string after;
    };
    const std::vector<Case> cases = {
        { "new file", "", "1", "[a]\r\nx=1\r\n" },
        { "no final line end", "[a]\r\ny=0", "1", "[a]\r\ny=0\r\nx=1\r\n" },
        { "change keeps a missing final line end", "[a]\nx=0\n[b]\ny=0", "1",
            "[a]\nx=1\n[b]\ny=0" },
        { "empty section", "[a]\r\n", "1", "[a]\r\nx=1\r\n" },
        { "duplicate key: first changes", "[a]\r\nx=0\r\nx=5\r\n", "1", "[a]\r\nx=1\r\nx=5\r\n" },
        { "commented key stays", "[a]\r\n;x=0\r\n", "1", "[a]\r\n;x=0\r\nx=1\r\n" },
        { "byte order mark kept", "\xEF\xBB\xBF[a]\r\nx=0\r\n", "1", "\xEF\xBB\xBF[a]\r\nx=1\r\n" },
        { "value ends at a line break", "[a]\r\n", "1\r\n[b]\r\ny=2", "[a]\r\nx=1\r\n" },
        { "value ends at NUL", "[a]\r\n", std::string("1\0[b]", 5), "[a]\r\nx=1\r\n" },
        { "space after equals", "[a]\r\nx=.\r\n", " ", "[a]\r\nx= \r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile file = ProfileFile::fromText(c.before);
        file.writeString("a", "x", c.value);
        EXPECT_EQ(file.text(), c.after);
    }
}

// ---- Saving -------------------------------------------------------------

TEST(ProfileSave, WritesAndReplacesTheFile)
{
    const TempFolder folder;
    const fs::path path = folder.path() / "lexiquanta.INI";
    WriteBytes(path, "; mine\n[font]\nname=Courier New\n");

    ProfileFile file = ProfileFile::fromFile(path);
    EXPECT_EQ(file.readString("font", "name", ""), "Courier New");
    file.writeInteger("font", "size", 14);
    const auto result = file.save();
    ASSERT_TRUE(result.written()) << result.reason;
    EXPECT_EQ(ReadBytes(path), "; mine\n[font]\nname=Courier New\nsize=14\n");
    EXPECT_EQ(Listing(folder.path()), std::set<std::string> { "lexiquanta.INI" });

    // A missing file reads as empty and is created.
    ProfileFile fresh = ProfileFile::fromFile(folder.path() / "new.INI");
    EXPECT_EQ(fresh.readString("a", "x", "none"), "none");
    fresh.writeInteger("a", "x", 1);
    ASSERT_TRUE(fresh.save().written());
    EXPECT_EQ(ReadBytes(folder.path() / "new.INI"), "[a]\r\nx=1\r\n");
}

TEST(ProfileSave, FailureIsReportedAndDamagesNothing)
{
    const TempFolder folder;
    const std::string original = "[font]\r\nname=Courier New\r\n";
    WriteBytes(folder.path() / "plain.txt", original);
    WriteBytes(folder.path() / "readonly.INI", original);
    fs::permissions(folder.path() / "readonly.INI",
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(folder.path() / "folder.INI");

    struct Case {
        const char* name;
        fs::path path;
    };
    const Case cases[] = {
        { "folder does not exist", folder.path() / "missing" / "x.INI" },
        { "parent is a file", folder.path() / "plain.txt" / "x.INI" },
        { "read-only file", folder.path() / "readonly.INI" },
        { "a folder in the file's place", folder.path() / "folder.INI" },
    };
    const auto before = Listing(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile file = ProfileFile::fromFile(c.path);
        file.writeInteger("Combos", "Lang", 7);
        lq::FileWriteResult result;
        ASSERT_NO_THROW(result = file.save());
        EXPECT_FALSE(result.written());
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(Listing(folder.path()), before); // no temporary file left behind
    }
    EXPECT_EQ(ReadBytes(folder.path() / "plain.txt"), original);
    EXPECT_EQ(ReadBytes(folder.path() / "readonly.INI"), original);

    const auto noPath = ProfileFile::fromText("[a]\r\nx=1\r\n").save();
    EXPECT_FALSE(noPath.written());
}

TEST(ProfileSave, SettingsPathBesideTheExecutable)
{
    const std::pair<const char*, const char*> cases[] = {
        { "/opt/lq/lexiquanta.exe", "/opt/lq/lexiquanta.INI" },
        { "/opt/lq/lexiquanta", "/opt/lq/lexiquanta.INI" },
        { "/opt/lq.d/lexiquanta", "/opt/lq.d/lexiquanta.INI" },
        { "/opt/lq/lexi.quanta.exe", "/opt/lq/lexi.quanta.INI" },
    };
    for (const auto& [executable, expected] : cases)
        EXPECT_EQ(lq::SettingsPathFor(executable), fs::path(expected)) << executable;
}

// Beside a copy of the program that has a folder of its own; in the user's
// configuration folder for an installed program or an unwritable folder; and
// beside the program whenever a file is there already, unless the folder
// cannot be written and the configuration folder holds a newer one.
TEST(ProfileSave, SettingsLocation)
{
    const TempFolder folder;
    const fs::path config = folder.path() / "config";
    const fs::path portable = folder.path() / "portable" / "lexiquanta";
    const fs::path installed = folder.path() / "usr" / "bin" / "lexiquanta";
    fs::create_directories(portable.parent_path());
    fs::create_directories(installed.parent_path());
    fs::create_directories(folder.path() / "usr" / "share" / "doc" / "lexiquanta");
    const auto writable = [](const fs::path&) { return true; };
    const auto readOnly = [](const fs::path&) { return false; };
    const fs::path inConfig = config / "lexiquanta" / "lexiquanta.INI";
    const fs::path besidePortable = portable.parent_path() / "lexiquanta.INI";
    const fs::path besideInstalled = installed.parent_path() / "lexiquanta.INI";
    const auto location = [&](const fs::path& exe, const auto& canWrite) {
        const lq::SettingsFiles files = lq::SettingsLocation(exe, config, canWrite);
        return std::pair(files.path, files.fallback);
    };

    EXPECT_EQ(location(portable, writable), std::pair(besidePortable, inConfig));
    EXPECT_EQ(location(portable, readOnly), std::pair(inConfig, fs::path()));
    EXPECT_EQ(location(installed, writable), std::pair(inConfig, fs::path()));
    // A bin folder of some other layout is just a folder.
    const fs::path ownBin = folder.path() / "tools" / "bin" / "lexiquanta";
    fs::create_directories(ownBin.parent_path());
    EXPECT_EQ(
        location(ownBin, writable), std::pair(ownBin.parent_path() / "lexiquanta.INI", inConfig));

    WriteBytes(besideInstalled, "[Combos]\r\nLang=7\r\n");
    EXPECT_EQ(location(installed, readOnly), std::pair(besideInstalled, inConfig));
    // The copy saved in the configuration folder is read while it is the newer one.
    fs::create_directories(inConfig.parent_path());
    WriteBytes(inConfig, "[Combos]\r\nLang=8\r\n");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(besideInstalled, now - std::chrono::hours(1));
    fs::last_write_time(inConfig, now);
    EXPECT_EQ(location(installed, readOnly), std::pair(inConfig, fs::path()));
    fs::last_write_time(besideInstalled, now + std::chrono::hours(1));
    EXPECT_EQ(location(installed, readOnly), std::pair(besideInstalled, inConfig));
    // A folder that can be written keeps the file beside the program.
    fs::last_write_time(besidePortable.parent_path(), now);
    WriteBytes(besidePortable, "[Combos]\r\nLang=7\r\n");
    fs::last_write_time(besidePortable, now - std::chrono::hours(1));
    EXPECT_EQ(location(portable, writable), std::pair(besidePortable, inConfig));
}

// ---- Settings -----------------------------------------------------------

TEST(Settings, DefaultsNameTheDefaultChoices)
{
    const Settings defaults;
    EXPECT_EQ(lq::LanguageName(static_cast<std::uint8_t>(defaults.language)), "English (US)");
    EXPECT_EQ(lq::CountryName(static_cast<std::uint8_t>(defaults.country)), "United States");
    EXPECT_EQ(defaults.gender, lq::Neuter);
}

TEST(Settings, StoredFromDefaultsIntoANewFile)
{
    Settings settings;
    settings.thousandText = ",";
    settings.decimalText = ".";
    ProfileFile file;
    lq::StoreSettings(file, settings);
    EXPECT_EQ(file.text(),
        "[Combos]\r\n"
        "Lang=4\r\n"
        "country=89\r\n"
        "gender=2\r\n"
        "[separators]\r\n"
        "thousand=,\r\n"
        "decimal=.\r\n"
        "[font]\r\n"
        "name=Arial\r\n"
        "size=10\r\n"
        "color=-2147483640\r\n"
        "charset=0\r\n"
        "[bkgrnd]\r\n"
        "color=-2147483643\r\n");
}

// Every key of the table, set to a value other than its default, is written
// under its own name and read back, alone and together with all the others.
TEST(Settings, RoundTripOfEveryKey)
{
    Settings all;
    all.thousandText = ",";
    all.decimalText = ".";
    for (const lq::SettingKey& row : lq::SettingKeys()) {
        SCOPED_TRACE(std::string(row.section) + "/" + std::string(row.key));
        Settings one;
        one.thousandText = ",";
        one.decimalText = ".";
        std::string written;
        for (Settings* s : { &one, &all }) {
            switch (row.type) {
            case lq::SettingType::Integer:
                // Hungarian's character set, the last list entries, the largest size.
                s->*row.integer = row.integer == &Settings::fontCharset ? 238 : int(row.max);
                written = std::to_string(s->*row.integer);
                break;
            case lq::SettingType::Color:
                s->*row.color = row.color == &Settings::fontColor ? 0x0000FFu : 0x80000018u;
                written = std::to_string(std::int32_t(s->*row.color));
                break;
            case lq::SettingType::Text:
                s->*row.text = "Courier New";
                written = "Courier New";
                break;
            case lq::SettingType::Separator:
                // Longer than one character: kept whole.
                s->*row.text = row.thousand ? "'x" : ";";
                written = s->*row.text;
                break;
            case lq::SettingType::Flag:
                s->*row.flag = true;
                written = "1";
                break;
            }
        }
        ASSERT_NE(one, Settings {});
        ProfileFile file;
        lq::StoreSettings(file, one);
        EXPECT_EQ(file.readString(row.section, row.key, "(missing)"), written);
        EXPECT_EQ(lq::LoadSettings(ProfileFile::fromText(file.text()), '.', ','), one);
    }

    const TempFolder folder;
    const fs::path path = folder.path() / "lexiquanta.INI";
    // Written over an older file with other values, in another order, and a
    // section of someone else's.
    WriteBytes(path, "[bkgrnd]\r\ncolor=0\r\n[extra]\r\nkeep=me\r\n[combos]\r\nLANG=3\r\n");
    ProfileFile file = ProfileFile::fromFile(path);
    lq::StoreSettings(file, all);
    ASSERT_TRUE(file.save().written());

    const ProfileFile reread = ProfileFile::fromFile(path);
    EXPECT_EQ(lq::LoadSettings(reread, '.', ','), all);
    EXPECT_EQ(reread.readString("extra", "keep", ""), "me");
    // The key keeps the section's and key's spelling of the older file.
    const std::string lastLanguage = std::to_string(lq::kLanguageCount - 1);
    EXPECT_NE(reread.text().find("[combos]\r\nLANG=" + lastLanguage + "\r\n"), std::string::npos);
    EXPECT_TRUE(reread.text().starts_with("[bkgrnd]\r\ncolor=-2147483624\r\n[extra]"));
}

// The style keys that older files lack are written only once they are set,
// and then kept up to date.
TEST(Settings, NewFontKeysOnlyOnceSet)
{
    Settings settings;
    settings.thousandText = ",";
    settings.decimalText = ".";
    settings.fontItalic = true;
    ProfileFile file;
    lq::StoreSettings(file, settings);
    EXPECT_NE(file.text().find("charset=0\r\nitalic=1\r\n[bkgrnd]"), std::string::npos)
        << file.text();
    settings.fontItalic = false;
    lq::StoreSettings(file, settings);
    EXPECT_NE(file.text().find("charset=0\r\nitalic=0\r\n[bkgrnd]"), std::string::npos)
        << file.text();
}

// A damaged value reads as its default, and the default replaces it when the
// settings are stored again.
TEST(Settings, DamageIsNotWrittenBack)
{
    ProfileFile file = ProfileFile::fromText("[Combos]\r\nLang=99\r\n"
                                             "[font]\r\nsize=1000\r\ncolor=0\r\nbold=7\r\n"
                                             "[bkgrnd]\r\ncolor=0\r\n");
    lq::StoreSettings(file, lq::LoadSettings(file, ',', '.'));
    EXPECT_EQ(file.text(),
        "[Combos]\r\nLang=4\r\ncountry=89\r\ngender=2\r\n"
        "[font]\r\nsize=10\r\ncolor=-2147483640\r\nbold=0\r\nname=Arial\r\ncharset=0\r\n"
        "[bkgrnd]\r\ncolor=-2147483643\r\n"
        "[separators]\r\nthousand=,\r\ndecimal=.\r\n");
}

// Two windows over one file: each writes the keys it changed over the file
// as the other left it, and a key the file lacks or cannot read.
TEST(Settings, MergedOverTheFileAsItIsOnDisk)
{
    Settings base; // as both windows read the file
    base.thousandText = ",";
    base.decimalText = ".";
    Settings mine = base;
    mine.gender = 0; // Feminine chosen here
    // The other window chose German and a font; this file has lost its size.
    const ProfileFile disk
        = ProfileFile::fromText("[Combos]\r\nLang=8\r\ncountry=89\r\ngender=2\r\n"
                                "[separators]\r\nthousand=,\r\ndecimal=.\r\n"
                                "[font]\r\nname=Courier\r\nsize=big\r\n");
    const Settings onDisk = lq::LoadSettings(disk, ',', '.');
    Settings expected = onDisk;
    expected.gender = 0;
    expected.fontSize = mine.fontSize;
    EXPECT_EQ(lq::MergedSettings(disk, onDisk, mine, base), expected);
    EXPECT_EQ(expected.language, 8);
    EXPECT_EQ(expected.fontName, "Courier");
}

// The locale names the language and the country of a first start; the file
// still decides when it has them.
TEST(Settings, LocaleChoices)
{
    const auto language = [](LanguageId id) { return std::optional<int>(lq::Index(id)); };
    const auto country = [](CountryId id) { return std::optional<int>(lq::Index(id)); };
    const std::pair<const char*, lq::LocaleChoices> cases[] = {
        { "de_DE.UTF-8", { language(LanguageId::German), country(CountryId::Germany) } },
        { "fr_FR", { language(LanguageId::French), country(CountryId::France) } },
        { "en_GB.UTF-8@euro",
            { language(LanguageId::EnglishGB), country(CountryId::UnitedKingdom) } },
        { "pt_BR", { language(LanguageId::PortugueseBr), country(CountryId::Brazil) } },
        { "nb_NO.UTF-8", { language(LanguageId::Norwegian), country(CountryId::Norway) } },
        { "en", { language(LanguageId::EnglishUS), {} } },
        { "es_MX", { language(LanguageId::Spanish), country(CountryId::Mexico) } },
        { "pl_PL.UTF-8", {} },
        { "C.UTF-8", {} },
        { "POSIX", {} },
        { "", {} },
    };
    for (const auto& [locale, choices] : cases)
        EXPECT_EQ(lq::ChoicesForLocale(locale), choices) << locale;

    const lq::LocaleChoices german = lq::ChoicesForLocale("de_DE");
    const Settings first = lq::LoadSettings(ProfileFile::fromText(""), '.', ',', german);
    EXPECT_EQ(first.language, lq::Index(LanguageId::German));
    EXPECT_EQ(first.country, lq::Index(CountryId::Germany));
    const Settings later
        = lq::LoadSettings(ProfileFile::fromText("[Combos]\nLang=7\ncountry=x"), '.', ',', german);
    EXPECT_EQ(later.language, 7);
    EXPECT_EQ(later.country, lq::Index(CountryId::Germany));
}

// A system colour is compared as the desktop shows it: white text on the
// window colour of a light desktop is invisible; on a dark one it is not.
TEST(Settings, InvisibleTextAgainstTheDesktopsColours)
{
    const ProfileFile whiteText = ProfileFile::fromText("[font]\ncolor=16777215");
    const Settings defaults;
    EXPECT_EQ(lq::LoadSettings(whiteText, '.', ',').fontColor, defaults.fontColor);
    lq::SystemColors dark = lq::LightSystemColors();
    dark[lq::kWindowColor.systemIndex] = lq::PaneColor::rgb(0x2D, 0x2D, 0x2D);
    EXPECT_EQ(lq::LoadSettings(whiteText, '.', ',', {}, dark).fontColor, 0xFFFFFFu);
}

TEST(Settings, LoadedValues)
{
    struct Case {
        std::string ini;
        std::function<void(Settings&)> expect; // changes from the defaults
    };
    const Case cases[] = {
        { "", [](Settings&) {} },
        { "[COMBOS]\nLANG=7\nCountry=30\nGENDER=1",
            [](Settings& s) { s.language = 7, s.country = 30, s.gender = 1; } },
        { "[Combos]\nLang=0x10\ncountry=92\ngender=0",
            [](Settings& s) { s.language = 16, s.country = 92, s.gender = 0; } },
        // An index outside its list falls back to that key's default.
        { "[Combos]\nLang=" + std::to_string(lq::kLanguageCount)
                + "\ncountry=" + std::to_string(lq::kCountryCount) + "\ngender=3",
            [](Settings&) {} },
        { "[Combos]\nLang=-1\ncountry=-1\ngender=-1", [](Settings&) {} },
        { "[Combos]\nLang=0x80000004\ncountry=abc\ngender=", [](Settings&) {} },
        { "[Combos]\nLang=-1\ncountry=5", [](Settings& s) { s.country = 5; } },
        { "[font]\nsize=abc", [](Settings&) {} },
        { "[font]\nsize=0", [](Settings&) {} },
        { "[font]\nsize=-12", [](Settings&) {} },
        // Sizes that the font dialog does not accept would leave the pane blank.
        { "[font]\nsize=513", [](Settings&) {} },
        { "[font]\nsize=1000", [](Settings&) {} },
        { "[font]\nsize=1", [](Settings& s) { s.fontSize = 1; } },
        { "[font]\nsize=512", [](Settings& s) { s.fontSize = 512; } },
        { "[font]\nname=", [](Settings&) {} },
        { "[font]\nname= Times New Roman ", [](Settings& s) { s.fontName = "Times New Roman"; } },
        { "[font]\ncolor=0x0000FF", [](Settings& s) { s.fontColor = 0x000000FF; } },
        { "[font]\ncolor=-2147483640\n[bkgrnd]\ncolor=-2147483624",
            [](Settings& s) { s.backgroundColor = 0x80000018; } },
        { "[font]\ncolor=red", [](Settings&) {} },
        // Neither an RGB colour nor a known system colour.
        { "[font]\ncolor=16777216", [](Settings&) {} },
        { "[bkgrnd]\ncolor=-1", [](Settings&) {} },
        { "[bkgrnd]\ncolor=-2147483617", [](Settings&) {} },
        { "[bkgrnd]\ncolor=-2147483618", [](Settings& s) { s.backgroundColor = 0x8000001E; } },
        // Text that would be invisible on its background: both colours fall back.
        { "[font]\ncolor=0\n[bkgrnd]\ncolor=0", [](Settings&) {} },
        { "[font]\ncolor=0x102030\n[bkgrnd]\ncolor=0x0A1828", [](Settings&) {} },
        // The window's background colour on the default background.
        { "[font]\ncolor=-2147483643", [](Settings&) {} },
        { "[font]\ncolor=0x102030\n[bkgrnd]\ncolor=0x0A1827",
            [](Settings& s) { s.fontColor = 0x102030, s.backgroundColor = 0x0A1827; } },
        { "[font]\ncharset=238", [](Settings& s) { s.fontCharset = 238; } },
        { "[font]\ncharset=0x1EE", [](Settings& s) { s.fontCharset = 0xEE; } },
        { "[font]\ncharset=-1", [](Settings& s) { s.fontCharset = 255; } },
        { "[bkgrnd]\ncolor=16432041", [](Settings& s) { s.backgroundColor = 0xFABBA9; } },
        { "[font]\nbold=1\nitalic=1\nunderline=1\nstrikeout=1",
            [](Settings& s) {
                s.fontBold = true, s.fontItalic = true, s.fontUnderline = true,
                s.fontStrikeOut = true;
            } },
        { "[font]\nbold=2\nitalic=yes\nunderline=-1\nstrikeout=", [](Settings&) {} },
        { "[font]\nname=Courier\n[bkgrnd]\nname=Wingdings",
            [](Settings& s) { s.fontName = "Courier"; } },
        // Separators: a space comes back empty, an empty field stays empty,
        // and longer texts are kept whole.
        { "[separators]\nthousand= \ndecimal=",
            [](Settings& s) { s.thousandText.clear(), s.decimalText.clear(); } },
        { "[separators]\nthousand=.", [](Settings& s) { s.thousandText.assign(1, '.'); } },
        { "[separators]\ndecimal=ab", [](Settings& s) { s.decimalText = "ab"; } },
        { "[Separators]\nTHOUSAND=.\nDECIMAL=.",
            [](Settings& s) { s.thousandText.assign(1, '.'), s.decimalText.assign(1, '.'); } },
    };
    constexpr char kNbsp = '\xA0'; // a regional thousand separator that is not trimmed
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ini));
        Settings expected;
        // The separators as in force before the file is applied.
        expected.thousandText.assign(1, kNbsp);
        expected.decimalText.assign(1, ',');
        c.expect(expected);
        EXPECT_EQ(lq::LoadSettings(ProfileFile::fromText(c.ini), kNbsp, ','), expected);
    }
}

} // namespace
