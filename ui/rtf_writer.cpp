#include "rtf_writer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEastEuropeCharset = 238;

// Calls `line` for each line of `text`; a line break is CR LF, CR or LF. A
// text that ends with a line break has an empty last line, and an empty text
// is one empty line.
template <typename Fn> void ForEachLine(std::string_view text, Fn line)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        line(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    line(text.substr(start));
}

void AppendHexByte(std::string& out, unsigned char byte)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// Text in a group or the body: the RTF special characters escaped, and every
// byte outside printable ASCII as \'hh. `extra` is one more character that
// must not appear bare (';' ends a name in the font table).
void AppendEscaped(std::string& out, std::string_view text, char extra = '\0')
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            // The space ends the control word, so a digit after it stays text.
            out += "\\tab ";
        } else if (byte < 0x20 || byte >= 0x7F || (extra && c == extra)) {
            AppendHexByte(out, byte);
        } else {
            out += c;
        }
    }
}

} // namespace

namespace lq {

std::string RtfDocument(std::string_view text, const RtfFont& font)
{
    const int codePage = font.charset == kEastEuropeCharset ? 1250 : 1252;
    const long halfPoints = std::max(1L, std::lround(font.pointSize * 2));

    std::string out;
    out.reserve(text.size() + text.size() / 4 + 200);
    out += "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "\\deff0";
    out += "{\\fonttbl{\\f0\\fnil\\fcharset" + std::to_string(font.charset & 0xFF) + ' ';
    AppendEscaped(out, font.name, ';');
    out += ";}}\r\n";
    out += "{\\colortbl ;\\red" + std::to_string(font.red) + "\\green" + std::to_string(font.green)
        + "\\blue" + std::to_string(font.blue) + ";}\r\n";
    out += "\\pard\\plain\\f0\\fs" + std::to_string(halfPoints) + "\\cf1 ";
    ForEachLine(text, [&out](std::string_view line) {
        AppendEscaped(out, line);
        // CR LF ends the control word and is ignored by readers, so blanks at
        // the start of the next line stay text.
        out += "\\par\r\n";
    });
    out += "}\r\n";
    return out;
}

std::string PlainTextDocument(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    bool first = true;
    ForEachLine(text, [&](std::string_view line) {
        if (!first)
            out += "\r\n";
        first = false;
        out += line;
    });
    return out;
}

} // namespace lq
