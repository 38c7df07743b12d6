#pragma once
// The constant word tables of the languages, one per language index.
// Hungarian words built on "ketto" hold byte 0xF4 here; the loader turns it
// into 0xF5 in the record.

#include "idioma.h"

namespace lq::tables {

// Germanic languages
extern const WordTables kDanish;
extern const WordTables kDutch;
extern const WordTables kEnglishGB;
extern const WordTables kEnglishUS;
extern const WordTables kGerman;
extern const WordTables kNorwegian;
extern const WordTables kSwedish;
// Romance languages
extern const WordTables kCatalan;
extern const WordTables kFrench;
extern const WordTables kItalian;
extern const WordTables kPortugueseBr;
extern const WordTables kPortuguesePt;
extern const WordTables kSpanish;
// Esperanto, Finnish, Hungarian, Japanese
extern const WordTables kEsperanto;
extern const WordTables kFinnish;
extern const WordTables kHungarian;
extern const WordTables kJapanese;

} // namespace lq::tables
