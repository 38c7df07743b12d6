/*
 * Fills the flat language record from a per-language parameter row. LoadLanguage checks the index,
 * takes the kParams row and hands its separators, short words and word tables to FillLanguage.
 * FillLanguage copies every field and cell into the caller's Idioma. ComposerRulesFor reads the
 * hooks from the same row. Rows must stay in language index order, since both functions index
 * kParams by the language index.
 */
#include "idioma.h"

#include "composer_rules.h"
#include "text_field.h"
#include "word_tables.h"

#include <stdexcept>
#include <string>

namespace lq {

namespace {

// Per-language parameters, in language index order.
struct LanguageParams {
    LanguageId id;
    char thousandSep;
    char decimalSep;
    char zeroWord[kShortWidth];
    // One byte and its terminator; the rows hold either "" or ",".
    char mark[2];
    // Some rows end this word with a space, or begin and end the connector with one; the words
    // carry their own spacing.
    char minusWord[kShortWidth];
    char connector[kShortWidth];
    // Set to 1 only for Catalan, Portuguese (Pt) and Spanish.
    std::uint8_t thousandMillions;
    const WordTables* tables;
    // Several languages share kPlainRules, and both Portuguese rows share one rule set.
    const ComposerRules* rules;
};

constexpr LanguageParams kParams[kLanguageCount] = {
    { LanguageId::Catalan, '.', ',', "zero", "", "menys", " i ", 1, &tables::kCatalan,
        &tables::kCatalanRules },
    { LanguageId::Danish, '.', ',', "nul", ",", "minus", " og ", 0, &tables::kDanish,
        &tables::kDanishRules },
    { LanguageId::Dutch, '.', ',', "nul", "", "minus ", " en ", 0, &tables::kDutch, &kPlainRules },
    { LanguageId::EnglishGB, ',', '.', "zero", ",", "minus", " and ", 0, &tables::kEnglishGB,
        &kPlainRules },
    { LanguageId::EnglishUS, ',', '.', "zero", ",", "minus", " and ", 0, &tables::kEnglishUS,
        &kPlainRules },
    { LanguageId::Esperanto, '.', ',', "nulo", ",", "minus", " ", 0, &tables::kEsperanto,
        &kPlainRules },
    { LanguageId::Finnish, ' ', ',', "nolla", ",", "miinus ", ", ", 0, &tables::kFinnish,
        &kPlainRules },
    { LanguageId::French, ' ', ',', "z\xE9ro", ",", "moins", " et ", 0, &tables::kFrench,
        &tables::kFrenchRules },
    { LanguageId::German, '.', ',', "null", "", "minus ", " und ", 0, &tables::kGerman,
        &kPlainRules },
    { LanguageId::Hungarian, '.', ',', "nulla", ",", "m\xEDnusz ", ", ", 0, &tables::kHungarian,
        &tables::kHungarianRules },
    { LanguageId::Italian, '.', ',', "zero", "", "meno ", " e ", 0, &tables::kItalian,
        &tables::kItalianRules },
    { LanguageId::Japanese, ',', '.', "rei", "", "mainasu", ", ", 0, &tables::kJapanese,
        &tables::kJapaneseRules },
    { LanguageId::Norwegian, ' ', ',', "null", ",", "minus", " og ", 0, &tables::kNorwegian,
        &tables::kNorwegianRules },
    { LanguageId::PortugueseBr, '.', ',', "zero", ",", "menos", " e ", 0, &tables::kPortugueseBr,
        &tables::kPortugueseRules },
    { LanguageId::PortuguesePt, '.', ',', "zero", ",", "menos", " e ", 1, &tables::kPortuguesePt,
        &tables::kPortugueseRules },
    { LanguageId::Spanish, '.', ',', "cero", "", "menos", ", con ", 1, &tables::kSpanish,
        &tables::kSpanishRules },
    { LanguageId::Swedish, '.', ',', "noll", ",", "minus ", " och ", 0, &tables::kSwedish,
        &kPlainRules },
};
// A row moved or inserted out of order fails to compile here, rather than loading the wrong
// language's words.
static_assert(InIndexOrder(kParams));

} // namespace

std::string_view GenderName(Gender gender)
{
    constexpr std::string_view kNames[kGenderCount] = { "Feminine", "Masculine", "Neuter" };
    // A value beyond Neuter, such as one cast from a byte, gives an empty view.
    return gender < kGenderCount ? kNames[gender] : std::string_view {};
}

Idioma& FillLanguage(Idioma& rec, std::uint8_t id, char thousandSep, char decimalSep,
    const char (&zeroWord)[kShortWidth], const char (&mark)[2],
    const char (&minusWord)[kShortWidth], const char (&connector)[kShortWidth],
    std::uint8_t thousandMillions, const WordTables& t)
{
    // Id is stored unchecked; LoadLanguage passes only an index it has already checked.
    rec.Id = id;
    rec.ThousandSep = thousandSep;
    rec.DecimalSep = decimalSep;
    rec.ThousandMillions = thousandMillions;
    CopyText(rec.ZeroWord, zeroWord);
    CopyText(rec.Mark, mark);
    CopyText(rec.MinusWord, minusWord);
    CopyText(rec.Connector, connector);
    // The loop bounds are the shapes of WordTables and Idioma: 100 units, 10 hundreds of each kind
    // and 5 scales. Each has three gender columns, except ScaleMany.
    for (int n = 0; n < 100; ++n)
        for (int g = 0; g < 3; ++g)
            CopyText(rec.Units[n][g], t.Units[n][g]);
    for (int h = 0; h < 10; ++h)
        for (int g = 0; g < 3; ++g)
            CopyText(rec.Hundreds[h][g], t.Hundreds[h][g]);
    for (int h = 0; h < 10; ++h)
        for (int g = 0; g < 3; ++g)
            CopyText(rec.HundredsAnd[h][g], t.HundredsAnd[h][g]);
    for (int k = 0; k < 5; ++k)
        for (int g = 0; g < 3; ++g)
            CopyText(rec.ScaleOne[k][g], t.ScaleOne[k][g]);
    for (int k = 0; k < 5; ++k)
        CopyText(rec.ScaleMany[k], t.ScaleMany[k]);
    return rec;
}

Idioma& LoadLanguage(Idioma& rec, std::uint8_t index)
{
    // The check comes before any write, so rec keeps its old contents. For example, index 17 gives
    // "no language has the index 17 (0-16)".
    if (index >= kLanguageCount)
        throw std::out_of_range("no language has the index " + std::to_string(index) + " (0-"
            + std::to_string(kLanguageCount - 1) + ")");
    const LanguageParams& p = kParams[index];
    return FillLanguage(rec, index, p.thousandSep, p.decimalSep, p.zeroWord, p.mark, p.minusWord,
        p.connector, p.thousandMillions, *p.tables);
}

const ComposerRules& ComposerRulesFor(std::uint8_t language)
{
    // Unlike LoadLanguage, an out-of-range index does not throw; it falls back to kPlainRules.
    return language < kLanguageCount ? *kParams[language].rules : kPlainRules;
}

} // namespace lq
