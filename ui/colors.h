#pragma once
// The colour values kept in the settings file, as widget colours. A value is
// either an RGB colour with red in the low byte (0x00BBGGRR) or a system
// colour: 0x80000000 plus the index of a Windows system colour, which takes
// the matching colour of the widget palette.

#include <QColor>

#include <cstdint>

class QPalette;

namespace lq {

QColor ColorFromValue(std::uint32_t value, const QPalette& palette);

// The RGB value of a chosen colour (never a system colour).
std::uint32_t ColorValueOf(const QColor& color);

} // namespace lq
