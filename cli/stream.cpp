#include "stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace lq::cli {

namespace {

constexpr std::size_t kInputBlock = 1 << 18; // input read at a time

// True when every byte is ASCII, tested eight bytes at a time.
bool isAscii(std::string_view text)
{
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        high |= w;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ull) == 0;
}

} // namespace

LineReader::LineReader(std::FILE* in, std::function<void()> beforeWait)
    : m_fd(::fileno(in))
    , m_beforeWait(std::move(beforeWait))
    , m_buf(kInputBlock, '\0')
{
}

bool LineReader::next(std::string_view& line)
{
    for (;;) {
        const char* from = m_buf.data() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(from, '\n', m_end - m_pos));
        if (nl != nullptr) {
            line = std::string_view(from, static_cast<std::size_t>(nl - from));
            m_pos += line.size() + 1;
            return true;
        }
        if (m_eof) {
            // The last line, when the input does not end with a line feed.
            line = std::string_view(from, m_end - m_pos);
            m_pos = m_end;
            return !line.empty();
        }
        // The unfinished line moves to the front, and the block is filled up
        // behind it; a line longer than the block makes the block grow.
        std::memmove(m_buf.data(), from, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
        if (m_end == m_buf.size())
            m_buf.resize(m_buf.size() * 2);
        if (m_beforeWait)
            m_beforeWait();
        ssize_t n;
        do
            n = ::read(m_fd, m_buf.data() + m_end, m_buf.size() - m_end);
        while (n < 0 && errno == EINTR);
        if (n > 0) {
            m_end += static_cast<std::size_t>(n);
        } else {
            m_eof = true;
            m_failed = n < 0;
        }
    }
}

OutputWriter::OutputWriter(std::FILE* out, Encoding encoding, CodePage cp)
    : m_out(out)
    , m_encoding(encoding)
    , m_cp(cp)
    , m_buf(2 * kBlock, '\0')
{
}

char* OutputWriter::room(std::size_t bytes)
{
    if (m_buf.size() - m_used < bytes) {
        writeOut();
        if (m_buf.size() < bytes)
            m_buf.resize(bytes);
    }
    return m_buf.data() + m_used;
}

void OutputWriter::finish(char* to)
{
    m_used = static_cast<std::size_t>(to - m_buf.data());
    if (m_used >= kBlock)
        writeOut();
}

void OutputWriter::write(std::string_view bytes)
{
    // Converted straight into the block: a byte takes at most three bytes of UTF-8.
    if (m_encoding == Encoding::Utf8)
        finish(WriteUtf8(room(3 * bytes.size()), bytes, m_cp));
    else
        finish(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

void OutputWriter::put(char c)
{
    char* to = room(1);
    *to++ = c;
    finish(to);
}

void OutputWriter::writeOut()
{
    if (m_error.empty() && std::fwrite(m_buf.data(), 1, m_used, m_out) != m_used)
        m_error = std::strerror(errno);
    m_used = 0;
}

bool OutputWriter::flush()
{
    writeOut();
    if (m_error.empty() && std::fflush(m_out) != 0)
        m_error = std::strerror(errno);
    return m_error.empty();
}

ResultWriter::ResultWriter(std::FILE* out, Encoding encoding, CodePage cp, bool nulTerminated)
    : m_out(out, encoding, cp)
    , m_terminator(nulTerminated ? '\0' : '\n')
{
}

void ResultWriter::write(std::string_view bytes)
{
    m_out.write(bytes);
    m_out.put(m_terminator);
}

void ResultWriter::write(const detail::WordsWriter& words, std::int64_t value)
{
    char* to = words.write(m_out.room(detail::WordsWriter::kRoom + 1), value);
    *to++ = m_terminator;
    m_out.finish(to);
}

std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch)
{
    if (encoding == Encoding::Cp1252 || isAscii(text))
        return text;
    scratch = FromUtf8(text, CodePage::Windows1252, '?');
    return scratch;
}

} // namespace lq::cli
