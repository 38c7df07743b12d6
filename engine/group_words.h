#pragma once
// The words of one group, as the integer composer writes them: the one
// definition that the reference composer (numwords.cpp) follows at run time
// and the prepared pieces (prepared_words.cpp) are made from, so that the two
// give the same bytes. An internal header of the engine.
//
// A writer `out` takes the words one after another:
//   out.cell(cells, column)  a word cell of the tables, through the column
//                            fallback (the column, else the one to its left
//                            when that is not empty, else column 0);
//   out.field(cell)          a cell without columns (ScaleMany);
//   out.constant(text)       a word of the rules, not of the record.

#include "composer_rules.h"
#include "idioma.h"

#include <string_view>

namespace lq::detail {

// Where a group stands, and so which scale words follow it: a place, split
// where the languages that say 10^9 as a thousand millions write a group
// otherwise.
enum Slot : int {
    kLastSlot, // the last group
    kThousandsSlot,
    kMillionsSlot,
    kMillionsAfterThousandMillionsSlot, // millions after a thousand millions: one is "un" + counted
    kBillionsSlot, // 10^9
    kTrillionsSlot, // 10^12
    kThousandMillionsSlot, // 10^9 said as a count of thousands, millions following
    kSlots
};

// The scale index of the words each slot writes, and the place whose columns
// it is read in.
inline constexpr int kScaleOfSlot[kSlots] = { 0, 1, 2, 2, 3, 4, 1 };
inline constexpr Place kPlaceOfSlot[kSlots] = { kLastPlace, kThousandsPlace, kMillionsPlace,
    kMillionsPlace, kBillionsPlace, kTrillionsPlace, kBillionsPlace };

// What was said before a group, where that changes its words.
enum Context : int {
    kPlainContext, // not the last group said, or nothing said before it
    kAfterHigher, // the last group said, after a higher group
    kAfterThousands, // the last group (place kLastPlace), after the thousands
    kContexts
};

// The slot of group k (0 for the last .. 4 for 10^12) of a value with these
// groups, for a language that says a thousand millions or not.
constexpr Slot SlotOf(int k, const int (&groups)[5], bool saysThousandMillions)
{
    const bool thousandMillions = saysThousandMillions && groups[2] != 0;
    switch (k) {
    case 0:
        return kLastSlot;
    case 1:
        return kThousandsSlot;
    case 2:
        return thousandMillions && groups[3] != 0 ? kMillionsAfterThousandMillionsSlot
                                                  : kMillionsSlot;
    case 3:
        return thousandMillions ? kThousandMillionsSlot : kBillionsSlot;
    default:
        return kTrillionsSlot;
    }
}

// The context of group k, given the highest and the lowest group said and
// whether the thousands group was said.
constexpr Context ContextOf(int k, int highest, int lowest, bool thousandsSaid)
{
    if (k != lowest || k == highest)
        return kPlainContext;
    return k == 0 && thousandsSaid ? kAfterThousands : kAfterHigher;
}

// The form the rules give units entry t of a group (h hundreds) in a place,
// or nothing when it is the table's.
constexpr std::string_view UnitsFormOf(
    const ComposerRules& rules, Place place, int h, int t, Context context)
{
    if (place == kThousandsPlace) {
        for (const UnitForm& f : rules.beforeThousands)
            if (f.entry == t)
                return f.form;
        return {};
    }
    if (!rules.gluedForm.empty() && t == rules.gluedUnit && (h != 0 || context == kAfterThousands))
        return rules.gluedForm;
    return {};
}

// The words of the group value q (1..999) in a slot, for the gender asked
// for, in a context. Inlined into its caller, so that the compiler sees the
// size of the caller's buffer and checks the copies into it (as
// _FORTIFY_SOURCE asks).
template <typename Out>
[[gnu::always_inline]] inline void GroupWords(Out& out, const Idioma& lang,
    const ComposerRules& rules, Slot slot, int q, Gender gender, Context context)
{
    const Place place = kPlaceOfSlot[slot];
    const GroupColumns columns = rules.columns[place][gender];
    if (context != kPlainContext && rules.connects(place, q))
        out.constant(rules.connector);
    if (q == 1) {
        switch (slot) {
        case kLastSlot:
            out.cell(lang.ScaleOne[0], columns.units);
            return;
        case kMillionsAfterThousandMillionsSlot:
            out.cell(lang.Units[1], columns.units);
            out.field(lang.ScaleMany[2]);
            return;
        default:
            out.cell(lang.ScaleOne[kScaleOfSlot[slot]], gender);
            return;
        }
    }
    const int h = q / 100;
    const int t = q % 100;
    if (h != 0)
        out.cell(t == 0 ? lang.Hundreds[h] : lang.HundredsAnd[h], columns.hundreds);
    const std::string_view form = UnitsFormOf(rules, place, h, t, context);
    if (!form.empty())
        out.constant(form);
    else
        out.cell(lang.Units[t], columns.units);
    if (slot != kLastSlot)
        out.field(lang.ScaleMany[kScaleOfSlot[slot]]);
}

// Japanese: the words of t thousand (1..9) within a four-digit part.
template <typename Out>
void JapaneseThousandsWords(Out& out, const Idioma& lang, const JapaneseWords& words, int t)
{
    if (!words.fusedThousands[t].empty()) {
        out.constant(words.fusedThousands[t]);
        return;
    }
    if (t >= 2)
        out.cell(lang.Units[t], Feminine);
    out.constant(words.thousandsUnit);
}

// Japanese: the words of the last three digits u (0..999) of part `part`
// (0 for 10^12 .. 3 for the last) and the part's unit word; a part of 10^12
// below 1,000 whose count fuses with its unit is one fused word.
template <typename Out>
void JapaneseRestWords(Out& out, const Idioma& lang, const JapaneseWords& words, int part, int u)
{
    if (part == 0) {
        for (const JapaneseWords::Fused& f : words.fusedTrillions) {
            if (f.count == u && !f.words.empty()) {
                out.constant(f.words);
                return;
            }
        }
    }
    if (u != 0) {
        const int h = u / 100;
        const int t = u % 100;
        if (h != 0)
            out.cell(t == 0 ? lang.Hundreds[h] : lang.HundredsAnd[h], Feminine);
        out.cell(lang.Units[t], Feminine);
    }
    out.constant(words.partUnits[part]);
}

} // namespace lq::detail
