#include "batch.h"

#include "codepage.h"
#include "digits.h"
#include "typed_number.h"
#include "words_writer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace lq {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// About what an entry holds besides its number: the words, or the message,
// and the line ends.
constexpr std::size_t kEntryBytesBesideNumber = 72;

// The most digits of a value, leading zeros not counted.
constexpr int kMaxDigits = 15;

// How a byte acts in the scan.
enum ByteClass : unsigned char {
    kOther, // ends a candidate
    kDigit, // starts a candidate or extends one
    kSeparator, // a thousand or decimal separator: in a candidate only before a digit
    kLineEnd, // CR or LF: ends a candidate, and begins a line
    kNul, // ends the candidate and the whole text
    kMinus, // "-": at the start of a line in the pane, a sign
};

unsigned char u8(char c) { return static_cast<unsigned char>(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The byte classes for the separators and the NUL rule; with `signs`, "-"
// (when it is no separator) may be a sign.
void classify(unsigned char (&classes)[256], Separators sep, NulByte nul, bool signs)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        unsigned char cls = kOther;
        if (isDigit(c))
            cls = kDigit;
        else if (c == '\0')
            cls = nul == NulByte::EndsText ? kNul : kOther;
        else if (c == '\r' || c == '\n')
            cls = kLineEnd;
        else if (c == sep.thousand || c == sep.decimal)
            cls = kSeparator;
        else if (c == '-' && signs)
            cls = kMinus;
        classes[b] = cls;
    }
}

// The single byte for a character without a Windows-1252 form: one that is
// neither a separator nor a digit, so that it only ends a candidate.
char nonNumberByte(Separators sep)
{
    for (const char c : { '?', '\x7F', '\x1A' })
        if (c != sep.thousand && c != sep.decimal)
            return c;
    return '?';
}

// A letter or a digit: a decimal separator right after one is punctuation
// ("No.5"), not the start of a fraction. Windows-1252's letters are the
// bytes from 0xC0 (× and ÷ among them) and a few below.
bool isWordByte(char c)
{
    const unsigned char b = u8(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0
        || b == 0x83 || b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E
        || b == 0x9F || b == 0xAA || b == 0xB5 || b == 0xBA;
}

// Whether a decimal separator `before` a digit begins a number's fraction
// (".50", "$.50"): it stands after a blank, a mark or the start of a line, not
// after a letter, a digit or a separator. `beforeThat` is the byte before it
// (none at the start of the text).
bool beginsAFraction(const unsigned char (&classes)[256], Separators sep,
    std::optional<char> before, std::optional<char> beforeThat)
{
    if (!before || *before != sep.decimal || sep.decimal == sep.thousand
        || classes[u8(sep.decimal)] != kSeparator)
        return false;
    return !beforeThat
        || (!isWordByte(*beforeThat) && classes[u8(*beforeThat)] != kSeparator
            && classes[u8(*beforeThat)] != kDigit);
}

// A line of the pane that holds one of the program's messages: every message
// stands in parentheses, and no number or word begins with one.
bool isMessageLine(std::string_view line) { return !line.empty() && line.front() == '('; }

} // namespace

CandidateList ScanNumberCandidates(std::string_view text, Separators sep, NulByte nul)
{
    unsigned char classes[256];
    classify(classes, sep, nul, false);
    CandidateList list;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char cls = classes[u8(text[i])];
        if (cls == kNul)
            break;
        if (cls != kDigit) {
            ++i;
            continue;
        }
        // A digit starts a candidate (or the decimal separator before it that
        // begins a fraction); a separator stays in it only before a digit.
        std::size_t start = i;
        if (i > 0
            && beginsAFraction(
                classes, sep, text[i - 1], i > 1 ? std::optional<char>(text[i - 2]) : std::nullopt))
            --start;
        while (i < text.size()) {
            if (classes[u8(text[i])] == kDigit)
                ++i;
            else if (classes[u8(text[i])] == kSeparator && i + 1 < text.size()
                && classes[u8(text[i + 1])] == kDigit)
                i += 2;
            else
                break;
        }
        list.candidates.emplace_back(text.substr(start, i - start));
    }
    list.found = !list.candidates.empty();
    return list;
}

// ---- What is known of a long candidate

void BatchTranslator::Verdict::take(std::string_view bytes, Separators sep)
{
    for (const char c : bytes) {
        if (isDigit(c)) {
            if (inFraction) {
                ++fractionDigits;
                fractionNonZero = fractionNonZero || c != '0';
            } else {
                if (significant > 0 || c != '0')
                    significant = std::min(significant + 1, kMaxDigits + 1);
                if (group >= 0)
                    group = (group + 1) % 4;
            }
        } else if (c == sep.thousand) {
            // With equal separators the character is a thousand separator.
            if (inFraction) {
                invalid = true;
            } else {
                // A group after a separator must come to three digits, or to
                // a multiple of four more (the placement rule).
                misplaced = misplaced || (group >= 0 && group != 3);
                group = 0;
            }
        } else if (c == sep.decimal) {
            if (inFraction)
                invalid = true;
            else
                endWhole();
            inFraction = true;
        }
        // Otherwise the sign, which only begins a candidate.
    }
}

void BatchTranslator::Verdict::endWhole() { misplaced = misplaced || (group >= 0 && group != 3); }

TypedError BatchTranslator::Verdict::error(bool amounts, int subunitDigits) const
{
    // The strict reader's order: the placement, the characters, the range,
    // then the fraction.
    if (misplaced || (!inFraction && group >= 0 && group != 3))
        return TypedError::MisplacedThousandSeparator;
    if (invalid)
        return TypedError::NotValidInteger;
    if (significant > kMaxDigits)
        return TypedError::OutOfRange;
    if (!amounts && fractionNonZero)
        return TypedError::NotValidInteger;
    if (amounts && fractionDigits > static_cast<std::size_t>(subunitDigits))
        return TypedError::TooManySubunitDigits;
    return TypedError::None;
}

bool BatchTranslator::Verdict::refused(bool amounts, int subunitDigits) const
{
    return misplaced || invalid || significant > kMaxDigits || (!amounts && fractionNonZero)
        || (amounts && fractionDigits > static_cast<std::size_t>(subunitDigits));
}

// ---- The translator

BatchTranslator::BatchTranslator(const BatchTarget& target, Separators sep, std::size_t holdLimit,
    Output output, LineEnds lineEnds, NulByte nul)
{
    if (target.isPane())
        throw std::invalid_argument("the pane is translated whole, by TranslateBatch");
    init(target, sep, holdLimit, output, lineEnds, nul);
}

BatchTranslator::BatchTranslator(Pane, const BatchTarget& target, Separators sep)
{
    m_signs = true;
    init(target, sep, 0, Output::EngineBytes, LineEnds::CrLf, NulByte::EndsNumber);
}

void BatchTranslator::init(const BatchTarget& target, Separators sep, std::size_t holdLimit,
    Output output, LineEnds lineEnds, NulByte nul)
{
    m_target = target;
    m_sep = sep;
    m_holdLimit = holdLimit;
    m_subunitDigits = target.country ? SubunitDigits(*target.country) : 2;
    classify(m_classes, sep, nul, m_signs);
    m_utf8 = output == Output::Utf8;
    m_lineEnd = lineEnds == LineEnds::Lf ? "\n" : "\r\n";
    m_cp = CodePageForLanguage(target.language->Id);
    if (!target.isAmounts())
        m_writer = std::make_shared<const WordsWriter>(*target.language, target.gender, m_utf8);
    // A separator that is itself a digit makes digits ambiguous: such
    // candidates are only ever read whole, by the strict reader.
    m_readWhole = isDigit(sep.thousand) || isDigit(sep.decimal);
}

void BatchTranslator::feed(std::string_view text, std::string& out)
{
    feedBytes(text, out);
    // The last two bytes, for a number that begins in the next piece.
    if (text.size() >= 2) {
        m_before[0] = text[text.size() - 2];
        m_before[1] = text.back();
    } else if (text.size() == 1) {
        m_before[0] = m_before[1];
        m_before[1] = text.back();
    }
}

void BatchTranslator::feedBytes(std::string_view text, std::string& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && !m_stopped) {
        switch (m_state) {
        case State::Outside: {
            unsigned char cls = kOther;
            if (!m_signs) {
                while (p < end && (cls = m_classes[u8(*p)]) != kDigit) {
                    if (cls == kNul) {
                        m_stopped = true;
                        return;
                    }
                    ++p;
                }
            } else {
                while (p < end && (cls = m_classes[u8(*p)]) != kDigit) {
                    if (cls == kNul) {
                        m_stopped = true;
                        return;
                    }
                    ++p;
                    if (cls == kMinus && m_lineStart) {
                        m_state = State::Minus;
                        break;
                    }
                    m_lineStart = cls == kLineEnd;
                }
            }
            if (p == end || m_state == State::Minus)
                break;
            begin();
            m_state = State::Number;
            // A decimal separator that begins a fraction: its number begins
            // with it (".50" is half a unit).
            {
                const std::size_t at = std::size_t(p - text.data());
                const std::optional<char> before = at > 0 ? text[at - 1] : m_before[1];
                const std::optional<char> beforeThat = at > 1 ? text[at - 2]
                    : at == 1                                 ? m_before[1]
                                                              : m_before[0];
                if (beginsAFraction(m_classes, m_sep, before, beforeThat))
                    take(std::string_view(&m_sep.decimal, 1), out);
            }
            [[fallthrough]];
        }
        case State::Number: {
            // The candidate's bytes in this piece: digits, and separators
            // that a digit follows.
            const char* const start = p;
            for (;;) {
                while (p < end && m_classes[u8(*p)] == kDigit)
                    ++p;
                if (end - p > 1 && m_classes[u8(p[0])] == kSeparator
                    && m_classes[u8(p[1])] == kDigit)
                    p += 2;
                else
                    break;
            }
            const std::string_view bytes(start, std::size_t(p - start));
            if (p == end) {
                take(bytes, out); // the piece ends within the candidate
                break;
            }
            if (end - p == 1 && m_classes[u8(*p)] == kSeparator) {
                // Whether the piece's last byte belongs waits for the next.
                take(bytes, out);
                m_separator = *p++;
                m_state = State::Separator;
                break;
            }
            // The candidate ends here; the byte that ends it is looked at
            // again. One that began and ended in this piece, and is short, is
            // written from where it lies.
            if (m_length == 0 && (m_holdLimit == 0 || bytes.size() <= m_holdLimit)) {
                appendEntry(bytes, out);
                m_state = State::Outside;
            } else {
                take(bytes, out);
                endCandidate(out);
            }
            break;
        }
        case State::Separator:
            if (m_classes[u8(*p)] == kDigit) {
                take(std::string_view(&m_separator, 1), out);
                m_state = State::Number;
            } else {
                // Not followed by a digit: the separator ends the number as a
                // blank or a punctuation mark would, and is none of it.
                endCandidate(out);
            }
            break;
        case State::Minus:
            m_lineStart = false;
            m_state = State::Outside;
            if (m_classes[u8(*p)] == kDigit) {
                begin();
                take("-", out);
                m_state = State::Number;
            }
            break;
        }
    }
}

void BatchTranslator::finish(std::string& out)
{
    if (m_state == State::Number || m_state == State::Separator)
        endCandidate(out);
    m_state = State::Outside;
}

void BatchTranslator::finishClipboard(std::string& out)
{
    finish(out);
    if (!found())
        out += kNoNumbersMessage;
}

void BatchTranslator::begin()
{
    m_found = true;
    m_lineStart = false;
    m_candidate.clear();
    m_length = 0;
    m_hold = Hold::Whole;
    m_live = false;
    m_verdict = {};
}

void BatchTranslator::take(std::string_view bytes, std::string& out)
{
    m_length += bytes.size();
    if (m_hold == Hold::Raw) {
        m_verdict.take(bytes, m_sep);
        const std::size_t start = out.size();
        out += bytes;
        settleEncoding(out, start);
        return;
    }
    m_candidate += bytes;
    if (m_live) {
        m_verdict.take(bytes, m_sep);
    } else if (m_holdLimit != 0 && !m_readWhole && m_candidate.size() > m_holdLimit) {
        // A long candidate: from now on what is known of it is kept as its
        // bytes go by.
        m_live = true;
        m_verdict.take(m_candidate, m_sep);
    }
    if (m_live
        && (m_length > kMaxTypedLength
            || m_verdict.refused(m_target.isAmounts(), m_subunitDigits))) {
        // Refused whatever follows: it is echoed as found, so its bytes go
        // out as they come.
        const std::size_t start = out.size();
        out += m_candidate;
        settleEncoding(out, start);
        m_candidate.clear();
        m_hold = Hold::Raw;
    }
}

void BatchTranslator::endCandidate(std::string& out)
{
    m_state = State::Outside;
    if (m_hold == Hold::Raw) {
        appendRefusal(out,
            m_length > kMaxTypedLength ? TypedError::OutOfRange
                                       : m_verdict.error(m_target.isAmounts(), m_subunitDigits));
    } else {
        appendEntry(m_candidate, out);
    }
    m_candidate.clear();
    m_hold = Hold::Whole;
    m_live = false;
}

void BatchTranslator::appendRefusal(std::string& out, TypedError error)
{
    out.append(m_lineEnd).append(TypedErrorMessage(error, m_subunitDigits));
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

void BatchTranslator::appendEntry(std::string_view candidate, std::string& out)
{
    const bool amounts = m_target.isAmounts();
    const std::size_t start = out.size();
    if (!m_readWhole) {
        if (!amounts && appendPlainInteger(candidate, out))
            return;
        // A refused candidate in one pass, without the reader's copies: the
        // verdict over its bytes is the reader's.
        Verdict verdict;
        verdict.take(candidate, m_sep);
        const TypedError error = candidate.size() > kMaxTypedLength
            ? TypedError::OutOfRange
            : verdict.error(amounts, m_subunitDigits);
        if (error != TypedError::None) {
            out += candidate;
            appendRefusal(out, error);
            settleEncoding(out, start);
            if (m_keepResult && amounts)
                m_resultText
                    = std::string(candidate) + "\r\n" + TypedErrorMessage(error, m_subunitDigits);
            return;
        }
    }
    appendEntryBytes(candidate, out);
    settleEncoding(out, start);
}

void BatchTranslator::appendEntryBytes(std::string_view candidate, std::string& out)
{
    const Idioma& lang = *m_target.language;
    const bool amounts = m_target.isAmounts();
    TypedAnswer answer = amounts ? ConvertTypedAmount(candidate, *m_target.country, lang, m_sep)
                                 : ConvertTypedInteger(candidate, lang, m_target.gender, m_sep);
    out.append(answer.echo).append(m_lineEnd);
    appendLines(out, answer.words);
    out.append(m_lineEnd).append(m_lineEnd);
    m_formatsDiffer = m_formatsDiffer || answer.formatsDiffer;
    if (!m_keepResult)
        return;
    // An amount's result is its two lines, a refusal's too; an integer's is
    // its words, and a refused integer leaves it as it was.
    if (amounts)
        m_resultText = answer.echo + "\r\n" + answer.words;
    else if (answer.ok())
        m_resultText = std::move(answer.words);
}

// The common integer candidate in one pass: digits and thousand separators,
// each separator followed by three digits, at most fifteen digits from the
// first non-zero one. Writes what the strict reader gives for it: the digits
// without leading zeros grouped with the language's separator, and the words
// of their value; false, writing nothing, for any other candidate.
bool BatchTranslator::appendPlainInteger(std::string_view candidate, std::string& out)
{
    if (candidate.size() > kMaxTypedLength)
        return false;
    char digits[kMaxDigits];
    std::size_t n = 0;
    std::int64_t value = 0;
    int sinceSeparator = -1; // digits since the last separator; -1 before the first
    for (const char c : candidate) {
        if (isDigit(c)) {
            if (n == 0 && c == '0') {
                // A leading zero says nothing.
            } else if (n == sizeof digits) {
                return false;
            } else {
                digits[n++] = c;
                value = value * 10 + (c - '0');
            }
            if (sinceSeparator >= 0 && ++sinceSeparator > 3)
                return false;
        } else if (c == m_sep.thousand) {
            if (sinceSeparator >= 0 && sinceSeparator != 3)
                return false;
            sinceSeparator = 0;
        } else {
            return false; // a decimal separator or a sign
        }
    }
    if (sinceSeparator >= 0 && sinceSeparator != 3)
        return false;
    if (n == 0)
        digits[n++] = '0';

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
        m_resultText->assign(words, wordsLength); // reusing its room
    }
    return true;
}

void BatchTranslator::appendKept(std::string_view echo, std::string_view message, std::string& out)
{
    m_found = true;
    if (!echo.empty())
        out.append(echo).append(m_lineEnd);
    out.append(message).append(m_lineEnd).append(m_lineEnd);
}

namespace {

// A rough count of the candidates of a text: the digits that follow a byte
// that is none, for the room of the entries.
std::size_t candidateCount(std::string_view text)
{
    std::size_t count = 0;
    bool inDigits = false;
    for (const char c : text) {
        const bool digit = isDigit(c);
        count += digit && !inDigits;
        inDigits = digit;
    }
    return count;
}

// The next line of `text` from `at` (CR, LF or CR LF ends it); false at the
// end of the text.
bool nextLine(std::string_view text, std::size_t& at, std::string_view& line)
{
    if (at >= text.size())
        return false;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    line = text.substr(at, end - at);
    at = end;
    if (at < text.size())
        at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    return true;
}

} // namespace

BatchResult TranslateBatch(
    std::string_view text, const BatchTarget& target, Separators sep, NulByte nul)
{
    BatchResult result;
    std::string& out = result.paneText;
    // Room for the entries up front: growing a text of megabytes step by step
    // costs far more than counting.
    out.reserve(text.size() * 2 + candidateCount(text) * kEntryBytesBesideNumber);
    if (!target.isPane()) {
        BatchTranslator translator(target, sep, 0, BatchTranslator::Output::EngineBytes,
            BatchTranslator::LineEnds::CrLf, nul);
        translator.m_keepResult = true;
        translator.feed(text, out);
        translator.finish(out);
        result.found = translator.found();
        result.formatsDiffer = translator.m_formatsDiffer;
        result.resultText = std::move(translator.m_resultText);
        return result;
    }

    // The pane: line by line, its messages kept with the line they answer.
    BatchTranslator translator(BatchTranslator::Pane {}, target, sep);
    translator.m_keepResult = true;
    std::size_t at = 0;
    std::string_view line;
    std::string_view next;
    bool more = nextLine(text, at, line);
    while (more) {
        bool hasNext = nextLine(text, at, next);
        if (isMessageLine(line)) {
            translator.appendKept({}, line, out);
        } else if (hasNext && isMessageLine(next) && !TrimControlsAndSpaces(line).empty()) {
            translator.appendKept(line, next, out);
            hasNext = nextLine(text, at, next);
        } else {
            translator.feed(line, out);
            translator.feed("\n", out);
        }
        line = next;
        more = hasNext;
    }
    translator.finish(out);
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
