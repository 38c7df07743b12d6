#pragma once
// The texts the program's windows show besides those of their forms (the
// forms hold their own captions), for every view of the window logic: the
// caption of the reminder boxes and the status bar's texts while a batch is
// made. The program's name and version (product.h, made by the build) come
// with this header: they are the caption of the main window and of its
// message boxes, and the About box shows them. The generator's questions are
// in generator.h; the messages of a conversion come with its result, and the
// format note (kFormatNote) and the reminders' texts (ReminderText) with the
// updates of window_logic.h.

#include "product.h"

#include <string_view>

namespace lq {

// The separator reminders' boxes.
inline constexpr std::string_view kReminderCaption = "Remember";

// The status bar while a batch is made.
inline constexpr std::string_view kTranslatingStatus = "Translating from Clipboard... Please wait.";
inline constexpr std::string_view kGeneratingStatus = "Generating... Wait a moment, please";

} // namespace lq
