// The strict reading of a typed number: the verdict table that the
// command-line tool and the Python module are checked against too, and what
// the reading gives a caller besides the words.

#include "choices.h"
#include "codepage.h"
#include "idioma.h"
#include "pais.h"
#include "scripting.h"
#include "typed_number.h"
#include "typed_verdicts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using lq::Separators;
using lq::TypedError;

// A "-" in a separator column means no separator was given, so InputSeparators falls back to the
// record's own; any other field is read by ParseTypedSeparator.
std::optional<char> given(const std::string& field)
{
    if (field == "-")
        return std::nullopt;
    return lq::ParseTypedSeparator(field);
}

// Turns each refusal into the "!" marker that the verdict table writes in its result column. None
// gives an empty string, so it never equals a "!" row, and "?" is only reached for a value outside
// the switch.
std::string errorName(TypedError error)
{
    switch (error) {
    case TypedError::None:
        return "";
    case TypedError::MisplacedThousandSeparator:
        return "!misplaced";
    case TypedError::NotValidInteger:
        return "!invalid";
    case TypedError::OutOfRange:
        return "!range";
    case TypedError::TooManySubunitDigits:
        return "!subunits";
    }
    return "?";
}

TEST(TypedNumber, EveryFrontEndsVerdictTable)
{
    const std::vector<lq::test::Verdict> rows = lq::test::ReadVerdicts();
    // An unreadable or missing file yields zero rows, and the loop alone would then pass, so a
    // minimum row count is asserted first.
    ASSERT_GT(rows.size(), 50u);
    for (const lq::test::Verdict& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": \"" + row.typed + "\"");
        const bool isAmount = row.kind == "amount";
        const lq::Pais* country = nullptr;
        const lq::Idioma* lang;
        // An amount takes both its language and its own separators from the country record; an
        // integer takes them from the language record. value() throws when the choice names
        // nothing known.
        if (isAmount) {
            country = &lq::CountryRecord(lq::ParseCountry(row.choice).value());
            lang = &lq::LanguageRecord(country->Language);
        } else {
            lang = &lq::LanguageRecord(lq::ParseLanguage(row.choice).value());
        }
        const Separators own = isAmount ? Separators { country->ThousandSep, country->DecimalSep }
                                        : Separators { lang->ThousandSep, lang->DecimalSep };
        // Separators written in the row override the record's own, and every row must still yield
        // a usable pair.
        const std::optional<Separators> sep
            = lq::InputSeparators(given(row.thousand), given(row.decimal), own);
        ASSERT_TRUE(sep.has_value());

        // The table is UTF-8 but the engine reads Windows-1252 bytes, so the typed text is
        // converted in. The words come back out through the language's code page, while the echo
        // always comes back through Windows-1252.
        const lq::TypedAnswer answer = isAmount
            ? lq::ConvertTypedAmount(lq::ToWindows1252(row.typed).bytes, *country, *lang, *sep)
            : lq::ConvertTypedInteger(lq::ToWindows1252(row.typed).bytes, *lang, lq::Neuter, *sep);
        const lq::CodePage cp = lq::CodePageForLanguage(lang->Id);
        // A refusal still fills words, with a parenthesised message instead of numbers.
        if (row.result.front() == '!') {
            EXPECT_EQ(errorName(answer.error), row.result);
            EXPECT_EQ(answer.words.front(), '(');
        } else {
            EXPECT_TRUE(answer.ok()) << errorName(answer.error);
            EXPECT_EQ(lq::ToUtf8(answer.echo, lq::CodePage::Windows1252), row.echo);
            EXPECT_EQ(lq::ToUtf8(answer.words, cp), row.result);
        }
        if (!isAmount) {
            // Words alone are the same words, or the same refusal.
            std::string words;
            EXPECT_EQ(
                lq::TypedIntegerWords(words, row.typed, *lang, lq::Neuter, *sep), answer.error);
            EXPECT_EQ(words, answer.words);
        }
    }
}

TEST(TypedNumber, MessagesOfTheRefusals)
{
    EXPECT_EQ(lq::TypedErrorMessage(TypedError::MisplacedThousandSeparator),
        "(Misplaced Thousand separator)");
    EXPECT_EQ(lq::TypedErrorMessage(TypedError::NotValidInteger), "(is not a valid integer)");
    EXPECT_EQ(lq::TypedErrorMessage(TypedError::OutOfRange),
        "(Not converted - a valid integer is less than or equal to 999,999,999,999,999)");
    // The count given is the subunit limit that the message names.
    EXPECT_EQ(lq::TypedErrorMessage(TypedError::TooManySubunitDigits, 3),
        "(Not converted - at most 3 digits after the decimal separator)");
    const lq::Pais& bolivia = lq::CountryRecord(11);
    // With '.' for thousands and ',' for decimals, "1,0005" has four digits after the decimal
    // separator, one more than the three the message allows.
    EXPECT_EQ(lq::ConvertTypedAmount(
                  "1,0005", bolivia, lq::LanguageRecord(bolivia.Language), Separators { '.', ',' })
                  .words,
        "(Not converted - at most 3 digits after the decimal separator)");
}

TEST(TypedNumber, WhatTheReadingGives)
{
    // The surrounding blanks are dropped. The fraction keeps its trailing zero as typed, and whole
    // keeps the sign even though the value is 0.
    const lq::TypedNumber amount = lq::ReadTypedAmount(" -0.070 ", Separators {}, 3);
    EXPECT_EQ(amount.error, TypedError::None);
    EXPECT_EQ(amount.whole, "-0");
    EXPECT_EQ(amount.value, 0);
    EXPECT_TRUE(amount.hasDecimal);
    EXPECT_EQ(amount.fraction, "070");

    // The separators are removed but the leading zeros stay in whole: "-001,234,567" gives
    // "-001234567" and the value -1234567.
    const lq::TypedNumber integer = lq::ReadTypedInteger("-001,234,567", Separators {});
    EXPECT_EQ(integer.whole, "-001234567");
    EXPECT_EQ(integer.value, -1234567);
    EXPECT_FALSE(integer.hasDecimal);

    // Two equal separators: the character is a thousand separator.
    EXPECT_EQ(lq::ReadTypedInteger("1;234", Separators { ';', ';' }).value, 1234);
    // A one-digit group after a thousand separator is refused; it is not read as a decimal.
    EXPECT_EQ(lq::ReadTypedInteger("1;2", Separators { ';', ';' }).error,
        TypedError::MisplacedThousandSeparator);
}

TEST(TypedNumber, TheEchoTellsWhenTheFormatsDiffer)
{
    const lq::Idioma& german = lq::LanguageRecord(8);
    // The flag is set only when a number is read with separators other than German's own. "1,2" is
    // refused as misplaced, like "1;2" above, and a refusal does not set it.
    EXPECT_FALSE(lq::ConvertTypedInteger("1.234", german, lq::Neuter, { '.', ',' }).formatsDiffer);
    EXPECT_TRUE(lq::ConvertTypedInteger("1,234", german, lq::Neuter, { ',', '.' }).formatsDiffer);
    EXPECT_FALSE(lq::ConvertTypedInteger("1,2", german, lq::Neuter, { ',', '.' }).formatsDiffer);
}

} // namespace
