#include "pane_file.h"

#include "atomic_file.h"

#include <algorithm>
#include <cmath>

namespace lq {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The next code point of `text` from `i` (advanced past it); an invalid or
// cut sequence gives U+FFFD and moves one byte on.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = b(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    constexpr char32_t kSmallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// Calls `line` for each line of `text`; a line break is CR LF, CR or LF. A
// text that ends with a line break has an empty last line, and an empty text
// is one empty line.
template <typename Fn> void forEachLine(std::string_view text, Fn line)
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

void appendHexByte(std::string& out, unsigned char byte)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// \uN? for one UTF-16 unit, N as a signed 16-bit number.
void appendUnicodeUnit(std::string& out, char16_t unit)
{
    out += "\\u";
    out += std::to_string(static_cast<std::int16_t>(unit));
    out += '?';
}

// RTF text: the special characters escaped, printable ASCII as it is, the
// code page's other characters as \'hh and the rest as \uN?. `extra` is one
// more character that must not appear bare (';' ends a name in the font table).
void appendRtfText(std::string& out, std::string_view utf8, CodePage cp, char extra = '\0')
{
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            // The space ends the control word, so a digit after it stays text.
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F && !(extra && c == char32_t(extra))) {
            out += static_cast<char>(c);
        } else if (const int byte = FromUnicode(c, cp); byte >= 0) {
            appendHexByte(out, static_cast<unsigned char>(byte));
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            appendUnicodeUnit(out, static_cast<char16_t>(0xD800 + (v >> 10)));
            appendUnicodeUnit(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            appendUnicodeUnit(out, static_cast<char16_t>(c));
        }
    }
}

PaneFile rtfDocument(std::string_view text, const PaneFont& font, PaneColor color, CodePage cp)
{
    const int codePage = cp == CodePage::Windows1250 ? 1250 : 1252;
    const long halfPoints = std::max(1L, std::lround(font.pointSize * 2));

    PaneFile file;
    std::string& out = file.bytes;
    out.reserve(text.size() + text.size() / 4 + 200);
    out += "{\\rtf1\\ansi\\ansicpg" + std::to_string(codePage) + "\\deff0";
    out += "{\\fonttbl{\\f0\\fnil\\fcharset" + std::to_string(CharsetForCodePage(cp)) + ' ';
    appendRtfText(out, font.name, cp, ';');
    out += ";}}\r\n";
    out += "{\\colortbl ;\\red" + std::to_string(color.red) + "\\green"
        + std::to_string(color.green) + "\\blue" + std::to_string(color.blue) + ";}\r\n";
    out += "\\pard\\plain\\f0\\fs" + std::to_string(halfPoints) + "\\cf1";
    if (font.bold)
        out += "\\b";
    if (font.italic)
        out += "\\i";
    if (font.underline)
        out += "\\ul";
    if (font.strikeOut)
        out += "\\strike";
    out += ' ';
    forEachLine(text, [&](std::string_view line) {
        appendRtfText(out, line, cp);
        // CR LF ends the control word and is ignored by readers, so blanks at
        // the start of the next line stay text.
        out += "\\par\r\n";
    });
    out += "}\r\n";
    return file;
}

PaneFile plainTextDocument(std::string_view text, CodePage cp)
{
    PaneFile file;
    std::string& out = file.bytes;
    out.reserve(text.size() + text.size() / 16 + 2);
    // Every line ends with CR LF, the last one included; a text that ends
    // with a line break has no empty line after it.
    const bool endsWithBreak = text.empty() || text.back() == '\n' || text.back() == '\r';
    std::size_t lines = 0;
    forEachLine(text, [&](std::string_view) { ++lines; });
    if (endsWithBreak)
        --lines;
    forEachLine(text, [&](std::string_view line) {
        if (lines == 0)
            return;
        --lines;
        for (std::size_t i = 0; i < line.size();) {
            const auto lead = static_cast<unsigned char>(line[i]);
            if (lead < 0x80) {
                out += line[i++];
                continue;
            }
            const int byte = FromUnicode(nextCodePoint(line, i), cp);
            if (byte < 0)
                ++file.replaced;
            out += byte >= 0 ? static_cast<char>(byte) : '?';
        }
        out += "\r\n";
    });
    return file;
}

} // namespace

namespace {

// The extension of a file name, dot included (from the last dot after the
// last path separator); empty when it has none.
std::string_view ExtensionOf(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return fileName.substr(dot);
}

} // namespace

PaneFileFormat PaneFileFormatFor(std::string_view fileName)
{
    const std::string_view extension = ExtensionOf(fileName);
    return extension == ".rtf" || extension == ".RTF" ? PaneFileFormat::Rtf
                                                      : PaneFileFormat::PlainText;
}

std::string PaneSaveName(std::string_view typedName, std::size_t shownType)
{
    std::string name(typedName);
    if (!ExtensionOf(typedName).empty())
        return name;
    const PaneSaveType& type = shownType < std::size(kPaneSaveTypes)
        ? kPaneSaveTypes[shownType]
        : kPaneSaveTypes[std::size(kPaneSaveTypes) - 1];
    return name.append(".").append(type.extension);
}

std::string ReplacedCharactersQuestion(std::size_t replaced, CodePage cp)
{
    const char* const codePage = cp == CodePage::Windows1250 ? "Windows-1250" : "Windows-1252";
    std::string text = std::to_string(replaced);
    text += replaced == 1 ? " character of the text has" : " characters of the text have";
    text += " no place in a plain text file in ";
    text += codePage;
    text += replaced == 1 ? " and will become \"?\"." : " and will become \"?\" each.";
    text += "\nAn RTF file keeps every character.\n\nSave the plain text file anyway?";
    return text;
}

std::string WritePaneFile(const std::filesystem::path& path, const PaneFile& file)
{
    const FileWriteResult written = WriteFileAtomically(path, file.bytes);
    if (written.written())
        return {};
    return "Unable to write to " + path.string() + "\n" + written.reason;
}

PaneFile PaneFileContents(std::string_view text, const PaneFont& font, PaneColor textColor,
    CodePage cp, PaneFileFormat format)
{
    return format == PaneFileFormat::Rtf ? rtfDocument(text, font, textColor, cp)
                                         : plainTextDocument(text, cp);
}

} // namespace lq
