#include "window_logic.h"

#include "choices.h"
#include "codepage.h"
#include "currency.h"

#include <cmath>
#include <cstring>
#include <filesystem>

namespace lq {

namespace {

bool validIndex(int index, int count) { return index >= 0 && index < count; }

} // namespace

WindowLogic::WindowLogic(Separators regional)
{
    // The separator fields receive the regional separators; their rules run.
    m_fields.separators = regional;
    WindowUpdate construction;
    applyFields(ThousandFieldChange(m_fields, std::string(1, regional.thousand)), construction);
    applyFields(
        DecimalFieldChange(m_fields, std::string(1, m_fields.separators.decimal)), construction);
    m_pendingReminders = std::move(construction.reminders);
}

// ---- Start and end

WindowUpdate WindowLogic::startUp(ProfileFile file)
{
    WindowUpdate update;
    update.reminders = std::move(m_pendingReminders);
    m_pendingReminders.clear();

    SettingsFile = std::move(file);
    const Settings s
        = LoadSettings(*SettingsFile, m_fields.separators.thousand, m_fields.separators.decimal);
    m_languageIndex = s.language;
    m_countryIndex = s.country;
    m_genderIndex = s.gender;
    m_style.font = PaneFont {};
    m_style.font.name = ToUtf8(s.fontName, CodePage::Windows1252);
    m_style.font.pointSize = s.fontSize;
    m_style.text = PaneColorFromValue(s.fontColor);
    m_codePage = CodePageForCharset(s.fontCharset);
    // Each field's rule runs as its text is put in, in the file's order.
    applyFields(ThousandFieldChange(m_fields, s.thousandText), update);
    applyFields(DecimalFieldChange(m_fields, s.decimalText), update);
    m_style.background = PaneColorFromValue(s.backgroundColor);

    // A thousand separator saved as a space reads back empty.
    if (m_fields.thousandText.empty())
        applyFields(ThousandFieldChange(m_fields, " "), update);
    loadLanguage(m_languageIndex);
    if (validIndex(m_countryIndex, kCountryCount))
        LoadCurrency(CurrentCurrency, static_cast<std::uint8_t>(m_countryIndex));
    CurrentGender = static_cast<Gender>(m_genderIndex);
    return update;
}

Settings WindowLogic::settings() const
{
    Settings s;
    s.language = m_languageIndex;
    s.country = m_countryIndex;
    s.gender = m_genderIndex;
    s.thousandText = m_fields.thousandText;
    s.decimalText = m_fields.decimalText;
    s.fontName = FromUtf8(m_style.font.name, CodePage::Windows1252, '?');
    s.fontSize = static_cast<int>(std::lround(m_style.font.pointSize));
    s.fontColor = ColorValueOf(m_style.text);
    s.fontCharset = CharsetForCodePage(m_codePage);
    s.backgroundColor = ColorValueOf(m_style.background);
    return s;
}

std::string WindowLogic::saveSettings()
{
    if (!SettingsFile)
        return {};
    StoreSettings(*SettingsFile, settings());
    // The user's configuration folder may not be there yet.
    std::error_code made;
    std::filesystem::create_directories(SettingsFile->path().parent_path(), made);
    const FileWriteResult saved = SettingsFile->save();
    std::error_code ec;
    std::filesystem::path shown = std::filesystem::absolute(SettingsFile->path(), ec);
    if (ec)
        shown = SettingsFile->path();
    SettingsFile.reset();
    if (saved.written())
        return {};
    // A file that was refused rather than failed says why.
    if (saved.status == FileWriteResult::Status::Refused)
        return "Unable to write to " + shown.string() + "\n" + saved.reason;
    return "Unable to write to " + shown.string();
}

// ---- Commands

WindowUpdate WindowLogic::convert(std::string_view field)
{
    WindowUpdate update;
    if (field.empty())
        return update;
    const std::string_view trimmed = TrimBlanks(field);
    update.field = std::string(trimmed);
    if (m_page == Page::Integers) {
        ResultText.clear();
        convertIntegerInput(trimmed, update);
        update.pane = PaneContent { ResultText };
    } else {
        convertAmount(trimmed, update);
    }
    return update;
}

void WindowLogic::convertIntegerInput(std::string_view field, WindowUpdate& update)
{
    const std::optional<DisplayNumber> result
        = ConvertIntegerInput(field, CurrentLanguage, CurrentGender, m_fields.separators);
    if (!result)
        return;
    ResultText = result->text;
    if (result->formatsDiffer)
        update.status = StatusChange::FormatNote;
}

void WindowLogic::convertAmount(std::string_view field, WindowUpdate& update)
{
    // Blanks are no amount: the pane is emptied rather than showing zero units.
    if (TrimBlanks(field).empty()) {
        update.pane = PaneContent {};
        return;
    }
    CurrencyResult result
        = CurrencyToWords(field, CurrentCurrency, CurrentLanguage, m_fields.separators);
    CurrentGender = result.gender;
    if (result.formatsDiffer)
        update.status = StatusChange::FormatNote;
    update.pane = PaneContent { std::move(result.text) };
}

WindowUpdate WindowLogic::languageChanged(int index, std::string_view field, const PaneView& pane)
{
    WindowUpdate update;
    if (!validIndex(index, kLanguageCount))
        return update;
    // The pane's numbers were written with the outgoing language's separators.
    const Separators previous { CurrentLanguage.ThousandSep, CurrentLanguage.DecimalSep };
    m_languageIndex = index;
    loadLanguage(index);
    m_codePage = CodePageForLanguage(static_cast<std::uint8_t>(index));

    if (field.empty() && pane.empty)
        return update;
    ResultText.clear();
    if (!field.empty()) {
        convertIntegerInput(field, update);
        update.pane = PaneContent { ResultText };
        return update;
    }
    showBatch(RetranslatePane(pane.text(m_codePage), CurrentLanguage, CurrentGender, previous),
        StatusChange::Keep, update);
    return update;
}

WindowUpdate WindowLogic::genderChanged(int index, std::string_view field)
{
    WindowUpdate update;
    if (!validIndex(index, kGenderCount))
        return update;
    m_genderIndex = index;
    CurrentGender = static_cast<Gender>(index);
    ResultText.clear();
    convertIntegerInput(field, update);
    update.pane = PaneContent { ResultText };
    return update;
}

WindowUpdate WindowLogic::countryChanged(int index, std::string_view field, const PaneView& pane)
{
    WindowUpdate update;
    if (!validIndex(index, kCountryCount))
        return update;
    // The pane's amounts were written with the outgoing country's separators.
    const Separators previous { CurrentCurrency.ThousandSep, CurrentCurrency.DecimalSep };
    m_countryIndex = index;
    loadCountry(index);

    if (!field.empty()) {
        convertAmount(field, update);
        return update;
    }
    if (!pane.empty)
        showBatch(
            RetranslateAmounts(pane.text(m_codePage), CurrentCurrency, CurrentLanguage, previous),
            StatusChange::Keep, update);
    return update;
}

WindowUpdate WindowLogic::pageChanged(Page page)
{
    WindowUpdate update;
    m_page = page;
    update.field = std::string();
    update.pane = PaneContent {};
    if (page == Page::Currency) {
        loadLanguage(CurrentCurrency.Language);
    } else {
        loadLanguage(m_languageIndex);
        CurrentGender = static_cast<Gender>(m_genderIndex);
    }
    return update;
}

WindowUpdate WindowLogic::thousandFieldChanged(std::string_view text)
{
    WindowUpdate update;
    applyFields(ThousandFieldChange(m_fields, text), update);
    return update;
}

WindowUpdate WindowLogic::decimalFieldChanged(std::string_view text)
{
    WindowUpdate update;
    applyFields(DecimalFieldChange(m_fields, text), update);
    return update;
}

bool WindowLogic::keyAccepted(std::string_view field, std::size_t caret, char key) const
{
    return InputKeyAccepted(field, caret, key, m_fields.separators);
}

WindowUpdate WindowLogic::translateClipboard(const std::optional<std::string>& clipboard)
{
    WindowUpdate update;
    update.field = std::string();
    const Separators sep = m_fields.separators;
    std::optional<std::string> bytes;
    if (clipboard)
        bytes = ClipboardBytes(*clipboard, sep);
    // Amounts are written for the country that the list shows.
    const bool amounts = m_page == Page::Currency;
    if (amounts && bytes)
        loadCountry(m_countryIndex);
    const BatchTarget target
        = ClipboardTarget(CurrentLanguage, CurrentGender, amounts ? &CurrentCurrency : nullptr);
    // The status bar is cleared when the command ends, so the format note
    // that the entries may call for is not shown.
    showBatch(TranslateClipboard(bytes, target, sep), StatusChange::Clear, update);
    return update;
}

WindowUpdate WindowLogic::prepareGenerate()
{
    WindowUpdate update;
    // The series is written in words of the Integers page. The page comes to
    // the front without the emptying of a change of page: the pane keeps its
    // text if the dialog is cancelled.
    m_page = Page::Integers;
    update.field = std::string();
    loadLanguage(m_languageIndex);
    if (validIndex(m_genderIndex, kGenderCount))
        CurrentGender = static_cast<Gender>(m_genderIndex);
    return update;
}

WindowUpdate WindowLogic::generated(const Series& series, std::uint64_t seed)
{
    WindowUpdate update;
    update.status = StatusChange::Clear;
    update.pane
        = PaneContent { SeriesPaneText(series, CurrentLanguage, CurrentGender, seed), true };
    return update;
}

// ---- State

std::string_view WindowLogic::symbol() const
{
    return { CurrentCurrency.Symbol, ::strnlen(CurrentCurrency.Symbol, kSymbolWidth) };
}

void WindowLogic::loadLanguage(int index)
{
    if (validIndex(index, kLanguageCount))
        LoadLanguage(CurrentLanguage, static_cast<std::uint8_t>(index));
}

void WindowLogic::loadCountry(int index)
{
    if (!validIndex(index, kCountryCount))
        return;
    LoadCountry(CurrentCurrency, CurrentLanguage, static_cast<std::uint8_t>(index));
    m_codePage = CodePageForLanguage(CurrentCurrency.Language);
}

void WindowLogic::applyFields(const SeparatorFieldsChange& change, WindowUpdate& update)
{
    m_fields = change.fields;
    update.reminders.insert(
        update.reminders.end(), change.reminders.begin(), change.reminders.end());
}

void WindowLogic::showBatch(BatchResult result, StatusChange status, WindowUpdate& update)
{
    // A re-translated pane keeps the note when its numbers are now grouped
    // otherwise.
    update.status
        = result.formatsDiffer && status == StatusChange::Keep ? StatusChange::FormatNote : status;
    if (result.resultText)
        ResultText = std::move(*result.resultText);
    update.pane = PaneContent { std::move(result.paneText), true };
}

} // namespace lq
