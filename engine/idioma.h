#pragma once
// The language record: every word and parameter the integer composer needs
// for one language, as one flat block of fixed-width,
// zero-terminated text fields (Windows-1252 bytes; Hungarian words hold 0xF5
// for the Windows-1250 letter o with double acute).

#include "identities.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lq {

// Grammatical gender: the column of the word tables and the index of the
// gender list.
enum Gender : std::uint8_t { Feminine = 0, Masculine = 1, Neuter = 2 };
inline constexpr std::uint8_t kGenderCount = 3;

// Names of the gender list, in the order of the Gender values.
std::string_view GenderName(Gender gender);

inline constexpr std::size_t kCellWidth = 30; // bytes of a word cell, terminator included
inline constexpr std::size_t kShortWidth = 10; // bytes of ZeroWord, MinusWord, Connector
inline constexpr auto kJapanese = Index(LanguageId::Japanese);
inline constexpr auto kHungarian = Index(LanguageId::Hungarian);

using Cell = char[kCellWidth];

// The five word tables of one language, in the record's own shapes.
struct WordTables {
    Cell Units[100][3]; // words for 0..99 in the three gender columns
    Cell Hundreds[10][3]; // h hundred when the group ends in 00
    Cell HundredsAnd[10][3]; // h hundred when a remainder 1..99 follows
    Cell ScaleOne[5][3]; // 0: plain one; k: exactly one of 10^(3k)
    Cell ScaleMany[5]; // k: 10^(3k) after a count of two or more
};

struct Idioma {
    std::uint8_t Id;
    char ThousandSep;
    char DecimalSep;
    char ZeroWord[kShortWidth];
    char Mark[2];
    char MinusWord[kShortWidth];
    char Connector[kShortWidth];
    std::uint8_t ThousandMillions; // 1: 10^9 is said as a thousand millions
    Cell Units[100][3];
    Cell Hundreds[10][3];
    Cell HundredsAnd[10][3];
    Cell ScaleOne[5][3];
    Cell ScaleMany[5];
};

// Stores the given values into the record, each text up to and including its
// terminator, the tables cell by cell.
Idioma& FillLanguage(Idioma& rec, std::uint8_t id, char thousandSep, char decimalSep,
    const char (&zeroWord)[kShortWidth], const char (&mark)[2],
    const char (&minusWord)[kShortWidth], const char (&connector)[kShortWidth],
    std::uint8_t thousandMillions, const WordTables& tables);

// Fills the record for a language index below kLanguageCount. Any other index writes
// nothing and throws std::out_of_range, so that no caller goes on with a
// record that was never filled.
Idioma& LoadLanguage(Idioma& rec, std::uint8_t index);

} // namespace lq
