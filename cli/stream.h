#pragma once
// Buffered line input and result output for the command-line tool.

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "options.h"
#include "prepared_words.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lq::cli {

// Reads standard input (or any stream) one line at a time, the line feed
// removed and nothing else. The input is read in large blocks and each line
// is handed out where it lies in the block, so memory stays that of a block
// (or of the longest line) whatever the input's size. A read takes what the
// input holds rather than waiting for a full block, and `beforeWait` runs
// when no whole line is left, so a program that writes one question and
// waits for its answer gets it at once.
class LineReader {
public:
    LineReader(std::FILE* in, std::function<void()> beforeWait = {});
    // The next line, valid until the next call; false at the end of the input.
    bool next(std::string_view& line);
    // A read failed (rather than the input ending).
    bool failed() const { return m_failed; }

private:
    int m_fd;
    std::function<void()> m_beforeWait;
    std::string m_buf; // the block; [m_pos, m_end) is not yet handed out
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_failed = false;
};

// Writes the engine's text to a stream in large blocks, as UTF-8 through a
// code page or as the bytes it is. A failed write is remembered, and later
// writes are dropped, so the command reports the first failure once.
class OutputWriter {
public:
    static constexpr std::size_t kBlock = 1 << 16;

    OutputWriter(std::FILE* out, Encoding encoding, CodePage cp);

    // Adds text; the block is written out once it holds kBlock bytes.
    void write(std::string_view engineBytes);
    // Adds one byte as it is (a line end or a NUL).
    void put(char c);
    // Room for `bytes` more output bytes, at the end of the block; finish(to)
    // takes what was written up to `to`.
    char* room(std::size_t bytes);
    void finish(char* to);

    // Writes out what is held; false once any write has failed.
    bool flush();
    // The system's reason for the first failure, empty while none.
    const std::string& error() const { return m_error; }

    Encoding encoding() const { return m_encoding; }

private:
    void writeOut();

    std::FILE* m_out;
    Encoding m_encoding;
    CodePage m_cp;
    std::string m_buf; // [0, m_used) waits to be written
    std::size_t m_used = 0;
    std::string m_error;
};

// Writes results, each followed by a newline or a NUL byte.
class ResultWriter {
public:
    ResultWriter(std::FILE* out, Encoding encoding, CodePage cp, bool nulTerminated);
    void write(std::string_view engineBytes);
    // The words of a value, written straight into the block.
    void write(const detail::WordsWriter& words, std::int64_t value);
    bool flush() { return m_out.flush(); }
    const std::string& error() const { return m_out.error(); }

private:
    OutputWriter m_out;
    char m_terminator;
};

// Text typed in the terminal as the engine's single bytes: UTF-8 decoded to
// Windows-1252 (a character with no such byte becomes "?"), or taken as it is
// when the tool works in Windows-1252.
std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch);

} // namespace lq::cli
