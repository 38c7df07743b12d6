#pragma once
// Every question the program asks the user, and every address it hands to the
// desktop, goes through one interface: message boxes, the save, font, colour
// and print dialogs, and opening a web address, mail address or file. The
// windows take it as a parameter, so tests drive them with a scripted
// implementation and no modal window ever waits.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace lq {

enum class BoxIcon { Information, Question, Warning, Error };
enum class BoxButtons { Ok, YesNo, SaveCancel };
enum class BoxAnswer { Ok, Yes, No, Save, Cancel };

// What a save dialog offers.
struct SaveDialogSetup {
    QStringList nameFilters;
    // For each filter in turn, the extension added to a name typed without
    // one while that filter is shown.
    QStringList suffixes;
    // Ask before an existing file is replaced.
    bool confirmOverwrite = true;
};

// What the user chose in a save dialog.
struct SaveChoice {
    // Empty when the user cancelled.
    QString fileName;
    // The index of the filter that the dialog showed when the user confirmed.
    int filter = 0;
};

// A progress dialog with a Cancel button, shown while a long piece of work
// runs; the window goes on repainting.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows how far the work is; false once the user has cancelled it.
    virtual bool advance(std::uint64_t done, std::uint64_t total) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // ---- Message boxes, modal, owned by `owner`. The owner's window is
    // active again afterwards, so the keyboard goes back to where it was,
    // whatever the window manager did meanwhile.

    // A reminder about the separators: caption "Remember", information icon, OK.
    void remind(QWidget* owner, const QString& text);
    // Something the user should know: the program's name as caption,
    // information icon, OK.
    void inform(QWidget* owner, const QString& text);
    // Something that did not happen as the user asked, the program going on:
    // the program's name as caption, warning icon, OK.
    void warn(QWidget* owner, const QString& text);
    // An error that stopped a command: the program's name as caption, error
    // icon, OK.
    void error(QWidget* owner, const QString& text);
    // A question with Yes and No under the program's name; true for Yes.
    bool confirm(QWidget* owner, const QString& text);
    // A warning with Save and Cancel under the program's name; true for Save.
    bool confirmSave(QWidget* owner, const QString& text);

    // ---- Other dialogs and the desktop

    // The chosen file name and the filter shown with it; an empty name when
    // the user cancels.
    virtual SaveChoice saveFileName(QWidget* owner, const SaveDialogSetup& setup) = 0;

    virtual std::optional<QFont> chooseFont(QWidget* owner, const QFont& initial) = 0;

    virtual std::optional<QColor> chooseColor(
        QWidget* owner, const QColor& initial, const QString& title)
        = 0;

    // The print dialog for `printer`, offering pages `first` to `last` as the
    // allowed range and as the range shown. The choice (printer, copies, page
    // range) is left in `printer`; false when the user cancels.
    virtual bool choosePrint(QWidget* owner, QPrinter& printer, int first, int last) = 0;

    // A progress dialog owned by `owner` with `label`, closed when the
    // returned object goes.
    virtual std::unique_ptr<Progress> progress(QWidget* owner, const QString& label) = 0;

    // Hands a web or mail address, or a file, to the desktop's program for
    // it; false when the desktop could not open it.
    virtual bool openUrl(const QUrl& url) = 0;

protected:
    // The message box itself; the button that closed it.
    virtual BoxAnswer showMessage(QWidget* owner, BoxIcon icon, const QString& caption,
        const QString& text, BoxButtons buttons)
        = 0;

private:
    BoxAnswer message(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text,
        BoxButtons buttons);
};

// Qt's own dialogs and the desktop services.
class SystemDialogs final : public Dialogs {
public:
    SaveChoice saveFileName(QWidget* owner, const SaveDialogSetup& setup) override;
    std::optional<QFont> chooseFont(QWidget* owner, const QFont& initial) override;
    std::optional<QColor> chooseColor(
        QWidget* owner, const QColor& initial, const QString& title) override;
    bool choosePrint(QWidget* owner, QPrinter& printer, int first, int last) override;
    std::unique_ptr<Progress> progress(QWidget* owner, const QString& label) override;
    bool openUrl(const QUrl& url) override;

protected:
    BoxAnswer showMessage(QWidget* owner, BoxIcon icon, const QString& caption, const QString& text,
        BoxButtons buttons) override;
};

// Makes the window of `owner` the active one again, when it is shown: the
// keyboard goes back to its focus widget.
void ReturnActivation(QWidget* owner);

} // namespace lq
