// The prepared group words (see prepared_words.h for what they are and when
// they are used).

#include "prepared_words.h"

#include "codepage.h"
#include "digits.h"
#include "group_words.h"
#include "words_writer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lq::detail {

namespace {

// Bytes moved by one fixed-size copy; the arena has this much room past its
// last text, and ComposePrepared's buffer past the longest result.
constexpr std::size_t kCopy = 64;

constexpr int kGroupValues = 1000;

// Every language but Japanese has a piece for each gender, context, slot
// (group_words.h) and group value q = 0..999, found in `grid` at this place;
// a group of 0 has the empty piece.
constexpr int gridPlace(int gender, int context, int slot, int q)
{
    return ((gender * kContexts + context) * kSlots + slot) * kGroupValues + q;
}
constexpr int kGridSize = gridPlace(kGenderCount, 0, 0, 0);

// Japanese: the four-digit parts 10^12, 10^8, 10^4 and the rest, each with
// the pieces for its last three digits and its unit word; then the thousands
// of a part ("ni sen" for 2..9, "sen" for 1).
constexpr int kJapaneseParts = 4;
constexpr int kJapaneseThousands = kJapaneseParts * kGroupValues; // + thousands
constexpr int kJapaneseEmpty = kJapaneseThousands; // no thousands, or a part of 0
constexpr int kJapanesePieces = kJapaneseThousands + 10;
// Its packed pieces: each value 0..9999 of a part below 10^12, its thousands
// and the rest joined without the unit word; then each value 0..999 of the
// part of 10^12 with its unit word.
constexpr int kJapaneseTrillionsPacked = 10 * kGroupValues;

// Record bytes at + i, for each bit i of mask, that must equal the loaded
// record's: a word up to and including its terminator.
struct Window {
    std::uint16_t at;
    std::uint16_t mask;
};

// At most this many windows and zero bytes a piece. A table compares as many
// windows for every piece as its most demanding piece has (a template
// argument, so that the comparisons are unrolled), a piece's unused windows
// having an empty mask; and four zero bytes, unused ones repeating a byte that
// must be 0.
constexpr std::size_t kMaxWindows = 6;
constexpr std::size_t kMaxZeros = 4;

// A prepared text and the record bytes it was made from.
struct Piece {
    std::uint32_t text = 0; // offset in the arena
    std::uint8_t length = 0;
    std::uint8_t lead = 0; // leading blanks, dropped when the piece starts the result
    std::uint8_t space = 0; // 1: starts with a space, dropped after a space
    std::uint8_t endsInSpace = 0; // 1: its last byte is a space
    Window windows[kMaxWindows] {};
    // Record bytes that must be 0: the first byte of each empty column that
    // the column fallback passed over.
    std::uint16_t zeros[kMaxZeros] {};
};

// The part of a piece that writing needs, for the composer that compares no
// record bytes (composeLoaded): eight bytes, so that a language's pieces stay
// in the caches.
struct Packed {
    std::uint32_t text = 0;
    std::uint8_t length = 0;
    std::uint8_t lead = 0;
    std::uint8_t space = 0;
    std::uint8_t endsInSpace = 0;
};

} // namespace

// The pieces' texts in one encoding.
struct PieceSet {
    std::vector<char> arena; // the texts, with kCopy bytes of room at the end
    std::vector<Piece> pieces;
    Piece minus;
    // The pieces without their record bytes (see Packed), as they follow
    // other words; and as they start a result, their leading blanks dropped.
    // For every language but Japanese, the pieces above by place (placeOf),
    // their texts in `arena`; `packedAfter` holds the pieces of the last
    // group said after a higher one, after the thousands (kAfterHigher,
    // kAfterThousands), for a language whose rules make them differ (else it
    // is empty and `packed` serves). For Japanese, the pieces of
    // kJapaneseTrillionsPacked; their texts in `packedArena`.
    std::vector<Packed> packed;
    std::vector<Packed> packedStart;
    std::vector<Packed> packedAfter[2];
    std::vector<char> packedArena;
    Packed packedMinus; // as it starts a result

    const char* packedTexts() const
    {
        return packedArena.empty() ? arena.data() : packedArena.data();
    }
};

// How the writer without record checks walks a language's groups: plainly,
// with the pieces of the last group said after a higher one, or with a joiner
// between groups.
enum class Walk : std::uint8_t { Plain, Contexts, Joins };

struct PreparedLanguage {
    Idioma loaded {}; // the record as LoadLanguage fills a zeroed one
    bool japanese = false;
    const ComposerRules* rules = &kPlainRules;
    Walk walk = Walk::Plain;
    // The piece of each gender, context, slot and group value (gridPlace):
    // an index in the pieces of a set.
    std::vector<std::uint32_t> grid;
    // The joiner put between two groups of a value above joinAbove (8 bytes,
    // joinerLength of them used; 0 for none).
    char joiner[8] {};
    std::size_t joinerLength = 0;
    unsigned windows = 0; // windows compared for each piece
    PieceSet bytes; // the engine's single bytes
    // Every record byte that some piece is made from, for the check of a
    // whole record (WordsWriter).
    std::vector<Window> allWindows;
    std::vector<std::uint16_t> allZeros;
    // The same pieces in UTF-8, made on first use; not used if a text grew
    // past a piece's length field.
    std::once_flag utf8Once;
    PieceSet utf8;
    bool utf8Fits = true;
};

namespace {

// Where the packed piece of a group value q (0..999) stands for a gender and
// a slot, every language but Japanese: each gender and slot has a piece for
// every value, the empty one for 0, so that a piece is found by adding, with
// no choice to make.
int placeOf(int gender, int slot, int q) { return (gender * kSlots + slot) * kGroupValues + q; }

Packed packedOf(const Piece& p)
{
    return Packed { p.text, p.length, p.lead, p.space, p.endsInSpace };
}

// A piece as it starts a result: its leading blanks dropped.
Packed startingOf(const Piece& p)
{
    const auto length = static_cast<std::uint8_t>(p.length - p.lead);
    return Packed { p.text + p.lead, length, 0, 0,
        static_cast<std::uint8_t>(length != 0 ? p.endsInSpace : 0) };
}

// Fills the set's packed pieces from its pieces.
void pack(PieceSet& set, const PreparedLanguage& t)
{
    set.packed.clear();
    set.packedStart.clear();
    set.packedMinus = startingOf(set.minus);
    if (t.japanese) {
        std::vector<char>& texts = set.packedArena;
        texts.clear();
        const auto text = [&](int piece) {
            const Piece& p = set.pieces[std::size_t(piece)];
            return std::string_view(set.arena.data() + p.text, p.length);
        };
        // The minus word's text, where the writer reads this set's texts.
        Piece minus = set.minus;
        minus.text = 0;
        texts.insert(texts.end(), set.arena.begin() + set.minus.text,
            set.arena.begin() + set.minus.text + set.minus.length);
        set.packedMinus = startingOf(minus);
        const auto add = [&](const std::string& joined) {
            Piece p;
            p.text = static_cast<std::uint32_t>(texts.size());
            p.length = static_cast<std::uint8_t>(joined.size());
            while (p.lead < p.length && IsControlOrSpace(joined[p.lead]))
                ++p.lead;
            texts.insert(texts.end(), joined.begin(), joined.end());
            set.packed.push_back(packedOf(p));
            set.packedStart.push_back(startingOf(p));
        };
        for (int value = 0; value < 10 * kGroupValues; ++value) {
            std::string joined;
            if (value >= 1000)
                joined += text(kJapaneseThousands + value / 1000);
            if (value % 1000 != 0)
                joined += text((kJapaneseParts - 1) * kGroupValues + value % 1000);
            add(joined);
        }
        for (int value = 0; value < kGroupValues; ++value)
            add(value != 0 ? std::string(text(value)) : std::string());
        texts.resize(texts.size() + kCopy, '\0');
        return;
    }
    const auto fill = [&](std::vector<Packed>& out, int context, bool starting) {
        out.clear();
        out.reserve(std::size_t(kGenderCount) * kSlots * kGroupValues);
        for (int g = 0; g < kGenderCount; ++g)
            for (int slot = 0; slot < kSlots; ++slot)
                for (int q = 0; q < kGroupValues; ++q) {
                    const Piece& p
                        = set.pieces[t.grid[std::size_t(gridPlace(g, context, slot, q))]];
                    out.push_back(starting ? startingOf(p) : packedOf(p));
                }
    };
    fill(set.packed, kPlainContext, false);
    fill(set.packedStart, kPlainContext, true);
    for (int c = 0; c < 2; ++c) {
        if (t.rules->hasContexts())
            fill(set.packedAfter[c], kAfterHigher + c, false);
        else
            set.packedAfter[c].clear();
    }
}

// Whether the longest result that the pieces can make, with the slack of the
// fixed-size copies, fits `room` bytes: the minus word and at most eight
// pieces (four Japanese parts of two pieces; five groups elsewhere) with
// their joiners and unit words.
bool fits(const PieceSet& set, std::size_t room)
{
    std::size_t longest = 0;
    for (const Piece& p : set.pieces)
        longest = std::max<std::size_t>(longest, p.length);
    return set.minus.length + 8 * (longest + 8) + kCopy <= room;
}

// A word that the reference composer appends: its text, and the record bytes
// that decide it.
struct Word {
    std::string_view text;
    std::size_t at = 0; // the first record byte compared with the loaded record
    std::size_t compared = 0; // bytes compared from there (0: a word not in the record)
    std::size_t zeros[2] {}; // passed-over empty columns
    std::size_t zeroCount = 0;
};

class Builder {
public:
    explicit Builder(PreparedLanguage& table)
        : m_t(table)
    {
    }

    // The cell of a word table for a column, through the column fallback: the
    // resolved cell up to its terminator, and the first byte of each column
    // passed over.
    Word cell(const Cell (&cells)[3], int column) const
    {
        int r = column;
        if (cells[r][0] == '\0')
            r = column >= 1 && cells[column - 1][0] != '\0' ? column - 1 : 0;
        Word w = text(cells[r], kCellWidth);
        for (int c = r + 1; c <= column; ++c)
            w.zeros[w.zeroCount++] = offset(cells[c]);
        return w;
    }

    // A text field read up to and including its terminator.
    Word text(const char* field, std::size_t width) const
    {
        Word w;
        w.text = std::string_view(field, ::strnlen(field, width));
        w.at = offset(field);
        w.compared = std::min(w.text.size() + 1, width);
        return w;
    }

    // A fixed word that is not read from the record.
    static Word constant(std::string_view text)
    {
        Word w;
        w.text = text;
        return w;
    }

    // The piece for words appended one after another: with `collapse`, a
    // word's leading space is dropped after a space, as in the composer.
    // False when its checks do not fit a piece.
    bool piece(Piece& p, const std::vector<Word>& words, bool collapse)
    {
        char s[6 * kCellWidth];
        std::size_t n = 0;
        for (const Word& w : words) {
            std::string_view x = w.text;
            if (collapse && n != 0 && s[n - 1] == ' ' && !x.empty() && x[0] == ' ')
                x.remove_prefix(1);
            x.copy(s + n, x.size());
            n += x.size();
        }
        p = Piece {};
        p.text = intern(std::string_view(s, n));
        p.length = static_cast<std::uint8_t>(n);
        while (p.lead < n && IsControlOrSpace(s[p.lead]))
            ++p.lead;
        p.space = collapse && n != 0 && s[0] == ' ';
        p.endsInSpace = collapse && n != 0 && s[n - 1] == ' ';
        return compare(p, words);
    }

    // Moves the texts into the table, with room for the fixed-size copies,
    // and lists every record byte that some piece is made from.
    void finish()
    {
        std::vector<char>& arena = m_t.bytes.arena;
        arena.reserve(m_arena.size() + kCopy);
        arena.assign(m_arena.begin(), m_arena.end());
        arena.resize(m_arena.size() + kCopy, '\0');
        for (std::size_t at = 0; at < sizeof(Idioma); at += 16) {
            const std::size_t from = std::min(at, sizeof(Idioma) - 16);
            Window w { static_cast<std::uint16_t>(from), 0 };
            for (std::size_t i = 0; i < 16; ++i)
                if (m_compared[from + i])
                    w.mask = static_cast<std::uint16_t>(w.mask | (1u << i));
            if (w.mask != 0)
                m_t.allWindows.push_back(w);
        }
        for (std::size_t at = 0; at < sizeof(Idioma); ++at)
            if (m_zero[at])
                m_t.allZeros.push_back(static_cast<std::uint16_t>(at));
    }

private:
    std::size_t offset(const char* field) const
    {
        return static_cast<std::size_t>(field - reinterpret_cast<const char*>(&m_t.loaded));
    }

    std::uint32_t intern(std::string_view s)
    {
        const auto [it, added]
            = m_texts.try_emplace(std::string(s), static_cast<std::uint32_t>(m_arena.size()));
        if (added)
            m_arena.insert(m_arena.end(), s.begin(), s.end());
        return it->second;
    }

    // The windows and zero bytes of a piece's words.
    bool compare(Piece& p, const std::vector<Word>& words)
    {
        std::vector<const Word*>& order = m_order;
        order.clear();
        std::size_t zeros = 0;
        std::size_t spare = offset(m_t.loaded.Units[0][0]); // a byte that is 0 in every language
        for (const Word& w : words) {
            if (w.compared != 0) {
                order.push_back(&w);
                spare = w.at + w.compared - 1; // a terminator, compared anyway
                std::fill_n(m_compared.begin() + std::ptrdiff_t(w.at), w.compared, true);
            }
            for (std::size_t z = 0; z < w.zeroCount; ++z) {
                if (zeros == kMaxZeros)
                    return false;
                p.zeros[zeros++] = static_cast<std::uint16_t>(w.zeros[z]);
                m_zero[w.zeros[z]] = true;
            }
        }
        // Unused zero tests repeat a byte that must be 0.
        if (zeros != 0)
            spare = p.zeros[0];
        for (std::size_t z = zeros; z < kMaxZeros; ++z)
            p.zeros[z] = static_cast<std::uint16_t>(spare);
        // Windows of 16 bytes that lie inside the record, in order.
        std::sort(
            order.begin(), order.end(), [](const Word* a, const Word* b) { return a->at < b->at; });
        std::size_t windows = 0;
        for (const Word* w : order) {
            for (std::size_t at = w->at; at < w->at + w->compared; ++at) {
                Window* current = windows != 0 ? &p.windows[windows - 1] : nullptr;
                if (current == nullptr || at >= current->at + std::size_t(16)) {
                    if (windows == kMaxWindows)
                        return false;
                    current = &p.windows[windows++];
                    current->at = static_cast<std::uint16_t>(std::min(at, sizeof(Idioma) - 16));
                }
                current->mask
                    = static_cast<std::uint16_t>(current->mask | (1u << (at - current->at)));
            }
        }
        m_t.windows = std::max(m_t.windows, unsigned(windows));
        return true;
    }

    PreparedLanguage& m_t;
    std::vector<char> m_arena;
    std::unordered_map<std::string, std::uint32_t> m_texts;
    std::vector<const Word*> m_order;
    std::vector<bool> m_compared = std::vector<bool>(sizeof(Idioma));
    std::vector<bool> m_zero = std::vector<bool>(sizeof(Idioma));
};

// Collects the words that group_words.h says a group is written with.
struct WordCollector {
    const Builder& b;
    std::vector<Word>& words;
    void cell(const Cell (&cells)[3], int column) { words.push_back(b.cell(cells, column)); }
    void field(const Cell& cell) { words.push_back(b.text(cell, kCellWidth)); }
    void constant(std::string_view text) { words.push_back(Builder::constant(text)); }
};

// What makes two word lists the same piece: each word's record bytes, or
// its text when it is not the record's.
std::string signature(const std::vector<Word>& words)
{
    std::string key;
    for (const Word& w : words) {
        if (w.compared != 0) {
            key += 'r';
            key.append(reinterpret_cast<const char*>(&w.at), sizeof w.at);
            key.append(reinterpret_cast<const char*>(&w.compared), sizeof w.compared);
        } else {
            key += 'c';
            key.append(w.text);
            key += '\0';
        }
        for (std::size_t z = 0; z < w.zeroCount; ++z)
            key.append(reinterpret_cast<const char*>(&w.zeros[z]), sizeof w.zeros[z]);
    }
    return key;
}

bool prepareGroups(PreparedLanguage& t, Builder& b)
{
    const Idioma& l = t.loaded;
    std::vector<Piece>& pieces = t.bytes.pieces;
    std::unordered_map<std::string, std::uint32_t> made;
    std::vector<Word> words;
    bool ok = true;
    // The piece of a list of words, made once for each list.
    const auto pieceOf = [&]() {
        const auto [it, added] = made.try_emplace(signature(words), std::uint32_t(pieces.size()));
        if (added) {
            pieces.emplace_back();
            ok = ok && b.piece(pieces.back(), words, true);
        }
        return it->second;
    };
    words.clear();
    const std::uint32_t empty = pieceOf();
    t.grid.assign(std::size_t(kGridSize), empty);
    const int contexts = t.rules->hasContexts() ? int(kContexts) : 1;
    for (int g = 0; g < kGenderCount; ++g)
        for (int c = 0; c < kContexts; ++c)
            for (int slot = 0; slot < kSlots; ++slot)
                for (int q = 1; q < kGroupValues; ++q) {
                    std::uint32_t& at = t.grid[std::size_t(gridPlace(g, c, slot, q))];
                    if (c >= contexts) {
                        at = t.grid[std::size_t(gridPlace(g, kPlainContext, slot, q))];
                        continue;
                    }
                    words.clear();
                    WordCollector out { b, words };
                    GroupWords(out, l, *t.rules, Slot(slot), q, Gender(g), Context(c));
                    at = pieceOf();
                }
    return ok;
}

bool prepareJapanese(PreparedLanguage& t, Builder& b)
{
    const JapaneseWords& japanese = *t.rules->japanese;
    std::vector<Piece>& pieces = t.bytes.pieces;
    pieces.resize(kJapanesePieces);
    bool ok = b.piece(pieces[kJapaneseEmpty], {}, false);
    std::vector<Word> words;
    WordCollector out { b, words };
    for (int part = 0; part < kJapaneseParts; ++part) {
        for (int u = 0; u < kGroupValues; ++u) {
            words.clear();
            JapaneseRestWords(out, t.loaded, japanese, part, u);
            ok = ok && b.piece(pieces[part * kGroupValues + u], words, false);
        }
    }
    for (int thousands = 1; thousands < 10; ++thousands) {
        words.clear();
        JapaneseThousandsWords(out, t.loaded, japanese, thousands);
        ok = ok && b.piece(pieces[kJapaneseThousands + thousands], words, false);
    }
    return ok;
}

// The table of a language, or nothing when its words do not fit the pieces
// (then every value goes through the reference composer).
PreparedLanguage* prepare(std::uint8_t index)
{
    auto* t = new PreparedLanguage;
    LoadLanguage(t->loaded, index);
    t->japanese = index == kJapanese;
    t->rules = &ComposerRulesFor(index);
    // A language with both hooks would need a walk with both; none has them.
    t->walk = t->rules->hasContexts() ? Walk::Contexts
        : t->rules->joiner.empty()    ? Walk::Plain
                                      : Walk::Joins;
    t->joinerLength = std::min(t->rules->joiner.size(), sizeof t->joiner);
    t->rules->joiner.copy(t->joiner, t->joinerLength);
    Builder b(*t);
    bool ok = t->rules->joiner.size() <= sizeof t->joiner
        && !(t->rules->hasContexts() && !t->rules->joiner.empty())
        && (!t->japanese || t->rules->japanese != nullptr);
    ok = ok && b.piece(t->bytes.minus, { b.text(t->loaded.MinusWord, kShortWidth) }, !t->japanese);
    ok = ok && (t->japanese ? prepareJapanese(*t, b) : prepareGroups(*t, b));
    b.finish();
    ok = ok && fits(t->bytes, kComposeBuffer);
    if (!ok) {
        delete t;
        return nullptr;
    }
    pack(t->bytes, *t);
    return t;
}

// The table of a language index, built on first use; the tables live as long
// as the process.
const PreparedLanguage* tableFor(std::uint8_t index)
{
    static std::atomic<const PreparedLanguage*> tables[kLanguageCount] {};
    static std::once_flag once[kLanguageCount];
    const PreparedLanguage* t = tables[index].load(std::memory_order_acquire);
    if (t == nullptr) {
        std::call_once(once[index], [&] {
            const PreparedLanguage* built = prepare(index);
            // An unusable table is remembered as the loaded record of no
            // language, so that the test above stays a single load.
            static const PreparedLanguage kNone {};
            tables[index].store(built != nullptr ? built : &kNone, std::memory_order_release);
        });
        t = tables[index].load(std::memory_order_acquire);
    }
    return t->bytes.pieces.empty() ? nullptr : t;
}

// Non-zero when a window of the caller's record differs from the loaded one.
inline unsigned mismatch(const char* rec, const char* loaded, Window w)
{
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + w.at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(loaded + w.at));
    const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
    return ~same & w.mask;
#else
    unsigned differ = 0;
    for (unsigned i = 0; i < 16; ++i)
        differ |= ((w.mask >> i) & 1u) & unsigned(rec[w.at + i] != loaded[w.at + i]);
    return differ;
#endif
}

// Appends pieces to a result buffer, comparing the record bytes each was made
// from with the loaded record's: `Windows` of them for every piece (a
// template argument, so that the comparisons are unrolled). The running
// state is held in locals, where the bytes written to the buffer cannot
// touch it.
template <unsigned Windows> class Appender {
public:
    Appender(char* buf, const PreparedLanguage& t, const PieceSet& set, const Idioma& rec)
        : m_buf(buf)
        , m_arena(set.arena.data())
        , m_rec(reinterpret_cast<const char*>(&rec))
        , m_loaded(reinterpret_cast<const char*>(&t.loaded))
    {
    }

    [[gnu::always_inline]] void put(const Piece& p)
    {
        std::size_t n = m_n;
        std::size_t endsInSpace = m_endsInSpace;
        unsigned differ = m_differ;
        for (unsigned i = 0; i < Windows; ++i)
            differ |= mismatch(m_rec, m_loaded, p.windows[i]);
        for (unsigned i = 0; i < kMaxZeros; ++i)
            differ |= static_cast<unsigned char>(m_rec[p.zeros[i]]);
        // A piece that starts the result loses its leading blanks; one that
        // starts with a space loses it after a space. Whether the result ends
        // in a space is carried along rather than read back from the buffer,
        // so that one piece does not wait for the previous one's bytes; and
        // the choices are made with masks, not branches.
        const std::size_t atStart = std::size_t(0) - std::size_t(n == 0);
        const std::size_t drop = (p.lead & atStart) | (p.space & endsInSpace & ~atStart);
        const char* from = m_arena + p.text + drop;
        const std::size_t length = p.length - drop;
        std::size_t i = 0;
        do {
            std::memcpy(m_buf + n + i, from + i, kCopy);
            i += kCopy;
        } while (i < length);
        const std::size_t appended = std::size_t(0) - std::size_t(length != 0);
        m_n = n + length;
        m_endsInSpace = (p.endsInSpace & appended) | (endsInSpace & ~appended);
        m_differ = differ;
    }

    // Appends `length` bytes (at most 8) of a joiner that stands between two
    // groups.
    [[gnu::always_inline]] void join(const char (&joiner)[8], std::size_t length)
    {
        std::memcpy(m_buf + m_n, joiner, 8);
        m_n += length;
        m_endsInSpace &= std::size_t(0) - std::size_t(length == 0);
    }

    // The length of the result without a space at its end, or kNotPrepared
    // when a compared byte differed.
    std::size_t result() const
    {
        const std::size_t n = m_n - std::size_t(m_n != 0 && m_buf[m_n - 1] == ' ');
        return m_differ == 0 ? n : kNotPrepared;
    }

private:
    char* m_buf;
    const char* m_arena;
    const char* m_rec; // the caller's record
    const char* m_loaded; // the loaded record
    std::size_t m_n = 0;
    std::size_t m_endsInSpace = 0; // the result so far ends in a space (when collapsing)
    unsigned m_differ = 0; // non-zero once a compared byte differs
};

// The four-digit parts of a value for Japanese, and which of them is said
// first (0 for chou .. 3 for the rest).
struct JapaneseParts {
    int parts[kJapaneseParts];
    int highest;
};

JapaneseParts japaneseParts(std::uint64_t u)
{
    return { {
                 static_cast<int>(u / 1'000'000'000'000),
                 static_cast<int>(u / 100'000'000 % 10'000),
                 static_cast<int>(u / 10'000 % 10'000),
                 static_cast<int>(u % 10'000),
             },
        u >= 1'000'000'000'000 ? 0
            : u >= 100'000'000 ? 1
            : u >= 10'000      ? 2
                               : 3 };
}

// The groups of three digits of a value for every other language, the slot
// each one takes, the highest and the lowest group said (0 for the last group
// .. 4 for 10^12). A count of 10^9 followed by millions is said as thousands,
// and a million after it as "one" with the counted word.
struct Groups {
    int groups[5];
    int slots[5];
    int highest;
    int lowest; // where it is needed (lowestOf)
};

[[gnu::always_inline]] inline Groups groupsOf(std::uint64_t u, bool saysThousandMillions)
{
    // Each group from the value itself, not from the one above it, so that
    // the divisions do not wait for one another.
    Groups g { {
                   static_cast<int>(u % 1000),
                   static_cast<int>(u / 1'000 % 1000),
                   static_cast<int>(u / 1'000'000 % 1000),
                   static_cast<int>(u / 1'000'000'000 % 1000),
                   static_cast<int>(u / 1'000'000'000'000),
               },
        {}, 0, 0 };
    // Worked out with arithmetic rather than branches: whether the millions
    // are there follows the number's length, which a branch cannot foresee.
    static_assert(kMillionsAfterThousandMillionsSlot == kMillionsSlot + 1);
    const int thousandMillions = int(saysThousandMillions) & int(g.groups[2] != 0);
    g.slots[0] = kLastSlot;
    g.slots[1] = kThousandsSlot;
    g.slots[2] = kMillionsSlot + (thousandMillions & int(g.groups[3] != 0));
    g.slots[3] = kBillionsSlot + (kThousandMillionsSlot - kBillionsSlot) * thousandMillions;
    g.slots[4] = kTrillionsSlot;
    g.highest = u >= 1'000'000'000'000 ? 4
        : u >= 1'000'000'000           ? 3
        : u >= 1'000'000               ? 2
        : u >= 1'000                   ? 1
                                       : 0;
    return g;
}

// The lowest group said (0 for the last group .. 4 for 10^12), with branches:
// unlike the number's length, it is nearly always the last group.
[[gnu::always_inline]] inline int lowestOf(const Groups& g)
{
    if (g.groups[0] != 0) [[likely]]
        return 0;
    return g.groups[1] != 0 ? 1 : g.groups[2] != 0 ? 2 : g.groups[3] != 0 ? 3 : 4;
}

// The context of group k below the highest one: the last group said follows
// a higher one, the last group of all possibly the thousands.
[[gnu::always_inline]] inline int contextOf(const Groups& g, int k)
{
    return k != g.lowest             ? int(kPlainContext)
        : k == 0 && g.groups[1] != 0 ? int(kAfterThousands)
                                     : int(kAfterHigher);
}

// The words of v (0 < |v| < 10^15) from a piece set, only while the record
// bytes that each piece is made from equal the loaded record's. `Hooks`: the
// language reads other pieces for its last group or joins its groups; without
// them, each group is one piece of its slot.
template <unsigned Windows, bool Hooks>
std::size_t compose(char* buf, const PreparedLanguage& t, const PieceSet& set, const Idioma& lang,
    Gender gender, std::int64_t v)
{
    Appender<Windows> out(buf, t, set, lang);
    if (v < 0) {
        out.put(set.minus);
        v = -v;
    }
    const Piece* pieces = set.pieces.data();
    const auto u = static_cast<std::uint64_t>(v);
    if (t.japanese) {
        // Each part of four digits: its thousands ("ni sen"), then its last
        // three digits with the part's unit word; a part of 0 says nothing.
        // Parts before the first non-zero one are not looked at.
        const JapaneseParts j = japaneseParts(u);
        for (int part = j.highest; part < kJapaneseParts; ++part) {
            const int p = j.parts[part];
            out.put(pieces[p >= 1000 ? kJapaneseThousands + p / 1000 : kJapaneseEmpty]);
            out.put(pieces[p != 0 ? part * kGroupValues + p % 1000 : kJapaneseEmpty]);
        }
        return out.result();
    }
    Groups g = groupsOf(u, lang.ThousandMillions == 1);
    const std::uint32_t* grid = t.grid.data() + gridPlace(gender, 0, 0, 0);
    if constexpr (!Hooks) {
        const auto at
            = [&](int k) { return grid[std::size_t(g.slots[k] * kGroupValues + g.groups[k])]; };
        switch (g.highest) {
        case 4:
            out.put(pieces[at(4)]);
            [[fallthrough]];
        case 3:
            out.put(pieces[at(3)]);
            [[fallthrough]];
        case 2:
            out.put(pieces[at(2)]);
            [[fallthrough]];
        case 1:
            out.put(pieces[at(1)]);
            [[fallthrough]];
        default:
            out.put(pieces[at(0)]);
        }
        return out.result();
    }
    g.lowest = lowestOf(g);
    const std::size_t joiner = v > t.rules->joinAbove ? t.joinerLength : 0;
    for (int k = g.highest; k >= 0; --k) {
        const int q = g.groups[k];
        if (k != g.highest)
            out.join(t.joiner, q != 0 ? joiner : 0);
        const int context = k != g.highest ? contextOf(g, k) : int(kPlainContext);
        out.put(pieces[grid[std::size_t((context * kSlots + g.slots[k]) * kGroupValues + q)]]);
    }
    return out.result();
}

// compose() for the table's number of windows.
template <bool Hooks>
std::size_t composeWithWindows(
    char* buf, const PreparedLanguage& t, const Idioma& lang, Gender gender, std::int64_t v)
{
    static_assert(kMaxWindows == 6);
    switch (t.windows) {
    case 0:
    case 1:
    case 2:
        return compose<2, Hooks>(buf, t, t.bytes, lang, gender, v);
    case 3:
        return compose<3, Hooks>(buf, t, t.bytes, lang, gender, v);
    case 4:
        return compose<4, Hooks>(buf, t, t.bytes, lang, gender, v);
    case 5:
        return compose<5, Hooks>(buf, t, t.bytes, lang, gender, v);
    default:
        return compose<6, Hooks>(buf, t, t.bytes, lang, gender, v);
    }
}

// compose() for the table's number of windows and walk.
std::size_t composeChecked(
    char* buf, const PreparedLanguage& t, const Idioma& lang, Gender gender, std::int64_t v)
{
    if (t.walk != Walk::Plain)
        return composeWithWindows<true>(buf, t, lang, gender, v);
    return composeWithWindows<false>(buf, t, lang, gender, v);
}

// Writes packed pieces one after another, comparing no record bytes. The
// first piece of a result is one of the pieces that start a result (its
// leading blanks dropped already); every later piece is copied whole, to
// where the result ends, or one byte earlier when it begins with a space and
// the result ends in one: its space then takes the place of the one already
// there. So the copy of a piece reads nothing that an earlier piece decides;
// only where it goes depends on them.
class Writer {
public:
    Writer(char* buf, const PieceSet& set)
        : m_buf(buf)
        , m_arena(set.packedTexts())
    {
    }

    // Appends `length` bytes (at most 8) of a word of 8 bytes.
    [[gnu::always_inline]] void append(const char (&word)[8], std::size_t length)
    {
        std::memcpy(m_buf + m_n, word, 8);
        m_n += length;
    }

    [[gnu::always_inline]] void put(const Packed& p)
    {
        const std::size_t at = m_n - (p.space & m_endsInSpace);
        const char* from = m_arena + p.text;
        std::size_t i = 0;
        do {
            std::memcpy(m_buf + at + i, from + i, kCopy);
            i += kCopy;
        } while (i < p.length);
        const std::size_t appended = std::size_t(0) - std::size_t(p.length != 0);
        m_n = at + p.length;
        m_endsInSpace = (p.endsInSpace & appended) | (m_endsInSpace & ~appended);
    }

    // Appends `length` bytes (at most 8) of a joiner between two groups.
    [[gnu::always_inline]] void join(const char (&joiner)[8], std::size_t length)
    {
        std::memcpy(m_buf + m_n, joiner, 8);
        m_n += length;
        m_endsInSpace &= std::size_t(0) - std::size_t(length == 0);
    }

    // The length of the result, without a space at its end (read back from
    // the result: the flag that says so is not worked out for the last piece).
    std::size_t length() const { return m_n - std::size_t(m_n != 0 && m_buf[m_n - 1] == ' '); }

private:
    char* m_buf;
    const char* m_arena;
    std::size_t m_n = 0;
    std::size_t m_endsInSpace = 0;
};

// The pieces of one language and gender that composeGroups writes from.
struct GroupPieces {
    const Packed* first; // as they start a result
    const Packed* later; // as they follow other words
    const Packed* last; // the last group said, after a higher one
    const char (*joiner)[8];
    std::size_t joinerLength; // 0: no joiner for this value
};

// Group k below the highest: its joiner, and its piece as it follows others.
template <bool Contexts, bool Joins>
[[gnu::always_inline]] inline void putNext(
    Writer& out, const GroupPieces& p, const Groups& g, int k)
{
    const int at = g.slots[k] * kGroupValues + g.groups[k];
    if constexpr (Joins)
        out.join(*p.joiner, g.groups[k] != 0 ? p.joinerLength : 0);
    if constexpr (Contexts)
        out.put((k != g.lowest ? p.later : p.last)[at]);
    else
        out.put(p.later[at]);
}

// The words of v (0 < |v| < 10^15) of a loaded language from a piece set,
// comparing no record bytes (WordsWriter, WriteLanguageWords). `Contexts`:
// the language's last group said reads other pieces after a higher one;
// `Joins`: it puts a joiner between groups. Languages without them compile
// to the plain walk.
template <bool Contexts, bool Joins>
[[gnu::always_inline]] inline std::size_t composeGroups(Writer& out, const PreparedLanguage& t,
    const PieceSet& set, const Packed* first, Gender gender, std::uint64_t u)
{
    Groups g = groupsOf(u, t.loaded.ThousandMillions == 1);
    if constexpr (Contexts)
        g.lowest = lowestOf(g);
    const int inGender = placeOf(gender, 0, 0);
    GroupPieces p { first + inGender, set.packed.data() + inGender, nullptr, &t.joiner, 0 };
    p.last = p.later;
    if constexpr (Contexts) {
        // After the thousands, or after another higher group.
        const bool afterThousands = g.lowest == 0 && g.groups[1] != 0;
        p.last = set.packedAfter[afterThousands ? 1 : 0].data() + inGender;
    }
    if constexpr (Joins)
        p.joinerLength = u > std::uint64_t(t.rules->joinAbove) ? t.joinerLength : 0;
    const auto at = [&](int k) { return g.slots[k] * kGroupValues + g.groups[k]; };
    switch (g.highest) {
    case 4:
        out.put(p.first[at(4)]);
        putNext<Contexts, Joins>(out, p, g, 3);
        putNext<Contexts, Joins>(out, p, g, 2);
        putNext<Contexts, Joins>(out, p, g, 1);
        putNext<Contexts, Joins>(out, p, g, 0);
        break;
    case 3:
        out.put(p.first[at(3)]);
        putNext<Contexts, Joins>(out, p, g, 2);
        putNext<Contexts, Joins>(out, p, g, 1);
        putNext<Contexts, Joins>(out, p, g, 0);
        break;
    case 2:
        out.put(p.first[at(2)]);
        putNext<Contexts, Joins>(out, p, g, 1);
        putNext<Contexts, Joins>(out, p, g, 0);
        break;
    case 1:
        out.put(p.first[at(1)]);
        putNext<Contexts, Joins>(out, p, g, 0);
        break;
    default:
        out.put(p.first[at(0)]);
    }
    return out.length();
}

// Japanese part K (0 for 10^12 .. 3 for the rest): its words from `pieces`,
// then its unit word unless it is 0 (the part of 10^12 has its unit word in
// its piece).
template <int K>
[[gnu::always_inline]] inline void japanesePart(
    Writer& out, const JapaneseParts& j, const Packed* pieces)
{
    static constexpr char kUnitWords[kJapaneseParts][8] = { "", " oku", " man", "" };
    static constexpr std::size_t kUnitLengths[kJapaneseParts] = { 0, 4, 4, 0 };
    const int p = j.parts[K];
    out.put(pieces[K == 0 ? kJapaneseTrillionsPacked + p : p]);
    if constexpr (kUnitLengths[K] != 0)
        out.append(kUnitWords[K], p != 0 ? kUnitLengths[K] : 0);
}

// The words of v (0 < |v| < 10^15) of a loaded language, walking its groups
// as W says (Japanese's parts with the plain walk).
template <Walk W>
[[gnu::always_inline]] inline std::size_t composeWith(
    char* buf, const PreparedLanguage& t, const PieceSet& set, Gender gender, std::int64_t v)
{
    Writer out(buf, set);
    const Packed* later = set.packed.data();
    // The pieces of the first words: those that start a result, unless the
    // minus word does.
    const Packed* first = set.packedStart.data();
    if (v < 0) {
        out.put(set.packedMinus);
        first = later;
        v = -v;
    }
    const auto u = static_cast<std::uint64_t>(v);
    if constexpr (W == Walk::Plain) {
        if (t.japanese) {
            // Each part: its words, then its unit word unless the part is 0;
            // the part of 10^12 has its unit word in its piece. The first
            // part said may start the result.
            const JapaneseParts j = japaneseParts(u);
            switch (j.highest) {
            case 0:
                japanesePart<0>(out, j, first);
                japanesePart<1>(out, j, later);
                japanesePart<2>(out, j, later);
                japanesePart<3>(out, j, later);
                break;
            case 1:
                japanesePart<1>(out, j, first);
                japanesePart<2>(out, j, later);
                japanesePart<3>(out, j, later);
                break;
            case 2:
                japanesePart<2>(out, j, first);
                japanesePart<3>(out, j, later);
                break;
            default:
                japanesePart<3>(out, j, first);
            }
            return out.length();
        }
    }
    return composeGroups<W == Walk::Contexts, W == Walk::Joins>(out, t, set, first, gender, u);
}

// The words of v (0 < |v| < 10^15) of a loaded language from a piece set,
// comparing no record bytes (WordsWriter, WriteLanguageWords): the end of
// what it wrote at `buf`. One function for each walk, each with the
// registers of its own walk, called through the language's `compose`.
template <Walk W>
char* composeLoaded(
    char* buf, const PreparedLanguage& t, const PieceSet& set, Gender gender, std::int64_t v)
{
    return buf + composeWith<W>(buf, t, set, gender, v);
}

using ComposeLoaded
    = char* (*)(char*, const PreparedLanguage&, const PieceSet&, Gender, std::int64_t);

ComposeLoaded composerOf(const PreparedLanguage& t)
{
    switch (t.walk) {
    case Walk::Contexts:
        return &composeLoaded<Walk::Contexts>;
    case Walk::Joins:
        return &composeLoaded<Walk::Joins>;
    default:
        return &composeLoaded<Walk::Plain>;
    }
}

// The pieces in UTF-8: each text converted on its own, which gives the
// conversion of any text they make up, since every byte converts alone. The
// blanks and spaces that the joins look at are ASCII, so the pieces keep
// their flags.
const PieceSet& utf8Pieces(PreparedLanguage& t)
{
    std::call_once(t.utf8Once, [&t] {
        const CodePage cp = CodePageForLanguage(t.loaded.Id);
        std::vector<char>& arena = t.utf8.arena;
        // Texts converted so far, by their place and length in the arena.
        std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint8_t>> done;
        auto convert = [&](Piece p) {
            const auto [it, added] = done.try_emplace(std::uint64_t(p.text) << 8 | p.length);
            if (added) {
                const std::string_view text(t.bytes.arena.data() + p.text, p.length);
                const std::size_t at = arena.size();
                arena.resize(at + 3 * text.size() + 3);
                const std::size_t length
                    = static_cast<std::size_t>(
                          WriteUtf8(arena.data() + at, text, cp) - arena.data())
                    - at;
                arena.resize(at + length);
                t.utf8Fits = t.utf8Fits && length <= 255;
                it->second = { static_cast<std::uint32_t>(at), static_cast<std::uint8_t>(length) };
            }
            p.text = it->second.first;
            p.length = it->second.second;
            return p;
        };
        for (const Piece& p : t.bytes.pieces)
            t.utf8.pieces.push_back(convert(p));
        t.utf8.minus = convert(t.bytes.minus);
        arena.resize(arena.size() + kCopy, '\0');
        t.utf8Fits = t.utf8Fits && fits(t.utf8, WordsWriter::kRoom);
        pack(t.utf8, t);
    });
    return t.utf8;
}

// Whether every record byte that some piece is made from equals the loaded
// record's.
bool sameWords(const PreparedLanguage& t, const Idioma& lang)
{
    const auto* rec = reinterpret_cast<const char*>(&lang);
    const auto* loaded = reinterpret_cast<const char*>(&t.loaded);
    unsigned differ = lang.ThousandMillions != t.loaded.ThousandMillions;
    for (const Window w : t.allWindows)
        differ |= mismatch(rec, loaded, w);
    for (const std::uint16_t at : t.allZeros)
        differ |= static_cast<unsigned char>(rec[at]);
    return differ == 0;
}

} // namespace

std::size_t ComposePrepared(char* buf, const Idioma& lang, Gender gender, std::int64_t v)
{
    if (lang.Id >= kLanguageCount || gender > Neuter)
        return kNotPrepared;
    const PreparedLanguage* t = tableFor(lang.Id);
    if (t == nullptr || lang.ThousandMillions != t->loaded.ThousandMillions)
        return kNotPrepared;
    return composeChecked(buf, *t, lang, gender, v);
}

} // namespace lq::detail

namespace lq {

// The writers of words_writer.h, over the prepared pieces above.
using namespace detail;

WordsWriter::WordsWriter(const Idioma& lang, Gender gender, bool utf8)
    : m_lang(lang)
    , m_gender(gender)
    , m_utf8(utf8)
    , m_cp(CodePageForLanguage(lang.Id))
{
    if (lang.Id >= kLanguageCount || gender > Neuter)
        return;
    const PreparedLanguage* t = tableFor(lang.Id);
    if (t == nullptr || !sameWords(*t, lang))
        return;
    // The UTF-8 pieces are made once, under their own once_flag; the rest of
    // the table is not touched.
    m_set = utf8 ? &utf8Pieces(const_cast<PreparedLanguage&>(*t)) : &t->bytes;
    if (!utf8 || t->utf8Fits) {
        m_table = t;
        m_compose = composerOf(*t);
    }
}

namespace {

// The pieces WriteLanguageWords writes from, per encoding and language, found
// once; a language whose words do not fit the pieces is remembered as having
// none.
struct Source {
    const PreparedLanguage* table = nullptr;
    const PieceSet* set = nullptr;
    ComposeLoaded compose = nullptr;
};

std::atomic<const Source*> gSources[2][kLanguageCount] {};

// WriteLanguageWords for what its quick path leaves: a language's first use,
// the zero word, a language whose words do not fit the pieces.
[[gnu::noinline]] char* writeLanguageWordsSlowly(
    char* to, std::uint8_t language, Gender gender, std::int64_t v, bool utf8)
{
    static std::once_flag once[2][kLanguageCount];
    std::call_once(once[utf8][language], [&] {
        auto* found = new Source;
        if (const PreparedLanguage* t = tableFor(language)) {
            const PieceSet* set = utf8 ? &utf8Pieces(const_cast<PreparedLanguage&>(*t)) : &t->bytes;
            if (!utf8 || t->utf8Fits)
                *found = { t, set, composerOf(*t) };
        }
        gSources[utf8][language].store(found, std::memory_order_release);
    });
    const Source* source = gSources[utf8][language].load(std::memory_order_acquire);
    const auto written = [&](std::string_view bytes) {
        if (utf8)
            return WriteUtf8(to, bytes, CodePageForLanguage(language));
        return std::copy(bytes.begin(), bytes.end(), to);
    };
    if (const PreparedLanguage* t = source->table) {
        if (v != 0)
            return source->compose(to, *t, *source->set, gender, v);
        return written(
            std::string_view(t->loaded.ZeroWord, ::strnlen(t->loaded.ZeroWord, kShortWidth)));
    }
    // A language whose words do not fit the pieces: from its record.
    Idioma rec {};
    LoadLanguage(rec, language);
    std::string words;
    NumberToWords(words, v, rec, gender);
    return written(words);
}

} // namespace

char* WriteLanguageWords(char* to, std::uint8_t language, Gender gender, std::int64_t v, bool utf8)
{
    const Source* source = gSources[utf8][language].load(std::memory_order_acquire);
    if (source != nullptr && source->table != nullptr && v != 0) [[likely]]
        return source->compose(to, *source->table, *source->set, gender, v);
    return writeLanguageWordsSlowly(to, language, gender, v, utf8);
}

char* WordsWriter::write(char* to, std::int64_t v) const
{
    if (m_table != nullptr && v != 0 && v >= -kLargest && v <= kLargest)
        return m_compose(to, *m_table, *m_set, m_gender, v);
    // The zero word, the range message, and every value of a record that
    // holds other words than the loaded language.
    NumberToWords(m_scratch, v, m_lang, m_gender);
    if (m_utf8)
        return WriteUtf8(to, m_scratch, m_cp);
    return std::copy(m_scratch.begin(), m_scratch.end(), to);
}

} // namespace lq
