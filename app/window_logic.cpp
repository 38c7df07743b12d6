/*
 * Turns the window's commands into WindowUpdate values and keeps the state behind them: the
 * separator fields, the language, country and gender chosen, the page, the settings in force and
 * those last saved, and the settings file. The constructor runs the regional separators through
 * the field rules, and startUp then reads the file. Until startUp, settingsChanged is false. A
 * re-translation of the pane or the clipboard runs at once or comes back as a SlicedBatch. The
 * caller reports that batch's end through batchEnded or its cancelling through batchCancelled, and
 * the choices from before it are kept for the cancel. prepareGenerate is followed by generated or
 * generatorClosed.
 */
#include "window_logic.h"

#include "choices.h"
#include "codepage.h"
#include "digits.h"
#include "file_lock.h"
#include "typed_number.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace lq {

namespace {

bool validIndex(int index, int count) { return index >= 0 && index < count; }

// Names for the indices 0 to count - 1, in that order; a count of 0 or less gives an empty list.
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

WindowLogic::WindowLogic(Separators regional, LocaleChoices locale)
    : m_locale(locale)
{
    // The separator fields receive the regional separators; their rules run.
    m_fields.separators = regional;
    WindowUpdate construction;
    // The fields start from the regional separators but go through the same change functions as
    // the user's edits, so the reminders those rules raise are gathered as for any edit.
    applyFields(ThousandFieldChange(m_fields, std::string(1, regional.thousand)), construction);
    // The decimal text comes from m_fields after the thousand change, not from `regional`, so it
    // is whatever that change left.
    applyFields(
        DecimalFieldChange(m_fields, std::string(1, m_fields.separators.decimal)), construction);
    // A constructor returns no update, so these reminders wait for startUp to hand them out.
    m_pendingReminders = std::move(construction.reminders);
}

// ---- Start and end

WindowUpdate WindowLogic::startUp(
    ProfileFile file, std::filesystem::path fallback, const SystemColors& desktop)
{
    WindowUpdate update;
    update.reminders = std::move(m_pendingReminders);
    // A moved-from vector's contents are unspecified; clearing it keeps a second startUp from
    // delivering the reminders again.
    m_pendingReminders.clear();

    SettingsFile = std::move(file);
    m_settingsFallback = std::move(fallback);
    // The separators in force before the file is applied. Each later LoadSettings in
    // writeSettingsFile reads with these same defaults.
    m_regional = m_fields.separators;
    m_desktop = desktop;
    const Settings read
        = LoadSettings(*SettingsFile, m_regional.thousand, m_regional.decimal, m_locale, desktop);
    m_settings = read;
    // The pane shows one of two code pages; its character set is kept as that one's.
    m_settings.fontCharset = CharsetForCodePage(CodePageForCharset(read.fontCharset));
    // Each field's rule runs as its text is put in, in the file's order.
    applyFields(ThousandFieldChange(m_fields, read.thousandText), update);
    applyFields(DecimalFieldChange(m_fields, read.decimalText), update);

    // A thousand separator saved as a space reads back empty.
    if (m_fields.thousandText.empty())
        applyFields(ThousandFieldChange(m_fields, " "), update);
    // The country goes through LoadCurrency rather than loadCountry, which would also set
    // fontCharset to the currency language's and undo the line above.
    loadLanguage(m_settings.language);
    LoadCurrency(CurrentCurrency, static_cast<std::uint8_t>(m_settings.country));
    CurrentGender = static_cast<Gender>(m_settings.gender);
    // The normalised character set and the separator texts as their rules left them count as
    // saved, so settingsChanged is false right after start even where they differ from the file.
    m_savedSettings = m_settings;
    return update;
}

PaneStyle WindowLogic::paneStyle() const
{
    PaneStyle style;
    // The settings keep the name in Windows-1252; the pane gets UTF-8. The character set is not
    // part of the style.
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
    // Characters that Windows-1252 lacks are stored as '?'. The size is rounded half away from
    // zero and clamped: 10.5 gives 11, 0.3 gives 0 and then 1, 600 gives 512.
    m_settings.fontName = FromUtf8(font.name, CodePage::Windows1252, '?');
    m_settings.fontSize
        = std::clamp(static_cast<int>(std::lround(font.pointSize)), kMinFontSize, kMaxFontSize);
    m_settings.fontBold = font.bold;
    m_settings.fontItalic = font.italic;
    m_settings.fontUnderline = font.underline;
    m_settings.fontStrikeOut = font.strikeOut;
}

void WindowLogic::setTextColor(PaneColor color, const SystemColors& desktop)
{
    // The background stays as the user sees it now.
    setBackground(shownColors(desktop).background);
    setTextColor(color);
}

void WindowLogic::setBackground(PaneColor color, const SystemColors& desktop)
{
    setTextColor(shownColors(desktop).text);
    setBackground(color);
}

ShownColors WindowLogic::shownColors(const SystemColors& desktop) const
{
    const PaneStyle style = paneStyle();
    return ShownPaneColors(style.text, style.background, desktop);
}

// False while no settings file is held: before startUp and after saveSettings.
bool WindowLogic::settingsChanged() const { return SettingsFile && m_settings != m_savedSettings; }

// Writes only when the choices differ from those last read or written.
SettingsSave WindowLogic::saveChangedSettings()
{
    if (!settingsChanged())
        return {};
    return writeSettingsFile();
}

// Writes even when nothing changed, then drops the file, so every later save and settingsChanged
// does nothing.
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
    // If the path cannot be made absolute, it is shown as given.
    return (ec ? path : absolute).string();
}

FileWriteResult SaveMakingFolder(const ProfileFile& file)
{
    // The user's configuration folder may not be there yet.
    std::error_code made;
    // A failure to make the folder is not reported here; the save that follows fails and says so.
    std::filesystem::create_directories(file.path().parent_path(), made);
    return file.save();
}

} // namespace

SettingsSave WindowLogic::writeSettingsFile()
{
    // Another window of the program may have written the file since this
    // one read it: the file is read again under the lock, and only the
    // choices changed here are written over it.
    const FileLock lock(SettingsFile->path());
    ProfileFile disk = ProfileFile::fromFile(SettingsFile->path());
    const Settings onDisk
        = LoadSettings(disk, m_regional.thousand, m_regional.decimal, m_locale, m_desktop);
    // m_savedSettings is the merge's base, so only the choices changed since the last read or
    // write override the file's values.
    StoreSettings(disk, MergedSettings(disk, onDisk, m_settings, m_savedSettings));
    const FileWriteResult saved = SaveMakingFolder(disk);
    // On success the merged file becomes the one held, and the choices in force become the new
    // base.
    if (saved.written()) {
        SettingsFile = std::move(disk);
        m_savedSettings = m_settings;
        return {};
    }
    // Taken before SettingsFile can be replaced below, so the message names the file that failed.
    const std::string failed = ShownPath(SettingsFile->path());
    // A file that was refused rather than failed says why.
    const std::string why
        = saved.status == FileWriteResult::Status::Refused ? "\n" + saved.reason : std::string();
    // Only tried while a fallback is left and it is not the file that just failed. A success
    // clears it, so a later failure there is reported instead of moving again.
    if (!m_settingsFallback.empty() && m_settingsFallback != SettingsFile->path()) {
        const FileLock fallbackLock(m_settingsFallback);
        // The fallback receives the merged text built from the main file; whatever the fallback
        // path held before is not read.
        ProfileFile moved = ProfileFile::fromText(disk.text(), m_settingsFallback);
        if (SaveMakingFolder(moved).written()) {
            SettingsFile = std::move(moved);
            m_settingsFallback.clear();
            m_savedSettings = m_settings;
            return { {},
                "The settings could not be saved in " + failed + ", so they are saved in "
                    + ShownPath(SettingsFile->path()) + " from now on." + why };
        }
    }
    // The first member carries a failure message, the second a notice of the move. After a
    // failure, m_savedSettings stays as it was, so settingsChanged stays true and the next save
    // tries again.
    return { "Unable to write to " + failed + why, {} };
}

// ---- Commands

WindowUpdate WindowLogic::convert(std::string_view field)
{
    WindowUpdate update;
    if (field.empty())
        return update;
    const std::string_view trimmed = TrimControlsAndSpaces(field);
    // The field is given back trimmed of controls and spaces.
    update.field = std::string(trimmed);
    if (m_page == Page::Integers) {
        // On the Integers page the pane always takes ResultText, so a field of blanks leaves the
        // pane empty.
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
    // The echoed input and its words, on two lines joined by CRLF.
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

WindowUpdate WindowLogic::languageChanged(
    int index, std::string_view field, const PaneView& pane, BatchRun run)
{
    WindowUpdate update;
    if (!validIndex(index, kLanguageCount))
        return update;
    // Taken before anything changes, for batchCancelled to restore.
    const ChoicesBeforeBatch before = choicesNow();
    // The pane's numbers were written with the outgoing language's separators.
    const Separators previous { CurrentLanguage.ThousandSep, CurrentLanguage.DecimalSep };
    m_settings.language = index;
    loadLanguage(index);
    // The pane's character set follows the new language's code page.
    m_settings.fontCharset
        = CharsetForCodePage(CodePageForLanguage(static_cast<std::uint8_t>(index)));

    // With nothing to re-translate, only the state changes.
    if (field.empty() && pane.empty)
        return update;
    ResultText.clear();
    // A field with text is converted again and replaces the pane; the pane's own text is
    // re-translated only when the field is empty.
    if (!field.empty()) {
        convertIntegerInput(field, update);
        update.pane = PaneContent { ResultText };
        return update;
    }
    // The pane's text is fetched through the captured callback only when the batch needs it.
    runBatch([text = pane.text, cp = codePage()] { return text(cp); }, pane.size,
        BatchTarget::paneIntegers(CurrentLanguage, CurrentGender), previous,
        SlicedBatch::Kind::Pane, run, update);
    // Only a sliced batch can be cancelled, so only then is the earlier state kept.
    if (update.batch)
        m_beforeBatch = before;
    return update;
}

// Changes no separators or character set and starts no batch; the pane is rebuilt from the field
// alone.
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

WindowUpdate WindowLogic::countryChanged(
    int index, std::string_view field, const PaneView& pane, BatchRun run)
{
    WindowUpdate update;
    if (!validIndex(index, kCountryCount))
        return update;
    const ChoicesBeforeBatch before = choicesNow();
    // The pane's amounts were written with the outgoing country's separators.
    const Separators previous { CurrentCurrency.ThousandSep, CurrentCurrency.DecimalSep };
    m_settings.country = index;
    // loadCountry also sets the character set to the currency language's code page.
    loadCountry(index);

    if (!field.empty()) {
        convertAmount(field, update);
        return update;
    }
    if (!pane.empty) {
        runBatch([text = pane.text, cp = codePage()] { return text(cp); }, pane.size,
            BatchTarget::paneAmounts(CurrentCurrency, CurrentLanguage), previous,
            SlicedBatch::Kind::Pane, run, update);
        if (update.batch)
            m_beforeBatch = before;
    }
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
    // The Currency page writes words in the currency's language; the Integers page goes back to
    // the list's language and gender.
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
    return keyVerdict(field, caret, key) == KeyVerdict::Accepted;
}

KeyVerdict WindowLogic::keyVerdict(std::string_view field, std::size_t caret, char key) const
{
    return InputKeyVerdict(field, caret, key, m_fields.separators);
}

WindowUpdate WindowLogic::translateClipboard(
    const std::optional<std::string>& clipboard, BatchRun run)
{
    // The optional text is copied into the callback, so the view stays valid after `clipboard` is
    // gone.
    if (!clipboard)
        return translateClipboard(ClipboardView {}, run);
    return translateClipboard(
        ClipboardView { true, [text = *clipboard] { return text; }, clipboard->size() }, run);
}

WindowUpdate WindowLogic::translateClipboard(const ClipboardView& clipboard, BatchRun run)
{
    WindowUpdate update;
    update.field = std::string();
    // The input separators are taken from the fields, not from the country that is loaded below.
    const Separators sep = m_fields.separators;
    // Amounts are written for the country that the list shows.
    const bool amounts = m_page == Page::Currency;
    const ChoicesBeforeBatch before = choicesNow();
    // Reloading the listed country also sets the character set. It is skipped when there is no
    // text to convert.
    if (amounts && clipboard.hasText)
        loadCountry(m_settings.country);
    const BatchTarget target
        = ClipboardTarget(CurrentLanguage, CurrentGender, amounts ? &CurrentCurrency : nullptr);
    // The status bar is cleared when the command ends, so the format note
    // that the entries may call for is not shown.
    if (!clipboard.hasText) {
        showBatch(TranslateClipboard(std::nullopt, target, sep), StatusChange::Clear, update);
        return update;
    }
    // `sep` is captured by value, so the batch reads with the separators in force when it was
    // started.
    runBatch([utf8 = clipboard.utf8, sep] { return ClipboardBytes(utf8(), sep); }, clipboard.size,
        target, sep, SlicedBatch::Kind::Clipboard, run, update);
    if (update.batch)
        m_beforeBatch = before;
    return update;
}

WindowUpdate WindowLogic::batchEnded(const SlicedBatch& batch)
{
    // A batch that ended can no longer be cancelled, so its saved choices are dropped.
    m_beforeBatch.reset();
    WindowUpdate update;
    if (batch.resultText())
        ResultText = *batch.resultText();
    // After a clipboard batch the status is cleared. After a pane batch it shows the format note
    // when the numbers are grouped otherwise, and is kept unchanged when they are not.
    update.status = batch.kind() == SlicedBatch::Kind::Clipboard ? StatusChange::Clear
        : batch.formatsDiffer()                                  ? StatusChange::FormatNote
                                                                 : StatusChange::Keep;
    return update;
}

WindowUpdate WindowLogic::batchCancelled()
{
    WindowUpdate update;
    update.status = StatusChange::Clear;
    // Without a sliced batch started by a change of choice, only the status is cleared.
    if (!m_beforeBatch)
        return update;
    const ChoicesBeforeBatch before = *m_beforeBatch;
    m_beforeBatch.reset();
    m_settings.language = before.language;
    m_settings.country = before.country;
    // Only the current page's choice is loaded again.
    if (m_page == Page::Currency)
        loadCountry(before.country);
    else
        loadLanguage(before.language);
    // Set last, because loadCountry above sets the character set from the currency's language.
    m_settings.fontCharset = before.fontCharset;
    return update;
}

WindowLogic::ChoicesBeforeBatch WindowLogic::choicesNow() const
{
    return { m_settings.language, m_settings.country, m_settings.fontCharset };
}

void WindowLogic::runBatch(std::function<std::string()> text, std::size_t size,
    const BatchTarget& target, Separators sep, SlicedBatch::Kind kind, BatchRun run,
    WindowUpdate& update)
{
    // A sliced run only hands the batch to the caller; no text is read and the pane is left as it
    // is.
    if (run == BatchRun::Sliced) {
        update.batch = std::make_shared<SlicedBatch>(std::move(text), size, target, sep, kind);
        return;
    }
    const std::string bytes = text();
    // A clipboard batch clears the status; a pane batch keeps it, unless showBatch turns that into
    // the format note.
    if (kind == SlicedBatch::Kind::Clipboard)
        showBatch(TranslateClipboard(bytes, target, sep), StatusChange::Clear, update);
    else
        showBatch(TranslateBatch(bytes, target, sep), StatusChange::Keep, update);
}

WindowUpdate WindowLogic::prepareGenerate()
{
    WindowUpdate update;
    // The series is written in words of the Integers page. The page comes to
    // the front without the emptying of a change of page: the pane keeps its
    // text if the dialog is cancelled.
    m_pageBeforeGenerate = m_page;
    // The earlier page is kept so that returnFromGenerator can bring it back.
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
    // Records the current page, so a second return changes nothing.
    m_pageBeforeGenerate = m_page;
}

bool WindowLogic::textShowsIn(PaneColor text, const SystemColors& desktop) const
{
    // Whether a candidate text colour can be told apart from the background as it shows now.
    return !Indistinguishable(text, shownColors(desktop).background, desktop);
}

bool WindowLogic::textShowsOn(PaneColor background, const SystemColors& desktop) const
{
    return !Indistinguishable(shownColors(desktop).text, background, desktop);
}

PaneSave WindowLogic::saveAs(
    std::string_view fileName, std::string_view text, const SystemColors& desktop) const
{
    const PaneStyle style = paneStyle();
    // Esperanto's u with breve has no place in a code page's file: an RTF
    // file keeps it as a Unicode character, a plain text file asks first.
    const CodePage cp = FileCodePage(codePage());
    PaneSave save { PaneFileContents(text, style.font, shownColors(desktop).text, cp,
                        PaneFileFormatFor(fileName)),
        {} };
    // Characters that the code page could not hold make the caller ask the user before the file is
    // written.
    if (save.file.replaced > 0)
        save.question = ReplacedCharactersQuestion(save.file.replaced, cp);
    return save;
}

// ---- State

std::string_view WindowLogic::symbol() const
{
    // strnlen reads at most kSymbolWidth bytes, so the symbol is never longer than its field.
    return { CurrentCurrency.Symbol, ::strnlen(CurrentCurrency.Symbol, kSymbolWidth) };
}

void WindowLogic::loadLanguage(int index)
{
    // An index outside the list leaves the language as it was.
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
    // The settings keep the fields' texts, so the separators are saved as the fields hold them.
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
