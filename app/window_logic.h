#pragma once
// What the main window decides, as a plain object: the language, country and
// gender in force with their records, the page, the input separators, the
// pane's code page and style, the result text, and the settings file from
// start-up to the end. Each of the user's commands is a method that takes
// what the window shows (the input field's text, the pane's text when it is
// needed) and returns what the window must show instead; the state that the
// window mirrors (list selections, page, symbol, separator fields) is read
// from the object after each command.
//
// The Integers page converts typed integers in the language of the language
// list and the gender of the gender list; the Currency page converts amounts
// for the country of the country list, in that country's language. Both read
// what was typed or pasted strictly, as every front end does
// (typed_number.h). Every conversion replaces the pane's whole text. A change
// of language or country with an empty input field writes the numbers
// already in the pane again, read with the separators they were written with;
// the program's messages there stay as they are.

#include "batch.h"
#include "digits.h"
#include "generator.h"
#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"
#include "pais.h"
#include "pane_file.h"
#include "pane_style.h"
#include "profile_file.h"
#include "series.h"
#include "settings.h"
#include "sliced_batch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

enum class Page : std::uint8_t { Integers, Currency };

// The status bar after a command.
enum class StatusChange : std::uint8_t {
    Keep,
    Clear,
    FormatNote, // kFormatNote: the echoed number uses another thousand separator
};

// A new text for the pane: engine bytes in the logic's code page.
struct PaneContent {
    std::string text;
    // A batch's entries (number, words, empty line each), which the view may
    // lay out as one paragraph each.
    bool entries = false;
};

// How a command that writes a batch into the pane hands it over.
enum class BatchRun : std::uint8_t {
    // Done within the command: its entries are WindowUpdate::pane.
    Whole,
    // Handed over in WindowUpdate::batch, for the view to run a slice at a
    // time while it goes on answering the user; the view then calls
    // batchEnded(), or batchCancelled() when the user stops it.
    Sliced,
};

// What the window must show after a command. Empty members leave their
// widget as it is.
struct WindowUpdate {
    std::optional<PaneContent> pane;
    // A batch whose entries become the pane's whole text (BatchRun::Sliced).
    std::shared_ptr<SlicedBatch> batch;
    // The input field's new text (engine bytes).
    std::optional<std::string> field;
    StatusChange status = StatusChange::Keep;
    // Separator reminders to show, in order, in message boxes.
    std::vector<Reminder> reminders;
};

// What became of a save of the settings file.
struct SettingsSave {
    // "Unable to write to <path>" when the settings could be saved nowhere.
    std::string error;
    // Said once: the settings file could not be written where it was read,
    // and the settings are kept in the fallback file from now on.
    std::string notice;

    bool operator==(const SettingsSave&) const = default;
};

// The pane as a command finds it. Its text is read only by the commands that
// need it (a re-translation), in the code page in force at that moment; for
// a batch run in slices it is read by the batch's first step, which may run
// on another thread.
struct PaneView {
    bool empty = true;
    std::function<std::string(CodePage)> text;
    // The text's length, for a batch's progress until it has read the text.
    std::size_t size = 0;
};

// The clipboard as the clipboard command finds it: whether it holds text,
// and the text (UTF-8), read only by the batch (for a batch run in slices,
// by its first step, which may run on another thread); its length, for the
// batch's progress until then.
struct ClipboardView {
    bool hasText = false;
    std::function<std::string()> utf8;
    std::size_t size = 0;
};

// The entries of the language, country and gender lists, in the order of
// their indexes (engine bytes).
std::vector<std::string_view> LanguageList();
std::vector<std::string_view> CountryList();
std::vector<std::string_view> GenderList();

class WindowLogic {
public:
    // `regional` seeds the two separator fields, whose rules then run;
    // `locale` gives the language and the country of a first start.
    explicit WindowLogic(Separators regional, LocaleChoices locale = {});

    // ---- Start and end

    // The first show: applies the settings read from `file`, which is kept
    // until the end, then builds the records. When `file` cannot be written,
    // the settings go to `fallback` instead (none when empty). `desktop` is
    // how the desktop shows the system colours, against which the pane's
    // colours are checked. The reminders that the separator rules call for
    // (at construction and now) come back.
    WindowUpdate startUp(ProfileFile file, std::filesystem::path fallback = {},
        const SystemColors& desktop = LightSystemColors());

    // Whether the choices differ from those last read or written.
    bool settingsChanged() const;
    // Writes the choices now when they changed since they were last read or
    // written; the file stays for later saves.
    SettingsSave saveChangedSettings();
    // The end: writes the choices into the file kept since start-up and
    // releases it. Nothing to report when saved (or when there was never a
    // start-up). A file that was refused (a link or a file of another user)
    // adds why on a line of its own to what is reported.
    SettingsSave saveSettings();

    // The settings the window would save now.
    const Settings& settings() const { return m_settings; }

    // ---- Commands

    // Convert (Enter or "Convert it") with the input field's text.
    WindowUpdate convert(std::string_view field);
    // The user picks a language, a gender or a country, or shows a page.
    // A change of language or country with an empty input field writes the
    // pane's numbers again, as `run` says.
    WindowUpdate languageChanged(
        int index, std::string_view field, const PaneView& pane, BatchRun run = BatchRun::Whole);
    WindowUpdate genderChanged(int index, std::string_view field);
    WindowUpdate countryChanged(
        int index, std::string_view field, const PaneView& pane, BatchRun run = BatchRun::Whole);
    WindowUpdate pageChanged(Page page);
    // The user edits a separator field.
    WindowUpdate thousandFieldChanged(std::string_view text);
    WindowUpdate decimalFieldChanged(std::string_view text);
    // Whether the key filter lets `key` into the input field, and why not.
    bool keyAccepted(std::string_view field, std::size_t caret, char key) const;
    KeyVerdict keyVerdict(std::string_view field, std::size_t caret, char key) const;

    // Numbers from Clipboard: `clipboard` is the clipboard's text (UTF-8), or
    // nothing when it holds none.
    WindowUpdate translateClipboard(
        const std::optional<std::string>& clipboard, BatchRun run = BatchRun::Whole);
    WindowUpdate translateClipboard(const ClipboardView& clipboard, BatchRun run);

    // A batch handed over by a command has written all its entries into the
    // pane: the result text and the status bar as the whole batch leaves them.
    WindowUpdate batchEnded(const SlicedBatch& batch);
    // The user stopped it: the choices go back to what they were before the
    // command (the view puts the pane's text back), so that the pane's
    // numbers are read with the right separators next time.
    WindowUpdate batchCancelled();
    // It was stopped for a command that replaces the pane: the choices stay.
    void batchDropped() { m_beforeBatch.reset(); }

    // Before the generator dialog: the Integers page in front (the pane
    // keeps its text), the input field emptied, the records of the lists.
    WindowUpdate prepareGenerate();
    // The generator dialog's logic, new for every use: its fields read and
    // its count question grouped with the input separators, its Random
    // series drawn with a seed from the clock.
    GeneratorLogic generator() const;
    // The generated series into the pane, in the words of the Integers page;
    // then the page the generator was called from is in front again.
    WindowUpdate generated(const Series& series, std::uint64_t seed);
    // The generator dialog closed with nothing for the pane (Cancel, or a
    // series written to a file): the page it was called from is in front
    // again, the pane as it was.
    WindowUpdate generatorClosed();

    // Save As of the pane's `text` (UTF-8) under `fileName`: the form that
    // the name's extension calls for, in the pane's font, text colour and
    // code page, a system colour written as `desktop` shows it.
    PaneSave saveAs(
        std::string_view fileName, std::string_view text, const SystemColors& desktop) const;

    // The Font and Background commands.
    void setPaneFont(const PaneFont& font);
    // Whether the pane's text would show in `text` on the background in
    // force, or in its colour on `background`, both as `desktop` shows
    // them: the colour dialogs refuse a colour with which it would not
    // (kInvisibleTextMessage).
    bool textShowsIn(PaneColor text, const SystemColors& desktop) const;
    bool textShowsOn(PaneColor background, const SystemColors& desktop) const;
    void setTextColor(PaneColor color) { m_settings.fontColor = ColorValueOf(color); }
    void setBackground(PaneColor color) { m_settings.backgroundColor = ColorValueOf(color); }
    // The same in a view that follows a desktop's theme: a colour chosen
    // while the other one of the pair is the theme's fixes that one at the
    // colour `desktop` shows for it, so that the pair stays as the user saw
    // it on any theme.
    void setTextColor(PaneColor color, const SystemColors& desktop);
    void setBackground(PaneColor color, const SystemColors& desktop);
    // The pane's text and background colours as `desktop` shows them.
    ShownColors shownColors(const SystemColors& desktop) const;

    // ---- State the window mirrors

    Page page() const { return m_page; }
    int languageIndex() const { return m_settings.language; }
    int countryIndex() const { return m_settings.country; }
    int genderIndex() const { return m_settings.gender; }
    // The currency symbol shown beside the input field.
    std::string_view symbol() const;
    const SeparatorFields& separatorFields() const { return m_fields; }
    Separators inputSeparators() const { return m_fields.separators; }
    // The code page the pane's text is shown in.
    CodePage codePage() const { return PaneCodePage(m_settings.fontCharset, CurrentLanguage.Id); }
    PaneStyle paneStyle() const;

    const Idioma& currentLanguage() const { return CurrentLanguage; }
    const Pais& currentCurrency() const { return CurrentCurrency; }
    Gender currentGender() const { return CurrentGender; }
    // The last Integers-page conversion, or the last words of a batch.
    const std::string& resultText() const { return ResultText; }

private:
    void loadLanguage(int index);
    // The country of the list's `index` in force: its record, its language,
    // and the code page of that language.
    void loadCountry(int index);
    void applyFields(const SeparatorFieldsChange& change, WindowUpdate& update);
    // The Integers page's conversion of the field into ResultText.
    void convertIntegerInput(std::string_view field, WindowUpdate& update);
    // The Currency page's conversion of the field into the pane.
    void convertAmount(std::string_view field, WindowUpdate& update);
    void showBatch(BatchResult result, StatusChange status, WindowUpdate& update);
    // The batch over `text` (engine bytes, read by its first step) as `run`
    // says: into `update`'s pane, or handed over in it.
    void runBatch(std::function<std::string()> text, std::size_t size, const BatchTarget& target,
        Separators sep, SlicedBatch::Kind kind, BatchRun run, WindowUpdate& update);

    // The choices that a batch handed over may have to give back.
    struct ChoicesBeforeBatch {
        int language;
        int country;
        int fontCharset;
    };
    ChoicesBeforeBatch choicesNow() const;
    void returnFromGenerator();

    SettingsSave writeSettingsFile();

    Page m_page = Page::Integers;
    // The page in front when the generator was called.
    Page m_pageBeforeGenerate = Page::Integers;
    // The choices in force, as the settings file keeps them.
    Settings m_settings;
    // The choices as last read from or written to the file.
    Settings m_savedSettings;
    Idioma CurrentLanguage {};
    Pais CurrentCurrency {};
    Gender CurrentGender = Neuter;
    std::string ResultText;
    SeparatorFields m_fields;
    LocaleChoices m_locale;
    // What a settings file is read with besides its text: the separators in
    // force before it is applied, and how the desktop shows system colours.
    Separators m_regional;
    SystemColors m_desktop = LightSystemColors();
    std::optional<ProfileFile> SettingsFile;
    std::filesystem::path m_settingsFallback;
    // The choices before the command whose batch is being run in slices.
    std::optional<ChoicesBeforeBatch> m_beforeBatch;
    // Reminders that the separator rules asked for before the window was shown.
    std::vector<Reminder> m_pendingReminders;
};

} // namespace lq
