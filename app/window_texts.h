#pragma once
// The texts the program's windows show besides those of their forms (the
// forms hold their own captions), for every view of the window logic: the
// caption of the reminder boxes and the status bar's texts while a batch is
// made. The program's name and version (product.h, made by the build) come
// with this header: they are the caption of the main window and of its
// message boxes, and the About box shows them. The generator's questions are
// in generator.h; the messages of a conversion come with its result, and the
// format note (kFormatNote) and the reminders' texts (ReminderText) with the
// updates of window_logic.h. The About box's texts and the addresses that
// the Help menu opens are here too.

#include "product.h"

#include <string>
#include <string_view>

namespace lq {

// The separator reminders' boxes.
inline constexpr std::string_view kReminderCaption = "Remember";

// The status bar while a batch is made.
inline constexpr std::string_view kTranslatingStatus = "Translating from Clipboard... Please wait.";
inline constexpr std::string_view kGeneratingStatus = "Generating... Wait a moment, please";

// The colour dialogs' answer to a colour with which the pane's text would not
// show (WindowLogic::textShowsIn, textShowsOn).
inline constexpr std::string_view kInvisibleTextMessage
    = "The text would not show: its colour and the background's are the same. Choose another "
      "colour.";

// The author's address, shown in the About box; its mails are given the
// product's name as their subject.
inline constexpr std::string_view kContactAddress = "lexiquanta@example.org";
inline constexpr std::string_view kHomePage = "https://lexiquanta.example.org/";
// The licence agreement, a text file beside the program.
inline constexpr std::string_view kLicenseFile = "License.txt";
// The About box's one-line notice.
inline constexpr std::string_view kAboutNotice = "\xA9 The Lexiquanta developers";

// "Version: 1.2  Build: 1.9" for the dotted version "1.2.1.9"; a part that is
// missing or not a number counts as 0.
std::string VersionText(std::string_view dottedVersion);

// The print job's title: "Printing Lexiquanta".
std::string PrintJobTitle();

} // namespace lq
