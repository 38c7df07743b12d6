#pragma once
// The two file forms of the output pane's text. Both take the pane's text as
// single bytes in its code page, with lines separated by CR LF, CR or LF.
//
// Plain text: the bytes unchanged, every line break written as CR LF.
//
// RTF: a document with one font (name, size, colour, character set) whose
// body holds the text line by line, each line closed by \par. A backslash
// and the braces are escaped with a backslash, a tab becomes \tab, and every
// byte above 127 (and every other control byte) is written as \'hh, so the
// file is plain ASCII; the document's code page (\ansicpgN) and the font's
// character set tell a reader how to show those bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

struct RtfFont {
    // Face name, single bytes.
    std::string name;
    // Size in points; written to the nearest half point, at least one half point.
    double pointSize = 10;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Windows font character set: 238 is East European (code page 1250),
    // anything else is shown in the Western code page 1252.
    int charset = 0;
};

std::string RtfDocument(std::string_view text, const RtfFont& font);

std::string PlainTextDocument(std::string_view text);

} // namespace lq
