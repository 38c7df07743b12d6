#pragma once
// How the output pane looks: the code page its text is shown in, its font and
// its two colours. The settings file and RTF keep these as Windows font
// character sets and colour values; the conversions to and from those
// numbers live here, and are used only where those files are read and written.
// The code pages and their conversions to Unicode (codepage.h) come with this
// header: a view shows the logic's text through them.

#include "codepage.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace lq {

// ---- Character sets

// The Windows font character set that shows Windows-1250 (East European,
// Hungarian words); every other character set shows Windows-1252.
inline constexpr int kEastEuropeCharset = 238;
inline constexpr int kAnsiCharset = 0;

CodePage CodePageForCharset(int charset);
int CharsetForCodePage(CodePage cp);

// The code page the pane's text is shown in: its character set's, but
// Esperanto's own where Esperanto's words are shown with the ANSI character
// set, which has no u with breve.
CodePage PaneCodePage(int charset, std::uint8_t language);

// ---- Colours

// A colour of the pane: an RGB colour, or one of the desktop's system colours
// (the text or the background of a window...), which the view resolves with
// its palette, so that the pane follows the desktop's theme.
struct PaneColor {
    enum class Kind : std::uint8_t { Rgb, System };
    Kind kind = Kind::Rgb;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Kind::System: the index of a Windows system colour (5 window, 8 window text).
    std::uint8_t systemIndex = 0;

    static constexpr PaneColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return { Kind::Rgb, r, g, b, 0 };
    }
    static constexpr PaneColor system(std::uint8_t index)
    {
        return { Kind::System, 0, 0, 0, index };
    }
    bool operator==(const PaneColor&) const = default;
};

inline constexpr PaneColor kWindowColor = PaneColor::system(5);
inline constexpr PaneColor kWindowTextColor = PaneColor::system(8);
// The system colours have the indexes 0 to kSystemColorCount - 1.
inline constexpr std::uint8_t kSystemColorCount = 31;

// A colour value of the settings file: 0x00BBGGRR, or 0x80000000 plus the
// index of a system colour.
PaneColor PaneColorFromValue(std::uint32_t value);
std::uint32_t ColorValueOf(PaneColor color);
// Whether `value` is one of those: an RGB colour with nothing above its blue
// byte, or a system colour with a known index.
bool IsColorValue(std::uint32_t value);

// The colours the desktop shows for the system colours, index by index, as
// RGB colours: how a view's palette resolves them.
using SystemColors = std::array<PaneColor, kSystemColorCount>;

// The palette of a view without a desktop theme to follow (the web page, the
// tools): the window white and every other system colour black.
SystemColors LightSystemColors();

// `color` as an RGB colour: a system colour as `desktop` shows it (one with
// an unknown index as the window text).
PaneColor RgbOf(PaneColor color, const SystemColors& desktop);

// Whether text in `text` would be invisible on `background`: the same
// system colour, or two colours that differ by no more than a few steps in
// each of red, green and blue once a system colour among them is resolved as
// `desktop` shows it (white text chosen on the window colour of a light
// desktop is invisible).
bool Indistinguishable(PaneColor text, PaneColor background, const SystemColors& desktop);

// The contrast ratio of two RGB colours as WCAG 2 defines it, from 1 (the
// same colour) to 21 (black on white); text reads well from 4.5 on.
double ContrastRatio(PaneColor a, PaneColor b);
inline constexpr double kReadableContrast = 4.5;

// Of `candidates` (RGB colours), the first that reads well on `background`;
// black or white, whichever reads better, when none does.
PaneColor ReadableOn(PaneColor background, std::initializer_list<PaneColor> candidates);

// The colours the pane shows for its text and background, as RGB colours:
// each as `desktop` shows it, except for a pair of one chosen colour and one
// of the theme's that the theme makes hard to read (a colour chosen on a
// light desktop, now on a dark one): the theme's colour is then shown as a
// light desktop shows it, where the other was chosen, when that reads better.
struct ShownColors {
    PaneColor text;
    PaneColor background;
};
ShownColors ShownPaneColors(PaneColor text, PaneColor background, const SystemColors& desktop);

// ---- Font

struct PaneFont {
    std::string name = "Arial"; // UTF-8
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const PaneFont&) const = default;
};

struct PaneStyle {
    PaneFont font;
    PaneColor text = kWindowTextColor;
    PaneColor background = kWindowColor;

    bool operator==(const PaneStyle&) const = default;
};

} // namespace lq
