// The pane's saved files: which form a name asks for, the plain text's bytes
// in the pane's code page, and the RTF document, by its bytes and as an RTF
// reader shows it.

#include "pane_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include <unistd.h>

namespace {

using lq::CodePage;
using lq::PaneFileFormat;

const lq::PaneColor kBlack = lq::PaneColor::rgb(0, 0, 0);

lq::PaneFile Plain(std::string_view text, CodePage cp = CodePage::Windows1252)
{
    return lq::PaneFileContents(text, {}, kBlack, cp, PaneFileFormat::PlainText);
}

std::string Rtf(std::string_view text, const lq::PaneFont& font = {}, lq::PaneColor color = kBlack,
    CodePage cp = CodePage::Windows1252)
{
    return lq::PaneFileContents(text, font, color, cp, PaneFileFormat::Rtf).bytes;
}

TEST(PaneFile, TheExtensionChoosesTheForm)
{
    const std::pair<const char*, PaneFileFormat> cases[] = {
        { "result.rtf", PaneFileFormat::Rtf },
        { "/tmp/RESULT.RTF", PaneFileFormat::Rtf },
        { "result.Rtf", PaneFileFormat::PlainText },
        { "result.txt", PaneFileFormat::PlainText },
        { "result", PaneFileFormat::PlainText },
        { "old.rtf/result", PaneFileFormat::PlainText },
        { "result.rtf.txt", PaneFileFormat::PlainText },
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(lq::PaneFileFormatFor(name), format) << name;
}

// A name without an extension takes the one of the type the dialog showed.
TEST(PaneFile, ANameWithoutExtensionTakesTheShownTypes)
{
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        { "pane", 0, "pane.rtf" },
        { "pane", 1, "pane.TXT" },
        { "pane", 2, "pane.TXT" },
        { "pane", 9, "pane.TXT" },
        { "old.d/pane", 0, "old.d/pane.rtf" },
        { "pane.txt", 0, "pane.txt" },
        { "pane.RTF", 1, "pane.RTF" },
    };
    for (const auto& [typed, shown, written] : cases)
        EXPECT_EQ(lq::PaneSaveName(typed, shown), written) << typed << " " << shown;
    EXPECT_EQ(lq::PaneFileFormatFor(lq::PaneSaveName("pane", 0)), PaneFileFormat::Rtf);
}

TEST(PaneFile, PlainTextIsTheCodePagesBytesEveryLineEndedByCrLf)
{
    struct Case {
        const char* text;
        CodePage cp;
        const char* bytes;
        std::size_t replaced;
    };
    const Case cases[] = {
        { "16\ndiecis\u00e9is\n\n1.000.016\r\nun mill\u00f3n", CodePage::Windows1252,
            "16\r\ndiecis\xE9is\r\n\r\n1.000.016\r\nun mill\xF3n\r\n", 0 },
        { "2\nkett\u0151\n", CodePage::Windows1250, "2\r\nkett\xF5\r\n", 0 },
        { "7\nseven\n\n", CodePage::Windows1252, "7\r\nseven\r\n\r\n", 0 },
        { "1\u00a0000\t\u20ac", CodePage::Windows1252,
            "1\xA0"
            "000\t\x80\r\n",
            0 },
        { "", CodePage::Windows1252, "", 0 },
        { "\n", CodePage::Windows1252, "\r\n", 0 },
        // Characters the code page cannot hold become "?", and are counted.
        { "\u20ac \u4e2d \u0151 \u03a9", CodePage::Windows1252, "\x80 ? ? ?\r\n", 3 },
        { "kett\u0151", CodePage::Windows1252, "kett?\r\n", 1 },
        { "bad \xFF byte", CodePage::Windows1252, "bad ? byte\r\n", 1 },
    };
    for (const Case& c : cases) {
        const lq::PaneFile file = Plain(c.text, c.cp);
        EXPECT_EQ(file.bytes, c.bytes) << c.text;
        EXPECT_EQ(file.replaced, c.replaced) << c.text;
    }
}

TEST(PaneFile, TheQuestionCountsTheReplacedCharacters)
{
    EXPECT_EQ(lq::ReplacedCharactersQuestion(1, CodePage::Windows1252),
        "1 character of the text has no place in a plain text file in Windows-1252 and will "
        "become \"?\".\nAn RTF file keeps every character.\n\nSave the plain text file anyway?");
    EXPECT_EQ(lq::ReplacedCharactersQuestion(3, CodePage::Windows1250).substr(0, 80),
        "3 characters of the text have no place in a plain text file in Windows-1250 and ");
}

TEST(PaneFile, RtfHeaderFontAndEscapes)
{
    lq::PaneFont font;
    font.name = "Arial";
    font.pointSize = 10.5;
    const std::string rtf = Rtf(
        "kett\u0151\tx\r\n5 {a\\b}\n", font, lq::PaneColor::rgb(0, 0, 255), CodePage::Windows1250);
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(rtf,
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
        "\\pard\\plain\\f0\\fs21\\cf1 kett\\'f5\\tab x\\par\r\n5 "
        "\\{a\\\\b\\}\\par\r\n\\par\r\n}\r\n");
    EXPECT_NE(
        Rtf("x").find("\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "), std::string::npos);
}

TEST(PaneFile, RtfKeepsTheFontsStyle)
{
    lq::PaneFont font;
    EXPECT_NE(Rtf("x", font).find("\\fs20\\cf1 x\\par"), std::string::npos);
    font.bold = font.italic = font.underline = font.strikeOut = true;
    EXPECT_NE(Rtf("x", font).find("\\fs20\\cf1\\b\\i\\ul\\strike x\\par"), std::string::npos);
    font.bold = font.underline = false;
    EXPECT_NE(Rtf("x", font).find("\\cf1\\i\\strike x"), std::string::npos);
}

TEST(PaneFile, RtfKeepsEveryCharacter)
{
    // The euro sign is in the code page; the others are written as Unicode,
    // one beyond the Basic Multilingual Plane as two UTF-16 units.
    EXPECT_NE(Rtf("\u20ac \u4e2d \u0151 \u03a9 \U0001F600")
                  .find("\\'80 \\u20013? \\u337? \\u937? \\u-10179?\\u-8704?\\par"),
        std::string::npos);
}

// The file as a word processor reads it, through a real RTF reader.
TEST(PaneFile, AnRtfReaderShowsTheText)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf is not installed";
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("lq_pane_" + std::to_string(::getpid()) + ".rtf");
    lq::PaneFont font;
    font.name = "Courier New";
    font.bold = true;
    std::ofstream(file, std::ios::binary)
        << Rtf("\u03a9 \u0151 \u20ac\n2 {x}\n", font, lq::PaneColor::rgb(255, 0, 0));

    const std::string command = "unrtf --html '" + file.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string html;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        html.append(buffer, n);
    std::filesystem::remove(file);

    for (const char* shown : { "<font face=\"Courier New\">", "<font color=\"#ff0000\">", "<b>",
             "&Omega; &#337; &euro;<br>", "2 {x}<br>" })
        EXPECT_NE(html.find(shown), std::string::npos) << shown << "\n" << html;
}

} // namespace

namespace {

// Contrast as WCAG 2 measures it, and the pane's colours on a dark theme: a
// chosen colour paired with a theme's colour that the theme makes hard to
// read shows the theme's colour as a light desktop does.
TEST(PaneStyle, ContrastAndTheShownColours)
{
    using lq::PaneColor;
    const PaneColor black = PaneColor::rgb(0, 0, 0);
    const PaneColor white = PaneColor::rgb(255, 255, 255);
    EXPECT_DOUBLE_EQ(lq::ContrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(lq::ContrastRatio(white, white), 1.0);
    EXPECT_NEAR(lq::ContrastRatio(PaneColor::rgb(0x76, 0x76, 0x76), white), 4.54, 0.01);
    EXPECT_EQ(lq::ReadableOn(white, { PaneColor::rgb(0xAA, 0xAA, 0xAA), black }), black);
    EXPECT_EQ(lq::ReadableOn(PaneColor::rgb(0x32, 0x32, 0x32), { black }), white);

    lq::SystemColors dark = lq::LightSystemColors();
    dark[lq::kWindowColor.systemIndex] = PaneColor::rgb(0x24, 0x24, 0x24);
    dark[lq::kWindowTextColor.systemIndex] = PaneColor::rgb(0xF0, 0xF0, 0xF0);
    const struct {
        PaneColor text;
        PaneColor background;
        PaneColor shownText;
        PaneColor shownBackground;
    } cases[] = {
        // The theme's own pair, and a chosen pair, as they are.
        { lq::kWindowTextColor, lq::kWindowColor, dark[8], dark[5] },
        { black, white, black, white },
        // Black text chosen on a light desktop: its background as it was then.
        { black, lq::kWindowColor, black, white },
        // A yellow chosen on the dark desktop reads on it: kept.
        { PaneColor::rgb(255, 215, 0), lq::kWindowColor, PaneColor::rgb(255, 215, 0), dark[5] },
        // A white background chosen on a light desktop: its text as it was then.
        { lq::kWindowTextColor, white, black, white },
    };
    for (const auto& c : cases) {
        const lq::ShownColors shown = lq::ShownPaneColors(c.text, c.background, dark);
        EXPECT_EQ(shown.text, c.shownText);
        EXPECT_EQ(shown.background, c.shownBackground);
    }
}

} // namespace
