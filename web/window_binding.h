#pragma once
// The main window's updates for the page, shared by the functions that drive
// a WindowLogic from JavaScript.

#include "window_logic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lqweb {

// `utf8` as a JSON string, quoted and escaped, appended to `out`.
void AppendJsonString(std::string& out, std::string_view utf8);

// `update` into the output buffer: as JSON up to lq_output_split(),
// {"pane":{"entries":…}|null,"field":…|null,"status":null|"…",
//  "reminders":[…],"page":…,"language":…,"country":…,"gender":…,"symbol":…}
// then the pane's new text, if any, in UTF-8 with its lines ended by LF (a
// text of megabytes is read faster so than from JSON). A status of null keeps
// the status bar, "" clears it.
void WriteWindowUpdate(const lq::WindowLogic& logic, const lq::WindowUpdate& update);

// A widget's text (UTF-8, the input buffer's first `size` bytes) as the
// engine's bytes; a character without a byte becomes '?', as in the desktop's
// widgets.
std::string FieldBytes(std::uint32_t size);

} // namespace lqweb
