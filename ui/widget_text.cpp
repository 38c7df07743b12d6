#include "widget_text.h"

#include <QLocale>

namespace lq {

QString WidgetText(std::string_view bytes, CodePage cp)
{
    QString text = QString::fromStdString(ToUtf8(bytes, cp));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string EngineText(const QString& text, CodePage cp)
{
    return FromUtf8(text.toStdString(), cp, '?');
}

QString Latin1Text(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
}

char SeparatorByte(QChar c, char fallback)
{
    if (c.isSpace())
        return ' ';
    const int byte = FromUnicode(c.unicode(), CodePage::Windows1252);
    return byte > 0 ? static_cast<char>(byte) : fallback;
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
