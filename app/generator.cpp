/*
 * Drives the generator dialog as a state machine: ok() reads the three fields, counts the series
 * and either sends it to the pane or asks a question; answered(), fileChosen()/fileNamed() and
 * writeFile()/fileWritten() each act only when m_state holds the step they expect, and otherwise
 * return Stay. Every step resets m_state to Fields before moving on, so a refusal, a No or a
 * closing leaves the dialog waiting at its fields. The series and file name kept by one step are
 * read by the later ones.
 */
#include "generator.h"

#include "codepage.h"
#include "digits.h"

#include <optional>

namespace lq {

namespace {

// The message for a series file that was not written (nothing for a
// cancelled one).
std::string FileMessage(const SeriesFileResult& result, const std::string& fileName)
{
    // Written and Cancelled give no message; Incomplete, and any status outside the switch, reach
    // the message after it.
    switch (result.status) {
    case SeriesFileResult::Status::Written:
    case SeriesFileResult::Status::Cancelled:
        return {};
    case SeriesFileResult::Status::CannotOpen:
        return std::string(kCannotOpenOutputFile) + "\n" + fileName + "\n" + result.reason;
    case SeriesFileResult::Status::Incomplete:
        break;
    }
    return "The series file was not written completely:\n" + fileName + "\n" + result.reason;
}

// Only `next` and `error` are set; `field` stays -1, and the question and progress label stay
// empty.
GeneratorUpdate Step(GeneratorNext next, std::string error = {})
{
    GeneratorUpdate update;
    update.next = next;
    update.error = std::move(error);
    return update;
}

GeneratorUpdate Question(std::string question)
{
    GeneratorUpdate update = Step(GeneratorNext::Ask);
    update.question = std::move(question);
    return update;
}

} // namespace

std::string CountQuestion(std::int64_t count, char thousandSep)
{
    // 24 bytes hold any int64 in decimal, sign included.
    char buffer[24];
    const std::string_view digits = ValueText(count, buffer);
    // GroupDigits groups the last fifteen digits; longer counts take their
    // leading groups in further passes.
    std::string grouped;
    std::size_t head = digits.size();
    // Each pass groups the last twelve of the remaining digits, a whole four groups, and puts a
    // separator before them. For 18 digits, head becomes 6: the last twelve are grouped, then the
    // first six are grouped in front of them.
    while (head > 15) {
        head -= 12;
        grouped.insert(0, GroupDigits(digits.substr(head, 12), thousandSep))
            .insert(0, 1, thousandSep);
    }
    grouped.insert(0, GroupDigits(digits.substr(0, head), thousandSep));
    return grouped + " numbers.\nAre you sure?";
}

GeneratorLogic::GeneratorLogic(Separators sep, std::uint64_t seed)
    : m_sep(sep)
    , m_seed(seed)
{
}

GeneratorUpdate GeneratorLogic::ok(
    std::string_view from, std::string_view to, std::string_view step)
{
    // An OK while a question is pending drops that question.
    m_state = State::Fields;
    const SeriesReading reading = ReadSeries(m_mode, from, to, step, m_sep);
    if (!reading.ok()) {
        GeneratorUpdate refused = Step(GeneratorNext::Stay,
            ToUtf8(SeriesFieldMessage(reading, m_mode, m_sep.thousand), CodePage::Windows1252));
        refused.field = reading.field;
        return refused;
    }
    m_series = reading.series;
    const std::int64_t count = SeriesCount(m_series);
    // A count at or below kConfirmCountAbove is also below kFileCountAbove, so the file question
    // is skipped as well.
    if (count <= kConfirmCountAbove)
        return Step(GeneratorNext::IntoPane);
    m_state = State::CountAsked;
    return Question(ToUtf8(CountQuestion(count, m_sep.thousand), CodePage::Windows1252));
}

GeneratorUpdate GeneratorLogic::answered(bool yes)
{
    // The state is reset before the answer is read, so a No, or a Yes with no question pending,
    // stays at the fields.
    const State asked = m_state;
    m_state = State::Fields;
    if (yes && asked == State::CountAsked)
        return afterCount();
    if (yes && asked == State::FileAsked) {
        m_state = State::FileToName;
        return Step(GeneratorNext::ChooseFile);
    }
    return Step(GeneratorNext::Stay);
}

GeneratorUpdate GeneratorLogic::afterCount()
{
    if (SeriesCount(m_series) <= kFileCountAbove)
        return Step(GeneratorNext::IntoPane);
    m_state = State::FileAsked;
    return Question(std::string(kFileQuestion));
}

GeneratorUpdate GeneratorLogic::fileChosen(const std::filesystem::path& path)
{
    // A file that cannot fit in the free space of its file system is refused
    // before anything is written.
    if (m_state == State::FileToName && !path.empty()) {
        const std::uint64_t size = SeriesFileSize(m_series);
        // When the free space cannot be learned, the file is not refused.
        if (const std::optional<std::uint64_t> free = FreeSpaceFor(path); free && size > *free) {
            m_state = State::Fields;
            return Step(GeneratorNext::Close,
                "There is not enough free space for the series file:\n" + path.string()
                    + "\nIt would take " + ByteSizeText(size) + ", and " + ByteSizeText(*free)
                    + " are free.");
        }
    }
    // fileNamed() makes the state check, so a path given outside FileToName only gives Stay.
    return fileNamed(path.string());
}

GeneratorUpdate GeneratorLogic::fileNamed(std::string_view name)
{
    if (m_state != State::FileToName)
        return Step(GeneratorNext::Stay);
    m_state = State::Fields;
    if (name.empty())
        return Step(GeneratorNext::Close);
    m_state = State::FileNamed;
    m_file = std::string(name);
    GeneratorUpdate write = Step(GeneratorNext::WriteFile);
    write.progressLabel = "Writing " + m_file.string() + " ...";
    return write;
}

GeneratorUpdate GeneratorLogic::writeFile(const SeriesProgress& progress)
{
    if (m_state != State::FileNamed)
        return Step(GeneratorNext::Stay);
    // The result goes through fileWritten(), so this path and a view's own writing close with the
    // same message.
    return fileWritten(WriteSeriesFile(m_file, m_series, m_seed, progress));
}

GeneratorUpdate GeneratorLogic::fileWritten(const SeriesFileResult& result)
{
    if (m_state != State::FileNamed)
        return Step(GeneratorNext::Stay);
    m_state = State::Fields;
    return Step(GeneratorNext::Close, FileMessage(result, m_file.string()));
}

} // namespace lq
