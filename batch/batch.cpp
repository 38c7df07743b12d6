#include "batch.h"

#include "codepage.h"
#include "currency.h"
#include "digits.h"
#include "input_rules.h"
#include "prepared_words.h"
#include "words_writer.h"

#include <algorithm>

namespace lq {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The amount composer reads at most three digits after the decimal separator
// and nothing beyond them.
constexpr std::size_t kMaxFractionDigits = 3;

// Enough characters left in a number, thousand separators not counted, for
// the shortcuts of a long candidate: with 13 or more the display form groups
// only the last twelve, so leading digits print unchanged; with 17 or more the
// words are the range message whatever the digits; with 20 or more, the first
// being non-zero, the amount composer's count of units overflows to 0.
constexpr std::size_t kDigitsKeptForIntegers = 17;
constexpr std::size_t kDigitsKeptForAmounts = 20;

// About what an entry holds besides its number: the words, or the message,
// and the line ends.
constexpr std::size_t kEntryBytesBesideNumber = 72;

// How a byte acts in the scan.
enum ByteClass : unsigned char {
    kEnds, // ends a candidate (a line end, or any other character)
    kStarts, // a digit: starts a candidate or extends one
    kExtends, // a separator that is a number character: extends a candidate
    kStops, // NUL: ends the candidate and the whole text
};

unsigned char u8(char c) { return static_cast<unsigned char>(c); }

// The single byte for a character without a Windows-1252 form: one that is
// neither a separator nor a digit, so that it only ends a candidate.
char nonNumberByte(Separators sep)
{
    for (const char c : { '?', '\x7F', '\x1A' })
        if (c != sep.thousand && c != sep.decimal)
            return c;
    return '?';
}

} // namespace

bool IsNumberChar(char c, Separators sep, BatchPage page)
{
    if (c == sep.decimal && page == BatchPage::Integers)
        return false;
    if (c >= '0' && c <= '9')
        return true;
    return c == sep.thousand || c == sep.decimal;
}

namespace detail {

ScanState::ScanState(Separators sep, BatchPage page)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        unsigned char cls = kEnds;
        if (c == '\0')
            cls = kStops;
        else if (c == '\r' || c == '\n')
            cls = kEnds;
        else if (IsNumberChar(c, sep, page))
            cls = c == sep.thousand || c == sep.decimal ? kExtends : kStarts;
        classes[b] = cls;
    }
}

} // namespace detail

namespace {

// Scans the next piece of text: `piece` receives each run of a candidate's
// bytes (a candidate cut by the end of the piece goes on in the next one), and
// `end` follows the last run of each candidate; a candidate that begins and
// ends within the piece goes to `whole` instead, in one run. A line end ends a
// candidate like any other character that is not a number character; the
// next line starts afresh at its first digit, so separators before it are
// skipped.
template <typename Piece, typename End, typename Whole>
void scan(detail::ScanState& s, std::string_view text, Piece&& piece, End&& end, Whole&& whole)
{
    const char* p = text.data();
    const char* const stop = p + text.size();
    while (p < stop && !s.stopped) {
        bool begun = false;
        if (!s.inCandidate) {
            while (p < stop && s.classes[u8(*p)] != kStarts) {
                if (s.classes[u8(*p)] == kStops) {
                    s.stopped = true;
                    return;
                }
                ++p;
            }
            if (p == stop)
                return;
            s.inCandidate = true;
            s.found = true;
            begun = true;
        }
        const char* run = p;
        while (p < stop && (s.classes[u8(*p)] == kStarts || s.classes[u8(*p)] == kExtends))
            ++p;
        const std::string_view bytes(run, static_cast<std::size_t>(p - run));
        if (p < stop) {
            s.stopped = s.classes[u8(*p)] == kStops;
            ++p;
            s.inCandidate = false;
            if (begun) {
                whole(bytes);
            } else {
                piece(bytes);
                end();
            }
        } else {
            piece(bytes);
        }
    }
}

template <typename End> void finishScan(detail::ScanState& s, End&& end)
{
    if (s.inCandidate) {
        s.inCandidate = false;
        end();
    }
}

} // namespace

CandidateList ScanNumberCandidates(std::string_view text, Separators sep, BatchPage page)
{
    CandidateList list;
    detail::ScanState state(sep, page);
    std::string current;
    auto end = [&] {
        list.candidates.push_back(std::move(current));
        current.clear();
    };
    scan(
        state, text, [&](std::string_view run) { current += run; }, end,
        [&](std::string_view run) { list.candidates.emplace_back(run); });
    finishScan(state, end);
    list.found = state.found;
    return list;
}

BatchTranslator::BatchTranslator(const BatchTarget& target, Separators sep, std::size_t holdLimit,
    Output output, LineEnds lineEnds)
    : m_target(target)
    , m_sep(sep)
    , m_holdLimit(holdLimit)
    , m_settleAt(holdLimit)
    , m_scan(sep, target.page())
    , m_decimalAt(std::string::npos)
{
    m_utf8 = output == Output::Utf8;
    m_lineEnd = lineEnds == LineEnds::Lf ? "\n" : "\r\n";
    m_cp = CodePageForLanguage(target.language->Id);
    if (target.kind != BatchTarget::Kind::Amounts)
        m_writer = std::make_shared<const WordsWriter>(*target.language, target.gender, m_utf8);
    // A thousand separator that is itself a digit makes digits ambiguous.
    m_plainIntegers = target.kind != BatchTarget::Kind::Amounts
        && !(sep.thousand >= '0' && sep.thousand <= '9');
}

void BatchTranslator::feed(std::string_view text, std::string& out)
{
    scan(
        m_scan, text, [&](std::string_view run) { candidateBytes(run, out); },
        [&] { endCandidate(out); }, [&](std::string_view run) { wholeCandidate(run, out); });
}

void BatchTranslator::wholeCandidate(std::string_view run, std::string& out)
{
    // A candidate no longer than a held one is written from where it lies.
    if (m_holdLimit == 0 || run.size() < m_holdLimit) {
        appendEntry(run, out);
        return;
    }
    candidateBytes(run, out);
    endCandidate(out);
}

void BatchTranslator::finish(std::string& out)
{
    finishScan(m_scan, [&] { endCandidate(out); });
}

void BatchTranslator::finishClipboard(std::string& out)
{
    finish(out);
    if (!found())
        out += kNoNumbersMessage;
}

void BatchTranslator::candidateBytes(std::string_view bytes, std::string& out)
{
    if (m_holdLimit == 0) {
        hold(bytes);
        return;
    }
    while (!bytes.empty()) {
        if (m_hold == Hold::Skip)
            return;
        if (m_hold == Hold::Raw) {
            passRaw(bytes, out);
            return;
        }
        const std::size_t n = std::min(bytes.size(), m_holdLimit);
        hold(bytes.substr(0, n));
        bytes.remove_prefix(n);
        if (m_candidate.size() >= m_settleAt) {
            const std::size_t start = out.size();
            settleLongCandidate(out);
            settleEncoding(out, start);
        }
    }
}

void BatchTranslator::hold(std::string_view bytes)
{
    if (m_target.kind == BatchTarget::Kind::Amounts) {
        if (m_decimalAt == std::string::npos) {
            const std::size_t at = bytes.find(m_sep.decimal);
            if (at != std::string_view::npos)
                m_decimalAt = m_candidate.size() + at;
        }
        if (m_decimalAt != std::string::npos) {
            const std::size_t keep = m_decimalAt + 1 + kMaxFractionDigits;
            if (m_candidate.size() >= keep)
                return;
            bytes = bytes.substr(0, keep - m_candidate.size());
        }
    }
    m_candidate += bytes;
}

// A candidate known to be misplaced: its bytes go straight out. An amount's
// whole part ends at its first decimal separator, after which the message
// follows and the rest of the candidate is dropped.
void BatchTranslator::passRaw(std::string_view bytes, std::string& out)
{
    const std::size_t start = out.size();
    if (m_target.kind != BatchTarget::Kind::Amounts) {
        out += bytes;
        settleEncoding(out, start);
        return;
    }
    const std::size_t at = bytes.find(m_sep.decimal);
    out += bytes.substr(0, at);
    if (at != std::string_view::npos) {
        appendMisplaced(out);
        m_hold = Hold::Skip;
    }
    settleEncoding(out, start);
}

void BatchTranslator::appendMisplaced(std::string& out) const
{
    out.append(m_lineEnd).append(kMisplacedThousandSeparator.substr(2));
    out.append(m_lineEnd).append(m_lineEnd);
}

void BatchTranslator::appendLines(std::string& out, std::string_view text) const
{
    if (m_lineEnd == kCrLf) {
        out += text;
        return;
    }
    for (std::size_t at; (at = text.find(kCrLf)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(m_lineEnd);
        text.remove_prefix(at + kCrLf.size());
    }
    out += text;
}

void BatchTranslator::settleEncoding(std::string& out, std::size_t start)
{
    if (!m_utf8)
        return;
    const auto high = std::find_if(out.begin() + std::ptrdiff_t(start), out.end(),
        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high == out.end())
        return;
    const std::size_t from = std::size_t(high - out.begin());
    m_engineBytes.assign(out, from);
    out.resize(from);
    AppendUtf8(out, m_engineBytes, m_cp);
}

void BatchTranslator::endCandidate(std::string& out)
{
    switch (m_hold) {
    case Hold::Whole:
        appendEntry(m_candidate, out);
        break;
    case Hold::Raw:
        // Both pages end a misplaced entry alike.
        appendMisplaced(out);
        break;
    case Hold::Skip:
        break;
    }
    m_candidate.clear();
    m_hold = Hold::Whole;
    m_decimalAt = std::string::npos;
    m_settleAt = m_holdLimit;
}

void BatchTranslator::appendEntry(std::string_view candidate, std::string& out)
{
    if (m_plainIntegers && appendPlainInteger(candidate, out))
        return;
    const std::size_t start = out.size();
    appendEntryBytes(candidate, out);
    settleEncoding(out, start);
}

void BatchTranslator::appendEntryBytes(std::string_view candidate, std::string& out)
{
    const Idioma& lang = *m_target.language;
    if (m_target.kind == BatchTarget::Kind::Amounts) {
        CurrencyResult r = CurrencyToWords(candidate, *m_target.country, lang, m_sep);
        m_formatsDiffer = m_formatsDiffer || r.formatsDiffer;
        appendLines(out, r.text);
        out.append(m_lineEnd).append(m_lineEnd);
        if (m_keepResult)
            m_resultText = std::move(r.text);
        return;
    }
    if (m_target.kind == BatchTarget::Kind::ClipboardIntegers
        && !SeparatorsWellPlaced(candidate, m_sep.thousand)) {
        out += candidate;
        appendMisplaced(out);
        return;
    }
    m_formatsDiffer = AppendDisplayNumber(out, candidate, lang, m_sep) || m_formatsDiffer;
    out += m_lineEnd;
    // The words of the value the candidate reads as, straight from the
    // prepared words (a candidate that does not read as one keeps its message).
    std::int64_t value;
    std::string_view words;
    char buf[WordsWriter::kRoom];
    // (With UTF-8 output the writer's words are UTF-8 already, and this
    // entry is converted as a whole below; such candidates are rare.)
    if (!m_utf8 && detail::ReadValue(candidate, m_sep, value)) {
        words = std::string_view(buf, std::size_t(m_writer->write(buf, value) - buf));
    } else {
        NumberToWords(m_words, candidate, lang, m_target.gender, m_sep);
        words = m_words;
    }
    appendLines(out, words);
    out.append(m_lineEnd).append(m_lineEnd);
    if (m_keepResult) {
        if (!m_resultText)
            m_resultText.emplace();
        m_resultText->assign(words); // reusing its room
    }
}

// The common integer candidate in one pass: at most fifteen digits and the
// thousand separators between them, the last character a digit, and on the
// clipboard every separator where it belongs (three digits after it, before
// the next one or the end). Writes what the general path above writes for it:
// the digits grouped with the language's separator, and the words of their
// value; false, writing nothing, for any other candidate.
bool BatchTranslator::appendPlainInteger(std::string_view candidate, std::string& out)
{
    char digits[15];
    std::size_t n = 0;
    std::int64_t value = 0;
    std::size_t sinceSeparator = 0;
    bool separated = false;
    bool wellPlaced = true;
    for (const char c : candidate) {
        if (c >= '0' && c <= '9') {
            if (n == sizeof digits)
                return false;
            digits[n++] = c;
            value = value * 10 + (c - '0');
            ++sinceSeparator;
        } else {
            // On the Integers page nothing but a digit or the thousand
            // separator is in a candidate.
            wellPlaced = wellPlaced && (!separated || sinceSeparator == 3);
            separated = true;
            sinceSeparator = 0;
        }
    }
    wellPlaced = wellPlaced && (!separated || sinceSeparator == 3);
    if (sinceSeparator == 0
        || (m_target.kind == BatchTarget::Kind::ClipboardIntegers && !wellPlaced))
        return false;

    const char shownSeparator = m_target.language->ThousandSep;
    m_formatsDiffer = m_formatsDiffer || shownSeparator != m_sep.thousand;
    char words[WordsWriter::kRoom];
    const std::size_t wordsLength = std::size_t(m_writer->write(words, value) - words);
    const std::size_t groups = n > 3 ? (n - 1) / 3 : 0;
    const std::size_t start = out.size();
    const std::size_t end = m_lineEnd.size();
    out.resize(start + n + groups + end + wordsLength + 2 * end);
    char* to = out.data() + start;
    std::size_t head = n - 3 * groups;
    to = std::copy_n(digits, head, to);
    for (std::size_t g = 0; g < groups; ++g, head += 3) {
        *to++ = shownSeparator;
        to = std::copy_n(digits + head, 3, to);
    }
    to = std::copy_n(m_lineEnd.data(), end, to);
    to = std::copy_n(words, wordsLength, to);
    to = std::copy_n(m_lineEnd.data(), end, to);
    std::copy_n(m_lineEnd.data(), end, to);
    if (m_keepResult) {
        if (!m_resultText)
            m_resultText.emplace();
        m_resultText->assign(words, wordsLength);
    }
    return true;
}

// Whether the thousand separators held so far can all be well placed for some
// length that the candidate may still reach.
bool BatchTranslator::canStillBePlaced(std::string_view part) const
{
    const char pad = m_sep.thousand == '0' ? '1' : '0';
    std::string padded(part);
    padded.append(3, pad);
    for (std::size_t extra = 0; extra <= 3; ++extra)
        if (SeparatorsWellPlaced(
                std::string_view(padded).substr(0, part.size() + extra), m_sep.thousand))
            return true;
    return false;
}

// Writes out what is already settled of a long candidate, keeping the rest,
// whose entry then gives the remaining bytes. See the constants above.
void BatchTranslator::settleLongCandidate(std::string& out)
{
    const char thousand = m_sep.thousand;
    switch (m_target.kind) {
    case BatchTarget::Kind::ClipboardIntegers: {
        if (!canStillBePlaced(m_candidate)) {
            out += m_candidate;
            m_candidate.clear();
            m_hold = Hold::Raw;
            return;
        }
        // The digits before the first separator print as they stand whether the
        // number turns out well placed or not.
        const std::size_t digits = std::min(m_candidate.find(thousand), m_candidate.size());
        if (digits > kDigitsKeptForIntegers) {
            const std::size_t cut = digits - kDigitsKeptForIntegers;
            out.append(m_candidate, 0, cut);
            m_candidate.erase(0, cut);
        }
        break;
    }
    case BatchTarget::Kind::PaneIntegers: {
        // Without the placement check every separator is dropped: the part
        // before the last seventeen digits prints normalised.
        std::size_t cut = m_candidate.size();
        for (std::size_t seen = 0; cut > 0 && seen < kDigitsKeptForIntegers;)
            if (m_candidate[--cut] != thousand)
                ++seen;
        std::size_t kept = 0;
        for (std::size_t i = cut; i < m_candidate.size(); ++i)
            kept += m_candidate[i] != thousand;
        if (cut > 0 && kept == kDigitsKeptForIntegers) {
            out += StripSeparators(std::string_view(m_candidate).substr(0, cut), m_sep);
            m_candidate.erase(0, cut);
        }
        break;
    }
    case BatchTarget::Kind::Amounts: {
        if (m_decimalAt != std::string::npos)
            break; // the candidate no longer grows
        if (!canStillBePlaced(m_candidate)) {
            out += m_candidate;
            m_candidate.clear();
            m_hold = Hold::Raw;
            return;
        }
        const std::size_t digits = std::min(m_candidate.find(thousand), m_candidate.size());
        if (digits > kDigitsKeptForAmounts) {
            // The kept part must start with a non-zero digit, unless all that
            // goes out is zeros: then the count of units stays what it was.
            const std::size_t last = digits - kDigitsKeptForAmounts;
            std::size_t cut = last;
            while (cut > 0 && m_candidate[cut] == '0')
                --cut;
            if (cut == 0 && m_candidate[0] == '0')
                cut = last;
            out.append(m_candidate, 0, cut);
            m_candidate.erase(0, cut);
        }
        break;
    }
    }
    m_settleAt = std::max(m_holdLimit, 2 * m_candidate.size());
}

BatchResult TranslateBatch(std::string_view text, const BatchTarget& target, Separators sep)
{
    BatchTranslator translator(target, sep, 0);
    translator.m_keepResult = true;
    BatchResult result;
    // Room for the entries up front, from a count of the candidates: growing a
    // text of megabytes step by step costs far more than a second scan.
    std::size_t candidates = 0;
    std::size_t candidateBytes = 0;
    detail::ScanState probe(sep, target.page());
    scan(
        probe, text, [&](std::string_view run) { candidateBytes += run.size(); },
        [&] { ++candidates; },
        [&](std::string_view run) {
            candidateBytes += run.size();
            ++candidates;
        });
    finishScan(probe, [&] { ++candidates; });
    result.paneText.reserve(candidateBytes * 2 + candidates * kEntryBytesBesideNumber);
    translator.feed(text, result.paneText);
    translator.finish(result.paneText);
    result.found = translator.found();
    result.formatsDiffer = translator.m_formatsDiffer;
    result.resultText = std::move(translator.m_resultText);
    return result;
}

BatchResult TranslateClipboard(
    std::optional<std::string_view> clipboard, const BatchTarget& target, Separators sep)
{
    if (!clipboard) {
        BatchResult none;
        none.paneText = kNoTextMessage;
        return none;
    }
    BatchResult result = TranslateBatch(*clipboard, target, sep);
    if (!result.found)
        result.paneText = kNoNumbersMessage;
    return result;
}

std::string ClipboardBytes(std::string_view utf8, Separators sep)
{
    return FromUtf8(utf8, CodePage::Windows1252, nonNumberByte(sep));
}

ClipboardDecoder::ClipboardDecoder(Separators sep)
    : m_replacement(nonNumberByte(sep))
{
}

std::string_view ClipboardDecoder::decode(std::string_view utf8)
{
    std::string_view text = utf8;
    if (!m_pending.empty()) {
        m_pending += utf8;
        text = m_pending;
    }
    // A character may be cut only after a lead byte among the last three; the
    // text from that byte on waits. Any other cut falls between characters as
    // the decoder reads them, since a non-continuation byte always starts one.
    std::size_t cut = text.size();
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const unsigned char b = u8(text[text.size() - back]);
        if ((b & 0xC0) != 0x80) {
            if (b >= 0xC0)
                cut = text.size() - back;
            break;
        }
    }
    m_out = FromUtf8(text.substr(0, cut), CodePage::Windows1252, m_replacement);
    std::string rest(text.substr(cut));
    m_pending = std::move(rest);
    return m_out;
}

std::string_view ClipboardDecoder::finish()
{
    m_out = FromUtf8(m_pending, CodePage::Windows1252, m_replacement);
    m_pending.clear();
    return m_out;
}

} // namespace lq
