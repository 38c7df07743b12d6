#include "input_rules.h"

#include "digits.h"

#include <algorithm>

namespace lq {

namespace {

constexpr char kBackspace = 8;
constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool InputKeyAccepted(std::string_view fieldText, std::size_t caretIndex, char key, Separators sep)
{
    if (key == kBackspace)
        return true;
    const bool admitted = IsDigit(key) || key == '-' || key == kCtrlC || key == kCtrlV
        || key == kCtrlX || key == sep.thousand || key == sep.decimal;
    if (!admitted)
        return false;

    if (key == sep.thousand) {
        // Neighbouring separators of the text with the key inserted at the caret
        // must stand a multiple of four apart.
        std::string withKey(fieldText);
        withKey.insert(std::min(caretIndex, withKey.size()), 1, key);
        std::size_t previous = std::string::npos;
        for (std::size_t i = 0; i < withKey.size(); ++i) {
            if (withKey[i] != key)
                continue;
            if (previous != std::string::npos && (i - previous) % 4)
                return false;
            previous = i;
        }
        return true;
    }
    if (key == sep.decimal)
        return fieldText.find(key) == std::string_view::npos;
    return true;
}

std::string_view ReminderText(Reminder reminder)
{
    return reminder == Reminder::ChangeDecimal ? kChangeDecimalReminder : kChangeThousandReminder;
}

namespace {

enum class Field { None, Thousand, Decimal };

// The other of "." and ",", or 0 for any other character.
char SwappedSeparator(char c)
{
    if (c == '.')
        return ',';
    if (c == ',')
        return '.';
    return 0;
}

// Runs the rule of the field whose text has just changed, then the rules that
// its own field updates trigger, until both fields are at rest. Each rule
// writes the other field's text to a single character that it has just
// settled, so the chain stops after at most three rules; the bound guards it.
SeparatorFieldsChange RunFieldRules(SeparatorFields fields, Field changed)
{
    SeparatorFieldsChange change;
    Separators& sep = fields.separators;
    for (int runs = 0; changed != Field::None && runs < 8; ++runs) {
        if (changed == Field::Thousand) {
            sep.thousand = fields.thousandText.empty() ? ' ' : fields.thousandText.front();
            fields.spaceLabelVisible = fields.thousandText == " ";
            if (sep.thousand == sep.decimal) {
                if (const char other = SwappedSeparator(sep.decimal))
                    sep.decimal = other;
                else
                    change.reminders.push_back(Reminder::ChangeDecimal);
            }
            const std::string shown(1, sep.decimal);
            changed = fields.decimalText == shown ? Field::None : Field::Decimal;
            fields.decimalText = shown;
        } else {
            if (!fields.decimalText.empty())
                sep.decimal = fields.decimalText.front();
            if (sep.decimal == sep.thousand) {
                if (const char other = SwappedSeparator(sep.thousand))
                    sep.thousand = other;
                else
                    change.reminders.push_back(Reminder::ChangeThousand);
            }
            const std::string shown(1, sep.thousand);
            changed = fields.thousandText == shown ? Field::None : Field::Thousand;
            fields.thousandText = shown;
        }
    }
    change.fields = std::move(fields);
    return change;
}

} // namespace

SeparatorFieldsChange ThousandFieldChange(const SeparatorFields& before, std::string_view text)
{
    // A digit or a sign would make every number typed with it misread.
    if (before.thousandText == text || (!text.empty() && IsDigitOrSign(text.front())))
        return { before, {} };
    SeparatorFields fields = before;
    fields.thousandText = text;
    return RunFieldRules(std::move(fields), Field::Thousand);
}

SeparatorFieldsChange DecimalFieldChange(const SeparatorFields& before, std::string_view text)
{
    if (before.decimalText == text || (!text.empty() && IsDigitOrSign(text.front())))
        return { before, {} };
    SeparatorFields fields = before;
    fields.decimalText = text;
    return RunFieldRules(std::move(fields), Field::Decimal);
}

} // namespace lq
