#pragma once
// The one bridge between the logic's single-byte text (engine bytes in a
// code page: the pane's text, the input field, names, captions, messages of
// a conversion) and the widgets' Unicode text, and the user's regional
// separators as single bytes. Texts that app/ gives in UTF-8 (messages that
// name a file, font names) are QString's own UTF-8.

#include "pane_style.h"
#include "window_logic.h"

#include <QString>

#include <string>
#include <string_view>

class QLocale;

namespace lq {

// Engine bytes as widget text. CR LF, and a CR or an LF alone, become one
// line break.
QString WidgetText(std::string_view bytes, CodePage cp = CodePage::Windows1252);

// A batch's entries as pane text. Each line break (CR LF, CR or LF) becomes
// a line separator, except that the empty line ending every sixteenth entry
// (the number, its words or a message, and the empty line after them), and
// the last one, ends the paragraph: sixteen entries are one paragraph of the
// pane's document instead of forty-eight. The document's cost grows with its
// paragraphs, so a batch of megabytes is shown several times as fast; the
// plain text that the pane gives back (copy, Save As, printing, the
// re-translations) has a line break for each separator, as if the lines were
// paragraphs.
QString PaneEntries(std::string_view bytes, CodePage cp);

// Widget text as engine bytes; a character the code page lacks becomes '?'.
std::string EngineText(const QString& text, CodePage cp = CodePage::Windows1252);
// A pane document's raw text, its paragraphs and lines ended by U+2029 and
// U+2028, as engine bytes with LF line ends.
std::string EnginePaneText(const QString& raw, CodePage cp);

// One character as a Windows-1252 byte; 0 when it has none.
char EngineByte(QChar c);

// One character as a Windows-1252 byte for use as a separator: a no-break or
// narrow no-break space (and any other space) counts as a space; a character
// without a Windows-1252 form gives `fallback`.
char SeparatorByte(QChar c, char fallback);

// The first characters of the locale's group separator and decimal point.
Separators RegionalSeparators(const QLocale& locale);

} // namespace lq
