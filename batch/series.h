#pragma once
// Generated series of integers: a List (every value from a first to a last one
// by an increment) or a Random series (a number of values drawn uniformly
// between two limits), read from the generator's three fields, shown in the
// pane as entries (the value, its words, an empty line) or written to a series
// file (one value a line, CR LF).

#include "idioma.h"
#include "numwords.h"
#include "typed_number.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace lq {

enum class SeriesMode : unsigned char { List, Random };

struct Series {
    SeriesMode mode = SeriesMode::List;
    std::int64_t from = 0; // List: first value; Random: lower limit
    std::int64_t to = 10; // List: last value that may occur; Random: upper limit
    std::int32_t step = 1; // List: increment; Random: how many values
};

// The generator's field labels in each mode.
struct SeriesLabels {
    std::string_view from, to, step;
};
SeriesLabels LabelsFor(SeriesMode mode);

// The largest bound, the largest increment and the largest count of a
// Random series.
inline constexpr std::int64_t kLargestSeriesBound = 999'999'999'999'999;
inline constexpr std::int64_t kLargestSeriesStep = 2'147'483'647;

// Why a field was refused.
enum class SeriesError : unsigned char {
    None,
    NotANumber, // not an integer as a person types it (`typedError` says how)
    OutOfRange, // an integer outside the field's range, from `low` to `high`
    ZeroIncrement, // an increment of 0 in List mode, which defines no series
};

struct SeriesReading {
    Series series;
    SeriesError error = SeriesError::None;
    // The refused field (0 first, 1 second, 2 third) and its text as given.
    int field = -1;
    std::string text;
    TypedError typedError = TypedError::None;
    std::int64_t low = 0;
    std::int64_t high = 0;

    bool ok() const { return error == SeriesError::None; }
};

// Reads the three fields strictly, as a typed integer is read
// (typed_number.h) with the separators `sep`: the bounds from 0 to
// kLargestSeriesBound, put in order; the increment from 1, or the count of a
// Random series from 0, to kLargestSeriesStep. The first field that does not
// fit is refused.
SeriesReading ReadSeries(SeriesMode mode, std::string_view fromText, std::string_view toText,
    std::string_view stepText, Separators sep);

// The generator dialog's message for a refused field, naming its caption and
// writing the range's limits with `thousandSep` (engine bytes).
std::string SeriesFieldMessage(const SeriesReading& reading, SeriesMode mode, char thousandSep);

// How many values the series has: (to - from) / step + 1 for a List, the
// number asked for in a Random series.
std::int64_t SeriesCount(const Series& series);

// The values of a series one at a time. Random values are uniform over the
// whole range from `from` to `to`, both included, from a 64-bit generator
// seeded with `seed`: the same values for a seed in every build, the
// WebAssembly one included.
class SeriesValues {
public:
    SeriesValues(const Series& series, std::uint64_t seed);
    bool next(std::int64_t& value);

private:
    Series m_series;
    std::uint64_t m_index = 0;
    std::uint64_t m_values; // how many values the series has
    std::mt19937_64 m_engine;
};

// The clock's current time in seconds, the seed of every random series.
std::uint64_t ClockSeed();

// A value's decimal digits, as the pane and the file show it.
std::string_view ValueText(std::int64_t value, char (&buffer)[24]);

// Appends a line of the series file: the value, CR LF.
void AppendSeriesLine(std::string& out, std::int64_t value);

// Appends a pane entry: the value, CR LF, its words, CR LF, CR LF.
void AppendSeriesEntry(
    std::string& out, std::int64_t value, const Idioma& lang, Gender gender, std::string& scratch);

// The pane's whole text for the series, built in one string.
std::string SeriesPaneText(
    const Series& series, const Idioma& lang, Gender gender, std::uint64_t seed);

// The series file's size in bytes: exact for a List; for a Random series,
// whose values are not known before they are drawn, the largest it can be.
std::uint64_t SeriesFileSize(const Series& series);

// The free space for a regular file (or a new one) at `path`; nothing for a
// device or a pipe, which take what they take, or when it is not known.
std::optional<std::uint64_t> FreeSpaceFor(const std::filesystem::path& path);

struct SeriesFileResult {
    enum class Status : unsigned char {
        Written,
        CannotOpen, // nothing could be created
        Incomplete, // writing, syncing or renaming failed
        Cancelled, // the caller gave up while it was written
    };
    Status status = Status::Written;
    std::string reason; // the system's words for a failure
};

// Told of the bytes written so far and the file's size, now and then while a
// series file is written; returning false gives up.
using SeriesProgress = std::function<bool(std::uint64_t written, std::uint64_t size)>;

// Writes the series file through AtomicFile, so a failure or a cancel leaves
// an existing file of that name as it was and no partial file behind.
SeriesFileResult WriteSeriesFile(const std::filesystem::path& path, const Series& series,
    std::uint64_t seed, const SeriesProgress& progress = {});

// A size in bytes for people: "950 bytes", "1.5 kB", "7.0 GB", "1.6 PB".
std::string ByteSizeText(std::uint64_t bytes);

} // namespace lq
