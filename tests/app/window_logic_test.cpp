// The main window's logic without a window: conversions on both pages, the
// separator fields, the changes of list and page, the settings at start and
// end, the clipboard batches with their re-translations, and the generator.
// A small view keeps what the window would show (pane, field, status bar,
// reminders) as the updates say.

#include "window_logic.h"

#include "choices.h"
#include "codepage.h"
#include "product.h"
#include "typed_verdicts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using lq::CodePage;
using lq::Page;
using lq::Reminder;

constexpr int kFrench = lq::Index(lq::LanguageId::French),
              kGerman = lq::Index(lq::LanguageId::German),
              kHungarian = lq::Index(lq::LanguageId::Hungarian),
              kEsperanto = lq::Index(lq::LanguageId::Esperanto),
              kSpanish = lq::Index(lq::LanguageId::Spanish),
              kEnglishUS = lq::Index(lq::LanguageId::EnglishUS),
              kCatalan = lq::Index(lq::LanguageId::Catalan);
constexpr int kAndorra = lq::Index(lq::CountryId::Andorra),
              kHungary = lq::Index(lq::CountryId::Hungary),
              kSpain = lq::Index(lq::CountryId::Spain),
              kUnitedStates = lq::Index(lq::CountryId::UnitedStates);

const std::string kNote(lq::kFormatNote);

} // namespace

namespace lq {
void PrintTo(const SettingsSave& s, std::ostream* os)
{
    *os << "{error " << testing::PrintToString(s.error) << ", notice "
        << testing::PrintToString(s.notice) << "}";
}
} // namespace lq

namespace {

class WindowLogicTest : public testing::Test {
protected:
    // What the window shows.
    std::string pane;
    std::string field;
    std::string status;
    std::vector<Reminder> reminders;

    lq::WindowLogic logic { lq::Separators { ',', '.' } };
    // How the batches of the commands run: whole, or handed over and run
    // here a slice at a time, as the window does.
    lq::BatchRun run = lq::BatchRun::Whole;

    void apply(const lq::WindowUpdate& update)
    {
        if (update.pane)
            pane = update.pane->text;
        if (update.batch) {
            std::string entries;
            while (update.batch->step(entries, 8)) { }
            pane = entries;
            apply(logic.batchEnded(*update.batch));
        }
        if (update.field)
            field = *update.field;
        if (update.status == lq::StatusChange::Clear)
            status.clear();
        else if (update.status == lq::StatusChange::FormatNote)
            status = kNote;
        reminders.insert(reminders.end(), update.reminders.begin(), update.reminders.end());
    }
    lq::PaneView view()
    {
        return { pane.empty(), [this](CodePage) { return pane; } };
    }

    void start(std::string_view ini = {}) { apply(logic.startUp(lq::ProfileFile::fromText(ini))); }
    void convert(std::string_view typed)
    {
        field = typed;
        apply(logic.convert(field));
    }
    void pickLanguage(int index) { apply(logic.languageChanged(index, field, view(), run)); }
    void pickGender(int index) { apply(logic.genderChanged(index, field)); }
    void pickCountry(int index) { apply(logic.countryChanged(index, field, view(), run)); }
    void showPage(Page page) { apply(logic.pageChanged(page)); }
    void typeThousand(std::string_view text) { apply(logic.thousandFieldChanged(text)); }
    void typeDecimal(std::string_view text) { apply(logic.decimalFieldChanged(text)); }
    void loadClipboard(std::optional<std::string> text)
    {
        apply(logic.translateClipboard(text, run));
    }
};

// ---- Converting typed numbers

// The verdict table that the tool, the Python module and the library read:
// Convert on either page, with the separator fields set as the table says,
// gives the same echo and words, or the same refusal with the text echoed as
// typed. (The desktop window and the web page run this logic.)
TEST_F(WindowLogicTest, ConvertGivesEveryFrontEndsVerdicts)
{
    start();
    const std::vector<lq::test::Verdict> rows = lq::test::ReadVerdicts();
    ASSERT_GT(rows.size(), 50u);
    for (const lq::test::Verdict& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": \"" + row.typed + "\"");
        const bool isAmount = row.kind == "amount";
        lq::Separators own;
        CodePage cp = CodePage::Windows1252;
        if (isAmount) {
            showPage(Page::Currency);
            pickCountry(lq::ParseCountry(row.choice).value());
            own = { logic.currentCurrency().ThousandSep, logic.currentCurrency().DecimalSep };
        } else {
            showPage(Page::Integers);
            pickLanguage(lq::ParseLanguage(row.choice).value());
            pickGender(lq::Neuter);
            own = { logic.currentLanguage().ThousandSep, logic.currentLanguage().DecimalSep };
        }
        cp = lq::CodePageForLanguage(logic.currentLanguage().Id);
        // The fields as a user sets them: the choice's own separators, then
        // the ones given ("." and "," make way for each other as they go in).
        typeThousand(std::string(1, own.thousand));
        typeDecimal(std::string(1, own.decimal));
        if (row.thousand != "-")
            typeThousand(row.thousand);
        if (row.decimal != "-")
            typeDecimal(row.decimal);

        const std::string typed = lq::FromUtf8(row.typed, CodePage::Windows1252, '?');
        convert(typed);
        const std::string_view trimmed = lq::TrimControlsAndSpaces(typed);
        if (trimmed.empty()) {
            EXPECT_EQ(pane, ""); // a field of blanks converts nothing
            continue;
        }
        if (row.result.front() == '!') {
            const std::size_t lineEnd = pane.find("\r\n");
            ASSERT_NE(lineEnd, std::string::npos) << pane;
            EXPECT_EQ(pane.substr(0, lineEnd), trimmed);
            const std::string message = pane.substr(lineEnd + 2);
            const std::string expected = row.result == "!misplaced"
                ? "(Misplaced Thousand separator)"
                : row.result == "!invalid" ? "(is not a valid integer)"
                : row.result == "!range"   ? std::string(lq::kRangeMessage)
                                           : "(Not converted - at most ";
            EXPECT_EQ(message.substr(0, expected.size()), expected);
        } else {
            EXPECT_EQ(pane,
                lq::FromUtf8(row.echo, CodePage::Windows1252, '?') + "\r\n"
                    + lq::FromUtf8(row.result, cp, '?'));
        }
    }
}

TEST_F(WindowLogicTest, ConvertNotesAnotherOutputFormat)
{
    start();
    typeThousand(".");
    convert("1.234.567");
    EXPECT_EQ(
        pane, "1,234,567\r\none million two hundred thirty-four thousand five hundred sixty-seven");
    EXPECT_EQ(status, kNote);
    // A refused number is echoed as typed, without the note.
    status.clear();
    convert("1.234.567,89");
    EXPECT_EQ(pane, "1.234.567,89\r\n(is not a valid integer)");
    EXPECT_EQ(status, "");
}

TEST_F(WindowLogicTest, ConvertTrimsTheFieldAndReplacesThePane)
{
    start();
    convert("21");
    EXPECT_EQ(pane, "21\r\ntwenty-one");
    convert("  42 ");
    EXPECT_EQ(field, "42");
    EXPECT_EQ(pane, "42\r\nforty-two");
    // Only blanks: the field and the pane are emptied.
    convert("   ");
    EXPECT_EQ(field, "");
    EXPECT_EQ(pane, "");
    // An empty field converts nothing: the pane keeps its text.
    pane = "kept";
    convert("");
    EXPECT_EQ(pane, "kept");
    EXPECT_EQ(logic.resultText(), "");
}

TEST_F(WindowLogicTest, SeparatorFieldsAndTheirReminders)
{
    start();
    EXPECT_EQ(logic.separatorFields().thousandText, ",");
    EXPECT_EQ(logic.separatorFields().decimalText, ".");

    // "." as thousand separator moves the decimal separator to ",".
    typeThousand(".");
    EXPECT_EQ(logic.separatorFields().decimalText, ",");
    EXPECT_EQ(logic.inputSeparators().decimal, ',');
    // An emptied field means a space, but only a typed space shows "(Space)".
    typeThousand("");
    EXPECT_EQ(logic.inputSeparators().thousand, ' ');
    EXPECT_FALSE(logic.separatorFields().spaceLabelVisible);
    typeThousand(" ");
    EXPECT_TRUE(logic.separatorFields().spaceLabelVisible);
    EXPECT_TRUE(reminders.empty());

    // Equal separators other than "." and "," are kept after a reminder.
    typeDecimal(";");
    EXPECT_TRUE(reminders.empty());
    typeThousand(";");
    EXPECT_EQ(reminders, std::vector<Reminder> { Reminder::ChangeDecimal });
    EXPECT_EQ(logic.inputSeparators().thousand, ';');
    EXPECT_EQ(logic.inputSeparators().decimal, ';');
    // The key filter then takes the character as a thousand separator.
    EXPECT_TRUE(logic.keyAccepted("1", 1, ';'));
    EXPECT_FALSE(logic.keyAccepted("1;23", 4, ';'));

    typeDecimal("x");
    typeDecimal(";");
    EXPECT_EQ(
        reminders, (std::vector<Reminder> { Reminder::ChangeDecimal, Reminder::ChangeThousand }));
}

// ---- Lists and pages

TEST_F(WindowLogicTest, LanguageChange)
{
    start();
    // With both the field and the pane empty only the record and the code page change.
    pickLanguage(kHungarian);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1250);
    EXPECT_EQ(logic.currentLanguage().Id, kHungarian);
    EXPECT_EQ(pane, "");
    convert("2");
    EXPECT_EQ(pane, "2\r\nkett\xF5");

    // With text in the field the new language converts it at once.
    convert("1234");
    pickLanguage(kGerman);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1252);
    EXPECT_EQ(pane,
        "1.234\r\neintausendzweihundertvierunddrei\xDF"
        "ig");
    EXPECT_EQ(status, kNote);
}

TEST_F(WindowLogicTest, GenderChange)
{
    start();
    pickLanguage(kSpanish);
    convert("1");
    EXPECT_EQ(pane, "1\r\nuno");
    pickGender(lq::Feminine);
    EXPECT_EQ(logic.currentGender(), lq::Feminine);
    EXPECT_EQ(pane, "1\r\nuna");
    // With an empty field a change of gender empties the pane.
    field.clear();
    pickGender(lq::Masculine);
    EXPECT_EQ(pane, "");
}

TEST_F(WindowLogicTest, PageChange)
{
    start();
    convert("5");
    status = kNote;
    showPage(Page::Currency);
    EXPECT_EQ(field, "");
    EXPECT_EQ(pane, "");
    // The note about the pane's numbers goes with them.
    EXPECT_EQ(status, "");
    EXPECT_EQ(logic.symbol(), "US $");

    // Andorra writes in Catalan whatever the language list shows.
    pickCountry(kAndorra);
    EXPECT_EQ(logic.symbol(), "EUR");
    EXPECT_EQ(logic.currentLanguage().Id, 0);

    // Hungary sets the East European code page, which the Integers page keeps.
    pickCountry(kHungary);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1250);
    convert("7");
    showPage(Page::Integers);
    EXPECT_EQ(pane, "");
    EXPECT_EQ(logic.codePage(), CodePage::Windows1250);
    EXPECT_EQ(logic.currentLanguage().Id, kEnglishUS);
    EXPECT_EQ(logic.currentGender(), lq::Neuter);

    // The country stays selected for the next visit.
    showPage(Page::Currency);
    EXPECT_EQ(logic.countryIndex(), kHungary);
    EXPECT_EQ(logic.currentLanguage().Id, kHungarian);
}

TEST_F(WindowLogicTest, CurrencyPage)
{
    start();
    typeThousand(".");
    showPage(Page::Currency);
    pickCountry(kSpain);
    convert("12,5");
    EXPECT_EQ(pane, "12,5\r\ndoce euros, con cincuenta c\xE9ntimos");
    EXPECT_EQ(status, "");

    // Another country converts the field again, echoed in its own format.
    field = "1234,5";
    pickCountry(kUnitedStates);
    EXPECT_EQ(pane, "1,234.5\r\none thousand two hundred thirty-four dollars and fifty cents");
    EXPECT_EQ(status, kNote);
    EXPECT_EQ(logic.symbol(), "US $");

    // A field of blanks is no amount.
    convert("  ");
    EXPECT_EQ(pane, "");
}

// ---- Settings

struct StartCase {
    const char* name;
    const char* ini;
    int language, country, gender;
    const char* thousand;
    const char* decimal;
    bool spaceShown;

    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartUp : public WindowLogicTest, public testing::WithParamInterface<StartCase> { };

TEST_P(StartUp, RestoresTheChoices)
{
    const StartCase& c = GetParam();
    start(c.ini);
    EXPECT_EQ(logic.languageIndex(), c.language);
    EXPECT_EQ(logic.countryIndex(), c.country);
    EXPECT_EQ(logic.genderIndex(), c.gender);
    EXPECT_EQ(logic.currentLanguage().Id, c.language);
    EXPECT_EQ(logic.currentGender(), c.gender);
    EXPECT_EQ(logic.separatorFields().thousandText, c.thousand);
    EXPECT_EQ(logic.separatorFields().decimalText, c.decimal);
    EXPECT_EQ(logic.separatorFields().spaceLabelVisible, c.spaceShown);
    EXPECT_EQ(logic.inputSeparators().thousand, c.thousand[0] ? c.thousand[0] : ' ');
    // An empty decimal field keeps the separator in force.
    EXPECT_EQ(logic.inputSeparators().decimal, c.decimal[0] ? c.decimal[0] : '.');
    EXPECT_TRUE(reminders.empty());
    // The window works from whatever it restored.
    convert("3");
    EXPECT_EQ(pane.substr(0, 3), "3\r\n");
}

INSTANTIATE_TEST_SUITE_P(Window, StartUp,
    testing::Values(StartCase { "noFile", "", 4, 89, 2, ",", ".", false },
        StartCase { "indexesOutsideTheLists", "[Combos]\r\nLang=40\r\ncountry=-1\r\ngender=3\r\n",
            4, 89, 2, ",", ".", false },
        StartCase { "keyNamesInAnyCase", "[COMBOS]\r\nLANG=7\r\nCountry=77\r\ngender=0\r\n",
            kFrench, kSpain, 0, ",", ".", false },
        StartCase { "spaceAsThousandSeparator", "[separators]\r\nthousand= \r\ndecimal=.\r\n", 4,
            89, 2, " ", ".", true },
        StartCase { "equalSeparatorsResolvedInReadingOrder",
            "[separators]\r\nthousand=.\r\ndecimal=.\r\n", 4, 89, 2, ",", ".", false },
        StartCase { "decimalSavedEmpty", "[separators]\r\nthousand=,\r\ndecimal=\r\n", 4, 89, 2,
            ",", "", false }),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

class Folder {
public:
    Folder()
        : m_path(
            std::filesystem::temp_directory_path() / ("lq_logic_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }
    std::string read(const char* name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path m_path;
};

TEST_F(WindowLogicTest, SettingsRoundTrip)
{
    const Folder folder;
    const std::filesystem::path file = folder.path() / "lexiquanta.INI";
    // A first run without a file writes the defaults.
    apply(logic.startUp(lq::ProfileFile::fromFile(file)));
    EXPECT_FALSE(logic.settingsChanged());
    EXPECT_EQ(logic.saveSettings(), lq::SettingsSave {});
    EXPECT_EQ(folder.read("lexiquanta.INI"),
        "[Combos]\r\nLang=4\r\ncountry=89\r\ngender=2\r\n"
        "[separators]\r\nthousand=,\r\ndecimal=.\r\n"
        "[font]\r\nname=Arial\r\nsize=10\r\ncolor=-2147483640\r\ncharset=0\r\n"
        "[bkgrnd]\r\ncolor=-2147483643\r\n");
    // Saved once: a second save has no file to write.
    EXPECT_EQ(logic.saveSettings(), lq::SettingsSave {});

    // Font and colours come from the file, and go back to it with the user's choices.
    std::ofstream(file, std::ios::binary) << "[font]\r\nname=Courier New\r\nsize=14\r\n"
                                             "color=0x0000FF\r\ncharset=238\r\n"
                                             "[bkgrnd]\r\ncolor=65535\r\n";
    lq::WindowLogic next { lq::Separators { ',', '.' } };
    next.startUp(lq::ProfileFile::fromFile(file));
    EXPECT_EQ(next.paneStyle().font.name, "Courier New");
    EXPECT_EQ(next.paneStyle().font.pointSize, 14);
    EXPECT_EQ(next.paneStyle().text, lq::PaneColor::rgb(255, 0, 0));
    EXPECT_EQ(next.paneStyle().background, lq::PaneColor::rgb(255, 255, 0));
    EXPECT_EQ(next.codePage(), CodePage::Windows1250);

    next.languageChanged(kFrench, "", { true, {} });
    next.genderChanged(lq::Feminine, "");
    next.thousandFieldChanged(" ");
    next.pageChanged(Page::Currency);
    next.countryChanged(kSpain, "", { true, {} });
    next.decimalFieldChanged(",");
    lq::PaneFont font;
    font.name = "DejaVu Sans";
    font.pointSize = 11.6;
    font.bold = true;
    next.setPaneFont(font);
    next.setBackground(lq::PaneColor::rgb(0x80, 0xFF, 0xC0));
    EXPECT_EQ(next.saveSettings(), lq::SettingsSave {});
    EXPECT_EQ(folder.read("lexiquanta.INI"),
        "[font]\r\nname=DejaVu Sans\r\nsize=12\r\ncolor=255\r\ncharset=0\r\nbold=1\r\n"
        "[bkgrnd]\r\ncolor=12648320\r\n"
        "[Combos]\r\nLang=7\r\ncountry=77\r\ngender=0\r\n"
        "[separators]\r\nthousand= \r\ndecimal=,\r\n");
}

// A change of setting is written at once when asked, and only a change: the
// window asks after every command. The Hungarian character set goes with
// the language, on either page.
TEST_F(WindowLogicTest, ChangedSettingsAreWrittenAtOnce)
{
    const Folder folder;
    const std::filesystem::path file = folder.path() / "lexiquanta.INI";
    logic.startUp(lq::ProfileFile::fromFile(file));
    EXPECT_EQ(logic.saveChangedSettings(), lq::SettingsSave {});
    EXPECT_FALSE(std::filesystem::exists(file));

    logic.languageChanged(kHungarian, "", { true, {} });
    EXPECT_TRUE(logic.settingsChanged());
    EXPECT_EQ(logic.saveChangedSettings(), lq::SettingsSave {});
    EXPECT_FALSE(logic.settingsChanged());
    EXPECT_NE(folder.read("lexiquanta.INI").find("Lang=9\r\n"), std::string::npos);
    EXPECT_NE(folder.read("lexiquanta.INI").find("charset=238\r\n"), std::string::npos);

    // A command that changes no setting writes nothing.
    std::filesystem::remove(file);
    logic.convert("12");
    EXPECT_FALSE(logic.settingsChanged());

    logic.pageChanged(Page::Currency);
    logic.countryChanged(kAndorra, "", { true, {} });
    logic.saveChangedSettings();
    EXPECT_NE(folder.read("lexiquanta.INI").find("country=0\r\n"), std::string::npos);
    EXPECT_NE(folder.read("lexiquanta.INI").find("charset=0\r\n"), std::string::npos);
    logic.countryChanged(kHungary, "", { true, {} });
    EXPECT_EQ(logic.saveSettings(), lq::SettingsSave {});
    EXPECT_NE(folder.read("lexiquanta.INI").find("charset=238\r\n"), std::string::npos);
}

// Two windows over one file: each save writes what that window changed over
// the file as the other one left it, so the choices of both survive, to the
// end of both.
TEST_F(WindowLogicTest, TwoWindowsKeepBothChoices)
{
    const Folder folder;
    const std::filesystem::path file = folder.path() / "lexiquanta.INI";
    lq::WindowLogic first { lq::Separators { ',', '.' } };
    lq::WindowLogic second { lq::Separators { ',', '.' } };
    first.startUp(lq::ProfileFile::fromFile(file));
    second.startUp(lq::ProfileFile::fromFile(file));
    first.languageChanged(kFrench, "", { true, {} });
    EXPECT_EQ(first.saveChangedSettings(), lq::SettingsSave {});
    second.genderChanged(lq::Feminine, "");
    EXPECT_EQ(second.saveChangedSettings(), lq::SettingsSave {});
    EXPECT_EQ(first.saveSettings(), lq::SettingsSave {});
    EXPECT_EQ(second.saveSettings(), lq::SettingsSave {});
    const std::string saved = folder.read("lexiquanta.INI");
    EXPECT_NE(saved.find("Lang=7\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("gender=0\r\n"), std::string::npos) << saved;
}

TEST_F(WindowLogicTest, UnwritableSettingsAreReported)
{
    const Folder folder;
    std::ofstream(folder.path() / "folder") << "a file where the folder should be";
    const std::filesystem::path file = folder.path() / "folder" / "lexiquanta.INI";
    logic.startUp(lq::ProfileFile::fromFile(file));
    EXPECT_EQ(logic.saveSettings().error, "Unable to write to " + file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A settings file that cannot be written is saved in the fallback file,
// which is said once; later saves go there without a word.
TEST_F(WindowLogicTest, UnwritableSettingsGoToTheFallback)
{
    const Folder folder;
    std::ofstream(folder.path() / "folder") << "a file where the folder should be";
    const std::filesystem::path file = folder.path() / "folder" / "lexiquanta.INI";
    const std::filesystem::path fallback = folder.path() / "config" / "lexiquanta.INI";
    logic.startUp(lq::ProfileFile::fromFile(file), fallback);
    logic.languageChanged(kFrench, "", { true, {} });
    EXPECT_EQ(logic.saveChangedSettings(),
        (lq::SettingsSave { {},
            "The settings could not be saved in " + file.string() + ", so they are saved in "
                + fallback.string() + " from now on." }));
    EXPECT_NE(folder.read("config/lexiquanta.INI").find("Lang=7\r\n"), std::string::npos);

    logic.genderChanged(lq::Masculine, "");
    EXPECT_EQ(logic.saveSettings(), lq::SettingsSave {});
    EXPECT_NE(folder.read("config/lexiquanta.INI").find("gender=1\r\n"), std::string::npos);
}

// ---- Batches

TEST_F(WindowLogicTest, ClipboardIntegersAndTheirRetranslation)
{
    start();
    field = "5";
    status = "hint";
    loadClipboard("Pay 1,234 now, 12.5 and -17");
    const std::string english = "1,234\r\none thousand two hundred thirty-four\r\n\r\n"
                                "12.5\r\n(is not a valid integer)\r\n\r\n"
                                "17\r\nseventeen\r\n\r\n";
    EXPECT_EQ(pane, english);
    EXPECT_EQ(field, "");
    EXPECT_EQ(status, "");
    EXPECT_EQ(logic.resultText(), "seventeen");

    // The pane as the widget gives it back, with plain line feeds.
    std::string shown;
    for (const char c : pane)
        if (c != '\r')
            shown += c;
    pane = shown;
    pickLanguage(kGerman);
    EXPECT_EQ(pane,
        "1.234\r\neintausendzweihundertvierunddrei\xDF"
        "ig\r\n\r\n12.5\r\n(is not a valid integer)\r\n\r\n17\r\nsiebzehn\r\n\r\n");
    EXPECT_EQ(status, kNote);
    EXPECT_EQ(logic.inputSeparators().thousand, ',');

    // Back to English: "1.234" is read with German's separators, and the
    // refused "12.5" stays as it was typed.
    pickLanguage(kEnglishUS);
    EXPECT_EQ(pane, english);
}

// Numbers in prose: a separator that no digit follows ends a number, as a
// blank or a full stop does.
TEST_F(WindowLogicTest, ClipboardNumbersInProse)
{
    start();
    loadClipboard("I have 3, 4, and 5 apples. 1,23 is not 123.");
    EXPECT_EQ(pane,
        "3\r\nthree\r\n\r\n4\r\nfour\r\n\r\n5\r\nfive\r\n\r\n"
        "1,23\r\n(Misplaced Thousand separator)\r\n\r\n123\r\none hundred twenty-three\r\n\r\n");

    // A French system: a space groups thousands.
    lq::WindowLogic french { lq::Separators { ' ', ',' } };
    logic = std::move(french);
    start();
    pickLanguage(kFrench);
    loadClipboard("J'ai 3 pommes et 12 poires, 1 234 en tout.");
    EXPECT_EQ(pane,
        "3\r\ntrois\r\n\r\n12\r\ndouze\r\n\r\n1 234\r\nmille deux cent trente-quatre\r\n\r\n");
}

// The program's own messages in the pane are never read as numbers: a range
// message survives any number of changes of language as it stands.
TEST_F(WindowLogicTest, RetranslationKeepsTheMessages)
{
    start();
    convert("1000000000000000");
    const std::string message(lq::kRangeMessage);
    EXPECT_EQ(pane, "1000000000000000\r\n" + message);
    field.clear();
    const int languages[] = { kGerman, kFrench, kEnglishUS, kHungarian, kSpanish };
    for (int i = 0; i < 10; ++i)
        pickLanguage(languages[i % 5]);
    EXPECT_EQ(pane, "1000000000000000\r\n" + message + "\r\n\r\n");

    // A message pasted alone, among numbers, stays as it is too.
    pickLanguage(kEnglishUS);
    pane = "(Not converted - a valid integer is less than or equal to 999,999,999,999,999)\n\n"
           "1,234\none thousand two hundred thirty-four\n\n-5\nminus five\n";
    pickLanguage(kGerman);
    EXPECT_EQ(pane,
        message
            + "\r\n\r\n1.234\r\neintausendzweihundertvierunddrei\xDF"
              "ig\r\n\r\n-5\r\nminus f\xFCnf\r\n\r\n");
}

// Batches handed over to run a slice at a time leave what the whole batches
// leave; one stopped by the user gives the choices back, so the pane's
// numbers are read with their own separators next time.
TEST_F(WindowLogicTest, BatchesInSlices)
{
    start();
    run = lq::BatchRun::Sliced;
    loadClipboard("Pay 1,234 now, 12.5 and -17");
    const std::string english = "1,234\r\none thousand two hundred thirty-four\r\n\r\n"
                                "12.5\r\n(is not a valid integer)\r\n\r\n"
                                "17\r\nseventeen\r\n\r\n";
    EXPECT_EQ(pane, english);
    EXPECT_EQ(logic.resultText(), "seventeen");
    pickLanguage(kGerman);
    EXPECT_EQ(pane.substr(0, 7), "1.234\r\n");
    EXPECT_EQ(status, kNote);
    const std::string german = pane;

    const lq::WindowUpdate stopped = logic.languageChanged(kHungarian, "", view(), run);
    ASSERT_TRUE(stopped.batch);
    EXPECT_FALSE(stopped.pane);
    EXPECT_EQ(logic.languageIndex(), kHungarian);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1250);
    apply(logic.batchCancelled());
    EXPECT_EQ(logic.languageIndex(), kGerman);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1252);
    EXPECT_EQ(logic.currentLanguage().ThousandSep, '.');
    EXPECT_EQ(status, "");
    EXPECT_EQ(pane, german);
    pickLanguage(kEnglishUS);
    EXPECT_EQ(pane, english);

    loadClipboard("no numbers");
    EXPECT_EQ(pane, "The clipboard does not contain numbers.");
    loadClipboard(std::nullopt);
    EXPECT_EQ(pane, "The clipboard does not contain text.");
}

TEST_F(WindowLogicTest, ClipboardMessages)
{
    start();
    convert("21");
    loadClipboard(std::nullopt);
    EXPECT_EQ(pane, "The clipboard does not contain text.");
    loadClipboard("Signs - + and words, no digits.");
    EXPECT_EQ(pane, "The clipboard does not contain numbers.");
    showPage(Page::Currency);
    loadClipboard("no amounts");
    EXPECT_EQ(pane, "The clipboard does not contain numbers.");
    loadClipboard("7");
    EXPECT_EQ(pane, "7\r\nseven dollars\r\n\r\n");
}

TEST_F(WindowLogicTest, ClipboardAmountsAndTheirRetranslation)
{
    start();
    showPage(Page::Currency);
    pickCountry(kSpain);
    loadClipboard("Due 1,234.50 and 2");
    EXPECT_EQ(pane,
        "1.234,50\r\nmil doscientos treinta y cuatro euros, con cincuenta "
        "c\xE9ntimos\r\n\r\n2\r\ndos euros\r\n\r\n");
    EXPECT_EQ(status, "");

    pickCountry(kUnitedStates);
    EXPECT_EQ(pane,
        "1,234.50\r\none thousand two hundred thirty-four dollars and fifty cents"
        "\r\n\r\n2\r\ntwo dollars\r\n\r\n");
    EXPECT_EQ(status, kNote);

    // No other amount than the one meant: the full stop ends a sentence, and
    // a third subunit digit is refused, not cut; the refusal stays as it was
    // typed when the country changes.
    pickCountry(kUnitedStates);
    loadClipboard("Total is 12.5. Thanks 3.999");
    const std::string refused
        = "3.999\r\n(Not converted - at most 2 digits after the decimal separator)\r\n\r\n";
    EXPECT_EQ(pane, "12.5\r\ntwelve dollars and fifty cents\r\n\r\n" + refused);
    pickCountry(kSpain);
    EXPECT_EQ(pane, "12,5\r\ndoce euros, con cincuenta c\xE9ntimos\r\n\r\n" + refused);

    // A language picked on the Integers page leaves the Western code page
    // while Hungary stays selected; the command puts the country's back.
    pickCountry(kHungary);
    showPage(Page::Integers);
    pickLanguage(kGerman);
    showPage(Page::Currency);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1252);
    loadClipboard("2.5");
    EXPECT_EQ(logic.codePage(), CodePage::Windows1250);
    EXPECT_EQ(pane, "2,5\r\nkett\xF5 forint, \xF6tven fill\xE9r\r\n\r\n");
    EXPECT_EQ(logic.symbol(), "Ft");
}

TEST_F(WindowLogicTest, TheGeneratorWritesInTheListsLanguage)
{
    start();
    showPage(Page::Currency);
    pickCountry(kAndorra);
    convert("5");
    const std::string amount = pane;

    // Before the dialog: the Integers page, an empty field, the pane kept.
    apply(logic.prepareGenerate());
    EXPECT_EQ(logic.page(), Page::Integers);
    EXPECT_EQ(field, "");
    EXPECT_EQ(pane, amount);
    EXPECT_EQ(logic.currentLanguage().Id, kEnglishUS);

    // Cancel: back to the Currency page and its records, the pane kept.
    apply(logic.generatorClosed());
    EXPECT_EQ(logic.page(), Page::Currency);
    EXPECT_EQ(logic.currentLanguage().Id, kCatalan);
    EXPECT_EQ(pane, amount);

    // The dialog's logic: its defaults go into the pane, in the language
    // list's words, and the Currency page is in front again.
    apply(logic.prepareGenerate());
    lq::GeneratorLogic generator = logic.generator();
    ASSERT_EQ(generator.ok("0", "10", "1").next, lq::GeneratorNext::IntoPane);
    status = "Generating... Wait a moment, please";
    apply(logic.generated(generator.series(), generator.seed()));
    EXPECT_EQ(pane,
        "0\r\nzero\r\n\r\n1\r\none\r\n\r\n2\r\ntwo\r\n\r\n3\r\nthree\r\n\r\n"
        "4\r\nfour\r\n\r\n5\r\nfive\r\n\r\n6\r\nsix\r\n\r\n7\r\nseven\r\n\r\n"
        "8\r\neight\r\n\r\n9\r\nnine\r\n\r\n10\r\nten\r\n\r\n");
    EXPECT_EQ(status, "");
    EXPECT_EQ(logic.page(), Page::Currency);
    EXPECT_EQ(logic.currentLanguage().Id, kCatalan);
    convert("5");
    EXPECT_EQ(pane, amount);
}

// The generator reads its fields, and groups the count of its first question,
// as the user's input does.
TEST_F(WindowLogicTest, TheGeneratorAsksWithTheInputThousandSeparator)
{
    start();
    typeThousand(".");
    EXPECT_EQ(logic.generator().ok("1", "10.001", "1").question, "10.001 numbers.\nAre you sure?");
}

// Save As writes what the pane shows: the code page of the language in force,
// the pane's font, its text colour (a system colour as the desktop shows it),
// and asks before plain text loses characters.
TEST_F(WindowLogicTest, SaveAsTakesThePanesCodePageFontAndColour)
{
    start("[font]\r\nname=Courier New\r\nsize=14\r\n");
    lq::SystemColors desktop;
    desktop.fill(lq::PaneColor::rgb(1, 2, 3));
    desktop[lq::kWindowTextColor.systemIndex] = lq::PaneColor::rgb(0x11, 0x22, 0x33);
    const std::string kettoe = "2\nkett\xC5\x91\n"; // the pane's text, UTF-8

    pickLanguage(kHungarian);
    const lq::PaneSave text = logic.saveAs("result.TXT", kettoe, desktop);
    EXPECT_EQ(text.file.bytes, "2\r\nkett\xF5\r\n");
    EXPECT_EQ(text.question, "");
    const std::string rtf = logic.saveAs("result.rtf", kettoe, desktop).file.bytes;
    EXPECT_NE(rtf.find("\\ansicpg1250"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fcharset238 Courier New;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\red17\\green34\\blue51;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fs28"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("kett\\'f5\\par"), std::string::npos) << rtf;

    pickLanguage(kEnglishUS);
    logic.setTextColor(lq::PaneColor::rgb(255, 0, 0));
    const lq::PaneSave lost = logic.saveAs("result", kettoe, desktop);
    EXPECT_EQ(lost.file.bytes, "2\r\nkett?\r\n");
    EXPECT_EQ(lost.question.substr(0, 73),
        "1 character of the text has no place in a plain text file in Windows-1252");
    const lq::PaneSave kept = logic.saveAs("result.rtf", kettoe, desktop);
    EXPECT_EQ(kept.question, "");
    EXPECT_NE(kept.file.bytes.find("\\red255\\green0\\blue0;"), std::string::npos);
    EXPECT_NE(kept.file.bytes.find("kett\\u337?\\par"), std::string::npos) << kept.file.bytes;
}

// Esperanto's words hold 0xFC for u with breve: the pane shows them in
// Esperanto's code page with the ANSI character set (which the settings keep),
// and a file in Windows-1252 cannot hold the letter: an RTF file keeps it as
// a Unicode character, a plain text file asks first.
TEST_F(WindowLogicTest, EsperantoShowsUWithBreveAndFilesSayWhatTheyCannotHold)
{
    start();
    pickLanguage(kEsperanto);
    EXPECT_EQ(logic.codePage(), CodePage::Esperanto);
    convert("9");
    EXPECT_EQ(pane, "9\r\nna\xFC");
    EXPECT_EQ(lq::ToUtf8(pane, logic.codePage()), "9\r\nna\xC5\xAD");

    const std::string nau = "9\nna\xC5\xAD\n"; // the pane's text, UTF-8
    const lq::PaneSave text = logic.saveAs("result.txt", nau, lq::LightSystemColors());
    EXPECT_EQ(text.file.bytes, "9\r\nna?\r\n");
    EXPECT_EQ(text.question.substr(0, 73),
        "1 character of the text has no place in a plain text file in Windows-1252");
    const lq::PaneSave rtf = logic.saveAs("result.rtf", nau, lq::LightSystemColors());
    EXPECT_EQ(rtf.question, "");
    EXPECT_NE(rtf.file.bytes.find("\\ansicpg1252"), std::string::npos) << rtf.file.bytes;
    EXPECT_NE(rtf.file.bytes.find("na\\u365?\\par"), std::string::npos) << rtf.file.bytes;

    pickLanguage(kGerman);
    EXPECT_EQ(logic.codePage(), CodePage::Windows1252);
}

} // namespace
