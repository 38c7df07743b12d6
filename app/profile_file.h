#pragma once
// A reader and writer of Windows profile files (INI files): single-byte text
// with "[section]" lines, each followed by "key=value" lines.
//
// Reading: section and key names are matched without regard to (ASCII)
// case and without their surrounding blanks; the first matching section and
// the first matching key in it count. Values come back without surrounding
// blanks, and without one pair of matching quotes (' or ") enclosing them.
// Lines whose first non-blank character is ';' are comments.
//
// Writing changes only the line of the key written, or adds a line: a new
// key goes after the last non-blank line of its section, a new section at
// the end of the file, so sections stand in the order they were first
// written. Every other line (other sections and keys, comments, lines that
// are neither) is kept byte for byte, as are the file's line ends. Changes
// stay in memory until save() replaces the file in one step.

#include "atomic_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

class ProfileFile {
public:
    // An empty file with no path.
    ProfileFile() = default;

    // Reads the file at `path`. A missing file reads as an empty one. A file
    // that exists but cannot be read also reads as empty, and save() then
    // refuses to replace it, so its contents are never lost.
    static ProfileFile fromFile(const std::filesystem::path& path);

    // A file with the contents `text`, saved to `path` (none by default).
    static ProfileFile fromText(std::string_view text, std::filesystem::path path = {});

    const std::filesystem::path& path() const { return m_path; }

    // The value of `key` in `section`, or `defaultValue` when either is missing.
    // A key that is present with nothing after "=" reads as an empty text.
    std::string readString(
        std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // The value read as a signed decimal 32-bit integer, or as hexadecimal
    // digits after "0x" up to 0xFFFFFFFF (taken as the bits of a 32-bit
    // value, so "0x80000008" is negative). Anything else, an empty value
    // and a value out of range give `defaultValue`.
    std::int32_t readInteger(
        std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // The same value, or nothing when it is missing or does not read so.
    std::optional<std::int32_t> findInteger(std::string_view section, std::string_view key) const;

    // Whether `section` holds `key`, with a value or an empty one.
    bool hasKey(std::string_view section, std::string_view key) const;

    // Sets `key` in `section` to `value`, written as it stands after "=".
    // A value is one line: it ends at its first CR, LF or NUL character, so
    // it can never add lines of its own to the file. Names are plain
    // single-line texts without '=' or ']'.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // Writes `value` as signed decimal text.
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);

    // The whole file as save() would write it.
    std::string text() const;

    // Writes text() to path() through AtomicFile, so a failure never leaves a
    // half-written file. Fails without touching the file when it is
    // read-only or could not be read at load. Never throws.
    [[nodiscard]] FileWriteResult save() const;

private:
    struct Line {
        std::string text; // without its line end
        std::string end; // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct SectionRange {
        std::size_t header; // the "[section]" line
        std::size_t end; // the next section's line, or the end of the file
    };

    std::optional<SectionRange> findSection(std::string_view section) const;
    // The value of `key` in `section` as it stands in the file.
    std::optional<std::string_view> findValue(std::string_view section, std::string_view key) const;
    void insertLine(std::size_t index, std::string text);

    std::filesystem::path m_path;
    std::vector<Line> m_lines;
    std::string m_lineEnd = "\r\n"; // the file's first line end, used for new lines
    bool m_byteOrderMark = false; // a UTF-8 mark before the first line, kept on save
    bool m_unreadable = false;
};

} // namespace lq
