// Languages and countries by their standard tags, and the tags themselves:
// each one names exactly one language or country.

#include "identities.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

using lq::CountryId;
using lq::LanguageId;

// Turns what LanguageByTag returns into an optional LanguageId, so each row's expected value
// compares with EXPECT_EQ directly; a lookup that finds nothing becomes nullopt.
std::optional<LanguageId> language(std::string_view tag)
{
    const auto l = lq::LanguageByTag(tag);
    return l ? std::optional<LanguageId>(LanguageId(*l)) : std::nullopt;
}

// Does the same for CountryByCode, giving an optional CountryId.
std::optional<CountryId> country(std::string_view code)
{
    const auto c = lq::CountryByCode(code);
    return c ? std::optional<CountryId>(CountryId(*c)) : std::nullopt;
}

// The rows show the rules of the lookup. Case is ignored, and an underscore parts the tag as a
// hyphen does. A script or region the table lacks falls back to the bare language. A tag that
// starts with the private-use part, or one that has no language part at all, finds nothing. A
// trailing hyphen after a known language still finds it.
TEST(Identities, LanguagesByTagAsLookupFindsThem)
{
    const struct {
        const char* tag;
        std::optional<LanguageId> found;
    } rows[] = {
        { "es", LanguageId::Spanish },
        { "ES", LanguageId::Spanish },
        { "pt-BR", LanguageId::PortugueseBr },
        { "pt_br", LanguageId::PortugueseBr },
        { "pt-PT", LanguageId::PortuguesePt },
        { "de-DE", LanguageId::German },
        { "de-Latn-AT", LanguageId::German },
        { "en", LanguageId::EnglishUS },
        { "en-US", LanguageId::EnglishUS },
        { "en-AU", LanguageId::EnglishUS }, // lookup falls back to "en"
        { "en-GB-oxendict", LanguageId::EnglishGB },
        { "ja", LanguageId::Japanese },
        { "ja-Latn-JP", LanguageId::Japanese },
        { "no-NO", LanguageId::Norwegian },
        { "nb", LanguageId::Norwegian },
        { "es-x-mx", LanguageId::Spanish }, // a private-use part is dropped whole
        { "pt", std::nullopt }, // two languages: neither is chosen
        { "pt-AO", std::nullopt },
        { "nn", std::nullopt },
        { "x-es", std::nullopt },
        { "spanish", std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "es-", LanguageId::Spanish },
    };
    for (const auto& row : rows)
        EXPECT_EQ(language(row.tag), row.found) << row.tag;
}

// Country codes match in any case. A code that is not in the table finds nothing, and so do codes
// of one or three letters, an empty code and a full name.
TEST(Identities, CountriesByCodeInAnyCase)
{
    EXPECT_EQ(country("DE"), CountryId::Germany);
    EXPECT_EQ(country("us"), CountryId::UnitedStates);
    EXPECT_EQ(country("GB"), CountryId::UnitedKingdom);
    EXPECT_EQ(country("CD"), CountryId::Congo); // zaires: the Democratic Republic
    EXPECT_EQ(country("NA"), CountryId::Namibia);
    for (const char* none : { "UK", "CG", "DEU", "D", "", "Germany" })
        EXPECT_EQ(country(none), std::nullopt) << none;
}

// Walks both tables, so each new row is checked without a test of its own. A tag shared by two
// languages, or a code shared by two countries, fails the insert into the set.
TEST(Identities, EveryTagNamesOneLanguageAndEveryCodeOneCountry)
{
    std::set<std::string> tags;
    for (const lq::LanguageIdentity& l : lq::kLanguageIdentities) {
        for (const std::string_view tag : { l.tag, l.shortTag }) {
            // A language may have an empty tag or short tag. It is skipped, because the empty
            // string finds no language and would fail the lookup check.
            if (tag.empty())
                continue;
            EXPECT_TRUE(tags.insert(std::string(tag)).second) << tag;
            EXPECT_EQ(language(tag), l.id) << tag;
        }
        EXPECT_EQ(lq::LanguageName(std::uint8_t(l.id)), l.name);
    }
    std::set<std::string> codes;
    for (const lq::CountryIdentity& c : lq::kCountryIdentities) {
        EXPECT_TRUE(codes.insert(std::string(c.code)).second) << c.code;
        // A code must be exactly two uppercase ASCII letters. Lookup accepts lowercase, but the
        // table itself must hold uppercase.
        EXPECT_TRUE(c.code.size() == 2
            && c.code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos)
            << c.code;
        EXPECT_EQ(country(c.code), c.id);
        EXPECT_EQ(lq::CountryName(std::uint8_t(c.id)), c.name);
    }
    // An index one past the last gives an empty name rather than failing.
    EXPECT_EQ(lq::LanguageName(lq::kLanguageCount), "");
    EXPECT_EQ(lq::CountryName(lq::kCountryCount), "");
}

} // namespace
