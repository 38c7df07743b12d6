// The input field's key filter and the two separator fields, driven by a
// sequence of typed keys, caret moves and field edits.

#include "fuzz_support.h"
#include "input_rules.h"
#include "typed_number.h"

#include <string>

namespace {

// The field as typed with the key filter holds one decimal separator at most,
// and right after a thousand separator went in, neighbouring thousand
// separators stand a multiple of four apart (other keys go in anywhere, so
// they may move separators apart again).
void checkTyped(const std::string& field, lq::Separators sep, bool thousandTyped)
{
    std::size_t previous = std::string::npos;
    std::size_t decimals = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == sep.thousand) {
            if (thousandTyped)
                LQ_CHECK(previous == std::string::npos || (i - previous) % 4 == 0, field);
            previous = i;
        } else if (field[i] == sep.decimal) {
            ++decimals;
        }
    }
    LQ_CHECK(decimals <= 1, field);
}

void checkAtRest(const lq::SeparatorFields& before, std::string_view text, bool thousandField,
    const lq::SeparatorFieldsChange& change)
{
    const lq::SeparatorFields& f = change.fields;
    const std::string shown = std::string(text);
    // Each rule runs at most twice: the thousand rule, the decimal rule, and
    // the thousand rule again when its field held more than one character.
    LQ_CHECK(change.reminders.size() <= 3, shown);
    if ((thousandField ? before.thousandText : before.decimalText) == text) {
        // Nothing changes.
        LQ_CHECK(change.reminders.empty(), shown);
        LQ_CHECK(
            f.thousandText == before.thousandText && f.decimalText == before.decimalText, shown);
        LQ_CHECK(f.separators.thousand == before.separators.thousand
                && f.separators.decimal == before.separators.decimal,
            shown);
        return;
    }
    // The separators in force are what the fields show.
    LQ_CHECK(f.separators.thousand == (f.thousandText.empty() ? ' ' : f.thousandText.front()),
        f.thousandText);
    if (!f.decimalText.empty())
        LQ_CHECK(f.separators.decimal == f.decimalText.front(), f.decimalText);
    LQ_CHECK(f.spaceLabelVisible == (f.thousandText == " "), f.thousandText);
    // A clash that the rules could not resolve asks for a reminder.
    if (change.reminders.empty())
        LQ_CHECK(f.separators.thousand != f.separators.decimal, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    lq::SeparatorFields fields;
    fields.separators = lqfuzz::pickSeparators(in);
    fields.thousandText = std::string(1, fields.separators.thousand);
    fields.decimalText = std::string(1, fields.separators.decimal);
    fields.spaceLabelVisible = fields.thousandText == " ";

    std::string field;
    std::size_t caret = 0;
    for (int step = 0; step < 512 && in.remaining_bytes() > 0; ++step) {
        const lq::Separators sep = fields.separators;
        switch (in.ConsumeIntegral<std::uint8_t>() % 6) {
        case 0:
        case 1:
        case 2: { // type a key
            const char key = in.ConsumeBool()
                ? lqfuzz::pickSeparator(in)
                : static_cast<char>('0' + in.ConsumeIntegral<std::uint8_t>() % 10);
            if (!lq::InputKeyAccepted(field, caret, key, sep))
                break;
            if (key == 8 || key == 3 || key == 22 || key == 24)
                break; // editing keys: the field's own business
            field.insert(std::min(caret, field.size()), 1, key);
            caret = std::min(caret, field.size() - 1) + 1;
            if (sep.thousand != sep.decimal)
                checkTyped(field, sep, key == sep.thousand);
            break;
        }
        case 3: // move the caret, anywhere (even past the end)
            caret = in.ConsumeIntegralInRange<std::size_t>(0, field.size() + 2);
            break;
        case 4: { // the thousand field's text changes
            const std::string text = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 3));
            const lq::SeparatorFieldsChange change = lq::ThousandFieldChange(fields, text);
            checkAtRest(fields, text, true, change);
            fields = change.fields;
            field.clear();
            caret = 0;
            break;
        }
        case 5: { // the decimal field's text changes
            const std::string text = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 3));
            const lq::SeparatorFieldsChange change = lq::DecimalFieldChange(fields, text);
            checkAtRest(fields, text, false, change);
            fields = change.fields;
            field.clear();
            caret = 0;
            break;
        }
        }
    }
    // Converting whatever was typed never fails to give a text.
    const lq::TypedAnswer r
        = lq::ConvertTypedInteger(field, lqfuzz::language(4), lq::Neuter, fields.separators);
    LQ_CHECK(!r.words.empty(), field);
    return 0;
}
