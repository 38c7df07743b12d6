// lexiquanta-cli: numbers and amounts in words from the command line.

#include "batch.h"
#include "codepage.h"
#include "currency.h"
#include "digits.h"
#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"
#include "options.h"
#include "pais.h"
#include "series.h"
#include "stream.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace lq;
using namespace lq::cli;

// A usage error: one line on standard error, exit status 2.
struct UsageError {
    std::string message;
};

// The language and gender in which numbers are written.
struct WordsChoice {
    std::string language = "English (US)";
    std::string gender = "neuter";

    // Adds -l and -g and returns them, so that a command can tie other options to them.
    std::pair<CLI::Option*, CLI::Option*> addTo(CLI::App& cmd, const std::string& languageHelp)
    {
        return { cmd.add_option("-l,--language", language, languageHelp)->capture_default_str(),
            cmd.add_option("-g,--gender", gender, "feminine, masculine, neuter or 0, 1, 2")
                ->capture_default_str() };
    }
};

// Options shared by the commands that read numbers.
struct CommonOptions {
    std::string thousandSep = ",";
    std::string decimalSep = ".";
    std::string encoding = "utf-8";
    bool nul = false;

    void addTo(CLI::App& cmd)
    {
        addSeparators(cmd);
        cmd.add_option("-e,--encoding", encoding, "output encoding: utf-8 or cp1252")
            ->capture_default_str();
        cmd.add_flag("-0,--null", nul, "end each result with a NUL byte instead of a newline");
    }

    void addSeparators(CLI::App& cmd)
    {
        cmd.add_option("-t,--thousand", thousandSep, "input thousand separator (one character)")
            ->capture_default_str();
        cmd.add_option("-d,--decimal", decimalSep, "input decimal separator (one character)")
            ->capture_default_str();
    }

    Separators separators() const
    {
        const auto t = ParseSeparator(thousandSep);
        if (!t)
            throw UsageError { "the thousand separator must be one character: \"" + thousandSep
                + "\"" };
        const auto d = ParseSeparator(decimalSep);
        if (!d)
            throw UsageError { "the decimal separator must be one character: \"" + decimalSep
                + "\"" };
        return { *t, *d };
    }

    Encoding outputEncoding() const
    {
        const auto e = ParseEncoding(encoding);
        if (!e)
            throw UsageError { "unknown encoding \"" + encoding + "\" (use utf-8 or cp1252)" };
        return *e;
    }
};

std::uint8_t languageOption(const std::string& text)
{
    const auto l = ParseLanguage(text);
    if (!l)
        throw UsageError { "unknown language \"" + text
            + "\" (see: lexiquanta-cli list languages)" };
    return *l;
}

Gender genderOption(const std::string& text)
{
    const auto g = ParseGender(text);
    if (!g)
        throw UsageError { "unknown gender \"" + text
            + "\" (use feminine, masculine, neuter or 0, 1, 2)" };
    return *g;
}

// Feeds every argument, or every line of standard input when there are
// none, to `convert`, which writes one result each.
int forEachInput(const std::vector<std::string>& args, Encoding encoding,
    const std::function<void(std::string_view)>& convert)
{
    std::string scratch;
    if (!args.empty()) {
        for (const std::string& a : args)
            convert(ToEngineText(a, encoding, scratch));
        return 0;
    }
    LineReader reader(stdin);
    std::string_view line;
    while (reader.next(line))
        convert(ToEngineText(line, encoding, scratch));
    return 0;
}

// One converted result, and whether its echoed number is written with
// another thousand separator than the input's.
struct Converted {
    std::string_view text;
    bool formatsDiffer = false;
};

// Answers every input (the arguments, or standard input line by line) with
// what `convert` gives, one result each; the "formats differ" note, when set,
// goes to standard error once for that result.
int answerEach(const CommonOptions& common, const std::vector<std::string>& inputs, CodePage cp,
    const std::function<Converted(std::string_view)>& convert)
{
    const Encoding enc = common.outputEncoding();
    ResultWriter out(stdout, enc, common.nul);
    forEachInput(inputs, enc, [&](std::string_view text) {
        const Converted r = convert(text);
        out.write(r.text, cp);
        if (r.formatsDiffer) {
            out.flush();
            std::fprintf(stderr, "%.*s\n", int(kFormatNote.size() - 1), kFormatNote.data() + 1);
        }
    });
    return out.flush() ? 0 : 1;
}

int runWords(const std::string& language, const std::string& gender, const CommonOptions& common,
    const std::vector<std::string>& numbers)
{
    Idioma lang {};
    LoadLanguage(lang, languageOption(language));
    const Gender g = genderOption(gender);
    const Separators sep = common.separators();
    if (numbers.empty())
        return WriteWordsForLines(stdin, lang, g, sep, common.outputEncoding(), common.nul);
    std::string words;
    return answerEach(common, numbers, CodePageForLanguage(lang.Id), [&](std::string_view text) {
        NumberToWords(words, text, lang, g, sep);
        return Converted { words };
    });
}

std::uint8_t countryOption(const std::string& text)
{
    const auto c = ParseIndexOrName(text, kCountryCount, &CountryName);
    if (!c)
        throw UsageError { "unknown country \"" + text
            + "\" (see: lexiquanta-cli list countries)" };
    return *c;
}

int runAmount(const std::string& country, const CommonOptions& common,
    const std::vector<std::string>& amounts)
{
    Pais pais {};
    LoadCurrency(pais, countryOption(country));
    Idioma lang {};
    LoadLanguage(lang, pais.Language);
    const Separators sep = common.separators();
    CurrencyResult r;
    return answerEach(common, amounts, CodePageForLanguage(lang.Id), [&](std::string_view text) {
        r = CurrencyToWords(text, pais, lang, sep);
        return Converted { r.text, r.formatsDiffer };
    });
}

int runConvert(const std::string& language, const std::string& gender, const CommonOptions& common,
    const std::vector<std::string>& texts)
{
    Idioma lang {};
    LoadLanguage(lang, languageOption(language));
    const Gender g = genderOption(gender);
    const Separators sep = common.separators();
    std::optional<DisplayNumber> r;
    return answerEach(common, texts, CodePageForLanguage(lang.Id), [&](std::string_view text) {
        // The page trims the field before converting; a blank field does
        // nothing, which gives an empty result here so streams stay in step.
        r = ConvertIntegerInput(text, lang, g, sep);
        return r ? Converted { r->text, r->formatsDiffer } : Converted {};
    });
}

int runList(const std::string& what)
{
    ResultWriter out(stdout, Encoding::Utf8, false);
    if (what == "languages") {
        for (std::uint8_t i = 0; i < kLanguageCount; ++i)
            out.write(
                std::to_string(i) + "\t" + std::string(LanguageName(i)), CodePage::Windows1252);
        return out.flush() ? 0 : 1;
    }
    if (what == "countries") {
        for (std::uint8_t i = 0; i < kCountryCount; ++i) {
            Pais p {};
            LoadCurrency(p, i);
            out.write(std::to_string(i) + "\t" + std::string(CountryName(i)) + "\t"
                    + std::string(LanguageName(p.Language)) + "\t" + p.Symbol,
                CodePage::Windows1252);
        }
        return out.flush() ? 0 : 1;
    }
    throw UsageError { "unknown list \"" + what + "\" (use languages or countries)" };
}

// The clipboard command over a file or standard input: the pane text that the
// batch makes, or the message that the pane shows when there is no number.
int runTranslate(const std::string& language, const std::string& gender,
    const std::optional<std::string>& country, const CommonOptions& common, const std::string& file)
{
    Idioma lang {};
    Pais pais {};
    BatchTarget target;
    if (country) {
        LoadCurrency(pais, countryOption(*country));
        LoadLanguage(lang, pais.Language);
        target = BatchTarget::amounts(pais, lang);
    } else {
        LoadLanguage(lang, languageOption(language));
        target = BatchTarget::clipboardIntegers(lang, genderOption(gender));
    }
    const Separators sep = common.separators();
    const Encoding enc = common.outputEncoding();

    std::FILE* in = stdin;
    if (!file.empty() && file != "-") {
        in = std::fopen(file.c_str(), "rb");
        if (!in) {
            std::fprintf(stderr, "lexiquanta-cli: cannot open \"%s\": %s\n", file.c_str(),
                std::strerror(errno));
            return 1;
        }
    }

    BatchTranslator translator(target, sep);
    ClipboardDecoder decoder(sep);
    BlockWriter writer(enc, CodePageForLanguage(lang.Id));
    std::string block(BlockWriter::kBlock, '\0');
    std::string pane;
    while (!translator.stopped()) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), in);
        if (n == 0)
            break;
        const std::string_view text(block.data(), n);
        translator.feed(enc == Encoding::Utf8 ? decoder.decode(text) : text, pane);
        writer.drain(pane);
    }
    const bool readFailed = std::ferror(in) != 0;
    if (in != stdin)
        std::fclose(in);
    if (readFailed) {
        std::fprintf(
            stderr, "lexiquanta-cli: cannot read \"%s\"\n", file.empty() ? "-" : file.c_str());
        return 1;
    }
    if (enc == Encoding::Utf8)
        translator.feed(decoder.finish(), pane);
    translator.finish(pane);
    if (!translator.found())
        pane = kNoNumbersMessage;
    writer.drain(pane, true);
    return writer.finish() ? 0 : 1;
}

struct SeriesOptions {
    std::string from;
    std::string to;
    std::string step;
    std::string random;
    bool words = false;
    WordsChoice choice;
    std::string encoding = "utf-8";
    std::optional<std::uint64_t> seed;
};

// A generated series: the series file's lines, or with words the pane's
// entries. The fields are read as the generator reads them.
int runSeries(const SeriesOptions& o, bool random)
{
    const SeriesMode mode = random ? SeriesMode::Random : SeriesMode::List;
    const SeriesReading reading = ReadSeries(mode, o.from, o.to, random ? o.random : o.step);
    if (!reading.error.empty())
        throw UsageError { reading.error };

    Idioma lang {};
    Gender g = Neuter;
    Encoding enc = Encoding::Utf8;
    if (o.words) {
        LoadLanguage(lang, languageOption(o.choice.language));
        g = genderOption(o.choice.gender);
        const auto e = ParseEncoding(o.encoding);
        if (!e)
            throw UsageError { "unknown encoding \"" + o.encoding + "\" (use utf-8 or cp1252)" };
        enc = *e;
    }
    BlockWriter writer(enc, CodePageForLanguage(lang.Id));
    SeriesValues values(reading.series, o.seed ? *o.seed : ClockSeed());
    std::string out;
    std::string words;
    char digits[24];
    std::int64_t v;
    while (values.next(v)) {
        if (o.words) {
            AppendSeriesEntry(out, v, lang, g, words);
        } else {
            out += ValueText(v, digits);
            out += "\r\n";
        }
        writer.drain(out);
    }
    writer.drain(out, true);
    return writer.finish() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app { "Writes numbers and money amounts out in words.", "lexiquanta-cli" };
    app.require_subcommand(1);

    WordsChoice wordsChoice;
    CommonOptions wordsOpts;
    std::vector<std::string> numbers;
    CLI::App* words = app.add_subcommand("words", "write integers in words");
    wordsChoice.addTo(*words, "language: index 0-16 or name");
    wordsOpts.addTo(*words);
    words->add_option("NUMBER", numbers, "numbers; none: one per line from standard input");

    std::string country = "United States";
    CommonOptions amountOpts;
    std::vector<std::string> amounts;
    CLI::App* amount = app.add_subcommand("amount", "write money amounts in words");
    amount->add_option("-c,--country", country, "country: index 0-92 or name")
        ->capture_default_str();
    amountOpts.addTo(*amount);
    amount->add_option("AMOUNT", amounts, "amounts; none: one per line from standard input");

    WordsChoice convertChoice;
    CommonOptions convertOpts;
    std::vector<std::string> texts;
    CLI::App* convert
        = app.add_subcommand("convert", "what the Integers page shows for a typed text");
    convertChoice.addTo(*convert, "language: index 0-16 or name");
    convertOpts.addTo(*convert);
    convert->add_option("TEXT", texts, "typed texts; none: one per line from standard input");

    WordsChoice translateChoice;
    std::string translateCountry;
    CommonOptions translateOpts;
    std::string translateFile;
    CLI::App* translate = app.add_subcommand(
        "translate", "translate every number in a text, as the clipboard command does");
    const auto [translateL, translateG]
        = translateChoice.addTo(*translate, "language: index 0-16 or name");
    translate
        ->add_option("-c,--country", translateCountry, "amounts of a country: index 0-92 or name")
        ->excludes(translateL)
        ->excludes(translateG);
    translateOpts.addSeparators(*translate);
    translate
        ->add_option(
            "-e,--encoding", translateOpts.encoding, "input and output encoding: utf-8 or cp1252")
        ->capture_default_str();
    translate->add_option("FILE", translateFile, "the text; none or -: standard input");

    SeriesOptions seriesOpts;
    CLI::App* series = app.add_subcommand("series", "a generated List or Random series");
    series->add_option("--from", seriesOpts.from, "first value, or lower limit")->required();
    series->add_option("--to", seriesOpts.to, "last value, or upper limit")->required();
    CLI::Option* seriesStep = series->add_option("--step", seriesOpts.step, "List: the increment");
    series->add_option("--random", seriesOpts.random, "Random: how many values")
        ->excludes(seriesStep);
    CLI::Option* seriesWords = series->add_flag(
        "--words", seriesOpts.words, "the pane's entries: value, words, empty line");
    const auto [seriesL, seriesG]
        = seriesOpts.choice.addTo(*series, "language of the words: index 0-16 or name");
    seriesL->needs(seriesWords);
    seriesG->needs(seriesWords);
    series
        ->add_option(
            "-e,--encoding", seriesOpts.encoding, "output encoding of the words: utf-8 or cp1252")
        ->capture_default_str();
    series->add_option("--seed", seriesOpts.seed, "seed of a Random series (default: the clock)");

    std::string listWhat;
    CLI::App* list = app.add_subcommand("list", "list the languages or the countries");
    list->add_option("WHAT", listWhat, "languages or countries")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "lexiquanta-cli: " << e.what() << "\n";
        return 2;
    }

    try {
        if (words->parsed())
            return runWords(wordsChoice.language, wordsChoice.gender, wordsOpts, numbers);
        if (amount->parsed())
            return runAmount(country, amountOpts, amounts);
        if (convert->parsed())
            return runConvert(convertChoice.language, convertChoice.gender, convertOpts, texts);
        if (list->parsed())
            return runList(listWhat);
        if (translate->parsed())
            return runTranslate(translateChoice.language, translateChoice.gender,
                translate->count("--country") ? std::optional(translateCountry) : std::nullopt,
                translateOpts, translateFile);
        if (series->parsed()) {
            const bool random = series->count("--random") > 0;
            if (!random && series->count("--step") == 0)
                throw UsageError { "give --step (a List) or --random (a Random series)" };
            return runSeries(seriesOpts, random);
        }
    } catch (const UsageError& e) {
        std::cerr << "lexiquanta-cli: " << e.message << "\n";
        return 2;
    }
    return 0;
}
