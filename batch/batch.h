#pragma once
// Batch translation: every number found in a text (the clipboard's, or the
// output pane's own when the language or the country changes) written out as
// pane entries.
//
// A number found in a text (a candidate) is a run of digits within one line
// that may hold the two separators, each only between two digits: it starts
// at a digit (separators before it are skipped), and a separator that is not
// followed by a digit ends it as a blank or a punctuation mark does and is no
// part of it. So "3, 4, and 5." holds three numbers, with a space as the
// thousand separator "3 pommes" holds 3, and "Total 12.5." holds 12.5. Line
// ends (CR, LF or CR LF) and every other character end a candidate; signs are
// not read, except in the pane, where a line that begins with "-" and a digit
// begins with a negative number (the echo of one). A NUL either ends the
// whole text, as on the clipboard, or ends a number like any other character
// (NulByte).
//
// Each candidate is read by the strict reader (typed_number.h) as an integer
// or as an amount of the target's country, and becomes one entry of three pane
// lines, each ended by CR LF: the number in the output format and its words,
// or the candidate as found and the message of its refusal in parentheses
// (a misplaced separator, a fraction on the Integers page, more subunit digits
// than the currency has, a magnitude past the range), and an empty line. So a
// date written with the separators ("17.12.2024") is reported, not read as
// another number; one written with other marks ("17/12/2024") is three
// numbers.
//
// The pane after a change of language or country is the pane's text read
// back, line by line, with the outgoing separators: a line that begins with
// "(" is one of the program's messages, which is kept as it stands with the
// line above it (the refused text it answers) and never read for numbers; the
// numbers of the other lines are written anew. The separators that the numbers
// are read with are a parameter: the user's for the clipboard, the outgoing
// language's or country's for the pane.

#include "codepage.h"
#include "idioma.h"
#include "numwords.h"
#include "pais.h"
#include "typed_number.h"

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

// What a NUL byte does in a text: end it, as on the clipboard (whose text
// ends there), or only end a number, as any character that is none does.
enum class NulByte : unsigned char { EndsText, EndsNumber };

struct CandidateList {
    std::vector<std::string> candidates;
    bool found = false;
};

// The candidates of a text, in order (clipboard rules: no signs).
CandidateList ScanNumberCandidates(
    std::string_view text, Separators sep, NulByte nul = NulByte::EndsText);

// What a batch makes of the numbers it finds. The records must outlive the
// translation.
struct BatchTarget {
    enum class Kind : unsigned char { ClipboardIntegers, PaneIntegers, Amounts, PaneAmounts };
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
    // Amounts of a text such as the clipboard's.
    static BatchTarget amounts(const Pais& country, const Idioma& lang)
    {
        return { Kind::Amounts, &lang, Masculine, &country };
    }
    static BatchTarget paneAmounts(const Pais& country, const Idioma& lang)
    {
        return { Kind::PaneAmounts, &lang, Masculine, &country };
    }
    bool isAmounts() const { return kind == Kind::Amounts || kind == Kind::PaneAmounts; }
    bool isPane() const { return kind == Kind::PaneIntegers || kind == Kind::PaneAmounts; }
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
// BatchTarget::paneIntegers or ::paneAmounts of the new one and `sep` the
// outgoing one's ThousandSep and DecimalSep, with which its numbers were
// written (a NUL in the pane only ends a number).
BatchResult TranslateBatch(std::string_view text, const BatchTarget& target, Separators sep,
    NulByte nul = NulByte::EndsText);

// The clipboard command: `clipboard` is the clipboard's text as single bytes,
// or nothing when it holds no text. The pane text is the entries, or
// kNoTextMessage, or kNoNumbersMessage when no number was found.
BatchResult TranslateClipboard(
    std::optional<std::string_view> clipboard, const BatchTarget& target, Separators sep);

// The batch over a text that arrives in pieces (clipboard kinds only: the
// pane's is read whole), in bounded memory: a candidate longer than
// `holdLimit` that can no longer be read as a number goes out as it comes,
// and one that still could is held up to kMaxTypedLength bytes, past which it
// is out of range. The output is byte for byte that of TranslateBatch over
// the whole text, however the text is cut; the result text of the last entry
// is not kept. The record's words are compared with the loaded language's
// once, when the translator is made, so the record must keep its words while
// the translation runs.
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

    // Throws std::invalid_argument for a pane kind.
    BatchTranslator(const BatchTarget& target, Separators sep,
        std::size_t holdLimit = kDefaultHoldLimit, Output output = Output::EngineBytes,
        LineEnds lineEnds = LineEnds::CrLf, NulByte nul = NulByte::EndsText);

    // Appends to `out` the entries that the next piece of text completes.
    void feed(std::string_view text, std::string& out);
    // The text has ended: appends the last entry, if any. No message is
    // written when nothing was found.
    void finish(std::string& out);
    // As finish(), for the clipboard command: when nothing was found, appends
    // kNoNumbersMessage, the pane's whole text then.
    void finishClipboard(std::string& out);

    bool found() const { return m_found; }
    bool formatsDiffer() const { return m_formatsDiffer; }
    // A NUL has ended the text: what follows changes nothing.
    bool stopped() const { return m_stopped; }
    // Bytes of the current candidate held back.
    std::size_t heldBytes() const { return m_candidate.size(); }

private:
    friend BatchResult TranslateBatch(std::string_view, const BatchTarget&, Separators, NulByte);

    struct Pane { };
    // The pane's kinds, for TranslateBatch: a line may begin with a sign.
    BatchTranslator(Pane, const BatchTarget& target, Separators sep);

    // Where the scan stands between two bytes.
    enum class State : unsigned char {
        Outside, // between candidates
        Minus, // after a "-" that begins a line (the pane only)
        Number, // in a candidate, after a digit
        Separator, // in a candidate, after a separator not yet known to belong to it
    };

    // How far a long candidate is settled.
    enum class Hold : unsigned char {
        Whole, // held: it may still be read as a number
        Raw, // refused for sure: its bytes go out as they come
    };

    // What is known of a long candidate's reading, kept as its bytes go by:
    // the same verdict as the strict reader's over the whole candidate.
    struct Verdict {
        bool inFraction = false;
        bool misplaced = false;
        bool invalid = false; // a separator in the fraction
        int group = -1; // digits since the last thousand separator; -1: none yet
        int significant = 0; // digits of the whole part from the first non-zero one (to 16)
        bool fractionNonZero = false;
        std::size_t fractionDigits = 0;

        void take(std::string_view bytes, Separators sep);
        void endWhole();
        TypedError error(bool amounts, int subunitDigits) const;
        bool refused(bool amounts, int subunitDigits) const;
    };

    void init(const BatchTarget& target, Separators sep, std::size_t holdLimit, Output output,
        LineEnds lineEnds, NulByte nul);
    void feedBytes(std::string_view text, std::string& out);
    void begin();
    void take(std::string_view bytes, std::string& out);
    void endCandidate(std::string& out);
    // A refused candidate's message line and the empty line after it.
    void appendRefusal(std::string& out, TypedError error);
    // Text of the composers, whose lines end with CR LF, in this batch's
    // line ends.
    void appendLines(std::string& out, std::string_view text) const;
    void appendEntry(std::string_view candidate, std::string& out);
    void appendEntryBytes(std::string_view candidate, std::string& out);
    bool appendPlainInteger(std::string_view candidate, std::string& out);
    // With UTF-8 output, what was appended from `start` on in the engine's
    // bytes becomes UTF-8.
    void settleEncoding(std::string& out, std::size_t start);
    // The pane's lines that hold one of the program's messages, as they stand.
    void appendKept(std::string_view echo, std::string_view message, std::string& out);

    BatchTarget m_target;
    Separators m_sep;
    std::size_t m_holdLimit; // 0: hold every candidate whole
    int m_subunitDigits = 2;
    unsigned char m_classes[256];
    State m_state = State::Outside;
    bool m_signs = false; // a line may begin with a negative number
    bool m_lineStart = true;
    // The last two bytes of the pieces before the current one (none at the
    // start of the text).
    std::optional<char> m_before[2];
    char m_separator = 0; // the separator of State::Separator
    bool m_found = false;
    bool m_stopped = false;
    bool m_formatsDiffer = false;
    bool m_keepResult = false;
    bool m_readWhole = false; // a separator is a digit: candidates are read whole only
    Hold m_hold = Hold::Whole;
    std::size_t m_length = 0; // bytes of the current candidate
    bool m_live = false; // the verdict follows the candidate's bytes
    Verdict m_verdict;
    std::string m_candidate;
    std::string m_words;
    std::shared_ptr<const WordsWriter> m_writer; // integers: the words of a value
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
