#include "widget_text.h"

#include <QLocale>

namespace lq {

namespace {

// How the line breaks of engine bytes become widget text.
enum class Breaks : std::uint8_t { Lines, Entries };

// Entries that make one paragraph of the pane's document. The document's
// cost grows with its paragraphs (a new one now and then copies the table of
// all of them), so a batch of millions of entries is shown about twice as
// fast, and never stops for a long moment, with sixteen to a paragraph.
constexpr int kEntriesPerParagraph = 16;

// Engine bytes as widget text in one pass: each byte through the code page's
// table, each line break (CR LF, CR or LF) as one character.
QString Decoded(std::string_view bytes, CodePage cp, Breaks breaks)
{
    char16_t unicode[256];
    for (int b = 0; b < 256; ++b)
        unicode[b] = static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(b), cp));

    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    bool afterBreak = false;
    int entries = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            // A break after a break ends an entry: every so many entries,
            // and after the last, it ends the paragraph too.
            const bool endsParagraph = breaks == Breaks::Lines
                || (afterBreak && (++entries % kEntriesPerParagraph == 0 || i + 1 == bytes.size()));
            *out++ = endsParagraph ? u'\n' : char16_t(QChar::LineSeparator);
            afterBreak = true;
        } else {
            *out++ = unicode[c];
            afterBreak = false;
        }
    }
    text.truncate(out - begin);
    return text;
}

} // namespace

QString WidgetText(std::string_view bytes, CodePage cp)
{
    return Decoded(bytes, cp, Breaks::Lines);
}

QString PaneEntries(std::string_view bytes, CodePage cp)
{
    return Decoded(bytes, cp, Breaks::Entries);
}

namespace {

// Widget text as engine bytes in one pass, each character through the code
// page ('?' where it has none, a surrogate pair counting as one character);
// with `breaks`, paragraph and line separators become LF.
std::string Encoded(const QString& text, CodePage cp, bool breaks)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += char(c);
            continue;
        }
        if (breaks && (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)) {
            bytes += '\n';
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        const int byte = QChar::isSurrogate(c) ? -1 : FromUnicode(c, cp);
        bytes += byte >= 0 ? char(byte) : '?';
    }
    return bytes;
}

} // namespace

std::string EngineText(const QString& text, CodePage cp) { return Encoded(text, cp, false); }

std::string EnginePaneText(const QString& raw, CodePage cp) { return Encoded(raw, cp, true); }

char EngineByte(QChar c)
{
    const int byte = FromUnicode(c.unicode(), CodePage::Windows1252);
    return byte > 0 ? static_cast<char>(byte) : '\0';
}

char SeparatorByte(QChar c, char fallback)
{
    if (c.isSpace())
        return ' ';
    const char byte = EngineByte(c);
    return byte != '\0' ? byte : fallback;
}

Separators RegionalSeparators(const QLocale& locale)
{
    const Separators defaults;
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    return { group.isEmpty() ? defaults.thousand : SeparatorByte(group.front(), defaults.thousand),
        decimal.isEmpty() ? defaults.decimal : SeparatorByte(decimal.front(), defaults.decimal) };
}

} // namespace lq
