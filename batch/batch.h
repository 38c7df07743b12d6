#pragma once
// Batch translation: every number found in a text (the clipboard's, or the
// output pane's own when the language or the country changes) written out as
// pane entries.
//
// A candidate is a run of digits and separators within one line: it starts at
// a digit (separators before the first digit are skipped), grows while the
// characters are number characters and ends at any other character, at a line
// end (CR, LF or CR LF) or at a NUL, which ends the whole text. On the
// Integers page a decimal separator ends a candidate; on the Currency page it
// belongs to it. Signs are not recognised.
//
// Each candidate becomes one entry of three pane lines, each line ended by
// CR LF: the number and its words, or the number and a message in
// parentheses, and an empty line.
//   - Clipboard integers: a candidate whose thousand separators are misplaced
//     shows as found, with "(Misplaced Thousand separator)"; any other is
//     regrouped with the language's separator and written in words.
//   - Pane integers (after a change of language): every candidate is
//     regrouped and written in words, without the placement check.
//   - Amounts (clipboard, or the pane after a change of country): the amount
//     composer's two lines.
// The separators that the numbers are read with are a parameter: the user's
// for the clipboard, the outgoing language's or country's for the pane.

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

class WordsWriter;

inline constexpr std::string_view kNoTextMessage = "The clipboard does not contain text.";
inline constexpr std::string_view kNoNumbersMessage = "The clipboard does not contain numbers.";

// The page in force decides whether a decimal separator belongs to a number.
enum class BatchPage : unsigned char { Integers, Currency };

bool IsNumberChar(char c, Separators sep, BatchPage page);

struct CandidateList {
    std::vector<std::string> candidates;
    bool found = false;
};

CandidateList ScanNumberCandidates(std::string_view text, Separators sep, BatchPage page);

namespace detail {
// The scan's state between pieces of text: how each byte acts, and whether a
// candidate is open.
struct ScanState {
    ScanState(Separators sep, BatchPage page);
    unsigned char classes[256];
    bool inCandidate = false;
    bool found = false;
    bool stopped = false; // a NUL has ended the text
};
} // namespace detail

// What a batch makes of the numbers it finds. The records must outlive the
// translation.
struct BatchTarget {
    enum class Kind : unsigned char { ClipboardIntegers, PaneIntegers, Amounts };
    Kind kind = Kind::ClipboardIntegers;
    const Idioma* language = nullptr; // for amounts, the record of the country's Language
    Gender gender = Neuter; // integers only
    const Pais* country = nullptr; // amounts only

    static BatchTarget clipboardIntegers(const Idioma& lang, Gender gender)
    {
        return { Kind::ClipboardIntegers, &lang, gender, nullptr };
    }
    static BatchTarget paneIntegers(const Idioma& lang, Gender gender)
    {
        return { Kind::PaneIntegers, &lang, gender, nullptr };
    }
    static BatchTarget amounts(const Pais& country, const Idioma& lang)
    {
        return { Kind::Amounts, &lang, Masculine, &country };
    }
    BatchPage page() const
    {
        return kind == Kind::Amounts ? BatchPage::Currency : BatchPage::Integers;
    }
};

struct BatchResult {
    // The entries, or for the clipboard command one of the two messages when
    // there are none. For a re-translation without numbers it is empty.
    std::string paneText;
    bool found = false;
    // Some entry was echoed with another thousand separator than the one it was
    // read with: the window may show kFormatNote.
    bool formatsDiffer = false;
    // The words of the last converted entry (the composer's whole result for an
    // amount): what the window's result text becomes. Nothing when no entry was
    // converted, so the result text keeps its value.
    std::optional<std::string> resultText;
};

// The batch over a whole text, the one entry into a batch besides
// BatchTranslator: `sep` is the format the numbers are read in. The pane after
// a change of language or country is the batch over the pane's text with
// BatchTarget::paneIntegers or ::amounts of the new one and `sep` the
// outgoing one's ThousandSep and DecimalSep, with which its numbers were
// written.
BatchResult TranslateBatch(std::string_view text, const BatchTarget& target, Separators sep);

// The clipboard command: `clipboard` is the clipboard's text as single bytes,
// or nothing when it holds no text. The pane text is the entries, or
// kNoTextMessage, or kNoNumbersMessage when no number was found.
BatchResult TranslateClipboard(
    std::optional<std::string_view> clipboard, const BatchTarget& target, Separators sep);

// The batch over a text that arrives in pieces, in memory bounded by the
// piece size and `holdLimit`: a candidate longer than that is written out as
// far as its entry is already settled (the leading digits of a long number,
// or all of a number whose separators can no longer be well placed). What is
// held then grows only with a candidate that has a thousand separator and may
// still turn out well placed, or with an amount that is a non-zero digit
// followed by a very long run of zeros. The output is byte for byte that of
// TranslateBatch over the whole text, however the text is cut; the result
// text of the last entry is not kept. The record's words are compared with
// the loaded language's once, when the translator is made, so the record must
// keep its words while the translation runs.
class BatchTranslator {
public:
    static constexpr std::size_t kDefaultHoldLimit = 1 << 16;

    // How the entries are written: the engine's single bytes, or UTF-8
    // through the code page of the target's language (for a program that
    // writes UTF-8 anyway, which then need not convert the entries again).
    enum class Output : unsigned char { EngineBytes, Utf8 };

    // How the entries' lines end: CR LF, as in the pane, or LF (for a
    // program that writes Unix text).
    enum class LineEnds : unsigned char { CrLf, Lf };

    BatchTranslator(const BatchTarget& target, Separators sep,
        std::size_t holdLimit = kDefaultHoldLimit, Output output = Output::EngineBytes,
        LineEnds lineEnds = LineEnds::CrLf);

    // Appends to `out` the entries that the next piece of text completes.
    void feed(std::string_view text, std::string& out);
    // The text has ended: appends the last entry, if any. No message is
    // written when nothing was found.
    void finish(std::string& out);
    // As finish(), for the clipboard command: when nothing was found, appends
    // kNoNumbersMessage, the pane's whole text then.
    void finishClipboard(std::string& out);

    bool found() const { return m_scan.found; }
    bool formatsDiffer() const { return m_formatsDiffer; }
    // A NUL has ended the text: what follows changes nothing.
    bool stopped() const { return m_scan.stopped; }
    // Bytes of the current candidate held back.
    std::size_t heldBytes() const { return m_candidate.size(); }

private:
    friend BatchResult TranslateBatch(std::string_view, const BatchTarget&, Separators);

    // Whole: the candidate is held until it ends. Raw: its separators can no
    // longer be well placed, so its bytes go straight out. Skip: a misplaced
    // amount's fraction, which its entry does not show.
    enum class Hold : unsigned char { Whole, Raw, Skip };

    void candidateBytes(std::string_view bytes, std::string& out);
    void wholeCandidate(std::string_view run, std::string& out);
    void hold(std::string_view bytes);
    void passRaw(std::string_view bytes, std::string& out);
    void endCandidate(std::string& out);
    // A misplaced candidate's message line and the empty line after it.
    void appendMisplaced(std::string& out) const;
    // Text of the composers, whose lines end with CR LF, in this batch's
    // line ends.
    void appendLines(std::string& out, std::string_view text) const;
    void appendEntry(std::string_view candidate, std::string& out);
    void appendEntryBytes(std::string_view candidate, std::string& out);
    bool appendPlainInteger(std::string_view candidate, std::string& out);
    // With UTF-8 output, what was appended from `start` on in the engine's
    // bytes becomes UTF-8.
    void settleEncoding(std::string& out, std::size_t start);
    void settleLongCandidate(std::string& out);
    bool canStillBePlaced(std::string_view part) const;

    BatchTarget m_target;
    Separators m_sep;
    std::size_t m_holdLimit; // 0: hold every candidate whole
    std::size_t m_settleAt;
    detail::ScanState m_scan;
    bool m_formatsDiffer = false;
    bool m_keepResult = false;
    Hold m_hold = Hold::Whole;
    std::size_t m_decimalAt; // amounts: first decimal separator in the candidate
    std::string m_candidate;
    std::string m_words;
    std::shared_ptr<const WordsWriter> m_writer; // integers: the words of a value
    bool m_plainIntegers = false; // the one-pass path for integers may be taken
    bool m_utf8 = false;
    std::string_view m_lineEnd = "\r\n";
    CodePage m_cp = CodePage::Windows1252; // of the target's language
    std::string m_engineBytes; // a tail on its way to UTF-8
    std::optional<std::string> m_resultText;
};

// The clipboard's text, UTF-8, as the engine's single bytes: Windows-1252,
// a character without such a byte becoming one that is not a number character
// for `sep`, so that it only ends a candidate.
std::string ClipboardBytes(std::string_view utf8, Separators sep);

// The same for text that arrives in pieces cut anywhere, a character's bytes
// included: a piece's incomplete last character waits for the next piece.
class ClipboardDecoder {
public:
    explicit ClipboardDecoder(Separators sep);
    // The bytes of the characters that this piece completes; valid until the
    // next call.
    std::string_view decode(std::string_view utf8);
    // The rest at the end of the text.
    std::string_view finish();

private:
    char m_replacement;
    std::string m_pending;
    std::string m_out;
};

} // namespace lq
