// The input layer and the digit checks it shares with the engine: placement
// and validity checks, grouping, the key filter and the separator-field
// rules. (A typed number's conversion is the strict reader's, checked against
// the verdict table by the engine's and the window logic's tests.)

#include "digits.h"
#include "input_rules.h"
#include "numwords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using lq::Reminder;
using lq::Separators;

// Each Separators pair is ordered thousand first, then decimal. For kDotComma that gives
// "1.234,5".
constexpr Separators kDotComma { '.', ',' };
constexpr Separators kCommaDot { ',', '.' };

// Uses each row's name as the suffix of its test name. The names must therefore be unique within a
// suite and consist of letters, digits and underscores.
template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// Placement and validity checks.

struct CheckRow {
    // This row type is shared by the placement suite and the complete-number suite.
    const char* name;
    const char* text;
    bool expected;
};

// Lets gtest print a failing row by its name and text. The angle brackets make leading and
// trailing blanks visible.
void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name << " <" << r.text << ">"; }

class InputPlacement : public testing::TestWithParam<CheckRow> { };

// After each separator at least three characters must come before the next separator or the end.
// More than three is allowed. For example, "1.23.456" fails because the first dot is followed by
// only "23", and "1234." fails because nothing follows its dot.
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

// The whole text must be one decimal number. It may have leading blanks, a sign, at most one
// point, and an exponent with an optional sign. Trailing blanks, inf, nan and hexadecimal are
// refused. The length is not limited, so a 23-digit number passes.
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

// Prints the text in angle brackets so blank separators and empty texts show in failures.
void PrintTo(const GroupRow& r, std::ostream* os) { *os << r.name << " <" << r.text << ">"; }

class InputGroupDigits : public testing::TestWithParam<GroupRow> { };

// Counts from the right and puts sep before every third digit. A leading minus stays outside the
// groups. With sixteen digits only four separators go in, leaving the head "1234" whole.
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

// Key filter.

// Types each character at the end of the field, as the user would, keeping
// those the filter lets in; control characters insert nothing.
std::string typeAtEnd(std::string field, const std::string& keys, Separators sep)
{
    // The caret is always at the end of the field. A key the filter accepts but that is below 32,
    // such as backspace, is not appended. This keeps the field to printable text.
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
    // Every row starts from an empty field.
    EXPECT_EQ(typeAtEnd("", GetParam().keys, GetParam().sep), GetParam().expected);
}

// Each refused key is dropped and typing goes on. For example, in "1 234 5 678" the space after
// "5" is refused because only one digit follows the previous space, so "5678" runs together. With
// equal separators, ';' is still placement-checked as a thousand separator.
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
    bool accepted;
};

void PrintTo(const KeyRow& r, std::ostream* os) { *os << r.name; }

class InputKeyFilter : public testing::TestWithParam<KeyRow> { };

// Checks one key at a caret inside a given field, always with dot thousand and comma decimal.
TEST_P(InputKeyFilter, DecidesOneKey)
{
    const KeyRow& r = GetParam();
    EXPECT_EQ(lq::InputKeyAccepted(r.field, r.caret, r.key, kDotComma), r.accepted);
}

// The rows show which keys are let in. Backspace, Ctrl+C, Ctrl+V and Ctrl+X are accepted; Ctrl+Z,
// Ctrl+A, Enter and bytes above 127 are refused. A separator is judged on the text it would make.
// Putting '.' at caret 4 of "1234567" gives "1234.567", which is well placed. Putting '.' at caret
// 3 of "1.234567" leaves only "23" after the first dot. A caret past the end counts as the end. A
// second decimal separator is refused even when it would go before the first.
INSTANTIATE_TEST_SUITE_P(Rows, InputKeyFilter,
    testing::ValuesIn(std::vector<KeyRow> {
        { "Backspace", "1.2", 3, '\b', true },
        { "CtrlC", "12", 2, '\x03', true },
        { "CtrlV", "12", 2, '\x16', true },
        { "CtrlX", "12", 2, '\x18', true },
        { "CtrlZ", "12", 2, '\x1A', false },
        { "CtrlA", "12", 2, '\x01', false },
        { "Enter", "12", 2, '\r', false },
        { "HighByte", "12", 2, '\xE9', false },
        { "ThousandMidTextGood", "1234567", 4, '.', true },
        { "ThousandMidTextBad", "1.234567", 3, '.', false },
        { "ThousandAtStart", "123", 0, '.', true },
        { "CaretPastEndIsEnd", "1.234", 99, '.', true },
        { "DecimalInEmptyField", "", 0, ',', true },
        { "SecondDecimalBeforeFirst", "12,5", 0, ',', false },
    }),
    rowName<KeyRow>);

// Separator-field rules.

enum class Field { Thousand, Decimal };

// One event is one edit of a field. It sets the whole text of the thousand field or the decimal
// field.
struct FieldEvent {
    Field field;
    const char* text;
};

struct FieldsRow {
    const char* name;
    lq::SeparatorFields start;
    std::vector<FieldEvent> events;
    lq::SeparatorFields expected;
    // The expected reminders are listed over all events together, in the order they were raised.
    std::vector<Reminder> reminders; // over all events, in order
};

void PrintTo(const FieldsRow& r, std::ostream* os) { *os << r.name; }

class InputSeparatorFields : public testing::TestWithParam<FieldsRow> { };

// The events are applied in order. The fields returned by one change are the input to the next,
// and the reminders from each change are appended in turn. Each of the five members is then
// compared on its own, so a failure names the member that differs.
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

// Both fields are filled and agree with their separators, and the space label is hidden.
const lq::SeparatorFields kDotCommaFields { ".", ",", kDotComma, false };
const lq::SeparatorFields kCommaDotFields { ",", ".", kCommaDot, false };

// Emptying the thousand field makes its separator a space but keeps the label hidden. Typing a
// space into it shows the label. Choosing in one field the separator the other field holds swaps
// the other field to the remaining character. A separator that is not one of the usual pair, such
// as ';', does not swap anything; the second field to take it raises a reminder to change the
// first.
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
        // A digit or a sign would make every number typed with it misread:
        // the field keeps its separator (the view shows its text again).
        { "ThousandRefusesADigit", kCommaDotFields, { { Field::Thousand, "7" } }, kCommaDotFields,
            {} },
        { "DecimalRefusesASign", kCommaDotFields,
            { { Field::Decimal, "-" }, { Field::Decimal, "+" } }, kCommaDotFields, {} },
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

// The reminder texts are checked word for word.
TEST(InputReminders, Texts)
{
    EXPECT_EQ(lq::ReminderText(Reminder::ChangeDecimal), "Change the Decimal separator also");
    EXPECT_EQ(lq::ReminderText(Reminder::ChangeThousand), "Change the Thousand separator also");
}

} // namespace
