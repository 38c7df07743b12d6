// lexiquanta-cli: numbers and amounts in words from the command line.
//
// Each subcommand is one struct: its options, which it adds to the parser,
// and run(), which answers them. The decisions the desktop program makes too
// (which records a country stands for, what a batch writes, the series
// lines) come from the engine's batch layer, so both give the same bytes.

#include "batch.h"
#include "choices.h"
#include "codepage.h"
#include "currency.h"
#include "digits.h"
#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"
#include "options.h"
#include "pais.h"
#include "prepared_words.h"
#include "product.h"
#include "series.h"
#include "stream.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace lq;
using namespace lq::cli;

constexpr char kToolName[] = "lexiquanta-cli";

// A usage error: one line on standard error, exit status 2.
struct UsageError {
    std::string message;
};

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

// The end of a command that wrote to standard output: status 0, or the
// first write failure, reported once, and status 1.
int finished(bool written, const std::string& error)
{
    if (written)
        return 0;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", kToolName, error.c_str());
    return 1;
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

// -t and -d: the input separators.
struct SeparatorOptions {
    std::string thousand = ",";
    std::string decimal = ".";

    void addTo(CLI::App& cmd)
    {
        cmd.add_option("-t,--thousand", thousand, "input thousand separator (one character)")
            ->capture_default_str();
        cmd.add_option("-d,--decimal", decimal, "input decimal separator (one character)")
            ->capture_default_str();
    }

    Separators separators() const
    {
        const auto t = ParseSeparator(thousand);
        if (!t)
            throw UsageError { "the thousand separator must be one character: \"" + thousand
                + "\"" };
        const auto d = ParseSeparator(decimal);
        if (!d)
            throw UsageError { "the decimal separator must be one character: \"" + decimal + "\"" };
        return { *t, *d };
    }
};

// -e and -0: how results are written.
struct ResultOptions {
    std::string encoding = "utf-8";
    bool nul = false;

    void addTo(CLI::App& cmd)
    {
        cmd.add_option("-e,--encoding", encoding, "output encoding: utf-8 or cp1252")
            ->capture_default_str();
        cmd.add_flag("-0,--null", nul, "end each result with a NUL byte instead of a newline");
    }
};

// One answer, and whether its echoed number is written with another
// thousand separator than the input's.
struct Answer {
    std::string_view text;
    bool formatsDiffer = false;
};

// A read of standard input that failed: said once, status 1.
int readFailed()
{
    std::fprintf(
        stderr, "%s: cannot read the standard input: %s\n", kToolName, std::strerror(errno));
    return 1;
}

// Answers every input (the arguments, or standard input line by line) with
// what `answer` gives, one result each; the "formats differ" note, when set,
// goes to standard error once for that result.
int answerEach(const ResultOptions& options, const std::vector<std::string>& inputs, CodePage cp,
    const std::function<Answer(std::string_view)>& answer)
{
    const Encoding enc = encodingOption(options.encoding);
    ResultWriter out(stdout, enc, cp, options.nul);
    std::string scratch;
    const auto one = [&](std::string_view input) {
        const Answer a = answer(ToEngineText(input, enc, scratch));
        out.write(a.text);
        if (a.formatsDiffer) {
            out.flush();
            std::fprintf(stderr, "%.*s\n", int(kFormatNote.size() - 1), kFormatNote.data() + 1);
        }
    };
    if (!inputs.empty()) {
        for (const std::string& input : inputs)
            one(input);
        return finished(out.flush(), out.error());
    }
    // Answers go out whenever the input has no more lines waiting, so a
    // program asking one question at a time gets each answer at once.
    LineReader reader(stdin, [&] { out.flush(); });
    std::string_view line;
    while (reader.next(line))
        one(line);
    if (reader.failed())
        return readFailed();
    return finished(out.flush(), out.error());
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
        choice.addTo(*app, "language: index 0-16 or name");
        separators.addTo(*app);
        results.addTo(*app);
        app->add_option(inputName, inputs, inputHelp);
    }

    // The records and separators the options name.
    void load()
    {
        choice.load(lang, gender);
        sep = separators.separators();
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
        if (!inputs.empty()) {
            return answerEach(results, inputs, cp, [&](std::string_view n) {
                NumberToWords(words, n, lang, gender, sep);
                return Answer { words };
            });
        }
        // Lines of standard input in a loop of their own: a line of plain
        // digits goes from its value straight into the output block; answers
        // go out whenever no more lines are waiting.
        const Encoding enc = encodingOption(results.encoding);
        const detail::WordsWriter fast(lang, gender, enc == Encoding::Utf8);
        ResultWriter out(stdout, enc, cp, results.nul);
        LineReader reader(stdin, [&] { out.flush(); });
        std::string_view line;
        std::string scratch;
        std::int64_t value;
        while (reader.next(line)) {
            if (detail::ReadPlainDigits(line, sep, value)) {
                out.write(fast, value);
            } else {
                NumberToWords(words, ToEngineText(line, enc, scratch), lang, gender, sep);
                out.write(words);
            }
        }
        if (reader.failed())
            return readFailed();
        return finished(out.flush(), out.error());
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
        app->add_option("-c,--country", country, "country: index 0-92 or name")
            ->capture_default_str();
        separators.addTo(*app);
        results.addTo(*app);
        app->add_option("AMOUNT", amounts, "amounts; none: one per line from standard input");
    }

    int run() override
    {
        Pais pais {};
        Idioma lang {};
        LoadCountry(pais, lang, countryOption(country));
        const Separators sep = separators.separators();
        CurrencyResult r;
        return answerEach(results, amounts, CodePageForLanguage(lang.Id), [&](std::string_view a) {
            r = CurrencyToWords(a, pais, lang, sep);
            return Answer { r.text, r.formatsDiffer };
        });
    }
};

struct ConvertCommand final : IntegerCommand {
    explicit ConvertCommand(CLI::App& parent)
        : IntegerCommand(parent, "convert", "what the Integers page shows for a typed text", "TEXT",
            "typed texts; none: one per line from standard input")
    {
    }

    int run() override
    {
        load();
        std::optional<DisplayNumber> r;
        return answerEach(results, inputs, CodePageForLanguage(lang.Id), [&](std::string_view t) {
            // The page trims the field before converting; a blank field does
            // nothing, which gives an empty result here so streams stay in step.
            r = ConvertIntegerInput(t, lang, gender, sep);
            return r ? Answer { r->text, r->formatsDiffer } : Answer {};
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
    std::string file;

    explicit TranslateCommand(CLI::App& parent)
    {
        app = parent.add_subcommand(
            "translate", "translate every number in a text, as the clipboard command does");
        choice.addTo(*app, "language: index 0-16 or name");
        app->add_option("-c,--country", country, "amounts of a country: index 0-92 or name")
            ->excludes(choice.languageFlag)
            ->excludes(choice.genderFlag);
        separators.addTo(*app);
        app->add_option("-e,--encoding", encoding, "input and output encoding: utf-8 or cp1252")
            ->capture_default_str();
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
        const Separators sep = separators.separators();
        const Encoding enc = encodingOption(encoding);

        std::FILE* in = stdin;
        const bool named = !file.empty() && file != "-";
        if (named && !(in = std::fopen(file.c_str(), "rb"))) {
            std::fprintf(stderr, "%s: cannot open \"%s\": %s\n", kToolName, file.c_str(),
                std::strerror(errno));
            return 1;
        }
        // The translator writes UTF-8 itself when that is asked for, so the
        // output goes out as it is.
        BatchTranslator translator(ClipboardTarget(lang, gender, amounts ? &pais : nullptr), sep,
            BatchTranslator::kDefaultHoldLimit,
            enc == Encoding::Utf8 ? BatchTranslator::Output::Utf8
                                  : BatchTranslator::Output::EngineBytes);
        ClipboardDecoder decoder(sep);
        OutputWriter out(stdout, Encoding::Cp1252, CodePageForLanguage(lang.Id));
        std::string block(OutputWriter::kBlock, '\0');
        std::string pane;
        // A NUL byte ends the text, as it ends the clipboard's; what follows
        // it is counted, not read, and the note says where it stopped.
        std::uint64_t offset = 0;
        std::optional<std::uint64_t> nulAt;
        std::uint64_t unread = 0;
        for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), in)) > 0;) {
            if (nulAt) {
                unread += n;
                continue;
            }
            std::string_view text(block.data(), n);
            if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
                nulAt = offset + nul;
                unread = n - nul - 1;
                text = text.substr(0, nul + 1);
            }
            offset += n;
            translator.feed(enc == Encoding::Utf8 ? decoder.decode(text) : text, pane);
            out.write(pane);
            pane.clear();
        }
        const bool readFailed = std::ferror(in) != 0;
        if (named)
            std::fclose(in);
        if (readFailed) {
            std::fprintf(stderr, "%s: cannot read \"%s\"\n", kToolName, named ? file.c_str() : "-");
            return 1;
        }
        if (enc == Encoding::Utf8)
            translator.feed(decoder.finish(), pane);
        translator.finishClipboard(pane);
        out.write(pane);
        const int status = finished(out.flush(), out.error());
        if (nulAt)
            std::fprintf(stderr,
                "%s: a NUL byte at byte %llu ends the text, as it ends the clipboard's; the %llu "
                "bytes after it were left unread\n",
                kToolName, static_cast<unsigned long long>(*nulAt),
                static_cast<unsigned long long>(unread));
        return status;
    }
};

// A generated series: the series file's lines, or with --words the pane's
// entries. The fields are read as the generator dialog reads them.
struct SeriesCommand final : Command {
    std::string from;
    std::string to;
    std::string step;
    std::string random;
    bool words = false;
    WordsChoice choice;
    std::string encoding = "utf-8";
    std::optional<std::uint64_t> seed;

    explicit SeriesCommand(CLI::App& parent)
    {
        app = parent.add_subcommand("series", "a generated List or Random series");
        app->add_option("--from", from, "first value, or lower limit")->required();
        app->add_option("--to", to, "last value, or upper limit")->required();
        CLI::Option* stepFlag = app->add_option("--step", step, "List: the increment");
        app->add_option("--random", random, "Random: how many values")->excludes(stepFlag);
        CLI::Option* wordsFlag
            = app->add_flag("--words", words, "the pane's entries: value, words, empty line");
        choice.addTo(*app, "language of the words: index 0-16 or name");
        choice.languageFlag->needs(wordsFlag);
        choice.genderFlag->needs(wordsFlag);
        app->add_option("-e,--encoding", encoding, "output encoding of the words: utf-8 or cp1252")
            ->capture_default_str();
        app->add_option("--seed", seed, "seed of a Random series (default: the clock)");
    }

    int run() override
    {
        const bool isRandom = app->count("--random") > 0;
        if (!isRandom && app->count("--step") == 0)
            throw UsageError { "give --step (a List) or --random (a Random series)" };
        const SeriesMode mode = isRandom ? SeriesMode::Random : SeriesMode::List;
        const SeriesReading reading = ReadSeries(mode, from, to, isRandom ? random : step);
        if (!reading.error.empty())
            throw UsageError { reading.error };

        Idioma lang {};
        Gender g = Neuter;
        Encoding enc = Encoding::Utf8;
        if (words) {
            choice.load(lang, g);
            enc = encodingOption(encoding);
        }
        OutputWriter out(stdout, enc, CodePageForLanguage(lang.Id));
        SeriesValues values(reading.series, seed ? *seed : ClockSeed());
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
        return finished(out.flush(), out.error());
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
        ResultWriter out(stdout, Encoding::Utf8, CodePage::Windows1252, false);
        if (what == "languages") {
            for (std::uint8_t i = 0; i < kLanguageCount; ++i)
                out.write(std::to_string(i) + "\t" + std::string(LanguageName(i)));
        } else if (what == "countries") {
            for (std::uint8_t i = 0; i < kCountryCount; ++i) {
                Pais p {};
                LoadCurrency(p, i);
                out.write(std::to_string(i) + "\t" + std::string(CountryName(i)) + "\t"
                    + std::string(LanguageName(p.Language)) + "\t" + p.Symbol);
            }
        } else {
            throw UsageError { "unknown list \"" + what + "\" (use languages or countries)" };
        }
        return finished(out.flush(), out.error());
    }
};

} // namespace

int main(int argc, char** argv)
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
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << kToolName << ": " << e.what() << "\n";
        return 2;
    }

    try {
        for (const auto& command : commands)
            if (command->app->parsed())
                return command->run();
    } catch (const UsageError& e) {
        std::cerr << kToolName << ": " << e.message << "\n";
        return 2;
    }
    return 0;
}
