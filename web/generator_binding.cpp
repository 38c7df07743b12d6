// The generator dialog's logic for the page, and the series file's lines for
// the worker that writes it.
//
// The dialog: a GeneratorLogic made from a window's logic, each of the
// user's steps a function whose GeneratorUpdate is written to the output
// buffer as JSON:
//   {"next":"stay"|"ask"|"chooseFile"|"writeFile"|"intoPane"|"close",
//    "error":"…","field":-1|0|1|2,"question":"…","progressLabel":"…","busy":"…"}
// The page writes the series file itself, in a worker with a module of its
// own: lq_generator_series() gives the series as a line of text that
// lq_series_new() takes back there, and lq_series_lines() writes its lines
// a block at a time.

#include "binding.h"
#include "codepage.h"
#include "generator.h"
#include "series.h"
#include "window_binding.h"
#include "window_logic.h"
#include "window_texts.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace lq;
using lqweb::AppendJsonString;
using lqweb::Input;
using lqweb::Output;

namespace {

const char* nextName(GeneratorNext next)
{
    switch (next) {
    case GeneratorNext::Stay:
        return "stay";
    case GeneratorNext::Ask:
        return "ask";
    case GeneratorNext::ChooseFile:
        return "chooseFile";
    case GeneratorNext::WriteFile:
        return "writeFile";
    case GeneratorNext::IntoPane:
        return "intoPane";
    case GeneratorNext::Close:
        break;
    }
    return "close";
}

// `update` as JSON into the output buffer. Its texts are UTF-8 already.
void writeUpdate(const GeneratorUpdate& update)
{
    std::string& out = Output();
    out = "{\"next\":\"";
    out += nextName(update.next);
    out += "\",\"error\":";
    AppendJsonString(out, update.error);
    out += ",\"field\":" + std::to_string(update.field);
    out += ",\"question\":";
    AppendJsonString(out, update.question);
    out += ",\"progressLabel\":";
    AppendJsonString(out, update.progressLabel);
    out += ",\"busy\":";
    AppendJsonString(out, ToUtf8(kGeneratingStatus, CodePage::Windows1252));
    out += '}';
    lqweb::SetOutputSplit(out.size());
}

// A field's text (UTF-8) as the engine's bytes, '?' for a character without
// one, as the desktop's fields give it.
std::string fieldBytes(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1252, '?'); }

// The series as one line, "L|R from to step seed", and back.
std::string seriesLine(const Series& series, std::uint64_t seed)
{
    return std::string(series.mode == SeriesMode::List ? "L " : "R ") + std::to_string(series.from)
        + ' ' + std::to_string(series.to) + ' ' + std::to_string(series.step) + ' '
        + std::to_string(seed);
}

template <typename T> bool readNumber(std::string_view& text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {})
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return true;
}

bool readSeriesLine(std::string_view text, Series& series, std::uint64_t& seed)
{
    if (text.size() < 2 || (text[0] != 'L' && text[0] != 'R') || text[1] != ' ')
        return false;
    series.mode = text[0] == 'L' ? SeriesMode::List : SeriesMode::Random;
    text.remove_prefix(2);
    return readNumber(text, series.from) && readNumber(text, series.to)
        && readNumber(text, series.step) && readNumber(text, seed) && text.empty();
}

} // namespace

extern "C" {

// ---- The dialog

// The dialog's logic for `window`, new for every use; the output is the
// window's update before the dialog shows (the Integers page, the input
// field emptied).
EMSCRIPTEN_KEEPALIVE GeneratorLogic* lq_generator_new(WindowLogic* window)
{
    lqweb::WriteWindowUpdate(*window, window->prepareGenerate());
    return new GeneratorLogic(window->generator());
}

EMSCRIPTEN_KEEPALIVE void lq_generator_delete(GeneratorLogic* logic) { delete logic; }

// The radio buttons: 0 List, 1 Random. The output is the three captions,
// {"from":…,"to":…,"step":…}.
EMSCRIPTEN_KEEPALIVE void lq_generator_mode(GeneratorLogic* logic, int random)
{
    logic->setMode(random ? SeriesMode::Random : SeriesMode::List);
    const SeriesLabels labels = logic->labels();
    std::string& out = Output();
    out = "{\"from\":";
    AppendJsonString(out, ToUtf8(labels.from, CodePage::Windows1252));
    out += ",\"to\":";
    AppendJsonString(out, ToUtf8(labels.to, CodePage::Windows1252));
    out += ",\"step\":";
    AppendJsonString(out, ToUtf8(labels.step, CodePage::Windows1252));
    out += '}';
    lqweb::SetOutputSplit(out.size());
}

// OK with the three fields' texts, back to back in the input buffer (UTF-8,
// of `from`, `to` and `step` bytes).
EMSCRIPTEN_KEEPALIVE void lq_generator_ok(
    GeneratorLogic* logic, std::uint32_t from, std::uint32_t to, std::uint32_t step)
{
    const std::string_view fields = Input(from + to + step);
    writeUpdate(logic->ok(fieldBytes(fields.substr(0, from)), fieldBytes(fields.substr(from, to)),
        fieldBytes(fields.substr(from + to, step))));
}

EMSCRIPTEN_KEEPALIVE void lq_generator_answered(GeneratorLogic* logic, int yes)
{
    writeUpdate(logic->answered(yes != 0));
}

// The series file's name (UTF-8, in the input buffer; empty when the user
// gave none).
EMSCRIPTEN_KEEPALIVE void lq_generator_file_named(GeneratorLogic* logic, std::uint32_t size)
{
    writeUpdate(logic->fileNamed(Input(size)));
}

// How the page's writing of the file went: 0 written, 1 it could not be
// made, 2 it failed on the way, 3 cancelled; the reason (UTF-8) in the input
// buffer.
EMSCRIPTEN_KEEPALIVE void lq_generator_file_written(
    GeneratorLogic* logic, int status, std::uint32_t size)
{
    static constexpr SeriesFileResult::Status kStatus[] = {
        SeriesFileResult::Status::Written,
        SeriesFileResult::Status::CannotOpen,
        SeriesFileResult::Status::Incomplete,
        SeriesFileResult::Status::Cancelled,
    };
    const int known = status >= 0 && status < 4 ? status : 2;
    writeUpdate(logic->fileWritten({ kStatus[known], std::string(Input(size)) }));
}

// The series of the last OK that passed, for the worker: the output is
// {"series":"…","size":…}, the size the file's largest.
EMSCRIPTEN_KEEPALIVE void lq_generator_series(const GeneratorLogic* logic)
{
    std::string& out = Output();
    out = "{\"series\":";
    AppendJsonString(out, seriesLine(logic->series(), logic->seed()));
    out += ",\"size\":" + std::to_string(SeriesFileSize(logic->series())) + '}';
    lqweb::SetOutputSplit(out.size());
}

// The dialog closed with nothing for the pane; the output is the window's
// update (the page the dialog was called from in front again).
EMSCRIPTEN_KEEPALIVE void lq_generator_closed(WindowLogic* window)
{
    lqweb::WriteWindowUpdate(*window, window->generatorClosed());
}

// The dialog's series into `window`'s pane; the output is the window's update.
EMSCRIPTEN_KEEPALIVE void lq_generator_generated(WindowLogic* window, const GeneratorLogic* logic)
{
    lqweb::WriteWindowUpdate(*window, window->generated(logic->series(), logic->seed()));
}

// ---- The series file's lines

// The values of a series given as lq_generator_series() writes it (in the
// input buffer), or null for a text that is none.
EMSCRIPTEN_KEEPALIVE SeriesValues* lq_series_new(std::uint32_t size)
{
    Series series;
    std::uint64_t seed = 0;
    if (!readSeriesLine(Input(size), series, seed))
        return nullptr;
    return new SeriesValues(series, seed);
}

EMSCRIPTEN_KEEPALIVE void lq_series_delete(SeriesValues* values) { delete values; }

// The next lines of the file, at least `block` bytes of them unless the
// series ends first, into the output; returns their size, 0 at the end.
EMSCRIPTEN_KEEPALIVE std::uint32_t lq_series_lines(SeriesValues* values, std::uint32_t block)
{
    std::string& out = Output();
    out.clear();
    std::int64_t v;
    while (out.size() < block && values->next(v))
        AppendSeriesLine(out, v);
    lqweb::SetOutputSplit(out.size());
    return static_cast<std::uint32_t>(out.size());
}

} // extern "C"
