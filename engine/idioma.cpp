#include "idioma.h"

#include "text_field.h"
#include "word_tables.h"

#include <cstring>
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
    char mark[2];
    char minusWord[kShortWidth];
    char connector[kShortWidth];
    std::uint8_t thousandMillions;
    const WordTables* tables;
};

constexpr LanguageParams kParams[kLanguageCount] = {
    { LanguageId::Catalan, '.', ',', "zero", "", "menos", " i ", 1, &tables::kCatalan },
    { LanguageId::Danish, '.', ',', "null", ",", "minus", " og ", 0, &tables::kDanish },
    { LanguageId::Dutch, '.', ',', "null", "", "minus ", " en ", 1, &tables::kDutch },
    { LanguageId::EnglishGB, ',', '.', "zero", ",", "minus", " and ", 0, &tables::kEnglishGB },
    { LanguageId::EnglishUS, ',', '.', "zero", ",", "minus", " and ", 0, &tables::kEnglishUS },
    { LanguageId::Esperanto, '.', ',', "nulo", ",", "minus", " ", 0, &tables::kEsperanto },
    { LanguageId::Finnish, ' ', ',', "nolla", ",", "miinus", ", ", 0, &tables::kFinnish },
    { LanguageId::French, ' ', ',', "z\xE9ro", ",", "moins", " et ", 0, &tables::kFrench },
    { LanguageId::German, '.', ',', "null", "", "minus ", " und ", 0, &tables::kGerman },
    { LanguageId::Hungarian, '.', ',', "null", ",", "m\xEDnusz ", ", ", 0, &tables::kHungarian },
    { LanguageId::Italian, '.', ',', "zero", "", "meno ", " e ", 0, &tables::kItalian },
    { LanguageId::Japanese, ',', '.', "rei", "", "mainasu", ", ", 0, &tables::kJapanese },
    { LanguageId::Norwegian, ' ', ',', "null", ",", "minus", " og ", 0, &tables::kNorwegian },
    { LanguageId::PortugueseBr, '.', ',', "zero", ",", "menos", " e ", 0, &tables::kPortugueseBr },
    { LanguageId::PortuguesePt, '.', ',', "zero", ",", "menos", " e ", 1, &tables::kPortuguesePt },
    { LanguageId::Spanish, '.', ',', "cero", "", "menos", ", con ", 1, &tables::kSpanish },
    { LanguageId::Swedish, '.', ',', "null", ",", "minos", " och ", 0, &tables::kSwedish },
};
static_assert(InIndexOrder(kParams));

// The Hungarian cells whose "ketto" ends in 0xF4 in the constant tables and
// in 0xF5 (Windows-1250 o with double acute) in the record.
void patchHungarian(WordTables& t)
{
    auto patch = [](Cell& cell) {
        char* p = std::strstr(cell, "kett");
        if (p != nullptr && static_cast<unsigned char>(p[4]) == 0xF4)
            p[4] = static_cast<char>(0xF5);
    };
    for (int n = 2; n < 100; n += 10)
        patch(t.Units[n][0]);
    patch(t.HundredsAnd[2][0]);
}

} // namespace

std::string_view GenderName(Gender gender)
{
    constexpr std::string_view kNames[kGenderCount] = { "Feminine", "Masculine", "Neuter" };
    return gender < kGenderCount ? kNames[gender] : std::string_view {};
}

Idioma& FillLanguage(Idioma& rec, std::uint8_t id, char thousandSep, char decimalSep,
    const char (&zeroWord)[kShortWidth], const char (&mark)[2],
    const char (&minusWord)[kShortWidth], const char (&connector)[kShortWidth],
    std::uint8_t thousandMillions, const WordTables& t)
{
    rec.Id = id;
    rec.ThousandSep = thousandSep;
    rec.DecimalSep = decimalSep;
    rec.ThousandMillions = thousandMillions;
    CopyText(rec.ZeroWord, zeroWord);
    CopyText(rec.Mark, mark);
    CopyText(rec.MinusWord, minusWord);
    CopyText(rec.Connector, connector);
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
    if (index >= kLanguageCount)
        throw std::out_of_range("no language has the index " + std::to_string(index) + " (0-"
            + std::to_string(kLanguageCount - 1) + ")");
    const LanguageParams& p = kParams[index];
    if (index == kHungarian) {
        WordTables patched = *p.tables;
        patchHungarian(patched);
        return FillLanguage(rec, index, p.thousandSep, p.decimalSep, p.zeroWord, p.mark,
            p.minusWord, p.connector, p.thousandMillions, patched);
    }
    return FillLanguage(rec, index, p.thousandSep, p.decimalSep, p.zeroWord, p.mark, p.minusWord,
        p.connector, p.thousandMillions, *p.tables);
}

} // namespace lq
