#include "stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace lq::cli {

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(std::FILE* in, std::function<void()> beforeWait)
    : fd_(::fileno(in))
    , beforeWait_(std::move(beforeWait))
{
}

bool LineReader::next(std::string& line)
{
    line.clear();
    for (;;) {
        const std::size_t nl = buf_.find('\n', pos_);
        if (nl != std::string::npos) {
            line.append(buf_, pos_, nl - pos_);
            pos_ = nl + 1;
            return true;
        }
        line.append(buf_, pos_, std::string::npos);
        buf_.clear();
        pos_ = 0;
        if (eof_)
            return !line.empty();
        if (beforeWait_)
            beforeWait_();
        buf_.resize(kChunk);
        ssize_t n;
        do
            n = ::read(fd_, buf_.data(), kChunk);
        while (n < 0 && errno == EINTR);
        buf_.resize(n > 0 ? std::size_t(n) : 0);
        if (n <= 0) {
            eof_ = true;
            failed_ = n < 0;
            return !line.empty();
        }
    }
}

OutputWriter::OutputWriter(std::FILE* out, Encoding encoding, CodePage cp)
    : out_(out)
    , encoding_(encoding)
    , cp_(cp)
{
    buf_.reserve(kBlock * 2);
}

void OutputWriter::write(std::string_view bytes)
{
    if (encoding_ == Encoding::Utf8)
        AppendUtf8(buf_, bytes, cp_);
    else
        buf_ += bytes;
    if (buf_.size() >= kBlock)
        writeOut();
}

void OutputWriter::put(char c)
{
    buf_ += c;
    if (buf_.size() >= kBlock)
        writeOut();
}

void OutputWriter::writeOut()
{
    if (error_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), out_) != buf_.size())
        error_ = std::strerror(errno);
    buf_.clear();
}

bool OutputWriter::flush()
{
    writeOut();
    if (error_.empty() && std::fflush(out_) != 0)
        error_ = std::strerror(errno);
    return error_.empty();
}

ResultWriter::ResultWriter(std::FILE* out, Encoding encoding, CodePage cp, bool nulTerminated)
    : out_(out, encoding, cp)
    , terminator_(nulTerminated ? '\0' : '\n')
{
}

void ResultWriter::write(std::string_view bytes)
{
    out_.write(bytes);
    out_.put(terminator_);
}

std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch)
{
    if (encoding == Encoding::Cp1252 || std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        }))
        return text;
    scratch = FromUtf8(text, CodePage::Windows1252, '?');
    return scratch;
}

} // namespace lq::cli
