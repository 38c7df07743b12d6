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

constexpr std::uint64_t kBoundLimit = std::uint64_t(1) << 63; // magnitudes from here are refused
constexpr std::uint64_t kStepMax = std::numeric_limits<std::int32_t>::max();

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The magnitude of the decimal number that the text begins with, truncated
// toward zero; 0 when it begins with none; nothing when the magnitude reaches
// 2^63. Worked out from the digits, so no exponent can overflow anything.
std::optional<std::uint64_t> readBound(std::string_view text)
{
    const std::string_view s = text.substr(0, DecimalPrefixLength(text));
    std::size_t i = 0;
    while (i < s.size() && !isDigit(s[i]) && s[i] != '.')
        ++i; // blanks and the sign
    std::string mantissa;
    std::int64_t beforePoint = -1;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.')
            beforePoint = static_cast<std::int64_t>(mantissa.size());
        else
            mantissa += s[i];
    }
    if (beforePoint < 0)
        beforePoint = static_cast<std::int64_t>(mantissa.size());
    std::int64_t exponent = 0;
    if (i < s.size()) { // "e", an optional sign, digits: the prefix holds nothing else here
        ++i;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-')
            ++i;
        for (; i < s.size(); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), 1'000'000);
        if (negative)
            exponent = -exponent;
    }
    const std::int64_t integerDigits = beforePoint + exponent;
    std::uint64_t value = 0;
    for (std::int64_t k = 0; k < integerDigits; ++k) {
        const std::uint64_t d = k < static_cast<std::int64_t>(mantissa.size())
            ? static_cast<std::uint64_t>(mantissa[static_cast<std::size_t>(k)] - '0')
            : 0;
        if (value > (kBoundLimit - 1 - d) / 10)
            return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

// The magnitude of the integer that the text begins with (blanks, sign,
// digits); 0 when none; nothing when it exceeds 2147483647.
std::optional<std::uint64_t> readStep(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::uint64_t value = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        value = value * 10 + static_cast<std::uint64_t>(s[i] - '0');
        if (value > kStepMax)
            return std::nullopt;
    }
    return value;
}

std::string tooLarge(std::string_view label, std::string_view largest)
{
    std::string text = "The value of \"";
    text.append(label).append("\" is too large; the largest allowed is ").append(largest);
    text += '.';
    return text;
}

} // namespace

SeriesLabels LabelsFor(SeriesMode mode)
{
    if (mode == SeriesMode::List)
        return { "From:", "To:", "Increment:" };
    return { "Lower limit:", "Upper limit:", "How many:" };
}

SeriesReading ReadSeries(
    SeriesMode mode, std::string_view fromText, std::string_view toText, std::string_view stepText)
{
    SeriesReading r;
    const SeriesLabels labels = LabelsFor(mode);
    const std::optional<std::uint64_t> from = readBound(fromText);
    const std::optional<std::uint64_t> to = readBound(toText);
    const std::optional<std::uint64_t> step = readStep(stepText);
    if (!from) {
        r.error = tooLarge(labels.from, "9223372036854775807");
        r.field = 0;
    } else if (!to) {
        r.error = tooLarge(labels.to, "9223372036854775807");
        r.field = 1;
    } else if (!step) {
        r.error = tooLarge(labels.step, "2147483647");
        r.field = 2;
    } else if (mode == SeriesMode::List && *step == 0) {
        r.error = "An increment of 0 gives no series; enter an increment of at least 1.";
        r.field = 2;
    } else {
        r.series.mode = mode;
        r.series.from = static_cast<std::int64_t>(std::min(*from, *to));
        r.series.to = static_cast<std::int64_t>(std::max(*from, *to));
        r.series.step = static_cast<std::int32_t>(*step);
    }
    return r;
}

std::int64_t SeriesCount(const Series& s)
{
    if (s.mode == SeriesMode::Random)
        return s.step;
    return s.step > 0 && s.to >= s.from ? (s.to - s.from) / s.step : 0;
}

namespace {

// A value drawn uniformly from `from` to `to`, both included. The C++
// standard leaves std::uniform_int_distribution's draws to each library, and
// they differ; this is the way of the desktop's (GNU's), Lemire's
// multiply-and-reject over the engine's 64 bits, written out so that a seed
// gives the same series wherever the program is built.
std::int64_t Draw(std::mt19937_64& engine, std::int64_t from, std::int64_t to)
{
    const std::uint64_t range = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    std::uint64_t offset;
    if (range == std::numeric_limits<std::uint64_t>::max()) {
        offset = engine();
    } else {
        using Wide = unsigned __int128;
        const std::uint64_t span = range + 1;
        Wide product = Wide { engine() } * span;
        auto low = static_cast<std::uint64_t>(product);
        if (low < span) {
            const std::uint64_t threshold = -span % span;
            while (low < threshold) {
                product = Wide { engine() } * span;
                low = static_cast<std::uint64_t>(product);
            }
        }
        offset = static_cast<std::uint64_t>(product >> 64);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + offset);
}

} // namespace

SeriesValues::SeriesValues(const Series& series, std::uint64_t seed)
    : m_series(series)
    , m_engine(seed)
{
    const bool ordered = series.to >= series.from;
    if (series.mode == SeriesMode::List)
        m_values
            = ordered && series.step > 0 ? static_cast<std::uint64_t>(SeriesCount(series)) + 1 : 0;
    else
        m_values = ordered && series.step > 0 ? static_cast<std::uint64_t>(series.step) : 0;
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
        value = Draw(m_engine, m_series.from, std::max(m_series.from, m_series.to));
    }
    ++m_index;
    return true;
}

std::uint64_t ClockSeed() { return static_cast<std::uint64_t>(std::time(nullptr)); }

std::string_view ValueText(std::int64_t value, char (&buffer)[24])
{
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
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(SeriesCount(series), 0));
    std::string out;
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count + 10, 1 << 20)) * 96);
    // The record keeps its words while the pane text is made: its words are
    // checked once, not for every value.
    const WordsWriter words(lang, gender, false);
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
    if (s.from < 0 || s.to < s.from || s.step <= 0)
        return 0;
    const auto from = static_cast<std::uint64_t>(s.from);
    const auto to = static_cast<std::uint64_t>(s.to);
    if (s.mode == SeriesMode::List)
        return listBytes(from, to, static_cast<std::uint64_t>(s.step));
    return static_cast<std::uint64_t>(s.step) * (digitCount(to) + 2);
}

std::optional<std::uint64_t> FreeSpaceFor(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    // A device or a pipe takes what it takes; a file must fit.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return std::nullopt;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::space_info space = fs::space(folder, ec);
    if (ec || space.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return space.available;
}

SeriesFileResult WriteSeriesFile(const std::filesystem::path& path, const Series& series,
    std::uint64_t seed, const SeriesProgress& progress)
{
    SeriesFileResult result;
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
    buffer.reserve(kChunk + 32);
    std::uint64_t written = 0;
    std::int64_t v;
    bool more = true;
    while (more && file.ok()) {
        more = values.next(v);
        if (more)
            AppendSeriesLine(buffer, v);
        if (buffer.size() >= kChunk || (!more && !buffer.empty())) {
            file.write(buffer);
            written += buffer.size();
            buffer.clear();
            if (progress && file.ok() && !progress(written, size)) {
                file.cancel();
                result.status = SeriesFileResult::Status::Cancelled;
                return result;
            }
        }
    }
    const FileWriteResult done = file.commit();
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
    while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

} // namespace lq
