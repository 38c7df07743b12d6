#include "window_logic.h"

#include "choices.h"
#include "codepage.h"
#include "digits.h"
#include "typed_number.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace lq {

namespace {

bool validIndex(int index, int count) { return index >= 0 && index < count; }

template <typename Name> std::vector<std::string_view> List(int count, Name name)
{
    std::vector<std::string_view> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(name(i));
    return entries;
}

} // namespace

std::vector<std::string_view> LanguageList()
{
    return List(kLanguageCount, [](int i) { return LanguageName(static_cast<std::uint8_t>(i)); });
}

std::vector<std::string_view> CountryList()
{
    return List(kCountryCount, [](int i) { return CountryName(static_cast<std::uint8_t>(i)); });
}

std::vector<std::string_view> GenderList()
{
    return List(kGenderCount, [](int i) { return GenderName(static_cast<Gender>(i)); });
}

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

WindowUpdate WindowLogic::startUp(ProfileFile file, std::filesystem::path fallback)
{
    WindowUpdate update;
    update.reminders = std::move(m_pendingReminders);
    m_pendingReminders.clear();

    SettingsFile = std::move(file);
    m_settingsFallback = std::move(fallback);
    const Settings read
        = LoadSettings(*SettingsFile, m_fields.separators.thousand, m_fields.separators.decimal);
    m_settings = read;
    // The pane shows one of two code pages; its character set is kept as that one's.
    m_settings.fontCharset = CharsetForCodePage(CodePageForCharset(read.fontCharset));
    // Each field's rule runs as its text is put in, in the file's order.
    applyFields(ThousandFieldChange(m_fields, read.thousandText), update);
    applyFields(DecimalFieldChange(m_fields, read.decimalText), update);

    // A thousand separator saved as a space reads back empty.
    if (m_fields.thousandText.empty())
        applyFields(ThousandFieldChange(m_fields, " "), update);
    loadLanguage(m_settings.language);
    LoadCurrency(CurrentCurrency, static_cast<std::uint8_t>(m_settings.country));
    CurrentGender = static_cast<Gender>(m_settings.gender);
    m_savedSettings = m_settings;
    return update;
}

PaneStyle WindowLogic::paneStyle() const
{
    PaneStyle style;
    style.font.name = ToUtf8(m_settings.fontName, CodePage::Windows1252);
    style.font.pointSize = m_settings.fontSize;
    style.font.bold = m_settings.fontBold;
    style.font.italic = m_settings.fontItalic;
    style.font.underline = m_settings.fontUnderline;
    style.font.strikeOut = m_settings.fontStrikeOut;
    style.text = PaneColorFromValue(m_settings.fontColor);
    style.background = PaneColorFromValue(m_settings.backgroundColor);
    return style;
}

void WindowLogic::setPaneFont(const PaneFont& font)
{
    m_settings.fontName = FromUtf8(font.name, CodePage::Windows1252, '?');
    m_settings.fontSize
        = std::clamp(static_cast<int>(std::lround(font.pointSize)), kMinFontSize, kMaxFontSize);
    m_settings.fontBold = font.bold;
    m_settings.fontItalic = font.italic;
    m_settings.fontUnderline = font.underline;
    m_settings.fontStrikeOut = font.strikeOut;
}

bool WindowLogic::settingsChanged() const { return SettingsFile && m_settings != m_savedSettings; }

SettingsSave WindowLogic::saveChangedSettings()
{
    if (!settingsChanged())
        return {};
    return writeSettingsFile();
}

SettingsSave WindowLogic::saveSettings()
{
    if (!SettingsFile)
        return {};
    SettingsSave result = writeSettingsFile();
    SettingsFile.reset();
    return result;
}

namespace {

// A file's path as the user is told it.
std::string ShownPath(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute).string();
}

FileWriteResult SaveMakingFolder(const ProfileFile& file)
{
    // The user's configuration folder may not be there yet.
    std::error_code made;
    std::filesystem::create_directories(file.path().parent_path(), made);
    return file.save();
}

} // namespace

SettingsSave WindowLogic::writeSettingsFile()
{
    StoreSettings(*SettingsFile, m_settings);
    const FileWriteResult saved = SaveMakingFolder(*SettingsFile);
    if (saved.written()) {
        m_savedSettings = m_settings;
        return {};
    }
    const std::string failed = ShownPath(SettingsFile->path());
    // A file that was refused rather than failed says why.
    const std::string why
        = saved.status == FileWriteResult::Status::Refused ? "\n" + saved.reason : std::string();
    if (!m_settingsFallback.empty() && m_settingsFallback != SettingsFile->path()) {
        ProfileFile moved = ProfileFile::fromText(SettingsFile->text(), m_settingsFallback);
        if (SaveMakingFolder(moved).written()) {
            SettingsFile = std::move(moved);
            m_settingsFallback.clear();
            m_savedSettings = m_settings;
            return { {},
                "The settings could not be saved in " + failed + ", so they are saved in "
                    + ShownPath(SettingsFile->path()) + " from now on." + why };
        }
    }
    return { "Unable to write to " + failed + why, {} };
}

// ---- Commands

WindowUpdate WindowLogic::convert(std::string_view field)
{
    WindowUpdate update;
    if (field.empty())
        return update;
    const std::string_view trimmed = TrimControlsAndSpaces(field);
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
    // An empty field, or one of blanks, converts nothing.
    if (TrimControlsAndSpaces(field).empty())
        return;
    const TypedAnswer answer
        = ConvertTypedInteger(field, CurrentLanguage, CurrentGender, m_fields.separators);
    ResultText = answer.echo + "\r\n" + answer.words;
    if (answer.formatsDiffer)
        update.status = StatusChange::FormatNote;
}

void WindowLogic::convertAmount(std::string_view field, WindowUpdate& update)
{
    // Blanks are no amount: the pane is emptied rather than showing a message.
    if (TrimControlsAndSpaces(field).empty()) {
        update.pane = PaneContent {};
        return;
    }
    const TypedAnswer answer
        = ConvertTypedAmount(field, CurrentCurrency, CurrentLanguage, m_fields.separators);
    if (answer.formatsDiffer)
        update.status = StatusChange::FormatNote;
    update.pane = PaneContent { answer.echo + "\r\n" + answer.words };
}

WindowUpdate WindowLogic::languageChanged(int index, std::string_view field, const PaneView& pane)
{
    WindowUpdate update;
    if (!validIndex(index, kLanguageCount))
        return update;
    // The pane's numbers were written with the outgoing language's separators.
    const Separators previous { CurrentLanguage.ThousandSep, CurrentLanguage.DecimalSep };
    m_settings.language = index;
    loadLanguage(index);
    m_settings.fontCharset
        = CharsetForCodePage(CodePageForLanguage(static_cast<std::uint8_t>(index)));

    if (field.empty() && pane.empty)
        return update;
    ResultText.clear();
    if (!field.empty()) {
        convertIntegerInput(field, update);
        update.pane = PaneContent { ResultText };
        return update;
    }
    showBatch(TranslateBatch(pane.text(codePage()),
                  BatchTarget::paneIntegers(CurrentLanguage, CurrentGender), previous),
        StatusChange::Keep, update);
    return update;
}

WindowUpdate WindowLogic::genderChanged(int index, std::string_view field)
{
    WindowUpdate update;
    if (!validIndex(index, kGenderCount))
        return update;
    m_settings.gender = index;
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
    m_settings.country = index;
    loadCountry(index);

    if (!field.empty()) {
        convertAmount(field, update);
        return update;
    }
    if (!pane.empty)
        showBatch(TranslateBatch(pane.text(codePage()),
                      BatchTarget::paneAmounts(CurrentCurrency, CurrentLanguage), previous),
            StatusChange::Keep, update);
    return update;
}

WindowUpdate WindowLogic::pageChanged(Page page)
{
    WindowUpdate update;
    m_page = page;
    update.field = std::string();
    update.pane = PaneContent {};
    // The note about the emptied pane's numbers goes with them.
    update.status = StatusChange::Clear;
    if (page == Page::Currency) {
        loadLanguage(CurrentCurrency.Language);
    } else {
        loadLanguage(m_settings.language);
        CurrentGender = static_cast<Gender>(m_settings.gender);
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
        loadCountry(m_settings.country);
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
    m_pageBeforeGenerate = m_page;
    m_page = Page::Integers;
    update.field = std::string();
    loadLanguage(m_settings.language);
    CurrentGender = static_cast<Gender>(m_settings.gender);
    return update;
}

GeneratorLogic WindowLogic::generator() const
{
    return GeneratorLogic(m_fields.separators, ClockSeed());
}

WindowUpdate WindowLogic::generated(const Series& series, std::uint64_t seed)
{
    WindowUpdate update;
    update.status = StatusChange::Clear;
    update.pane
        = PaneContent { SeriesPaneText(series, CurrentLanguage, CurrentGender, seed), true };
    returnFromGenerator();
    return update;
}

WindowUpdate WindowLogic::generatorClosed()
{
    returnFromGenerator();
    return {};
}

void WindowLogic::returnFromGenerator()
{
    // The page the generator was called from, as a change of page brings it
    // to the front but without emptying the field and the pane.
    if (m_pageBeforeGenerate == Page::Currency && m_page == Page::Integers) {
        m_page = Page::Currency;
        loadLanguage(CurrentCurrency.Language);
    }
    m_pageBeforeGenerate = m_page;
}

bool WindowLogic::textShowsIn(PaneColor text, const SystemColors& desktop) const
{
    return !Indistinguishable(
        RgbOf(text, desktop), RgbOf(PaneColorFromValue(m_settings.backgroundColor), desktop));
}

bool WindowLogic::textShowsOn(PaneColor background, const SystemColors& desktop) const
{
    return !Indistinguishable(
        RgbOf(PaneColorFromValue(m_settings.fontColor), desktop), RgbOf(background, desktop));
}

PaneSave WindowLogic::saveAs(
    std::string_view fileName, std::string_view text, const SystemColors& desktop) const
{
    const PaneStyle style = paneStyle();
    // Esperanto's u with breve has no place in a code page's file: an RTF
    // file keeps it as a Unicode character, a plain text file asks first.
    const CodePage cp = FileCodePage(codePage());
    PaneSave save { PaneFileContents(text, style.font, RgbOf(style.text, desktop), cp,
                        PaneFileFormatFor(fileName)),
        {} };
    if (save.file.replaced > 0)
        save.question = ReplacedCharactersQuestion(save.file.replaced, cp);
    return save;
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
    m_settings.fontCharset = CharsetForCodePage(CodePageForLanguage(CurrentCurrency.Language));
}

void WindowLogic::applyFields(const SeparatorFieldsChange& change, WindowUpdate& update)
{
    m_fields = change.fields;
    m_settings.thousandText = m_fields.thousandText;
    m_settings.decimalText = m_fields.decimalText;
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
