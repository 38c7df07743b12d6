#pragma once
// Lexiquanta: numbers and money amounts written out in words. Text is UTF-8
// in and out.
//
//   #include <lexiquanta/lexiquanta.h>
//
//   using lexiquanta::Language, lexiquanta::Country, lexiquanta::Gender;
//   const Language spanish = Language::named("es");      // or "Spanish", or at(15)
//   spanish.words(21000, Gender::Feminine)               // "veintiún mil"
//   spanish.words("1.234.567")                           // read as typed, in Spanish's own format
//   const Country spain = Country::named("ES");         // or "Spain"
//   spain.amount("2.000.000,01").words                   // "dos millones de euros, con un céntimo"
//
// Languages and countries are small immutable values, found by
// index, by the name of the program's lists (any case) or by a standard tag:
// a BCP 47 language tag ("en-GB", "pt-BR", "de-AT" finds German) or an ISO
// 3166-1 alpha-2 country code ("DE"). A country decides the language of its
// amounts, their format and the names of its currency. A gender picks the
// word forms of languages that have them.
//
// Typed text is read strictly, as a person types a number: an optional sign,
// digits with the thousand separator only where a group of three digits
// ends, then optionally the decimal separator and a fraction: zeros only for
// an integer, at most the currency's subunit digits (two, or three where a
// unit has 1000 subunits) for an amount. Blanks at either end are trimmed;
// nothing else is dropped or guessed. The separators are the language's (or
// the country's) own unless Separators says otherwise.
//
// Errors: every function that cannot do what it is asked throws
// lexiquanta::Error, a std::invalid_argument whose kind() says why and whose
// what() names the input and gives the program's own message, for instance
// "\"12-3\": is not a valid integer". No function returns an empty text in
// place of words.
//
// Threads: every value and function here may be used from any number of
// threads at once. The words of each language are prepared on first use.
//
// Link: the shared library (CMake: Lexiquanta::lexiquanta; pkg-config:
// lexiquanta) or the static archive (CMake: Lexiquanta::lexiquanta_static;
// pkg-config: the file liblexiquanta.a in `pkg-config --variable=libdir
// lexiquanta`). It needs nothing but the C++20 standard library.
//
// Compatibility: within one major version (LEXIQUANTA_VERSION_MAJOR, the
// library's SONAME liblexiquanta.so.1) a program built against an older
// minor version runs with a newer library.

#include <lexiquanta/export.h>
#include <lexiquanta/version.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexiquanta {

// The version of the library that runs, "major.minor.patch.build"; the
// macros in <lexiquanta/version.h> give the version a program was built with.
LEXIQUANTA_EXPORT std::string_view version() noexcept;

// The grammatical gender of the thing counted.
enum class Gender : std::uint8_t { Feminine, Masculine, Neuter };

// The characters that typed numbers hold between digit groups and before a
// fraction; 0 stands for the language's or the country's own. A separator is
// one character of Windows-1252's repertoire (a space, ".", ",", "'", U+00A0…)
// other than a digit or a sign, and the two differ. When only one is given
// and it is the other's own, "." and "," make way for each other, as the
// desktop program's separator fields do.
struct Separators {
    char32_t thousand = 0;
    char32_t decimal = 0;
};

// Why a call failed.
class LEXIQUANTA_EXPORT Error : public std::invalid_argument {
public:
    enum class Kind : std::uint8_t {
        MisplacedThousandSeparator, // a separator where no group of three digits ends
        NotValidInteger, // empty, blank, letters, a stray sign, a fraction, a character
                         // that Windows-1252 cannot hold
        OutOfRange, // a magnitude above 999,999,999,999,999
        TooManySubunitDigits, // an amount with more subunit digits than its currency has
        UnknownLanguage, // no language has that index, name or tag
        UnknownCountry, // no country has that index, name or code
        InvalidSeparators, // not one Windows-1252 character, a digit or a sign, or both the same
        InvalidGender, // a value outside Gender
    };

    Error(Kind kind, const std::string& what);
    ~Error() override;
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

class Country;

// One of the languages of the program's list.
class LEXIQUANTA_EXPORT Language {
public:
    // Every language, in index order.
    static std::span<const Language> all() noexcept;
    // The language with an index below Language::all().size().
    static Language at(int index);
    // The language with a name of the list ("English (GB)", any case) or a
    // BCP 47 tag, matched as RFC 4647's lookup does: "pt-BR", "en" (English
    // (US)), "ja" (Japanese in Latin letters), "no" and "nb", "de-AT" (German:
    // the tag without its region), "pt_PT" ("_" for "-").
    static Language named(std::string_view nameOrTag);

    int index() const noexcept { return m_index; }
    std::string_view name() const noexcept; // "English (US)"
    std::string_view tag() const noexcept; // "en-US"
    char32_t thousandSeparator() const noexcept; // its own, as it writes numbers
    char32_t decimalSeparator() const noexcept;

    // The words of a value of magnitude up to 999,999,999,999,999.
    std::string words(std::int64_t value, Gender gender = Gender::Neuter) const;
    // The same words appended to `out`: once `out` has room, no call
    // allocates, so a batch can write many values into one string.
    void appendWords(std::string& out, std::int64_t value, Gender gender = Gender::Neuter) const;
    // The words of an integer as a person types it ("1.234" in German, "-5",
    // "12.00"), read strictly (see above).
    std::string words(
        std::string_view typed, Gender gender = Gender::Neuter, Separators typedWith = {}) const;

    // Every number in a text, as the desktop program translates the
    // clipboard: for each number found, the number in the language's format,
    // its words (or a message in parentheses, not an error here) and an empty
    // line, each ended by CR LF; "The clipboard does not contain numbers."
    // when there is none. Numbers are found with `separators` (by default the
    // language's own), each separator only between two digits: one followed
    // by anything else ends the number, as a blank does ("3, 4 and 5."). Each
    // is read as words() reads a typed text, so "12.5" or a date written with
    // the separators gets its message. A sign is not part of a number; a
    // character that Windows-1252 cannot hold, and a NUL, only end one.
    std::string translate(
        std::string_view text, Gender gender = Gender::Neuter, Separators separators = {}) const;

    friend bool operator==(Language, Language) = default;

private:
    friend class Country;
    constexpr explicit Language(std::uint8_t index)
        : m_index(index)
    {
    }
    std::uint8_t m_index;
};

// An amount of money: as the country writes its number, and in words.
struct Amount {
    std::string shown; // "2.000.000,01"
    std::string words; // "dos millones de euros, con un céntimo"
};

// One of the countries of the program's list.
class LEXIQUANTA_EXPORT Country {
public:
    // Every country, in index order.
    static std::span<const Country> all() noexcept;
    // The country with an index below Country::all().size().
    static Country at(int index);
    // The country with a name of the list ("United States", any case) or an
    // ISO 3166-1 alpha-2 code ("US", any case). "Congo", whose currency is the
    // zaire, is the Democratic Republic of the Congo, CD.
    static Country named(std::string_view nameOrCode);

    int index() const noexcept { return m_index; }
    std::string_view name() const noexcept; // "United States"
    std::string_view code() const noexcept; // "US"
    std::string_view symbol() const noexcept; // the currency's symbol: "US $", "£"
    Language language() const noexcept; // the language of its amounts
    char32_t thousandSeparator() const noexcept; // its own, as it writes amounts
    char32_t decimalSeparator() const noexcept;

    // An amount as a person types it ("1.234,50" for Germany), read strictly
    // (see above); the subunit digits count subunits whatever their number
    // ("0.5" is fifty cents, and with 1000 subunits five hundred).
    Amount amount(std::string_view typed, Separators typedWith = {}) const;

    // Every amount in a text, as translate() above writes numbers: an amount
    // with more subunit digits than the currency has gets its message.
    std::string translate(std::string_view text, Separators separators = {}) const;

    friend bool operator==(Country, Country) = default;

private:
    constexpr explicit Country(std::uint8_t index)
        : m_index(index)
    {
    }
    std::uint8_t m_index;
};

} // namespace lexiquanta
