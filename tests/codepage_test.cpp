// Conversion between the engine's single bytes and UTF-8 at the program's
// edges.

#include "codepage.h"
#include "identities.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using lq::CodePage;

// Every byte of both code pages survives the trip to UTF-8 and back, also
// when it stands right after ASCII runs of every length around eight bytes.
TEST(CodePage, EveryByteRoundTripsWherever)
{
    for (CodePage cp : { CodePage::Windows1252, CodePage::Windows1250, CodePage::Esperanto }) {
        for (int b = 0; b < 256; ++b) {
            for (std::size_t run : { 0, 1, 7, 8, 9, 15, 16, 17 }) {
                const std::string bytes = std::string(run, 'a') + char(b) + std::string(run, 'z');
                EXPECT_EQ(lq::FromUtf8(lq::ToUtf8(bytes, cp), cp), bytes)
                    << "byte " << b << " after " << run;
            }
        }
    }
}

// The table-driven conversion against the code points one by one, on random
// texts of every length up to 40 appended to a string that holds some text.
TEST(CodePage, AppendsEachByteAsItsCodePoint)
{
    auto encode = [](std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    std::mt19937 random(5);
    for (CodePage cp : { CodePage::Windows1252, CodePage::Windows1250, CodePage::Esperanto }) {
        for (int i = 0; i < 4000; ++i) {
            std::string bytes(random() % 41, '\0');
            for (char& c : bytes)
                c = static_cast<char>(random() % 3 == 0 ? random() % 256 : 'a' + random() % 26);
            std::string expected = "head ";
            for (const char c : bytes)
                encode(expected, lq::ToUnicode(static_cast<unsigned char>(c), cp));
            std::string actual = "head ";
            lq::AppendUtf8(actual, bytes, cp);
            ASSERT_EQ(actual, expected);
        }
    }
}

TEST(CodePage, LettersOfEachCodePage)
{
    EXPECT_EQ(lq::ToUtf8("kett\xF5", CodePage::Windows1250), "kett\xC5\x91"); // o double acute
    EXPECT_EQ(lq::ToUtf8("kett\xF5", CodePage::Windows1252), "kett\xC3\xB5"); // o tilde
    EXPECT_EQ(lq::ToUtf8("\x80 \xA3", CodePage::Windows1252), "\xE2\x82\xAC \xC2\xA3");
    EXPECT_EQ(lq::CodePageForLanguage(9), CodePage::Windows1250);
    EXPECT_EQ(lq::CodePageForLanguage(15), CodePage::Windows1252);
}

// Esperanto's u with breve is the byte 0xFC (u with diaeresis in
// Windows-1252), its letters with circumflex ISO 8859-3's bytes, and only
// those bytes differ; files take Windows-1252.
TEST(CodePage, EsperantoHasItsOwnLetters)
{
    const auto eo = lq::CodePageForLanguage(lq::Index(lq::LanguageId::Esperanto));
    ASSERT_EQ(eo, CodePage::Esperanto);
    EXPECT_EQ(lq::ToUtf8("na\xFC", eo), "na\xC5\xAD");
    EXPECT_EQ(lq::ToUtf8("\xDC", eo), "\xC5\xAC");
    EXPECT_EQ(lq::FromUtf8("na\xC5\xAD \xC3\xBC", eo), "na\xFC ?");
    // ĉ ĝ ĥ ĵ ŝ Ĉ Ĝ Ĥ Ĵ Ŝ, and æ, which Esperanto's code page gives up for ĉ.
    const std::string circumflexed = "\xE6\xF8\xB6\xBC\xFE\xC6\xD8\xA6\xAC\xDE";
    const std::string utf8 = "\xC4\x89\xC4\x9D\xC4\xA5\xC4\xB5\xC5\x9D"
                             "\xC4\x88\xC4\x9C\xC4\xA4\xC4\xB4\xC5\x9C";
    EXPECT_EQ(lq::ToUtf8(circumflexed, eo), utf8);
    EXPECT_EQ(lq::FromUtf8(utf8 + "\xC3\xA6", eo), circumflexed + "?");
    const std::string own = circumflexed + "\xFC\xDC";
    for (int b = 0; b < 256; ++b) {
        if (own.find(static_cast<char>(b)) == std::string::npos) {
            EXPECT_EQ(lq::ToUnicode(static_cast<unsigned char>(b), eo),
                lq::ToUnicode(static_cast<unsigned char>(b), CodePage::Windows1252))
                << b;
        }
    }
    EXPECT_EQ(lq::FileCodePage(eo), CodePage::Windows1252);
    EXPECT_EQ(lq::FileCodePage(CodePage::Windows1250), CodePage::Windows1250);
}

// A character with no byte in the code page, and broken UTF-8, become the
// replacement, one for each; what follows is kept.
TEST(CodePage, UnmappedAndBrokenInputBecomeTheReplacement)
{
    const struct {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        { "12\xE2\x80\xAF"
          "345",
            "12?345" }, // narrow no-break space
        { "\xE4\xB8\x80"
          "1",
            "?1" }, // a CJK ideograph
        { "\xF0\x9F\x98\x80x", "?x" }, // outside the BMP
        { "a\xC3", "a?" }, // cut sequence at the end
        { "\xC0\xAF"
          "b",
            "??b" }, // overlong form
        { "\xED\xA0\x80"
          "c",
            "???c" }, // surrogate
        { std::string("x\0y", 3), std::string("x\0y", 3) }, // NUL is a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(lq::FromUtf8(c.utf8, CodePage::Windows1252), c.bytes) << c.utf8;
}

} // namespace
