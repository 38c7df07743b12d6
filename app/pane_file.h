#pragma once
// The two file forms in which the output pane's text is saved.
//
// Plain text: single bytes in the pane's code page, every line ended by CR LF,
// the last one included.
// A character the code page cannot hold becomes "?"; the window asks before
// it saves such a text.
//
// RTF: a document with one font (name, size, style, colour, character set)
// whose body holds the text line by line, each line closed by \par. A
// backslash and the braces are escaped with a backslash, a tab becomes \tab,
// a character of the code page above 127 (or a control character) is written
// as \'hh, and any other character as \uN? (N its UTF-16 unit as a signed
// number, "?" what a reader without Unicode shows), so the file is plain ASCII
// and keeps every character. The document's code page (\ansicpgN) and the
// font's character set tell a reader how to show the \'hh bytes.

#include "codepage.h"
#include "pane_style.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lq {

enum class PaneFileFormat { Rtf, PlainText };

// RTF exactly when the name's extension (from the last dot after the last
// path separator) is ".rtf" or ".RTF"; any other extension, mixed case
// included, and a name without one give plain text.
PaneFileFormat PaneFileFormatFor(std::string_view fileName);

// The types that the pane's save dialog offers, in its order: the filter it
// shows and the extension that a name typed without one is given while that
// type is shown.
struct PaneSaveType {
    std::string_view filter;
    std::string_view extension;
};
inline constexpr PaneSaveType kPaneSaveTypes[] = {
    { "RTF Format (*.rtf)", "rtf" },
    { "Text File (*txt)", "TXT" },
    { "Any File (*.*)", "TXT" },
};

// The name that Save As writes: `typedName` as the user gave it when it has
// an extension (which then decides the form, as PaneFileFormatFor says);
// otherwise with the extension of the type the dialog showed, `shownType`
// (an index of kPaneSaveTypes; any other index counts as the last, which
// shows every file), so that a name typed while "RTF Format" is shown is
// written as RTF.
std::string PaneSaveName(std::string_view typedName, std::size_t shownType);

struct PaneFile {
    std::string bytes;
    // Plain text: the characters that became "?". RTF keeps them all.
    std::size_t replaced = 0;
};

// The file for the pane's `text` (UTF-8; a line break is LF, CR LF or CR).
// `textColor` is the RGB colour the text is shown in (a system colour is
// resolved by the caller).
PaneFile PaneFileContents(std::string_view text, const PaneFont& font, PaneColor textColor,
    CodePage cp, PaneFileFormat format);

// The question asked before a plain-text file is saved in which `replaced`
// characters (1 or more) become "?": how many, in which code page, and that
// RTF keeps them.
std::string ReplacedCharactersQuestion(std::size_t replaced, CodePage cp);

// What Save As writes, and what it asks first.
struct PaneSave {
    PaneFile file;
    // Plain text that loses characters: the question (Save or Cancel) asked
    // before anything is written. Empty otherwise.
    std::string question;
};

// Writes `file` in place of `path` through the atomic writer. The message
// for an error box when it could not ("Unable to write to", the path and
// why, UTF-8); empty when it was written.
std::string WritePaneFile(const std::filesystem::path& path, const PaneFile& file);

} // namespace lq
