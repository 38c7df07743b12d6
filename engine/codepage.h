#pragma once
// Conversion between the engine's single-byte text and Unicode, for the
// edges of the program (terminal, widgets, clipboard, files).

#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

// Windows-1252 and Windows-1250; and Esperanto's: Windows-1252 with the
// letters u and U with breve (U+016D, U+016C) at 0xFC and 0xDC in place of
// u and U with diaeresis, which Esperanto does not have, and c, g, h, j and s
// with circumflex at ISO 8859-3's bytes (0xE6, 0xF8, 0xB6, 0xBC, 0xFE; the
// capitals at 0xC6, 0xD8, 0xA6, 0xAC, 0xDE), in place of Windows-1252's
// æ, ø, ¶, ¼, þ, Æ, Ø, ¦, ¬ and Þ. No Windows code page holds these letters,
// so the engine stores Esperanto's in those bytes: u with breve in its words,
// all of them in its currency names.
enum class CodePage : std::uint8_t { Windows1252, Windows1250, Esperanto };

// The code page in which a language's words are shown: Windows-1250 for
// Hungarian, whose words hold 0xF5 for the o with double acute; Esperanto's
// own for Esperanto, whose words hold 0xFC for the u with breve; Windows-1252
// for every other language.
CodePage CodePageForLanguage(std::uint8_t languageIndex);

// The Windows code page in which a single-byte file holds text of the code
// page: Windows-1252 for Esperanto's, whose own letters it cannot hold (a
// writer says so as for any other character the code page lacks).
CodePage FileCodePage(CodePage cp);

// The Unicode code point of a byte in the code page (bytes the code page
// leaves undefined map to the C1 control of the same value).
char32_t ToUnicode(unsigned char byte, CodePage cp);

// The byte of a code point in the code page, or -1 when it has none.
int FromUnicode(char32_t cp32, CodePage cp);

// Single-byte text to UTF-8.
std::string ToUtf8(std::string_view bytes, CodePage cp);
void AppendUtf8(std::string& out, std::string_view bytes, CodePage cp);

// Writes the UTF-8 form of `bytes` at `to`, which has room for
// 3 * bytes.size() + 3 bytes (a character takes at most three, and each is
// stored four bytes wide), and returns the end of what was written.
char* WriteUtf8(char* to, std::string_view bytes, CodePage cp);

// UTF-8 text to single bytes; a character with no single-byte form (or an
// invalid UTF-8 sequence) becomes `replacement`.
std::string FromUtf8(std::string_view utf8, CodePage cp, char replacement = '?');

} // namespace lq
