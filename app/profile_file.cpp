/*
 * Keeps a profile file as a list of lines, each with its own line end, so text() rebuilds every
 * untouched line byte for byte. fromFile reads the raw bytes and passes them to fromText, which
 * removes a UTF-8 byte order mark and splits on CR LF, LF or CR. Every read and write locates its
 * section with findSection, which finds the first matching header and the lines up to the next
 * one; reads then scan that range with KeyEntry through findValue. Writes edit or insert lines in
 * m_lines, and save() writes the whole text only when the file has a path and was readable at
 * load.
 */
#include "profile_file.h"

#include "choices.h"
#include "digits.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <system_error>

namespace lq {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool SameName(std::string_view a, std::string_view b)
{
    // Both names are trimmed first, so " Lang " in the file matches a lookup of "lang".
    return EqualsIgnoringCase(TrimWhiteSpace(a), TrimWhiteSpace(b));
}

// The name of the section that `line` opens: the text between a leading '['
// and the first ']' after it, without blanks. Other lines have none.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimWhiteSpace(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // The first ']' ends the name, so "[a]b]" names "a". A '[' line with no ']' is not a header
    // and so stays part of the section above it.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimWhiteSpace(line.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comments, blank lines and lines without a key name
// before the first '=' are not entries.
std::optional<Entry> KeyEntry(std::string_view line)
{
    line = TrimWhiteSpace(line);
    // ';' marks a comment only at the start of the trimmed line; after the '=' it is part of the
    // value.
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    // The first '=' splits the line: "a=b=c" is the key "a" with the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = TrimWhiteSpace(line.substr(0, equals));
    // A line such as "=x" has no key, so reads skip it and writes never match it.
    if (key.empty())
        return std::nullopt;
    return Entry { key, TrimWhiteSpace(line.substr(equals + 1)) };
}

std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::string result;
    for (const std::string_view part : parts)
        result += part;
    return result;
}

std::string_view StripQuotes(std::string_view value)
{
    // One pair of quotes is removed only when both ends carry the same quote character: 'x' gives
    // x, while a value of a lone quote is too short and stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    constexpr std::uint64_t kMaxUnsigned = 0xFFFFFFFFu;
    // At least one digit must follow the prefix; "0x" alone falls through to the decimal parse,
    // which rejects the 'x'. A sign before "0x" is rejected the same way.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t value = 0;
        for (const char c : text.substr(2)) {
            const int digit = HexDigitValue(c);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // The check after each digit keeps leading zeros allowed but refuses anything past 32
            // bits long before the 64-bit accumulator could overflow.
            if (value > kMaxUnsigned)
                return std::nullopt;
        }
        // The 32 bits are reinterpreted as signed: "0xFFFFFFFF" reads as -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude may reach 2147483648 only when negative, so "-2147483648" reads while
    // "2147483648" is refused; a lone sign leaves nothing and is refused above.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

ProfileFile ProfileFile::fromFile(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file starts empty and, unlike an unreadable one, can still be saved.
    if (status.type() == fs::file_type::not_found)
        return fromText({}, path);

    std::string contents;
    // A status error or anything that is not a regular file, such as a directory, counts as
    // unreadable.
    bool readable = !ec && fs::is_regular_file(status);
    if (readable) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Only a hard stream error counts as failure; running into the end of the file is
            // expected.
            readable = !in.bad();
        } else {
            readable = false;
        }
    }
    if (!readable) {
        // The flag on this otherwise empty file makes save() refuse later, so the real contents
        // are not replaced with nothing.
        ProfileFile file = fromText({}, path);
        file.m_unreadable = true;
        return file;
    }
    return fromText(contents, path);
}

ProfileFile ProfileFile::fromText(std::string_view text, fs::path path)
{
    ProfileFile file;
    file.m_path = std::move(path);
    // The mark is removed so the first line can parse as a header, and remembered so text() writes
    // it back.
    if (text.starts_with(kByteOrderMark)) {
        file.m_byteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }

    bool lineEndSeen = false;
    while (!text.empty()) {
        // CR LF counts as one line end, CR or LF alone as one each, so "a\n\rb" gives "a", an
        // empty line ended by CR, and "b".
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            // The last line keeps an empty end, so text() adds no line end the file did not have.
            file.m_lines.push_back({ std::string(text), {} });
            break;
        }
        const std::size_t endLength = text.substr(end).starts_with("\r\n") ? 2 : 1;
        const std::string_view lineEnd = text.substr(end, endLength);
        // Only the first line end seen sets m_lineEnd for new lines; a file with none keeps CR LF.
        if (!lineEndSeen) {
            file.m_lineEnd = lineEnd;
            lineEndSeen = true;
        }
        file.m_lines.push_back({ std::string(text.substr(0, end)), std::string(lineEnd) });
        text.remove_prefix(end + endLength);
    }
    return file;
}

std::optional<ProfileFile::SectionRange> ProfileFile::findSection(std::string_view section) const
{
    // A later header with the same name is never reached, so its keys can be neither read nor
    // written.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i].text);
        if (!name || !SameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !SectionName(m_lines[end].text))
            ++end;
        return SectionRange { i, end };
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileFile::findValue(
    std::string_view section, std::string_view key) const
{
    if (const auto range = findSection(section)) {
        // The first matching key wins; duplicates below it are ignored.
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            const auto entry = KeyEntry(m_lines[i].text);
            // The view points into m_lines, so it stays valid only until the next change to the
            // lines.
            if (entry && SameName(entry->key, key))
                return StripQuotes(entry->value);
        }
    }
    return std::nullopt;
}

std::string ProfileFile::readString(
    std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return std::string(findValue(section, key).value_or(defaultValue));
}

std::int32_t ProfileFile::readInteger(
    std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    return findInteger(section, key).value_or(defaultValue);
}

std::optional<std::int32_t> ProfileFile::findInteger(
    std::string_view section, std::string_view key) const
{
    const auto value = findValue(section, key);
    // A malformed value gives nothing, just as a missing key does, so readInteger falls back to
    // its default in both cases.
    return value ? ParseInteger(*value) : std::nullopt;
}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const
{
    // True even for "key=" with nothing after it, which readString returns as an empty text rather
    // than the default.
    return findValue(section, key).has_value();
}

void ProfileFile::insertLine(std::size_t index, std::string text)
{
    // A last line without a line end gets one before anything follows it.
    if (index == m_lines.size() && !m_lines.empty() && m_lines.back().end.empty())
        m_lines.back().end = m_lineEnd;
    // The new line takes the file's own line end, e.g. LF in a file whose first line ends in LF.
    m_lines.insert(
        m_lines.begin() + static_cast<std::ptrdiff_t>(index), Line { std::move(text), m_lineEnd });
}

void ProfileFile::writeString(
    std::string_view section, std::string_view key, std::string_view value)
{
    // The three-character view includes NUL; cutting at the first CR, LF or NUL writes "a\nb" as
    // "a".
    value = value.substr(
        0, std::min(value.find_first_of(std::string_view("\r\n\0", 3)), value.size()));
    const std::string_view keyName = TrimWhiteSpace(key);

    const auto range = findSection(section);
    // A missing section and its key go at the end of the file, after insertLine has ended a last
    // line that had no line end.
    if (!range) {
        insertLine(m_lines.size(), Concat({ "[", TrimWhiteSpace(section), "]" }));
        insertLine(m_lines.size(), Concat({ keyName, "=", value }));
        return;
    }

    // insertAt follows the last non-blank line of the section, so a new key goes before the blank
    // lines that separate this section from the next; in a section of only blank lines it goes
    // right after the header.
    std::size_t insertAt = range->header + 1;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const auto entry = KeyEntry(m_lines[i].text);
        if (entry && SameName(entry->key, keyName)) {
            // The name keeps its spelling in the file.
            m_lines[i].text = Concat({ entry->key, "=", value });
            return;
        }
        if (!TrimWhiteSpace(m_lines[i].text).empty())
            insertAt = i + 1;
    }
    insertLine(insertAt, Concat({ keyName, "=", value }));
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    writeString(section, key, std::to_string(value));
}

std::string ProfileFile::text() const
{
    std::string result;
    if (m_byteOrderMark)
        result += kByteOrderMark;
    for (const Line& line : m_lines) {
        result += line.text;
        result += line.end;
    }
    return result;
}

FileWriteResult ProfileFile::save() const
{
    try {
        // A file built by the default constructor or by fromText without a path cannot be saved.
        if (m_path.empty())
            return { FileWriteResult::Status::CannotCreate, "the settings have no file" };
        // Replacing a file that could not be read would lose what it holds.
        if (m_unreadable)
            return { FileWriteResult::Status::CannotCreate, "the file could not be read" };
        // The result of WriteFileAtomically, success or failure, is passed on as it is.
        return WriteFileAtomically(m_path, text());
    } catch (...) {
        // Out of memory.
        return { FileWriteResult::Status::Failed, "out of memory" };
    }
}

} // namespace lq
