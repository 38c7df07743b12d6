#include "stream.h"

#include <algorithm>

namespace lq::cli {

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(std::FILE* in)
    : in_(in)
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
        buf_.resize(kChunk);
        const std::size_t n = std::fread(buf_.data(), 1, kChunk, in_);
        buf_.resize(n);
        if (n == 0) {
            eof_ = true;
            return !line.empty();
        }
    }
}

ResultWriter::ResultWriter(std::FILE* out, Encoding encoding, bool nulTerminated)
    : out_(out)
    , encoding_(encoding)
    , terminator_(nulTerminated ? '\0' : '\n')
{
    buf_.reserve(kChunk * 2);
}

ResultWriter::~ResultWriter() { flush(); }

void ResultWriter::write(std::string_view bytes, CodePage cp)
{
    if (encoding_ == Encoding::Utf8)
        AppendUtf8(buf_, bytes, cp);
    else
        buf_ += bytes;
    buf_ += terminator_;
    if (buf_.size() >= kChunk)
        flush();
}

bool ResultWriter::flush()
{
    const bool ok = std::fwrite(buf_.data(), 1, buf_.size(), out_) == buf_.size();
    buf_.clear();
    return std::fflush(out_) == 0 && ok;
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
