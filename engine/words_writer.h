#pragma once
// Writing the words of many values fast: the engine's own words, byte for
// byte what NumberToWords gives, from pieces prepared once per language (see
// prepared_words.h for how they are checked against a record).

#include "codepage.h"
#include "idioma.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lq {

namespace detail {
struct PreparedLanguage;
struct PieceSet;
} // namespace detail

// Words for many values with one record that does not change meanwhile (the
// command-line tool's, a batch's): every record byte that some piece is made
// from is compared with the loaded language's once, when the writer is made,
// and not again for each value; a record that differs gets each value through
// NumberToWords. Writes the engine's single bytes, or UTF-8 (through
// CodePageForLanguage) from pieces converted once, on first use.
class WordsWriter {
public:
    // Room that write() needs at `to`: the longest result in UTF-8 plus the
    // slack of its fixed-size copies.
    static constexpr std::size_t kRoom = 4096;

    WordsWriter(const Idioma& lang, Gender gender, bool utf8);

    // Writes the words of v (what NumberToWords gives) at `to` and returns the
    // end of what it wrote.
    char* write(char* to, std::int64_t v) const;

private:
    static constexpr std::int64_t kLargest = 999'999'999'999'999;

    const Idioma& m_lang;
    Gender m_gender;
    bool m_utf8;
    CodePage m_cp;
    const detail::PreparedLanguage* m_table = nullptr; // none: each value through NumberToWords
    const detail::PieceSet* m_set = nullptr;
    // The composer of the language's walk over its groups.
    char* (*m_compose)(
        char*, const detail::PreparedLanguage&, const detail::PieceSet&, Gender, std::int64_t)
        = nullptr;
    mutable std::string m_scratch;
};

// Writes the words of v (magnitude at most 999,999,999,999,999) for a
// language as LoadLanguage fills its record, which is what NumberToWords gives
// with that record, at `to` (WordsWriter::kRoom bytes), and returns the end of
// what it wrote: the engine's single bytes, or UTF-8. No record is compared,
// since none is given: the words come straight from the prepared pieces. The
// index must name a language and the gender be one of the three; safe to
// call from any thread.
char* WriteLanguageWords(char* to, std::uint8_t language, Gender gender, std::int64_t v, bool utf8);

} // namespace lq
