#pragma once
// The main window: the input field, the Integers and Currency pages, the
// language, country and gender lists, the input-separator fields, the output
// pane and the menus.

#include "U_about.h"
#include "idioma.h"
#include "input_rules.h"
#include "numwords.h"
#include "pais.h"
#include "profile_file.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QMenu;

namespace lq {
class Anchors;
struct BatchResult;
class MessageBoxes;
class PaneCommands;
class PaneDialogs;
} // namespace lq
namespace Ui {
class TFormMain;
}

class TFormMain : public QMainWindow {
public:
    // `settingsPath` is the settings file read at the first show and written
    // when the window is destroyed; every message box goes through `boxes`
    // and every file, font, colour and print dialog of the pane through
    // `dialogs`; `regional` seeds the input separators; the Help menu and the
    // About box hand their addresses to `openUrl`.
    TFormMain(const QString& settingsPath, lq::MessageBoxes& boxes, lq::PaneDialogs& dialogs,
        lq::Separators regional, lq::UrlOpener openUrl = lq::OpenWithDesktop,
        QWidget* parent = nullptr);
    ~TFormMain() override;

    // The separators the user types numbers with.
    lq::Separators inputSeparators() const { return InputSeparators.separators; }
    // The pane's font character set: 238 while Hungarian words are shown.
    int paneCharset() const { return charset; }
    const lq::Idioma& currentLanguage() const { return CurrentLanguage; }
    const lq::Pais& currentCurrency() const { return CurrentCurrency; }
    lq::Gender currentGender() const { return CurrentGender; }

    // Replaces the pane's whole text with ResultText.
    void ShowResult();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void StartUp();
    void FormDestroy();
    void LoadSettings();
    void SaveSettings();

    void BitBtn1Click();
    void ComboBox1Change(int index);
    void ComboBox3Change(int index);
    void ComboBox4Change(int index);
    void PageControl1Change(int index);
    bool Edit1KeyPress(char key);
    void Edit2Change();
    void Edit3Change();

    // Translates every number in the clipboard's text into the pane: integers
    // on the Integers page, amounts of the selected country on the Currency page.
    void FromClipboard1Click();
    // Asks for a List or a Random series and writes it into the pane in words.
    void Generate1Click();

    void SaveAs1Click();
    void Print1Click();
    void Open1Click();
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void SelectAll1Click();
    void Edit4Click();
    void PopupMenu1Popup();
    void Font1Click();
    void Background1Click();
    void Licenseagriment1Click();
    void Homepage1Click();
    void about1Click();

    // Translates the numbers shown in the pane again into the new language,
    // reading them with the previous language's separators.
    void RetranslatePane(char thousandSep, char decimalSep);
    // Translates the amounts shown in the pane again for the new country,
    // reading them with the previous country's separators.
    void RetranslateAmounts(char thousandSep, char decimalSep);

    void buildWidgets();
    void connectHandlers();
    bool onIntegersPage() const;
    void convertIntegerInput();
    void convertAmount();
    void loadLanguage(int index);
    void loadCurrency(int index);
    // The country of the list's `index` in force: its record, its language,
    // its symbol and the pane's character set for that language.
    void loadCountry(int index);
    // Shows the lists and fields of the Integers or the Currency page.
    void showPageControls(bool currency);
    // The pane's text as the engine reads it.
    std::string paneBytes() const;
    // Puts a batch's entries into the pane in one assignment.
    void showEntries(std::string_view bytes);
    void showRetranslation(const lq::BatchResult& result);
    // A status-bar text shown at once, while the window does not yet return
    // to the event loop.
    void showBusyStatus(std::string_view text);
    void setCharset(int value);
    void showSymbol();
    void showFormatNote();
    void applySeparatorFields(const lq::SeparatorFieldsChange& change);
    void applyPaneColors();
    // The colour the pane's text is shown in.
    QColor paneText() const;
    void pressDefaultButton();
    QAction* menuItem(const char* name) const;

    std::unique_ptr<Ui::TFormMain> ui;
    QMenu* PopupMenu1 = nullptr;
    lq::Anchors* anchors = nullptr;

    QString settingsPath;
    lq::MessageBoxes& boxes;
    lq::PaneDialogs& dialogs;
    lq::UrlOpener openUrl;
    std::unique_ptr<lq::PaneCommands> paneCommands;
    std::optional<lq::ProfileFile> SettingsFile;

    lq::Idioma CurrentLanguage {};
    lq::Pais CurrentCurrency {};
    lq::Gender CurrentGender = lq::Neuter;
    std::string ResultText;
    lq::SeparatorFields InputSeparators;
    int charset = 0;
    int symbolRightEdge = 0;
    std::uint32_t paneTextColor;
    std::uint32_t paneBackgroundColor;
    bool shown = false;
    // Set while the clipboard command runs, so that it cannot start again.
    bool ClipboardBusy = false;
};
