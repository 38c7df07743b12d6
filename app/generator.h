#pragma once
// What the generator dialog decides, as a plain object: the mode with its
// field captions, the reading of the three fields, the questions before a
// long series, and whether the series goes into the pane or into a file.
// Each of the user's steps is a method that returns what the dialog must do
// next; the view shows the boxes and dialogs it is told to and gives the
// answers back.
//
//   ok(fields) ──> Stay (a field refused, with its error)
//              ──> Ask: "N numbers. Are you sure?" when the series has more
//                  than kConfirmCountAbove values; answered(No) ──> Stay
//              ──> Ask: kFileQuestion when it exceeds kFileCountAbove;
//                  answered(No) ──> Stay, answered(Yes) ──> ChooseFile
//              ──> IntoPane
//   ChooseFile: fileChosen(path) ──> Close (no name given, or the file
//               cannot fit, with its error) or WriteFile
//   WriteFile:  writeFile(progress) ──> Close (with an error if it failed)
//
// Deciding on the file is apart from writing it: writeFile() writes through
// the atomic writer on the desktop; a view that writes the file another way
// (a download) names it with fileNamed() instead of fileChosen(), writes the
// lines of SeriesValues from series() and seed() itself, and tells the
// outcome to fileWritten(), which closes with the message writeFile() would
// give.
//
// Texts for the view (questions, errors, the progress label) are UTF-8: the
// errors may name a file.

#include "numwords.h"
#include "series.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lq {

// A series of more values than this is confirmed first; of more than the
// second it can only go to a file.
inline constexpr std::int64_t kConfirmCountAbove = 10000;
inline constexpr std::int64_t kFileCountAbove = 95000;

inline constexpr std::string_view kFileQuestion
    = "Wait; consider I can generate a file with this huge list of numbers instead.\n"
      "Later, you can translate it by chunks.\n"
      "Would I?";
inline constexpr std::string_view kCannotOpenOutputFile = "Cannot open output file.";

// The first question: the count of values grouped with `thousandSep`,
// " numbers.", a line break and "Are you sure?" (engine bytes).
std::string CountQuestion(std::int64_t count, char thousandSep);

// What the dialog does after a step.
enum class GeneratorNext : std::uint8_t {
    Stay, // stays open for the user
    Ask, // asks `question` (Yes and No) and gives the answer to answered()
    ChooseFile, // asks for the series file's name and gives it to fileChosen()
    WriteFile, // writes the series file, showing `progressLabel`, with writeFile()
    IntoPane, // closes; the series goes into the pane
    Close, // closes; nothing goes into the pane
};

struct GeneratorUpdate {
    GeneratorNext next = GeneratorNext::Stay;
    // An error to show (OK) before the dialog goes on; empty when none.
    std::string error;
    // Stay after a refused field: the field that takes the focus (0 the
    // first, 1 the second, 2 the third); -1 otherwise.
    int field = -1;
    // Ask: the question.
    std::string question;
    // WriteFile: the progress dialog's label.
    std::string progressLabel;
};

class GeneratorLogic {
public:
    // The fields are read with the input separators `sep`, whose thousand
    // separator groups the count in the first question; `seed` draws a
    // Random series, into the pane or the file alike.
    GeneratorLogic(Separators sep, std::uint64_t seed);

    // The radio buttons: List (at start) or Random.
    void setMode(SeriesMode mode) { m_mode = mode; }
    SeriesMode mode() const { return m_mode; }
    // The captions of the three fields in the current mode (engine bytes).
    SeriesLabels labels() const { return LabelsFor(m_mode); }

    // OK with the texts of the three fields (engine bytes).
    GeneratorUpdate ok(std::string_view from, std::string_view to, std::string_view step);
    // The user's answer to the question last asked.
    GeneratorUpdate answered(bool yes);
    // The series file's name from the save dialog; empty when it was cancelled.
    GeneratorUpdate fileChosen(const std::filesystem::path& path);
    // Writes the series file through the atomic writer, telling `progress`
    // how far it is; a cancel leaves an older file of that name as it was.
    GeneratorUpdate writeFile(const SeriesProgress& progress = {});

    // For a view that writes the series file itself: the name it goes
    // under (empty when the user gave none), as fileChosen() takes it but
    // without its free-space check, which only that view's storage can make;
    // then the outcome of the writing.
    GeneratorUpdate fileNamed(std::string_view name);
    GeneratorUpdate fileWritten(const SeriesFileResult& result);

    // The series of the last OK that passed the checks, and its seed.
    const Series& series() const { return m_series; }
    std::uint64_t seed() const { return m_seed; }

private:
    // What the dialog waits for: the user at its fields, an answer to a
    // question, the series file's name, the writing of the file.
    enum class State : std::uint8_t { Fields, CountAsked, FileAsked, FileToName, FileNamed };

    // After the count question (or without it): a file question or the pane.
    GeneratorUpdate afterCount();

    Separators m_sep;
    std::uint64_t m_seed;
    SeriesMode m_mode = SeriesMode::List;
    State m_state = State::Fields;
    Series m_series;
    std::filesystem::path m_file;
};

} // namespace lq
