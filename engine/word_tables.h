#pragma once
// The constant word tables of the seventeen languages, one per language index.
// Hungarian words built on "ketto" hold byte 0xF4 here; the loader turns it
// into 0xF5 in the record.

#include "idioma.h"

namespace lq::tables {

// Germanic languages
extern const WordTables kDanish; // 1
extern const WordTables kDutch; // 2
extern const WordTables kEnglishGB; // 3
extern const WordTables kEnglishUS; // 4
extern const WordTables kGerman; // 8
extern const WordTables kNorwegian; // 12
extern const WordTables kSwedish; // 16
// Romance languages
extern const WordTables kCatalan; // 0
extern const WordTables kFrench; // 7
extern const WordTables kItalian; // 10
extern const WordTables kPortugueseBr; // 13
extern const WordTables kPortuguesePt; // 14
extern const WordTables kSpanish; // 15
// Esperanto, Finnish, Hungarian, Japanese
extern const WordTables kEsperanto; // 5
extern const WordTables kFinnish; // 6
extern const WordTables kHungarian; // 9
extern const WordTables kJapanese; // 11

} // namespace lq::tables
