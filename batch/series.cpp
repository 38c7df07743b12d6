/*
 * Turns the generator's three field texts into a Series, counts its values, yields them one at a
 * time, and sends them either into the pane text with their words or into a series file. A List
 * steps from `from`; a Random series draws each value from a seeded 64-bit engine. ReadSeries
 * checks the fields in order and stops at the first refused one, which SeriesFieldMessage turns
 * into the dialog's sentence. SeriesCount is the shared count: SeriesValues stops after it,
 * SeriesPaneText reserves by it, and SeriesFileSize uses it for the total that WriteSeriesFile
 * hands to its progress calls.
 */
#include "series.h"

#include "atomic_file.h"
#include "digits.h"
#include "numwords.h"
#include "words_writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace lq {

namespace {

// A field's integer, or why it was refused.
struct FieldValue {
    SeriesError error = SeriesError::None;
    TypedError typedError = TypedError::None;
    std::int64_t value = 0;
};

// Maps the typed-number reader's verdict onto a SeriesError. An overflow while reading counts as
// out of range, and any other reading error as not a number, both with value 0. An integer read
// cleanly but outside [low, high] is out of range and keeps its value, which ReadSeries inspects
// to pick out an increment of 0.
FieldValue readField(std::string_view text, Separators sep, std::int64_t low, std::int64_t high)
{
    const TypedNumber n = ReadTypedInteger(text, sep);
    if (n.error == TypedError::OutOfRange)
        return { SeriesError::OutOfRange, n.error, 0 };
    if (n.error != TypedError::None)
        return { SeriesError::NotANumber, n.error, 0 };
    if (n.value < low || n.value > high)
        return { SeriesError::OutOfRange, TypedError::None, n.value };
    return { SeriesError::None, TypedError::None, n.value };
}

} // namespace

SeriesLabels LabelsFor(SeriesMode mode)
{
    if (mode == SeriesMode::List)
        return { "From:", "To:", "Increment:" };
    return { "Lower limit:", "Upper limit:", "How many:" };
}

SeriesReading ReadSeries(SeriesMode mode, std::string_view fromText, std::string_view toText,
    std::string_view stepText, Separators sep)
{
    SeriesReading r;
    const std::string_view texts[] = { fromText, toText, stepText };
    // The third field's lower limit depends on the mode: a List needs an increment of at least 1,
    // while a Random series may ask for 0 values.
    const std::int64_t lowStep = mode == SeriesMode::List ? 1 : 0;
    const std::int64_t lows[] = { 0, 0, lowStep };
    const std::int64_t highs[] = { kLargestSeriesBound, kLargestSeriesBound, kLargestSeriesStep };
    std::int64_t values[3] = {};
    for (int field = 0; field < 3; ++field) {
        FieldValue v = readField(texts[field], sep, lows[field], highs[field]);
        // A cleanly read 0 can only be refused here in List mode, where the low is 1, and it gets
        // its own message. The typedError check keeps the value 0 that readField gives an
        // unreadable or overflowing text from matching.
        if (field == 2 && v.error == SeriesError::OutOfRange && v.value == 0
            && v.typedError == TypedError::None)
            v.error = SeriesError::ZeroIncrement;
        // The first refused field is reported with its text and range so the message can quote
        // them; the fields after it are not read.
        if (v.error != SeriesError::None) {
            r.error = v.error;
            r.field = field;
            r.text = texts[field];
            r.typedError = v.typedError;
            r.low = lows[field];
            r.high = highs[field];
            return r;
        }
        values[field] = v.value;
    }
    r.series.mode = mode;
    // The bounds may be typed in either order: 20 and 5 give from 5 and to 20.
    r.series.from = std::min(values[0], values[1]);
    r.series.to = std::max(values[0], values[1]);
    // The third field was capped at kLargestSeriesStep, the largest int32, so the cast keeps its
    // value.
    r.series.step = static_cast<std::int32_t>(values[2]);
    return r;
}

std::string SeriesFieldMessage(const SeriesReading& r, SeriesMode mode, char thousandSep)
{
    const SeriesLabels labels = LabelsFor(mode);
    const std::string_view label = r.field == 0 ? labels.from
        : r.field == 1                          ? labels.to
                                                : labels.step;
    std::string text = "The value of \"";
    text.append(label).append("\" ");
    char low[24];
    char high[24];
    // Each case returns except ZeroIncrement, which breaks out to the fixed sentence after the
    // switch.
    switch (r.error) {
    case SeriesError::None:
        return {};
    case SeriesError::NotANumber:
        text += r.typedError == TypedError::MisplacedThousandSeparator
            ? "has a misplaced thousand separator"
            : "is not a valid integer";
        text.append(": \"").append(r.text).append("\".");
        return text;
    case SeriesError::OutOfRange:
        // Both limits are written into stack buffers by ValueText and passed through GroupDigits
        // with the engine's thousand separator.
        text.append("must be from ")
            .append(GroupDigits(ValueText(r.low, low), thousandSep))
            .append(" to ")
            .append(GroupDigits(ValueText(r.high, high), thousandSep))
            .append(".");
        return text;
    case SeriesError::ZeroIncrement:
        break;
    }
    return "An increment of 0 gives no series; enter an increment of at least 1.";
}

std::int64_t SeriesCount(const Series& s)
{
    // An empty or reversed series, or one without a positive step, has no values; this also keeps
    // the division below from dividing by zero.
    if (s.step <= 0 || s.to < s.from)
        return 0;
    if (s.mode == SeriesMode::Random)
        return s.step;
    // For example, 3 to 10 by 3 gives (10 - 3) / 3 + 1 = 3 values: 3, 6 and 9.
    return (s.to - s.from) / s.step + 1;
}

namespace {

// A value drawn uniformly from `from` to `to`, both included. The C++
// standard leaves std::uniform_int_distribution's draws to each library, and
// they differ; this is the way of the desktop's (GNU's), Lemire's
// multiply-and-reject over the engine's 64 bits, written out so that a seed
// gives the same series wherever the program is built.
std::int64_t Draw(std::mt19937_64& engine, std::int64_t from, std::int64_t to)
{
    // The subtraction is unsigned so that the span of any pair with from <= to is exact, with no
    // signed overflow.
    const std::uint64_t range = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    std::uint64_t offset;
    // Over the full 64-bit range, span would wrap to 0, so a raw engine output is the offset.
    if (range == std::numeric_limits<std::uint64_t>::max()) {
        offset = engine();
    } else {
        using Wide = unsigned __int128;
        const std::uint64_t span = range + 1;
        // The high 64 bits of the 128-bit product of an engine output and span lie in [0, span);
        // the low 64 bits decide whether to reject the draw.
        Wide product = Wide { engine() } * span;
        auto low = static_cast<std::uint64_t>(product);
        // Only a low part below span can fall under the threshold, so the costly modulo is
        // computed just then.
        if (low < span) {
            // -span % span is 2^64 mod span; products whose low part is below it would make some
            // offsets more likely, so they are drawn again.
            const std::uint64_t threshold = -span % span;
            while (low < threshold) {
                product = Wide { engine() } * span;
                low = static_cast<std::uint64_t>(product);
            }
        }
        offset = static_cast<std::uint64_t>(product >> 64);
    }
    // Adding in unsigned arithmetic and casting back gives a value in [from, to] even when from is
    // negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + offset);
}

} // namespace

SeriesValues::SeriesValues(const Series& series, std::uint64_t seed)
    : m_series(series)
    , m_engine(seed)
{
    // The count is fixed at construction, and next stops once the index reaches it.
    m_values = static_cast<std::uint64_t>(SeriesCount(series));
}

bool SeriesValues::next(std::int64_t& value)
{
    if (m_index == m_values)
        return false;
    if (m_series.mode == SeriesMode::List) {
        // from + index * step never passes `to`, so nothing overflows near the
        // top of the range.
        value = m_series.from + static_cast<std::int64_t>(m_index) * m_series.step;
    } else {
        // Each Random value takes its draws from m_engine in turn, so a given seed and series
        // always give the same values in the same order.
        value = Draw(m_engine, m_series.from, std::max(m_series.from, m_series.to));
    }
    ++m_index;
    return true;
}

// Seconds since the epoch: two series started in the same second get the same seed.
std::uint64_t ClockSeed() { return static_cast<std::uint64_t>(std::time(nullptr)); }

std::string_view ValueText(std::int64_t value, char (&buffer)[24])
{
    // Any int64 fits in 24 chars, since it has at most 20 with the sign. to_chars writes no
    // terminating NUL, so the view's length comes from the end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return { buffer, static_cast<std::size_t>(end - buffer) };
}

void AppendSeriesLine(std::string& out, std::int64_t value)
{
    char buffer[24];
    out += ValueText(value, buffer);
    out += "\r\n";
}

void AppendSeriesEntry(
    std::string& out, std::int64_t value, const Idioma& lang, Gender gender, std::string& scratch)
{
    char buffer[24];
    const std::string_view digits = ValueText(value, buffer);
    NumberToWords(scratch, value, lang, gender);
    out += digits;
    out += "\r\n";
    out += scratch;
    out += "\r\n\r\n";
}

std::string SeriesPaneText(
    const Series& series, const Idioma& lang, Gender gender, std::uint64_t seed)
{
    SeriesValues values(series, seed);
    const auto count = static_cast<std::uint64_t>(SeriesCount(series));
    std::string out;
    // Reserves about 96 bytes an entry. For example, 95,000 values reserve 95,010 × 96 bytes;
    // larger counts reserve at most 2^20 × 96 bytes, and the string grows past that as needed.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count + 10, 1 << 20)) * 96);
    // The record keeps its words while the pane text is made: its words are
    // checked once, not for every value.
    const WordsWriter words(lang, gender, false);
    // write fills buffer with a value's words and returns their length, which the append below
    // uses.
    char buffer[WordsWriter::kRoom];
    char digits[24];
    std::int64_t v;
    while (values.next(v)) {
        out.append(ValueText(v, digits)).append("\r\n");
        out.append(buffer, words.write(buffer, v)).append("\r\n\r\n");
    }
    return out;
}

namespace {

// The bytes of the lines of the values from `from` to `to` (0 <= from <= to)
// that lie `step` apart: each line is its digits and CR LF.
std::uint64_t listBytes(std::uint64_t from, std::uint64_t to, std::uint64_t step)
{
    // Walks the digit lengths from 1 to 19 and, for each, counts the series' values with that many
    // digits; each adds its digits plus 2 bytes for CR LF.
    std::uint64_t bytes = 0;
    std::uint64_t low = 0; // the smallest value with `digits` digits (0 for one digit)
    std::uint64_t high = 9; // the largest
    for (int digits = 1; digits <= 19 && low <= to; ++digits) {
        if (high >= from) {
            // The series' values in [max(low, from), min(high, to)].
            const std::uint64_t first
                = low <= from ? from : from + (low - from + step - 1) / step * step;
            const std::uint64_t last = std::min(high, to);
            if (first <= last)
                bytes += ((last - first) / step + 1) * std::uint64_t(digits + 2);
        }
        low = high + 1;
        high = high * 10 + 9; // unsigned: past 19 digits it wraps, and the loop ends
    }
    return bytes;
}

std::uint64_t digitCount(std::uint64_t v)
{
    std::uint64_t n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

} // namespace

std::uint64_t SeriesFileSize(const Series& s)
{
    // Only ordered series with non-negative bounds and a positive step are sized, since the casts
    // below need from >= 0; any other series gives 0.
    if (s.from < 0 || s.to < s.from || s.step <= 0)
        return 0;
    const auto from = static_cast<std::uint64_t>(s.from);
    const auto to = static_cast<std::uint64_t>(s.to);
    if (s.mode == SeriesMode::List)
        return listBytes(from, to, static_cast<std::uint64_t>(s.step));
    // Each drawn line is at most as wide as `to` plus CR LF: 5 values up to 999 give at most 25
    // bytes.
    return static_cast<std::uint64_t>(s.step) * (digitCount(to) + 2);
}

std::optional<std::uint64_t> FreeSpaceFor(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    // A device or a pipe takes what it takes; a file must fit.
    std::error_code ec;
    // A missing path gives a status that does not exist, so a new file goes on to the space query.
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return std::nullopt;
    // A bare file name lies in the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::space_info space = fs::space(folder, ec);
    // A failed query, or the all-ones figure std::filesystem reports when a value is unknown,
    // gives nothing.
    if (ec || space.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return space.available;
}

SeriesFileResult WriteSeriesFile(const std::filesystem::path& path, const Series& series,
    std::uint64_t seed, const SeriesProgress& progress)
{
    SeriesFileResult result;
    // The predicted size is used only as the total handed to progress.
    const std::uint64_t size = SeriesFileSize(series);
    AtomicFile file(path);
    if (!file.ok()) {
        result.status = SeriesFileResult::Status::CannotOpen;
        result.reason = file.result().reason;
        return result;
    }
    constexpr std::size_t kChunk = 1 << 20;
    SeriesValues values(series, seed);
    std::string buffer;
    // Lines are gathered up to 1 MiB and written together; the 32 extra bytes hold the last line
    // that crosses the mark, which is at most 21 bytes.
    buffer.reserve(kChunk + 32);
    std::uint64_t written = 0;
    std::int64_t v;
    bool more = true;
    while (more && file.ok()) {
        more = values.next(v);
        if (more)
            AppendSeriesLine(buffer, v);
        // A full chunk is written at once, and after the last value whatever remains is written.
        // An empty series writes nothing before the commit.
        if (buffer.size() >= kChunk || (!more && !buffer.empty())) {
            file.write(buffer);
            written += buffer.size();
            buffer.clear();
            // Progress is asked only after a write that left the file ok; a false answer cancels
            // the AtomicFile and returns Cancelled.
            if (progress && file.ok() && !progress(written, size)) {
                file.cancel();
                result.status = SeriesFileResult::Status::Cancelled;
                return result;
            }
        }
    }
    const FileWriteResult done = file.commit();
    // Only a commit that reports the file written leaves the status at Written.
    if (!done.written()) {
        result.status = SeriesFileResult::Status::Incomplete;
        result.reason = done.reason;
    }
    return result;
}

std::string ByteSizeText(std::uint64_t bytes)
{
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr const char* kUnits[] = { "kB", "MB", "GB", "TB", "PB", "EB" };
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // 999.95 or more would print as 1000.0 with one decimal, so it moves to the next unit: 999,960
    // bytes give "1.0 MB", not "1000.0 kB". EB is the last unit.
    while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

} // namespace lq
