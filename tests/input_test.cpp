// The input layer: placement and validity checks, grouping, the Integers-page
// conversion, the key filter and the separator-field rules.

#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using lq::Gender;
using lq::Reminder;
using lq::Separators;

constexpr std::uint8_t kEnglishUS = lq::Index(lq::LanguageId::EnglishUS),
                       kGerman = lq::Index(lq::LanguageId::German),
                       kSpanish = lq::Index(lq::LanguageId::Spanish);

constexpr Separators kDotComma { '.', ',' };
constexpr Separators kCommaDot { ',', '.' };

lq::Idioma load(std::uint8_t index)
{
    lq::Idioma rec {};
    lq::LoadLanguage(rec, index);
    return rec;
}

template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Placement and validity checks.

struct CheckRow {
    const char* name;
    const char* text;
    bool expected;
};

void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name << " <" << r.text << ">"; }

class InputPlacement : public testing::TestWithParam<CheckRow> { };

TEST_P(InputPlacement, ChecksDistanceToEnd)
{
    EXPECT_EQ(lq::SeparatorsWellPlaced(GetParam().text, '.'), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InputPlacement,
    testing::ValuesIn(std::vector<CheckRow> {
        { "Thousand", "1.234", true },
        { "Millions", "12.345.678", true },
        { "OnlyLastGroupCounts", "1.2345678", true },
        { "Leading", ".123", true },
        { "NoSeparator", "1234", true },
        { "Empty", "", true },
        { "ShortGroup", "12.34", false },
        { "Trailing", "1234.", false },
        { "OneBadAmongGood", "1.23.456", false },
    }),
    rowName<CheckRow>);

class InputCompleteNumber : public testing::TestWithParam<CheckRow> { };

TEST_P(InputCompleteNumber, AcceptsWholeDecimalOnly)
{
    EXPECT_EQ(lq::IsCompleteNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InputCompleteNumber,
    testing::ValuesIn(std::vector<CheckRow> {
        { "Digits", "1234567", true },
        { "Negative", "-5", true },
        { "Plus", "+5", true },
        { "LeadingBlank", " \t7", true },
        { "Point", "1.5", true },
        { "PointFirst", ".5", true },
        { "Exponent", "1e5", true },
        { "SignedExponent", "2E-3", true },
        { "VeryLong", "12345678901234567890123", true },
        { "InnerMinus", "1-2", false },
        { "Empty", "", false },
        { "SignOnly", "-", false },
        { "PointOnly", ".", false },
        { "TwoPoints", "1.2.3", false },
        { "BareExponent", "1e", false },
        { "TrailingBlank", "12 ", false },
        { "Letter", "12a4", false },
        { "Infinity", "inf", false },
        { "NotANumber", "nan", false },
        { "Hexadecimal", "0x1A", false },
    }),
    rowName<CheckRow>);

// Grouping.

struct GroupRow {
    const char* name;
    const char* text;
    char sep;
    const char* expected;
};

void PrintTo(const GroupRow& r, std::ostream* os) { *os << r.name << " <" << r.text << ">"; }

class InputGroupDigits : public testing::TestWithParam<GroupRow> { };

TEST_P(InputGroupDigits, InsertsFromTheRight)
{
    EXPECT_EQ(lq::GroupDigits(GetParam().text, GetParam().sep), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InputGroupDigits,
    testing::ValuesIn(std::vector<GroupRow> {
        { "Three", "123", ',', "123" },
        { "Four", "1234", ',', "1,234" },
        { "Six", "123456", '.', "123.456" },
        { "Seven", "1234567", ' ', "1 234 567" },
        { "Fifteen", "999999999999999", ',', "999,999,999,999,999" },
        { "SixteenKeepsHeadTogether", "1234567890123456", ',', "1234,567,890,123,456" },
        { "NegativeSeven", "-1234567", ',', "-1,234,567" },
        { "NegativeThree", "-123", ',', "-123" },
        { "SignOnly", "-", ',', "-" },
        { "Empty", "", ',', "" },
    }),
    rowName<GroupRow>);

// Display form and Integers-page conversion.

struct ConvertRow {
    const char* name;
    std::uint8_t language;
    Gender gender;
    Separators sep;
    const char* field;
    std::optional<std::string> expected; // nothing: no conversion
    bool formatsDiffer;
};

void PrintTo(const ConvertRow& r, std::ostream* os) { *os << r.name << " <" << r.field << ">"; }

class InputConvertInteger : public testing::TestWithParam<ConvertRow> { };

TEST_P(InputConvertInteger, GivesEchoAndWordsOrError)
{
    const ConvertRow& r = GetParam();
    const lq::Idioma lang = load(r.language);
    const auto result = lq::ConvertIntegerInput(r.field, lang, r.gender, r.sep);
    ASSERT_EQ(result.has_value(), r.expected.has_value());
    if (!result)
        return;
    EXPECT_EQ(result->text, *r.expected);
    EXPECT_EQ(result->formatsDiffer, r.formatsDiffer);
}

const std::string kMillionWords
    = "one million two hundred thirty-four thousand five hundred sixty-seven";
const std::string kMisplaced(lq::kMisplacedThousandSeparator);
const std::string kInvalid(lq::kNotValidInteger);

INSTANTIATE_TEST_SUITE_P(Rows, InputConvertInteger,
    testing::ValuesIn(std::vector<ConvertRow> {
        { "RegroupsAndDropsDecimals", kEnglishUS, lq::Neuter, kDotComma, "1.234.567,89",
            "1,234,567\r\n" + kMillionWords, true },
        { "ShortGroup", kEnglishUS, lq::Neuter, kDotComma, "12.34", "12.34" + kMisplaced, false },
        { "TrailingSeparator", kEnglishUS, lq::Neuter, kDotComma, "1234.", "1234." + kMisplaced,
            false },
        { "OnlyLastGroupChecked", kEnglishUS, lq::Neuter, kDotComma, "1.2345678",
            "12,345,678\r\ntwelve million three hundred forty-five thousand six hundred "
            "seventy-eight",
            true },
        { "LeadingSeparator", kEnglishUS, lq::Neuter, kDotComma, ".123",
            "123\r\none hundred twenty-three", true },
        { "InnerMinus", kEnglishUS, lq::Neuter, kDotComma, "1-2", "1-2" + kInvalid, false },
        { "LetterAfterStrip", kEnglishUS, lq::Neuter, kDotComma, "1.2a4", "12a4" + kInvalid,
            false },
        { "NegativeKeepsSignInFront", kEnglishUS, lq::Neuter, kDotComma, "-1234567",
            "-1,234,567\r\nminus " + kMillionWords, true },
        { "SixteenDigitsOutOfRange", kEnglishUS, lq::Neuter, kDotComma, "1234567890123456",
            "1234,567,890,123,456\r\n" + std::string(lq::kRangeMessage), true },
        { "LongFractionDropped", kEnglishUS, lq::Neuter, kDotComma, "12,3456789012345678",
            "12\r\ntwelve", true },
        { "SameOutputSeparatorNoNote", kEnglishUS, lq::Neuter, kCommaDot, "1,234",
            "1,234\r\none thousand two hundred thirty-four", false },
        { "GenderReachesComposer", kSpanish, lq::Feminine, kDotComma, "21", "21\r\nveintiuna",
            false },
        // The field begins with the decimal separator: the integer part is zero.
        { "OnlyFraction", kEnglishUS, lq::Neuter, kDotComma, ",5", "0\r\nzero", true },
        { "BlanksBeforeFraction", kEnglishUS, lq::Neuter, kDotComma, "  ,5", "0\r\nzero", true },
        { "LoneDecimalSeparator", kGerman, lq::Neuter, kDotComma, ",", "0\r\nnull", false },
        { "EmptyField", kEnglishUS, lq::Neuter, kDotComma, "", std::nullopt, false },
        { "BlankField", kEnglishUS, lq::Neuter, kDotComma, " \t ", std::nullopt, false },
        // Equal separators: the character groups thousands, as the key filter reads it.
        { "EqualSeparatorsGroupThousands", kEnglishUS, lq::Neuter, { ';', ';' }, "1;234;567",
            "1,234,567\r\n" + kMillionWords, true },
        { "EqualSeparatorsMisplaced", kEnglishUS, lq::Neuter, { ';', ';' }, "12;34",
            "12;34" + kMisplaced, false },
    }),
    rowName<ConvertRow>);

TEST(InputFormatForDisplay, GroupsWithLanguageSeparatorAndFlagsDifference)
{
    const lq::Idioma english = load(kEnglishUS);
    const lq::Idioma german = load(kGerman);

    const auto differs = lq::FormatForDisplay(" 1.234.567 ", english, kDotComma);
    EXPECT_EQ(differs.text, "1,234,567");
    EXPECT_TRUE(differs.formatsDiffer);

    const auto same = lq::FormatForDisplay("-1.234.567", german, kDotComma);
    EXPECT_EQ(same.text, "-1.234.567");
    EXPECT_FALSE(same.formatsDiffer);

    EXPECT_EQ(lq::FormatForDisplay("", german, kDotComma).text, "");
}

// Key filter.

// Types each character at the end of the field, as the user would, keeping
// those the filter lets in; control characters insert nothing.
std::string typeAtEnd(std::string field, const std::string& keys, Separators sep)
{
    for (char key : keys) {
        if (lq::InputKeyAccepted(field, field.size(), key, sep)
            && static_cast<unsigned char>(key) >= 32)
            field += key;
    }
    return field;
}

struct TypingRow {
    const char* name;
    Separators sep;
    const char* keys;
    const char* expected;
};

void PrintTo(const TypingRow& r, std::ostream* os) { *os << r.name << " <" << r.keys << ">"; }

class InputKeyTyping : public testing::TestWithParam<TypingRow> { };

TEST_P(InputKeyTyping, KeepsAcceptedKeys)
{
    EXPECT_EQ(typeAtEnd("", GetParam().keys, GetParam().sep), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, InputKeyTyping,
    testing::ValuesIn(std::vector<TypingRow> {
        { "SeparatorTooClose", kDotComma, "1.23.", "1.23" },
        { "SeparatorAfterGroup", kDotComma, "1.234.", "1.234." },
        { "SeparatorAfterLongRun", kDotComma, "1.2345678.", "1.2345678." },
        { "SecondDecimalRefused", kDotComma, "1,5,", "1,5" },
        { "MinusAnywhere", kDotComma, "-1-2-", "-1-2-" },
        { "LettersNeverGoIn", kDotComma, "1a2Bz ", "12" },
        { "SpaceAsThousand", { ' ', ',' }, "1 234 5 678", "1 234 5678" },
        { "EqualSeparatorsGroupThousands", { ';', ';' }, "1;234;567", "1;234;567" },
        { "EqualSeparatorsPlacementChecked", { ';', ';' }, "1;2;", "1;2" },
    }),
    rowName<TypingRow>);

struct KeyRow {
    const char* name;
    const char* field;
    std::size_t caret;
    char key;
    lq::KeyVerdict verdict;
};

void PrintTo(const KeyRow& r, std::ostream* os) { *os << r.name; }

class InputKeyFilter : public testing::TestWithParam<KeyRow> { };

TEST_P(InputKeyFilter, DecidesOneKey)
{
    const KeyRow& r = GetParam();
    EXPECT_EQ(lq::InputKeyVerdict(r.field, r.caret, r.key, kDotComma), r.verdict);
    EXPECT_EQ(lq::InputKeyAccepted(r.field, r.caret, r.key, kDotComma),
        r.verdict == lq::KeyVerdict::Accepted);
    // A refused key says why; an accepted or ignored one says nothing.
    const bool refused
        = r.verdict != lq::KeyVerdict::Accepted && r.verdict != lq::KeyVerdict::Ignored;
    EXPECT_EQ(lq::KeyRefusalText(r.verdict).empty(), !refused);
}

using lq::KeyVerdict;
INSTANTIATE_TEST_SUITE_P(Rows, InputKeyFilter,
    testing::ValuesIn(std::vector<KeyRow> {
        { "Backspace", "1.2", 3, '\b', KeyVerdict::Accepted },
        { "CtrlC", "12", 2, '\x03', KeyVerdict::Accepted },
        { "CtrlV", "12", 2, '\x16', KeyVerdict::Accepted },
        { "CtrlX", "12", 2, '\x18', KeyVerdict::Accepted },
        { "CtrlZUndoes", "12", 2, '\x1A', KeyVerdict::Accepted },
        { "CtrlYRedoes", "12", 2, '\x19', KeyVerdict::Accepted },
        { "CtrlASelectsAll", "12", 2, '\x01', KeyVerdict::Accepted },
        { "CtrlB", "12", 2, '\x02', KeyVerdict::Ignored },
        { "Enter", "12", 2, '\r', KeyVerdict::Ignored },
        { "Escape", "12", 2, '\x1B', KeyVerdict::Ignored },
        { "Letter", "12", 2, 'a', KeyVerdict::NotANumberKey },
        { "HighByte", "12", 2, '\xE9', KeyVerdict::NotANumberKey },
        { "NoSingleByteForm", "12", 2, '\0', KeyVerdict::NotANumberKey },
        { "ThousandMidTextGood", "1234567", 4, '.', KeyVerdict::Accepted },
        { "ThousandMidTextBad", "1.234567", 3, '.', KeyVerdict::MisplacedThousand },
        { "ThousandAtStart", "123", 0, '.', KeyVerdict::Accepted },
        { "CaretPastEndIsEnd", "1.234", 99, '.', KeyVerdict::Accepted },
        { "DecimalInEmptyField", "", 0, ',', KeyVerdict::Accepted },
        { "SecondDecimalBeforeFirst", "12,5", 0, ',', KeyVerdict::SecondDecimal },
    }),
    rowName<KeyRow>);

// Separator-field rules.

enum class Field { Thousand, Decimal };

struct FieldEvent {
    Field field;
    const char* text;
};

struct FieldsRow {
    const char* name;
    lq::SeparatorFields start;
    std::vector<FieldEvent> events;
    lq::SeparatorFields expected;
    std::vector<Reminder> reminders; // over all events, in order
};

void PrintTo(const FieldsRow& r, std::ostream* os) { *os << r.name; }

class InputSeparatorFields : public testing::TestWithParam<FieldsRow> { };

TEST_P(InputSeparatorFields, SettlesFieldsAndReminders)
{
    const FieldsRow& r = GetParam();
    lq::SeparatorFields fields = r.start;
    std::vector<Reminder> reminders;
    for (const FieldEvent& e : r.events) {
        auto change = e.field == Field::Thousand ? lq::ThousandFieldChange(fields, e.text)
                                                 : lq::DecimalFieldChange(fields, e.text);
        fields = change.fields;
        reminders.insert(reminders.end(), change.reminders.begin(), change.reminders.end());
    }
    EXPECT_EQ(fields.thousandText, r.expected.thousandText);
    EXPECT_EQ(fields.decimalText, r.expected.decimalText);
    EXPECT_EQ(fields.separators.thousand, r.expected.separators.thousand);
    EXPECT_EQ(fields.separators.decimal, r.expected.separators.decimal);
    EXPECT_EQ(fields.spaceLabelVisible, r.expected.spaceLabelVisible);
    EXPECT_EQ(reminders, r.reminders);
}

const lq::SeparatorFields kDotCommaFields { ".", ",", kDotComma, false };
const lq::SeparatorFields kCommaDotFields { ",", ".", kCommaDot, false };

INSTANTIATE_TEST_SUITE_P(Rows, InputSeparatorFields,
    testing::ValuesIn(std::vector<FieldsRow> {
        { "SeededAtStart", { "", "", kDotComma, false },
            { { Field::Thousand, "." }, { Field::Decimal, "," } }, kDotCommaFields, {} },
        { "EmptiedThousandIsSpaceLabelHidden", kDotCommaFields, { { Field::Thousand, "" } },
            { "", ",", { ' ', ',' }, false }, {} },
        { "TypedSpaceShowsLabel", kDotCommaFields,
            { { Field::Thousand, "" }, { Field::Thousand, " " } }, { " ", ",", { ' ', ',' }, true },
            {} },
        { "ThousandDotSwapsDecimal", kCommaDotFields, { { Field::Thousand, "." } }, kDotCommaFields,
            {} },
        { "DecimalCommaSwapsThousand", kCommaDotFields, { { Field::Decimal, "," } },
            kDotCommaFields, {} },
        { "SemicolonThousandThenDecimal", kDotCommaFields,
            { { Field::Thousand, ";" }, { Field::Decimal, ";" } },
            { ";", ";", { ';', ';' }, false }, { Reminder::ChangeThousand } },
        { "SemicolonDecimalThenThousand", kDotCommaFields,
            { { Field::Decimal, ";" }, { Field::Thousand, ";" } },
            { ";", ";", { ';', ';' }, false }, { Reminder::ChangeDecimal } },
        { "EmptiedDecimalKeepsSeparator", kDotCommaFields, { { Field::Decimal, "" } },
            { ".", "", kDotComma, false }, {} },
        // The decimal field shows its separator again, whose rule writes a space
        // into the emptied thousand field.
        { "EmptyingBothRefillsBoth", kDotCommaFields,
            { { Field::Decimal, "" }, { Field::Thousand, "" } }, { " ", ",", { ' ', ',' }, true },
            {} },
        // Both rules run and each finds the two equal.
        { "ClashWithEmptiedDecimalRemindsTwice", { ".", "", { '.', ';' }, false },
            { { Field::Thousand, ";" } }, { ";", ";", { ';', ';' }, false },
            { Reminder::ChangeDecimal, Reminder::ChangeThousand } },
        // The decimal rule cuts the thousand field to one character, which runs
        // the thousand rule once more.
        { "ClashWithLongerThousandRemindsThrice", { ".", "", { '.', ';' }, false },
            { { Field::Thousand, ";;" } }, { ";", ";", { ';', ';' }, false },
            { Reminder::ChangeDecimal, Reminder::ChangeThousand, Reminder::ChangeDecimal } },
        { "SameTextRunsNothing", { ".", "", { '.', ';' }, false }, { { Field::Thousand, "." } },
            { ".", "", { '.', ';' }, false }, {} },
    }),
    rowName<FieldsRow>);

TEST(InputReminders, Texts)
{
    EXPECT_EQ(lq::ReminderText(Reminder::ChangeDecimal), "Change the Decimal separator also");
    EXPECT_EQ(lq::ReminderText(Reminder::ChangeThousand), "Change the Thousand separator also");
}

} // namespace
