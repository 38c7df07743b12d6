#pragma once
// The main window: the input field, the Integers and Currency pages, the
// language, country and gender lists, the input-separator fields, the output
// pane and the menus. What the window decides is lq::WindowLogic's; the
// window forwards each of the user's actions to it and shows what it answers.

#include "settings_location.h"
#include "window_logic.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTextDocument;

namespace lq {
class Anchors;
class Announcer;
class BatchRunner;
class SlicedBatch;
class Dialogs;
class PaneCommands;
class RewriteUndo;
} // namespace lq
namespace Ui {
class TFormMain;
}

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // `settings` names the settings file read at the first show, written
    // at every change of a setting and when the window closes; every
    // question to the user goes through `dialogs`; `regional` seeds the input
    // separators, `locale` the language and the country of a first start.
    TFormMain(lq::SettingsFiles settings, lq::Dialogs& dialogs, lq::Separators regional,
        lq::LocaleChoices locale = {}, QWidget* parent = nullptr);
    ~TFormMain() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormShow();
    void StartUp();
    void FormClose();
    void LoadSettings();
    void SaveSettings();
    // Saves the settings at once when a command changed them, before the
    // window shows the change: a program killed after it has kept it.
    void keepSettings();
    void tell(const lq::SettingsSave& saved);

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

    // A batch that a command handed over, into the pane: at once when it is
    // short, else off the window's thread with its progress and Cancel.
    void runBatch(const std::shared_ptr<lq::SlicedBatch>& batch);
    void batchFinished(const std::shared_ptr<lq::SlicedBatch>& batch);
    // Stops the batch that runs: the pane and the choices go back to what
    // they were before its command (Cancel, Escape, Undo).
    void cancelBatch();
    // What becomes of a batch that still runs when another command comes.
    enum class BatchStop {
        Cancel, // as cancelBatch()
        Drop, // the command replaces the pane: the batch stops, the choices stay
        Finish, // the command needs the batch's whole result: it is finished first
    };
    void stopBatch(BatchStop how);
    void stopListBatch();
    void endBatchWidgets();
    void watchPaneDocument();
    QTextDocument* swapPaneDocument(QTextDocument* document);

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

    void buildWidgets();
    void connectHandlers();
    QAction* menuItem(const char* name) const;

    // Shows what a command answered: the pane, the field, the status bar and
    // the reminders; then mirrors the logic's state in the widgets.
    void apply(const lq::WindowUpdate& update);
    // The same, then a conversion or a message that it shows in the pane is
    // told to a screen reader.
    void applyAndTell(const lq::WindowUpdate& update);
    void tellPane();
    // A batch that has ended: how many numbers it translated, or its message.
    void tellBatch(const lq::SlicedBatch& batch);
    // The lists, the page, the symbol and the separator fields as the logic
    // has them.
    void render();
    // Shows the lists and fields of the Integers or the Currency page.
    void showPageControls(bool currency);
    void labelInputField();
    // The colours the window sets itself, each with a partner that reads on
    // it, from the theme in force.
    void applyThemeColors();
    void applyPaneStyle();
    // Replaces the pane's text, wrapped as its longest line needs.
    void setPaneText(const QString& text, std::size_t longestLine);
    // The input field's text and the pane, as a command reads them.
    std::string fieldText() const;
    lq::PaneView paneView() const;
    // A status-bar text shown at once, while the window does not yet return
    // to the event loop.
    void showBusyStatus(std::string_view text);

    std::unique_ptr<Ui::TFormMain> m_ui;
    QMenu* PopupMenu1 = nullptr;
    lq::Anchors* m_anchors = nullptr;
    lq::SettingsFiles m_settingsFiles;
    lq::Dialogs& m_dialogs;
    std::unique_ptr<lq::PaneCommands> m_paneCommands;
    std::unique_ptr<lq::RewriteUndo> m_rewriteUndo;
    lq::BatchRunner* m_batchRunner = nullptr;
    lq::Announcer* m_announcer = nullptr;
    QProgressBar* m_batchProgress = nullptr;
    QPushButton* m_batchCancel = nullptr;
    QShortcut* m_cancelKey = nullptr;
    // The pane's document before a batch that runs, for Cancel; nothing owns it.
    QTextDocument* m_documentBeforeBatch = nullptr;
    lq::WindowLogic m_logic;
    int m_symbolRightEdge = 0;
    bool m_shown = false;
    // Set while the clipboard command runs (its batch included), so that it
    // cannot start again.
    bool ClipboardBusy = false;
};
