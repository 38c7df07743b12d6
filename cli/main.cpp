// lexiquanta-cli: numbers and amounts in words from the command line.
//
// Each subcommand is one struct: its options, which it adds to the parser,
// and run(), which answers them. The decisions the desktop program makes too
// (which records a country stands for, what a batch writes, the series
// lines) come from the engine's batch layer, so both give the same bytes.
// Typed numbers are read strictly (typed_number.h), so what was typed is what
// gets written, or the number is refused and the exit status says so.
//
// Every answer is one record: one line for words, two for an amount or an
// echoed integer, ended by a line end (LF, or CR LF with --crlf) or by a NUL
// with -z. The first output that cannot be written ends the command.

#include "batch.h"
#include "choices.h"
#include "codepage.h"
#include "digits.h"
#include "idioma.h"
#include "numwords.h"
#include "options.h"
#include "pais.h"
#include "prepared_words.h"
#include "product.h"
#include "scripting.h"
#include "series.h"
#include "stream.h"
#include "typed_number.h"
#include "words_writer.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace lq;
using namespace lq::cli;

constexpr char kToolName[] = "lexiquanta-cli";

// "index 0-<last>" for a list of `count` entries, as the options' help shows it.
std::string IndexRange(std::uint8_t count) { return "index 0-" + std::to_string(count - 1); }
const std::string kLanguageIndexes = IndexRange(lq::kLanguageCount);
const std::string kCountryIndexes = IndexRange(lq::kCountryCount);

// A usage error: one line on standard error, exit status 2.
struct UsageError {
    std::string message;
};

// The first refused number with --invalid=abort: the command ends with
// status 1.
struct Aborted { };

std::uint8_t languageOption(const std::string& text)
{
    if (const auto l = ParseLanguage(text))
        return *l;
    throw UsageError { "unknown language \"" + text + "\" (see: lexiquanta-cli list languages)" };
}

Gender genderOption(const std::string& text)
{
    if (const auto g = ParseGender(text))
        return *g;
    throw UsageError { "unknown gender \"" + text
        + "\" (use feminine, masculine, neuter or 0, 1, 2)" };
}

std::uint8_t countryOption(const std::string& text)
{
    if (const auto c = ParseCountry(text))
        return *c;
    throw UsageError { "unknown country \"" + text + "\" (see: lexiquanta-cli list countries)" };
}

Encoding encodingOption(const std::string& text)
{
    if (const auto e = ParseEncoding(text))
        return *e;
    throw UsageError { "unknown encoding \"" + text + "\" (use utf-8 or cp1252)" };
}

char separatorOption(const std::string& text, const char* which)
{
    if (const auto c = ParseTypedSeparator(text))
        return *c;
    throw UsageError { std::string("the ") + which
        + " separator must be one character, other than a digit or a sign: \"" + text + "\"" };
}

// A seed: a whole number that 64 bits hold, as it is written.
std::uint64_t seedOption(const std::string& text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError { "the seed must be a whole number from 0 to 18446744073709551615: \""
            + text + "\"" };
    return seed;
}

// -l and -g: the language and gender in which numbers are written.
struct WordsChoice {
    std::string language = "English (US)";
    std::string gender = "neuter";
    CLI::Option* languageFlag = nullptr;
    CLI::Option* genderFlag = nullptr;

    void addTo(CLI::App& cmd, const std::string& languageHelp)
    {
        languageFlag
            = cmd.add_option("-l,--language", language, languageHelp)->capture_default_str();
        genderFlag = cmd.add_option("-g,--gender", gender, "feminine, masculine, neuter or 0, 1, 2")
                         ->capture_default_str();
    }

    void load(Idioma& lang, Gender& g) const
    {
        LoadLanguage(lang, languageOption(language));
        g = genderOption(gender);
    }
};

// -t and -d: the input separators, each defaulting to the one of the chosen
// language or country, or to fixed ones.
struct SeparatorOptions {
    std::optional<std::string> thousand;
    std::optional<std::string> decimal;

    void addTo(CLI::App& cmd, const std::string& thousandDefault, const std::string& decimalDefault)
    {
        cmd.add_option("-t,--thousand", thousand,
            "input thousand separator, one character (default: " + thousandDefault + ")");
        cmd.add_option("-d,--decimal", decimal,
            "input decimal separator, one character (default: " + decimalDefault + ")");
    }

    // The separators given, the others being those of `own`; a usage error
    // when the two would be the same.
    Separators separators(Separators own) const
    {
        std::optional<char> t;
        std::optional<char> d;
        if (thousand)
            t = separatorOption(*thousand, "thousand");
        if (decimal)
            d = separatorOption(*decimal, "decimal");
        if (const std::optional<Separators> sep = InputSeparators(t, d, own))
            return *sep;
        throw UsageError { "the thousand and decimal separators must differ" };
    }
};

LineEnd lineEndOf(bool crlf) { return crlf ? LineEnd::CrLf : LineEnd::Lf; }

// What becomes of a number that cannot be written, as numfmt's --invalid.
enum class Invalid { Fail, Warn, Ignore, Abort };

Invalid invalidOption(const std::string& text)
{
    for (const auto& [name, mode] :
        { std::pair { "fail", Invalid::Fail }, std::pair { "warn", Invalid::Warn },
            std::pair { "ignore", Invalid::Ignore }, std::pair { "abort", Invalid::Abort } })
        if (EqualsIgnoringCase(text, name))
            return mode;
    throw UsageError { "unknown mode \"" + text + "\" (use fail, warn, ignore or abort)" };
}

// -e, -z, --crlf and --invalid: how answers are written, and what a refused
// number does to the exit status.
struct ResultOptions {
    std::string encoding = "utf-8";
    bool zero = false;
    bool crlf = false;
    std::string invalid = "fail";

    void addTo(CLI::App& cmd)
    {
        cmd.add_option("-e,--encoding", encoding, "output encoding: utf-8 or cp1252")
            ->capture_default_str();
        cmd.add_flag("-z,--zero-terminated", zero, "end each result with a NUL byte");
        cmd.add_flag("--crlf", crlf, "end lines with CR LF, as the program's pane does");
        cmd.add_option("--invalid", invalid,
               "a number that cannot be written: fail (message, status 1), warn (message, "
               "status 0), ignore (status 0) or abort (message, stop, status 1)")
            ->capture_default_str();
    }
};

// Text of the input for a message on standard error: at most 60 bytes,
// control characters written as \xHH, in UTF-8.
std::string shownInput(std::string_view engineBytes)
{
    constexpr std::size_t kShown = 60;
    std::string shown;
    for (const char c : engineBytes.substr(0, kShown)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (engineBytes.size() > kShown)
        shown += "...";
    return ToUtf8(shown, CodePage::Windows1252);
}

// A refused text echoed in its answer: a control character, which could end
// a line or a record, becomes "?".
std::string echoedInput(std::string_view engineBytes)
{
    std::string echo(engineBytes);
    for (char& c : echo)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return echo;
}

// One answer: its words (or message) and, for a two-line answer, the number
// echoed above them.
struct Answer {
    TypedError error = TypedError::None;
    std::string_view echo;
    std::string_view words;
    bool twoLines = false;
    bool formatsDiffer = false;
};

// Where answers go, and the account of the numbers that were refused.
class Answers {
public:
    Answers(Destination& out, const ResultOptions& options, CodePage cp)
        : m_out(out, encodingOption(options.encoding), cp, lineEndOf(options.crlf), options.zero)
        , m_invalid(invalidOption(options.invalid))
    {
    }

    ResultWriter& writer() { return m_out; }

    // `where` names the input ("line 3", "argument 2"); `input` is its text.
    void answer(const Answer& a, const std::string& where, std::optional<std::string_view> input)
    {
        if (a.error != TypedError::None) {
            refused(a, where, input);
            return;
        }
        if (a.twoLines)
            m_out.write(a.echo, a.words);
        else
            m_out.write(a.words);
        if (a.formatsDiffer) {
            m_out.flush();
            std::fprintf(stderr, "%.*s\n", int(kFormatNote.size() - 1), kFormatNote.data() + 1);
        }
    }

    // A line longer than any number.
    void tooLong(const std::string& where, bool twoLines)
    {
        const std::string message = TypedErrorMessage(TypedError::OutOfRange);
        Answer a { TypedError::OutOfRange, {}, message, twoLines };
        refused(a, where + ": longer than " + std::to_string(LineReader::kMaxLine) + " bytes",
            std::nullopt);
    }

    // 0, or 1 when a number was refused and that counts.
    int status() const { return m_refused && m_invalid == Invalid::Fail ? 1 : 0; }

private:
    void refused(const Answer& a, const std::string& where, std::optional<std::string_view> input)
    {
        m_refused = true;
        if (m_invalid != Invalid::Abort) {
            const std::string echo = echoedInput(a.echo);
            if (a.twoLines)
                m_out.write(echo, a.words);
            else
                m_out.write(a.words);
        }
        if (m_invalid != Invalid::Ignore) {
            m_out.flush();
            std::string message = std::string(kToolName) + ": " + where + ": ";
            if (input)
                message += "\"" + shownInput(*input) + "\": ";
            message += ToUtf8(MessageSentence(a.words).value_or(a.words), CodePage::Windows1252);
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        if (m_invalid == Invalid::Abort)
            throw Aborted {};
    }

    ResultWriter m_out;
    Invalid m_invalid;
    bool m_refused = false;
};

// A read of standard input that failed: said once, status 1.
int readFailed(int error)
{
    std::fprintf(
        stderr, "%s: cannot read the standard input: %s\n", kToolName, std::strerror(error));
    return 1;
}

// Answers every input (the arguments, or standard input line by line) with
// what `answer` gives, one record each, answering each line as soon as it is
// read.
int answerEach(const ResultOptions& options, const std::vector<std::string>& inputs, CodePage cp,
    bool twoLines, const std::function<Answer(std::string_view)>& answer)
{
    StreamDestination stdoutDestination(stdout);
    Answers answers(stdoutDestination, options, cp);
    const Encoding enc = encodingOption(options.encoding);
    std::string scratch;
    const auto one = [&](std::string_view input, const std::string& where) {
        const std::string_view text = ToEngineText(input, enc, scratch);
        answers.answer(answer(text), where, text);
    };
    if (!inputs.empty()) {
        for (std::size_t i = 0; i < inputs.size(); ++i)
            one(inputs[i], "argument " + std::to_string(i + 1));
    } else {
        LineReader reader(stdin, [&] { answers.writer().flush(); });
        std::string_view line;
        while (reader.next(line)) {
            const std::string where = "line " + std::to_string(reader.lineNumber());
            if (reader.tooLong())
                answers.tooLong(where, twoLines);
            else
                one(line, where);
        }
        if (reader.failed())
            return readFailed(reader.error());
    }
    answers.writer().flush();
    return answers.status();
}

struct Command {
    CLI::App* app = nullptr;
    virtual ~Command() = default;
    virtual int run() = 0;
};

// The commands that write integers in a language and gender: their options,
// their inputs (arguments or lines), and the records those name.
struct IntegerCommand : Command {
    WordsChoice choice;
    SeparatorOptions separators;
    ResultOptions results;
    std::vector<std::string> inputs;
    Idioma lang {};
    Gender gender = Neuter;
    Separators sep;

    IntegerCommand(CLI::App& parent, const char* name, const char* description,
        const char* inputName, const char* inputHelp)
    {
        app = parent.add_subcommand(name, description);
        choice.addTo(*app, "language: " + kLanguageIndexes + ", name or tag (es, pt-BR)");
        separators.addTo(*app, "the language's own", "the language's own");
        results.addTo(*app);
        app->add_option(inputName, inputs, inputHelp);
    }

    // The records and separators the options name.
    void load()
    {
        choice.load(lang, gender);
        sep = separators.separators({ lang.ThousandSep, lang.DecimalSep });
    }
};

struct WordsCommand final : IntegerCommand {
    explicit WordsCommand(CLI::App& parent)
        : IntegerCommand(parent, "words", "write integers in words", "NUMBER",
            "numbers; none: one per line from standard input")
    {
    }

    int run() override
    {
        load();
        const CodePage cp = CodePageForLanguage(lang.Id);
        std::string words;
        const auto answer = [&](std::string_view n) {
            const TypedError error = TypedIntegerWords(words, n, lang, gender, sep);
            return Answer { error, {}, words };
        };
        if (!inputs.empty())
            return answerEach(results, inputs, cp, false, answer);

        // Lines of standard input in a loop of their own: a line of plain
        // digits goes from its value straight into the output block; answers
        // go out whenever no more lines are waiting.
        const Encoding enc = encodingOption(results.encoding);
        const WordsWriter fast(lang, gender, enc == Encoding::Utf8);
        StreamDestination stdoutDestination(stdout);
        Answers answers(stdoutDestination, results, cp);
        LineReader reader(stdin, [&] { answers.writer().flush(); });
        std::string_view line;
        std::string scratch;
        std::int64_t value;
        constexpr std::int64_t kLargest = 999'999'999'999'999;
        while (reader.next(line)) {
            if (!reader.tooLong() && detail::ReadPlainDigits(line, sep, value) && value >= -kLargest
                && value <= kLargest) {
                answers.writer().write(fast, value);
                continue;
            }
            const std::string where = "line " + std::to_string(reader.lineNumber());
            if (reader.tooLong()) {
                answers.tooLong(where, false);
            } else {
                const std::string_view text = ToEngineText(line, enc, scratch);
                answers.answer(answer(text), where, text);
            }
        }
        if (reader.failed())
            return readFailed(reader.error());
        answers.writer().flush();
        return answers.status();
    }
};

struct AmountCommand final : Command {
    std::string country = "United States";
    SeparatorOptions separators;
    ResultOptions results;
    std::vector<std::string> amounts;

    explicit AmountCommand(CLI::App& parent)
    {
        app = parent.add_subcommand("amount", "write money amounts in words");
        app->add_option(
               "-c,--country", country, "country: " + kCountryIndexes + ", name or code (DE)")
            ->capture_default_str();
        separators.addTo(*app, "the country's own", "the country's own");
        results.addTo(*app);
        app->add_option("AMOUNT", amounts, "amounts; none: one per line from standard input");
    }

    int run() override
    {
        Pais pais {};
        Idioma lang {};
        LoadCountry(pais, lang, countryOption(country));
        const Separators sep = separators.separators({ pais.ThousandSep, pais.DecimalSep });
        TypedAnswer r;
        return answerEach(
            results, amounts, CodePageForLanguage(lang.Id), true, [&](std::string_view a) {
                r = ConvertTypedAmount(a, pais, lang, sep);
                return Answer { r.error, r.echo, r.words, true, r.formatsDiffer };
            });
    }
};

struct ConvertCommand final : IntegerCommand {
    explicit ConvertCommand(CLI::App& parent)
        : IntegerCommand(parent, "convert",
            "a typed integer echoed in the language's format and in words", "TEXT",
            "typed texts; none: one per line from standard input")
    {
    }

    int run() override
    {
        load();
        TypedAnswer r;
        return answerEach(
            results, inputs, CodePageForLanguage(lang.Id), true, [&](std::string_view t) {
                r = ConvertTypedInteger(t, lang, gender, sep);
                return Answer { r.error, r.echo, r.words, true, r.formatsDiffer };
            });
    }
};

// The clipboard command over a file or standard input: the pane text that the
// batch makes, or the message that the pane shows when there is no number, in
// bounded memory whatever the file's size.
struct TranslateCommand final : Command {
    WordsChoice choice;
    std::string country;
    SeparatorOptions separators;
    std::string encoding = "utf-8";
    bool crlf = false;
    std::string file;

    explicit TranslateCommand(CLI::App& parent)
    {
        app = parent.add_subcommand(
            "translate", "translate every number in a text, as the clipboard command does");
        choice.addTo(*app, "language: " + kLanguageIndexes + ", name or tag (es, pt-BR)");
        app->add_option("-c,--country", country,
               "amounts of a country: " + kCountryIndexes + ", name or code")
            ->excludes(choice.languageFlag)
            ->excludes(choice.genderFlag);
        separators.addTo(
            *app, "the language's or country's own", "the language's or country's own");
        app->add_option("-e,--encoding", encoding, "input and output encoding: utf-8 or cp1252")
            ->capture_default_str();
        app->add_flag("--crlf", crlf, "end lines with CR LF, as the program's pane does");
        app->add_option("FILE", file, "the text; none or -: standard input");
    }

    int run() override
    {
        Idioma lang {};
        Gender gender = Neuter;
        Pais pais {};
        const bool amounts = app->count("--country") > 0;
        if (amounts)
            LoadCountry(pais, lang, countryOption(country));
        else
            choice.load(lang, gender);
        // The numbers are read with the separators of the language or the
        // country that writes them, as every other command reads them.
        const Separators sep
            = separators.separators(amounts ? Separators { pais.ThousandSep, pais.DecimalSep }
                                            : Separators { lang.ThousandSep, lang.DecimalSep });
        const Encoding enc = encodingOption(encoding);

        std::FILE* in = stdin;
        const bool named = !file.empty() && file != "-";
        if (named && !(in = std::fopen(file.c_str(), "rb"))) {
            std::fprintf(stderr, "%s: cannot open \"%s\": %s\n", kToolName, file.c_str(),
                std::strerror(errno));
            return 1;
        }
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(
            named ? in : nullptr, [](std::FILE* f) { return f ? std::fclose(f) : 0; });
        // The translator writes UTF-8 itself when that is asked for, so the
        // output goes out as it is.
        BatchTranslator translator(ClipboardTarget(lang, gender, amounts ? &pais : nullptr), sep,
            BatchTranslator::kDefaultHoldLimit,
            enc == Encoding::Utf8 ? BatchTranslator::Output::Utf8
                                  : BatchTranslator::Output::EngineBytes,
            crlf ? BatchTranslator::LineEnds::CrLf : BatchTranslator::LineEnds::Lf);
        ClipboardDecoder decoder(sep);
        StreamDestination stdoutDestination(stdout);
        OutputWriter out(stdoutDestination, Encoding::Cp1252, CodePageForLanguage(lang.Id));
        std::string block(OutputWriter::kBlock, '\0');
        std::string pane;
        // A NUL byte ends the text, as it ends the clipboard's; nothing after
        // it is read, and the note says where it stopped.
        std::uint64_t offset = 0;
        std::optional<std::uint64_t> nulAt;
        std::size_t n;
        while (!nulAt && (n = std::fread(block.data(), 1, block.size(), in)) > 0) {
            std::string_view text(block.data(), n);
            if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
                nulAt = offset + nul;
                text = text.substr(0, nul + 1);
            }
            offset += n;
            translator.feed(enc == Encoding::Utf8 ? decoder.decode(text) : text, pane);
            out.write(pane);
            pane.clear();
        }
        if (!nulAt && std::ferror(in)) {
            const int error = errno;
            std::fprintf(stderr, "%s: cannot read \"%s\": %s\n", kToolName,
                named ? file.c_str() : "-", std::strerror(error));
            return 1;
        }
        if (enc == Encoding::Utf8)
            translator.feed(decoder.finish(), pane);
        translator.finishClipboard(pane);
        out.write(pane);
        // The message that stands alone is a line of its own here.
        if (!translator.found() && !crlf)
            out.put("\n");
        out.flush();
        if (nulAt)
            std::fprintf(stderr,
                "%s: a NUL byte at byte %llu ends the text, as it ends the clipboard's; what "
                "follows it was not read\n",
                kToolName, static_cast<unsigned long long>(*nulAt));
        return 0;
    }
};

// A generated series: the series file's lines, or with --words the pane's
// entries. The options are read as the generator dialog reads its fields:
// strictly, as typed integers with "," between thousands.
struct SeriesCommand final : Command {
    std::string from;
    std::string to;
    std::string step;
    std::string random;
    bool words = false;
    WordsChoice choice;
    std::string encoding = "utf-8";
    bool crlf = false;
    std::string seed;
    std::string output;

    explicit SeriesCommand(CLI::App& parent)
    {
        app = parent.add_subcommand("series", "a generated List or Random series");
        app->add_option("--from", from, "first value, or lower limit")->required();
        app->add_option("--to", to, "last value, or upper limit")->required();
        CLI::Option* stepFlag = app->add_option("--step", step, "List: the increment");
        app->add_option("--random", random, "Random: how many values")->excludes(stepFlag);
        CLI::Option* wordsFlag
            = app->add_flag("--words", words, "the pane's entries: value, words, empty line");
        choice.addTo(*app, "language of the words: " + kLanguageIndexes + ", name or tag");
        choice.languageFlag->needs(wordsFlag);
        choice.genderFlag->needs(wordsFlag);
        app->add_option("-e,--encoding", encoding, "output encoding of the words: utf-8 or cp1252")
            ->capture_default_str();
        app->add_flag("--crlf", crlf, "end lines with CR LF, as the series file does");
        app->add_option("--seed", seed, "seed of a Random series (default: the clock)");
        app->add_option("-o,--output", output,
            "write into this file, which takes its name only when complete (- or none: standard "
            "output)");
    }

    int run() override
    {
        const bool isRandom = app->count("--random") > 0;
        if (!isRandom && app->count("--step") == 0)
            throw UsageError { "give --step (a List) or --random (a Random series)" };
        const SeriesMode mode = isRandom ? SeriesMode::Random : SeriesMode::List;
        const std::string texts[]
            = { engineText(from), engineText(to), engineText(isRandom ? random : step) };
        const SeriesReading reading
            = ReadSeries(mode, texts[0], texts[1], texts[2], Separators { ',', '.' });
        if (!reading.ok())
            return refusedOption(reading, isRandom);
        const std::uint64_t seedValue = app->count("--seed") > 0 ? seedOption(seed) : ClockSeed();

        Idioma lang {};
        Gender g = Neuter;
        Encoding enc = Encoding::Utf8;
        if (words) {
            choice.load(lang, g);
            enc = encodingOption(encoding);
        }
        const bool toFile = !output.empty() && output != "-";
        // A file of bare values that cannot fit is refused before anything
        // is written; the size counts CR LF line ends.
        if (toFile && !words) {
            const auto values = static_cast<std::uint64_t>(SeriesCount(reading.series));
            const std::uint64_t size = SeriesFileSize(reading.series) - (crlf ? 0 : values);
            if (const std::optional<std::uint64_t> free = FreeSpaceFor(output);
                free && size > *free)
                return cannotWriteFile("it would take " + ByteSizeText(size) + ", and "
                    + ByteSizeText(*free) + " are free");
        }
        StreamDestination stdoutDestination(stdout);
        std::optional<FileDestination> fileDestination;
        if (toFile) {
            try {
                fileDestination.emplace(output);
            } catch (const WriteFailed& e) {
                return cannotWriteFile(e.reason);
            }
        }
        Destination& destination
            = toFile ? static_cast<Destination&>(*fileDestination) : stdoutDestination;
        try {
            OutputWriter out(destination, enc, CodePageForLanguage(lang.Id), lineEndOf(crlf));
            SeriesValues values(reading.series, seedValue);
            std::string lines;
            std::string scratch;
            std::int64_t v;
            while (values.next(v)) {
                if (words)
                    AppendSeriesEntry(lines, v, lang, g, scratch);
                else
                    AppendSeriesLine(lines, v);
                if (lines.size() >= OutputWriter::kBlock) {
                    out.write(lines);
                    lines.clear();
                }
            }
            out.write(lines);
            out.flush();
            if (fileDestination)
                fileDestination->finish();
        } catch (const WriteFailed& e) {
            if (!toFile)
                throw;
            return cannotWriteFile(e.reason);
        }
        return 0;
    }

    static std::string engineText(const std::string& utf8)
    {
        return FromUtf8(utf8, CodePage::Windows1252, '?');
    }

    // A number option that is no integer, or an increment of 0, is a usage
    // error; an integer outside the option's range is refused with status 1.
    static int refusedOption(const SeriesReading& r, bool isRandom)
    {
        const char* const names[] = { "--from", "--to", isRandom ? "--random" : "--step" };
        std::string message = std::string(names[r.field]) + ": \"" + shownInput(r.text) + "\": ";
        switch (r.error) {
        case SeriesError::NotANumber: {
            const std::string text = TypedErrorMessage(r.typedError);
            throw UsageError { message + std::string(MessageSentence(text).value_or(text)) };
        }
        case SeriesError::ZeroIncrement:
            throw UsageError { message + "an increment of 0 gives no series; give at least 1" };
        case SeriesError::OutOfRange:
        case SeriesError::None:
            break;
        }
        char low[24];
        char high[24];
        message += "out of range: give a value from " + GroupDigits(ValueText(r.low, low), ',')
            + " to " + GroupDigits(ValueText(r.high, high), ',');
        std::fprintf(stderr, "%s: %s\n", kToolName, message.c_str());
        return 1;
    }

    int cannotWriteFile(const std::string& reason) const
    {
        std::fprintf(
            stderr, "%s: cannot write \"%s\": %s\n", kToolName, output.c_str(), reason.c_str());
        return 1;
    }
};

struct ListCommand final : Command {
    std::string what;

    explicit ListCommand(CLI::App& parent)
    {
        app = parent.add_subcommand("list", "list the languages or the countries");
        app->add_option("WHAT", what, "languages or countries")->required();
    }

    int run() override
    {
        const bool languages = EqualsIgnoringCase(what, "languages");
        if (!languages && !EqualsIgnoringCase(what, "countries"))
            throw UsageError { "unknown list \"" + what + "\" (use languages or countries)" };
        StreamDestination stdoutDestination(stdout);
        ResultWriter out(
            stdoutDestination, Encoding::Utf8, CodePage::Windows1252, LineEnd::Lf, false);
        if (languages) {
            for (const LanguageIdentity& l : kLanguageIdentities) {
                std::string tags(l.tag);
                if (!l.shortTag.empty())
                    tags += " " + std::string(l.shortTag);
                out.write(std::to_string(int(l.id)) + "\t" + std::string(l.name) + "\t" + tags);
            }
        } else {
            for (const CountryIdentity& c : kCountryIdentities) {
                Pais p {};
                LoadCurrency(p, std::uint8_t(c.id));
                out.write(std::to_string(int(c.id)) + "\t" + std::string(c.name) + "\t"
                    + std::string(LanguageName(p.Language)) + "\t" + p.Symbol + "\t"
                    + std::string(c.code));
            }
        }
        out.flush();
        return 0;
    }
};

// The first word that is no option must name a command; CLI11 would only say
// that one is required.
void checkCommandName(int argc, char** argv, const CLI::App& app)
{
    if (argc < 2 || argv[1][0] == '-')
        return;
    const std::string name = argv[1];
    for (const CLI::App* command : app.get_subcommands({}))
        if (command->get_name() == name)
            return;
    throw UsageError { "'" + name
        + "' is not a lexiquanta-cli command (see: lexiquanta-cli --help)" };
}

// What CLI11 printed for --help or --version must have reached the output.
int printed(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", kToolName, std::strerror(errno));
        return 1;
    }
    return status;
}

int run(int argc, char** argv)
{
    CLI::App app { "Writes numbers and money amounts out in words.", kToolName };
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string(kToolName) + " " + std::string(kProductVersion));

    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<WordsCommand>(app));
    commands.push_back(std::make_unique<AmountCommand>(app));
    commands.push_back(std::make_unique<ConvertCommand>(app));
    commands.push_back(std::make_unique<TranslateCommand>(app));
    commands.push_back(std::make_unique<SeriesCommand>(app));
    commands.push_back(std::make_unique<ListCommand>(app));

    try {
        checkCommandName(argc, argv, app);
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& e) {
            return printed(app.exit(e));
        } catch (const CLI::CallForAllHelp& e) {
            return printed(app.exit(e));
        } catch (const CLI::CallForVersion& e) {
            return printed(app.exit(e));
        } catch (const CLI::ParseError& e) {
            throw UsageError { e.what() };
        }
        for (const auto& command : commands)
            if (command->app->parsed())
                return command->run();
    } catch (const UsageError& e) {
        std::cerr << kToolName << ": " << e.message << "\n";
        return 2;
    } catch (const WriteFailed& e) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", kToolName, e.reason.c_str());
        return 1;
    } catch (const Aborted&) {
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", kToolName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kToolName, e.what());
    }
    return 1;
}
