#pragma once
// The constant word tables of the languages, one per language index, and the
// composer rules of the languages that have hooks beyond the plain ones.
// Hungarian words hold 0xF5, the Windows-1250 letter o with double acute.

#include "composer_rules.h"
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

// Composer rules (the other languages have kPlainRules)
extern const ComposerRules kCatalanRules;
extern const ComposerRules kDanishRules;
extern const ComposerRules kNorwegianRules;
extern const ComposerRules kFrenchRules;
extern const ComposerRules kItalianRules;
extern const ComposerRules kPortugueseRules;
extern const ComposerRules kSpanishRules;
extern const ComposerRules kHungarianRules;
extern const ComposerRules kJapaneseRules;

} // namespace lq::tables
