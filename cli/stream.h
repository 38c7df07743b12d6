#pragma once
// Buffered line input and result output for the command-line tool.

#include "codepage.h"
#include "options.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace lq::cli {

// Reads standard input (or any stream) one line at a time, the line feed
// removed and nothing else, in constant memory whatever the input's size.
class LineReader {
public:
    explicit LineReader(std::FILE* in);
    // The next line, or false at the end of the input.
    bool next(std::string& line);

private:
    std::FILE* in_;
    std::string buf_;
    std::size_t pos_ = 0;
    bool eof_ = false;
};

// Writes results, each followed by a newline or a NUL byte, converting the
// engine's single-byte text to UTF-8 when asked.
class ResultWriter {
public:
    ResultWriter(std::FILE* out, Encoding encoding, bool nulTerminated);
    ~ResultWriter();
    void write(std::string_view engineBytes, CodePage cp);
    bool flush();

private:
    std::FILE* out_;
    Encoding encoding_;
    char terminator_;
    std::string buf_;
};

// Text typed in the terminal as the engine's single bytes: UTF-8 decoded to
// Windows-1252 (a character with no such byte becomes "?"), or taken as it is
// when the tool works in Windows-1252.
std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch);

} // namespace lq::cli
