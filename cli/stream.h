#pragma once
// Buffered line input and result output for the command-line tool.

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "options.h"
#include "prepared_words.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace lq::cli {

// Reads standard input (or any stream) one line at a time, the line feed
// removed and nothing else. The input is read in large blocks and each line
// is handed out where it lies in the block, so memory stays that of a block
// (or of the longest line) whatever the input's size.
class LineReader {
public:
    explicit LineReader(std::FILE* in);
    // The next line, valid until the next call; false at the end of the input.
    bool next(std::string_view& line);

private:
    std::FILE* in_;
    std::string buf_; // the block; [pos_, end_) is not yet handed out
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

// Writes results, each followed by a newline or a NUL byte, converting the
// engine's single-byte text to UTF-8 when asked.
class ResultWriter {
public:
    ResultWriter(std::FILE* out, Encoding encoding, bool nulTerminated);
    ~ResultWriter();
    void write(std::string_view engineBytes, CodePage cp);
    // The words of a value, written straight into the block.
    void write(const detail::WordsWriter& words, std::int64_t value);
    bool flush();

private:
    // Makes room for a result of up to `bytes`.
    char* room(std::size_t bytes);
    void end(char* to);

    bool writeOut();

    std::FILE* out_;
    Encoding encoding_;
    char terminator_;
    std::string buf_; // storage: [0, used_) is waiting to be written
    std::size_t used_ = 0;
    bool ok_ = true;
};

// Writes the engine's bytes as they are or as UTF-8 to standard output, in
// large blocks.
class BlockWriter {
public:
    static constexpr std::size_t kBlock = 1 << 16;

    BlockWriter(Encoding encoding, CodePage cp);

    // Writes `bytes` out and empties it once it holds a block, or always when
    // `all` is set.
    void drain(std::string& bytes, bool all = false);
    bool finish();

private:
    Encoding encoding_;
    CodePage cp_;
    std::string converted_; // room for the UTF-8 of a block, reused
    bool ok_ = true;
};

// The words command over the lines of `in`: each line's words (or message),
// as NumberToWords gives them for the line as text, written to standard
// output with the terminator. Lines that hold an integer in plain digits go
// straight from the value to the output block; any other through the text
// path. Returns the exit status.
int WriteWordsForLines(std::FILE* in, const Idioma& lang, Gender gender, Separators sep,
    Encoding encoding, bool nulTerminated);

// Text typed in the terminal as the engine's single bytes: UTF-8 decoded to
// Windows-1252 (a character with no such byte becomes "?"), or taken as it is
// when the tool works in Windows-1252.
std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch);

} // namespace lq::cli
