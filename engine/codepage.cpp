#include "codepage.h"

#include "identities.h"

#include <array>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lq {

namespace {

// Code points of bytes 0x80..0xFF; 0 marks a byte the code page leaves
// undefined (mapped to the C1 control of the same value).
constexpr char16_t kHigh1252[128] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, // 88
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

constexpr char16_t kHigh1250[128] = {
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Windows-1252 with u and U with breve in place of u and U with diaeresis,
// and c, g, h, j and s with circumflex (small and capital) where ISO 8859-3
// puts them, in place of signs and letters Esperanto does not use.
constexpr auto kHighEsperanto = [] {
    std::array<char16_t, 128> t {};
    for (std::size_t b = 0; b < t.size(); ++b)
        t[b] = kHigh1252[b];
    constexpr std::pair<unsigned char, char16_t> kLetters[] = {
        { 0xDC, 0x016C }, { 0xFC, 0x016D }, // Ŭ ŭ
        { 0xC6, 0x0108 }, { 0xE6, 0x0109 }, // Ĉ ĉ
        { 0xD8, 0x011C }, { 0xF8, 0x011D }, // Ĝ ĝ
        { 0xA6, 0x0124 }, { 0xB6, 0x0125 }, // Ĥ ĥ
        { 0xAC, 0x0134 }, { 0xBC, 0x0135 }, // Ĵ ĵ
        { 0xDE, 0x015C }, { 0xFE, 0x015D }, // Ŝ ŝ
    };
    for (const auto& [byte, letter] : kLetters)
        t[byte - 0x80] = letter;
    return t;
}();

const char16_t* highTable(CodePage cp)
{
    switch (cp) {
    case CodePage::Windows1250:
        return kHigh1250;
    case CodePage::Esperanto:
        return kHighEsperanto.data();
    default:
        return kHigh1252;
    }
}

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i,
// or returns 0xFFFFFFFF for an invalid sequence (advancing past one byte).
char32_t decodeUtf8(std::string_view s, std::size_t& i)
{
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFFFFFF;
    }
    if (i + len > s.size()) {
        ++i;
        return 0xFFFFFFFF;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFFFFFF;
    }
    i += len;
    return c;
}

// The end of the run of ASCII bytes that starts at `i`, tested eight bytes at
// a time.
std::size_t asciiRunEnd(std::string_view s, std::size_t i)
{
    const std::size_t n = s.size();
    while (i + 8 <= n) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if ((w & 0x8080808080808080ull) != 0)
            break;
        i += 8;
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// The UTF-8 form of every byte of a code page: its bytes (padded to four)
// and how many there are.
struct Utf8Table {
    char code[256][4];
    std::uint8_t length[256];
};

constexpr Utf8Table utf8Table(const char16_t (&high)[128])
{
    Utf8Table t {};
    for (unsigned b = 0; b < 256; ++b) {
        const char32_t c = b < 0x80 ? b : (high[b - 0x80] != 0 ? high[b - 0x80] : b);
        char* u = t.code[b];
        if (c < 0x80) {
            u[0] = static_cast<char>(c);
            t.length[b] = 1;
        } else if (c < 0x800) {
            u[0] = static_cast<char>(0xC0 | (c >> 6));
            u[1] = static_cast<char>(0x80 | (c & 0x3F));
            t.length[b] = 2;
        } else {
            u[0] = static_cast<char>(0xE0 | (c >> 12));
            u[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            u[2] = static_cast<char>(0x80 | (c & 0x3F));
            t.length[b] = 3;
        }
    }
    return t;
}

constexpr Utf8Table kUtf8From1252 = utf8Table(kHigh1252);
constexpr Utf8Table kUtf8From1250 = utf8Table(kHigh1250);
constexpr Utf8Table kUtf8FromEsperanto = [] {
    char16_t high[128] {};
    for (std::size_t b = 0; b < 128; ++b)
        high[b] = kHighEsperanto[b];
    return utf8Table(high);
}();

const Utf8Table& utf8TableFor(CodePage cp)
{
    switch (cp) {
    case CodePage::Windows1250:
        return kUtf8From1250;
    case CodePage::Esperanto:
        return kUtf8FromEsperanto;
    default:
        return kUtf8From1252;
    }
}

} // namespace

CodePage CodePageForLanguage(std::uint8_t languageIndex)
{
    if (languageIndex == Index(LanguageId::Hungarian))
        return CodePage::Windows1250;
    if (languageIndex == Index(LanguageId::Esperanto))
        return CodePage::Esperanto;
    return CodePage::Windows1252;
}

CodePage FileCodePage(CodePage cp)
{
    return cp == CodePage::Esperanto ? CodePage::Windows1252 : cp;
}

char32_t ToUnicode(unsigned char byte, CodePage cp)
{
    if (byte < 0x80)
        return byte;
    const char16_t c = highTable(cp)[byte - 0x80];
    return c != 0 ? c : byte;
}

int FromUnicode(char32_t c, CodePage cp)
{
    if (c < 0x80)
        return static_cast<int>(c);
    const char16_t* t = highTable(cp);
    for (int b = 0; b < 128; ++b)
        if (t[b] == c || (t[b] == 0 && c == char32_t(0x80 + b)))
            return 0x80 + b;
    return -1;
}

char* WriteUtf8(char* to, std::string_view bytes, CodePage cp)
{
    // Every byte is written as its table entry: four bytes stored, as many
    // kept as the character has. ASCII, most of any text here, is copied in
    // runs: 16 bytes are stored at once and the run's end found in them.
    const Utf8Table& table = utf8TableFor(cp);
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    auto one = [&](char c) {
        const auto b = static_cast<unsigned char>(c);
        std::memcpy(to, table.code[b], 4);
        to += table.length[b];
    };
#if defined(__SSE2__)
    while (end - from >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v);
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (high == 0) {
            to += 16;
            from += 16;
            continue;
        }
        const auto ascii = static_cast<unsigned>(__builtin_ctz(high));
        to += ascii;
        from += ascii;
        one(*from++);
    }
#else
    for (; end - from >= 8; from += 8) {
        std::uint64_t w;
        std::memcpy(&w, from, 8);
        if ((w & 0x8080808080808080ull) == 0) {
            std::memcpy(to, from, 8);
            to += 8;
        } else {
            for (int k = 0; k < 8; ++k)
                one(from[k]);
        }
    }
#endif
    for (; from != end; ++from)
        one(*from);
    return to;
}

void AppendUtf8(std::string& out, std::string_view bytes, CodePage cp)
{
    // The exact length first, so that the string grows only as far as it must:
    // each byte beyond ASCII adds the length of its character less one.
    const Utf8Table& table = utf8TableFor(cp);
    std::size_t extra = 0;
    for (std::size_t i = asciiRunEnd(bytes, 0); i < bytes.size(); i = asciiRunEnd(bytes, i + 1))
        extra += table.length[static_cast<unsigned char>(bytes[i])] - 1u;
    const std::size_t start = out.size();
    const std::size_t size = start + bytes.size() + extra;
    out.resize(size + 3); // room for the last character stored four bytes wide
    WriteUtf8(out.data() + start, bytes, cp);
    out.resize(size);
}

std::string ToUtf8(std::string_view bytes, CodePage cp)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendUtf8(out, bytes, cp);
    return out;
}

std::string FromUtf8(std::string_view utf8, CodePage cp, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const std::size_t j = asciiRunEnd(utf8, i);
        out.append(utf8.data() + i, j - i);
        if (j == n)
            break;
        i = j;
        const char32_t c = decodeUtf8(utf8, i);
        const int b = c == 0xFFFFFFFF ? -1 : FromUnicode(c, cp);
        out += b < 0 ? replacement : static_cast<char>(b);
    }
    return out;
}

} // namespace lq
