#pragma once
// The input layer: the key filter of the input field and the rules of the two
// input-separator fields. Plain functions over explicit inputs: the caller
// passes the user's separators and the fields' texts, and gets back texts and
// flags that the window applies to its widgets. A typed or pasted number is
// read by the engine's strict reader (typed_number.h).

#include "numwords.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

// The texts of the separator reminders.
inline constexpr std::string_view kChangeDecimalReminder = "Change the Decimal separator also";
inline constexpr std::string_view kChangeThousandReminder = "Change the Thousand separator also";

// The key filter of the input field: whether `key`, about to be typed with the
// caret (or the start of the selection) at `caretIndex` (0-based), may go in.
// Backspace, Ctrl+C, Ctrl+V, Ctrl+X, digits, the minus sign and the two
// separators pass; a thousand separator only when, with it inserted at the
// caret, every two neighbouring thousand separators stand a multiple of four
// apart; a decimal separator only when the field holds none yet. A selection
// is not removed for these tests. Pasted text is not filtered.
bool InputKeyAccepted(std::string_view fieldText, std::size_t caretIndex, char key, Separators sep);

// The two one-character fields through which the user sets the separators.
struct SeparatorFields {
    std::string thousandText; // the thousand-separator field
    std::string decimalText; // the decimal-separator field
    Separators separators; // the separators in force
    bool spaceLabelVisible = false; // "(Space)" beside the thousand field
};

enum class Reminder : unsigned char { ChangeDecimal, ChangeThousand };

// The message-box text of a reminder.
std::string_view ReminderText(Reminder reminder);

// The fields at rest after a change, and the reminders to show in order (at
// most three: a change can run both fields' rules, and the thousand rule once
// more when its field held more than one character).
struct SeparatorFieldsChange {
    SeparatorFields fields;
    std::vector<Reminder> reminders;
};

// The thousand field's text becomes `text`. Its first character (a space when
// it is empty) becomes the thousand separator, unless it is a digit or a sign:
// then nothing changes and the field is to show its text from before; if that equals the decimal
// separator, "." and "," swap the decimal separator to the other one and any
// other character asks for a reminder. The decimal field then shows the
// decimal separator, which runs its rule when that changes its text.
// A text equal to the field's current one changes nothing.
SeparatorFieldsChange ThousandFieldChange(const SeparatorFields& before, std::string_view text);

// The decimal field's text becomes `text`. Its first character, if any,
// becomes the decimal separator (an empty field keeps the old one), unless
// it is a digit or a sign, which changes nothing, as above; a clash
// with the thousand separator is resolved as above on the thousand side. The
// thousand field then shows the thousand separator, which runs its rule when
// that changes its text. A text equal to the field's current one changes
// nothing.
SeparatorFieldsChange DecimalFieldChange(const SeparatorFields& before, std::string_view text);

} // namespace lq
