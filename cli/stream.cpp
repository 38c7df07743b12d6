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

bool LineReader::fill()
{
    if (m_beforeWait)
        m_beforeWait();
    ssize_t n;
    do
        n = ::read(m_fd, m_buf.data() + m_end, m_buf.size() - m_end);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        m_end += static_cast<std::size_t>(n);
        return true;
    }
    m_eof = true;
    if (n < 0)
        m_error = errno;
    return false;
}

bool LineReader::next(std::string_view& line)
{
    m_tooLong = false;
    for (;;) {
        const char* from = m_buf.data() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(from, '\n', m_end - m_pos));
        if (nl != nullptr) {
            line = m_tooLong ? std::string_view() : std::string_view(from, std::size_t(nl - from));
            m_pos = std::size_t(nl - m_buf.data()) + 1;
            ++m_lineNumber;
            return true;
        }
        if (m_eof) {
            // The last line, when the input does not end with a line feed.
            line = m_tooLong ? std::string_view() : std::string_view(from, m_end - m_pos);
            const bool any = m_tooLong || m_end > m_pos;
            m_pos = m_end;
            m_lineNumber += any ? 1 : 0;
            return any;
        }
        // The unfinished line moves to the front and the block is filled up
        // behind it. A line that outgrows kMaxLine is dropped as it is read:
        // only the fact that it was too long is kept.
        if (m_end - m_pos > kMaxLine)
            m_tooLong = true;
        if (m_tooLong) {
            m_pos = m_end = 0;
        } else {
            std::memmove(m_buf.data(), from, m_end - m_pos);
            m_end -= m_pos;
            m_pos = 0;
            if (m_end == m_buf.size())
                m_buf.resize(std::min(m_buf.size() * 2, kMaxLine + kInputBlock));
        }
        fill();
    }
}

void StreamDestination::write(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_out) != bytes.size())
        throw WriteFailed { std::strerror(errno) };
}

void StreamDestination::flush()
{
    if (std::fflush(m_out) != 0)
        throw WriteFailed { std::strerror(errno) };
}

FileDestination::FileDestination(const std::filesystem::path& target)
    : m_file(target)
{
    if (!m_file.ok())
        throw WriteFailed { m_file.result().reason };
}

void FileDestination::write(std::string_view bytes)
{
    if (!m_file.write(bytes))
        throw WriteFailed { m_file.result().reason };
}

void FileDestination::finish()
{
    const FileWriteResult done = m_file.commit();
    if (!done.written())
        throw WriteFailed { done.reason };
}

OutputWriter::OutputWriter(Destination& out, Encoding encoding, CodePage cp, LineEnd lineEnd)
    : m_out(out)
    , m_encoding(encoding)
    , m_cp(cp)
    , m_lf(lineEnd == LineEnd::Lf)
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
    // Converted straight into the block: a byte takes at most three bytes of
    // UTF-8, and one more room is for a CR held back from the last text.
    char* const from = room(3 * bytes.size() + 1);
    char* to = from;
    if (m_pendingCr && !bytes.empty() && bytes.front() != '\n')
        *to++ = '\r';
    if (!bytes.empty())
        m_pendingCr = false;
    to = m_encoding == Encoding::Utf8 ? WriteUtf8(to, bytes, m_cp)
                                      : std::copy(bytes.begin(), bytes.end(), to);
    if (m_lf)
        to = dropCrBeforeLf(from, to);
    finish(to);
}

char* OutputWriter::dropCrBeforeLf(char* from, char* to)
{
    // Each CR LF becomes LF, the text moved down over the dropped CRs. Eight
    // bytes at a time while they hold no CR (the usual case: a line is
    // longer than that); a CR at the very end waits for what follows.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kCrs = kOnes * '\r';
    char* kept = from;
    char* p = from;
    while (p != to) {
        if (to - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t x = w ^ kCrs; // a zero byte where a CR stands
            if (((x - kOnes) & ~x & (kOnes << 7)) == 0) {
                std::memmove(kept, p, 8);
                kept += 8;
                p += 8;
                continue;
            }
        }
        if (*p == '\r' && p + 1 == to) {
            m_pendingCr = true;
            break;
        }
        if (*p != '\r' || p[1] != '\n')
            *kept++ = *p;
        ++p;
    }
    return kept;
}

void OutputWriter::put(std::string_view bytes)
{
    finish(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

void OutputWriter::writeOut()
{
    const std::size_t used = m_used;
    m_used = 0;
    m_out.write(std::string_view(m_buf.data(), used));
}

void OutputWriter::flush()
{
    if (m_pendingCr) {
        m_pendingCr = false;
        put("\r");
    }
    writeOut();
    m_out.flush();
}

ResultWriter::ResultWriter(
    Destination& out, Encoding encoding, CodePage cp, LineEnd lineEnd, bool nul)
    : m_out(out, encoding, cp)
    , m_lineEnd(lineEnd == LineEnd::Lf ? "\n" : "\r\n")
    , m_terminator(nul ? std::string_view("\0", 1) : m_lineEnd)
{
}

void ResultWriter::write(std::string_view bytes)
{
    m_out.write(bytes);
    m_out.put(m_terminator);
}

void ResultWriter::write(std::string_view firstLine, std::string_view secondLine)
{
    m_out.write(firstLine);
    m_out.put(m_lineEnd);
    write(secondLine);
}

void ResultWriter::write(const WordsWriter& words, std::int64_t value)
{
    char* to = words.write(m_out.room(WordsWriter::kRoom + 2), value);
    to = std::copy(m_terminator.begin(), m_terminator.end(), to);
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
