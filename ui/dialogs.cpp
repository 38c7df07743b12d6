/*
 * Implements the message helpers shared by every Dialogs implementation, and the SystemDialogs
 * versions that open Qt's own boxes and dialogs. Each public helper picks an icon, caption and
 * buttons and goes through message(), which calls the virtual showMessage() and then hands
 * activation back to the owner's window, so an implementation replaces only showMessage() and the
 * other virtual dialogs. The file, font, colour and print dialogs run modally and turn a cancel
 * into an empty or false result. SystemProgress and KeepOnScreen are private helpers for the
 * progress and print dialogs.
 */
#include "dialogs.h"

#include "widget_text.h"
#include "window_texts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace lq {

namespace {

// The caption of the program's own boxes.
QString programName() { return WidgetText(kProductName); }

// A window-modal QProgressDialog: setValue() lets the window repaint and the
// Cancel button be clicked while the work goes on.
class SystemProgress final : public Progress {
public:
    SystemProgress(QWidget* owner, const QString& label)
        : m_dialog(label, QStringLiteral("Cancel"), 0, kSteps, owner)
    {
        m_dialog.setWindowTitle(programName());
        m_dialog.setWindowModality(Qt::WindowModal);
        // Reaching the last step neither resets nor hides the dialog; it stays until the
        // SystemProgress, and with it the member dialog, is destroyed.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        // The dialog only appears for work expected to take longer than 300 ms, so short work
        // shows no window at all.
        m_dialog.setMinimumDuration(300);
        // The bar is named by what it measures.
        if (auto* bar = m_dialog.findChild<QProgressBar*>())
            bar->setAccessibleName(label);
        m_dialog.setValue(0);
    }
    bool advance(std::uint64_t done, std::uint64_t total) override
    {
        // The ratio is taken in double, so large counts cannot overflow a product. For example,
        // 250 done of 1000 gives step 250, and a total of 0 gives step 0.
        const int step = total > 0 ? int(double(done) / double(total) * kSteps) : 0;
        // A done count above total would give more than kSteps, so the step is capped at the bar's
        // maximum.
        m_dialog.setValue(std::min(step, kSteps));
        return !m_dialog.wasCanceled();
    }

private:
    // The bar's scale, so one step is a thousandth of the work whatever the size of total.
    static constexpr int kSteps = 1000;
    QProgressDialog m_dialog;
};

// Keeps a dialog that grows (the print dialog's "Options >>") inside the
// screen's free area: it moves up and left as far as it must, so that its
// buttons stay in reach on a small screen at a large scale.
class KeepOnScreen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QWidget*>(watched);
        // Only a resize or a show can push the frame past the free area, so other events are left
        // alone.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show)
            && dialog->screen()) {
            const QRect free = dialog->screen()->availableGeometry();
            const QRect frame = dialog->frameGeometry();
            // Each coordinate is clamped into the free area. For example, with a free bottom of
            // 1079, a frame top of 700 and a height of 500, y = max(0, min(700, 579)) = 579, and
            // the dialog moves up 121 pixels. When the frame is larger than the free area, the
            // top-left edge wins.
            const int x
                = std::max(free.left(), std::min(frame.left(), free.right() - frame.width()));
            const int y
                = std::max(free.top(), std::min(frame.top(), free.bottom() - frame.height()));
            if (x != frame.left() || y != frame.top())
                dialog->move(dialog->pos() + QPoint(x - frame.left(), y - frame.top()));
        }
        // The filter never swallows the event, so the dialog still handles its own resize and
        // show.
        return false;
    }
};

} // namespace

void ReturnActivation(QWidget* owner)
{
    // A null owner, or a window that is hidden or already active, leaves activation as it is.
    QWidget* window = owner ? owner->window() : nullptr;
    if (window && window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
}

BoxAnswer Dialogs::message(
    QWidget* owner, BoxIcon icon, const QString& caption, const QString& text, BoxButtons buttons)
{
    // Activation is handed back after the box has closed, whatever answer it gave.
    const BoxAnswer answer = showMessage(owner, icon, caption, text, buttons);
    ReturnActivation(owner);
    return answer;
}

void Dialogs::remind(QWidget* owner, const QString& text)
{
    message(owner, BoxIcon::Information, WidgetText(kReminderCaption), text, BoxButtons::Ok);
}

void Dialogs::inform(QWidget* owner, const QString& text)
{
    message(owner, BoxIcon::Information, programName(), text, BoxButtons::Ok);
}

void Dialogs::warn(QWidget* owner, const QString& text)
{
    message(owner, BoxIcon::Warning, programName(), text, BoxButtons::Ok);
}

void Dialogs::error(QWidget* owner, const QString& text)
{
    message(owner, BoxIcon::Error, programName(), text, BoxButtons::Ok);
}

bool Dialogs::confirm(QWidget* owner, const QString& text)
{
    return message(owner, BoxIcon::Question, programName(), text, BoxButtons::YesNo)
        == BoxAnswer::Yes;
}

bool Dialogs::confirmSave(QWidget* owner, const QString& text)
{
    return message(owner, BoxIcon::Warning, programName(), text, BoxButtons::SaveCancel)
        == BoxAnswer::Save;
}

BoxAnswer SystemDialogs::showMessage(
    QWidget* owner, BoxIcon icon, const QString& caption, const QString& text, BoxButtons buttons)
{
    // Indexed by BoxIcon's value, so the order must match the enum: Information, Question,
    // Warning, Error.
    static constexpr QMessageBox::Icon kIcons[] = { QMessageBox::Information, QMessageBox::Question,
        QMessageBox::Warning, QMessageBox::Critical };
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == BoxButtons::YesNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == BoxButtons::SaveCancel)
        shown = QMessageBox::Save | QMessageBox::Cancel;
    QMessageBox box(kIcons[static_cast<int>(icon)], caption, text, shown, owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    case QMessageBox::Save:
        return BoxAnswer::Save;
    case QMessageBox::Cancel:
        return BoxAnswer::Cancel;
    // This case covers OK and any other result, such as the box being closed, and answers with the
    // negative button of the set that was shown.
    default:
        // The close box answers a question with its negative button.
        return buttons == BoxButtons::Ok   ? BoxAnswer::Ok
            : buttons == BoxButtons::YesNo ? BoxAnswer::No
                                           : BoxAnswer::Cancel;
    }
}

SaveChoice SystemDialogs::saveFileName(QWidget* owner, const SaveDialogSetup& setup)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(setup.nameFilters);
    // The extension follows the filter shown, so the name that the dialog
    // checks before it replaces a file is the one that is written.
    const auto suffixFor = [&](const QString& filter) {
        // A filter not in the list gives index -1, which is taken as 0. A missing suffix gives an
        // empty one, and no extension is added.
        return setup.suffixes.value(std::max<qsizetype>(0, setup.nameFilters.indexOf(filter)));
    };
    dialog.setDefaultSuffix(suffixFor(setup.nameFilters.value(0)));
    // The dialog is the connection's context, so the lambda, which refers to locals, is
    // disconnected when the dialog goes at the end of this function.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    // On cancel, the default SaveChoice is returned: an empty name and filter 0.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The filter index is clamped to 0 in the same way as in suffixFor, so it always names an
    // entry of nameFilters when that list is not empty.
    return { dialog.selectedFiles().value(0),
        static_cast<int>(
            std::max<qsizetype>(0, setup.nameFilters.indexOf(dialog.selectedNameFilter()))) };
}

std::optional<QFont> SystemDialogs::chooseFont(QWidget* owner, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, owner);
    // getFont clears ok when the user cancels, and the font it returns then is not used.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> SystemDialogs::chooseColor(
    QWidget* owner, const QColor& initial, const QString& title)
{
    const QColor color = QColorDialog::getColor(initial, owner, title);
    // getColor returns an invalid colour on cancel, and that becomes nullopt.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

bool SystemDialogs::choosePrint(QWidget* owner, QPrinter& printer, int first, int last)
{
    QPrintDialog dialog(&printer, owner);
    // The filter is parented to the dialog, so it is deleted along with the dialog.
    dialog.installEventFilter(new KeepOnScreen(&dialog));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The allowed range is set before the shown one, which lies within it.
    dialog.setMinMax(first, last);
    dialog.setFromTo(first, last);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<Progress> SystemDialogs::progress(QWidget* owner, const QString& label)
{
    // The dialog lives inside the returned object and closes when the caller releases it.
    return std::make_unique<SystemProgress>(owner, label);
}

bool SystemDialogs::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace lq
