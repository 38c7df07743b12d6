// lexiquanta-cli: numbers and amounts in words from the command line.

#include "codepage.h"
#include "currency.h"
#include "digits.h"
#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"
#include "pais.h"
#include "options.h"
#include "stream.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace lq;
using namespace lq::cli;

// A usage error: one line on standard error, exit status 2.
struct UsageError {
    std::string message;
};

// Options shared by the commands that read numbers.
struct CommonOptions {
    std::string thousandSep = ",";
    std::string decimalSep = ".";
    std::string encoding = "utf-8";
    bool nul = false;

    void addTo(CLI::App& cmd)
    {
        cmd.add_option("-t,--thousand", thousandSep, "input thousand separator (one character)")
            ->capture_default_str();
        cmd.add_option("-d,--decimal", decimalSep, "input decimal separator (one character)")
            ->capture_default_str();
        cmd.add_option("-e,--encoding", encoding, "output encoding: utf-8 or cp1252")
            ->capture_default_str();
        cmd.add_flag("-0,--null", nul, "end each result with a NUL byte instead of a newline");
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
    std::string line;
    while (reader.next(line))
        convert(ToEngineText(line, encoding, scratch));
    return 0;
}

int runWords(const std::string& language, const std::string& gender, const CommonOptions& common,
             const std::vector<std::string>& numbers)
{
    Idioma lang {};
    LoadLanguage(lang, languageOption(language));
    const Gender g = genderOption(gender);
    const Separators sep = common.separators();
    const Encoding enc = common.outputEncoding();
    const CodePage cp = CodePageForLanguage(lang.Id);
    ResultWriter out(stdout, enc, common.nul);
    std::string words;
    forEachInput(numbers, enc, [&](std::string_view text) {
        NumberToWords(words, text, lang, g, sep);
        out.write(words, cp);
    });
    return out.flush() ? 0 : 1;
}

std::uint8_t countryOption(const std::string& text)
{
    const auto c = ParseIndexOrName(text, kCountryCount, &CountryName);
    if (!c)
        throw UsageError { "unknown country \"" + text
                           + "\" (see: lexiquanta-cli list countries)" };
    return *c;
}

// The "formats differ" note, once per result that sets it, on standard error.
void noteFormatsDiffer(bool differ)
{
    if (differ)
        std::fprintf(stderr, "%.*s\n", int(kFormatNote.size() - 1), kFormatNote.data() + 1);
}

int runAmount(const std::string& country, const CommonOptions& common,
              const std::vector<std::string>& amounts)
{
    Pais pais {};
    LoadCurrency(pais, countryOption(country));
    Idioma lang {};
    LoadLanguage(lang, pais.Language);
    const Separators sep = common.separators();
    const Encoding enc = common.outputEncoding();
    const CodePage cp = CodePageForLanguage(lang.Id);
    ResultWriter out(stdout, enc, common.nul);
    forEachInput(amounts, enc, [&](std::string_view text) {
        const CurrencyResult r = CurrencyToWords(text, pais, lang, sep);
        out.write(r.text, cp);
        if (r.formatsDiffer) {
            out.flush();
            noteFormatsDiffer(true);
        }
    });
    return out.flush() ? 0 : 1;
}

int runConvert(const std::string& language, const std::string& gender,
               const CommonOptions& common, const std::vector<std::string>& texts)
{
    Idioma lang {};
    LoadLanguage(lang, languageOption(language));
    const Gender g = genderOption(gender);
    const Separators sep = common.separators();
    const Encoding enc = common.outputEncoding();
    const CodePage cp = CodePageForLanguage(lang.Id);
    ResultWriter out(stdout, enc, common.nul);
    forEachInput(texts, enc, [&](std::string_view text) {
        // The page trims the field before converting; a blank field does
        // nothing, which gives an empty result here so streams stay in step.
        const auto r = ConvertIntegerInput(text, lang, g, sep);
        out.write(r ? std::string_view(r->text) : std::string_view(), cp);
        if (r && r->formatsDiffer) {
            out.flush();
            noteFormatsDiffer(true);
        }
    });
    return out.flush() ? 0 : 1;
}

int runList(const std::string& what)
{
    ResultWriter out(stdout, Encoding::Utf8, false);
    if (what == "languages") {
        for (std::uint8_t i = 0; i < kLanguageCount; ++i)
            out.write(std::to_string(i) + "\t" + std::string(LanguageName(i)),
                      CodePage::Windows1252);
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

} // namespace

int main(int argc, char** argv)
{
    CLI::App app { "Writes numbers and money amounts out in words.", "lexiquanta-cli" };
    app.require_subcommand(1);

    std::string language = "English (US)";
    std::string gender = "neuter";
    CommonOptions wordsOpts;
    std::vector<std::string> numbers;
    CLI::App* words = app.add_subcommand("words", "write integers in words");
    words->add_option("-l,--language", language, "language: index 0-16 or name")
        ->capture_default_str();
    words->add_option("-g,--gender", gender, "feminine, masculine, neuter or 0, 1, 2")
        ->capture_default_str();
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

    std::string convertLanguage = "English (US)";
    std::string convertGender = "neuter";
    CommonOptions convertOpts;
    std::vector<std::string> texts;
    CLI::App* convert
        = app.add_subcommand("convert", "what the Integers page shows for a typed text");
    convert->add_option("-l,--language", convertLanguage, "language: index 0-16 or name")
        ->capture_default_str();
    convert->add_option("-g,--gender", convertGender, "feminine, masculine, neuter or 0, 1, 2")
        ->capture_default_str();
    convertOpts.addTo(*convert);
    convert->add_option("TEXT", texts, "typed texts; none: one per line from standard input");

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
            return runWords(language, gender, wordsOpts, numbers);
        if (amount->parsed())
            return runAmount(country, amountOpts, amounts);
        if (convert->parsed())
            return runConvert(convertLanguage, convertGender, convertOpts, texts);
        if (list->parsed())
            return runList(listWhat);
    } catch (const UsageError& e) {
        std::cerr << "lexiquanta-cli: " << e.message << "\n";
        return 2;
    }
    return 0;
}
