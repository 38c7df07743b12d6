// The library's public interface as a program uses it, through the shared
// library: languages and countries found by index, name and tag; words,
// amounts and translations in UTF-8; every refusal an Error of its kind that
// names the input.

#include <lexiquanta/lexiquanta.h>

#include "typed_verdicts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

using lexiquanta::Country;
using lexiquanta::Error;
using lexiquanta::Gender;
using lexiquanta::Language;
using lexiquanta::Separators;
using Kind = lexiquanta::Error::Kind;

// The kind of Error that a call throws, or nothing when it returns.
template <typename Call> std::optional<Kind> thrown(Call call, std::string* what = nullptr)
{
    // Only lexiquanta::Error is caught here, so any other exception leaves thrown() and fails the
    // test that called it.
    try {
        call();
    } catch (const Error& e) {
        // The message is stored only when the caller passes a string, and only on a throw; after a
        // call that returns, the caller's string keeps whatever it held before.
        if (what)
            *what = e.what();
        return e.kind();
    }
    return std::nullopt;
}

// Lookups by name or tag accept lower case and an underscore for the hyphen, as the rows "english
// (gb)" and "pt_pt" show, and resolve to the same index as the canonical spelling.
TEST(Library, FindsLanguagesByIndexNameAndTag)
{
    const struct {
        const char* named;
        int index;
    } rows[] = {
        { "Spanish", 15 },
        { "english (gb)", 3 },
        { "es", 15 },
        { "pt-BR", 13 },
        { "pt_pt", 14 },
        { "de-AT", 8 },
        { "en", 4 },
        { "ja", 11 },
        { "no", 12 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Language::named(row.named).index(), row.index) << row.named;
    EXPECT_EQ(Language::at(13).name(), "Portuguese (Br)");
    EXPECT_EQ(Language::at(13).tag(), "pt-BR");
    // all() lists every language at its index.
    for (std::size_t i = 0; i < Language::all().size(); ++i)
        EXPECT_EQ(Language::all()[i], Language::at(static_cast<int>(i)));
    // A bare "pt" is refused although "pt-BR" and "pt_pt" resolve, so a tag is not matched by its
    // prefix; "15" is refused, so a digit string is never taken as an index.
    for (const char* unknown : { "klingon", "pt", "15", "" })
        EXPECT_EQ(thrown([&] { Language::named(unknown); }), Kind::UnknownLanguage) << unknown;
    // Both bounds are checked: one below zero and one past the last valid index, all().size().
    for (const int index : { -1, static_cast<int>(Language::all().size()) })
        EXPECT_EQ(thrown([&] { Language::at(index); }), Kind::UnknownLanguage) << index;
}

TEST(Library, FindsCountriesByIndexNameAndCode)
{
    EXPECT_EQ(Country::named("DE").name(), "Germany");
    EXPECT_EQ(Country::named("united states").code(), "US");
    EXPECT_EQ(Country::named("Congo").code(), "CD");
    EXPECT_EQ(Country::at(0).language().name(), "Catalan"); // Andorra
    EXPECT_EQ(Country::named("GB").symbol(), "\u00A3");
    EXPECT_EQ(Country::named("JP").symbol(), "\u00A5");
    // Separators come back as char32_t code points, so a Swiss apostrophe compares with U'\''.
    EXPECT_EQ(Country::named("CH").thousandSeparator(), U'\'');
    EXPECT_EQ(Country::named("CH").decimalSeparator(), U'.');
    EXPECT_EQ(Language::named("fr").thousandSeparator(), U' ');
    for (std::size_t i = 0; i < Country::all().size(); ++i)
        EXPECT_EQ(Country::all()[i], Country::at(static_cast<int>(i)));
    // "UK" is refused while "GB" resolves, so only the codes the library holds are found.
    for (const char* unknown : { "UK", "atlantis", "92" })
        EXPECT_EQ(thrown([&] { Country::named(unknown); }), Kind::UnknownCountry) << unknown;
    EXPECT_EQ(
        thrown([] { Country::at(static_cast<int>(Country::all().size())); }), Kind::UnknownCountry);
}

TEST(Library, WordsOfValuesInUtf8)
{
    const struct {
        const char* language;
        Gender gender;
        std::int64_t value;
        const char* words;
    } rows[] = {
        { "es", Gender::Feminine, 21000, "veinti\u00FAn mil" },
        { "es", Gender::Feminine, 1'001'000'000, "mil un millones" },
        { "hu", Gender::Neuter, 2, "kett\u0151" },
        { "ja", Gender::Neuter, -5, "mainasu go" },
        { "fr", Gender::Neuter, 0, "z\u00E9ro" },
        { "de", Gender::Neuter, -1'000'000, "minus eine million" },
        { "eo", Gender::Neuter, 99, "na\u016Ddek na\u016D" },
        { "en-US", Gender::Masculine, -999'999'999'999'999,
            "minus nine hundred ninety-nine trillion nine hundred ninety-nine billion nine "
            "hundred ninety-nine million nine hundred ninety-nine thousand nine hundred "
            "ninety-nine" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Language::named(row.language).words(row.value, row.gender), row.words)
            << row.language << " " << row.value;

    // appendWords adds to the end of the string it is given and keeps what was already there,
    // unlike words, which returns a new string.
    std::string batch = "1: ";
    const Language english = Language::named("en");
    english.appendWords(batch, 1);
    batch += ", 2: ";
    english.appendWords(batch, 2);
    EXPECT_EQ(batch, "1: one, 2: two");

    std::string what;
    // 10^15 is one past the largest accepted magnitude; the message quotes the input and gives the
    // limit grouped with commas.
    EXPECT_EQ(thrown([&] { english.words(1'000'000'000'000'000); }, &what), Kind::OutOfRange);
    EXPECT_EQ(what,
        "\"1000000000000000\": Not converted - a valid integer is less than or equal to "
        "999,999,999,999,999");
    // INT64_MIN is refused as out of range, just as 10^15 is, while -999,999,999,999,999 is
    // accepted by the table above.
    EXPECT_EQ(thrown([&] { english.words(INT64_MIN); }), Kind::OutOfRange);
    // 3 lies outside the enumerators the tests use, so it is refused as InvalidGender rather than
    // treated as one of them.
    EXPECT_EQ(thrown([&] { english.words(1, Gender(3)); }), Kind::InvalidGender);
}

// The same verdicts as the command-line tool and the Python module.
TEST(Library, EveryFrontEndsVerdictTable)
{
    // A "-" field in the verdict table means no separator is given, which is passed as 0;
    // otherwise only the field's first byte becomes the code point.
    const auto separator = [](const std::string& field) -> char32_t {
        return field == "-" ? 0 : static_cast<unsigned char>(field.at(0));
    };
    const char* const names[] = { "!misplaced", "!invalid", "!range", "!subunits" };
    for (const lq::test::Verdict& row : lq::test::ReadVerdicts()) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": \"" + row.typed + "\"");
        const Separators sep { separator(row.thousand), separator(row.decimal) };
        std::string got;
        std::string what;
        const std::optional<Kind> kind = thrown(
            [&] {
                // Rows of kind "amount" go through a Country, which also echoes the amount as it
                // is shown; every other row goes through a Language in the neuter gender.
                if (row.kind == "amount") {
                    const lexiquanta::Amount a = Country::named(row.choice).amount(row.typed, sep);
                    EXPECT_EQ(a.shown, row.echo);
                    got = a.words;
                } else {
                    got = Language::named(row.choice).words(row.typed, Gender::Neuter, sep);
                }
            },
            &what);
        // A result starting with '!' marks a row that must be refused; any other result is the
        // exact words expected.
        if (row.result.front() != '!') {
            EXPECT_EQ(kind, std::nullopt) << what;
            EXPECT_EQ(got, row.result);
            continue;
        }
        ASSERT_TRUE(kind.has_value());
        ASSERT_LT(static_cast<int>(*kind), 4);
        EXPECT_EQ(names[static_cast<int>(*kind)], row.result);
        // rfind with position 0 is a prefix test: the message must start with the quoted input
        // followed by a colon and a space.
        EXPECT_EQ(what.rfind("\"" + row.typed + "\": ", 0), 0u) << what;
    }
}

TEST(Library, RefusalsNameTheInputAndTheProgramsMessage)
{
    const Language english = Language::named("en");
    const Country us = Country::named("US");
    const struct {
        std::function<void()> call;
        Kind kind;
        const char* what;
    } rows[] = {
        { [&] { english.words("12-3"); }, Kind::NotValidInteger,
            "\"12-3\": is not a valid integer" },
        { [&] { english.words("1\u04162"); }, Kind::NotValidInteger,
            "\"1\u04162\": is not a valid integer" },
        { [&] { english.words("12,34"); }, Kind::MisplacedThousandSeparator,
            "\"12,34\": Misplaced Thousand separator" },
        { [&] { us.amount("12.345"); }, Kind::TooManySubunitDigits,
            "\"12.345\": Not converted - at most 2 digits after the decimal separator" },
        { [&] { Country::named("Bolivia").amount("1,0005"); }, Kind::TooManySubunitDigits,
            "\"1,0005\": Not converted - at most 3 digits after the decimal separator" },
        { [&] {
             // A digit cannot be a separator, since it could not be told apart from the number's
             // own digits.
             english.words("5", Gender::Neuter, Separators { U'5', 0 });
         },
            Kind::InvalidSeparators, nullptr },
        { [&] {
             // The thousand and decimal separators may not be the same character.
             english.words("5", Gender::Neuter, Separators { U';', U';' });
         },
            Kind::InvalidSeparators, nullptr },
        { [&] {
             // U+202F is outside Windows-1252, so it is refused with a message that names the code
             // point.
             english.words("5", Gender::Neuter, Separators { U'\u202F', 0 });
         },
            Kind::InvalidSeparators,
            "U+202F cannot separate the digits of a number: a separator is one Windows-1252 "
            "character other than a digit or a sign" },
        { [&] {
             // A sign cannot be a separator either, and translate checks its separators just as
             // words does.
             english.translate("5", Gender::Neuter, Separators { 0, U'-' });
         },
            Kind::InvalidSeparators, nullptr },
    };
    // A row whose what is null is checked only for its kind, not for its message.
    for (const auto& row : rows) {
        std::string what;
        EXPECT_EQ(thrown(row.call, &what), row.kind) << what;
        if (row.what) {
            EXPECT_EQ(what, row.what);
        }
    }
}

TEST(Library, SeparatorsDefaultToTheOwnAndMakeWayForEachOther)
{
    const Language english = Language::named("en");
    // With no separators given, English reads "," as the thousand separator.
    EXPECT_EQ(english.words("1,234"), "one thousand two hundred thirty-four");
    // "." given as the thousand separator turns the decimal one into ",".
    EXPECT_EQ(english.words("1.234,00", Gender::Neuter, Separators { U'.', 0 }),
        "one thousand two hundred thirty-four");
    EXPECT_EQ(Language::named("fr").words("1 234"), "mille deux cent trente-quatre");
    // U+00A0 is a Windows-1252 character, so it is accepted although it is not ASCII.
    EXPECT_EQ(english.words("1\u00A0234", Gender::Neuter, Separators { U'\u00A0', 0 }),
        "one thousand two hundred thirty-four");
    EXPECT_EQ(Country::named("DE").amount("1.234,50").words,
        "eintausendzweihundertvierunddrei\u00DFig euro und f\u00FCnfzig cent");
}

TEST(Library, TranslatesEveryNumberOfAText)
{
    // Each number found in the text yields its digits, its words and an empty line, all ended by
    // CRLF; with German separators "1.234" is one number, and the "5" after ", " is a separate
    // one.
    EXPECT_EQ(Language::named("de").translate("Pay 1.234 now, 5"),
        "1.234\r\neintausendzweihundertvierunddrei\u00DFig\r\n\r\n5\r\nf\u00FCnf\r\n\r\n");
    // A Country translates a number as an amount in its currency, here 12,5 as euros with 50
    // céntimos.
    EXPECT_EQ(Country::named("ES").translate("x 12,5 \u20AC"),
        "12,5\r\ndoce euros, con cincuenta c\u00E9ntimos\r\n\r\n");
    // A NUL is a character of the text, which only ends a number.
    EXPECT_EQ(Language::named("en").translate(std::string_view("7\0"
                                                               "8",
                  3)),
        "7\r\nseven\r\n\r\n8\r\neight\r\n\r\n");
    // A text with no numbers yields a fixed message instead of an empty string.
    EXPECT_EQ(Language::named("en").translate("none"), "The clipboard does not contain numbers.");
}

TEST(Library, VersionOfTheBuild)
{
    // The version string is the build's macro, and it begins with major.minor.patch followed by a
    // further dot.
    EXPECT_EQ(lexiquanta::version(), LEXIQUANTA_VERSION_STRING);
    EXPECT_EQ(lexiquanta::version().rfind(std::to_string(LEXIQUANTA_VERSION_MAJOR) + "."
                      + std::to_string(LEXIQUANTA_VERSION_MINOR) + "."
                      + std::to_string(LEXIQUANTA_VERSION_PATCH) + ".",
                  0),
        0u);
}

} // namespace
