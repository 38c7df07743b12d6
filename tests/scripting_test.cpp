// Conversions for the scripting module: words told apart from messages, the
// two lines of a typed number or an amount taken apart where they meet, a
// whole text translated, strict Windows-1252 input, and the loaded records.

#include "batch.h"
#include "idioma.h"
#include "pais.h"
#include "scripting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lq::Separators;

// Indexes come from the id enumerations through lq::Index rather than being written as numbers, so
// each constant picks its record by id.
constexpr std::uint8_t kEnglishUS = lq::Index(lq::LanguageId::EnglishUS),
                       kHungarian = lq::Index(lq::LanguageId::Hungarian),
                       kSpanish = lq::Index(lq::LanguageId::Spanish);
// The amount tests load a country's words from the language record named by that country's own
// Language field, not from these language constants.
constexpr std::uint8_t kBolivia = lq::Index(lq::CountryId::Bolivia),
                       kSpain = lq::Index(lq::CountryId::Spain),
                       kUnitedStates = lq::Index(lq::CountryId::UnitedStates);
// The first separator is the thousand separator and the second the decimal one: with kDotComma,
// "1.234" reads as one thousand two hundred thirty-four.
constexpr Separators kCommaDot { ',', '.' };
constexpr Separators kDotComma { '.', ',' };

// The range message's sentence without parentheses; fifteen nines is the largest accepted
// magnitude, so sixteen digits of either sign give this text.
constexpr std::string_view kRange
    = "Not converted - a valid integer is less than or equal to 999,999,999,999,999";

// A result as the module sees it: words, or a message's bare sentence.
struct Outcome {
    // Either the spelled words or a message's sentence with its parentheses and trailing line
    // break removed.
    std::string text;
    // Checked separately from text, so words that happened to equal a message sentence would still
    // fail.
    bool isMessage;
};
Outcome words(std::string text) { return { std::move(text), false }; }
Outcome message(std::string text) { return { std::move(text), true }; }

// Both fields get their own expectation, so a failure shows whether the text, the kind or both
// differ.
void expectSpelled(const lq::Spelled& got, const Outcome& want)
{
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.isMessage, want.isMessage);
}

TEST(MessageSentence, EveryEngineMessageWithoutItsParentheses)
{
    // A nullopt sentence means the line is words; the rows require the sentence to run to the last
    // closing parenthesis, since the tail "1)(" keeps its own and the " dollars" after the range
    // message is dropped.
    const struct {
        std::string_view line;
        std::optional<std::string_view> sentence;
    } rows[] = {
        { "(Misplaced Thousand separator)", "Misplaced Thousand separator" },
        { "(is not a valid integer)", "is not a valid integer" },
        { "(Not converted - a valid integer is less than or equal to 999,999,999,999,999)",
            kRange },
        // The range message in an amount's words, before the unit name.
        { "(Not converted - a valid integer is less than or equal to 999,999,999,999,999) "
          "dollars",
            kRange },
        { "(\"a4\" is not an integer)\r\n", "\"a4\" is not an integer" },
        // The tail of the typed text may hold parentheses itself.
        { "(\"1)(\" is not an integer)\r\n", "\"1)(\" is not an integer" },
        { "one thousand", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& row : rows)
        EXPECT_EQ(lq::MessageSentence(row.line), row.sentence) << row.line;
}

// A line is a message when it begins with a parenthesis, which holds only as
// long as nothing the engine stores as words holds one.
TEST(MessageSentence, NoStoredWordHoldsAParenthesis)
{
    const auto check = [](std::string_view text, const std::string& where) {
        EXPECT_EQ(text.find_first_of("()"), std::string_view::npos) << where << ": " << text;
    };
    // Stored fields are fixed-width char arrays that need not end in NUL; strnlen stops at the
    // width, so a full field is read only within its bounds.
    const auto field
        = [](const char* f, std::size_t width) { return std::string_view(f, ::strnlen(f, width)); };
    for (std::uint8_t i = 0; i < lq::kLanguageCount; ++i) {
        const lq::Idioma& l = lq::LanguageRecord(i);
        const std::string where(lq::LanguageName(i));
        check(field(l.ZeroWord, lq::kShortWidth), where);
        check(field(l.MinusWord, lq::kShortWidth), where);
        check(field(l.Connector, lq::kShortWidth), where);
        // Every word cell of the unit, hundreds and scale tables is gathered into one list so a
        // single loop checks them all.
        std::vector<const lq::Cell*> cells;
        for (const auto& entry : l.Units)
            for (const lq::Cell& c : entry)
                cells.push_back(&c);
        for (const auto* table : { &l.Hundreds, &l.HundredsAnd })
            for (const auto& entry : *table)
                for (const lq::Cell& c : entry)
                    cells.push_back(&c);
        for (const auto& entry : l.ScaleOne)
            for (const lq::Cell& c : entry)
                cells.push_back(&c);
        for (const lq::Cell& c : l.ScaleMany)
            cells.push_back(&c);
        for (const lq::Cell* c : cells)
            check(field(*c, lq::kCellWidth), where);
    }
    // Country unit and subunit names go into amount words, so they must hold no parenthesis
    // either.
    for (std::uint8_t i = 0; i < lq::kCountryCount; ++i) {
        const lq::Pais& p = lq::CountryRecord(i);
        const std::string where(lq::CountryName(i));
        for (const char* name : { p.UnitOne, p.UnitMany })
            check(field(name, lq::kUnitWidth), where);
        for (const char* name : { p.SubunitOne, p.SubunitMany })
            check(field(name, lq::kSubunitWidth), where);
    }
}

TEST(SpellInteger, WordsOrTheRangeMessageForAnyNumberOfDigits)
{
    const lq::Idioma& spanish = lq::LanguageRecord(kSpanish);
    expectSpelled(lq::SpellInteger("21000", spanish, lq::Feminine), words("veinti\xFAn mil"));
    expectSpelled(lq::SpellInteger("-5", spanish, lq::Feminine), words("menos cinco"));
    expectSpelled(lq::SpellInteger("0", spanish, lq::Feminine), words("cero"));
    expectSpelled(lq::SpellInteger("999999999999999", lq::LanguageRecord(kEnglishUS), lq::Neuter),
        words("nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred "
              "ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine"));
    // The limit is on magnitude, not on a numeric type: the negative bound and a thirty-digit
    // text, beyond any 64-bit integer, give the same range sentence.
    for (const char* tooLarge :
        { "1000000000000000", "-1000000000000000", "123456789012345678901234567890" })
        expectSpelled(
            lq::SpellInteger(tooLarge, spanish, lq::Neuter), message(std::string(kRange)));
}

struct Typed {
    const char* name;
    Separators sep;
    std::string_view typed;
    Outcome want;
};

class SpellTyped : public testing::TestWithParam<Typed> { };

// All typed texts are read as US English Neuter; only the separators change from row to row.
TEST_P(SpellTyped, ReadsTheTextStrictly)
{
    const Typed& t = GetParam();
    expectSpelled(
        lq::SpellTyped(t.typed, lq::LanguageRecord(kEnglishUS), lq::Neuter, t.sep), t.want);
}

// Unlike NumberToWords, which truncates, this reading refuses a nonzero fraction, blank or empty
// text and a line break inside; "-1,234.00" passes because its fraction is all zeros.
const Typed kTyped[] = {
    { "Grouped", kDotComma, "1.234", words("one thousand two hundred thirty-four") },
    { "ZeroFraction", kCommaDot, "-1,234.00", words("minus one thousand two hundred thirty-four") },
    { "FractionRefused", kCommaDot, "-1,234.9", message("is not a valid integer") },
    { "OnlyAFraction", kCommaDot, ".5", message("is not a valid integer") },
    { "Misplaced", kDotComma, "12.34", message("Misplaced Thousand separator") },
    { "NotANumber", kCommaDot, "12-3", message("is not a valid integer") },
    { "Empty", kCommaDot, "", message("is not a valid integer") },
    { "Blank", kCommaDot, " \t", message("is not a valid integer") },
    { "SixteenDigits", kCommaDot, "1234567890123456", message(std::string(kRange)) },
    { "LineBreakInside", kCommaDot, "5\r\n5", message("is not a valid integer") },
};
INSTANTIATE_TEST_SUITE_P(Texts, SpellTyped, testing::ValuesIn(kTyped),
    [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

// amount holds the echo of the typed value; it is empty in every row that expects a message.
struct Amount {
    const char* name;
    std::uint8_t country;
    Separators sep;
    std::string_view typed;
    std::string amount;
    Outcome want;
};

class SpellAmount : public testing::TestWithParam<Amount> { };

TEST_P(SpellAmount, EchoAndWordsOrAMessage)
{
    const Amount& a = GetParam();
    const lq::Pais& country = lq::CountryRecord(a.country);
    const lq::SpelledAmount got
        = lq::SpellAmount(a.typed, country, lq::LanguageRecord(country.Language), a.sep);
    EXPECT_EQ(got.amount, a.amount);
    expectSpelled(got.words, a.want);
}

// With the US format, "12.345" has three digits after the point, more than the two the message
// allows; ".5" gains a leading zero in its echo, and "7.\r\n" keeps the point but loses the line
// break.
const Amount kAmounts[] = {
    { "Spain", kSpain, kDotComma, "2.000.000,01", "2.000.000,01",
        words("dos millones de euros, con un c\xE9ntimo") },
    // A fraction counts subunits whatever its length.
    { "ThreeSubunitDigits", kBolivia, kDotComma, "1,05", "1,05",
        words("un boliviano, con cincuenta pesos") },
    { "Misplaced", kUnitedStates, kCommaDot, "1,00", "", message("Misplaced Thousand separator") },
    { "NotANumber", kUnitedStates, kCommaDot, "12-3", "", message("is not a valid integer") },
    { "Blank", kUnitedStates, kCommaDot, " ", "", message("is not a valid integer") },
    { "OnlyAFraction", kUnitedStates, kCommaDot, ".5", "0.5",
        words("zero dollars and fifty cents") },
    // The range message stands before the unit name in the words.
    { "TooLarge", kUnitedStates, kCommaDot, "1234567890123456", "", message(std::string(kRange)) },
    { "TrailingLineBreak", kUnitedStates, kCommaDot, "7.\r\n", "7.", words("seven dollars") },
    { "TooManySubunitDigits", kUnitedStates, kCommaDot, "12.345", "",
        message("Not converted - at most 2 digits after the decimal separator") },
};
INSTANTIATE_TEST_SUITE_P(Amounts, SpellAmount, testing::ValuesIn(kAmounts),
    [](const testing::TestParamInfo<Amount>& info) { return std::string(info.param.name); });

// Each number found is written as its echo, its words and a blank line, all ending in CRLF; text
// that cannot be a number only ends the current one, and a comma after 5 is not taken into it.
TEST(TranslateText, AnyUnicodeTextAsTheClipboardIsRead)
{
    const lq::Idioma& english = lq::LanguageRecord(kEnglishUS);
    const lq::BatchTarget integers = lq::BatchTarget::clipboardIntegers(english, lq::Neuter);
    // A Cyrillic letter has no Windows-1252 byte: it only ends the number;
    // so does a NUL, a character of the string here.
    EXPECT_EQ(lq::TranslateText(std::string_view("Pay 1,234 \xD0\xB6"
                                                 "5, x\0"
                                                 "6",
                                    18),
                  integers, kCommaDot),
        "1,234\r\none thousand two hundred thirty-four\r\n\r\n"
        "5\r\nfive\r\n\r\n6\r\nsix\r\n\r\n");
    // Text with no number at all yields the module's fixed message rather than an empty string.
    EXPECT_EQ(
        lq::TranslateText("\xE2\x82\xAC and \xD0\xB6", integers, kCommaDot), lq::kNoNumbersMessage);

    // Amounts use the country's language record and the dot-comma format, so "12,5" is twelve
    // units and fifty subunits.
    const lq::Pais& spain = lq::CountryRecord(kSpain);
    EXPECT_EQ(lq::TranslateText("x 12,5 \xE2\x82\xAC",
                  lq::BatchTarget::amounts(spain, lq::LanguageRecord(spain.Language)), kDotComma),
        "12,5\r\ndoce euros, con cincuenta c\xE9ntimos\r\n\r\n");
}

TEST(ToWindows1252, EveryCharacterOrTheFirstThatHasNoByte)
{
    // A row expects either every converted byte with unencodable empty, or empty bytes with the
    // first character that has no byte, given as its UTF-8 sequence; a sequence cut short counts
    // as that character.
    const struct {
        std::string_view utf8;
        std::string bytes;
        std::string unencodable;
    } rows[] = {
        { "1.234", "1.234", "" },
        { "\xE2\x82\xAC"
          "5\xC3\xA9",
            "\x80"
            "5\xE9",
            "" },
        { std::string_view("7\0", 2), std::string("7\0", 2), "" },
        { "1\xD0\xB6"
          "2\xE4\xB8\xAD",
            "", "\xD0\xB6" },
        { "1\xC3", "", "\xC3" }, // cut in the middle of a character
    };
    for (const auto& row : rows) {
        const lq::Windows1252Text got = lq::ToWindows1252(row.utf8);
        EXPECT_EQ(got.bytes, row.bytes) << row.utf8;
        EXPECT_EQ(got.unencodable, row.unencodable) << row.utf8;
    }
}

// The shared records must equal, byte for byte, what the loaders put into a record that starts
// value-initialised.
TEST(Records, LoadedOnceAsTheLoadersFillThem)
{
    for (std::uint8_t i = 0; i < lq::kLanguageCount; ++i) {
        lq::Idioma fresh {};
        lq::LoadLanguage(fresh, i);
        EXPECT_EQ(std::memcmp(&fresh, &lq::LanguageRecord(i), sizeof fresh), 0) << int(i);
    }
    for (std::uint8_t i = 0; i < lq::kCountryCount; ++i) {
        lq::Pais fresh {};
        lq::LoadCurrency(fresh, i);
        EXPECT_EQ(std::memcmp(&fresh, &lq::CountryRecord(i), sizeof fresh), 0) << int(i);
    }
    // One stored byte is checked directly, so the records are also tested against a fixed value
    // and not only against the loader.
    EXPECT_EQ(lq::LanguageRecord(kHungarian).Units[2][0][4], '\xF5');
}

} // namespace
