#include "widget_text.h"

#include <QLocale>

namespace lq {

namespace {

// How the line breaks of engine bytes become widget text.
enum class Breaks : std::uint8_t { Lines, Entries };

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
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            *out++
                = breaks == Breaks::Entries && !afterBreak ? char16_t(QChar::LineSeparator) : u'\n';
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

std::string EngineText(const QString& text, CodePage cp)
{
    return FromUtf8(text.toStdString(), cp, '?');
}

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
