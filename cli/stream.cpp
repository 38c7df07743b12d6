#include "stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lq::cli {

namespace {
constexpr std::size_t kChunk = 1 << 16; // output written at a time
constexpr std::size_t kBlock = 1 << 18; // input read at a time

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

LineReader::LineReader(std::FILE* in)
    : in_(in)
    , buf_(kBlock, '\0')
{
}

bool LineReader::next(std::string_view& line)
{
    for (;;) {
        const char* from = buf_.data() + pos_;
        const auto* nl = static_cast<const char*>(std::memchr(from, '\n', end_ - pos_));
        if (nl != nullptr) {
            line = std::string_view(from, static_cast<std::size_t>(nl - from));
            pos_ += line.size() + 1;
            return true;
        }
        if (eof_) {
            // The last line, when the input does not end with a line feed.
            line = std::string_view(from, end_ - pos_);
            pos_ = end_;
            return !line.empty();
        }
        // The unfinished line moves to the front, and the block is filled up
        // behind it; a line longer than the block makes the block grow.
        std::memmove(buf_.data(), from, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        if (end_ == buf_.size())
            buf_.resize(buf_.size() * 2);
        const std::size_t n = std::fread(buf_.data() + end_, 1, buf_.size() - end_, in_);
        end_ += n;
        eof_ = n == 0;
    }
}

ResultWriter::ResultWriter(std::FILE* out, Encoding encoding, bool nulTerminated)
    : out_(out)
    , encoding_(encoding)
    , terminator_(nulTerminated ? '\0' : '\n')
    , buf_(2 * kChunk, '\0')
{
}

ResultWriter::~ResultWriter() { flush(); }

char* ResultWriter::room(std::size_t bytes)
{
    // A result and its terminator go straight into the block, converted on
    // the way; the block is written out once it holds a chunk.
    if (buf_.size() - used_ < bytes + 1) {
        writeOut();
        if (buf_.size() < bytes + 1)
            buf_.resize(bytes + 1);
    }
    return buf_.data() + used_;
}

void ResultWriter::end(char* to)
{
    *to++ = terminator_;
    used_ = static_cast<std::size_t>(to - buf_.data());
    if (used_ >= kChunk)
        writeOut();
}

void ResultWriter::write(std::string_view bytes, CodePage cp)
{
    char* to = room(3 * bytes.size() + 3);
    if (encoding_ == Encoding::Utf8)
        end(WriteUtf8(to, bytes, cp));
    else
        end(std::copy(bytes.begin(), bytes.end(), to));
}

void ResultWriter::write(const detail::WordsWriter& words, std::int64_t value)
{
    end(words.write(room(detail::WordsWriter::kRoom), value));
}

bool ResultWriter::writeOut()
{
    ok_ = std::fwrite(buf_.data(), 1, used_, out_) == used_ && ok_;
    used_ = 0;
    return ok_;
}

bool ResultWriter::flush() { return writeOut() && std::fflush(out_) == 0; }

BlockWriter::BlockWriter(Encoding encoding, CodePage cp)
    : encoding_(encoding)
    , cp_(cp)
{
}

void BlockWriter::drain(std::string& bytes, bool all)
{
    if (bytes.empty() || (!all && bytes.size() < kBlock))
        return;
    std::string_view out = bytes;
    if (encoding_ == Encoding::Utf8) {
        if (converted_.size() < 3 * bytes.size() + 3)
            converted_.resize(3 * bytes.size() + 3);
        const char* end = WriteUtf8(converted_.data(), bytes, cp_);
        out = std::string_view(
            converted_.data(), static_cast<std::size_t>(end - converted_.data()));
    }
    ok_ = std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && ok_;
    bytes.clear();
}

bool BlockWriter::finish() { return std::fflush(stdout) == 0 && ok_; }

int WriteWordsForLines(std::FILE* in, const Idioma& lang, Gender gender, Separators sep,
    Encoding encoding, bool nulTerminated)
{
    const detail::WordsWriter words(lang, gender, encoding == Encoding::Utf8);
    const CodePage cp = CodePageForLanguage(lang.Id);
    ResultWriter out(stdout, encoding, nulTerminated);
    LineReader reader(in);
    std::string_view line;
    std::string scratch;
    std::string text;
    std::int64_t value;
    while (reader.next(line)) {
        if (detail::ReadPlainDigits(line, sep, value)) {
            out.write(words, value);
        } else {
            NumberToWords(text, ToEngineText(line, encoding, scratch), lang, gender, sep);
            out.write(text, cp);
        }
    }
    return out.flush() ? 0 : 1;
}

std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch)
{
    if (encoding == Encoding::Cp1252 || isAscii(text))
        return text;
    scratch = FromUtf8(text, CodePage::Windows1252, '?');
    return scratch;
}

} // namespace lq::cli
