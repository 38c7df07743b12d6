#pragma once
// How a language joins the words of its groups of three digits, beyond the
// words of its tables: the hooks that the integer composer (numwords.cpp) and
// its prepared pieces (prepared_words.cpp) read alike, through the one
// definition of a group's words in group_words.h. Each language has one
// constant ComposerRules (word_tables.h), found by its index.
//
// The hooks, all data:
// - columns: the table columns a group is read in, by its place in the number
//   and the gender asked for. Most languages read the last group in that
//   gender and every group that counts a scale word in the Masculine column;
//   a language may read another column (Danish counts "tusind" with its
//   Neuter "et", French reads the forms before "mille" from a column of
//   their own, Hungarian the forms before any scale word), and the hundreds
//   and the units of a group apart (Spanish "doscientas veintiún mil").
// - connector: a word put before the last group said when a higher group was
//   said before it and the group is one the rule names (Danish "to tusind og
//   en", Portuguese "mil e cem").
// - joiner: a text put between two groups said one after the other when the
//   number's magnitude is above a threshold (Hungarian "kétezer-egy").
// - glued form: the form a unit word takes where it ends a word glued to the
//   words before it (Italian "centotré", "milletré"); and the forms units
//   words take before the thousands word, where the word goes on (Italian
//   "ventitré" but "ventitremila").
// - Japanese: the unit words of its four-digit parts and the words where a
//   count and its unit fuse by a sound change ("san zen", "ittyou").
// A language without a hook leaves it empty (kPlainRules).

#include "idioma.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace lq {

// Where a group of three digits stands: the last one, or the group that
// counts thousands, millions, 10^9 or 10^12.
enum Place : std::uint8_t {
    kLastPlace,
    kThousandsPlace,
    kMillionsPlace,
    kBillionsPlace,
    kTrillionsPlace,
    kPlaces
};

// The columns a group's hundreds word and units word are read in (the
// column fallback still applies to each).
struct GroupColumns {
    std::uint8_t hundreds;
    std::uint8_t units;
};

// The words of a Japanese four-digit part that fuse by a sound change.
struct JapaneseWords {
    // The unit words of the parts, from the highest: 10^12, 10^8, 10^4, none.
    std::string_view partUnits[4];
    // The unit of the thousands within a part.
    std::string_view thousandsUnit;
    // t thousand (t = 1..9) where the count and " sen" fuse; empty elsewhere.
    std::string_view fusedThousands[10];
    // The part of 10^12 whose count and unit fuse: {count, words}.
    struct Fused {
        std::uint16_t count;
        std::string_view words;
    };
    Fused fusedTrillions[3];
};

// A units entry written in another form than its table's.
struct UnitForm {
    std::uint8_t entry;
    std::string_view form;
};

struct ComposerRules {
    GroupColumns columns[kPlaces][kGenderCount];

    // The connector and where it goes: before the last group said, when a
    // higher group was said before it, the group stands in one of
    // `connectPlaces` (a bit per Place), and it is below 100, or a round
    // hundred with `connectRoundHundreds`.
    std::string_view connector;
    std::uint8_t connectPlaces = 0;
    bool connectRoundHundreds = false;

    // Between two groups said one after the other, when the magnitude is
    // above joinAbove.
    std::string_view joiner;
    std::int64_t joinAbove = 0;

    // The units entry gluedUnit written as gluedForm where it ends a word
    // glued to what goes before it: after a hundreds word (but not before the
    // thousands word, which is glued after it), and as the last group after
    // the thousands word.
    std::uint8_t gluedUnit = 0;
    std::string_view gluedForm;
    // Units entries written otherwise before the thousands word, in every
    // gender.
    std::span<const UnitForm> beforeThousands;

    const JapaneseWords* japanese = nullptr;

    // Whether the last group said reads other words than where it follows
    // nothing (a connector or a glued form).
    constexpr bool hasContexts() const { return !connector.empty() || !gluedForm.empty(); }

    constexpr bool connects(Place place, int q) const
    {
        return !connector.empty() && (connectPlaces >> place & 1) != 0
            && (q < 100 || (connectRoundHundreds && q % 100 == 0));
    }
};

// The rules of most languages: the last group in the gender asked for, the
// groups that count scale words in the Masculine column, no other hook.
constexpr ComposerRules PlainRules()
{
    ComposerRules r {};
    for (std::uint8_t g = 0; g < kGenderCount; ++g) {
        r.columns[kLastPlace][g] = { g, g };
        for (int p = kThousandsPlace; p < kPlaces; ++p)
            r.columns[p][g] = { Masculine, Masculine };
    }
    return r;
}

inline constexpr ComposerRules kPlainRules = PlainRules();

// The rules of a language index; kPlainRules for an index that names none.
const ComposerRules& ComposerRulesFor(std::uint8_t language);

} // namespace lq
