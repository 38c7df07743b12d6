#include "sliced_batch.h"

#include <algorithm>
#include <cstring>

namespace lq {

namespace {

// Every entry ends with its empty line: a line end straight after another.
std::size_t CountEntries(std::string_view entries)
{
    std::size_t count = 0;
    for (std::size_t at = entries.find("\r\n\r\n"); at != std::string_view::npos;
         at = entries.find("\r\n\r\n", at + 4))
        ++count;
    return count;
}

std::size_t LongestLine(std::string_view text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        longest = std::max(longest, (end == std::string_view::npos ? text.size() : end) - start);
        if (end == std::string_view::npos)
            return longest;
        start = end + 1;
    }
}

} // namespace

SlicedBatch::SlicedBatch(std::function<std::string()> source, std::size_t sizeHint,
    const BatchTarget& target, Separators sep, Kind kind)
    : m_source(std::move(source))
    , m_sizeHint(sizeHint)
    , m_target(target)
    , m_sep(sep)
    , m_kind(kind)
{
    if (target.language) {
        m_language = *target.language;
        m_target.language = &m_language;
    }
    if (target.country) {
        m_country = *target.country;
        m_target.country = &m_country;
    }
    m_bytesTotal = sizeHint;
}

// A slice ends with a line end (CR LF whole), so that no number is cut in
// two; in the pane, not before one of the program's messages, which stays
// with the line it answers.
std::size_t SlicedBatch::sliceEnd(std::size_t sliceBytes) const
{
    const std::size_t size = m_text.size();
    std::size_t at = m_at + std::min(sliceBytes, size - m_at);
    while (at < size) {
        const std::size_t lineEnd = m_text.find_first_of("\r\n", at);
        if (lineEnd == std::string::npos)
            return size;
        std::size_t next = lineEnd + 1;
        if (m_text[lineEnd] == '\r' && next < size && m_text[next] == '\n')
            ++next;
        if (!(m_target.isPane() && next < size && m_text[next] == '('))
            return next;
        at = next;
    }
    return size;
}

bool SlicedBatch::step(std::string& out, std::size_t sliceBytes)
{
    if (m_done)
        return false;
    if (!m_started) {
        m_started = true;
        m_text = m_source ? m_source() : std::string();
        m_source = nullptr;
        // A NUL ends the clipboard's whole text (in the pane it only ends a
        // number).
        if (!m_target.isPane())
            m_text.resize(std::strlen(m_text.c_str()));
        m_bytesTotal = m_text.size();
        m_longestLine = LongestLine(m_text);
    }
    const std::size_t end = sliceEnd(sliceBytes);
    BatchResult slice = TranslateBatch(std::string_view(m_text).substr(m_at, end - m_at), m_target,
        m_sep, m_target.isPane() ? NulByte::EndsNumber : NulByte::EndsText);
    m_found = m_found || slice.found;
    m_formatsDiffer = m_formatsDiffer || slice.formatsDiffer;
    if (slice.resultText)
        m_resultText = std::move(slice.resultText);
    m_entries += CountEntries(slice.paneText);
    out += slice.paneText;
    m_at = end;
    m_bytesDone = m_at;
    if (m_at < m_text.size())
        return true;
    if (!m_found && m_kind == Kind::Clipboard)
        out += kNoNumbersMessage;
    m_text = std::string();
    m_done = true;
    return false;
}

} // namespace lq
