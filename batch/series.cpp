#include "series.h"

#include "digits.h"
#include "numwords.h"
#include "prepared_words.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string CountQuestion(std::int64_t count, char thousandSep)
{
    char buffer[24];
    const std::string_view digits = ValueText(count, buffer);
    // GroupDigits groups the last fifteen digits; longer counts take their
    // leading groups in further passes.
    std::string grouped;
    std::size_t head = digits.size();
    while (head > 15) {
        head -= 12;
        grouped.insert(0, GroupDigits(digits.substr(head, 12), thousandSep))
            .insert(0, 1, thousandSep);
    }
    grouped.insert(0, GroupDigits(digits.substr(0, head), thousandSep));
    return grouped + " numbers.\nAre you sure?";
}

SeriesValues::SeriesValues(const Series& series, std::uint64_t seed)
    : series_(series)
    , engine_(seed)
    , draw_(series.from, std::max(series.from, series.to))
{
    const bool ordered = series.to >= series.from;
    if (series.mode == SeriesMode::List)
        values_
            = ordered && series.step > 0 ? static_cast<std::uint64_t>(SeriesCount(series)) + 1 : 0;
    else
        values_ = ordered && series.step > 0 ? static_cast<std::uint64_t>(series.step) : 0;
}

bool SeriesValues::next(std::int64_t& value)
{
    if (index_ == values_)
        return false;
    if (series_.mode == SeriesMode::List) {
        // from + index * step never passes `to`, so nothing overflows near the
        // top of the range.
        value = series_.from + static_cast<std::int64_t>(index_) * series_.step;
    } else {
        value = draw_(engine_);
    }
    ++index_;
    return true;
}

std::uint64_t ClockSeed() { return static_cast<std::uint64_t>(std::time(nullptr)); }

std::string_view ValueText(std::int64_t value, char (&buffer)[24])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return { buffer, static_cast<std::size_t>(end - buffer) };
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
    const detail::WordsWriter words(lang, gender, false);
    char buffer[detail::WordsWriter::kRoom];
    char digits[24];
    std::int64_t v;
    while (values.next(v)) {
        out.append(ValueText(v, digits)).append("\r\n");
        out.append(buffer, words.write(buffer, v)).append("\r\n\r\n");
    }
    return out;
}

namespace {

std::string systemReason(int error) { return std::generic_category().message(error); }

// Writes all of `data`, however many calls that takes.
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the series' lines; false with errno set when a write fails.
bool writeLines(int fd, const Series& series, std::uint64_t seed)
{
    constexpr std::size_t kChunk = 1 << 16;
    SeriesValues values(series, seed);
    std::string buffer;
    buffer.reserve(kChunk + 32);
    char digits[24];
    std::int64_t v;
    while (values.next(v)) {
        buffer += ValueText(v, digits);
        buffer += "\r\n";
        if (buffer.size() >= kChunk) {
            if (!writeAll(fd, buffer))
                return false;
            buffer.clear();
        }
    }
    return writeAll(fd, buffer);
}

} // namespace

SeriesFileResult WriteSeriesFile(
    const std::filesystem::path& path, const Series& series, std::uint64_t seed)
{
    namespace fs = std::filesystem;
    SeriesFileResult result;
    auto fail = [&](SeriesFileResult::Status status, int error) {
        result.status = status;
        result.reason = systemReason(error);
        return result;
    };

    // A link is followed, so that the file it names is replaced, not the link.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    struct stat existing { };
    const bool exists = ::stat(target.c_str(), &existing) == 0;

    if (exists && !S_ISREG(existing.st_mode)) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return fail(SeriesFileResult::Status::CannotOpen, errno);
        const bool written = writeLines(fd, series, seed);
        const int error = errno;
        if (::close(fd) != 0 && written)
            return fail(SeriesFileResult::Status::Incomplete, errno);
        if (!written)
            return fail(SeriesFileResult::Status::Incomplete, error);
        return result;
    }

    // Beside the final name, under a name no other file has.
    std::string temporary;
    int fd = -1;
    std::minstd_rand pick(static_cast<std::minstd_rand::result_type>(seed ^ ::getpid()));
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[24];
        const auto end = std::to_chars(suffix, suffix + sizeof suffix, pick(), 36).ptr;
        temporary = target.string() + ".part-" + std::string(suffix, end);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(SeriesFileResult::Status::CannotOpen, errno);
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);

    bool ok = writeLines(fd, series, seed) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(SeriesFileResult::Status::Incomplete, error);
    }
    return result;
}

std::string SeriesFileMessage(const SeriesFileResult& result, std::string_view fileName)
{
    std::string text;
    if (result.status == SeriesFileResult::Status::CannotOpen)
        text.append(kCannotOpenOutputFile).append("\n");
    else
        text = "The series file was not written completely:\n";
    text.append(fileName).append("\n").append(result.reason);
    return text;
}

} // namespace lq
