#pragma once
// The pane's colours as widget colours: an RGB colour as it is, a system
// colour as the matching colour of the widget palette.

#include "pane_style.h"

#include <QColor>

class QPalette;

namespace lq {

QColor ToQColor(PaneColor color, const QPalette& palette);

// The colours `palette` shows for the system colours, for the logic to write
// them into a file.
SystemColors SystemColorsOf(const QPalette& palette);

// A chosen colour (never a system colour).
PaneColor FromQColor(const QColor& color);

} // namespace lq
