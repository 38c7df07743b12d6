#pragma once
// Buffered line input and result output for the command-line tool.

#include "atomic_file.h"
#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "options.h"
#include "words_writer.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lq::cli {

// A write of the output failed: the command ends at once with this reason.
struct WriteFailed {
    std::string reason;
};

// Reads standard input (or any stream) one line at a time, the line feed
// removed and nothing else. The input is read in large blocks and each line
// is handed out where it lies in the block, so memory stays that of a block
// whatever the input's size. A line longer than kMaxLine is not kept: it is
// read to its end and handed out empty, with tooLong() set. A read takes
// what the input holds rather than waiting for a full block, and
// `beforeWait` runs when no whole line is left, so a program that writes one
// question and waits for its answer gets it at once.
class LineReader {
public:
    // Longer than any number can be written, blanks around it included.
    static constexpr std::size_t kMaxLine = 1 << 20;

    LineReader(std::FILE* in, std::function<void()> beforeWait = {});
    // The next line, valid until the next call; false at the end of the input.
    bool next(std::string_view& line);
    // The line last handed out was longer than kMaxLine.
    bool tooLong() const { return m_tooLong; }
    // The number of the line last handed out, from 1.
    std::uint64_t lineNumber() const { return m_lineNumber; }
    // A read failed (rather than the input ending); its reason.
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    bool fill();

    int m_fd;
    std::function<void()> m_beforeWait;
    std::string m_buf; // the block; [m_pos, m_end) is not yet handed out
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_tooLong = false;
    std::uint64_t m_lineNumber = 0;
    int m_error = 0;
};

// Where the output goes: the bytes are written out as they come, and a
// failed write throws WriteFailed.
class Destination {
public:
    virtual ~Destination() = default;
    virtual void write(std::string_view bytes) = 0;
    // Passes on what is held; throws WriteFailed when that fails.
    virtual void flush() { }
};

// A stream, standard output as a rule.
class StreamDestination final : public Destination {
public:
    explicit StreamDestination(std::FILE* out)
        : m_out(out)
    {
    }
    void write(std::string_view bytes) override;
    void flush() override;

private:
    std::FILE* m_out;
};

// A file written through AtomicFile: it takes the target's place only when
// finish() is called after the last write; otherwise nothing of it is left.
class FileDestination final : public Destination {
public:
    explicit FileDestination(const std::filesystem::path& target);
    void write(std::string_view bytes) override;
    // Puts the file in place; throws WriteFailed when that fails.
    void finish();

private:
    AtomicFile m_file;
};

// How lines end in the output: LF, as Unix tools end them, or CR LF, the
// output pane's.
enum class LineEnd { Lf, CrLf };

// Writes the engine's text to a destination in large blocks, as UTF-8
// through a code page or as the bytes it is. With LineEnd::Lf, a CR LF in the
// text becomes LF.
class OutputWriter {
public:
    static constexpr std::size_t kBlock = 1 << 16;

    OutputWriter(Destination& out, Encoding encoding, CodePage cp, LineEnd lineEnd = LineEnd::CrLf);

    // Adds text; the block is written out once it holds kBlock bytes.
    void write(std::string_view engineBytes);
    // Adds bytes as they are (line ends, a NUL).
    void put(std::string_view bytes);
    // Room for `bytes` more output bytes, at the end of the block; finish(to)
    // takes what was written up to `to`.
    char* room(std::size_t bytes);
    void finish(char* to);

    // Writes out what is held.
    void flush();

    Encoding encoding() const { return m_encoding; }

private:
    void writeOut();
    // [from, to) with each CR LF made LF; returns the new end.
    char* dropCrBeforeLf(char* from, char* to);

    Destination& m_out;
    Encoding m_encoding;
    CodePage m_cp;
    bool m_lf;
    bool m_pendingCr = false; // a CR that ended the last text, held until the next byte
    std::string m_buf; // [0, m_used) waits to be written
    std::size_t m_used = 0;
};

// Writes results, each one or two lines ended by a line end, or by a NUL
// byte (then the two lines of a result are parted by a line end).
class ResultWriter {
public:
    ResultWriter(Destination& out, Encoding encoding, CodePage cp, LineEnd lineEnd, bool nul);
    void write(std::string_view engineBytes);
    void write(std::string_view firstLine, std::string_view secondLine);
    // The words of a value, written straight into the block.
    void write(const WordsWriter& words, std::int64_t value);
    void flush() { m_out.flush(); }

private:
    OutputWriter m_out;
    std::string_view m_lineEnd;
    std::string_view m_terminator;
};

// Text typed in the terminal as the engine's single bytes: UTF-8 decoded to
// Windows-1252 (a character with no such byte becomes "?"), or taken as it is
// when the tool works in Windows-1252.
std::string_view ToEngineText(std::string_view text, Encoding encoding, std::string& scratch);

} // namespace lq::cli
