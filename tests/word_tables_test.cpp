// Checks every word cell of every loaded language record, byte for byte, against
// the independent listing in data/word_tables.txt (written by
// tools/word_tables_listing.py), and the loader's parameters and edge cases.

#include "idioma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#ifndef LQ_WORD_TABLES_LISTING
#error "LQ_WORD_TABLES_LISTING must give the path of the word table listing"
#endif

namespace lq {
namespace {

// The per-language parameters as the record must hold them, in index order.
struct LanguageCase {
    const char* testName;
    char thousandSep;
    char decimalSep;
    const char* zeroWord;
    const char* minusWord;
    const char* connector;
    std::uint8_t thousandMillions;
};

// A row's position is the index given to LoadLanguage and the row the tests compare against, so
// rows follow the loader's index order. The bound is kLanguageCount, so an extra row does not
// compile.
constexpr LanguageCase kLanguages[kLanguageCount] = {
    { "Catalan", '.', ',', "zero", "menys", " i ", 1 },
    { "Danish", '.', ',', "nul", "minus", " og ", 0 },
    { "Dutch", '.', ',', "nul", "minus ", " en ", 0 },
    { "EnglishGB", ',', '.', "zero", "minus", " and ", 0 },
    { "EnglishUS", ',', '.', "zero", "minus", " and ", 0 },
    { "Esperanto", '.', ',', "nulo", "minus", " ", 0 },
    { "Finnish", ' ', ',', "nolla", "miinus ", ", ", 0 },
    { "French", ' ', ',', "z\xE9ro", "moins", " et ", 0 },
    { "German", '.', ',', "null", "minus ", " und ", 0 },
    { "Hungarian", '.', ',', "nulla", "m\xEDnusz ", ", ", 0 },
    { "Italian", '.', ',', "zero", "meno ", " e ", 0 },
    { "Japanese", ',', '.', "rei", "mainasu", ", ", 0 },
    { "Norwegian", ' ', ',', "null", "minus", " og ", 0 },
    { "PortugueseBr", '.', ',', "zero", "menos", " e ", 0 },
    { "PortuguesePt", '.', ',', "zero", "menos", " e ", 1 },
    { "Spanish", '.', ',', "cero", "menos", ", con ", 1 },
    { "Swedish", '.', ',', "noll", "minus ", " och ", 0 },
};

// Google Test appends this to each instance's name, so index 3 runs as
// AllLanguages/WordTableTest.LoadedCellsMatchListing/EnglishGB. Names must stay letters and digits
// only.
std::string languageTestName(const testing::TestParamInfo<int>& info)
{
    return kLanguages[info.param].testName;
}

// Calls f(table, entry, column, cell) for every word cell of the record, in record order.
template <typename Record, typename F> void forEachCell(Record& rec, F&& f)
{
    // Visits 300 Units cells, 30 Hundreds, 30 HundredsAnd, 15 ScaleOne and 5 ScaleMany, 380 calls
    // in a fixed order. LoadWritesEveryCellOverFilledRecord pairs two records' cells by this order
    // alone.
    for (int n = 0; n < 100; ++n)
        for (int g = 0; g < 3; ++g)
            f("Units", n, g, rec.Units[n][g]);
    for (int h = 0; h < 10; ++h)
        for (int g = 0; g < 3; ++g)
            f("Hundreds", h, g, rec.Hundreds[h][g]);
    for (int h = 0; h < 10; ++h)
        for (int g = 0; g < 3; ++g)
            f("HundredsAnd", h, g, rec.HundredsAnd[h][g]);
    for (int k = 0; k < 5; ++k)
        for (int g = 0; g < 3; ++g)
            f("ScaleOne", k, g, rec.ScaleOne[k][g]);
    // ScaleMany has one cell per entry, reported as column 0; readListing accepts only column 0
    // for that table.
    for (int k = 0; k < 5; ++k)
        f("ScaleMany", k, 0, rec.ScaleMany[k]);
}

using CellKey = std::tuple<int, std::string, int, int>; // language, table, entry, column

// The listing: the text of every non-empty cell; a missing key is an empty cell.
struct Listing {
    std::map<CellKey, std::string> cells;
    // Empty when the whole file was read; otherwise the message for the first bad line, and cells
    // then holds only the lines before it.
    std::string error;
};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Turns the \xHH escapes of a listing text back into bytes; false on a malformed escape.
bool unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash must begin exactly \x with two hex digits; i + 3 must be an index inside the
        // text. A lone or trailing backslash fails, so a listing text cannot hold a literal
        // backslash.
        if (i + 3 >= text.size() || text[i + 1] != 'x' || !isHexDigit(text[i + 2])
            || !isHexDigit(text[i + 3]))
            return false;
        int byte = 0;
        // The two digits were checked above, so this cannot fail and gives 0 to 255.
        std::from_chars(text.data() + i + 2, text.data() + i + 4, byte, 16);
        out += static_cast<char>(byte);
        // With the loop's ++i, this moves past all four characters of the escape.
        i += 3;
    }
    return true;
}

int tableEntries(const std::string& table)
{
    if (table == "Units")
        return 100;
    if (table == "Hundreds" || table == "HundredsAnd")
        return 10;
    if (table == "ScaleOne" || table == "ScaleMany")
        return 5;
    // An unknown table name gives limit 0, so parseIndex rejects its entry and the line is
    // reported as bad.
    return 0;
}

// Reads a decimal number from 0 to limit - 1 that fills the whole field.
bool parseIndex(std::string_view field, int limit, int& value)
{
    // from_chars takes no sign or spaces, and the end check rejects trailing text. With limit 100,
    // "99" passes but "100" and "7x" fail.
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc {} && end == field.data() + field.size() && value >= 0 && value < limit;
}

Listing readListing()
{
    Listing listing;
    // Binary mode, so no newline translation touches the bytes before unescape sees them.
    std::ifstream in(LQ_WORD_TABLES_LISTING, std::ios::binary);
    if (!in) {
        listing.error = "cannot open " LQ_WORD_TABLES_LISTING;
        return listing;
    }
    std::string line;
    // Comment and blank lines are counted too, so the number in an error matches the line in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        std::string text;
        // A cell text must be non-empty, since an empty cell is an absent key. It must be shorter
        // than kCellWidth, so a zero byte always follows it in the cell. It must also hold no zero
        // byte.
        bool ok = fields.size() == 5 && unescape(fields[4], text) && !text.empty()
            && text.size() < kCellWidth && text.find('\0') == std::string::npos;
        int lang = -1;
        int entry = -1;
        int column = -1;
        if (ok) {
            int columns = fields[1] == "ScaleMany" ? 1 : 3;
            ok = parseIndex(fields[0], kLanguageCount, lang)
                && parseIndex(fields[2], tableEntries(fields[1]), entry)
                && parseIndex(fields[3], columns, column);
        }
        // The || short-circuits, so emplace runs only on a valid line. It fails on a second line
        // with the same key, which is reported as bad.
        if (!ok
            || !listing.cells.emplace(CellKey { lang, fields[1], entry, column }, text).second) {
            listing.error = "bad line " + std::to_string(number) + ": " + line;
            return listing;
        }
    }
    return listing;
}

const Listing& listing()
{
    // A function-local static: the file is read once, on first use, and shared by every language's
    // instance.
    static const Listing kListing = readListing();
    return kListing;
}

// The bytes of a cell for a report: printable ASCII as is, other bytes as \xHH,
// the zero bytes at the end left out.
std::string showBytes(const char* bytes, std::size_t size)
{
    // Strips the padding, so a cell of "un" followed by zeros shows as "un". A zero byte inside
    // the text still shows, as \x00.
    while (size > 0 && bytes[size - 1] == '\0')
        --size;
    std::string out = "\"";
    for (std::size_t i = 0; i < size; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        // The backslash and the quote are escaped as well, so the result reads as a C string
        // literal.
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') {
            out += static_cast<char>(b);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            // High nibble, then low: byte 0xE9 gives "E9".
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out + "\"";
}

class WordTableTest : public testing::TestWithParam<int> { };

TEST_P(WordTableTest, LoadedCellsMatchListing)
{
    const Listing& expected = listing();
    // A bad listing stops every language's instance, each with the same message.
    ASSERT_TRUE(expected.error.empty()) << expected.error;

    const int lang = GetParam();
    Idioma rec {};
    LoadLanguage(rec, static_cast<std::uint8_t>(lang));

    constexpr int kReportLimit = 20;
    int mismatches = 0;
    std::string report;
    // Expected is the listed text followed by zeros, compared over the full kCellWidth bytes. The
    // loader must therefore zero every byte after the text, not write just one terminator.
    forEachCell(rec, [&](const char* table, int entry, int column, const Cell& cell) {
        std::array<char, kCellWidth> want {};
        auto it = expected.cells.find(CellKey { lang, table, entry, column });
        if (it != expected.cells.end())
            std::memcpy(want.data(), it->second.data(), it->second.size());
        if (std::memcmp(want.data(), cell, kCellWidth) == 0)
            return;
        // Only the first 20 differences are described, but counting goes on: 25 differences give
        // 20 lines plus "... and 5 more".
        if (++mismatches <= kReportLimit) {
            report += "  " + std::string(table) + "[" + std::to_string(entry) + "]["
                + std::to_string(column) + "]: expected " + showBytes(want.data(), kCellWidth)
                + ", actual " + showBytes(cell, kCellWidth) + "\n";
        }
    });
    if (mismatches > kReportLimit)
        report += "  ... and " + std::to_string(mismatches - kReportLimit) + " more\n";
    EXPECT_EQ(mismatches, 0) << kLanguages[lang].testName << " (index " << lang
                             << "): " << mismatches << " cells differ from the listing\n"
                             << report;
}

// Range is half-open, one instance for each index from 0 to kLanguageCount - 1. The braces make
// the bounds int, matching TestWithParam<int>.
INSTANTIATE_TEST_SUITE_P(
    AllLanguages, WordTableTest, testing::Range(0, int { kLanguageCount }), languageTestName);

// The text of a fixed-width field up to its terminator; the whole field if it has none.
template <std::size_t N> std::string fieldText(const char (&field)[N])
{
    // Stops at the first zero byte. Over a 0xFF-filled record, a field written without its
    // terminator reads on into 0xFF bytes, so its comparison fails.
    return std::string(field, std::find(field, field + N, '\0'));
}

class LanguageLoadTest : public testing::TestWithParam<int> { };

// Loads over a record whose every byte is 0xFF, so each field must be written with
// its terminator.
TEST_P(LanguageLoadTest, LoadsParametersOverFilledRecord)
{
    const int lang = GetParam();
    const LanguageCase& want = kLanguages[lang];
    Idioma rec;
    // No initialiser; every byte, padding included, becomes 0xFF.
    std::memset(&rec, 0xFF, sizeof rec);
    Idioma& result = LoadLanguage(rec, static_cast<std::uint8_t>(lang));

    EXPECT_EQ(&result, &rec);
    // The int braces make uint8_t values compare and print as numbers, not characters.
    EXPECT_EQ(int { rec.Id }, lang);
    EXPECT_EQ(rec.ThousandSep, want.thousandSep);
    EXPECT_EQ(rec.DecimalSep, want.decimalSep);
    EXPECT_EQ(fieldText(rec.ZeroWord), want.zeroWord);
    EXPECT_EQ(fieldText(rec.MinusWord), want.minusWord);
    EXPECT_EQ(fieldText(rec.Connector), want.connector);
    EXPECT_EQ(int { rec.ThousandMillions }, int { want.thousandMillions });
}

// A reused record: every cell reads as in a freshly zeroed one, empty cells included.
TEST_P(LanguageLoadTest, LoadWritesEveryCellOverFilledRecord)
{
    const int lang = GetParam();
    Idioma fresh {};
    LoadLanguage(fresh, static_cast<std::uint8_t>(lang));
    Idioma reused;
    std::memset(&reused, 0xFF, sizeof reused);
    LoadLanguage(reused, static_cast<std::uint8_t>(lang));

    std::vector<std::string> texts;
    forEachCell(
        fresh, [&](const char*, int, int, const Cell& cell) { texts.push_back(fieldText(cell)); });
    // Indexes texts by visit order, which forEachCell keeps the same for both records. Only the
    // text up to the terminator is compared here; the bytes after it are checked against the
    // listing.
    std::size_t i = 0;
    forEachCell(reused, [&](const char* table, int entry, int column, const Cell& cell) {
        EXPECT_EQ(fieldText(cell), texts[i++]) << table << "[" << entry << "][" << column << "]";
    });
}

INSTANTIATE_TEST_SUITE_P(
    AllLanguages, LanguageLoadTest, testing::Range(0, int { kLanguageCount }), languageTestName);

TEST(LanguageLoadEdgeTest, LoadOutOfRangeIndexThrowsAndWritesNothing)
{
    // kLanguageCount is the first index past the table, and 255 is the top of the uint8_t range.
    for (int index : { int { kLanguageCount }, 255 }) {
        Idioma rec;
        auto* bytes = reinterpret_cast<unsigned char*>(&rec);
        for (std::size_t i = 0; i < sizeof rec; ++i)
            bytes[i] = static_cast<unsigned char>(i * 7 + 3);
        std::vector<unsigned char> before(bytes, bytes + sizeof rec);

        EXPECT_THROW(LoadLanguage(rec, static_cast<std::uint8_t>(index)), std::out_of_range)
            << "index " << index;
        // Comparing the whole record after the throw shows nothing was written before the index
        // check failed.
        EXPECT_EQ(std::memcmp(before.data(), &rec, sizeof rec), 0) << "index " << index;
    }
}

} // namespace
} // namespace lq
