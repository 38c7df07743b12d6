#pragma once
// The program's dialogs for tests: every message box is recorded instead of
// shown and answered with the next queued answer (OK, or Yes or Save for a
// question, when none is queued); the other dialogs answer at once with what
// the test has set and keep what they were given; addresses handed to the
// desktop are recorded.

#include "dialogs.h"

#include <QPrinter>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

class ScriptedDialogs final : public lq::Dialogs {
public:
    struct Shown {
        QWidget* owner;
        lq::BoxIcon icon;
        QString caption;
        QString text;
        lq::BoxButtons buttons;
    };

    // ---- Answers

    void setNextAnswer(lq::BoxAnswer answer) { m_answers.push_back(answer); }
    // An empty file name cancels the save dialog; `filter` is the type it
    // shows when the name is confirmed (the first, as the dialog opens).
    QString fileName;
    int filter = 0;
    std::optional<QFont> font;
    std::optional<QColor> color;
    bool printAccepted = true;
    // 1-based pages to print; 0 for all.
    int printFrom = 0;
    int printTo = 0;
    // When set, the print dialog sends the job to this PDF file.
    QString pdfFile;
    // The progress dialog's Cancel is clicked at this step (never at 0).
    int cancelProgressAt = 0;
    // What the desktop answers when asked to open an address.
    bool desktopOpens = true;

    // ---- What the dialogs were given

    std::vector<Shown> shown;
    int saveDialogs = 0;
    lq::SaveDialogSetup saveSetup;
    QFont initialFont;
    std::vector<QColor> initialColors;
    std::vector<QString> colorTitles;
    QPrinter* printer = nullptr;
    int offeredFirst = 0;
    int offeredLast = 0;
    std::vector<QString> progressLabels;
    int progressSteps = 0;
    std::vector<QUrl> opened;

    // Every message box takes the activation from the window, as a window
    // manager may leave it elsewhere when a box closes.
    bool boxesTakeActivation = false;

protected:
    lq::BoxAnswer showMessage(QWidget* owner, lq::BoxIcon icon, const QString& caption,
        const QString& text, lq::BoxButtons buttons) override
    {
        shown.push_back({ owner, icon, caption, text, buttons });
        if (boxesTakeActivation) {
            QWidget box;
            box.show();
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box))
                qWarning("a box did not take the activation");
        }
        if (m_answers.empty()) {
            return buttons == lq::BoxButtons::Ok   ? lq::BoxAnswer::Ok
                : buttons == lq::BoxButtons::YesNo ? lq::BoxAnswer::Yes
                                                   : lq::BoxAnswer::Save;
        }
        const lq::BoxAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

public:
    lq::SaveChoice saveFileName(QWidget*, const lq::SaveDialogSetup& setup) override
    {
        ++saveDialogs;
        saveSetup = setup;
        return { fileName, filter };
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override
    {
        initialFont = initial;
        return font;
    }
    std::optional<QColor> chooseColor(
        QWidget*, const QColor& initial, const QString& title) override
    {
        initialColors.push_back(initial);
        colorTitles.push_back(title);
        return color;
    }
    bool choosePrint(QWidget*, QPrinter& device, int first, int last) override
    {
        printer = &device;
        offeredFirst = first;
        offeredLast = last;
        if (!pdfFile.isEmpty()) {
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(pdfFile);
        }
        if (printFrom > 0) {
            device.setPrintRange(QPrinter::PageRange);
            device.setFromTo(printFrom, printTo);
        } else {
            device.setPrintRange(QPrinter::AllPages);
        }
        return printAccepted;
    }
    std::unique_ptr<lq::Progress> progress(QWidget*, const QString& label) override
    {
        progressLabels.push_back(label);
        return std::make_unique<ScriptedProgress>(*this);
    }
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return desktopOpens;
    }

private:
    class ScriptedProgress final : public lq::Progress {
    public:
        explicit ScriptedProgress(ScriptedDialogs& owner)
            : m_owner(owner)
        {
        }
        bool advance(std::uint64_t, std::uint64_t) override
        {
            ++m_owner.progressSteps;
            return m_owner.progressSteps != m_owner.cancelProgressAt;
        }

    private:
        ScriptedDialogs& m_owner;
    };

    std::deque<lq::BoxAnswer> m_answers;
};
