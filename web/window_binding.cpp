// The main window's logic for the page: a WindowLogic made, driven and
// deleted from JavaScript, each command's update written to the output buffer
// as JSON (WriteWindowUpdate).

#include "window_binding.h"

#include "binding.h"
#include "codepage.h"
#include "profile_file.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace lq;
using lqweb::Input;

namespace {

void appendJsonEngineText(std::string& out, std::string_view bytes, CodePage cp)
{
    lqweb::AppendJsonString(out, ToUtf8(bytes, cp));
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

void lqweb::WriteWindowUpdate(const WindowLogic& logic, const WindowUpdate& update)
{
    std::string& out = Output();
    out = "{\"pane\":";
    if (update.pane) {
        out += "{\"text\":";
        appendJsonEngineText(out, update.pane->text, logic.codePage());
        out += update.pane->entries ? ",\"entries\":true}" : ",\"entries\":false}";
    } else {
        out += "null";
    }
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
    out += '}';
    SetOutputSplit(out.size());
}

std::string lqweb::FieldBytes(std::uint32_t size)
{
    return FromUtf8(Input(size), CodePage::Windows1252, '?');
}

extern "C" {

// A window started with the regional separators and the settings file's text
// (in the input buffer); the output is its first update.
EMSCRIPTEN_KEEPALIVE WindowLogic* lq_window_new(std::uint32_t size, int thousand, int decimal)
{
    auto* logic
        = new WindowLogic(Separators { static_cast<char>(thousand), static_cast<char>(decimal) });
    lqweb::WriteWindowUpdate(*logic, logic->startUp(ProfileFile::fromText(Input(size))));
    return logic;
}

EMSCRIPTEN_KEEPALIVE void lq_window_delete(WindowLogic* logic) { delete logic; }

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

} // extern "C"
