// The choices shared by the programs: names and indexes of languages, genders
// and countries as a user types them, separators, and the records a country
// stands for.

#include "choices.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

TEST(Choices, LanguagesByNameInAnyCaseByIndexOrByTag)
{
    // Names match in any case, a decimal string is taken as the index, and a tag such as "es" or
    // "pt-BR" is accepted; all three routes to Spanish give 15.
    EXPECT_EQ(lq::ParseLanguage("spanish"), 15);
    EXPECT_EQ(lq::ParseLanguage("ENGLISH (GB)"), 3);
    EXPECT_EQ(lq::ParseLanguage("Portuguese (Br)"), 13);
    EXPECT_EQ(lq::ParseLanguage("0"), 0);
    EXPECT_EQ(lq::ParseLanguage("16"), 16);
    EXPECT_EQ(lq::ParseLanguage("es"), 15);
    EXPECT_EQ(lq::ParseLanguage("pt-BR"), 13);
    // Refused: the index one past the last, a negative number, a prefix of a name, a name that
    // matches no full entry, the empty string, and digits followed by a letter.
    for (const std::string& refused : { std::to_string(lq::kLanguageCount), std::string("-1"),
             std::string("span"), std::string("english"), std::string(), std::string("1x") })
        EXPECT_EQ(lq::ParseLanguage(refused), std::nullopt) << refused;
}

TEST(Choices, GendersAndCountries)
{
    EXPECT_EQ(lq::ParseGender("Feminine"), lq::Feminine);
    EXPECT_EQ(lq::ParseGender("neuter"), lq::Neuter);
    // Genders are read by index as well as by name; "3" lies past the last one and "plural" names
    // none.
    EXPECT_EQ(lq::ParseGender("1"), lq::Masculine);
    EXPECT_EQ(lq::ParseGender("3"), std::nullopt);
    EXPECT_EQ(lq::ParseGender("plural"), std::nullopt);

    EXPECT_EQ(lq::ParseCountry("spain"), 77);
    EXPECT_EQ(lq::ParseCountry("DE"), 35);
    // The names as mended and as earlier releases spelt them.
    const std::uint8_t vincent = lq::Index(lq::CountryId::StVincentAndGrenadines);
    // Every accepted spelling, in either case, and the tag VC must reach the same index.
    for (const char* name : { "St. Vincent and the Grenadines", "st. vincent and the grenadines",
             "St. Vicent and Grenadines", "st. vicent and grenadines", "VC" })
        EXPECT_EQ(lq::ParseCountry(name), vincent) << name;
    EXPECT_EQ(lq::ParseCountry("Guinea Bissau"), lq::ParseCountry("Guinea-Bissau"));
    EXPECT_EQ(lq::ParseCountry("El salvador"), lq::Index(lq::CountryId::ElSalvador));
    EXPECT_EQ(lq::ParseCountry("92"), 92);
    EXPECT_EQ(lq::ParseCountry(std::to_string(lq::kCountryCount)), std::nullopt);
    EXPECT_EQ(lq::ParseCountry("atlantis"), std::nullopt);
    // Only the listed tags are accepted, and "UK" is not one of them.
    EXPECT_EQ(lq::ParseCountry("UK"), std::nullopt);
}

TEST(Choices, SeparatorsAreOneWindows1252Character)
{
    EXPECT_EQ(lq::ParseSeparator("."), '.');
    EXPECT_EQ(lq::ParseSeparator(" "), ' ');
    // The argument is UTF-8 and the result is the Windows-1252 byte: U+00A0 becomes 0xA0, and the
    // euro sign's three bytes become 0x80.
    EXPECT_EQ(lq::ParseSeparator("\xC2\xA0"), '\xA0'); // no-break space
    EXPECT_EQ(lq::ParseSeparator("\xE2\x82\xAC"), '\x80'); // euro sign
    // Refused: nothing, two characters, a character with no Windows-1252 byte, and a lead byte
    // with no continuation.
    for (const char* refused : { "", "ab", "\xE4\xB8\xAD" /* a CJK character */, "\xC2" })
        EXPECT_EQ(lq::ParseSeparator(refused), std::nullopt) << refused;
    // Any character is one, but numbers are not typed with digits or signs
    // between their groups.
    EXPECT_EQ(lq::ParseSeparator("7"), '7');
    // The typed variant accepts what ParseSeparator accepts, but it also refuses digits and the
    // signs - and +.
    EXPECT_EQ(lq::ParseTypedSeparator("'"), '\'');
    for (const char* refused : { "", "ab", "0", "7", "-", "+" })
        EXPECT_EQ(lq::ParseTypedSeparator(refused), std::nullopt) << refused;
}

TEST(Choices, InputSeparatorsDefaultToTheChosenOnesAndNeverCoincide)
{
    const lq::Separators german { '.', ',' };
    const lq::Separators french { ' ', ',' };
    struct Case {
        std::optional<char> thousand, decimal;
        lq::Separators own;
        std::optional<lq::Separators> expected;
    };
    // When only one separator is given and it equals the other one of own, own's pair is swapped.
    // For example, a typed thousand ',' against German's decimal ',' leaves '.' as the decimal. A
    // blank has no partner, and two equal separators are refused.
    const Case cases[] = {
        { {}, {}, german, german },
        { '\'', {}, german, lq::Separators { '\'', ',' } },
        { ',', {}, german, lq::Separators { ',', '.' } }, // the decimal swapped away
        { {}, '.', german, lq::Separators { ',', '.' } }, // the thousand swapped away
        { {}, ' ', french, std::nullopt }, // a blank has no other
        { ';', ';', german, std::nullopt },
        { '.', '.', german, std::nullopt },
        { ' ', '.', french, lq::Separators { ' ', '.' } },
    };
    for (const Case& c : cases) {
        const std::optional<lq::Separators> got = lq::InputSeparators(c.thousand, c.decimal, c.own);
        // Asserted first so that expected is dereferenced only when it holds a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->thousand, c.expected->thousand);
            EXPECT_EQ(got->decimal, c.expected->decimal);
        }
    }
}

TEST(Choices, ACountryBringsTheRecordOfItsLanguage)
{
    lq::Pais andorra {};
    lq::Idioma words {};
    // One call fills both the country record and the record of the language that country names.
    lq::LoadCountry(andorra, words, 0);
    EXPECT_STREQ(andorra.Symbol, "EUR");
    EXPECT_EQ(words.Id, 0); // Catalan
    // Passing a country selects amounts; without one, the target is integers for the clipboard.
    EXPECT_EQ(
        lq::ClipboardTarget(words, lq::Neuter, &andorra).kind, lq::BatchTarget::Kind::Amounts);
    EXPECT_EQ(lq::ClipboardTarget(words, lq::Feminine, nullptr).kind,
        lq::BatchTarget::Kind::ClipboardIntegers);

    // A copy taken before the failing load shows that the throw leaves both records unchanged.
    const lq::Pais before = andorra;
    EXPECT_THROW(lq::LoadCountry(andorra, words, lq::kCountryCount), std::out_of_range);
    EXPECT_EQ(std::string(andorra.Symbol), before.Symbol);
    EXPECT_EQ(words.Id, 0);
}

} // namespace
