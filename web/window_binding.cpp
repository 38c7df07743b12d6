// The main window's logic for the page: a WindowLogic made, driven and
// deleted from JavaScript, each command's update written to the output buffer
// as JSON (WriteWindowUpdate).

#include "window_binding.h"

#include "binding.h"
#include "codepage.h"
#include "profile_file.h"
#include "settings.h"
#include "window_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using namespace lq;
using lqweb::Input;
using lqweb::Output;
using lqweb::SetOutput;
using lqweb::SetOutputSplit;

namespace {

void appendJsonEngineText(std::string& out, std::string_view bytes, CodePage cp)
{
    lqweb::AppendJsonString(out, ToUtf8(bytes, cp));
}

// `color` as the page shows it: "#rrggbb".
std::string CssColor(PaneColor color)
{
    const PaneColor rgb = RgbOf(color, LightSystemColors());
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return css;
}

// A colour of the page ("#rrggbb" as the number 0xRRGGBB).
PaneColor ColorOf(std::uint32_t rgb)
{
    return PaneColor::rgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
        static_cast<std::uint8_t>(rgb));
}

// The settings file's text, kept by the page in UTF-8, as the file's bytes.
std::string SettingsBytes(std::uint32_t size)
{
    return FromUtf8(Input(size), CodePage::Windows1252, '?');
}

// The pane as the page shows it: its text (UTF-8) is read in the code page
// that the command asks for.
PaneView PaneOf(std::string_view utf8, bool empty)
{
    return { empty, [text = std::string(utf8)](CodePage cp) { return FromUtf8(text, cp, '?'); } };
}

// A change of language or country: the input buffer holds the input
// field's text (its first `fieldSize` bytes), then the pane's.
using ListChange = WindowUpdate (WindowLogic::*)(int, std::string_view, const PaneView&);
void ChangeList(WindowLogic* logic, ListChange change, int index, std::uint32_t size,
    std::uint32_t fieldSize, int paneEmpty)
{
    const std::string_view both = Input(size);
    const std::string field = lqweb::FieldBytes(fieldSize);
    lqweb::WriteWindowUpdate(
        *logic, (logic->*change)(index, field, PaneOf(both.substr(fieldSize), paneEmpty != 0)));
}

} // namespace

void lqweb::AppendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Engine bytes of code page `cp` appended as UTF-8 with the lines ended by
// LF, as a page's text has them: CR LF and a CR alone become LF.
void AppendPaneText(std::string& out, std::string_view bytes, CodePage cp)
{
    out.reserve(out.size() + bytes.size() + bytes.size() / 8);
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t cr = bytes.find('\r', begin);
        const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
        AppendUtf8(out, bytes.substr(begin, end - begin), cp);
        if (end == bytes.size())
            break;
        out += '\n';
        begin = end + 1;
        if (begin < bytes.size() && bytes[begin] == '\n')
            ++begin;
    }
}

void lqweb::WriteWindowUpdate(const WindowLogic& logic, const WindowUpdate& update)
{
    std::string& out = Output();
    out = "{\"pane\":";
    if (update.pane)
        out += update.pane->entries ? "{\"entries\":true}" : "{\"entries\":false}";
    else
        out += "null";
    out += ",\"field\":";
    if (update.field)
        appendJsonEngineText(out, *update.field, CodePage::Windows1252);
    else
        out += "null";
    out += ",\"status\":";
    switch (update.status) {
    case StatusChange::Keep:
        out += "null";
        break;
    case StatusChange::Clear:
        out += "\"\"";
        break;
    case StatusChange::FormatNote:
        appendJsonEngineText(out, kFormatNote, CodePage::Windows1252);
        break;
    }
    out += ",\"reminders\":[";
    for (std::size_t i = 0; i < update.reminders.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJsonEngineText(out, ReminderText(update.reminders[i]), CodePage::Windows1252);
    }
    out += "],\"page\":";
    out += logic.page() == Page::Currency ? "\"currency\"" : "\"integers\"";
    out += ",\"language\":" + std::to_string(logic.languageIndex());
    out += ",\"country\":" + std::to_string(logic.countryIndex());
    out += ",\"gender\":" + std::to_string(logic.genderIndex());
    out += ",\"symbol\":";
    appendJsonEngineText(out, logic.symbol(), CodePage::Windows1252);
    const SeparatorFields& fields = logic.separatorFields();
    out += ",\"thousandField\":";
    appendJsonEngineText(out, fields.thousandText, CodePage::Windows1252);
    out += ",\"decimalField\":";
    appendJsonEngineText(out, fields.decimalText, CodePage::Windows1252);
    out += fields.spaceLabelVisible ? ",\"spaceLabel\":true" : ",\"spaceLabel\":false";
    out += '}';
    SetOutputSplit(out.size());
    if (update.pane)
        AppendPaneText(out, update.pane->text, logic.codePage());
}

std::string lqweb::FieldBytes(std::uint32_t size)
{
    return FromUtf8(Input(size), CodePage::Windows1252, '?');
}

extern "C" {

// The lists' entries as a JSON array of arrays: languages, countries, genders.
EMSCRIPTEN_KEEPALIVE void lq_window_lists()
{
    std::string& out = Output();
    out = "[";
    for (const auto& list : { LanguageList(), CountryList(), GenderList() }) {
        out += out.size() > 1 ? ",[" : "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += ',';
            appendJsonEngineText(out, list[i], CodePage::Windows1252);
        }
        out += ']';
    }
    out += ']';
    SetOutputSplit(out.size());
}

// The texts the page shows outside its forms, as JSON.
EMSCRIPTEN_KEEPALIVE void lq_window_texts()
{
    std::string& out = Output();
    out = "{";
    const std::pair<const char*, std::string> texts[] = {
        { "product", std::string(kProductName) },
        { "reminderCaption", std::string(kReminderCaption) },
        { "translating", std::string(kTranslatingStatus) },
        { "invisibleText", std::string(kInvisibleTextMessage) },
        { "printJobTitle", PrintJobTitle() },
        { "version", VersionText(kProductVersion) },
        { "notice", std::string(kAboutNotice) },
        { "contact", std::string(kContactAddress) },
        { "homePage", std::string(kHomePage) },
        { "licenseFile", std::string(kLicenseFile) },
    };
    for (const auto& [key, text] : texts) {
        if (out.size() > 1)
            out += ',';
        lqweb::AppendJsonString(out, key);
        out += ':';
        appendJsonEngineText(out, text, CodePage::Windows1252);
    }
    out += '}';
    SetOutputSplit(out.size());
}

// A window started with the regional separators and the settings file's text
// (UTF-8, in the input buffer); the output is its first update.
EMSCRIPTEN_KEEPALIVE WindowLogic* lq_window_new(std::uint32_t size, int thousand, int decimal)
{
    auto* logic
        = new WindowLogic(Separators { static_cast<char>(thousand), static_cast<char>(decimal) });
    lqweb::WriteWindowUpdate(*logic, logic->startUp(ProfileFile::fromText(SettingsBytes(size))));
    return logic;
}

EMSCRIPTEN_KEEPALIVE void lq_window_delete(WindowLogic* logic) { delete logic; }

// The window's state as JSON, for a view that runs a command on another
// instance made from the same settings (the page's batch worker) and checks
// that the two agree first: what an empty update shows, and besides the
// records in force, the input separators and the pane's code page.
EMSCRIPTEN_KEEPALIVE void lq_window_state(const WindowLogic* logic)
{
    lqweb::WriteWindowUpdate(*logic, WindowUpdate {});
    std::string& out = Output();
    out.pop_back(); // the update's closing brace
    const Separators sep = logic->inputSeparators();
    out += ",\"separators\":[" + std::to_string(static_cast<unsigned char>(sep.thousand)) + ','
        + std::to_string(static_cast<unsigned char>(sep.decimal)) + ']';
    out += ",\"records\":[" + std::to_string(logic->currentLanguage().Id) + ','
        + std::to_string(logic->currentCurrency().Language) + ','
        + std::to_string(static_cast<int>(logic->currentGender())) + ']';
    out += ",\"codePage\":" + std::to_string(static_cast<int>(logic->codePage())) + '}';
    lqweb::SetOutputSplit(out.size());
}

// Convert with the input field's text (in the input buffer); the output is
// the update.
EMSCRIPTEN_KEEPALIVE void lq_window_convert(WindowLogic* logic, std::uint32_t size)
{
    lqweb::WriteWindowUpdate(*logic, logic->convert(lqweb::FieldBytes(size)));
}

// Whether the key filter lets the character `key` (a Windows-1252 byte) into
// the input field (its text in the input buffer) at `caret`.
EMSCRIPTEN_KEEPALIVE int lq_window_key_accepted(
    const WindowLogic* logic, std::uint32_t size, std::uint32_t caret, int key)
{
    return logic->keyAccepted(lqweb::FieldBytes(size), caret, static_cast<char>(key));
}

// A change of language or country, with the page's field and pane.
EMSCRIPTEN_KEEPALIVE void lq_window_language(
    WindowLogic* logic, int index, std::uint32_t size, std::uint32_t fieldSize, int paneEmpty)
{
    ChangeList(logic, &WindowLogic::languageChanged, index, size, fieldSize, paneEmpty);
}

EMSCRIPTEN_KEEPALIVE void lq_window_country(
    WindowLogic* logic, int index, std::uint32_t size, std::uint32_t fieldSize, int paneEmpty)
{
    ChangeList(logic, &WindowLogic::countryChanged, index, size, fieldSize, paneEmpty);
}

// A change of gender, with the input field's text.
EMSCRIPTEN_KEEPALIVE void lq_window_gender(WindowLogic* logic, int index, std::uint32_t size)
{
    lqweb::WriteWindowUpdate(*logic, logic->genderChanged(index, lqweb::FieldBytes(size)));
}

EMSCRIPTEN_KEEPALIVE void lq_window_page(WindowLogic* logic, int currency)
{
    lqweb::WriteWindowUpdate(
        *logic, logic->pageChanged(currency != 0 ? Page::Currency : Page::Integers));
}

// An edit of a separator field, with the field's whole text.
EMSCRIPTEN_KEEPALIVE void lq_window_thousand_field(WindowLogic* logic, std::uint32_t size)
{
    lqweb::WriteWindowUpdate(*logic, logic->thousandFieldChanged(lqweb::FieldBytes(size)));
}

EMSCRIPTEN_KEEPALIVE void lq_window_decimal_field(WindowLogic* logic, std::uint32_t size)
{
    lqweb::WriteWindowUpdate(*logic, logic->decimalFieldChanged(lqweb::FieldBytes(size)));
}

// Numbers from Clipboard: the clipboard's text (UTF-8) when `hasText`.
EMSCRIPTEN_KEEPALIVE void lq_window_clipboard(WindowLogic* logic, std::uint32_t size, int hasText)
{
    std::optional<std::string> clipboard;
    if (hasText != 0)
        clipboard = std::string(Input(size));
    lqweb::WriteWindowUpdate(*logic, logic->translateClipboard(clipboard));
}

// Save As: the input buffer holds the file's name (its first `nameSize`
// bytes), then the pane's text. The output's first part is the question to
// ask before saving (empty when there is none), the rest the file's bytes.
EMSCRIPTEN_KEEPALIVE void lq_window_save_as(
    const WindowLogic* logic, std::uint32_t size, std::uint32_t nameSize)
{
    const std::string_view both = Input(size);
    const PaneSave save
        = logic->saveAs(both.substr(0, nameSize), both.substr(nameSize), LightSystemColors());
    std::string& out = Output();
    out = save.question;
    out += save.file.bytes;
    SetOutputSplit(save.question.size());
}

// The pane's style as JSON: {"font":{"name","size","bold","italic",
// "underline","strikeOut"},"text":"#rrggbb","background":"#rrggbb"}.
EMSCRIPTEN_KEEPALIVE void lq_window_style(const WindowLogic* logic)
{
    const PaneStyle style = logic->paneStyle();
    std::string& out = Output();
    out = "{\"font\":{\"name\":";
    lqweb::AppendJsonString(out, style.font.name);
    char size[32];
    std::snprintf(size, sizeof size, "%g", style.font.pointSize);
    out += ",\"size\":";
    out += size;
    for (const auto& [key, on] :
        { std::pair { "bold", style.font.bold }, std::pair { "italic", style.font.italic },
            std::pair { "underline", style.font.underline },
            std::pair { "strikeOut", style.font.strikeOut } }) {
        out += ",\"";
        out += key;
        out += on ? "\":true" : "\":false";
    }
    out += "},\"text\":\"" + CssColor(style.text) + "\",\"background\":\""
        + CssColor(style.background) + "\"}";
    SetOutputSplit(out.size());
}

// The Font command: the font's name (UTF-8) in the input buffer, its size in
// points, and its style (1 bold, 2 italic, 4 underline, 8 struck out).
EMSCRIPTEN_KEEPALIVE void lq_window_set_font(
    WindowLogic* logic, std::uint32_t size, double pointSize, int style)
{
    PaneFont font;
    font.name = std::string(Input(size));
    font.pointSize = pointSize;
    font.bold = (style & 1) != 0;
    font.italic = (style & 2) != 0;
    font.underline = (style & 4) != 0;
    font.strikeOut = (style & 8) != 0;
    logic->setPaneFont(font);
}

// The text colour and the background, as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE void lq_window_set_text_color(WindowLogic* logic, std::uint32_t rgb)
{
    logic->setTextColor(ColorOf(rgb));
}

EMSCRIPTEN_KEEPALIVE void lq_window_set_background(WindowLogic* logic, std::uint32_t rgb)
{
    logic->setBackground(ColorOf(rgb));
}

// Whether the pane's text would show in the colour `rgb` (0xRRGGBB) on the
// background in force, or with `background` in its colour on `rgb`.
EMSCRIPTEN_KEEPALIVE int lq_window_text_shows(
    const WindowLogic* logic, std::uint32_t rgb, int background)
{
    return background != 0 ? logic->textShowsOn(ColorOf(rgb), LightSystemColors())
                           : logic->textShowsIn(ColorOf(rgb), LightSystemColors());
}

// The settings file's text with the choices in force: the text that the
// input buffer holds (the one last kept, or none) with every setting written
// into it, so that lines of other programs stay.
EMSCRIPTEN_KEEPALIVE void lq_window_settings(const WindowLogic* logic, std::uint32_t size)
{
    ProfileFile file = ProfileFile::fromText(SettingsBytes(size));
    StoreSettings(file, logic->settings());
    SetOutput(file.text(), CodePage::Windows1252);
}

} // extern "C"
