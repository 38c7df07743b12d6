#pragma once
// The bridge between the engine's single-byte text and the widgets' Unicode
// text, and the user's regional separators as single bytes.

#include "codepage.h"
#include "numwords.h"

#include <QString>

#include <string>
#include <string_view>

class QLocale;

namespace lq {

// Engine bytes as widget text. CR LF, and a CR alone, become one line break.
QString WidgetText(std::string_view bytes, CodePage cp = CodePage::Windows1252);

// Widget text as engine bytes; a character the code page lacks becomes '?'.
std::string EngineText(const QString& text, CodePage cp = CodePage::Windows1252);

// One of the program's ASCII constants (a caption, a message) as widget text.
QString Latin1Text(std::string_view ascii);

// One character as a Windows-1252 byte for use as a separator: a no-break or
// narrow no-break space (and any other space) counts as a space; a character
// without a Windows-1252 form gives `fallback`.
char SeparatorByte(QChar c, char fallback);

// The first characters of the locale's group separator and decimal point.
Separators RegionalSeparators(const QLocale& locale);

} // namespace lq
