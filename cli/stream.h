#pragma once
// Buffered line input and result output for the command-line tool.

#include "codepage.h"
#include "options.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lq::cli {

// Reads standard input (or any stream) one line at a time, the line feed
// removed and nothing else, in constant memory whatever the input's size.
// It takes what the input holds at each read rather than waiting for a full
// block, and runs `beforeWait` when it has no whole line left, so a program
// that writes one question and waits for its answer gets it at once.
class LineReader {
public:
    LineReader(std::FILE* in, std::function<void()> beforeWait = {});
    // The next line, or false at the end of the input.
    bool next(std::string& line);
    // A read failed (rather than the input ending).
    bool failed() const { return failed_; }

private:
    int fd_;
    std::function<void()> beforeWait_;
    std::string buf_;
    std::size_t pos_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

// Writes the engine's text to a stream in large blocks, as UTF-8 through a
// code page or as the bytes it is. A failed write is remembered, and later
// writes are dropped, so the command reports the first failure once.
class OutputWriter {
public:
    static constexpr std::size_t kBlock = 1 << 16;

    OutputWriter(std::FILE* out, Encoding encoding, CodePage cp);

    // Adds text; a block is written out once it is full.
    void write(std::string_view engineBytes);
    // Adds one byte as it is (a line end or a NUL).
    void put(char c);
    // Writes out what is held; false once any write has failed.
    bool flush();
    // The system's reason for the first failure, empty while none.
    const std::string& error() const { return error_; }

private:
    void writeOut();

    std::FILE* out_;
    Encoding encoding_;
    CodePage cp_;
    std::string buf_;
    std::string error_;
};

// Writes results, each followed by a newline or a NUL byte.
class ResultWriter {
public:
    ResultWriter(std::FILE* out, Encoding encoding, CodePage cp, bool nulTerminated);
    void write(std::string_view engineBytes);
    bool flush() { return out_.flush(); }
    const std::string& error() const { return out_.error(); }

private:
    OutputWriter out_;
    char terminator_;
};

// Text typed in the terminal as the engine's single bytes: UTF-8 decoded to
// Windows-1252 (a character with no such byte becomes "?"), or taken as it is
// when the tool works in Windows-1252.
std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch);

} // namespace lq::cli
